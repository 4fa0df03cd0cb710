#include "ui/shell/UrlOpener.h"

#include "ui/shell/QtShell.h"

#include <QDesktopServices>
#include <QProcess>

#include <memory>
#include <utility>

namespace qv {

namespace {

// xdg-open's exit status when none of the programs it knows to hand an address to is there.
constexpr int XdgOpenFoundNoProgram = 3;

} // namespace

const QStringList& CUrlOpener::Schemes() {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp"),  QStringLiteral("mailto"),
                                     QStringLiteral("file"), QStringLiteral("news")};
    return schemes;
}

CUrlOpener::CUrlOpener(CQtShell& shell, QObject* parent) : QObject(parent), Shell(shell) {}

CUrlOpener::~CUrlOpener() {
    // The launcher captures this, so it must not outlive the opener; one that was never installed
    // leaves the registrations alone.
    if (Installed) {
        Shell.SetLauncher({}, {});
        for (const QString& scheme : Schemes()) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
}

void CUrlOpener::Install() {
    for (const QString& scheme : Schemes()) {
        // Qt finds the slot by this string at run time, so renaming Open would still compile.
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    Installed = true;
    Shell.SetLauncher(
        [this](const QUrl& url, std::function<void(bool)> done) { Run(url, std::move(done)); },
        Schemes());
}

void CUrlOpener::Open(const QUrl& url) {
    const QString address = url.toString();
    Run(url, [this, address](bool opened) {
        if (!opened) {
            Shell.ReportLaterFailure(address);
        }
    });
}

void CUrlOpener::Run(const QUrl& url, std::function<void(bool)> done) {
    auto* process = new QProcess(this);
    auto report = std::make_shared<std::function<void(bool)>>(std::move(done));
    connect(process, &QProcess::errorOccurred, this,
            [this, process, report](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    Shell.NoteNoProgramToOpen(); // no xdg-open on this desktop
                    (*report)(false);
                    process->deleteLater();
                }
            });
    // xdg-open ends as soon as it has handed the address on; its status says whether that
    // worked (3: it found no program to hand it to; others: the address refused).
    connect(process, &QProcess::finished, this,
            [this, process, report](int exitCode, QProcess::ExitStatus status) {
                const bool normal = status == QProcess::NormalExit;
                if (normal && exitCode == XdgOpenFoundNoProgram) {
                    Shell.NoteNoProgramToOpen();
                }
                (*report)(normal && exitCode == 0);
                process->deleteLater();
            });
    // The address goes as one argument, never through a shell.
    process->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

} // namespace qv
