#include "ui/shell/QuorvantileApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pelmorax"));
    QApplication::setApplicationName(QStringLiteral("Quorvantile"));
    // The desktop entry's name: Wayland takes it as the application id, and the menus match
    // the running window to the entry and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pelmorax.Quorvantile"));
    // Arguments are ignored: the program always works on its one collection file.
    qv::CQuorvantileApp program;
    if (!program.InitInstance()) {
        return program.ExitStatus();
    }
    const int status = QApplication::exec();
    return status != 0 ? status : program.ExitStatus();
}
