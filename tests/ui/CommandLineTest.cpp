// The desktop program's command line: what it takes and refuses, read
// before any GUI object, and the program itself answering --help, --version
// and a usage error without a display while Qt's own options still pass.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CommandLine.h"

using namespace velmara;

namespace {

using Action = CommandLine::Action;

// The arguments are first copied into `owned`, which lives until ParseCommandLine returns, so
// every string_view points at storage that still exists while it is parsed.
CommandLine Parsed(const QStringList& arguments) {
  std::vector<std::string> owned;
  for (const QString& argument : arguments) owned.push_back(argument.toStdString());
  const std::vector<std::string_view> views(owned.begin(), owned.end());
  return ParseCommandLine(views);
}

// A status of -1 is kept when the program timed out or did not exit normally; out and err are then
// left empty.
struct Run {
  int status = -1;
  QString out;
  QString err;
};

// The program run with `arguments` where no display can be reached: any
// GUI object it made would abort on the missing platform plugin.
Run RunWithoutDisplay(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With every display variable removed and the xcb plugin forced, the program finds no display to
  // connect to, so any GUI object it made would end it instead of falling back to another
  // platform.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QLatin1String(name));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(VELMARA_WINDOW_PROGRAM), arguments);
  Run run;
  // After 20 seconds the program is killed and reaped, and the Run keeps its -1 status, which no
  // row of the table expects.
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  // A crash has no meaningful exit code, so it is folded into -1 as well.
  run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.out = QString::fromUtf8(program.readAllStandardOutput());
  run.err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    const auto run = int(Action::Run);
    const auto usage = int(Action::Usage);
    QTest::newRow("nothing") << QStringList{} << run << ""
                             << "";
    QTest::newRow("a file") << QStringList{"party.dat"} << run << "party.dat"
                            << "";
    QTest::newRow("--help") << QStringList{"--help"} << int(Action::Help) << ""
                            << "";
    // A help request wins over a file: the file comes back empty, just as "--help" wins over an
    // unknown option and "--version" in the next row.
    QTest::newRow("-h with a file") << QStringList{"game.sav", "-h"} << int(Action::Help) << ""
                                    << "";
    QTest::newRow("--version") << QStringList{"--version"} << int(Action::Version) << ""
                               << "";
    QTest::newRow("help wins over a mistake")
        << QStringList{"--jsn", "--version", "--help"} << int(Action::Help) << ""
        << "";
    // Qt's options are skipped with their values, whether the value is the next argument
    // ("-platform offscreen") or attached ("-stylesheet=a.qss"), while "-reverse" takes none;
    // "party.dat" is still found as the one file.
    QTest::newRow("Qt's options and their values pass")
        << QStringList{"-platform", "offscreen",         "--style",  "fusion", "-reverse",
                       "party.dat", "-stylesheet=a.qss", "-display", ":1"}
        << run << "party.dat"
        << "";
    // A usage error carries no file, even though "party.dat" came before the unknown option.
    QTest::newRow("an unknown option is named") << QStringList{"party.dat", "--jsn"} << usage << ""
                                                << "unknown option '--jsn'";
    QTest::newRow("a Qt option without its value")
        << QStringList{"party.dat", "-style"} << usage << ""
        << "option '-style' needs a value";
    QTest::newRow("two files") << QStringList{"a.dat", "b.sav"} << usage << ""
                               << "only one FILE can be opened, and 'b.sav' is a second";
    // After "--" no argument is read as an option, so "-party.dat" is the file; a lone "-" is a
    // file too.
    QTest::newRow("after -- a file may start with a dash")
        << QStringList{"--", "-party.dat"} << run << "-party.dat"
        << "";
    QTest::newRow("a lone dash is a file") << QStringList{"-"} << run << "-"
                                           << "";
  }
  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, error);
    const CommandLine line = Parsed(arguments);
    QCOMPARE(int(line.action), action);
    QCOMPARE(QString::fromStdString(line.file), file);
    QCOMPARE(QString::fromStdString(line.error), error);
  }

  // What is answered without a window, and where it is written.
  void answers() {
    // The same two streams serve both calls, so the first call must leave them empty for the
    // second call's output to be checked from its start.
    std::ostringstream out, err;
    // For a plain run the result is empty and nothing is written to either stream.
    QVERIFY(!AnswerWithoutWindow(Parsed({"party.dat"}), out, err));
    QVERIFY(out.str().empty() && err.str().empty());
    // A usage error answers with status 2 and writes only to the error stream: the program's name
    // and the problem, then the usage line.
    QCOMPARE(AnswerWithoutWindow(Parsed({"--jsn"}), out, err).value_or(-1), 2);
    QVERIFY(out.str().empty());
    QVERIFY(QString::fromStdString(err.str()).startsWith(
        QStringLiteral("velmara-password-generator: unknown option '--jsn'\n"
                       "usage: velmara-password-generator")));
  }

  void theProgramAnswersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "FILE is opened"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "velmara-password-generator 0.85\n"
                               << "";
    // Qt's options before the unknown one are passed over, and the unknown one still ends the
    // program with status 2 and no output.
    QTest::newRow("unknown option after Qt's")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--frobnicate"} << 2 << ""
        << "velmara-password-generator: unknown option '--frobnicate'";
  }
  void theProgramAnswersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunWithoutDisplay(arguments);
    QCOMPARE(run.status, status);
    // An empty expected text means nothing at all was written; otherwise the expected text need
    // only appear somewhere in stdout, but must open stderr.
    if (out.isEmpty())
      QVERIFY(run.out.isEmpty());
    else
      QVERIFY2(run.out.contains(out), qPrintable(run.out));
    if (err.isEmpty())
      QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
      QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
  }
};

int main(int argc, char* argv[]) {
  // The parser and the program's answers need no application object; the
  // processes want an event loop's object all the same.
  QCoreApplication application(argc, argv);
  CommandLineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "CommandLineTest.moc"
