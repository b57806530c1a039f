#include "utils/RouteTable.h"

#include "utils/FeatureEntry.h"
#include "utils/Links.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <limits>

namespace {

// The table's root; every other route is a feature's (FeatureEntry.h).
RouteEntry rootRoute()
{
    RouteEntry root { QStringLiteral("/"), QStringLiteral("SplashScreen"),
        QStringLiteral("Screens/SplashScreen.qml"), RouteFrame::None };
    root.guarded = true;
    return root;
}

QList<RouteEntry> buildTable()
{
    QList<RouteEntry> t { rootRoute() };
    for (const FeatureEntry &e : featureEntries())
        t.append(e.routes);
    return t;
}

// Characters a path parameter may hold (never "/").
bool isParamChar(QChar c)
{
    if (c.unicode() > 127)
        return false;
    if (c.isLetterOrNumber())
        return true;
    static const QString extra = QStringLiteral("_%+,-.~!$&'()*;=:@");
    return extra.contains(c);
}

QStringView stripOneSlash(QStringView path)
{
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

using Segments = QList<QStringView>;

// "/a/b/" -> "", "a", "b"; "/" -> "", "".
Segments segmentsOf(QStringView path)
{
    return stripOneSlash(path).split(QLatin1Char('/'));
}

// A pattern's segments, kept beyond the pattern's own text.
QStringList patternSegments(QStringView pattern)
{
    QStringList out;
    for (QStringView segment : segmentsOf(pattern))
        out.append(segment.toString());
    return out;
}

// Each pattern of the table split once, and the most segments any has: a
// prefix with more cannot match, however long the path is.
struct SplitTable
{
    QList<QStringList> patterns;
    qsizetype maxSegments = 0;
};

const SplitTable &splitTable()
{
    static const SplitTable split = [] {
        SplitTable t;
        for (const RouteEntry &e : RouteTable::entries()) {
            QStringList segments = patternSegments(e.pattern);
            t.maxSegments = std::max(t.maxSegments, segments.size());
            t.patterns.append(std::move(segments));
        }
        return t;
    }();
    return split;
}

// A parameter's text once decoded may stand for a record's key, never for
// a step up or down a path ("..", "." between slashes, "%2E%2E") nor hold a
// control character: the pages put keys into the service's addresses.
bool soundParameter(const QString &decoded)
{
    for (const QChar c : decoded)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    for (const QStringView piece : QStringView(decoded).split(QLatin1Char('/')))
        if (piece == u"." || piece == u"..")
            return false;
    return true;
}

bool segmentsMatch(const QStringList &want, const Segments &have, QVariantMap *params)
{
    if (want.size() != have.size())
        return false;
    QVariantMap found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString &w = want[i];
        const QStringView h = have[i];
        if (w.startsWith(QLatin1Char(':'))) {
            if (h.isEmpty() || !std::all_of(h.begin(), h.end(), isParamChar))
                return false;
            const QString decoded = QUrl::fromPercentEncoding(h.toUtf8());
            if (!soundParameter(decoded))
                return false;
            if (params)
                found.insert(w.mid(1), decoded);
        } else if (w != h) {
            return false;
        }
    }
    if (params)
        *params = found;
    return true;
}

// A shop's id in a path is a whole number the pages can hold (they keep
// it as an int): "/businesses/abc/orders" listed the orders of shop 0, and
// a number past that range came out as another shop's, negative.
bool soundShopIds(const QVariantMap &pathParams)
{
    for (const QString &key : { QStringLiteral("shop_id"), QStringLiteral("shopId") }) {
        const auto found = pathParams.constFind(key);
        if (found == pathParams.constEnd())
            continue;
        const QString id = found->toString();
        bool whole = false;
        const qint64 n = id.toLongLong(&whole);
        const bool digits = std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!whole || !digits || n > std::numeric_limits<int>::max())
            return false;
    }
    return true;
}

// A shop's id in the query is the page's to read, leniently (the number it
// starts with): one that reads as a number no shop has, below 0 or past
// what the pages hold, would come out as another shop's.
bool queryShopIdInRange(const QString &value)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?)0*(\\d+)"));
    const QRegularExpressionMatch number = leading.match(value);
    if (!number.hasMatch())
        return true;
    const QString digits = number.captured(2);
    if (number.captured(1) == u"-" && digits != u"0")
        return false;
    return digits.size() <= 10 && digits.toLongLong() <= std::numeric_limits<int>::max();
}

} // namespace

QString RouteMatch::pageUrl() const
{
    return RouteTable::moduleUrl(entry.file);
}

bool RouteMatch::blank() const
{
    if (entry.blankParam.isEmpty())
        return false;
    const QString id = params.value(entry.blankParam).toString().trimmed();
    return id.isEmpty() || id == u"0";
}

QList<RouteRight> RouteMatch::rightsNeeded() const
{
    if (!entry.blankRights.isEmpty() && blank())
        return entry.blankRights;
    return entry.rights;
}

RouteEntry RouteEntry::opensFor(const char *action, const char *resource) const
{
    RouteEntry out = *this;
    out.rights.append(RouteRight { QString::fromLatin1(action), QString::fromLatin1(resource) });
    return out;
}

RouteEntry RouteEntry::blankOpensFor(const char *param, const char *action, const char *resource) const
{
    RouteEntry out = *this;
    out.blankParam = QString::fromLatin1(param);
    out.blankRights.append(RouteRight { QString::fromLatin1(action), QString::fromLatin1(resource) });
    return out;
}

QList<RouteEntry> RouteTable::rootEntries()
{
    return { rootRoute() };
}

const QList<RouteEntry> &RouteTable::entries()
{
    static const QList<RouteEntry> table = buildTable();
    return table;
}

QString RouteTable::frameName(RouteFrame frame)
{
    switch (frame) {
    case RouteFrame::Route:
        return QStringLiteral("route");
    case RouteFrame::Group:
        return QStringLiteral("group");
    case RouteFrame::RouteCentred:
        return QStringLiteral("centred");
    case RouteFrame::None:
        break;
    }
    return {};
}

bool RouteTable::patternMatches(const QString &pattern, const QString &path, QVariantMap *params)
{
    return segmentsMatch(patternSegments(pattern), segmentsOf(path), params);
}

RouteMatch RouteTable::notFound(const QString &location)
{
    RouteMatch m;
    m.location = location;
    m.path = location.section(QLatin1Char('?'), 0, 0);
    m.entry = RouteEntry { QStringLiteral("/notfound"), QStringLiteral("ErrorScreen"),
        QStringLiteral("Screens/ErrorScreen.qml"), RouteFrame::None };
    // Keys of the translation table; the screen shows them translated.
    m.params = QVariantMap { { QStringLiteral("title"), QStringLiteral("Not found") },
        { QStringLiteral("message"),
            QStringLiteral("The page you are trying to access could not be found.") } };
    return m;
}

RouteMatch RouteTable::match(const QString &location)
{
    if (!isInAppPath(location))
        return notFound(location);
    const qsizetype cut = location.indexOf(QLatin1Char('?'));
    QString path = cut < 0 ? location : location.left(cut);
    const QString query = cut < 0 ? QString() : location.mid(cut + 1);
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        path.truncate(hash);

    const QList<RouteEntry> &table = entries();
    const SplitTable &split = splitTable();
    // Prefixes at every "/": "/", "/a", "/a/b", ... and the whole path. Only
    // those with no more segments than the longest pattern can match, so
    // the work stays linear in the path whatever its length.
    QList<QStringView> prefixes { u"/" };
    qsizetype slashes = 1;
    for (qsizetype i = 1; i < path.size() && slashes <= split.maxSegments; ++i) {
        if (path[i] == QLatin1Char('/')) {
            prefixes.append(QStringView(path).left(i));
            ++slashes;
        }
    }
    if (path != u"/" && prefixes.last() != path)
        prefixes.append(path);

    RouteMatch m;
    m.location = location;
    m.path = path;
    QVariantMap pathParams;
    for (const QStringView prefix : std::as_const(prefixes)) {
        const Segments have = segmentsOf(prefix);
        if (have.size() > split.maxSegments)
            continue;
        for (qsizetype i = 0; i < table.size(); ++i) {
            QVariantMap params;
            if (segmentsMatch(split.patterns[i], have, &params)) {
                if (m.index >= 0)
                    m.branch.append(table[m.index].pattern);
                m.index = int(i);
                pathParams = params;
                break;
            }
        }
    }
    if (m.index < 0 || (m.index == 0 && stripOneSlash(path) != u"/") || !soundShopIds(pathParams))
        return notFound(location);
    m.entry = table[m.index];

    // The route's own parameters win, and a query cannot slip in another
    // spelling of one beside it ("shop_id=9" beside the path's "shopId"):
    // of the names that are one but for case, "_" and "-", the first stays.
    const auto spelling = [](const QString &key) {
        QString bare = key.toLower();
        bare.remove(u'_');
        bare.remove(u'-');
        return bare;
    };
    QSet<QString> named;
    for (auto it = pathParams.cbegin(); it != pathParams.cend(); ++it) {
        m.params.insert(it.key(), it.value());
        named.insert(spelling(it.key()));
    }
    const QUrlQuery q(query);
    for (const auto &[key, value] : q.queryItems(QUrl::FullyDecoded)) {
        if (key.isEmpty() || named.contains(spelling(key)))
            continue;
        named.insert(spelling(key));
        if ((key == u"shop_id" || key == u"shopId") && !queryShopIdInRange(value))
            return notFound(location);
        m.params.insert(key, value);
    }
    return m;
}

RouteMatch RouteTable::resolve(const QString &location, const std::function<bool(const QString &)> &available)
{
    RouteMatch m = match(location);
    if (m.found() && available && !available(m.entry.file)) {
        RouteMatch missing = notFound(location);
        missing.params.insert(QStringLiteral("page"), m.entry.page);
        return missing;
    }
    return m;
}

bool RouteTable::fileInModule(const QString &file)
{
    return QFile::exists(QStringLiteral(":/Quorvel/") + file);
}
