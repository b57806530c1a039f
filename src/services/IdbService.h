#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

// The legacy local database: an object-store database kept in SQLite. It is
// created (or upgraded to version 1) at start with its fourteen stores and
// never read or written afterwards; the shop's data lives in the object store.
class IdbService
{
public:
    static QString databaseName() { return QStringLiteral("quorvel_july1.db"); }
    static const QStringList &storeNames();

    // Opens "<folder>/quorvel_july1.db" on a worker thread. The future gives
    // true once the database is open at version 1; false (with a console line)
    // when it cannot be opened. A store that cannot be created is skipped.
    static QFuture<bool> create(const QString &folder);

    // The same, on the calling thread.
    static bool open(const QString &folder);
};
