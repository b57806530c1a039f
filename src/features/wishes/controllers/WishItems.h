#pragma once

#include "core/RecordListModel.h"

#include <QString>

#include <functional>

// The first record of `list` (a wish or a will) holding the item of that kind
// and id, changed by `change` where it stands; later matches stay as they are.
template<class T>
void changeFirstHolding(
    RecordListModel<T> &list, const QString &type, qint64 typeId, const std::function<void(T &)> &change)
{
    for (const T &record : list.records()) {
        if (record.type == type && record.typeId == typeId) {
            T changed = record;
            change(changed);
            list.upsert(changed);
            return;
        }
    }
}

#include "core/Worker.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QPointer>

// Writes `rows` under `key` of `box`, encoded on a worker; not awaited.
template<class T> void storeRowsOnWorker(KvContainer *box, const QString &key, QList<T> rows)
{
    if (!box)
        return;
    auto write = [](QPointer<KvContainer> box, QString key, QList<T> rows) -> QCoro::Task<> {
        auto encoding = onWorker([rows = std::move(rows)] { return jsonArrayOf(rows).dump(); });
        const QByteArray text = co_await std::move(encoding);
        if (box && !box->write(key, text))
            qCWarning(lcControllers).noquote() << QStringLiteral("%1 not stored").arg(key);
    };
    startDetached(write(QPointer<KvContainer>(box), key, std::move(rows)), QStringLiteral("Storing ") + key);
}
