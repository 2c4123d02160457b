// mv8273: the desktop programming tool.
//
//   mv8273           the program
//   mv8273 --demo    the same with a simulated radio on a pseudo-terminal, selected as its port

#include <QApplication>
#include <QCommandLineParser>

#include "app/Application.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mv8273"));
    QApplication::setApplicationVersion(QStringLiteral(MV_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming tool for the MV-8273 transceiver."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Start a simulated radio (mv8273-sim) and use its port."));
    parser.addOption(demo);
    parser.process(qapp);

    mv::gui::Application app;
    app.Start(parser.isSet(demo));
    return QApplication::exec();
}
