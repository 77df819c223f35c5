// The password sheet from the window, as a user asks for it by the Password
// menu's keys: printed with a preview of a password made anew, saved as a
// PDF whose text holds every row of the password in order (pdftotext from
// poppler-utils), for every type, and refused while the data is invalid.
#include <QDate>
#include <QProcess>
#include <QTest>

#include "core/Texts.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/Tr.h"

namespace velmara::testing {

namespace {

// The text of a PDF in the order it was drawn, or a null string when
// pdftotext cannot be run.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
      pdftotext.exitCode() != 0)
    return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Every row of the sheet, "N head tail", in the sheet's order.
QStringList RowsOf(const PasswordSheet& sheet) {
  QStringList rows;
  for (const SheetPage& page : sheet.pages)
    for (const SheetRow& row : page.rows)
      rows << QString::number(row.number) + u' ' + QString::fromStdString(row.head) +
                  (row.tail.empty() ? QString() : u' ' + QString::fromStdString(row.tail));
  return rows;
}

QString Joined(const PasswordSheet& sheet) {
  QString password;
  for (const SheetPage& page : sheet.pages)
    for (const SheetRow& row : page.rows) password += QString::fromStdString(row.head + row.tail);
  return password;
}

}  // namespace

class PrintTest : public MainWindowTest {
  Q_OBJECT

 public:
  PrintTest() : MainWindowTest(/*activate=*/true) {}

 private:
  // Alt+W, then the item's letter.
  void passwordMenu(Qt::Key item) { QVERIFY(MenuByKeys(ui.window.get(), Qt::Key_W, {item})); }

  void chooseType(const char* button) { ui.click(QString::fromLatin1(button)); }

 private slots:
  void types_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Gold") << QStringLiteral("rbGold");
    QTest::newRow("Silver") << QStringLiteral("rbSilver");
    QTest::newRow("Bronze") << QStringLiteral("rbBronze");
  }

  void printsTheSheetOfAPasswordMadeAnew_data() { types_data(); }
  void printsTheSheetOfAPasswordMadeAnew() {
    QFETCH(QString, button);
    ui.click(button);
    ui.typeByKeys(QStringLiteral("eGaretLevel"), QStringLiteral("61"));
    passwordMenu(Qt::Key_P);
    QCOMPARE(ui.platform.printedSheets.size(), std::size_t{1});
    QCOMPARE(ui.data().Characters[1].Level, 61);  // the edit went into the password
    const PasswordSheet& sheet = ui.platform.printedSheets.front();
    QCOMPARE(Joined(sheet), ui.password());
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QVERIFY2(QString::fromStdString(sheet.made).contains(today), sheet.made.c_str());
  }

  void savesTheSheetAsAPdfWithEveryRowInOrder_data() { types_data(); }
  void savesTheSheetAsAPdfWithEveryRowInOrder() {
    QFETCH(QString, button);
    ui.click(button);
    const QString path = ui.pathOf(QStringLiteral("password.pdf"));
    ui.platform.answerSave(path);
    passwordMenu(Qt::Key_F);
    QCOMPARE(ui.platform.fileDialogs.back().title, T(Text::SaveDialogSheetTitle));
    const QString text = PdfText(path);
    if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
    const PasswordSheet sheet = LayOutPasswordSheet(ui.workflow(), "", "");
    QCOMPARE(Joined(sheet), ui.password());
    qsizetype at = 0;
    for (const QString& row : RowsOf(sheet)) {
      const qsizetype found = text.indexOf(row, at);
      QVERIFY2(found >= 0, qPrintable(QStringLiteral("row \"%1\" not found in order").arg(row)));
      at = found + row.size();
    }
  }

  void refusesWhileTheDataIsInvalid() {
    ui.paste(QStringLiteral("abc"), ScriptedPlatform::kOkButton);
    QVERIFY(!ui.valid());
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Information, T(Text::CannotPrintInvalid));
    passwordMenu(Qt::Key_P);
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Information, T(Text::CannotPrintInvalid));
    passwordMenu(Qt::Key_F);
    QVERIFY(ui.platform.printedSheets.empty());
    QVERIFY(ui.platform.fileDialogs.empty());
  }
};

}  // namespace velmara::testing

VELMARA_TEST_MAIN(velmara::testing::PrintTest)
#include "PrintTest.moc"
