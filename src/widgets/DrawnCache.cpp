/*
 * Keeps pictures in one list ordered by last use, guarded by one mutex. A find moves its hit to
 * the front, a keep puts the new picture there and drops from the tail, and take joins the two
 * around the drawing.
 */
#include "widgets/DrawnCache.h"

#include <QMutexLocker>

QString DrawnCache::keyOf(const QString &id, QSize size)
{
    return id + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
}

QImage DrawnCache::find(const QString &id, QSize size)
{
    const QString key = keyOf(id, size);
    const QMutexLocker lock(&m_mutex);
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).first == key) {
            m_kept.move(i, 0);
            return m_kept.constFirst().second;
        }
    }
    return {};
}

void DrawnCache::keep(const QString &id, QSize size, const QImage &image)
{
    const QString key = keyOf(id, size);
    const QMutexLocker lock(&m_mutex);
    // Two threads can draw the same picture in take at once; the later one replaces the earlier,
    // so a key is held once.
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).first == key) {
            m_kept.removeAt(i);
            break;
        }
    }
    m_kept.prepend({ key, image });
    // The newest is kept whatever its size.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        bytes += m_kept.at(i).second.sizeInBytes();
        // The first to pass the budget goes, with those older.
        if (i > 0 && bytes > m_bytes) {
            m_kept.resize(i);
            break;
        }
    }
}

QImage DrawnCache::take(const QString &id, QSize size, const std::function<QImage()> &draw)
{
    const QImage kept = find(id, size);
    if (!kept.isNull())
        return kept;
    const QImage drawn = draw();
    keep(id, size, drawn);
    return drawn;
}
