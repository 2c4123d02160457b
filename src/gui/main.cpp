// mv8273: the desktop programming tool.
//
//   mv8273                      the program
//   mv8273 --demo               the same with a simulated radio on a pseudo-terminal, selected as its port
//   mv8273 --close-when-shown   starts, shows the main window and closes it at once (a start-up check)
//   mv8273 FILE.dat             the program with this data file open
//   mv8273 --log FILE --verbose the log to a file and to stderr

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "platform/Logging.h"
#include "gui/app/Application.h"

namespace {

// --help and --version need no display, so they are answered before the
// windowing system starts (a terminal without one asks them too).
bool AsksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        for (const char* option : {"-h", "-?", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("mv8273"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MV_VERSION_STRING));
    // Wayland shells match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mv8273.mv8273"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Programming tool for the MV-8273 transceiver.\n\n"
                       "Exit status: 0 when the main window was closed, 1 wrong options."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Start a simulated radio (mv8273-sim) and use its port."));
    parser.addOption(demo);
    const QCommandLineOption closeWhenShown(
        QStringLiteral("close-when-shown"),
        QStringLiteral("Close the main window as soon as it is shown (checks that the program starts)."));
    parser.addOption(closeWhenShown);
    parser.addPositionalArgument(
        QStringLiteral("FILE.dat"),
        QStringLiteral("A data file to open at start (the desktop passes a double-clicked file)."),
        QStringLiteral("[FILE.dat]"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Append the log (paths found, settings, ports, job steps, errors) to "
                                                "FILE."),
                                 QStringLiteral("FILE"));
    parser.addOption(log);
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Also write the log, with its debug messages, to stderr."));
    parser.addOption(verbose);

    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        parser.process(core);  // prints and exits
        return 0;
    }

    QApplication qapp(argc, argv);
    parser.process(qapp);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "mv8273: one data file at most\n");
        return 1;
    }
    // Always through the handler: without --log and --verbose the program's info
    // messages go nowhere.
    std::string logError;
    if (!mv::StartLogging({parser.value(log).toStdString(), parser.isSet(verbose)}, logError))
        std::fprintf(stderr, "mv8273: %s\n", logError.c_str());

    mv::gui::Application app;
    app.Start(parser.isSet(demo), files.isEmpty() ? QString() : files.constFirst());
    // Closing runs the program's own way out: the unsaved-changes question and the
    // stored window placement.
    if (parser.isSet(closeWhenShown)) QTimer::singleShot(0, &qapp, &QApplication::closeAllWindows);
    const int code = QApplication::exec();
    if (!mv::StopLogging(&logError)) std::fprintf(stderr, "mv8273: %s\n", logError.c_str());
    return code;
}
