// The password sheet drawn with Qt's painter, for the window's printer and
// for PDF files (the window's and velmara-pw's). The layout is core's
// PasswordSheet; this only draws it.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QRectF>

class QPainter;

namespace velmara {

struct PasswordSheet;

// Draws the sheet into `page`, the printable area in the painter's
// coordinates; text sizes follow the painting device's resolution.
void PaintPasswordSheet(QPainter& painter, const QRectF& page, const PasswordSheet& sheet);

// The paper of the desktop's locale: Letter where the locale measures in
// inches (the United States), A4 everywhere else.
QPageSize SheetPaperSize();

// The sheet as a one-page PDF document on SheetPaperSize() paper; the
// caller writes it where it belongs.
QByteArray PasswordSheetPdf(const PasswordSheet& sheet);

}  // namespace velmara
