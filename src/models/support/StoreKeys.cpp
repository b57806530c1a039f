/*
 * Converts server ids to stored text keys and back, with id 0 standing for a record that has only
 * a local key.
 */
#include "models/support/StoreKeys.h"

#include "core/json/JsonError.h"
#include "database/objectbox/LocalKey.h"

QString storeKeyOf(qint64 id)
{
    return id != 0 ? QString::number(id) : objectbox::newLocalKey();
}

qint64 idOfStoreKey(const QString &uid)
{
    // Tested before the parse, so a local key never reaches the throw.
    if (objectbox::isLocalKey(uid))
        return 0;
    if (const std::optional<std::int64_t> id = objectbox::serverIdOfKey(uid))
        return *id;
    throw JsonFormatError(
        QStringLiteral("uid"), QStringLiteral("the stored key is not a whole number: ") + uid);
}

QString storeKeyOf(qint64 id, const QString &ownKey)
{
    if (id != 0)
        return QString::number(id);
    return objectbox::keyOrLocal(ownKey);
}

qint64 idOfOwnKey(const QString &uid)
{
    // Unlike idOfStoreKey(), a key without a server id gives 0 instead of throwing.
    return objectbox::serverIdOfKey(uid).value_or(0);
}

QString storeKeyOf(const std::optional<qint64> &id)
{
    return storeKeyOf(id.value_or(0));
}

std::optional<qint64> optionalIdOfStoreKey(const QString &uid)
{
    // Answered here because idOfStoreKey() would give 0, not none.
    if (objectbox::isLocalKey(uid))
        return std::nullopt;
    return idOfStoreKey(uid);
}
