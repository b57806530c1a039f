#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KvContainer;
class QThreadPool;
class KvWriter;

// The key-value store: named containers kept as "<name>.json" files (mode
// 0600) in one data folder.
//
// A container is opened once and then lives as long as the store; opening
// it again gives the same object. A file that cannot be parsed never stops
// the program and is never overwritten: it is renamed to
// "<name>.json.corrupt-<time>", a console line says so, `setAside` tells the
// program, and the container starts empty. So is what stands in a
// container's place and is no regular file (a folder, a pipe, a device) or
// is larger than maxFileBytes: it is never opened.
//
// Saving runs on one writer thread, in the order changes were made; the
// store's destructor saves whatever is still pending. A save replaces the
// file whole or not at all: when the disk refuses it (full, say) the old file
// stays, the container is saved again later, and `saveFailed` says so once,
// until every container has been saved again.
class KvStore : public QObject
{
    Q_OBJECT

public:
    // The container that needs no name.
    static QString defaultName();

    // `folder` empty: the application's data folder.
    explicit KvStore(const QString &folder = {}, QObject *parent = nullptr);
    ~KvStore() override;

    QString folder() const { return m_folder; }

    // Opens (loading it from disk) or returns the open container. Null, with
    // a console line, when the name is not made of letters, digits, "_" and
    // "-", or when its file exists but cannot be read.
    KvContainer *open(const QString &name = defaultName());
    // Opens the default container and then each of `names`, in order,
    // stopping at the first that fails. False when one failed.
    bool openAll(const QStringList &names);
    // The same, without waiting for the files: each container is there at
    // once and its file is read and parsed on the store's loader threads. A
    // read waits for its container's file; a write made meanwhile is kept
    // over it. False, as with openAll, for a bad name or a file that exists
    // but cannot be opened.
    // Those of `names` also in `readLater` have their files read only when
    // first used (a read, a write, a removal), or at startLaterLoads(),
    // whichever comes first: a big file nobody needs yet is neither read
    // nor held meanwhile.
    bool openAllInBackground(const QStringList &names, const QStringList &readLater = {});
    // Begins reading the files of the containers opened to be read later
    // whose first use has not begun it yet.
    void startLaterLoads();
    // Runs on a loader thread before a container's file is read in the
    // background, with its name; tests hold a load with it.
    void setBeforeLoad(std::function<void(const QString &name)> hook);
    // The container when it is open, else null.
    KvContainer *container(const QString &name = defaultName()) const;
    // The names container() was asked for, after a list was opened
    // (openAll, openAllInBackground), that were not open: a container its
    // user forgot to declare, whose rows would then live in memory only.
    QStringList askedButNotOpen() const;

    // Waits until every container whose load has begun is loaded and every
    // change made so far is on disk. False on time-out and while a save
    // keeps failing.
    bool flush(int timeoutMs = 10000);

Q_SIGNALS:
    // Emitted from the writer thread: connect with a context object.
    void saveFailed(const QString &container);
    // A container's file was damaged or of the wrong kind and was set aside
    // (emitted on the thread that loaded it).
    void setAside(const QString &container);

private:
    friend class KvContainer;
    void scheduleSave(KvContainer *container);
    enum class Load { Now, InBackground, Later };
    KvContainer *openContainer(const QString &name, Load load);

    QString m_folder;
    bool m_folderReady = false;
    mutable QMutex m_mutex;
    QHash<QString, KvContainer *> m_containers;
    bool m_listOpened = false;
    mutable QStringList m_askedUnopened;
    std::unique_ptr<KvWriter> m_writer;
    std::unique_ptr<QThreadPool> m_loaders;
    std::function<void(const QString &name)> m_beforeLoad;
};
