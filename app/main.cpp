// The Velmara Password Generator: the command line, then the application
// object and the main window.
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Language.h"
#include "ui/Platform.h"
#include "ui/main.h"

int main(int argc, char* argv[]) {
  // Read before any GUI object: --help and a mistyped option need no display.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const velmara::CommandLine line = velmara::ParseCommandLine(arguments);
  if (const std::optional<int> status = velmara::AnswerWithoutWindow(line, std::cout, std::cerr))
    return *status;

  velmara::QtPlatform platform;
  velmara::Application application(argc, argv, platform);
  // The language chosen in the Language menu, else the desktop's.
  velmara::ShowLanguage(velmara::StartupLanguage());
  // The main window makes its dialogs itself, when they are first wanted.
  velmara::TfmMain fmMain(platform);
  fmMain.show();
  // Opened once the window is up, so that a box about it stands over it.
  if (!line.file.empty()) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(line.file));
    QTimer::singleShot(0, &fmMain, [&fmMain, path] { fmMain.OpenFile(path); });
  }
  return application.exec();
}
