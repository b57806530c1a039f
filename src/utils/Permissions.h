#pragma once

#include <QString>
#include <QtContainerFwd>

class RecordContext;
struct RouteMatch;
struct RouteRight;

// What a member of a shop's staff may see and do, asked afresh on every call
// from the session, the data hub's administrator list and the current shop.

// The signed-in user's record for the shop of the current administrator
// record holds "manage-all", the role "shop_admin", or "<action>-<resource>"
// (names compared exactly). False while nobody is signed in.
bool can(const QString &action, const QString &resource);
bool can(const RecordContext &context, const QString &action, const QString &resource);

// The user's record for the current shop holds the role "shop_admin". Does
// not look at the signed-in flag.
bool hasRole();
bool hasRole(const RecordContext &context);

// Whether the signed-in person may open a routed page: it asks no right
// (RouteMatch::rightsNeeded()), or the person holds one of those it asks.
// Only the person's own staff record of the route's shop ("shop_id", else
// "shopId", else the current shop) refuses a page: a shop just switched to
// has its record still on its way, and the page's own controls and the
// service hold whoever opens it to what they may do. A blank record's page
// that asks rights of its own waits for that record.
bool mayOpen(const RouteMatch &route);
bool mayOpen(const RecordContext &context, const RouteMatch &route);
// Whether the signed-in person holds one of `rights`, or none is asked.
bool holdsOneOf(const QList<RouteRight> &rights);
