/*
 * QtPlatform answers the Platform interface with Qt's own modal widgets: file dialogs, message
 * boxes, a text prompt, the application clipboard, a print preview of a password sheet and the
 * desktop's URL handler. Each method opens its box, waits for the user and returns the answer as a
 * plain value, so callers never touch the widgets themselves.
 */
#include "ui/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/PasswordSheet.h"
#include "print/SheetPainter.h"
#include "ui/Tr.h"

namespace velmara {

namespace {

// Boxes without a title of their own (plain messages, unhandled errors)
// carry the program's name in the language shown.
QString DefaultBoxTitle() {
  return T(Text::WindowCaption);
}

QString RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                      QFileDialog::AcceptMode mode) {
  // An open dialog accepts only a file that exists; a save dialog takes any name, adds the default
  // suffix when none is typed, and asks before overwriting unless the request turns that off.
  QFileDialog dialog(parent, request.title, request.folder, request.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (mode == QFileDialog::AcceptSave && !request.confirmOverwrite)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Cancelling, or accepting with nothing selected, gives an empty string, which callers must read
  // as no choice.
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString QtPlatform::getOpenFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtPlatform::getSaveFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtPlatform::information(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

void QtPlatform::warning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

void QtPlatform::message(QWidget* parent, const QString& text) {
  // No icon and a single OK button; the title is the program's name in the language shown.
  QMessageBox box(QMessageBox::NoIcon, DefaultBoxTitle(), text, QMessageBox::Ok, parent);
  box.exec();
}

void QtPlatform::error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, DefaultBoxTitle(), text);
}

bool QtPlatform::confirm(QWidget* parent, const QString& text) {
  // Yes is the default button, so Enter confirms; any other way of closing the box counts as No.
  return QMessageBox::question(parent, T(Text::ConfirmTitle), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

int QtPlatform::choose(QWidget* parent, Notice::Kind kind, const QString& title,
                       const QString& text, const QStringList& buttons) {
  const QMessageBox::Icon icon = kind == Notice::Information ? QMessageBox::Information
                                 : kind == Notice::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::NoIcon;
  QMessageBox box(icon, title.isEmpty() ? DefaultBoxTitle() : title, text, QMessageBox::NoButton,
                  parent);
  // The others first, with their mnemonics; the last is the standard OK,
  // which Esc and the close box press too.
  QList<QAbstractButton*> added;
  // The loop stops before the last caption. With {"Retry", "Skip", "Close"}, Retry and Skip become
  // buttons 0 and 1 and Close becomes the caption of OK, button 2; with an empty list only the
  // standard OK shows, as button 0.
  for (qsizetype i = 0; i + 1 < buttons.size(); ++i)
    added << box.addButton(buttons[i], QMessageBox::ActionRole);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  if (!buttons.isEmpty()) ok->setText(buttons.back());
  added << ok;
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  // Esc and the close box press OK, so they return the last index; the result is the clicked
  // button's place in `added`.
  return static_cast<int>(added.indexOf(box.clickedButton()));
}

std::optional<QString> QtPlatform::prompt(QWidget* parent, const QString& title,
                                          const QString& label, const QString& initial) {
  bool accepted = false;
  // Cancel and an empty answer differ: the first gives nullopt, the second an empty string.
  const QString text =
      QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &accepted);
  if (!accepted) return std::nullopt;
  return text;
}

bool QtPlatform::clipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The clipboard may hold no data at all, so a null pointer counts as no text.
  return data != nullptr && data->hasText();
}

QString QtPlatform::clipboardText() {
  return QGuiApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

void QtPlatform::printSheet(QWidget* parent, const PasswordSheet& sheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(SheetPaperSize());
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(QString::fromStdString(sheet.title + " — " + sheet.type));
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&sheet](QPrinter* target) {
                     QPainter painter(target);
                     // The painter's origin already sits at the margins' corner, so the sheet is
                     // painted in a rectangle that starts at 0,0 and is as large as the area
                     // inside the 15 mm margins.
                     const QRect area = target->pageLayout().paintRectPixels(target->resolution());
                     PaintPasswordSheet(painter, QRectF(0, 0, area.width(), area.height()), sheet);
                   });
  preview.exec();
}

void QtPlatform::openUrl(const QUrl& url) {
  QDesktopServices::openUrl(url);
}

}  // namespace velmara
