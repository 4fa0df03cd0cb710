#include "ui/shell/UrlOpener.h"

#include "ui/shell/QtShell.h"

#include <QDesktopServices>
#include <QProcess>

namespace qv {

namespace {

const QStringList& Schemes() {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp"),  QStringLiteral("mailto"),
                                     QStringLiteral("file"), QStringLiteral("news")};
    return schemes;
}

} // namespace

CUrlOpener::CUrlOpener(CQtShell& shell, QObject* parent) : QObject(parent), Shell(shell) {}

CUrlOpener::~CUrlOpener() {
    if (Installed) {
        for (const QString& scheme : Schemes()) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
}

void CUrlOpener::Install() {
    for (const QString& scheme : Schemes()) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    Installed = true;
}

void CUrlOpener::Open(const QUrl& url) {
    auto* process = new QProcess(this);
    const QString address = url.toString();
    connect(process, &QProcess::errorOccurred, this,
            [this, process, address](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    Shell.ReportLaterFailure(address);
                    process->deleteLater();
                }
            });
    connect(process, &QProcess::finished, this,
            [this, process, address](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0) {
                    Shell.ReportLaterFailure(address);
                }
                process->deleteLater();
            });
    // The address goes as one argument, never through a shell.
    process->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

} // namespace qv
