#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

// The lists of records a controller keeps in its key-value container: a JSON
// array of each record's JSON form under one key.

// The stored list as the container holds it; none when it holds nothing
// there or the text no longer reads (the next change writes it anew).
template<class Record>
std::optional<QList<Record>> decodedRecordList(const QString &key, const QByteArray &stored)
{
    if (stored.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        const JsonIn root = doc.root();
        if (!root.isArray())
            return std::nullopt;
        QList<Record> out;
        out.reserve(root.size());
        // One pass over the elements: looking each up by index walks the
        // array from its start every time.
        root.forEach([&out](const JsonIn &element) { out.append(Record::fromJson(element)); });
        return out;
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << QStringLiteral("stored %1 not read:").arg(key) << error.what();
        return std::nullopt;
    }
}

// Writes the whole list under `key`; false when the container refused it.
template<class Record> bool writeRecordList(KvContainer &box, const QString &key, const QList<Record> &list)
{
    Json array = Json::array();
    for (const Record &record : list)
        array.append(record.toJson());
    return box.write(key, array.dump());
}
