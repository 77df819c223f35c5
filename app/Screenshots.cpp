// Renders the main window on each of its tabs, in the Bronze and the invalid
// states (with both markers of an invalid password), with its menus open, and
// the dialogs, as PNG files in the folder named on the command line, in the
// language named after it (a catalog's code; Chinese when none is named), in
// a dark palette when "dark" follows.
// Neither the user's settings nor the desktop's language count.
// scripts/screenshots.sh runs it under Xvfb.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "codec/VelmaraData.h"
#include "sources/PasswordText.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/Inventory.h"
#include "ui/Language.h"
#include "ui/PasswordCheck.h"
#include "ui/PasswordEntry.h"
#include "ui/Platform.h"
#include "ui/main.h"

namespace {

using velmara::TfmMain;

// A control of the window or of one of its dialogs, by its object name.
template <typename T>
T& Find(const TfmMain& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control named %s", name);
  return *control;
}

// The two mistakes of the check dialog's pictures, as indices into the
// medium default password: page 2, row 2, fifth and row 3, eighth character.
constexpr int kZeroForD = 64;
constexpr int kCapitalForSmallC = 77;

class Shooter {
 public:
  explicit Shooter(const QString& folder) : folder_(folder) {}

  void Save(QWidget* widget, const QString& name) {
    Settle();
    const QString path = folder_.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path)) {
      QTextStream(stderr) << "cannot write " << path << "\n";
      failed_ = true;
    } else {
      QTextStream(stdout) << path << "\n";
    }
  }

  bool failed() const { return failed_; }

  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

 private:
  QDir folder_;
  bool failed_ = false;
};

void ShootTabs(TfmMain& window, Shooter& shooter, const QString& prefix) {
  auto& pages = Find<QTabWidget>(window, "PageControl1");
  for (int i = 0; i < pages.count(); ++i) {
    pages.setCurrentIndex(i);
    shooter.Save(&window, QStringLiteral("%1%2-%3").arg(prefix).arg(i + 1).arg(
                              pages.widget(i)->objectName()));
  }
  pages.setCurrentIndex(0);
}

void ShootMenu(TfmMain& window, const char* menuName, Shooter& shooter, const QString& name) {
  auto& menu = Find<QMenu>(window, menuName);
  menu.popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
  shooter.Save(&menu, name);
  menu.hide();
}

// A dark palette as desktops give one: light text on dark grey, a blue
// selection.
QPalette DarkPalette() {
  const QColor window(53, 53, 53), base(42, 42, 42), text(239, 240, 241);
  const QColor blue(42, 130, 218), grey(127, 127, 127);
  QPalette dark;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, disabled ? grey : text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, disabled ? grey : text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, disabled ? grey : text);
    dark.setColor(group, QPalette::Highlight, disabled ? window.lighter(130) : blue);
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::Link, blue);
    dark.setColor(group, QPalette::ToolTipBase, window);
    dark.setColor(group, QPalette::ToolTipText, text);
    dark.setColor(group, QPalette::PlaceholderText, grey);
    dark.setColor(group, QPalette::Light, window.lighter(150));
    dark.setColor(group, QPalette::Midlight, window.lighter(125));
    dark.setColor(group, QPalette::Mid, window.darker(150));
    dark.setColor(group, QPalette::Dark, window.darker(200));
    dark.setColor(group, QPalette::Shadow, Qt::black);
  }
  return dark;
}

// Puts `text` on the clipboard and loads it through the File menu.
void LoadClipboardText(TfmMain& window, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Find<QAction>(window, "mFileLoadClipboard").trigger();
}

// Pictures the next modal box once it shows and closes it, so that a step
// which asks something does not wait for a person.
void ShootAndCloseNextBox(Shooter& shooter, const QString& name) {
  QTimer::singleShot(0, [&shooter, name] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return ShootAndCloseNextBox(shooter, name);
    shooter.Save(box, name);
    box->close();
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  velmara::QtPlatform platform;
  velmara::Application application(argc, argv, platform);
  const QStringList arguments = QApplication::arguments();
  const QString language = arguments.size() >= 3 ? arguments[2] : QStringLiteral("zh_CN");
  const bool dark = arguments.size() == 4 && arguments[3] == u"dark";
  if (arguments.size() < 2 || arguments.size() > 4 || (arguments.size() == 4 && !dark) ||
      !velmara::ShowLanguage(language)) {
    QTextStream(stderr) << "usage: velmara-screenshots FOLDER ["
                        << velmara::CatalogLanguages().join(u'|') << " [dark]]\n";
    return 2;
  }
  if (dark) {
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication::setPalette(DarkPalette());
  }
  QDir().mkpath(arguments[1]);
  Shooter shooter(arguments[1]);

  TfmMain window(platform);
  window.show();
  Shooter::Settle();

  ShootTabs(window, shooter, QStringLiteral("main-"));
  ShootMenu(window, "mFile", shooter, QStringLiteral("menu-file"));
  ShootMenu(window, "mFileLoad", shooter, QStringLiteral("menu-file-load"));
  ShootMenu(window, "mPassword", shooter, QStringLiteral("menu-password"));
  ShootMenu(window, "mDefaults", shooter, QStringLiteral("menu-defaults"));
  ShootMenu(window, "mLanguage", shooter, QStringLiteral("menu-language"));

  // Bronze: the statistic and coins edits are disabled.
  auto& pages = Find<QTabWidget>(window, "PageControl1");
  Find<QRadioButton>(window, "rbBronze").click();
  pages.setCurrentWidget(&Find<QWidget>(window, "tsCharacters"));
  shooter.Save(&window, QStringLiteral("bronze-characters"));
  pages.setCurrentWidget(&Find<QWidget>(window, "tsMain"));
  shooter.Save(&window, QStringLiteral("bronze-password"));
  Find<QRadioButton>(window, "rbGold").click();

  // The inventory editor on Isaac's list, as the Edit button opens it.
  auto& editor = window.InventoryEditor();
  editor.InventoryList = &Find<QListWidget>(window, "lbIsaacItems");
  editor.CharacterName = QString::fromStdString(window.Workflow().View().captions[0]);
  editor.StartIndex = 0;
  editor.GoldType = true;
  editor.show();
  shooter.Save(&editor, QStringLiteral("dialog-inventory"));
  editor.reject();

  auto& about = window.AboutBox();
  about.show();
  shooter.Save(&about, QStringLiteral("dialog-about"));
  about.reject();

  // The password check dialog on a Gold password pasted with two mistakes on
  // page 2: a zero for the D of row 2 (outside the alphabet) and a C for the
  // c of row 3. First the failing rows, then the candidates found.
  auto& check = window.CheckDialog();
  check.show();
  QString mistyped = QString::fromLatin1(velmara::kDefaultPasswords[velmara::kDefaultMiddle]);
  mistyped[kZeroForD] = u'0';
  mistyped[kCapitalForSmallC] = u'C';
  check.ePassword->InsertText(velmara::FormatPasswordForClipboard(mistyped));
  check.ePassword->moveCursor(QTextCursor::Start);
  shooter.Save(&check, QStringLiteral("dialog-check-rows"));
  check.btnSearch->click();
  shooter.Save(&check, QStringLiteral("dialog-check-candidates"));
  check.reject();

  // Qt's own boxes and dialogs in the language shown: the question of the
  // Defaults menu with its Yes and No, and the file dialog of a load.
  ShootAndCloseNextBox(shooter, QStringLiteral("qt-box-confirm-defaults"));
  Find<QAction>(window, "mDefaultsLow").trigger();
  ShootAndCloseNextBox(shooter, QStringLiteral("qt-file-dialog-load-save"));
  Find<QAction>(window, "mFileLoadSavegame").trigger();

  // The print preview of the password sheet, as Password > Print opens it.
  ShootAndCloseNextBox(shooter, QStringLiteral("dialog-print-preview"));
  Find<QAction>(window, "mPasswordPrint").trigger();

  // The invalid state, as an unusable password text leaves it, after the
  // box that says why.
  ShootAndCloseNextBox(shooter, QStringLiteral("invalid-length-message"));
  LoadClipboardText(window, QStringLiteral("ABC"));
  shooter.Save(&window, QStringLiteral("invalid-state"));

  // Sixteen characters that the decoder refuses: its message, then the
  // marker "(from invalid password!)" in the source list.
  ShootAndCloseNextBox(shooter, QStringLiteral("invalid-password-message"));
  LoadClipboardText(window, QStringLiteral("ABCDEFGHJKLMNPQR"));
  shooter.Save(&window, QStringLiteral("invalid-password"));

  return shooter.failed() ? 1 : 0;
}
