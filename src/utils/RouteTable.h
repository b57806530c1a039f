#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// What surrounds a routed page: nothing, the page frame, the group frame, or
// the page frame with the page centred on wide windows.
enum class RouteFrame { None, Route, Group, RouteCentred };

// A right a page asks of the signed-in person: `can(action, resource)`.
struct RouteRight
{
    QString action; // "view"
    QString resource; // "Order"

    QString name() const { return action + QLatin1Char('-') + resource; }
    bool operator==(const RouteRight &) const = default;
};

struct RouteEntry
{
    QString pattern; // "/businesses/:shop_id/orders"
    QString page; // "Orders"
    QString file; // "Orders/Orders.qml", below the module's root
    RouteFrame frame = RouteFrame::None;
    bool guarded = false; // the start-up guard runs when this entry is chosen
    bool rebinds = false; // opening it evaluates the start-up bindings again
    // Who may open it, whether a button, a link or a typed route leads there:
    // a person holding one of `rights`; none listed, everyone. A page of a
    // record not made yet (its `blankParam` absent or "0") asks one of
    // `blankRights` in their place when those are listed.
    QList<RouteRight> rights = {};
    QString blankParam = {};
    QList<RouteRight> blankRights = {};

    // The entry, also opening for whoever holds `action` on `resource`.
    RouteEntry opensFor(const char *action, const char *resource) const;
    // The entry, its blank record's page opening only for whoever holds
    // `action` on `resource` (or another right given so).
    RouteEntry blankOpensFor(const char *param, const char *action, const char *resource) const;
};

struct RouteMatch
{
    int index = -1; // position in the table; -1 for the not-found page
    QString location; // as asked for
    QString path; // the location's path
    RouteEntry entry;
    QVariantMap params; // query parameters with the path parameters laid over them
    QStringList branch; // patterns chosen for the shorter prefixes, shortest first

    bool found() const { return index >= 0; }
    QString pageUrl() const;
    // The rights of which the person must hold one to open this page (none:
    // it opens for everyone), its parameters read: a blank record's page
    // asks its entry's blank rights.
    QList<RouteRight> rightsNeeded() const;
    // Whether it opens a page of one blank record (its entry's `blankParam`
    // absent or "0").
    bool blank() const;
};

// The one table of in-app routes: paths tried in order, longest prefix wins.
// Every route, tapped or arriving from outside (push payloads, links, a
// stored route), is resolved here. The table is its root ("/") and then every
// feature's routes (utils/FeatureEntry.h), no two matching one path.
class RouteTable
{
public:
    static const QList<RouteEntry> &entries();
    // The routes the table holds itself, not a feature's: its root.
    static QList<RouteEntry> rootEntries();

    // Pure matching. A location whose only matching prefix is "/" while its
    // path is not "/" is unknown and gives the not-found page; so does a
    // location that is not an in-app path (it must start with one "/").
    static RouteMatch match(const QString &location);

    // As match(), and a page that is not part of the program yet (its file is
    // not available) also gives the not-found page.
    static RouteMatch resolve(
        const QString &location, const std::function<bool(const QString &file)> &available);

    // True when the page file is in the QML module.
    static bool fileInModule(const QString &file);

    static RouteMatch notFound(const QString &location);
    static QString frameName(RouteFrame frame);
    static QString moduleUrl(const QString &file) { return QStringLiteral("qrc:/Quorvel/") + file; }

    // Does one pattern match one path whole (one trailing "/" ignored on
    // both)? Fills `params` with the path parameters when it does.
    static bool patternMatches(const QString &pattern, const QString &path, QVariantMap *params = nullptr);
};
