// mv8273: the desktop programming tool.

#include <QApplication>

#include "app/Application.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mv8273"));
    QApplication::setApplicationVersion(QStringLiteral(MV_VERSION_STRING));
    mv::gui::Application app;
    app.Start();
    return QApplication::exec();
}
