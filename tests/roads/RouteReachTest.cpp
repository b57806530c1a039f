// Every page the program has is reached: some screen, menu or link of the
// program's own code navigates to its route. The locations are read from the
// sources: a literal path, or a path built from literals and values
// ("/businesses/" + shop.id + "/orders", "/businesses/%1/orders/%2"), each
// value standing for an id. Each location found is matched by the route
// table as the router matches it.
#include "roads/SourceScan.h"
#include "utils/RouteTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using sourcescan::Token;

namespace {

// Routes no control of the program opens; people come to them from outside.
struct FromOutside
{
    const char *pattern;
    const char *why;
};
const FromOutside fromOutside[] = {
    { "/splashscreen", "the start-up screen; the window opens on it by the stored route only" },
    { "/product", "a link of the web host (\"/product?productId=\"), opened as an incoming link" },
    { "/productform", "a link of the web host, opened as an incoming link; the form itself is /products/0" },
    { "/phoneverification",
        "no screen opens it: the phone screen verifies the code itself; kept for incoming links" },
    { "/shopform",
        "the business home's second name, without a shop; no screen opens it, kept for incoming links" },
    { "/collectionform/",
        "the collection page's form name for a new collection, kept for incoming links; the program opens "
        "/collection?" },
    { "/shop/catalog/:shopId",
        "a shop's catalogue, a link of the web host opened as an incoming link; no screen opens it" },
    { "/new_expense",
        "the expense form's second name; every new expense opens /businesses/<id>/edit_expense/0, kept for "
        "links" },
    { "/new_warehouse",
        "the branch form's second name; every new branch opens /businesses/<id>/edit_warehouse/0, kept for "
        "links" },
    { "/profile",
        "the home screen's Profile tab and the page frame's left column show it in place; kept for incoming "
        "links" },
    { "/new_customer",
        "the customer form's second name; every new customer opens /businesses/<id>/edit_customer/0, kept "
        "for links" },
    { "/new_supplier",
        "the supplier form's second name; every new supplier opens /businesses/<id>/edit_supplier/0, kept "
        "for links" },
};

// Known findings: pages whose way in is still to be placed (issue 72, point
// 4: built but unreached, placed where their screens put them). Each leaves
// this list when its way in is built; a page listed here and opened by the
// program fails.
const FromOutside waitingForTheirWayIn[] = {
    { "/shops/:shop_id/products", "the shop details page's listings (BusinessDetailsPage), not built yet" },
};

// One location the code builds: literal pieces, and nullopt for a value.
struct Location
{
    QString file;
    int line = 0;
    QList<std::optional<QString>> pieces;
};

// The names that wrap a literal without changing it.
bool wrapsLiteral(const QString &name)
{
    static const QSet<QString> names { u"QStringLiteral"_s, u"QLatin1String"_s, u"QLatin1StringView"_s,
        u"QStringView"_s, u"QString"_s, u"fromLatin1"_s, u"fromUtf8"_s, u"fromUtf16"_s };
    return names.contains(name);
}

// A literal at `i`, or one wrapped ("QStringLiteral("/x")"): its text and the
// index after it.
std::optional<std::pair<QString, qsizetype>> literalAt(const QList<Token> &t, qsizetype i)
{
    if (i < t.size() && t[i].kind == Token::Text)
        return std::pair { t[i].text, i + 1 };
    if (i + 3 < t.size() && t[i].kind == Token::Name && wrapsLiteral(t[i].text) && t[i + 1].text == u"("
        && t[i + 2].kind == Token::Text && t[i + 3].text == u")")
        return std::pair { t[i + 2].text, i + 4 };
    return std::nullopt;
}

// The end of one operand of a "+": up to the next "+", or what ends the
// expression (a comma, a closing bracket, a new QML statement on the next line).
qsizetype operandEnd(const QList<Token> &t, qsizetype i)
{
    const qsizetype start = i;
    while (i < t.size()) {
        const Token &k = t[i];
        if (i > start && k.line > t[i - 1].line && k.kind == Token::Name && t[i - 1].text != u"."
            && t[i - 1].text != u":")
            return i;
        if (k.kind == Token::Mark) {
            if (k.text == u"(" || k.text == u"[" || k.text == u"{") {
                i = sourcescan::closing(t, i) + 1;
                continue;
            }
            if (k.text == u":" && i + 1 < t.size() && t[i + 1].text == u":") {
                i += 2;
                continue;
            }
            if (QStringView(u"+,;)]}?:").contains(k.text))
                return i;
        }
        ++i;
    }
    return i;
}

// "%1" and its kind stand for values.
QList<std::optional<QString>> splitArgs(const QString &literal)
{
    static const QRegularExpression arg(u"%[1-9]"_s);
    QList<std::optional<QString>> pieces;
    qsizetype from = 0;
    for (const auto &m : arg.globalMatch(literal)) {
        pieces.append(literal.mid(from, m.capturedStart() - from));
        pieces.append(std::nullopt);
        from = m.capturedEnd();
    }
    pieces.append(literal.mid(from));
    return pieces;
}

bool isPathLiteral(const QString &text)
{
    return text.startsWith(u'/') && !text.startsWith(u"//");
}

QList<Location> locationsIn(const sourcescan::SourceFile &file)
{
    const QList<Token> t = sourcescan::tokens(file);
    QList<Location> out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Text || !isPathLiteral(t[i].text))
            continue;
        Location loc { file.path, t[i].line, splitArgs(t[i].text) };
        qsizetype j = i + 1;
        if (j < t.size() && t[j].text == u")" && i >= 2 && t[i - 1].text == u"("
            && wrapsLiteral(t[i - 2].text))
            ++j;
        while (j < t.size() && t[j].text == u"+") {
            if (const auto lit = literalAt(t, j + 1)) {
                loc.pieces.append(splitArgs(lit->first));
                j = lit->second;
            } else {
                loc.pieces.append(std::nullopt);
                j = operandEnd(t, j + 1);
            }
        }
        out.append(loc);
        i = j - 1;
    }
    return out;
}

QString pathOf(const QString &location)
{
    return location.section(u'?', 0, 0).section(u'#', 0, 0);
}

// The locations a built one may be: each value an id, and a value at the
// end of the path also any path piece of the same file (a table of forms
// joined to a shop's address).
QStringList concreteForms(const Location &loc, const QStringList &pathPiecesOfFile)
{
    QStringList forms { QString() };
    for (qsizetype p = 0; p < loc.pieces.size(); ++p) {
        QStringList options;
        if (loc.pieces[p]) {
            options = { *loc.pieces[p] };
        } else {
            options = { u"7"_s };
            const bool atPathEnd
                = p + 1 == loc.pieces.size() || (loc.pieces[p + 1] && loc.pieces[p + 1]->startsWith(u'?'));
            if (atPathEnd)
                options += pathPiecesOfFile;
        }
        QStringList next;
        for (const QString &f : std::as_const(forms)) {
            for (const QString &o : std::as_const(options))
                next.append(f + o);
        }
        forms = next;
    }
    return forms;
}

// Where the program's own code opens each route of `table`: pattern -> the
// files and lines.
QHash<QString, QStringList> reachedFromTheCode(const QList<RouteEntry> &table, int &locations)
{
    QHash<QString, QStringList> reachedFrom;
    locations = 0;
    for (const sourcescan::SourceFile &file : sourcescan::programSources()) {
        // The table and the features' entries it is made of name every route.
        if (file.path == u"src/utils/RouteTable.cpp"
            || (file.path.endsWith(u"Entry.h") && file.text.contains(u"inline FeatureEntry ")))
            continue;
        const QList<Location> found = locationsIn(file);
        QStringList pieces;
        for (const Location &loc : found) {
            if (loc.pieces.size() == 1 && loc.pieces.first())
                pieces.append(pathOf(*loc.pieces.first()));
        }
        for (const Location &loc : found) {
            ++locations;
            for (const QString &location : concreteForms(loc, pieces)) {
                // Only a whole match: a longer path that falls back to a
                // shorter prefix reaches that page by accident.
                for (const RouteEntry &e : table) {
                    if (RouteTable::patternMatches(e.pattern, pathOf(location))) {
                        reachedFrom[e.pattern].append(loc.file + u':' + QString::number(loc.line));
                        break;
                    }
                }
            }
        }
    }
    return reachedFrom;
}

struct Reach
{
    int pages = 0;
    QStringList unreached; // no way in, and not on a list with its reason
    QStringList listedButReached;
};

// The routes of `table` whose page exists, held to the rule: opened by the
// program's code, or named with the reason it is not.
Reach reachOf(const QList<RouteEntry> &table, const QHash<QString, QStringList> &reachedFrom)
{
    QSet<QString> outside;
    for (const FromOutside &o : fromOutside)
        outside.insert(QString::fromLatin1(o.pattern));
    for (const FromOutside &o : waitingForTheirWayIn)
        outside.insert(QString::fromLatin1(o.pattern));
    Reach reach;
    for (const RouteEntry &e : table) {
        if (!RouteTable::fileInModule(e.file))
            continue;
        ++reach.pages;
        const bool reached = reachedFrom.contains(e.pattern);
        if (!reached && !outside.contains(e.pattern))
            reach.unreached.append(e.pattern + u" ("_s + e.page + u')');
        if (reached && outside.contains(e.pattern))
            reach.listedButReached.append(e.pattern + u" from "_s + reachedFrom[e.pattern].first());
    }
    return reach;
}

} // namespace

TEST(RouteReach, EveryPageOfTheRouteTableIsOpenedFromTheProgram)
{
    const QList<RouteEntry> &table = RouteTable::entries();
    int locations = 0;
    const QHash<QString, QStringList> reachedFrom = reachedFromTheCode(table, locations);
    ASSERT_GT(locations, 20) << "the sources were not read from " << sourcescan::sourceRoot().toStdString();
    const Reach reach = reachOf(table, reachedFrom);
    EXPECT_GT(reach.pages, 0);
    EXPECT_TRUE(reach.unreached.isEmpty())
        << "pages no screen, menu or link opens:\n  " << reach.unreached.join(u"\n  "_s).toStdString();
    EXPECT_TRUE(reach.listedButReached.isEmpty())
        << "listed as reached from outside, yet opened by the program:\n  "
        << reach.listedButReached.join(u"\n  "_s).toStdString();
    std::printf("routes: %lld, pages: %d, locations in the code: %d, pages reached: %lld\n",
        qlonglong(table.size()), reach.pages, locations, qlonglong(reachedFrom.size()));
}

// A route added to the table for a page that exists, with no way in and on
// no list, fails the rule; a listed one opened by the program fails too.
TEST(RouteReach, ARouteAddedWithNoWayInAndNoReasonFails)
{
    QList<RouteEntry> table = RouteTable::entries();
    const RouteEntry existing = table.first();
    RouteEntry planted = existing;
    planted.pattern = u"/planted_unreached_page"_s;
    planted.page = u"PlantedPage"_s;
    ASSERT_TRUE(RouteTable::fileInModule(planted.file));
    table.append(planted);
    int locations = 0;
    const Reach reach = reachOf(table, reachedFromTheCode(table, locations));
    EXPECT_EQ(reach.unreached, QStringList { u"/planted_unreached_page (PlantedPage)"_s });

    // A route on the list from outside, reached by the program.
    QHash<QString, QStringList> reached = reachedFromTheCode(RouteTable::entries(), locations);
    reached[QString::fromLatin1(fromOutside[0].pattern)].append(u"src/a.qml:1"_s);
    EXPECT_EQ(reachOf(RouteTable::entries(), reached).listedButReached.size(), 1);
}

// The reading of built locations, on a fixture of the ways the code builds them.
TEST(RouteReach, ReadsTheWaysTheCodeBuildsALocation)
{
    sourcescan::SourceFile qml { u"a.qml"_s,
        u"Button {\n    // Shell.to(\"/notfromacomment\")\n    onClicked: Shell.to(\"/businesses/\" + "
        u"shop.id + \"/orders\")\n"
        "    property string b: '/products/' + TileRules.productId(record) + \"?&uid=\"\n"
        "    text: \"/chats/0/shop/\" + id\n    visible: true\n}\n"_s,
        true };
    QStringList seen;
    for (const Location &loc : locationsIn(qml))
        seen += concreteForms(loc, {});
    EXPECT_EQ(
        seen, (QStringList { u"/businesses/7/orders"_s, u"/products/7?&uid="_s, u"/chats/0/shop/7"_s }));

    sourcescan::SourceFile cpp { u"a.cpp"_s,
        u"Navigation::to(QStringLiteral(\"/businesses/%1/orders/%2?&shop_id=%1\").arg(a, b));\n"
        "const char16_t *form = u\"/new_\" u\"delivery\";\n"
        "return u\"/businesses/\"_s + s + QString::fromUtf16(form) + u\"?&shop_id=\"_s + s;\n"_s,
        false };
    QStringList paths;
    const QList<Location> found = locationsIn(cpp);
    for (const Location &loc : found)
        paths += concreteForms(loc, { u"/new_delivery"_s });
    EXPECT_TRUE(paths.contains(u"/businesses/7/orders/7?&shop_id=7"_s)) << paths.join(u' ').toStdString();
    EXPECT_TRUE(paths.contains(u"/businesses/7/new_delivery?&shop_id=7"_s)) << paths.join(u' ').toStdString();
}
