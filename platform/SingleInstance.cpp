/*
 * Keeps a user to one running copy by a lock file, with a local socket beside it through which a
 * later copy can ask the first to come forward. TryAcquire comes first: the copy that gets the
 * lock also starts the server, whose connections AcceptConnections turns into raiseRequested. A
 * copy that is turned away calls RefuseSecondCopy, which sends the request and then shows the
 * message.
 */
#include "platform/SingleInstance.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace vantory::platform {

namespace {
const QByteArray kRaiseMessage = QByteArrayLiteral("raise\n");
constexpr int kSocketWaitMs = 1000;

QString UserRuntimeDirectory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/vantory-%1").arg(getuid());
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& directory, QObject* parent)
    : QObject(parent), name_(name), directory_(directory.isEmpty() ? UserRuntimeDirectory() : directory) {}

SingleInstance::~SingleInstance() {
    // Closed here, while lock_ is still held: the server is a child object and would otherwise
    // close after the lock is released, when its socket path may already belong to the next copy.
    if (server_) server_->close();
}

QString SingleInstance::LockPath() const { return directory_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"); }

QString SingleInstance::SocketPath() const {
    return directory_ + QLatin1Char('/') + name_ + QStringLiteral(".socket");
}

bool SingleInstance::IsHeld() const { return lock_ && lock_->isLocked(); }

bool SingleInstance::TryAcquire() {
    if (IsHeld()) return true;
    auto lock = std::make_unique<QLockFile>(LockPath());
    // Never stale by age: only a lock whose process is gone is taken over.
    lock->setStaleLockTime(0);
    // Tries once without waiting. LockFailedError means another copy has the lock; any other error
    // returns true with lock_ still empty, so IsHeld stays false and no server is started.
    if (!lock->tryLock(0)) return lock->error() != QLockFile::LockFailedError;
    lock_ = std::move(lock);

    // We hold the lock, so a socket left in place belongs to a dead copy.
    QLocalServer::removeServer(SocketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
    // Without the socket the copy still runs alone; only the raise is lost.
    server_->listen(SocketPath());
    return true;
}

void SingleInstance::AcceptConnections() {
    // One signal can stand for several waiting connections, so the queue is emptied; each socket
    // deletes itself once its peer hangs up.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray data = socket->readAll();
            if (data.contains(kRaiseMessage)) emit raiseRequested();
        });
    }
}

bool SingleInstance::AskRunningCopyToRaise() {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kSocketWaitMs)) return false;
    socket.write(kRaiseMessage);
    const bool sent = socket.waitForBytesWritten(kSocketWaitMs);
    socket.disconnectFromServer();
    return sent;
}

int SingleInstance::RefuseSecondCopy() {
    // The result is ignored: the message appears whether or not the running copy answered.
    AskRunningCopyToRaise();
    const MessageAnswer answer =
        ShowMessage(nullptr, QStringLiteral("VANTORY SOFTWARE - Desktop is already running"),
                    QStringLiteral("Already Running"), MessageIcon::Information, MessageButtons::Ok);
    return AnswerCode(answer);
}

}  // namespace vantory::platform
