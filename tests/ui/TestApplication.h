// The GUI tests run in the program's own application object, over a scripted
// platform of its own: an exception that escapes an event handler becomes an
// error box there, as it does in the program, and the tests read those boxes
// from ApplicationPlatform().
//
// They never read or write the user's settings: the settings live in a
// temporary folder of the test program's own. And they show the language
// they test, whatever the desktop's is: Chinese, the program's own texts,
// unless a test chooses another.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/ScriptedPlatform.h"
#include "ui/Application.h"
#include "ui/Language.h"

namespace velmara::testing {

// The platform the application object reports escaped exceptions to.
inline ScriptedPlatform& ApplicationPlatform() {
  static ScriptedPlatform platform;
  return platform;
}

// Settings in a temporary folder for as long as it lives; made before the
// application object.
class PrivateSettings {
 public:
  PrivateSettings() {
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, scope, folder_.path());
  }
  QString path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

// The language the tests read unless they choose another.
inline constexpr char kTestLanguage[] = "zh_CN";

// Shows the tests' language; false when its catalog is not built in.
inline bool ShowTestLanguage() {
  return ShowLanguage(QLatin1String(kTestLanguage));
}

}  // namespace velmara::testing

// QTEST_MAIN with the program's Application instead of a plain QApplication,
// private settings and the tests' language.
#define VELMARA_TEST_MAIN(TestObject)                                                       \
  int main(int argc, char* argv[]) {                                                        \
    velmara::testing::PrivateSettings settings;                                             \
    velmara::Application app(argc, argv, velmara::testing::ApplicationPlatform());          \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                \
    if (!velmara::testing::ShowTestLanguage()) qFatal("no catalog of the tests' language"); \
    TestObject test;                                                                        \
    QTEST_SET_MAIN_SOURCE_PATH                                                              \
    return QTest::qExec(&test, argc, argv);                                                 \
  }
