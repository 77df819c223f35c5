#include "ui/Application.h"

#include <QDir>
#include <QIcon>
#include <QWidget>
#include <exception>

#include "ui/Platform.h"
#include "ui/ProjectInfo.h"
#include "ui/Tr.h"

namespace velmara {

QIcon ProgramIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& name : sizes.entryList({QStringLiteral("icon-*.png")}))
    icon.addFile(sizes.filePath(name));
  return icon;
}

Application::Application(int& argc, char** argv, Platform& platform)
    : QApplication(argc, argv), platform_(platform) {
  // The plain program name becomes the window class, and the desktop file
  // name ties the windows to the installed desktop entry and its icon. No
  // display name: Qt would add it to every window's title, and the main
  // window's and the about box's titles name the program already.
  setApplicationName(QString::fromLatin1(kProgramName));
  // The settings (the language chosen, the last folders) live under the
  // organisation and the program name.
  setOrganizationName(QString::fromUtf8(kVendorName));
  setApplicationVersion(QStringLiteral(VELMARA_VERSION));
  setDesktopFileName(QString::fromLatin1(kApplicationId));
  setWindowIcon(ProgramIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError(T(Text::UnknownError));
  }
  return false;
}

void Application::ReportError(const QString& message) {
  platform_.error(activeWindow(), message);
}

}  // namespace velmara
