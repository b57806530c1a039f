#include "platform/kvstore/KvContainer.h"

#include "platform/Log.h"
#include "platform/kvstore/KvJson.h"
#include "platform/kvstore/KvStore.h"
#include "platform/kvstore/SafeFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

KvContainer::KvContainer(KvStore *store, const QString &name, const QString &path)
    : m_store(store)
    , m_name(name)
    , m_path(path)
{
}

KvContainer::~KvContainer() = default;

bool KvContainer::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaded;
}

void KvContainer::startLoading()
{
    QMutexLocker lock(&m_mutex);
    startPendingLoad();
}

QByteArray KvContainer::read(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_writtenWhileLoading.contains(key))
        waitLoaded();
    return m_values.value(key);
}

bool KvContainer::hasData(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_writtenWhileLoading.contains(key))
        waitLoaded();
    return m_values.contains(key);
}

QStringList KvContainer::keys() const
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    return m_order;
}

bool KvContainer::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    waitLoaded();
    return m_values.isEmpty();
}

bool KvContainer::write(const QString &key, const QByteArray &json)
{
    const QByteArray value = KvJson::compact(json);
    if (value.isNull()) {
        qCWarning(lcPlatform).noquote()
            << "Key-value container" << m_name << "- the value for" << key << "is not JSON; nothing stored";
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        // While the file loads, the value goes over whatever it holds; the
        // load begins now if it waited, so that the value is saved.
        if (!m_loaded) {
            m_writtenWhileLoading.insert(key);
            startPendingLoad();
        }
        auto it = m_values.find(key);
        if (it != m_values.end()) {
            if (*it == value)
                return true;
            *it = value;
        } else {
            m_values.insert(key, value);
            m_order.append(key);
        }
    }
    scheduleSave();
    Q_EMIT changed(key);
    return true;
}

void KvContainer::remove(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        waitLoaded();
        if (!m_values.remove(key))
            return;
        m_order.removeOne(key);
    }
    scheduleSave();
    Q_EMIT changed(key);
}

void KvContainer::erase()
{
    QStringList removed;
    {
        QMutexLocker lock(&m_mutex);
        waitLoaded();
        removed.swap(m_order);
        m_values.clear();
    }
    if (removed.isEmpty())
        return;
    scheduleSave();
    for (const QString &key : std::as_const(removed))
        Q_EMIT changed(key);
}

bool KvContainer::flush(int timeoutMs)
{
    return m_store->flush(timeoutMs);
}

void KvContainer::scheduleSave()
{
    {
        // Saved once the file is in: a save now would write over what it holds.
        QMutexLocker lock(&m_mutex);
        if (!m_loaded) {
            m_saveAfterLoad = true;
            return;
        }
    }
    m_store->scheduleSave(this);
}

void KvContainer::waitLoaded() const
{
    startPendingLoad();
    while (!m_loaded)
        m_loadedCondition.wait(&m_mutex);
}

void KvContainer::startPendingLoad() const
{
    // Only queued on the loaders here, which never take this lock first.
    if (m_pendingLoad)
        std::exchange(m_pendingLoad, {})();
}

// A save writes "<name>.json.saving-XXXXXX" first; one cut short (the process
// killed or the power gone) leaves it behind, and it is never the real data.
// Nothing else beside the file is touched: "<name>.json.backup" and the like
// belong to whoever made them.
static QString savingPrefix(const QString &path)
{
    return QFileInfo(path).fileName() + QStringLiteral(".saving-");
}

static void removeUnfinishedSaves(const QString &path)
{
    // Read as the folder lists its names, unsorted and matched by their
    // start: every container reads the folder as it loads, before the
    // first frame, and a wildcard filter made a pattern and sorted the
    // listing each time.
    const QFileInfo target(path);
    QDir dir = target.absoluteDir();
    const QString prefix = savingPrefix(path);
    QStringList leftovers;
    QDirIterator names(dir.path(), QDir::Files | QDir::Hidden);
    while (names.hasNext()) {
        names.next();
        if (const QString name = names.fileName(); name.startsWith(prefix))
            leftovers.append(name);
    }
    for (const QString &name : std::as_const(leftovers))
        dir.remove(name);
}

namespace {

// Far above the largest container the program writes (the cached product
// lists: about 100 MB for a shop of 100,000 products): a file larger than
// this was not written by it, and reading it whole would take several times
// its size in memory.
constexpr qint64 maxFileBytes = qint64(256) << 20;

// Why what stands at `path` cannot be a container's file, or "" when it can
// (or nothing is there). Asked before any open: opening a pipe waits for a
// writer for ever.
QString wrongKind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile())
        return QStringLiteral("is not a regular file");
    if (info.size() > maxFileBytes)
        return QStringLiteral("is larger than %1 bytes").arg(maxFileBytes);
    return {};
}

// Keeps what stands at `path` for whoever wants to look at it; the container
// starts empty and saves to a fresh file. When it cannot be moved, `persist`
// turns false.
void setAsideFile(const QString &name, const QString &path, const QString &why, bool &persist)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QDir().rename(path, aside)) {
        qCWarning(lcPlatform).noquote()
            << "Key-value container" << name << "- the file" << QDir::toNativeSeparators(path) << why
            << "; kept as" << QDir::toNativeSeparators(aside) << "and starting empty";
    } else {
        persist = false;
        qCWarning(lcPlatform).noquote()
            << "Key-value container" << name << "- the file" << QDir::toNativeSeparators(path) << why
            << "and cannot be set aside; starting empty, changes will not be saved";
    }
}

// The members of the container's file; false when it exists but cannot be
// read. A damaged file, or one of the wrong kind, is set aside (or, when it
// cannot be, `persist` turns false), reads as no members and sets `aside`.
bool readMembers(const QString &name, const QString &path, QList<QPair<QString, QByteArray>> &members,
    bool &persist, bool &aside)
{
    if (const QString why = wrongKind(path); !why.isEmpty()) {
        setAsideFile(name, path, why, persist);
        aside = true;
        return true;
    }
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote() << "Key-value container" << name << "- cannot read"
                                        << QDir::toNativeSeparators(path) << ":" << file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcPlatform).noquote() << "Key-value container" << name << "- cannot read"
                                        << QDir::toNativeSeparators(path) << ":" << file.errorString();
        return false;
    }
    file.close();

    if (KvJson::parseObject(data, members))
        return true;
    members.clear();
    setAsideFile(name, path, QStringLiteral("is damaged"), persist);
    aside = true;
    return true;
}

} // namespace

bool KvContainer::load()
{
    removeUnfinishedSaves(m_path);
    QList<QPair<QString, QByteArray>> members;
    bool persist = true;
    bool aside = false;
    if (!readMembers(m_name, m_path, members, persist, aside))
        return false;
    if (aside)
        Q_EMIT m_store->setAside(m_name);
    takeLoaded(std::move(members), persist);
    return true;
}

bool KvContainer::beginLoad()
{
    QFile file(m_path);
    // What is of the wrong kind is set aside by finishLoad, never opened.
    if (wrongKind(m_path).isEmpty() && file.exists() && !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote() << "Key-value container" << m_name << "- cannot read"
                                        << QDir::toNativeSeparators(m_path) << ":" << file.errorString();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_loaded = false;
    return true;
}

void KvContainer::finishLoad()
{
    removeUnfinishedSaves(m_path);
    QList<QPair<QString, QByteArray>> members;
    bool persist = true;
    bool aside = false;
    if (!readMembers(m_name, m_path, members, persist, aside)) {
        // It could be opened a moment ago: whatever it holds stays on disk.
        qCWarning(lcPlatform).noquote()
            << "Key-value container" << m_name << "- starting empty, changes will not be saved";
        persist = false;
    }
    if (aside)
        Q_EMIT m_store->setAside(m_name);
    takeLoaded(std::move(members), persist);
}

void KvContainer::takeLoaded(QList<QPair<QString, QByteArray>> members, bool persist)
{
    bool save = false;
    bool background = false;
    {
        QMutexLocker lock(&m_mutex);
        background = !m_loaded;
        QHash<QString, QByteArray> values;
        QStringList order;
        values.reserve(members.size() + m_values.size());
        order.reserve(members.size() + m_order.size());
        // The file's keys in its order; a key written meanwhile keeps that
        // value, and the keys new to the file follow.
        for (auto &[key, value] : members) {
            if (!values.contains(key))
                order.append(key);
            values.insert(key, m_writtenWhileLoading.contains(key) ? m_values.value(key) : std::move(value));
        }
        for (const QString &key : std::as_const(m_order)) {
            if (values.contains(key))
                continue;
            order.append(key);
            values.insert(key, m_values.value(key));
        }
        m_values = std::move(values);
        m_order = std::move(order);
        m_persist = m_persist && persist;
        m_writtenWhileLoading.clear();
        save = m_saveAfterLoad;
        m_saveAfterLoad = false;
        m_loaded = true;
    }
    m_loadedCondition.wakeAll();
    if (save)
        m_store->scheduleSave(this);
    // Posted, not emitted here: whoever saw isLoaded() false in the
    // container's thread is waiting for it by the time it arrives.
    if (background)
        QMetaObject::invokeMethod(this, &KvContainer::loaded, Qt::QueuedConnection);
}

bool KvContainer::save()
{
    QHash<QString, QByteArray> values;
    QStringList order;
    {
        QMutexLocker lock(&m_mutex);
        waitLoaded();
        if (!m_persist)
            return true;
        values = m_values;
        order = m_order;
    }
    QByteArray text;
    text += '{';
    bool first = true;
    for (const QString &key : std::as_const(order)) {
        if (!first)
            text += ',';
        first = false;
        text += KvJson::quote(key);
        text += ':';
        text += values.value(key);
    }
    text += '}';

    QString error;
    if (replaceFile(m_path, savingPrefix(m_path), text, &error))
        return true;
    qCWarning(lcPlatform).noquote() << "Key-value container" << m_name << "- cannot save"
                                    << QDir::toNativeSeparators(m_path) << ":" << error
                                    << "; the file keeps its previous contents";
    return false;
}

#include "moc_KvContainer.cpp"
