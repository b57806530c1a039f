#include "models/support/StoreKeys.h"

#include "core/json/JsonError.h"
#include "database/objectbox/LocalKey.h"

QString storeKeyOf(qint64 id)
{
    return id != 0 ? QString::number(id) : objectbox::newLocalKey();
}

bool isLocalStoreKey(const QString &uid)
{
    return objectbox::isLocalKey(uid);
}

qint64 idOfStoreKey(const QString &uid)
{
    if (isLocalStoreKey(uid))
        return 0;
    bool ok = false;
    const qint64 id = uid.toLongLong(&ok);
    if (!ok)
        throw JsonFormatError(QStringLiteral("uid"), QStringLiteral("the stored key is not a whole number: ") + uid);
    return id;
}
