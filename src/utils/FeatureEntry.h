#pragma once

#include "providers/EndpointTable.h"
#include "utils/RouteTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a feature declares of itself, in one header at its folder's root
// (src/features/orders/OrdersEntry.h: `inline FeatureEntry ordersEntry()`),
// named in its CMakeLists.txt by `quorvel_feature_entry(ordersEntry
// ../OrdersEntry.h)`. The build writes the one list that calls every entry
// by name (featureEntries()), so no entry is left out by the linker; the
// route table, the endpoint rows and start-up's list of containers are
// assembled from it, and checkFeatureEntries() holds them to their rules at
// start.
//
// An entry header includes only what lies below the views (this header, the
// route table's types, its feature's endpoint rows): the list is compiled
// into the views' shared code.
struct FeatureEntry
{
    QString name; // "orders"
    QList<RouteEntry> routes; // its pages, each path one no other route matches
    QStringList containers; // the key-value containers its state is kept in
    QList<Endpoint> endpoints = {}; // the rows its own providers call
};

namespace entry {

// One route of an entry: `file` below the QML modules' root, as
// "Orders/Orders.qml".
inline RouteEntry route(
    const char *pattern, const char *page, const char *file, RouteFrame frame = RouteFrame::None)
{
    return RouteEntry { QString::fromLatin1(pattern), QString::fromLatin1(page), QString::fromLatin1(file),
        frame };
}

constexpr RouteFrame F = RouteFrame::Route;
constexpr RouteFrame G = RouteFrame::Group;
constexpr RouteFrame C = RouteFrame::RouteCentred;

} // namespace entry

// Every feature's entry, in the order the build read the features' folders
// (written by quorvel_feature_entry(), src/utils/quorvel_feature_entries.cpp in
// the build folder).
const QList<FeatureEntry> &featureEntries();

// Every endpoint row of the program: the shared providers' (endpointTable())
// and each entry's, in that order.
QList<Endpoint> programEndpoints();

// What breaks the entries' rules, one line each naming it: a route whose
// paths another route (of any entry, or `shellRoutes`) also matches, which
// would make the table's order decide; a container two entries declare, or
// one with a name the store refuses; an endpoint row (a provider's
// operation) two entries, or an entry and `sharedEndpoints`, both declare.
// Empty when all is well.
QStringList checkFeatureEntries(const QList<FeatureEntry> &entries, const QList<RouteEntry> &shellRoutes = {},
    const QList<Endpoint> &sharedEndpoints = {});
