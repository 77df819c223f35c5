#include "ui/Tr.h"

namespace velmara {

QString PlainCaption(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    QChar c = caption[i];
    // "(&F)" after a Chinese caption goes whole.
    if (c == u'(' && i + 3 < caption.size() && caption[i + 1] == u'&' && caption[i + 2] != u'&' &&
        caption[i + 3] == u')') {
      i += 3;
      continue;
    }
    // "&F" loses its marker; "&&" is an ampersand.
    if (c == u'&' && i + 1 < caption.size()) c = caption[++i];
    plain += c;
  }
  while (!plain.isEmpty() &&
         (plain.back() == u':' || plain.back() == u'\uFF1A' || plain.back().isSpace()))
    plain.chop(1);
  return plain;
}

}  // namespace velmara
