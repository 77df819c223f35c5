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

// A caption as a name for a screen reader, which says a mnemonic and a
// label's colon on its own: "地精灵(&V):" is "地精灵", "&Venus Djinn:" is
// "Venus Djinn", "页数 #:" is "页数 #".
QString PlainCaption(const QString& caption);

}  // namespace velmara
