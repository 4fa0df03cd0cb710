#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace qv {

// One running program per user and display. The first start holds a lock file and listens on
// a local socket beside it (both under $XDG_RUNTIME_DIR, named with the display); a later
// start finds the lock held, asks the first one to come forward and ends. The lock has no
// stale time: a lock left by a crashed program is recognised by its dead owner and taken over.
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class EOutcome {
        First,            // this process runs the program
        AnotherIsRunning, // the running one was asked to come forward
        Failed            // neither: the lock could not be taken nor the other one reached
    };

    // folder: where lock and socket live; empty means $XDG_RUNTIME_DIR (or a per-user folder
    // under the temporary folder when that is not set).
    explicit CSingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~CSingleInstance() override;

    [[nodiscard]] EOutcome Start();
    // A later start hands this file to the running one for import (quorvantile --import).
    void ForwardImport(QString path) { ImportPath = std::move(path); }
    // ... and this address with its title, to enter as a new link (quorvantile --new-link).
    void ForwardNewLink(const QString& address, const QString& title);

    [[nodiscard]] QString LockPath() const;
    [[nodiscard]] QString ServerName() const;
    // The display this instance belongs to, as used in the names.
    [[nodiscard]] static QString DisplayName();

Q_SIGNALS:
    // A second start asked this one to bring its window forward.
    void ActivationRequested();
    // A second start asked this one to import a file.
    void ImportRequested(const QString& path);
    // A second start asked this one to open New Link with an address and a title.
    void NewLinkRequested(const QString& address, const QString& title);

private:
    void OnNewConnection();
    [[nodiscard]] bool AskRunningToComeForward() const;

    QString Folder;
    QString ImportPath;
    QByteArray NewLinkLine;
    std::unique_ptr<QLockFile> Lock;
    QLocalServer* Server = nullptr;
};

} // namespace qv
