#include "platform/kvstore/KvContainer.h"

#include "platform/kvstore/KvJson.h"
#include "platform/kvstore/KvStore.h"
#include "platform/kvstore/SafeFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

KvContainer::KvContainer(KvStore *store, const QString &name, const QString &path)
    : m_store(store)
    , m_name(name)
    , m_path(path)
{
}

KvContainer::~KvContainer() = default;

QByteArray KvContainer::read(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

bool KvContainer::hasData(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QStringList KvContainer::keys() const
{
    QMutexLocker lock(&m_mutex);
    return m_order;
}

bool KvContainer::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.isEmpty();
}

bool KvContainer::write(const QString &key, const QByteArray &json)
{
    const QByteArray value = KvJson::compact(json);
    if (value.isNull()) {
        qWarning().noquote() << "Key-value container" << m_name << "- the value for" << key
                             << "is not JSON; nothing stored";
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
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
    m_store->scheduleSave(this);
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
    const QFileInfo target(path);
    QDir dir = target.absoluteDir();
    const QStringList leftovers
        = dir.entryList({ savingPrefix(path) + QLatin1Char('*') }, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        dir.remove(name);
}

bool KvContainer::load()
{
    removeUnfinishedSaves(m_path);
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Key-value container" << m_name << "- cannot read"
                             << QDir::toNativeSeparators(m_path) << ":" << file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning().noquote() << "Key-value container" << m_name << "- cannot read"
                             << QDir::toNativeSeparators(m_path) << ":" << file.errorString();
        return false;
    }
    file.close();

    QList<QPair<QString, QByteArray>> members;
    if (KvJson::parseObject(data, members)) {
        m_values.reserve(members.size());
        m_order.reserve(members.size());
        for (auto &[key, value] : members) {
            m_values.insert(key, value);
            m_order.append(key);
        }
        return true;
    }

    // Keep the damaged file for whoever wants to look at it; the container
    // starts empty and saves to a fresh file.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    QString aside = m_path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFile::exists(aside); ++n)
        aside = m_path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(m_path, aside)) {
        qWarning().noquote() << "Key-value container" << m_name << "- the file"
                             << QDir::toNativeSeparators(m_path) << "is damaged; kept as"
                             << QDir::toNativeSeparators(aside) << "and starting empty";
    } else {
        m_persist = false;
        qWarning().noquote()
            << "Key-value container" << m_name << "- the file" << QDir::toNativeSeparators(m_path)
            << "is damaged and cannot be set aside; starting empty, changes will not be saved";
    }
    return true;
}

bool KvContainer::save()
{
    QHash<QString, QByteArray> values;
    QStringList order;
    {
        QMutexLocker lock(&m_mutex);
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
    qWarning().noquote() << "Key-value container" << m_name << "- cannot save"
                         << QDir::toNativeSeparators(m_path) << ":" << error
                         << "; the file keeps its previous contents";
    return false;
}
