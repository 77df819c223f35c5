// The window in each language: which language the desktop's picks, the
// choice in the Language menu, switched by keys and kept for the next start,
// every text of the window and its dialogs in the language shown (no Chinese
// character under English, the program's own texts exactly under Chinese),
// Qt's own buttons and dialogs in the same language, and no caption clipped.
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/Language.h"
#include "ui/PasswordCheck.h"
#include "ui/PasswordEntry.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kChinese = QStringLiteral("zh_CN");
const QRegularExpression kHan(QStringLiteral("\\p{Han}"));

// A text the user can see or hear, and where it was found.
struct ShownText {
  QString where;
  QString text;
};

QString WhereOf(const QObject* owner, const char* what) {
  return QStringLiteral("%1 %2.%3")
      .arg(QLatin1String(owner->metaObject()->className()), owner->objectName(),
           QLatin1String(what));
}

// Every text of `root` and of the widgets and actions it holds (its dialogs
// included): captions, titles, rows, tab texts, tooltips and the names and
// descriptions a screen reader speaks.
std::vector<ShownText> ShownTexts(QWidget* root) {
  std::vector<ShownText> texts;
  auto add = [&](const QObject* owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts.push_back({WhereOf(owner, what), text});
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    add(widget, "windowTitle", widget->windowTitle());
    add(widget, "toolTip", widget->toolTip());
    add(widget, "statusTip", widget->statusTip());
    add(widget, "whatsThis", widget->whatsThis());
    add(widget, "accessibleName", widget->accessibleName());
    add(widget, "accessibleDescription", widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(widget, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(widget, "text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add(widget, "title", box->title());
    if (auto* menu = qobject_cast<QMenu*>(widget)) add(widget, "title", menu->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      add(widget, "text", edit->text());
      add(widget, "placeholderText", edit->placeholderText());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      add(widget, "text", edit->toPlainText());
      add(widget, "placeholderText", edit->placeholderText());
    }
    if (auto* entry = qobject_cast<TPasswordEntry*>(widget))
      for (int line = 0; line < entry->blockCount(); ++line)
        add(widget, "margin", entry->MarginText(line));
    if (auto* list = qobject_cast<QListWidget*>(widget))
      for (int row = 0; row < list->count(); ++row) {
        add(widget, "row", list->item(row)->text());
        add(widget, "rowToolTip", list->item(row)->toolTip());
      }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
      for (int tab = 0; tab < tabs->count(); ++tab) {
        add(widget, "tabText", tabs->tabText(tab));
        add(widget, "tabToolTip", tabs->tabToolTip(tab));
        add(widget, "tabWhatsThis", tabs->tabWhatsThis(tab));
      }
  }
  for (QAction* action : root->findChildren<QAction*>()) {
    add(action, "text", action->text());
    add(action, "toolTip", action->toolTip());
    add(action, "statusTip", action->statusTip());
    add(action, "whatsThis", action->whatsThis());
  }
  return texts;
}

// What the scripted platform showed: the boxes' titles, texts and buttons,
// and the file dialogs' titles and filters.
std::vector<ShownText> RecordedTexts(const ScriptedPlatform& platform) {
  std::vector<ShownText> texts;
  for (const ScriptedPlatform::Box& box : platform.boxes) {
    texts.push_back({QStringLiteral("box title"), box.title});
    texts.push_back({QStringLiteral("box text"), box.text});
    for (const QString& button : box.buttons)
      texts.push_back({QStringLiteral("box button"), button});
  }
  for (const FileDialogRequest& dialog : platform.fileDialogs) {
    texts.push_back({QStringLiteral("file dialog title"), dialog.title});
    texts.push_back({QStringLiteral("file dialog filter"), dialog.filter});
  }
  return texts;
}

// The texts with a Chinese character, but for the Language menu's entries,
// each of which is named in its own language.
QStringList WithHan(const std::vector<ShownText>& texts) {
  QStringList found;
  for (const ShownText& shown : texts)
    if (shown.text.contains(kHan) && !shown.where.contains(QStringLiteral(" mLanguage_")))
      found << shown.where + QStringLiteral(": ") + shown.text;
  return found;
}

// The caption of a control named after a text of the table (GroupBox1,
// rbGold, tsMain, mFileExit, dlgPasswordCheck, ...): what it shows of that text.
std::optional<QString> CaptionOf(QObject* owner) {
  if (auto* action = qobject_cast<QAction*>(owner)) return action->text();
  if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->title();
  if (auto* box = qobject_cast<QGroupBox*>(owner)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(owner)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(owner)) return label->text();
  auto* widget = qobject_cast<QWidget*>(owner);
  if (widget == nullptr) return std::nullopt;
  if (widget->isWindow()) return widget->windowTitle();
  auto* stack = widget->parentWidget();
  if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
    return tabs->tabText(tabs->indexOf(widget));
  return std::nullopt;
}

struct KeyedCaption {
  QString key;
  QString shown;
  QString expected;
};

// Every control of `root` named after a text of the table, with the caption
// it shows and the one `catalog` gives that text (the source when `catalog`
// is null). Texts with placeholders are left out, and the status line,
// which shows the workflow's status under the name of its design caption.
std::vector<KeyedCaption> KeyedCaptions(QWidget* root, const QTranslator* catalog) {
  std::vector<KeyedCaption> captions;
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.prepend(root);
  for (QObject* object : objects) {
    const std::optional<Text> id = TextOfKey(object->objectName().toStdString());
    if (!id || object->objectName() == QLatin1String("lblStatus")) continue;
    const TextEntry& entry = AllTexts()[static_cast<std::size_t>(*id)];
    if (QString::fromUtf8(entry.source).contains(u'%')) continue;
    const std::optional<QString> shown = CaptionOf(object);
    if (!shown) continue;
    const QString expected = catalog ? catalog->translate("Velmara", entry.source, entry.key)
                                     : QString::fromUtf8(entry.source);
    captions.push_back({object->objectName(), *shown, expected});
  }
  return captions;
}

QStringList Mismatches(const std::vector<KeyedCaption>& captions) {
  QStringList wrong;
  for (const KeyedCaption& caption : captions)
    if (caption.shown != caption.expected)
      wrong << QStringLiteral("%1: \"%2\", not \"%3\"")
                   .arg(caption.key, caption.shown, caption.expected);
  return wrong;
}

// Every visible caption of `window` that its control cuts off: a label
// shorter or narrower than its text needs, a button narrower than its
// caption, a group box narrower than its title, a tab narrower than its text.
QStringList Clipped(QWidget* window) {
  QStringList clipped;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != window) continue;
    const QString where = WhereOf(widget, "");
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const int height =
          label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
      if (label->height() < height ||
          (!label->wordWrap() && label->width() < label->sizeHint().width()))
        clipped << where + label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->width() < button->sizeHint().width() ||
          button->height() < button->minimumSizeHint().height())
        clipped << where + button->text();
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      if (box->width() < box->minimumSizeHint().width()) clipped << where + box->title();
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        const QString text = bar->tabText(tab).remove(u'&');
        if (bar->isTabVisible(tab) &&
            bar->tabRect(tab).width() < bar->fontMetrics().horizontalAdvance(text))
          clipped << where + text;
      }
    }
  }
  return clipped;
}

// Puts a Gold password with one character mistyped into the check dialog and
// searches: every line of the dialog then has a text to show.
void SearchForAMistypedPassword(TdlgPasswordCheck* check) {
  QString mistyped = DefaultPassword(kDefaultMiddle);
  mistyped[64] = u'0';
  check->ePassword->InsertText(mistyped);
  QTest::mouseClick(check->btnSearch, Qt::LeftButton);
}

// The language the settings hold, or "(none)".
QString Stored() {
  return StoredLanguage().value_or(QStringLiteral("(none)"));
}

QTranslator* EnglishCatalog() {
  static QTranslator catalog;
  static const bool loaded = catalog.load(QStringLiteral(":/i18n/velmara_en.qm"));
  if (!loaded) qFatal("no English catalog built in");
  return &catalog;
}

}  // namespace

class LanguageTest : public MainWindowTest {
  Q_OBJECT

 public:
  LanguageTest() : MainWindowTest(/*activate=*/true) {}

 private:
  // Alt and the Language menu's letter, then Down to the entry of `code`
  // and Return.
  void chooseByKeys(const QString& code) {
    QVERIFY(Activate(ui.window.get()));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : ui.window.get(), Qt::Key_L, Qt::AltModifier);
    auto* menu = ui.find<QMenu>(QStringLiteral("mLanguage"));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QAction* entry = ui.action(QStringLiteral("mLanguage_") + code);
    for (int press = 0; press < menu->actions().size() && menu->activeAction() != entry; ++press)
      QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), entry);
    QTest::keyClick(menu, Qt::Key_Return);
  }

  // The window with every dialog opened as a user opens it, every box a
  // load can bring and every file dialog: the texts of it all.
  std::vector<ShownText> walkWindowAndDialogs() {
    std::vector<ShownText> texts;
    auto walk = [&](QWidget* root) {
      for (ShownText& shown : ShownTexts(root)) texts.push_back(std::move(shown));
    };
    auto* pages = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    for (int tab = 0; tab < pages->count(); ++tab) {
      pages->setCurrentIndex(tab);
      walk(ui.window.get());
    }

    // The inventory editor, by the Edit button of the Items tab.
    WhenModal([&](QWidget* editor) {
      walk(editor);
      QTest::keyClick(editor, Qt::Key_Escape);
    });
    ui.click(QStringLiteral("btnIsaacItem"));

    // The about box, from the menu.
    WhenModal([&](QWidget* about) {
      walk(about);
      QTest::keyClick(about, Qt::Key_Escape);
    });
    ui.trigger(QStringLiteral("mAbout"));

    // The check dialog, with a mistyped Gold password checked and searched.
    WhenModal([&](QWidget* dialog) {
      auto* check = static_cast<TdlgPasswordCheck*>(dialog);
      SearchForAMistypedPassword(check);
      walk(dialog);
      QTest::mouseClick(check->btnCancel, Qt::LeftButton);
    });
    ui.trigger(QStringLiteral("mPasswordCheck"));

    // A question, a failed load's box and the file dialogs, all cancelled.
    ui.platform.answerConfirm(false);
    ui.trigger(QStringLiteral("mDefaultsLow"));
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);
    ui.loadDefault(kDefaultMiddle);
    for (const char* load : {"mFileLoadSavegame", "mFileLoadDatafile"}) {
      ui.platform.answerOpen(QString());
      ui.trigger(QString::fromLatin1(load));
    }
    for (const char* save : {"mFileSavePwdData", "mFileSaveTiles"}) {
      ui.platform.answerSave(QString());
      ui.trigger(QString::fromLatin1(save));
    }
    for (ShownText& shown : RecordedTexts(ui.platform)) texts.push_back(std::move(shown));
    return texts;
  }

 private slots:
  void cleanup() {
    QSettings().clear();
    QVERIFY(ShowTestLanguage());
    verifyAndClose();
  }

  void desktopLanguagePicksACatalog_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zh_CN") << QStringList{"zh-CN"} << kChinese;
    QTest::newRow("zh_TW") << QStringList{"zh-TW"} << kChinese;
    QTest::newRow("zh, traditional script") << QStringList{"zh-Hant-HK"} << kChinese;
    QTest::newRow("POSIX name") << QStringList{"zh_CN.UTF-8"} << kChinese;
    QTest::newRow("en_US") << QStringList{"en-US"} << kEnglish;
    QTest::newRow("de_DE") << QStringList{"de-DE", "de"} << kEnglish;
    QTest::newRow("C") << QStringList{"C"} << kEnglish;
    QTest::newRow("none") << QStringList{} << kEnglish;
    QTest::newRow("German, then Chinese") << QStringList{"de-DE", "zh-CN"} << kChinese;
    QTest::newRow("English, then Chinese") << QStringList{"en-GB", "zh-CN"} << kEnglish;
  }
  void desktopLanguagePicksACatalog() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, shown);
    QCOMPARE(SystemLanguage(uiLanguages), shown);
    QCOMPARE(StartupLanguage(uiLanguages), shown);  // no choice stored
  }

  // Run by CTest with LANGUAGE, LANG and the expected language set: the
  // language a start-up with no choice stored shows on that desktop.
  void desktopLanguageOfThisProcess() {
    const QString expected = qEnvironmentVariable("VELMARA_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) QSKIP("run with VELMARA_EXPECTED_LANGUAGE set");
    QCOMPARE(StartupLanguage(), expected);
  }

  void catalogsAreListedUnderTheirOwnNames() {
    QCOMPARE(CatalogLanguages(), (QStringList{kEnglish, kChinese}));
    QCOMPARE(LanguageNameOf(kEnglish), QStringLiteral("English"));
    QCOMPARE(LanguageNameOf(kChinese), QStringLiteral("中文"));
    QCOMPARE(LanguageNameOf(QStringLiteral("xx")), QString());
    auto* menu = ui.find<QMenu>(QStringLiteral("mLanguage"));
    QStringList entries;
    for (QAction* entry : menu->actions()) entries << entry->text();
    QCOMPARE(entries, (QStringList{"English", "中文"}));
  }

  void theChoiceIsKeptAndWinsOverTheDesktop() {
    QCOMPARE(Stored(), QStringLiteral("(none)"));
    QVERIFY(ChooseLanguage(kEnglish));
    QCOMPARE(ShownLanguage(), kEnglish);
    QCOMPARE(Stored(), kEnglish);
    QCOMPARE(StartupLanguage({"zh-CN"}), kEnglish);
    QVERIFY(ChooseLanguage(kChinese));
    QCOMPARE(StartupLanguage({"en-US"}), kChinese);
    // A language without a catalog changes nothing.
    QVERIFY(!ChooseLanguage(QStringLiteral("xx")));
    QCOMPARE(ShownLanguage(), kChinese);
    QCOMPARE(Stored(), kChinese);
    // Nor does a stored language whose catalog is gone.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(Stored(), QStringLiteral("(none)"));
    QCOMPARE(StartupLanguage({"de-DE"}), kEnglish);
  }

  // Under English no text of the window, its dialogs and boxes has a
  // Chinese character, and every control named after a text shows the
  // English catalog's; under Chinese each shows the program's own text,
  // exactly.
  void everyTextInTheLanguageShown_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kChinese;
  }
  void everyTextInTheLanguageShown() {
    QFETCH(QString, language);
    QVERIFY(ShowLanguage(language));
    ui.open();
    QVERIFY(Activate(ui.window.get()));
    const bool english = language == kEnglish;
    const std::vector<ShownText> texts = walkWindowAndDialogs();

    const std::vector<KeyedCaption> captions =
        KeyedCaptions(ui.window.get(), english ? EnglishCatalog() : nullptr);
    QVERIFY2(captions.size() >= 60, qPrintable(QString::number(captions.size())));
    QVERIFY2(Mismatches(captions).isEmpty(), qPrintable(Mismatches(captions).join(u'\n')));
    if (english) {
      QVERIFY2(WithHan(texts).isEmpty(), qPrintable(WithHan(texts).join(u'\n')));
      QCOMPARE(ui.window->windowTitle(), QStringLiteral("Velmara Password Generator"));
    } else {
      QCOMPARE(ui.window->windowTitle(), QStringLiteral("Velmara密码生成器"));
      QCOMPARE(ui.rows(ui.list(QStringLiteral("clbSidequest"))).front(), QStringLiteral("事件 #1"));
      // The boxes and the file dialogs with the program's own texts.
      const std::vector<ScriptedPlatform::Box>& boxes = ui.platform.boxes;
      QCOMPARE(boxes.front().text, QStringLiteral("这会覆盖你所做的一切修改。继续吗？"));
      // English messages stay as the program writes them.
      QCOMPARE(ui.platform.texts(ScriptedPlatform::BoxKind::Choice),
               QStringList{QStringLiteral("Cannot import password:  The text has 3 characters; a "
                                          "password has 16 (Bronze), 61 (Silver) or 260 (Gold).")});
      const QStringList buttons = {QStringLiteral("回到之前的队伍(&B)"),
                                   QStringLiteral("检查并修复密码(&K)..."), QStringLiteral("确定")};
      for (const QString& button : ui.platform.lastButtons())
        QVERIFY2(buttons.contains(button), qPrintable(button));
      QCOMPARE(ui.platform.lastButtons().back(), QStringLiteral("确定"));
      QCOMPARE(ui.platform.fileDialogs.size(), std::size_t{4});
      QCOMPARE(ui.platform.fileDialogs[0].title, QStringLiteral("载入Velmara存档数据..."));
      QCOMPARE(ui.platform.fileDialogs[0].filter, QStringLiteral("Velmara记忆文件(*.sav)"));
      QCOMPARE(ui.platform.fileDialogs[3].title, QStringLiteral("保存原始密码字符到DMP文件..."));
    }
    // Whatever is shown, the language menu marks it.
    QVERIFY(ui.action(QStringLiteral("mLanguage_") + language)->isChecked());
  }

  // Switching in the menu by keys changes every text at once, the choice is
  // kept for the next start, and switching back gives the window it had.
  void switchingByKeysChangesEveryTextAndSurvivesARestart() {
    const QSize chineseSize = ui.window->size();
    const QString chineseStatus = ui.find<QLabel>(QStringLiteral("lblStatus"))->text();
    const QString password = ui.password();
    chooseByKeys(kEnglish);
    QTRY_COMPARE(ui.window->windowTitle(), QStringLiteral("Velmara Password Generator"));
    QVERIFY2(WithHan(ShownTexts(ui.window.get())).isEmpty(),
             qPrintable(WithHan(ShownTexts(ui.window.get())).join(u'\n')));
    QVERIFY(Mismatches(KeyedCaptions(ui.window.get(), EnglishCatalog())).isEmpty());
    QVERIFY(ui.find<QLabel>(QStringLiteral("lblStatus"))->text() != chineseStatus);
    QVERIFY(ui.action(QStringLiteral("mLanguage_en"))->isChecked());
    QVERIFY(!ui.action(QStringLiteral("mLanguage_zh_CN"))->isChecked());
    QCOMPARE(Stored(), kEnglish);
    // The party and its password are untouched.
    QCOMPARE(ui.password(), password);

    // A start on a Chinese desktop shows the language chosen.
    ui.close();
    QVERIFY(ShowLanguage(StartupLanguage({"zh-CN"})));
    ui.open();
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("Velmara Password Generator"));
    QVERIFY(WithHan(ShownTexts(ui.window.get())).isEmpty());

    chooseByKeys(kChinese);
    QTRY_COMPARE(ui.window->windowTitle(), QStringLiteral("Velmara密码生成器"));
    QVERIFY(Mismatches(KeyedCaptions(ui.window.get(), nullptr)).isEmpty());
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblStatus"))->text(), chineseStatus);
    QCOMPARE(ui.window->size(), chineseSize);
    QCOMPARE(Stored(), kChinese);
  }

  // A dialog open while the language changes (the desktop's, or another
  // program's choice in the settings does not change it, but a change by
  // any means must not leave a box half in the old language): its captions,
  // the check of the typed text and the candidates found follow, and the
  // candidate chosen stays chosen.
  void anOpenDialogFollowsALanguageChange() {
    WhenModal([&](QWidget* dialog) {
      auto* check = static_cast<TdlgPasswordCheck*>(dialog);
      QString mistyped = DefaultPassword(kDefaultMiddle);
      mistyped[64] = u'0';
      check->ePassword->InsertText(mistyped);
      QTest::mouseClick(check->btnSearch, Qt::LeftButton);
      QCOMPARE(check->lbCandidates->currentRow(), 0);
      const QString chinese = check->lbCandidates->item(0)->text();
      QVERIFY(ShowLanguage(kEnglish));
      QTRY_COMPARE(check->windowTitle(), QStringLiteral("Check and Repair a Password"));
      QVERIFY2(WithHan(ShownTexts(check)).isEmpty(),
               qPrintable(WithHan(ShownTexts(check)).join(u'\n')));
      QVERIFY(check->lblResult->text().contains(QStringLiteral("Candidate passwords found: 1")));
      QVERIFY(check->lbCandidates->item(0)->text().startsWith(
          QStringLiteral("1. page 2, row 2, character 5")));
      QCOMPARE(check->ePassword->MarginText(0), QStringLiteral("Page 1"));
      QCOMPARE(check->lbCandidates->currentRow(), 0);
      QVERIFY(check->btnUse->isEnabled());
      QVERIFY(ShowLanguage(kChinese));
      QTRY_COMPARE(check->lbCandidates->item(0)->text(), chinese);
      QTest::mouseClick(check->btnCancel, Qt::LeftButton);
    });
    ui.trigger(QStringLiteral("mPasswordCheck"));
    for (const char* opener : {"btnIsaacItem", "mAbout"}) {
      WhenModal([&](QWidget* dialog) {
        QVERIFY(ShowLanguage(kEnglish));
        QTRY_VERIFY2(WithHan(ShownTexts(dialog)).isEmpty(),
                     qPrintable(WithHan(ShownTexts(dialog)).join(u'\n')));
        QTRY_VERIFY2(Clipped(dialog).isEmpty(), qPrintable(Clipped(dialog).join(u'\n')));
        dialog->close();
      });
      if (QLatin1String(opener).startsWith(QLatin1String("btn")))
        ui.click(QString::fromLatin1(opener));
      else
        ui.trigger(QString::fromLatin1(opener));
      QVERIFY(ShowLanguage(kChinese));
    }
  }

  // The standard buttons of Qt's boxes and its file dialog speak the
  // language shown.
  void qtOwnTextsInTheLanguageShown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << kEnglish << false;
    QTest::newRow("Chinese") << kChinese << true;
  }
  void qtOwnTextsInTheLanguageShown() {
    QFETCH(QString, language);
    QFETCH(bool, chinese);
    QVERIFY(ShowLanguage(language));
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(lookIn != nullptr);
    const QStringList texts = {box.button(QMessageBox::Yes)->text(),
                               box.button(QMessageBox::No)->text(), lookIn->text()};
    for (const QString& text : texts) QVERIFY2(text.contains(kHan) == chinese, qPrintable(text));
    if (!chinese) QCOMPARE(texts, (QStringList{"&Yes", "&No", "Look in:"}));
  }

  // In English every menu of the menu bar and every tab answers a letter of
  // its own: Alt+J shows the Djinn tab, while Alt+D stays the Defaults menu's.
  void englishMenusAndTabsHaveLettersOfTheirOwn() {
    QVERIFY(ShowLanguage(kEnglish));
    ui.open();
    QVERIFY(Activate(ui.window.get()));
    auto* pages = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    QStringList captions;
    for (const QAction* menu : ui.window->menuBar()->actions()) captions << menu->text();
    for (int tab = 0; tab < pages->count(); ++tab) captions << pages->tabText(tab);
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions)
      byKey[QKeySequence::mnemonic(caption).toString()] << caption;
    for (auto entry = byKey.cbegin(); entry != byKey.cend(); ++entry) {
      QVERIFY2(!entry.key().isEmpty(), qPrintable(entry.value().join(u',')));
      QVERIFY2(entry.value().size() == 1, qPrintable(entry.value().join(u',')));
    }
    QVERIFY(PressKey(Qt::Key_J, Qt::AltModifier));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tsDjinn"));
  }

  // Every caption of every tab and dialog fits its control, in each
  // language, also the longer status of an invalid load.
  void nothingIsClipped_data() { everyTextInTheLanguageShown_data(); }
  void nothingIsClipped() {
    QFETCH(QString, language);
    QVERIFY(ShowLanguage(language));
    ui.open();
    auto* pages = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    for (int tab = 0; tab < pages->count(); ++tab) {
      pages->setCurrentIndex(tab);
      QVERIFY2(Clipped(ui.window.get()).isEmpty(),
               qPrintable(Clipped(ui.window.get()).join(u'\n')));
    }
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);
    QVERIFY(!ui.valid());
    QVERIFY2(Clipped(ui.window.get()).isEmpty(), qPrintable(Clipped(ui.window.get()).join(u'\n')));
    ui.loadDefault(kDefaultMiddle);

    auto check = [](QWidget* dialog) {
      QVERIFY2(Clipped(dialog).isEmpty(), qPrintable(Clipped(dialog).join(u'\n')));
      dialog->close();
    };
    WhenModal(check);
    ui.click(QStringLiteral("btnIsaacItem"));
    WhenModal(check);
    ui.trigger(QStringLiteral("mAbout"));
    WhenModal([&](QWidget* dialog) {
      SearchForAMistypedPassword(static_cast<TdlgPasswordCheck*>(dialog));
      check(dialog);
    });
    ui.trigger(QStringLiteral("mPasswordCheck"));
  }
};

VELMARA_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
