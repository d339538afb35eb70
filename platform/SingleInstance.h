#pragma once
// One copy of the program per user. The first copy holds a lock file in the
// user's runtime directory and listens on a local socket beside it; a lock
// left by a copy that crashed is taken over. A second copy asks the first to
// bring its main frame to the top and tells the user.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace vantory::platform {

class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    inline static const QString kDefaultName = QStringLiteral("vantory-desktop");

    // `directory` empty: the user's runtime directory.
    explicit SingleInstance(const QString& name = kDefaultName, const QString& directory = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy: the lock is held (until destruction)
    // and raise requests are listened for. False only when another live copy
    // holds the lock: a lock that cannot be made at all (directory missing or
    // not writable) lets this copy run rather than refuse every start.
    bool TryAcquire();
    bool IsHeld() const;

    // Second copy: asks the running copy to raise its main frame. False when
    // no running copy answered.
    bool AskRunningCopyToRaise();

    // Second copy, all of it: ask to raise, then show "VANTORY SOFTWARE -
    // Desktop is already running" (caption "Already Running", information
    // icon, OK). Returns the exit status (the box's answer, 1).
    int RefuseSecondCopy();

    QString LockPath() const;
    QString SocketPath() const;

signals:
    // A second copy asked for the main frame to come to the top.
    void raiseRequested();

private:
    void AcceptConnections();

    QString name_;
    QString directory_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace vantory::platform
