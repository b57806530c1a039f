/*
 * Answers whether the signed-in person may do an action or open a routed page, judged from a
 * RecordContext. The overloads without a context fetch the current one once and pass it on, so
 * each answer rests on a single context. mayOpen() first settles whether the person's
 * administrator record applies to the route's shop, and only then tests the route's rights through
 * can().
 */
#include "utils/Permissions.h"

#include "models/support/RecordContext.h"
#include "platform/Log.h"
#include "utils/RouteTable.h"

#include <QtDebug>

#include <algorithm>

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
    // The first grant matching both user and shop settles the answer; with no current shop every
    // grant is skipped.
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

namespace {

qint64 routeShopId(const RecordContext &context, const RouteMatch &route)
{
    // A blank value falls through to the next key: shop_id " " with shopId "7" gives 7.
    for (const QString &key : { QStringLiteral("shop_id"), QStringLiteral("shopId") })
        if (const QString id = route.params.value(key).toString().trimmed(); !id.isEmpty())
            return id.toLongLong();
    return context.currentShopId().value_or(0);
}

bool holdsOneOf(const RecordContext &context, const QList<RouteRight> &rights)
{
    return rights.isEmpty()
        || std::any_of(rights.cbegin(), rights.cend(),
            [&context](const RouteRight &right) { return can(context, right.action, right.resource); });
}

} // namespace

bool mayOpen(const RouteMatch &route)
{
    return mayOpen(RecordContext::current(), route);
}

bool mayOpen(const RecordContext &context, const RouteMatch &route)
{
    const QList<RouteRight> rights = route.rightsNeeded();
    if (rights.isEmpty())
        return true;
    const bool waitsForRecord = route.blank() && !route.entry.blankRights.isEmpty();
    if (!waitsForRecord) {
        // With a record held for shop 7, a route for shop 9 opens without its rights being tested,
        // while one for shop 7 goes on to them.
        const std::optional<qint64> heldFor = context.currentAdministratorShopId();
        if (!heldFor || *heldFor != routeShopId(context, route))
            return true;
    }
    return holdsOneOf(context, rights);
}

bool holdsOneOf(const QList<RouteRight> &rights)
{
    return holdsOneOf(RecordContext::current(), rights);
}
