#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

// The map's tiles kept on disk ("<folder>/<z>/<x>/<y>.tile"), so a map seen
// once draws again without the network. Past `maxBytes` the tiles used
// longest ago go first. Every method may run on any thread (the map reads
// and writes from the workers).
class TileCache
{
public:
    static constexpr qint64 kDefaultMaxBytes = 100LL * 1024 * 1024;

    explicit TileCache(QString folder, qint64 maxBytes = kDefaultMaxBytes);

    // The tile's bytes, empty when none is kept; a read counts as a use.
    QByteArray read(int z, int x, int y);
    void write(int z, int x, int y, const QByteArray &bytes);

    qint64 sizeBytes();
    int count();
    const QString &folder() const { return m_folder; }
    qint64 maxBytes() const { return m_maxBytes; }

private:
    struct Entry
    {
        qint64 bytes = 0;
        qint64 lastUse = 0;
    };
    QString pathOf(int z, int x, int y) const;
    void loadIndex();
    void trim();

    QString m_folder;
    qint64 m_maxBytes = 0;
    QMutex m_mutex;
    bool m_indexed = false;
    qint64 m_total = 0;
    qint64 m_clock = 0;
    QHash<QString, Entry> m_entries;
};
