// Loading and saving through the File menu with the scripted platform
// choosing the files: battery saves, password data files and tile dumps, all
// built in code in a temporary folder, and every failure the window reports.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstring>

#include "codec/Alphabet.h"
#include "tests/common/FifoRelease.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/TestSaves.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// Text of the information box shown when saving to a chosen file fails. The unwritable-target,
// FIFO and old-file cases compare against it exactly, so any change to the window's wording must
// be made here as well.
const QString kCannotSave =
    QStringLiteral("Can't save to specified file.. it's probably in use by another program.");

// An effective user id of 0 ignores permission bits, so every case that relies on a denied read or
// write permission skips itself when this returns true.
bool RunningAsRoot() {
  return ::geteuid() == 0;
}

}  // namespace

// Each case gets a fresh temporary folder and an opened window from init(). The scripted platform
// answers each file dialog and box in the order the answers were queued. cleanup() restores the
// folder's permissions before deleting it.
class FileMenuTest : public MainWindowTest {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder;

  // The two parties have distinct member names, so the group box captions show which block or file
  // was loaded. goodSave() puts blockParty0 in the first block and blockParty1 in the second.
  const TPasswordData blockParty0 = NamedParty(kDefaultLow, {"Ann", "Bo", "Cy", "Dee"});
  const TPasswordData blockParty1 = NamedParty(kDefaultHigh, {"Eve", "Fay", "Gus", "Hal"});

  QString path(const QString& name) const { return folder->filePath(name); }
  // Writes into the temporary folder and returns the full path, ready to pass as a dialog answer.
  // A failed open or short write stops the whole run through qFatal, so no case ever continues
  // with a partly written file.
  QString write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write a test file");
    return file.fileName();
  }
  // A file that cannot be opened reads as an empty array. This lets the no-file checks compare
  // against empty bytes instead of needing a separate existence check.
  static QByteArray read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  // The list of loaded sources: save blocks for a battery save, or the single data-file row.
  QListWidget* sources() const { return ui.list(QStringLiteral("lbSaveSlots")); }
  QTabWidget* tabs() const { return ui.find<QTabWidget>(QStringLiteral("PageControl1")); }
  // Collects the eight group box titles, the stats boxes and then the items boxes for the four
  // characters. A party's four names therefore appear twice in a row, which is why expected values
  // are built with twice().
  QStringList captions() const {
    QStringList titles;
    for (const char* box : {"gbIsaacStats", "gbGaretStats", "gbIvanStats", "gbMiaStats",
                            "gbIsaacItems", "gbGaretItems", "gbIvanItems", "gbMiaItems"})
      titles << ui.find<QGroupBox>(QString::fromLatin1(box))->title();
    return titles;
  }
  static QStringList twice(const QStringList& names) { return names + names; }
  // The answer is queued before the trigger because the menu action opens its file dialog during
  // trigger() itself. The same order holds for the other three load and save helpers below.
  void loadSave(const QString& file) {
    ui.platform.answerOpen(file);
    ui.trigger(QStringLiteral("mFileLoadSavegame"));
  }
  void loadData(const QString& file) {
    ui.platform.answerOpen(file);
    ui.trigger(QStringLiteral("mFileLoadDatafile"));
  }
  void saveData(const QString& file) {
    ui.platform.answerSave(file);
    ui.trigger(QStringLiteral("mFileSavePwdData"));
  }
  void saveTiles(const QString& file) {
    ui.platform.answerSave(file);
    ui.trigger(QStringLiteral("mFileSaveTiles"));
  }
  // Pasting "ABC" and answering the paste box with OK makes the password invalid. The records are
  // then cleared so that later checks see only the boxes of the step under test.
  void makeInvalid() {
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);
    QVERIFY(!ui.valid());
    ui.platform.clearRecords();
  }
  // The box of a failed load, answered with OK: its text and buttons.
  void expectFailedLoad() { ui.platform.answerChoice(ScriptedPlatform::kOkButton); }
  // Returns the text of the only Choice box. With zero or several boxes it returns "N boxes"
  // instead, so a wrong count shows up as a readable mismatch in QCOMPARE rather than an index
  // error.
  QString failedLoadText() const {
    const QStringList texts = ui.platform.texts(ScriptedPlatform::BoxKind::Choice);
    return texts.size() == 1 ? texts.front() : QStringLiteral("%1 boxes").arg(texts.size());
  }
  // Expected text for a file the system refuses to read. Callers pass only the file name, e.g.
  // "target.sav" or "zero" for /dev/zero, never the full path.
  static QString cannotRead(const QString& name, const QString& reason) {
    return QStringLiteral("Can't load data from \"%1\": %2.").arg(name, reason);
  }
  // Both blocks are named "Mia", so the list reads "Mia", "Mia". Row 0 carries blockParty0 and row
  // 1 carries blockParty1.
  QString goodSave() const {
    return write(QStringLiteral("good.sav"),
                 SaveImage({{0, "Mia", 0, 0, blockParty0}, {1, "Mia", 1, 0, blockParty1}}));
  }
  // An invalid state disables the tab widget and hides every tab from index 1 on; only the first
  // tab may stay visible.
  void verifyInvalidDisplay() const {
    QVERIFY(!ui.valid());
    QVERIFY(!tabs()->isEnabled());
    for (int i = 1; i < tabs()->count(); ++i) QVERIFY(!tabs()->isTabVisible(i));
  }

 private slots:
  // QVERIFY in init() fails the case before the window opens if no temporary folder could be
  // created.
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    ui.open();
  }
  // The read-only-folder cases remove the owner's write permission. Restoring it before
  // folder.reset() lets QTemporaryDir delete the folder's contents.
  void cleanup() {
    verifyAndClose();
    if (folder)
      QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.reset();
  }

  // --- Dialogs.

  void dialogs_data() {
    // Each row names the action's object name and the dialog it must open. confirmOverwrite is
    // expected true only for the two save actions.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::newRow("save file") << "mFileLoadSavegame"
                               << "载入Velmara存档数据..."
                               << "Velmara记忆文件(*.sav)"
                               << "sav" << false;
    QTest::newRow("data file") << "mFileLoadDatafile"
                               << "从本程序的密码文件导入..."
                               << "密码数据文件(*.dat)"
                               << "dat" << false;
    QTest::newRow("save data") << "mFileSavePwdData"
                               << "保存密码数据..."
                               << "Velmara password data files (*.dat)"
                               << "dat" << true;
    QTest::newRow("save tiles") << "mFileSaveTiles"
                                << "保存原始密码字符到DMP文件..."
                                << "Velmara原始密码文件(*.DMP *.dmp)"
                                << "dmp" << true;
  }

  // Each action must open exactly one file dialog with the listed title, filter and default
  // suffix. The dialog is answered with an empty path, which the checks below treat as a cancel.
  void dialogs() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(bool, confirmOverwrite);
    // Snapshot of the party bytes, compared after the cancelled dialog to prove nothing was
    // loaded.
    const QByteArray data = Bytes(ui.data());
    // The answer kind must match the dialog the action opens: save dialogs take answerSave and
    // open dialogs take answerOpen.
    if (confirmOverwrite)
      ui.platform.answerSave(QString());
    else
      ui.platform.answerOpen(QString());
    ui.trigger(item);

    QCOMPARE(ui.platform.fileDialogs.size(), std::size_t{1});
    const FileDialogRequest& request = ui.platform.fileDialogs.front();
    QCOMPARE(request.title, title);
    QCOMPARE(request.filter, filter);
    QCOMPARE(request.defaultSuffix, suffix);
    QCOMPARE(request.confirmOverwrite, confirmOverwrite);
    // Cancelled: nothing loaded, nothing written, still valid.
    QCOMPARE(Bytes(ui.data()), data);
    QVERIFY(ui.valid());
    // An empty folder shows that a cancelled save created no file.
    QVERIFY(QDir(folder->path()).isEmpty());
    QVERIFY(ui.platform.boxes.empty());
  }

  // --- Battery saves.

  void saveListsUsableBlocksAndLoadsTheFirst() {
    // Only usable blocks are listed, and the expected rows below trace the filter. The lower-case
    // signature, brace, DEL, control character, byte above ASCII, asterisk, slot 3 and slot 255
    // entries are all dropped. The cleared slot is listed with a "（清空）" suffix, and "AB\0CD" is
    // shown as "AB" because the name ends at the zero.
    const QByteArray image = SaveImage({
        {0, "Mia", 0, 0, blockParty0},
        {1, "Mia", 0, 0, blockParty1},             // same name and slot: listed again
        {2, "Slot3", 3},                           // slot number 3
        {3, "Sav", 2, 1},                          // cleared slot
        {4, QByteArray("AB\0CD", 5), 1},           // zero between letters
        {5, "Low", 0, 0, blockParty0, "camelot"},  // signature in lower case
        {6, "a{b", 0},                             // left brace
        {7, "~~~~~", 0},                           // tilde is printable
        {8, QByteArray("a\x7f", 2), 0},            // DEL
        {9, QByteArray("a\x1f", 2), 0},            // control character
        {10, QByteArray("a\x80", 2), 0},           // above ASCII
        {11, "x*y", 0},                            // asterisk
        {12, "Mia", 255},                          // slot number 255
    });
    const QString file = write(QStringLiteral("blocks.sav"), image);
    // Starting on tab 2 lets the check further down prove that a load switches back to tab 0.
    tabs()->setCurrentIndex(2);

    loadSave(file);

    QCOMPARE(MainWindowHarness::rows(sources()),
             (QStringList{"Mia", "Mia", "Sav（清空）", "AB", "~~~~~"}));
    QCOMPARE(sources()->currentRow(), 0);
    QCOMPARE(ui.workflow().DataSource(), dsSaveFile);
    QVERIFY(ui.valid());
    // The loaded party is the 2608 bytes at offsets 16 through 2623 of the image, that is, the
    // first block without its 16-byte header.
    QCOMPARE(Bytes(ui.data()), image.mid(16, 2608));
    QCOMPARE(captions(), twice({"Ann", "Bo", "Cy", "Dee"}));
    // The Mia controls show Characters[3]: Mia is the fourth character, after Isaac, Garet and
    // Ivan.
    QCOMPARE(ui.edit(QStringLiteral("eMiaHP"))->text(),
             QString::number(blockParty0.Characters[3].HP));
    QCOMPARE(tabs()->currentIndex(), 0);
    // The loaded party's password is shown at once.
    QCOMPARE(ui.password(), Encoded(ptGold, blockParty0));
    QCOMPARE(ui.shownPassword(), ui.password());
  }

  void clickOnAnEntryLoadsThatBlock() {
    loadSave(goodSave());
    // Clicking row 1 loads the second block's party and rebuilds its gold password at once.
    MainWindowHarness::clickRow(sources(), 1);
    QCOMPARE(captions(), twice({"Eve", "Fay", "Gus", "Hal"}));
    QCOMPARE(ui.data().Characters[0].Level, blockParty1.Characters[0].Level);
    QCOMPARE(ui.password(), Encoded(ptGold, blockParty1));
    QCOMPARE(ui.shownPassword(), Encoded(ptGold, blockParty1));
    QVERIFY(sources()->isEnabled());

    // Edits are replaced by the block's data at the next click.
    ui.type(QStringLiteral("eIsaacLevel"), QStringLiteral("3"));
    // Clicking a row reloads that block from the save, so the typed level 3 is discarded.
    MainWindowHarness::clickRow(sources(), 0);
    QCOMPARE(captions(), twice({"Ann", "Bo", "Cy", "Dee"}));
    QCOMPARE(ui.edit(QStringLiteral("eIsaacLevel"))->text(),
             QString::number(blockParty0.Characters[0].Level));
    QCOMPARE(ui.password(), Encoded(ptGold, blockParty0));
  }

  // "Half a save" has well-formed blocks but is shorter than a full image, so it fails on length
  // alone. The empty file also fails on length. The full-size image with no blocks fails on
  // content.
  void saveWithoutUsableBlockIsInvalid_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("wellFormedBlocks");
    QTest::newRow("half a save") << 32768 << true;
    QTest::newRow("empty file") << 0 << false;
    QTest::newRow("full size, no block") << kImageSize << false;
  }

  void saveWithoutUsableBlockIsInvalid() {
    QFETCH(int, size);
    QFETCH(bool, wellFormedBlocks);
    // Rows that are not well-formed keep this list empty, so SaveImage writes no block into the
    // file.
    std::vector<Block> blocks;
    if (wellFormedBlocks) blocks = {{0, "Mia", 0, 0, blockParty0}, {1, "Ivan", 0}};
    // A good save is loaded first so that there is an earlier party for the failure box to offer.
    loadSave(goodSave());
    // The box answer must be queued before the load, because the failure box opens during the
    // trigger.
    expectFailedLoad();
    loadSave(write(QStringLiteral("short.sav"), SaveImage(blocks, size)));
    QCOMPARE(sources()->count(), 0);
    // After the failed load the captions fall back to the default names Isaac, Garet, Ivan and
    // Mia, not to the earlier party.
    QCOMPARE(captions(), twice({"Isaac", "Garet", "Ivan", "Mia"}));
    verifyInvalidDisplay();
    // The box says why, and offers the party loaded before.
    QCOMPARE(failedLoadText(),
             size < kImageSize
                 ? QStringLiteral("\"short.sav\" is no battery save: it is %1 bytes long, and a "
                                  "battery save is 65,536 bytes.")
                       .arg(size)
                 : QStringLiteral("\"short.sav\" holds no usable save block."));
    // The box offers going back to the earlier party and OK. expectFailedLoad() answers OK, so the
    // earlier party is not restored.
    QCOMPARE(ui.platform.lastButtons(),
             (QStringList{QStringLiteral("回到之前的队伍(&B)"), QStringLiteral("确定")}));
    // No password belongs to the failed load.
    QVERIFY(ui.password().isEmpty());
    QVERIFY(ui.memoLines().isEmpty());
  }

  // 4464 bytes are appended after a full-size image, and the load still succeeds. Only files
  // shorter than a battery save are refused on length.
  void longerSaveIsAccepted() {
    QByteArray image = SaveImage({{15, "Tail", 0, 0, blockParty1}});
    image.append(QByteArray(4464, '\x55'));
    loadSave(write(QStringLiteral("long.sav"), image));
    QCOMPARE(MainWindowHarness::rows(sources()), QStringList{"Tail"});
    QVERIFY(ui.valid());
    QCOMPARE(captions(), twice({"Eve", "Fay", "Gus", "Hal"}));
  }

  // A FIFO and a device both yield "Not a regular file", so the load must check the file's type
  // before opening it.
  void unreadableSaveEmptiesTheList_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing"
                                  << "No such file or directory";
    QTest::newRow("directory") << "directory"
                               << "Is a directory";
    QTest::newRow("fifo") << "fifo"
                          << "Not a regular file";
    QTest::newRow("device") << "device"
                            << "Not a regular file";
    QTest::newRow("no read permission") << "unreadable"
                                        << "Permission denied";
  }

  void unreadableSaveEmptiesTheList() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The "missing" kind leaves this path absent and needs no setup.
    QString target = path(QStringLiteral("target.sav"));
    if (kind == u"directory") {
      QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("target.sav")));
    } else if (kind == u"fifo") {
      // The FIFO is created with owner read and write; mkfifo must return 0 or the case fails
      // here.
      QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == u"device") {
      // /dev/zero is an existing character device outside the folder, so nothing in the folder
      // needs to be created for this kind.
      target = QStringLiteral("/dev/zero");
    } else if (kind == u"unreadable") {
      if (RunningAsRoot()) QSKIP("root reads files without read permission");
      write(QStringLiteral("target.sav"), SaveImage({{0, "Mia"}}));
      // Qt words this reason itself, in the interface's language.
      reason = QCoreApplication::translate("QIODevice", "Permission denied");
      // Only owner write is left, which removes read permission from the file that was just
      // written.
      QFile::setPermissions(target, QFile::WriteOwner);
    }
    // Loading a good save first gives the list two rows, so the check below can prove the failed
    // load empties it.
    loadSave(goodSave());
    QCOMPARE(sources()->count(), 2);

    {
      // Nothing unreadable is opened to be read: a FIFO without a writer would
      // hold the window until one came.
      test::FifoWaitRelease release(QFile::encodeName(target).toStdString(),
                                    test::FifoWaitRelease::Side::Reader);
      expectFailedLoad();
      loadSave(target);
      // stop() must return false; the failure message ties a true result to a load that waited for
      // a writer.
      QVERIFY2(!release.stop(), "the load waited for a writer");
    }
    // Unlike an unreadable data file, which changes nothing, an unreadable save empties the list
    // and leaves the window invalid.
    QCOMPARE(sources()->count(), 0);
    verifyInvalidDisplay();
    QCOMPARE(failedLoadText(), cannotRead(QFileInfo(target).fileName(), reason));
  }

  // --- Password data files.

  void dataFileRoundTrip_data() {
    QTest::addColumn<QString>("typeButton");
    QTest::newRow("gold") << "rbGold";
    QTest::newRow("silver") << "rbSilver";
    QTest::newRow("bronze") << "rbBronze";
  }

  // Block 1 supplies blockParty1's names and bytes, which the edit controls cannot produce on
  // their own.
  void dataFileRoundTrip() {
    QFETCH(QString, typeButton);
    loadSave(goodSave());  // a record with names and bytes no control edits
    MainWindowHarness::clickRow(sources(), 1);
    ui.click(typeButton);
    // The typed level is taken into the data by the refresh that saving performs, which the level
    // check after the save confirms.
    ui.type(QStringLiteral("eIsaacLevel"), QStringLiteral("61"));  // taken by the save's refresh
    const QString file = path(QStringLiteral("party.dat"));

    saveData(file);
    const QByteArray saved = read(file);
    // A saved data file is exactly the 2608 party bytes, with no header.
    QCOMPARE(saved.size(), 2608);
    QCOMPARE(saved, Bytes(ui.data()));
    QCOMPARE(ui.data().Characters[0].Level, std::uint8_t{61});
    // The password is captured after the save, so it already reflects level 61 and the chosen
    // type.
    const QString password = ui.password();

    // Level 7 is refreshed into the data so that the load must overwrite it for the byte
    // comparison to hold.
    ui.type(QStringLiteral("eIsaacLevel"), QStringLiteral("7"));
    ui.refresh();
    loadData(file);
    QCOMPARE(Bytes(ui.data()), saved);
    // Loading a data file keeps the checked type button, so the password is rebuilt with the same
    // type as before the save.
    QCOMPARE(ui.password(), password);  // the type stays as it was
    QVERIFY(ui.find<QRadioButton>(typeButton)->isChecked());
    // A data file is listed as one "（数据文件）" row in place of save blocks.
    QCOMPARE(MainWindowHarness::rows(sources()), QStringList{QStringLiteral("（数据文件）")});
    QCOMPARE(captions(), twice({"Eve", "Fay", "Gus", "Hal"}));
    QCOMPARE(ui.workflow().DataSource(), dsDataFile);

    // Saving again writes the same bytes.
    saveData(path(QStringLiteral("again.dat")));
    QCOMPARE(read(path(QStringLiteral("again.dat"))), saved);
  }

  // Only a file of exactly 2608 bytes is accepted. The 2624-byte block with its header, 2609
  // bytes, 0 bytes and 100 bytes are all refused.
  void dataFileSize_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("block from offset 16") << 16 << 2608 << true;
    QTest::newRow("block with its header") << 0 << 2624 << false;
    QTest::newRow("one byte more") << 16 << 2609 << false;
    QTest::newRow("empty") << 16 << 0 << false;
    QTest::newRow("100 bytes") << 16 << 100 << false;
  }

  void dataFileSize() {
    QFETCH(int, from);
    QFETCH(int, size);
    QFETCH(bool, valid);
    // The rows cut their file contents out of this single block of blockParty1, taken from the
    // start of a one-block image.
    const QByteArray block = SaveImage({{0, "Mia", 0, 0, blockParty1}}).left(kBlockSize);
    loadSave(goodSave());
    const QByteArray before = Bytes(ui.data());

    // Only refused sizes open a box, so a box answer is queued only for them.
    if (!valid) expectFailedLoad();
    loadData(write(QStringLiteral("cut.dat"), block.mid(from, size)));

    // Even a refused size switches the source to the data file and shows its row. Only the party
    // bytes stay as they were.
    QCOMPARE(ui.workflow().DataSource(), dsDataFile);
    QCOMPARE(MainWindowHarness::rows(sources()), QStringList{QStringLiteral("（数据文件）")});
    QCOMPARE(ui.valid(), valid);
    if (valid) {
      QCOMPARE(Bytes(ui.data()), block.mid(16, 2608));
      QCOMPARE(captions(), twice({"Eve", "Fay", "Gus", "Hal"}));
      QCOMPARE(ui.password(), Encoded(ptGold, blockParty1));
    } else {
      // The party bytes are not replaced, yet the window becomes invalid with its tabs hidden and
      // no page entries.
      QCOMPARE(Bytes(ui.data()), before);
      verifyInvalidDisplay();
      QVERIFY(ui.pageEntries().isEmpty());
      // The size is shown as given, e.g. "it is 100 bytes long" or "it is 0 bytes long".
      QCOMPARE(failedLoadText(),
               QStringLiteral("\"cut.dat\" is no password data file: it is %1 bytes long, and a "
                              "password data file is exactly 2,608 bytes.")
                   .arg(size));
      // A later valid load brings every tab back.
      loadData(write(QStringLiteral("good.dat"), block.mid(16, 2608)));
      QVERIFY(ui.valid());
      for (int i = 0; i < tabs()->count(); ++i) QVERIFY(tabs()->isTabVisible(i));
    }
  }

  void unreadableDataFileChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing"
                                  << "No such file or directory";
    QTest::newRow("directory") << "directory"
                               << "Is a directory";
    QTest::newRow("device") << "device"
                            << "Not a regular file";
    QTest::newRow("no read permission") << "unreadable"
                                        << "Permission denied";
  }

  // This table has no FIFO row, unlike the battery-save one.
  void unreadableDataFileChangesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString target = path(QStringLiteral("target.dat"));
    if (kind == u"directory") {
      QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("target.dat")));
    } else if (kind == u"device") {
      target = QStringLiteral("/dev/zero");
    } else if (kind == u"unreadable") {
      if (RunningAsRoot()) QSKIP("root reads files without read permission");
      // The file holds a valid 2608-byte party, so only its missing read permission makes the load
      // fail.
      write(QStringLiteral("target.dat"), Bytes(blockParty0));
      // Qt words this reason itself, in the interface's language.
      reason = QCoreApplication::translate("QIODevice", "Permission denied");
      QFile::setPermissions(target, QFile::WriteOwner);
    }
    loadSave(goodSave());
    const QByteArray before = Bytes(ui.data());

    // The box answer is queued before the load, because the failure box opens during the trigger.
    expectFailedLoad();
    loadData(target);

    // The box names the file and the system's reason; the party stays, so
    // there is nothing to go back to.
    QCOMPARE(failedLoadText(), cannotRead(QFileInfo(target).fileName(), reason));
    // Only OK is offered here, while a failed battery save also offers the earlier party.
    QCOMPARE(ui.platform.lastButtons(), QStringList{QStringLiteral("确定")});
    QCOMPARE(Bytes(ui.data()), before);
    // The save's two rows and the save-file source survive the failed data-file load.
    QCOMPARE(MainWindowHarness::rows(sources()), (QStringList{"Mia", "Mia"}));
    QCOMPARE(ui.workflow().DataSource(), dsSaveFile);
    QVERIFY(ui.valid());
  }

  // With an invalid password, the warning box appears and no file dialog opens at all; the refusal
  // happens before any file is chosen.
  void savingInvalidDataIsRefused() {
    makeInvalid();
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Warning,
                          QStringLiteral("Cannot save data for invalid passwords."));
    ui.trigger(QStringLiteral("mFileSavePwdData"));
    QCOMPARE(ui.platform.texts(ScriptedPlatform::BoxKind::Warning),
             QStringList{QStringLiteral("Cannot save data for invalid passwords.")});
    QVERIFY(ui.platform.fileDialogs.empty());
  }

  // The typed level 44 reaches the data even though the save dialog is cancelled, so the refresh
  // happens before the dialog opens.
  void cancelledSaveStillRefreshes() {
    ui.type(QStringLiteral("eGaretLevel"), QStringLiteral("44"));
    saveData(QString());
    QCOMPARE(ui.data().Characters[1].Level, std::uint8_t{44});
    QVERIFY(QDir(folder->path()).isEmpty());
  }

  // Each of the four unwritable kinds is run once for each save action; addRow formats the row
  // names with the action's object name.
  void unwritableTarget_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("kind");
    for (const char* item : {"mFileSavePwdData", "mFileSaveTiles"}) {
      QTest::addRow("%s, missing folder", item) << item << "missing folder";
      QTest::addRow("%s, folder is a file", item) << item << "folder is a file";
      QTest::addRow("%s, target is a folder", item) << item << "target is a folder";
      QTest::addRow("%s, read-only folder", item) << item << "read-only folder";
    }
  }

  void unwritableTarget() {
    QFETCH(QString, menuItem);
    QFETCH(QString, kind);
    QString target;
    // The four kinds cover a path under a missing folder, a path under a plain file, a target that
    // is itself a folder, and a new file in a folder without write permission.
    if (kind == u"missing folder") {
      target = path(QStringLiteral("nowhere/party.out"));
    } else if (kind == u"folder is a file") {
      target = write(QStringLiteral("plain"), "x") + QStringLiteral("/party.out");
    } else if (kind == u"target is a folder") {
      QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("party.out")));
      target = path(QStringLiteral("party.out"));
    } else {
      if (RunningAsRoot()) QSKIP("root writes into read-only folders");
      // The temporary folder loses owner write permission; cleanup() gives it back.
      QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
      target = path(QStringLiteral("party.out"));
    }
    const QByteArray data = Bytes(ui.data());
    ui.platform.answerSave(target);
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Information, kCannotSave);
    ui.trigger(menuItem);
    QCOMPARE(ui.platform.informationTexts(), QStringList{kCannotSave});
    QCOMPARE(Bytes(ui.data()), data);
    QVERIFY(ui.valid());
    // No regular file may appear at the target after the failed save.
    QVERIFY(!QFileInfo(target).isFile());
  }

  // A save into a FIFO that no program reads fails with the usual box instead
  // of holding the window until a reader comes.
  void saveIntoAFifoWithoutReaderFailsAtOnce_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::newRow("data file") << QStringLiteral("mFileSavePwdData");
    QTest::newRow("tiles") << QStringLiteral("mFileSaveTiles");
  }

  void saveIntoAFifoWithoutReaderFailsAtOnce() {
    QFETCH(QString, menuItem);
    const QString target = path(QStringLiteral("party.fifo"));
    const QByteArray native = QFile::encodeName(target);
    QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    // The Writer side is chosen because the save opens the FIFO for writing.
    test::FifoWaitRelease release(native.toStdString(), test::FifoWaitRelease::Side::Writer);
    ui.platform.answerSave(target);
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Information, kCannotSave);
    ui.trigger(menuItem);
    QVERIFY2(!release.stop(), "the save waited for a reader");
    QCOMPARE(ui.platform.informationTexts(), QStringList{kCannotSave});
    // The FIFO must still exist and must not have been replaced by a regular file.
    QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
    QVERIFY(ui.valid());
  }

  void failedSaveLeavesTheOldFile() {
    if (RunningAsRoot()) QSKIP("root writes into read-only folders");
    // old.dat itself stays writable; only its folder loses write permission.
    const QString target = write(QStringLiteral("old.dat"), "old contents");
    QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    ui.platform.expectBox(ScriptedPlatform::BoxKind::Information, kCannotSave);
    // The expected box shows that the save still fails in a folder without write permission, and
    // the old contents stay in place.
    saveData(target);
    QCOMPARE(ui.platform.informationTexts(), QStringList{kCannotSave});
    QCOMPARE(read(target), QByteArray("old contents"));
  }

  // --- Tile dumps.

  void tileDump_data() {
    QTest::addColumn<QString>("typeButton");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::newRow("gold") << "rbGold" << int(ptGold) << 260;
    QTest::newRow("silver") << "rbSilver" << int(ptSilver) << 61;
    QTest::newRow("bronze") << "rbBronze" << int(ptBronze) << 16;
  }

  void tileDump() {
    QFETCH(QString, typeButton);
    QFETCH(int, type);
    QFETCH(int, length);
    ui.click(typeButton);
    // The typed level is rebuilt into the data before the tiles are written, which the level check
    // after the save confirms.
    ui.type(QStringLiteral("eIsaacLevel"), QStringLiteral("33"));  // rebuilt before writing
    const QString file = path(QStringLiteral("tiles.dmp"));
    saveTiles(file);

    const QByteArray tiles = read(file);
    QCOMPARE(tiles.size(), 260);
    QCOMPARE(ui.data().Characters[0].Level, std::uint8_t{33});
    QString text;
    // Every byte before the type's length is a tile below 64, mapped to a character through
    // TileToChar. For bronze, bytes 16 through 259 must be zero.
    for (int i = 0; i < 260; ++i) {
      const auto tile = static_cast<std::uint8_t>(tiles[i]);
      if (i < length) {
        QVERIFY(tile < 64);
        text += QLatin1Char(TileToChar(tile));
      } else {
        QCOMPARE(tile, std::uint8_t{0});
      }
    }
    QCOMPARE(text, ui.password());
    // The text from the tiles must match both the shown password and an independent encoding of
    // the current data with the chosen type.
    QCOMPARE(text, Encoded(static_cast<TPasswordType>(type), ui.data()));
  }

  void tilesOfInvalidData_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }

  void tilesOfInvalidData() {
    QFETCH(bool, yes);
    // Silver is chosen so that the password built before the invalid paste is 61 characters long.
    ui.click(QStringLiteral("rbSilver"));
    const QString lastBuilt = ui.password();
    makeInvalid();
    // The confirm answer decides whether a file dialog opens, so a save answer is queued only for
    // "yes".
    ui.platform.answerConfirm(yes);
    const QString file = path(QStringLiteral("tiles.dmp"));
    if (yes) ui.platform.answerSave(file);
    ui.trigger(QStringLiteral("mFileSaveTiles"));

    QCOMPARE(ui.platform.texts(ScriptedPlatform::BoxKind::Confirm),
             QStringList{QStringLiteral("Password is invalid.. save anyway?")});
    // Declining the confirm box opens no file dialog.
    QCOMPARE(ui.platform.fileDialogs.size(), std::size_t{yes ? 1u : 0u});
    if (!yes) {
      QVERIFY(!QFile::exists(file));
      return;
    }
    // The tiles of the last password the encoder built.
    const QByteArray tiles = read(file);
    QCOMPARE(tiles.size(), 260);
    QString text;
    // Only the first lastBuilt.size() tiles are compared, 61 for silver.
    for (int i = 0; i < lastBuilt.size(); ++i)
      text += QLatin1Char(TileToChar(static_cast<std::uint8_t>(tiles[i])));
    QCOMPARE(text, lastBuilt);
  }
};

VELMARA_TEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
