#include "core/json/StoredJson.h"

#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

QByteArray storedBytes(const KvContainer *box, const QString &key)
{
    return box ? box->read(key) : QByteArray();
}

std::optional<Json> storedJson(const KvContainer *box, const QString &key)
{
    const QByteArray raw = storedBytes(box, key);
    if (raw.isNull())
        return std::nullopt;
    try {
        return Json::parse(raw);
    } catch (const JsonError &) {
        return std::nullopt;
    }
}

QString storedString(const KvContainer *box, const QString &key, const QString &fallback)
{
    const std::optional<Json> value = storedJson(box, key);
    return value && value->isString() ? value->toText() : fallback;
}

bool storedBool(const KvContainer *box, const QString &key, bool fallback)
{
    const std::optional<Json> value = storedJson(box, key);
    return value && value->isBool() ? value->toBool() : fallback;
}

qint64 storedWhole(const KvContainer *box, const QString &key, qint64 fallback)
{
    const std::optional<Json> value = storedJson(box, key);
    return value && value->isInteger() ? value->toWhole() : fallback;
}

void warnStoredList(const QString &key, const char *why)
{
    qCWarning(lcCore).noquote() << QStringLiteral("The stored \"%1\" cannot be read:").arg(key) << why;
}
