/*
 * Pairs the tile files with an in-memory index of sizes and use numbers, so the limit is kept
 * without scanning the folder again. The public methods that touch the index take m_mutex and then
 * call loadIndex, which scans the folder the first time. loadIndex and trim take no lock
 * themselves and need it held, as QMutex is not recursive. m_total must stay the sum of the
 * indexed sizes, since trim stops by it.
 */
#include "features/location/pages/TileCache.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

TileCache::TileCache(QString folder, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
{
}

QString TileCache::pathOf(int z, int x, int y) const
{
    return m_folder + QLatin1Char('/') + QString::number(z) + QLatin1Char('/') + QString::number(x)
        + QLatin1Char('/') + QString::number(y) + QStringLiteral(".tile");
}

// The tiles kept by an earlier run, in the order they were last used.
void TileCache::loadIndex()
{
    if (m_indexed)
        return;
    m_indexed = true;
    std::vector<std::pair<qint64, QString>> found;
    QDirIterator it(m_folder, { QStringLiteral("*.tile") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        found.emplace_back(info.lastModified().toMSecsSinceEpoch(), info.filePath());
        m_entries.insert(info.filePath(), Entry { info.size(), 0 });
        m_total += info.size();
    }
    // The oldest modification time comes first, so three files found get the clock values 1, 2 and
    // 3, and a use in this run ranks above them.
    std::sort(found.begin(), found.end());
    for (const auto &[when, path] : found)
        m_entries[path].lastUse = ++m_clock;
    trim();
}

QByteArray TileCache::read(int z, int x, int y)
{
    const QString path = pathOf(z, x, y);
    QMutexLocker lock(&m_mutex);
    loadIndex();
    auto found = m_entries.find(path);
    if (found == m_entries.end())
        return {};
    QFile file(path);
    // A file that no longer opens leaves the index as well, so its bytes stop counting and the
    // caller sees a miss.
    if (!file.open(QIODevice::ReadOnly)) {
        m_total -= found->bytes;
        m_entries.erase(found);
        return {};
    }
    found->lastUse = ++m_clock;
    // The next run keeps the order of use.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return file.readAll();
}

void TileCache::write(int z, int x, int y, const QByteArray &bytes)
{
    // A tile larger than the whole limit would make trim drop every tile, this one last.
    if (bytes.isEmpty() || bytes.size() > m_maxBytes)
        return;
    const QString path = pathOf(z, x, y);
    QMutexLocker lock(&m_mutex);
    loadIndex();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    // QSaveFile replaces the old tile at commit, so a failed write leaves both the file and the
    // index as they were.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;
    Entry &e = m_entries[path];
    // A new entry starts at 0 bytes, so one sum serves both cases: 12 KB over a tile of 10 KB adds
    // 2, a new tile adds 12.
    m_total += bytes.size() - e.bytes;
    e.bytes = bytes.size();
    e.lastUse = ++m_clock;
    trim();
}

void TileCache::trim()
{
    if (m_total <= m_maxBytes)
        return;
    std::vector<std::pair<qint64, QString>> byUse;
    byUse.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        byUse.emplace_back(it->lastUse, it.key());
    std::sort(byUse.begin(), byUse.end());
    for (const auto &[use, path] : byUse) {
        if (m_total <= m_maxBytes)
            break;
        QFile::remove(path);
        m_total -= m_entries.value(path).bytes;
        m_entries.remove(path);
    }
}

qint64 TileCache::sizeBytes()
{
    QMutexLocker lock(&m_mutex);
    loadIndex();
    return m_total;
}

int TileCache::count()
{
    QMutexLocker lock(&m_mutex);
    loadIndex();
    return int(m_entries.size());
}
