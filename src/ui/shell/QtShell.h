#pragma once

#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace qv {

// Opens addresses through the desktop (QDesktopServices), which hands them to the default
// browser or to whatever opener was installed for the scheme. An address the desktop cannot
// take fails at once; an opener that fails later reports it here, and the failure handler
// tells the user.
class CQtShell : public QObject, public CShell {
    Q_OBJECT
public:
    using FailureHandler = std::function<void(const QString& address)>;
    // Runs the desktop's opener for a URL and tells the callback whether it succeeded.
    using Launcher = std::function<void(const QUrl& url, std::function<void(bool)> done)>;

    explicit CQtShell(QObject* parent = nullptr);

    [[nodiscard]] bool OpenAddress(const std::string& address) override;
    // With a launcher for the address's scheme, waits for the opener's outcome; otherwise the
    // desktop's own answer counts.
    void OpenAddressThen(const std::string& address, std::function<void(bool)> done) override;
    [[nodiscard]] std::string FailureReason() const override;
    // What an address becomes for the desktop; an invalid URL when it cannot be opened.
    [[nodiscard]] static QUrl UrlOf(const std::string& address);

    // The message shown when an address could not be opened (8032).
    [[nodiscard]] static CMessage OpenFailureMessage();

    void SetFailureHandler(FailureHandler handler);
    // The opener to wait for, for the schemes it takes (the program's CUrlOpener).
    void SetLauncher(Launcher launcher, QStringList schemes);
    // An opener that failed after accepting the address calls this.
    void ReportLaterFailure(const QString& address);
    // The opener calls this when the desktop has no program to open addresses with (no
    // xdg-open, or none of the programs it looks for), before it reports the failure.
    void NoteNoProgramToOpen();

private:
    std::string Reason;
    FailureHandler OnFailure;
    Launcher Launch;
    QStringList LaunchedSchemes;
};

} // namespace qv
