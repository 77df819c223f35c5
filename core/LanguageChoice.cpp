/*
 * Picks a catalog of texts by comparing language names after Normalised brings them to one
 * lowercase form, so that "zh-TW", "zh_TW.UTF-8" and "ZH_TW@x" are the same code. IndexWhere
 * normalises every catalog anew on each search.
 */
#include "core/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace velmara {

namespace {

// "zh-TW", "zh_tw.UTF-8" and "ZH_TW@x" alike: "zh_tw".
std::string Normalised(std::string_view name) {
  // find_first_of gives npos when neither mark is present, and substr then keeps the whole name.
  name = name.substr(0, name.find_first_of(".@"));
  std::string code;
  for (const char letter : name)
    code +=
        letter == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code;
}

std::string LanguagePart(std::string_view code) {
  return std::string(code.substr(0, code.find('_')));
}

int IndexWhere(std::span<const std::string> catalogs, auto matches) {
  const auto found =
      std::find_if(catalogs.begin(), catalogs.end(),
                   [&](const std::string& catalog) { return matches(Normalised(catalog)); });
  return found == catalogs.end() ? -1 : static_cast<int>(found - catalogs.begin());
}

}  // namespace

int ChooseCatalog(std::span<const std::string> wanted, std::span<const std::string> catalogs,
                  std::string_view fallback) {
  if (catalogs.empty()) return -1;
  for (const std::string& name : wanted) {
    const std::string code = Normalised(name);
    if (code.empty()) continue;
    // Each wanted language is tried in full, exact region first and then language alone, before
    // the next one is looked at: with wanted "fr_CA" then "de_DE" and catalogs "fr_FR" and
    // "de_DE", "fr_FR" is chosen.
    int found = IndexWhere(catalogs, [&](const std::string& catalog) { return catalog == code; });
    if (found < 0)
      found = IndexWhere(catalogs, [&](const std::string& catalog) {
        return LanguagePart(catalog) == LanguagePart(code);
      });
    if (found >= 0) return found;
  }
  // The fallback must match exactly; if it doesn't, the first catalog is taken.
  const std::string fallbackCode = Normalised(fallback);
  const int found =
      IndexWhere(catalogs, [&](const std::string& catalog) { return catalog == fallbackCode; });
  return found >= 0 ? found : 0;
}

}  // namespace velmara
