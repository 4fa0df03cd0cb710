#include "ui/shell/QuorvantileApp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char** argv) {
    // Qt takes -title (and --title) for itself and removes it: read the program's own
    // arguments before it does.
    const QStringList arguments = [argc, argv] {
        QStringList all;
        for (int i = 0; i < argc; ++i) {
            all << QString::fromLocal8Bit(argv[i]);
        }
        return all;
    }();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pelmorax"));
    QApplication::setApplicationName(QStringLiteral("Quorvantile"));
    // The desktop entry's name: Wayland takes it as the application id, and the menus match
    // the running window to the entry and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pelmorax.Quorvantile"));
    // The program always works on its one collection file; --import FILE opens the Import
    // dialog for a bookmark file once the window is up, and --new-link ADDRESS [--title
    // TITLE] opens New Link with an address (for a key binding, a browser's "open with", a
    // desktop action), in the program already running when there is one.
    qv::CStartOptions options;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--import")) {
            options.ImportFile = QFileInfo(arguments[++i]).absoluteFilePath();
        } else if (arguments[i] == QStringLiteral("--new-link")) {
            options.NewLinkAddress = arguments[++i];
        } else if (arguments[i] == QStringLiteral("--title")) {
            options.NewLinkTitle = arguments[++i];
        }
    }
    qv::CQuorvantileApp program(options);
    if (!program.InitInstance()) {
        return program.ExitStatus();
    }
    const int status = QApplication::exec();
    return status != 0 ? status : program.ExitStatus();
}
