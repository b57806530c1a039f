#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

// The large pictures made last, by address and size, up to a budget of
// bytes (the most recently used kept first). The views' own cache lets go
// of a picture nobody shows once such pictures take 2 MB, which one
// full-page picture nearly fills: a pager would make each page's again.
// Safe on any thread.
class DrawnCache
{
public:
    static constexpr qsizetype kDefaultBytes = 16 * 1024 * 1024;
    explicit DrawnCache(qsizetype bytes = kDefaultBytes)
        : m_bytes(bytes)
    {
    }

    // The kept picture of `id` at `size`; a null picture when none is kept.
    QImage find(const QString &id, QSize size);
    void keep(const QString &id, QSize size, const QImage &image);
    // The kept picture, or the one `draw` makes, kept. Drawn outside the
    // lock: pictures asked for asynchronously are drawn on other threads.
    QImage take(const QString &id, QSize size, const std::function<QImage()> &draw);

private:
    static QString keyOf(const QString &id, QSize size);

    qsizetype m_bytes = 0;
    QMutex m_mutex;
    QList<std::pair<QString, QImage>> m_kept;
};
