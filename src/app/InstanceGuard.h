#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running program per data folder. The first holds a lock file in the
// folder and listens on a local socket named from it, which only its own
// user may reach; a second start on the folder finds the lock taken, asks
// the first to bring its window forward and ends.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit InstanceGuard(QString folder, QObject *parent = nullptr);
    ~InstanceGuard() override;

    // True when this program now holds the folder. False when a running one
    // holds it: that one has been asked to come forward (`runningPid` names
    // it, 0 when unknown); or when the lock cannot be written at all (a full
    // disk, a folder not ours: `unwritable`, nobody asked).
    bool take();
    qint64 runningPid() const { return m_runningPid; }
    bool unwritable() const { return m_unwritable; }

    // The socket's name for a data folder: the same for every spelling of
    // the folder's path.
    static QString socketName(const QString &folder);

Q_SIGNALS:
    // A second start of the same user on this folder asked for the window.
    void raiseRequested();

private:
    void listen();
    void accept();
    static bool samePeerUser(const QLocalSocket &socket);
    static void askRunningToRaise(const QString &name);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    qint64 m_runningPid = 0;
    bool m_unwritable = false;
};
