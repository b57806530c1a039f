/*
 * Opens named containers, loads their files at once or on pool threads, and passes their changes
 * to a single writer thread. openContainer() is the one place here that creates a container: it
 * checks the name, then loads the file or arranges for a loader to do so. scheduleSave() queues a
 * container in KvWriter, whose run() loop calls save() with the writer's lock released. The
 * store's mutex guards the table of containers, while the writer's own mutex guards the queue and
 * the set of failed saves. Shutdown relies on order: loads finish, the writer drains, and only
 * then are the containers deleted.
 */
#include "platform/kvstore/KvStore.h"

#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

// The one thread that saves containers. A container waits in the queue at
// most once: changes made while it waits are picked up when its turn comes,
// since it copies its state only then. A container whose save failed (a full
// disk) keeps its old file and is tried again a little later, at the next
// change or at the next flush, whichever comes first.
class KvWriter
{
public:
    using Failed = std::function<void(const QString &container)>;

    explicit KvWriter(Failed failed)
        : m_failedCallback(std::move(failed))
        , m_thread([this] { run(); })
    {
    }

    // Saves everything still queued before the thread ends.
    ~KvWriter()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            // Containers that failed earlier are not in the queue, so without this they would miss
            // their last try.
            retryNow();
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void schedule(KvContainer *container)
    {
        {
            std::lock_guard lock(m_mutex);
            enqueue(container);
        }
        m_wake.notify_all();
    }

    // True when everything is on disk; false on time-out or when a save
    // failed again.
    bool flush(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        retryNow();
        m_wake.notify_all();
        // An empty queue is not enough: run() takes a container off the queue before saving it,
        // and m_busy covers that gap. A failed retry also ends the wait, so a full disk gives
        // false promptly instead of using up the whole time-out.
        const bool idle = m_idle.wait_for(
            lock, std::chrono::milliseconds(timeoutMs), [this] { return m_queue.empty() && !m_busy; });
        return idle && m_failing.empty();
    }

private:
    static constexpr auto retryDelay = std::chrono::seconds(10);

    // The caller holds m_mutex, which guards m_queued as well as the queue. Ten changes to a
    // waiting container therefore cost one save.
    void enqueue(KvContainer *container)
    {
        if (container->m_queued)
            return;
        container->m_queued = true;
        m_queue.push_back(container);
    }

    void retryNow()
    {
        for (KvContainer *container : m_failing)
            enqueue(container);
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            const auto ready = [this] { return m_stop || !m_queue.empty(); };
            // With failures outstanding the wait has a deadline. While other work is queued,
            // `ready` holds at once, so the timed retry comes only after the queue has run dry.
            if (m_failing.empty()) {
                m_wake.wait(lock, ready);
            } else if (!m_wake.wait_until(lock, m_retryAt, ready)) {
                retryNow();
            }
            if (m_queue.empty())
                return; // stopping, nothing left
            KvContainer *container = m_queue.front();
            m_queue.pop_front();
            // Cleared before save(), not after: a change made while the file is being written must
            // be able to queue the container again, or it would stay in memory only.
            container->m_queued = false;
            m_busy = true;
            // Released for the slow disk work, so schedule() never waits for a save.
            lock.unlock();
            const bool saved = container->save();
            lock.lock();
            m_busy = false;
            if (saved) {
                m_failing.erase(container);
            } else {
                // A container stays in m_failing while it is retried, so only the step from no
                // failures to one is reported. If A fails and then B, the callback runs for A
                // alone; once both are saved, the next failure is reported again.
                const bool first = m_failing.empty();
                m_failing.insert(container);
                // One time serves all failures and each new one moves it: A failing at 0 s and B
                // at 4 s are both retried at 14 s.
                m_retryAt = std::chrono::steady_clock::now() + retryDelay;
                if (first && m_failedCallback) {
                    const QString name = container->name();
                    // The callback may lead back into schedule() on this same thread, and locking
                    // the non-recursive m_mutex twice would deadlock.
                    lock.unlock();
                    m_failedCallback(name);
                    lock.lock();
                }
                if (m_stop)
                    m_failing.clear(); // one last try was made
            }
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    Failed m_failedCallback;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<KvContainer *> m_queue;
    std::set<KvContainer *> m_failing;
    std::chrono::steady_clock::time_point m_retryAt;
    bool m_busy = false;
    bool m_stop = false;
    // Must stay the last member: the thread enters run() as soon as it is constructed, and members
    // are initialised in declaration order, so everything above is ready by then.
    std::thread m_thread;
};

namespace {

// Names become file names: nothing that could leave the folder.
bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > 100)
        return false;
    // Plain ASCII ranges, not QChar::isLetter(), which would let other alphabets through.
    // "drafts_2" passes; "a.b", "../x" and "é" do not.
    for (const QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'_' || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString KvStore::defaultName()
{
    return QStringLiteral("default");
}

KvStore::KvStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder)
{
    QDir dir(m_folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    // Asks whether the folder is there now, whoever made it. When it is not, the store still
    // exists, but openContainer() returns null for every name.
    m_folderReady = dir.exists();
    // The folder holds tokens: the user's alone, also when an earlier run or
    // another part of the program made it with the usual mode.
    if (m_folderReady)
        QFile::setPermissions(
            m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!m_folderReady)
        qCWarning(lcPlatform).noquote()
            << "Key-value store: cannot create the folder" << QDir::toNativeSeparators(m_folder);
    m_writer = std::make_unique<KvWriter>([this](const QString &name) { Q_EMIT saveFailed(name); });
    // A big file loads beside the small ones, which the program reads first.
    m_loaders = std::make_unique<QThreadPool>();
    m_loaders->setMaxThreadCount(3);
    m_loaders->setObjectName(QStringLiteral("KvStore loaders"));
}

KvStore::~KvStore()
{
    // A load still running may hand its container a save.
    m_loaders->waitForDone();
    m_writer.reset();
    // The writer's queue holds bare pointers to these objects, so they may go only after its
    // thread has been joined.
    qDeleteAll(m_containers);
}

KvContainer *KvStore::open(const QString &name)
{
    return openContainer(name, Load::Now);
}

// The store's mutex is held from the lookup to the insert, so two threads asking for the same name
// get one object. With Load::Now that includes reading the file, and other lookups wait meanwhile.
KvContainer *KvStore::openContainer(const QString &name, Load load)
{
    if (!isValidName(name)) {
        qCWarning(lcPlatform).noquote() << "Key-value store: refused container name" << name;
        return nullptr;
    }
    QMutexLocker lock(&m_mutex);
    // The load mode is not compared: opening a container with Load::Now after a background open
    // returns it without waiting for its file.
    if (auto *existing = m_containers.value(name))
        return existing;
    if (!m_folderReady) {
        qCWarning(lcPlatform).noquote() << "Key-value store: no folder to open container" << name << "in";
        return nullptr;
    }
    auto *container = new KvContainer(this, name, QDir(m_folder).filePath(name + QStringLiteral(".json")));
    if (!(load == Load::Now ? container->load() : container->beginLoad())) {
        delete container;
        return nullptr;
    }
    // A QObject can be moved only from the thread it lives in, which is the calling one here, so
    // this cannot be left to a loader.
    if (container->thread() != thread())
        container->moveToThread(thread());
    m_containers.insert(name, container);
    if (load == Load::Now)
        return container;
    // The hook is copied now, so a later setBeforeLoad() does not affect containers already
    // opened, even those whose load is still pending.
    auto start = [loaders = m_loaders.get(), container, hook = m_beforeLoad, name] {
        loaders->start([container, hook, name] {
            if (hook)
                hook(name);
            container->finishLoad();
        });
    };
    if (load == Load::InBackground) {
        start();
    } else {
        // Locks are taken store first, container second. Code that holds a container's mutex must
        // not call into something that takes the store's, or the two could deadlock.
        QMutexLocker waiting(&container->m_mutex);
        container->m_pendingLoad = std::move(start);
    }
    return container;
}

bool KvStore::openAll(const QStringList &names)
{
    {
        QMutexLocker lock(&m_mutex);
        m_listOpened = true;
    }
    if (!open())
        return false;
    for (const QString &name : names) {
        if (!open(name))
            return false;
    }
    return true;
}

bool KvStore::openAllInBackground(const QStringList &names, const QStringList &readLater)
{
    {
        QMutexLocker lock(&m_mutex);
        m_listOpened = true;
    }
    // A name repeated in the list, or the default one listed again, just finds the existing
    // container and counts as success.
    const auto openOne = [&](const QString &name) {
        return openContainer(name, readLater.contains(name) ? Load::Later : Load::InBackground) != nullptr;
    };
    if (!openOne(defaultName()))
        return false;
    return std::all_of(names.cbegin(), names.cend(), openOne);
}

void KvStore::startLaterLoads()
{
    QMutexLocker lock(&m_mutex);
    for (KvContainer *container : std::as_const(m_containers))
        container->startLoading();
}

void KvStore::setBeforeLoad(std::function<void(const QString &name)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_beforeLoad = std::move(hook);
}

KvContainer *KvStore::container(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    KvContainer *found = m_containers.value(name);
    // Lookups before any list was opened are not recorded, and a name is noted once however often
    // it is asked for.
    if (!found && m_listOpened && !m_askedUnopened.contains(name))
        m_askedUnopened.append(name);
    return found;
}

QStringList KvStore::askedButNotOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_askedUnopened;
}

bool KvStore::flush(int timeoutMs)
{
    // One time limit covers both waits: if loading takes 4 s of 10, the writer gets about 6. Loads
    // come first because a finishing load may itself queue a save.
    QDeadlineTimer deadline(timeoutMs);
    if (!m_loaders->waitForDone(timeoutMs))
        return false;
    return m_writer->flush(int(std::max<qint64>(0, deadline.remainingTime())));
}

void KvStore::scheduleSave(KvContainer *container)
{
    m_writer->schedule(container);
}

#include "moc_KvStore.cpp"
