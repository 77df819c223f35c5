// The table of texts (core/Texts.h) as the widgets take them: every caption,
// label, title and message of the window and its dialogs comes through T().
#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

#include "core/Texts.h"

namespace velmara {

inline QString T(Text id) {
  return QString::fromStdString(Tr(id));
}

inline QString T(Text id, std::initializer_list<std::string_view> args) {
  return QString::fromStdString(Tr(id, args));
}

}  // namespace velmara
