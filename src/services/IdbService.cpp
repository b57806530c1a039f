/*
 * Builds a SQLite file laid out as an object-store database: a catalogue table plus one key/value
 * table per store name. create() runs open() on a pool thread; open() makes the folder, opens the
 * file and reads its user_version, and builds the tables only when that number is below 1. The
 * connection is closed before open() returns, so nothing but the file carries over from one call
 * to the next.
 */
#include "services/IdbService.h"
#include "platform/Log.h"

#include <QDir>
#include <QtConcurrentRun>
#include <QtDebug>
#include <sqlite3.h>

const QStringList &IdbService::storeNames()
{
    // Filled on the first call; C++ makes that initialisation thread-safe, which matters because
    // open() may run on a pool thread.
    static const QStringList names {
        QStringLiteral("orders"),
        QStringLiteral("stocks"),
        QStringLiteral("sells"),
        QStringLiteral("administrators"),
        QStringLiteral("customers"),
        QStringLiteral("purchases"),
        QStringLiteral("expenses"),
        QStringLiteral("products"),
        QStringLiteral("attributes"),
        QStringLiteral("batches"),
        QStringLiteral("suppliers"),
        QStringLiteral("account"),
        QStringLiteral("warehouses"),
        QStringLiteral("returns"),
    };
    return names;
}

namespace {

bool exec(sqlite3 *db, const char *sql)
{
    // SQLite allocates this message, so sqlite3_free() must release it; on success it stays null,
    // and freeing null does nothing.
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        qCWarning(lcServices) << "legacy database:" << (error ? error : "error");
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

int userVersion(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    // Stays -1 when the statement cannot be prepared or yields no row, which lets open() tell a
    // failed read from the 0 of a fresh file.
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

// One store: a row in the catalogue (no key path, no automatic keys) and its
// own table of key/value records. Names come from the fixed list only.
bool createStore(sqlite3 *db, const QString &name)
{
    sqlite3_stmt *stmt = nullptr;
    // OR IGNORE leaves an existing catalogue row as it is and still ends in SQLITE_DONE, so
    // repeating the set-up is not an error.
    bool ok = sqlite3_prepare_v2(db,
                  "INSERT OR IGNORE INTO object_stores(name, key_path, auto_increment) VALUES(?, NULL, 0)",
                  -1, &stmt, nullptr)
        == SQLITE_OK;
    const QByteArray utf8 = name.toUtf8();
    ok = ok && sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    // A table name cannot be a bound parameter, so it is joined into the SQL: "orders" gives the
    // table "store_orders".
    const QByteArray table
        = "CREATE TABLE IF NOT EXISTS \"store_" + utf8 + "\"(key BLOB PRIMARY KEY, value BLOB)";
    return ok && exec(db, table.constData());
}

} // namespace

bool IdbService::open(const QString &folder)
{
    qCDebug(lcServices) << "database creating";
    // SQLite is the engine under the factory; nothing else to set up here.
    qCDebug(lcServices) << "database creating factory";
    if (!QDir().mkpath(folder)) {
        qCWarning(lcServices).noquote() << "legacy database: cannot create the folder" << folder;
        return false;
    }
    const QByteArray path = QDir(folder).filePath(databaseName()).toUtf8();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and has to be
        // closed; closing a null one is harmless.
        qCWarning(lcServices) << "legacy database: cannot open" << path << (db ? sqlite3_errmsg(db) : "");
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    const int version = userVersion(db);
    if (version < 0) {
        ok = false;
    } else if (version < 1) {
        exec(db,
            "CREATE TABLE IF NOT EXISTS object_stores(name TEXT PRIMARY KEY, key_path TEXT, "
            "auto_increment INTEGER NOT NULL DEFAULT 0)");
        for (const QString &name : storeNames()) {
            if (!createStore(db, name))
                qCWarning(lcServices).noquote() << "legacy database: store" << name << "skipped";
        }
        // Written last: a run cut short before this point leaves the version at 0, and the next
        // open() goes through the stores again.
        ok = exec(db, "PRAGMA user_version = 1");
    }
    sqlite3_close(db);
    return ok;
}

QFuture<bool> IdbService::create(const QString &folder)
{
    // The folder is captured by copy, as the caller's string may be gone when the worker starts.
    return QtConcurrent::run([folder] { return open(folder); });
}
