#pragma once

#include "utils/RouteTable.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// One location the route table's test opens for a route, and what it must
// resolve to. The shell's rows are in RouteTableTest.cpp, a feature's in its
// test folder (tests/features/<feature>/<Feature>RouteRows.h), in the order
// of its entry's routes.
struct RouteRow
{
    const char *location;
    const char *page;
    QVariantMap params;
    RouteFrame frame = RouteFrame::None;
};

namespace route_rows {

inline QVariantMap P(std::initializer_list<std::pair<const char *, const char *>> items)
{
    QVariantMap m;
    for (const auto &[k, v] : items)
        m.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return m;
}

constexpr RouteFrame R = RouteFrame::Route;

} // namespace route_rows
