#include "app/InstanceGuard.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// How long a second start waits for the running program's socket, and how
// long the running one keeps a connection that has not said its word.
constexpr int kConnectMs = 1000;
constexpr int kQuietPeerMs = 2000;
// The one word a second start says; anything else is dropped unread.
constexpr QByteArrayView kRaise = "raise\n";

} // namespace

InstanceGuard::InstanceGuard(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

InstanceGuard::~InstanceGuard()
{
    // The socket goes before the lock: a start that finds the folder free
    // finds no socket of ours left either.
    if (m_server)
        m_server->close();
    m_server.reset();
    m_lock.reset();
}

QString InstanceGuard::socketName(const QString &folder)
{
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    const QByteArray digest
        = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString name = QStringLiteral("quorvel-") + QString::fromLatin1(digest);
#ifdef Q_OS_UNIX
    // The user's own runtime folder where the system gives one: nobody else
    // can make a socket of that name there first. Else the temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name + QStringLiteral(".sock"));
#endif
    return name;
}

bool InstanceGuard::take()
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("quorvel.lock")));
    // A lock left by a program that died is taken over: only a running
    // one counts.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // Nobody holds it: the lock file itself could not be made or written.
        m_unwritable = true;
        m_lock.reset();
        return false;
    }
    QString host;
    QString app;
    m_lock->getLockInfo(&m_runningPid, &host, &app);
    m_lock.reset();
    askRunningToRaise(socketName(m_folder));
    return false;
}

void InstanceGuard::listen()
{
    const QString name = socketName(m_folder);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(4);
    // The lock is ours, so a socket of that name is a dead program's.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcApp).noquote() << QStringLiteral("A second start cannot bring this window forward: %1")
                                          .arg(m_server->errorString());
        m_server.reset();
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &InstanceGuard::accept);
}

void InstanceGuard::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!samePeerUser(*socket)) {
            qCWarning(lcApp).noquote()
                << QStringLiteral("A connection to the program's socket from another user is refused.");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QTimer::singleShot(kQuietPeerMs, socket, [socket] { socket->abort(); });
        QPointer<InstanceGuard> self(this);
        const auto read = [self, socket] {
            if (socket->bytesAvailable() < kRaise.size())
                return;
            const QByteArray word = socket->read(kRaise.size());
            const bool asked = QByteArrayView(word) == kRaise && socket->bytesAvailable() == 0;
            socket->abort();
            socket->deleteLater();
            if (asked && self)
                Q_EMIT self->raiseRequested();
        };
        connect(socket, &QLocalSocket::readyRead, socket, read);
        read();
    }
}

bool InstanceGuard::samePeerUser(const QLocalSocket &socket)
{
#if defined(Q_OS_LINUX)
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socket.socketDescriptor()), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#else
    // A pipe made with UserAccessOption admits its owner only.
    Q_UNUSED(socket);
    return true;
#endif
}

void InstanceGuard::askRunningToRaise(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return;
    socket.write(kRaise.data(), kRaise.size());
    socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
}

#include "moc_InstanceGuard.cpp"
