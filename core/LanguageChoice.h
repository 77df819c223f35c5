// Which catalog of texts a face shows when the user has chosen none: the
// desktop program by the desktop's languages, the page by the browser's.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmara {

// The index in `catalogs` of the first of the user's languages `wanted`
// (most wanted first) that a catalog is written in: a catalog of the same
// language counts when none is of the same region ("zh-TW" and "zh" take
// "zh_CN"). When none is, the catalog `fallback`, else the first; -1 when
// there are no catalogs. Names are compared however they are written:
// "zh-CN", "zh_CN", "zh_CN.UTF-8", "sr_RS@latin" and any letter case.
int ChooseCatalog(std::span<const std::string> wanted, std::span<const std::string> catalogs,
                  std::string_view fallback);

}  // namespace velmara
