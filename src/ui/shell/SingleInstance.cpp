#include "ui/shell/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>

#include <unistd.h>

namespace qv {

namespace {

constexpr QByteArrayView ComeForward = "come-forward\n";
// Followed by the path on the same line; only this user can reach the socket, and the request
// only opens the Import dialog.
constexpr QByteArrayView ImportLine = "import ";
// Followed by the address and the title in base64, so that any text travels on one line.
constexpr QByteArrayView NewLinkWord = "new-link ";

QString DefaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return runtime;
    }
    const QString own = QDir::tempPath() + QStringLiteral("/quorvantile-%1").arg(getuid());
    QDir().mkpath(own);
    QFile::setPermissions(own,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own;
}

} // namespace

CSingleInstance::CSingleInstance(QString folder, QObject* parent)
    : QObject(parent), Folder(folder.isEmpty() ? DefaultFolder() : std::move(folder)) {}

void CSingleInstance::ForwardNewLink(const QString& address, const QString& title) {
    NewLinkLine = NewLinkWord.toByteArray() + address.toUtf8().toBase64() + ' ' +
                  title.toUtf8().toBase64() + '\n';
}

CSingleInstance::~CSingleInstance() {
    if (Server != nullptr) {
        Server->close();
    }
}

QString CSingleInstance::DisplayName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
    }
    if (display.isEmpty()) {
        display = QStringLiteral("none");
    }
    // The display name goes into file names: keep it to harmless characters.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    display.replace(unsafe, QStringLiteral("_"));
    return display;
}

QString CSingleInstance::LockPath() const {
    return Folder + QStringLiteral("/quorvantile-%1.lock").arg(DisplayName());
}

QString CSingleInstance::ServerName() const {
    return Folder + QStringLiteral("/quorvantile-%1.socket").arg(DisplayName());
}

CSingleInstance::EOutcome CSingleInstance::Start() {
    Lock = std::make_unique<QLockFile>(LockPath());
    Lock->setStaleLockTime(0);
    // Another start can be racing this one between the lock and the server; a few rounds let
    // whichever lost find the winner's server.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (Lock->tryLock(0)) {
            QLocalServer::removeServer(ServerName());
            Server = new QLocalServer(this);
            Server->setSocketOptions(QLocalServer::UserAccessOption);
            if (!Server->listen(ServerName())) {
                // Without the server a second start cannot reach us, but the program still runs.
                delete Server;
                Server = nullptr;
                return EOutcome::First;
            }
            connect(Server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
            return EOutcome::First;
        }
        if (Lock->error() != QLockFile::LockFailedError) {
            return EOutcome::Failed;
        }
        if (AskRunningToComeForward()) {
            return EOutcome::AnotherIsRunning;
        }
        // The holder is alive but not listening yet (or just ended): try again shortly.
        usleep(100'000);
    }
    return EOutcome::Failed;
}

bool CSingleInstance::AskRunningToComeForward() const {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(1000)) {
        return false;
    }
    QByteArray request = ComeForward.toByteArray();
    if (!ImportPath.isEmpty() && !ImportPath.contains(QLatin1Char('\n'))) {
        request += ImportLine.toByteArray() + ImportPath.toUtf8() + '\n';
    }
    request += NewLinkLine;
    socket.write(request);
    if (!socket.waitForBytesWritten(1000)) {
        return false;
    }
    // The first instance answers once it has handled the request.
    socket.waitForReadyRead(2000);
    socket.disconnectFromServer();
    return true;
}

void CSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray request = socket->readAll();
            if (request.startsWith(ComeForward.toByteArray().trimmed())) {
                Q_EMIT ActivationRequested();
                for (const QByteArray& line : request.split('\n')) {
                    if (line.startsWith(ImportLine.toByteArray()) &&
                        line.size() > ImportLine.size()) {
                        Q_EMIT ImportRequested(QString::fromUtf8(line.mid(ImportLine.size())));
                    } else if (line.startsWith(NewLinkWord.toByteArray())) {
                        const QList<QByteArray> parts = line.mid(NewLinkWord.size()).split(' ');
                        Q_EMIT NewLinkRequested(
                            QString::fromUtf8(QByteArray::fromBase64(parts.value(0))),
                            QString::fromUtf8(QByteArray::fromBase64(parts.value(1))));
                    }
                }
                socket->write("ok\n");
                socket->flush();
            }
        });
    }
}

} // namespace qv
