#pragma once

#include <QObject>
#include <QUrl>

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

    // Registers this opener with QDesktopServices for the usual link schemes.
    void Install();

public Q_SLOTS:
    void Open(const QUrl& url);

private:
    CQtShell& Shell;
    bool Installed = false;
};

} // namespace qv
