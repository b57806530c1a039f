#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <limits>
#include <optional>

class KvContainer;

// What a key-value container keeps under a key, read as JSON. There is
// nothing to read when there is no container or the key holds nothing; a
// kept text that is not one JSON value reads as nothing too, so a damaged
// value never stops the program.
std::optional<Json> storedJson(const KvContainer *box, const QString &key);

// The kept JSON string, else `fallback` (nothing kept, or another kind).
QString storedString(const KvContainer *box, const QString &key, const QString &fallback = {});

// The kept JSON bool, else `fallback`.
bool storedBool(const KvContainer *box, const QString &key, bool fallback = false);

// The kept JSON integer, else `fallback`.
qint64 storedWhole(const KvContainer *box, const QString &key, qint64 fallback = 0);

// The kept text under `key`; a null array when nothing is kept or there is no container.
QByteArray storedBytes(const KvContainer *box, const QString &key);

// A kept list of records, and what an entry that cannot be read costs.
enum class BadEntry {
    DropsList, // the whole list reads as none
    SkipsEntry, // that entry alone is left out, as is an entry that is no object
};

// Prints why a kept list cannot be read, naming its key.
void warnStoredList(const QString &key, const char *why);

// The records of the JSON array kept under `key`, each read by T::fromJson.
// None when nothing is kept, or the kept value is no JSON array, or (with
// BadEntry::DropsList) an entry cannot be read; the reason goes to the console.
// At most the first `limit` entries are read; `cut`, when given, tells whether
// the stored list held more.
template<class T>
std::optional<QList<T>> storedList(const KvContainer *box, const QString &key, BadEntry bad,
    qsizetype limit = std::numeric_limits<qsizetype>::max(), bool *cut = nullptr)
{
    const QByteArray raw = storedBytes(box, key);
    if (raw.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(raw);
        const JsonIn root = doc.root();
        if (!root.isArray()) {
            warnStoredList(key, "is no list");
            return std::nullopt;
        }
        QList<T> out;
        const qsizetype count = root.size();
        if (cut)
            *cut = count > limit;
        out.reserve(std::min(count, limit));
        for (qsizetype i = 0; i < count && out.size() < limit; ++i) {
            const JsonIn entry = root.at(i);
            if (bad == BadEntry::DropsList) {
                out.append(T::fromJson(entry));
                continue;
            }
            try {
                if (entry.isObject())
                    out.append(T::fromJson(entry));
            } catch (const JsonError &e) {
                warnStoredList(key, e.what());
            }
        }
        return out;
    } catch (const JsonError &e) {
        warnStoredList(key, e.what());
        return std::nullopt;
    }
}

// The records' full forms as one JSON array, as a container keeps a list.
template<class T> Json jsonArrayOf(const QList<T> &records)
{
    Json array = Json::array();
    for (const T &record : records)
        array.append(record.toJson());
    return array;
}
