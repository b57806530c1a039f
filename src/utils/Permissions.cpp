#include "utils/Permissions.h"

#include "models/support/RecordContext.h"
#include "platform/Log.h"

#include <QtDebug>

bool can(const QString &action, const QString &resource)
{
    return can(RecordContext::current(), action, resource);
}

bool can(const RecordContext &context, const QString &action, const QString &resource)
{
    return context.can(action, resource);
}

bool hasRole()
{
    return hasRole(RecordContext::current());
}

bool hasRole(const RecordContext &context)
{
    const std::optional<qint64> shopId = context.currentShopId();
    const qint64 userId = context.signedInUserId();
    const QList<AdministratorGrant> grants = context.administrators();
    for (const AdministratorGrant &grant : grants) {
        if (!shopId || grant.userId != userId || grant.shopId != *shopId)
            continue;
        if (grant.roles.contains(u"shop_admin"))
            return true;
        qCDebug(lcViews) << "does not have role shop_admin";
        return false;
    }
    qCDebug(lcViews) << "This is not a shop admin for role";
    return false;
}
