/*
 * Finds the compiled catalogs in the resource folder and picks the language to start in: the
 * stored setting while its catalog exists, otherwise the best match among the system's UI
 * languages, otherwise English. ShowLanguage loads the new program catalog and Qt's own catalog
 * before removing the old translators, so a failed load leaves the shown language as it was. Text
 * lookups then go through TranslatedText to QCoreApplication. ChooseLanguage is ShowLanguage plus
 * saving the code in QSettings. The shown translators and code live in one function-local static.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "core/LanguageChoice.h"
#include "core/Texts.h"

namespace velmara {

namespace {

// Where the build puts the compiled catalogs (ui/CMakeLists.txt).
constexpr char kCatalogFolder[] = ":/i18n";
constexpr char kCatalogPrefix[] = "velmara_";
// The catalogs' context: every text of the table is in it, its key the
// disambiguation (scripts/update-translations.sh).
constexpr char kContext[] = "Velmara";
constexpr char kFallbackLanguage[] = "en";
constexpr char kLanguageSetting[] = "language";

// For example, code "de" gives ":/i18n/velmara_de.qm".
QString CatalogPath(const QString& code) {
  return QStringLiteral("%1/%2%3.qm")
      .arg(QLatin1String(kCatalogFolder), QLatin1String(kCatalogPrefix), code);
}

// The translators of the language shown; both belong to the application.
struct ShownTranslators {
  QPointer<QTranslator> program;
  QPointer<QTranslator> qt;
  QString code;
};

ShownTranslators& Shown() {
  static ShownTranslators shown;
  return shown;
}

void Remove(QPointer<QTranslator>& translator) {
  // QPointer turns null once its translator is deleted, so removing twice does nothing.
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

std::optional<std::string> TranslatedText(const TextEntry& entry) {
  // QCoreApplication::translate returns the source text when no catalog has the entry, so this
  // always has a value.
  return QCoreApplication::translate(kContext, entry.source, entry.key).toStdString();
}

}  // namespace

QStringList CatalogLanguages() {
  QStringList codes;
  const QStringList files = QDir(QLatin1String(kCatalogFolder))
                                .entryList({QLatin1String(kCatalogPrefix) + QStringLiteral("*.qm")},
                                           QDir::Files, QDir::Name);
  for (const QString& file : files)
    codes << file.mid(static_cast<qsizetype>(std::size(kCatalogPrefix) - 1)).chopped(3);
  return codes;
}

QString LanguageNameOf(const QString& code) {
  QTranslator catalog;
  if (!catalog.load(CatalogPath(code))) return {};
  const TextEntry& entry = AllTexts()[static_cast<std::size_t>(Text::LanguageName)];
  const QString name = catalog.translate(kContext, entry.source, entry.key);
  // QTranslator::translate gives an empty string for a missing entry; the locale's own name for
  // the language is used then.
  return name.isEmpty() ? QLocale(code).nativeLanguageName() : name;
}

QString SystemLanguage(const QStringList& uiLanguages) {
  std::vector<std::string> wanted;
  for (const QString& name : uiLanguages) wanted.push_back(name.toStdString());
  std::vector<std::string> catalogs;
  for (const QString& code : CatalogLanguages()) catalogs.push_back(code.toStdString());
  const int chosen = ChooseCatalog(wanted, catalogs, kFallbackLanguage);
  // A negative choice means no catalog matched, and English is used.
  return chosen < 0 ? QLatin1String(kFallbackLanguage) : QString::fromStdString(catalogs[chosen]);
}

std::optional<QString> StoredLanguage() {
  const QString stored = QSettings().value(QLatin1String(kLanguageSetting)).toString();
  // A stored code whose catalog is gone is ignored, as is an empty setting.
  if (!CatalogLanguages().contains(stored)) return std::nullopt;
  return stored;
}

QString StartupLanguage(const QStringList& uiLanguages) {
  return StoredLanguage().value_or(SystemLanguage(uiLanguages));
}

QString StartupLanguage() {
  return StartupLanguage(QLocale::system().uiLanguages());
}

QString ShownLanguage() {
  return Shown().code;
}

bool ShowLanguage(const QString& code) {
  auto program = std::make_unique<QTranslator>(QCoreApplication::instance());
  // Both translators are loaded before the shown ones are removed; on failure the unique_ptrs
  // delete them and the shown language stays.
  if (!CatalogLanguages().contains(code) || !program->load(CatalogPath(code))) return false;
  // Qt's standard buttons and file dialogs; a language Qt has no catalog for
  // shows Qt's English.
  auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
  const bool qtLoaded = qt->load(QStringLiteral("qtbase_") + code,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));

  ShownTranslators& shown = Shown();
  Remove(shown.program);
  Remove(shown.qt);
  // The default locale follows the catalog, so locale formatting matches the language shown.
  QLocale::setDefault(QLocale(code));
  SetTextTranslator(TranslatedText);
  QCoreApplication::installTranslator(program.get());
  shown.program = program.release();
  // Without a Qt catalog, shown.qt stays null after Remove.
  if (qtLoaded) {
    QCoreApplication::installTranslator(qt.get());
    shown.qt = qt.release();
  }
  shown.code = code;
  return true;
}

bool ChooseLanguage(const QString& code) {
  if (!ShowLanguage(code)) return false;
  // The code is saved only after the switch has succeeded.
  QSettings().setValue(QLatin1String(kLanguageSetting), code);
  return true;
}

}  // namespace velmara
