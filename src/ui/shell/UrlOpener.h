#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace qv {

class CQtShell;

// The program's opener for web and mail addresses: runs the desktop's xdg-open and, when that
// ends with an error (no browser configured, the address refused), reports the failure to the
// shell so the user learns that the page did not open.
class CUrlOpener : public QObject {
    Q_OBJECT
public:
    explicit CUrlOpener(CQtShell& shell, QObject* parent = nullptr);
    ~CUrlOpener() override;

    // Registers this opener with QDesktopServices for the usual link schemes, and with the
    // shell, which then waits for its outcome when a link is opened.
    void Install();
    [[nodiscard]] static const QStringList& Schemes();

    // Runs xdg-open for the URL without blocking; `done` learns whether it succeeded (it is
    // not called when this opener is destroyed first).
    void Run(const QUrl& url, std::function<void(bool)> done);

public Q_SLOTS:
    void Open(const QUrl& url);

private:
    CQtShell& Shell;
    bool Installed = false;
};

} // namespace qv
