#include "database/objectbox/LocalKey.h"

#include <QUuid>

namespace objectbox {

namespace {
const QString localPrefix = QStringLiteral("local:");
}

QString newLocalKey()
{
    return localPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isLocalKey(const QString &key)
{
    return key.startsWith(localPrefix);
}

QString keyOrLocal(const QString &key)
{
    return key.isEmpty() ? newLocalKey() : key;
}

std::optional<std::int64_t> serverIdOfKey(const QString &key)
{
    bool ok = false;
    const qlonglong id = key.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

} // namespace objectbox
