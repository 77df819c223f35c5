// A file handed to the window without a menu, as the command line's FILE
// (TfmMain::OpenFile, which the program calls with it) or dropped on the
// window or any of its controls: it loads by its name as the File menu
// would, with the same boxes on failure. And the folders the file dialogs
// start in, kept per kind of file in the settings.
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "sources/PasswordText.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/TestSaves.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

using BoxKind = ScriptedPlatform::BoxKind;

QMimeData* FileUrls(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  // What file managers offer beside the list: the path as text, which an
  // edit would take as typed.
  if (!urls.isEmpty()) data->setText(urls.front().toString());
  return data;
}

// Drags `urls` over `target` and drops them there, as the mouse does: the
// drag enters, moves and drops at the middle of the control. Whether the
// drop was taken.
bool Drop(QWidget* target, const QList<QUrl>& urls) {
  const std::unique_ptr<QMimeData> data(FileUrls(urls));
  const QPointF at = QPointF(target->rect().center());
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

}  // namespace

class FileHandOverTest : public MainWindowTest {
  Q_OBJECT

  QString lastDialogFolder() const { return ui.platform.fileDialogs.back().folder; }

 private slots:
  void cleanup() {
    QSettings().clear();
    verifyAndClose();
  }

  // --- By its name, as the File menu would.

  void eachKindLoadsAsTheFileMenuWould_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("password");  // the password shown afterwards
    const TPasswordData middle = MakeDefaultParty(kDefaultMiddle);
    const QString middlePassword = Encoded(ptGold, middle);
    QTest::newRow("data file") << "party.DAT" << Bytes(middle) << int(dsDataFile) << middlePassword;
    QTest::newRow("battery save") << "game.sav"
                                  << SaveImage({{.index = 1, .name = "Ann", .party = middle}})
                                  << int(dsSaveFile) << middlePassword;
    const QString high = DefaultPassword(kDefaultHigh);
    QTest::newRow("password text in the clipboard's layout")
        << "password.txt" << QByteArray("\xEF\xBB\xBF") + FormatPasswordForClipboard(high).toUtf8()
        << int(dsPasswordText) << high;
    QTest::newRow("a name without a suffix is text")
        << "password" << high.toUtf8() << int(dsPasswordText) << high;
  }
  void eachKindLoadsAsTheFileMenuWould() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, source);
    QFETCH(QString, password);
    ui.window->OpenFile(ui.writeFile(name, bytes));
    QVERIFY(ui.valid());
    QCOMPARE(int(ui.workflow().DataSource()), source);
    QCOMPARE(ui.password(), password);
    QVERIFY(ui.platform.boxes.empty());
  }

  void failuresSayWhatTheFileMenuSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: no such file
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offersCheck");
    QTest::newRow("missing data file")
        << "party.dat" << QByteArray() << int(BoxKind::Choice)
        << "Can't load data from \"party.dat\": No such file or directory." << false;
    QTest::newRow("data file of another size")
        << "short.dat" << QByteArray(100, 'x') << int(BoxKind::Choice)
        << "\"short.dat\" is no password data file: it is 100 bytes long, and a password data "
           "file is exactly 2,608 bytes."
        << false;
    QTest::newRow("short battery save")
        << "game.sav" << QByteArray(4096, '\0') << int(BoxKind::Choice)
        << "\"game.sav\" is no battery save: it is 4096 bytes long, and a battery save is 65,536 "
           "bytes."
        << false;
    QTest::newRow("text of no password's length")
        << "notes.txt" << QByteArray("abc") << int(BoxKind::Choice)
        << "Cannot import password:  The text has 3 characters; a password has 16 (Bronze), 61 "
           "(Silver) or 260 (Gold)."
        << true;
    QTest::newRow("missing text") << "notes.txt" << QByteArray() << int(BoxKind::Choice)
                                  << "Can't load data from \"notes.txt\": No such file or "
                                     "directory."
                                  << false;
  }
  void failuresSayWhatTheFileMenuSays() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, offersCheck);
    const QString path = bytes.isNull() ? ui.pathOf(name) : ui.writeFile(name, bytes);
    ui.platform.answerChoice(ScriptedPlatform::kOkButton);
    ui.window->OpenFile(path);
    QCOMPARE(ui.platform.boxes.size(), std::size_t{1});
    QCOMPARE(int(ui.platform.boxes.front().kind), kind);
    QCOMPARE(ui.platform.boxes.front().text, text);
    QCOMPARE(ui.platform.lastButtons().contains(QStringLiteral("检查并修复密码(&K)...")),
             offersCheck);
  }

  // --- Dropped.

  void aFileDroppedOnTheWindowOrAControlLoads_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the window") << "";
    QTest::newRow("an edit, which would take the name as text") << "eCoins";
    QTest::newRow("the memo") << "Memo1";
    QTest::newRow("the page list") << "lbPages";
  }
  void aFileDroppedOnTheWindowOrAControlLoads() {
    QFETCH(QString, target);
    QWidget* where = target.isEmpty() ? ui.window.get() : ui.find<QWidget>(target);
    MainWindowHarness::showTabOf(where);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(where)) where = area->viewport();
    const TPasswordData high = MakeDefaultParty(kDefaultHigh);
    const QString path = ui.writeFile(QStringLiteral("high.dat"), Bytes(high));

    QVERIFY(Drop(where, {QUrl::fromLocalFile(path)}));
    QTRY_COMPARE(ui.workflow().DataSource(), dsDataFile);
    QCOMPARE(Bytes(ui.data()), Bytes(high));
    // An edit shows the party's value, not the file's name typed into it.
    QCOMPARE(ui.edit(QStringLiteral("eCoins"))->text(), QString::number(high.Coins));
  }

  // Only a local file is taken; of several, the first local one.
  void whatIsTakenFromADrop() {
    QVERIFY(!Drop(ui.window.get(), {QUrl(QStringLiteral("https://example.invalid/a.dat"))}));
    QVERIFY(!Drop(ui.window.get(), {}));
    const QString text =
        ui.writeFile(QStringLiteral("p.txt"), DefaultPassword(kDefaultMiddle).toUtf8());
    QVERIFY(Drop(ui.window.get(),
                 {QUrl(QStringLiteral("https://example.invalid/a.dat")), QUrl::fromLocalFile(text),
                  QUrl::fromLocalFile(ui.pathOf(QStringLiteral("none.dat")))}));
    QTRY_COMPARE(ui.password(), DefaultPassword(kDefaultMiddle));
  }

  // --- The folders the file dialogs start in.

  void eachKindOfFileKeepsItsFolder() {
    QDir(ui.folder->path()).mkpath(QStringLiteral("saves"));
    QDir(ui.folder->path()).mkpath(QStringLiteral("data"));
    QDir(ui.folder->path()).mkpath(QStringLiteral("dumps"));
    QDir(ui.folder->path()).mkpath(QStringLiteral("sheets"));
    const QString saves = ui.pathOf(QStringLiteral("saves"));
    const QString data = ui.pathOf(QStringLiteral("data"));
    const QString dumps = ui.pathOf(QStringLiteral("dumps"));
    const QString sheets = ui.pathOf(QStringLiteral("sheets"));

    // Nothing kept yet: every dialog starts in the working folder.
    ui.platform.answerOpen(QString());
    ui.trigger(QStringLiteral("mFileLoadSavegame"));
    QCOMPARE(lastDialogFolder(), QString());

    ui.loadSaveFile(
        ui.writeFile(QStringLiteral("saves/game.sav"), SaveImage({{.index = 0, .name = "Mia"}})));
    ui.platform.answerSave(data + QStringLiteral("/party.dat"));
    ui.trigger(QStringLiteral("mFileSavePwdData"));
    ui.platform.answerSave(dumps + QStringLiteral("/tiles.dmp"));
    ui.trigger(QStringLiteral("mFileSaveTiles"));
    ui.platform.answerSave(sheets + QStringLiteral("/sheet.pdf"));
    ui.trigger(QStringLiteral("mPasswordSavePdf"));

    // Kept for the next run: a new window reads them from the settings.
    ui.window.reset();
    ui.window = std::make_unique<TfmMain>(ui.platform);
    ui.window->show();
    const std::pair<const char*, QString> dialogs[] = {
        {"mFileLoadSavegame", saves}, {"mFileLoadDatafile", data},  // a data file saved there
                                                                    // counts for loads too
        {"mFileSavePwdData", data},   {"mFileSaveTiles", dumps},   {"mPasswordSavePdf", sheets},
    };
    for (const auto& [item, folder] : dialogs) {
      if (QString::fromLatin1(item).contains(QStringLiteral("Load")))
        ui.platform.answerOpen(QString());
      else
        ui.platform.answerSave(QString());
      ui.trigger(QString::fromLatin1(item));
      QCOMPARE(lastDialogFolder(), folder);
    }
  }

  // A file opened by name counts as one opened through its dialog; a folder
  // that has gone since is forgotten.
  void aFileHandedOverKeepsItsFolderAndAGoneFolderIsForgotten() {
    QDir(ui.folder->path()).mkpath(QStringLiteral("elsewhere"));
    const QString path =
        ui.writeFile(QStringLiteral("elsewhere/party.dat"), Bytes(MakeDefaultParty(kDefaultLow)));
    ui.window->OpenFile(path);
    ui.platform.answerOpen(QString());
    ui.trigger(QStringLiteral("mFileLoadDatafile"));
    QCOMPARE(lastDialogFolder(), ui.pathOf(QStringLiteral("elsewhere")));

    QVERIFY(QDir(ui.pathOf(QStringLiteral("elsewhere"))).removeRecursively());
    ui.platform.answerOpen(QString());
    ui.trigger(QStringLiteral("mFileLoadDatafile"));
    QCOMPARE(lastDialogFolder(), QString());
  }
};

VELMARA_TEST_MAIN(FileHandOverTest)
#include "FileHandOverTest.moc"
