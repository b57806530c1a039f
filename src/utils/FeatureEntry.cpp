/*
 * Joins the shared endpoint rows with the features' own and checks the features' declarations
 * against one another. The check is one pass in the entries' order over what was declared so far,
 * starting from the shell's routes and the shared endpoints, so a clash is reported at the later
 * declaration. Problems are collected, not thrown, so one run names them all.
 */
#include "utils/FeatureEntry.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace {

QStringList segments(const QString &pattern)
{
    // "/orders/" and "/orders" both become "" and "orders"; the size test keeps the root "/" from
    // being cut to nothing.
    QString path = pattern;
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path.split(u'/');
}

// Some path matches both: as many segments, and at each either the same
// text or a parameter on one side.
bool overlap(const QStringList &x, const QStringList &y)
{
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        // "/orders/:id" overlaps "/orders/new", but not "/stocks/new", where "orders" and "stocks"
        // are plain texts that differ.
        if (x[i] != y[i] && !x[i].startsWith(u':') && !y[i].startsWith(u':'))
            return false;
    }
    return true;
}

} // namespace

QList<Endpoint> programEndpoints()
{
    QList<Endpoint> all = endpointTable();
    for (const FeatureEntry &e : featureEntries())
        all.append(e.endpoints);
    return all;
}

QStringList checkFeatureEntries(const QList<FeatureEntry> &entries, const QList<RouteEntry> &shellRoutes,
    const QList<Endpoint> &sharedEndpoints)
{
    // Each route's segments are cut once: every route is held against every other.
    struct Declared
    {
        QString pattern;
        QString by;
        QStringList segments;
    };
    QList<Declared> routes;
    // These are taken as they are, not compared with each other; only the entries' routes are
    // tested.
    for (const RouteEntry &r : shellRoutes)
        routes.append({ r.pattern, QStringLiteral("the route table"), segments(r.pattern) });
    QStringList problems;
    QHash<QString, QString> containers;
    QHash<QString, QString> rows;
    auto rowName = [](const Endpoint &row) {
        return QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
    };
    for (const Endpoint &row : sharedEndpoints)
        rows.insert(rowName(row), QStringLiteral("the endpoint table"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+$"));
    for (const FeatureEntry &e : entries) {
        for (const RouteEntry &r : e.routes) {
            QStringList parts = segments(r.pattern);
            for (const Declared &d : std::as_const(routes)) {
                if (overlap(d.segments, parts))
                    problems.append(QStringLiteral("route %1 (%2) matches the paths of %3 (%4)")
                                        .arg(r.pattern, e.name, d.pattern, d.by));
            }
            // Added after its own comparison, so a route never meets itself, and added even after
            // a clash, so later routes are still held against it.
            routes.append({ r.pattern, e.name, std::move(parts) });
        }
        for (const QString &c : e.containers) {
            // A refused name is not recorded, so declaring it again repeats this problem rather
            // than reporting a duplicate.
            if (!name.match(c).hasMatch())
                problems.append(
                    QStringLiteral("container \"%1\" (%2) is no name the store opens").arg(c, e.name));
            else if (containers.contains(c))
                problems.append(QStringLiteral("container \"%1\" declared by %2 and %3")
                                    .arg(c, containers.value(c), e.name));
            else
                containers.insert(c, e.name);
        }
        for (const QString &c : e.containersReadLater)
            if (!e.containers.contains(c))
                problems.append(QStringLiteral("container \"%1\" (%2) is read later but not declared by it")
                                    .arg(c, e.name));
        for (const Endpoint &row : e.endpoints) {
            const QString named = rowName(row);
            if (rows.contains(named))
                problems.append(QStringLiteral("endpoint %1 declared by %2 and %3")
                                    .arg(named, rows.value(named), e.name));
            else
                rows.insert(named, e.name);
        }
    }
    return problems;
}
