/*
 * Turns a caption into a screen-reader name: MnemonicOf drops the mnemonic marker, a bracketed
 * ASCII key goes with its brackets, and trailing colons and spaces go last.
 */
#include "ui/Tr.h"

#include <string>

namespace velmara {

QString PlainCaption(const QString& caption) {
  const Mnemonic mnemonic = MnemonicOf(caption.toStdString());
  std::string plain = mnemonic.plain;
  // "(&F)" after a Chinese caption goes whole.
  const std::size_t at = mnemonic.position;
  if (mnemonic.key != 0 && mnemonic.key < 0x80 && at > 0 && at + 1 < plain.size() &&
      plain[at - 1] == '(' && plain[at + 1] == ')')
    plain.erase(at - 1, 3);
  QString name = QString::fromStdString(plain);
  // Both the ASCII and the full-width colon are chopped, along with any spaces around them.
  while (!name.isEmpty() &&
         (name.back() == u':' || name.back() == u'\uFF1A' || name.back().isSpace()))
    name.chop(1);
  return name;
}

}  // namespace velmara
