// The rights the program asks for and the rights the sandbox's roles hold
// are one list of names: a right asked under a name no role can hold hides
// its menu entry, tab or button from every member but the shop's
// administrators (the cashier's and the stock keeper's menus came up empty
// so). Read from the sources, in C++ and QML.

#include "roads/SourceScan.h"

#include "../../tools/sandbox/Rights.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sourcescan::Token;

namespace {

bool isMark(const Token &t, QStringView mark)
{
    return t.kind == Token::Mark && t.text == mark;
}

// The literal an argument is, when it is one: "view", u"view"_s,
// QStringLiteral("view").
std::optional<QString> literal(const QList<Token> &t, qsizetype from, qsizetype to)
{
    if (to - from == 1 && t[from].kind == Token::Text)
        return t[from].text;
    if (to - from == 4 && t[from].kind == Token::Name
        && (t[from].text == u"QStringLiteral" || t[from].text == u"QLatin1String")
        && isMark(t[from + 1], u"(") && t[from + 2].kind == Token::Text && isMark(t[from + 3], u")"))
        return t[from + 2].text;
    return std::nullopt;
}

// The arguments of the call whose "(" stands at `open`: each a literal, or
// none when it is anything else.
QList<std::optional<QString>> arguments(const QList<Token> &t, qsizetype open)
{
    const qsizetype close = sourcescan::closing(t, open);
    QList<std::optional<QString>> out;
    qsizetype start = open + 1;
    int depth = 0;
    for (qsizetype i = open + 1; i <= close; ++i) {
        const Token &k = t[i];
        if (k.kind == Token::Mark && (k.text == u"(" || k.text == u"[" || k.text == u"{"))
            ++depth;
        else if (k.kind == Token::Mark && (k.text == u")" || k.text == u"]" || k.text == u"}") && i != close)
            --depth;
        if ((depth == 0 && isMark(k, u",")) || i == close) {
            if (i > start)
                out.append(literal(t, start, i));
            start = i + 1;
        }
    }
    return out;
}

// "src/features/deliveries/pages/DeliveryPage.qml" -> "src/features/deliveries/".
QString featureOf(const QString &path)
{
    static const QRegularExpression feature(u"^src/features/[^/]+/"_s);
    const QRegularExpressionMatch m = feature.match(path);
    return m.hasMatch() ? m.captured(0) : QString();
}

struct Asked
{
    QString name;
    QString where;
};

// Every right the program's sources ask by name: `can("view", "Order")` in
// C++ and QML; a list controller's `can("process")`, on the resource its
// feature's list declares (`t.resource = "Delivery"`; outside a feature, on
// every resource a list declares); and the side menu's and the cards'
// tables of rights, `{ u"view", u"Order" }` where a `Right` is declared.
QList<Asked> askedRights()
{
    QList<std::pair<sourcescan::SourceFile, QList<Token>>> files;
    for (sourcescan::SourceFile &f : sourcescan::programSources()) {
        QList<Token> t = sourcescan::tokens(f);
        files.append({ std::move(f), std::move(t) });
    }
    QMap<QString, QSet<QString>> resourcesOf; // feature folder -> resources of its lists
    QSet<QString> everyResource;
    for (const auto &[file, t] : files)
        for (qsizetype i = 0; i + 3 < t.size(); ++i)
            if (t[i].kind == Token::Name && t[i].text == u"resource" && isMark(t[i + 1], u"=") && i > 0
                && isMark(t[i - 1], u".")) {
                const qsizetype end = std::min(t.size(), i + 6);
                qsizetype semi = i + 2;
                while (semi < end && !isMark(t[semi], u";"))
                    ++semi;
                if (const auto name = literal(t, i + 2, semi)) {
                    resourcesOf[featureOf(file.path)].insert(*name);
                    everyResource.insert(*name);
                }
            }
    QList<Asked> out;
    for (const auto &[file, t] : files) {
        const bool holdsRights = std::any_of(
            t.begin(), t.end(), [](const Token &k) { return k.kind == Token::Name && k.text == u"Right"; });
        for (qsizetype i = 0; i + 1 < t.size(); ++i) {
            const QString where = file.path + u':' + QString::number(t[i].line);
            if (t[i].kind == Token::Name && t[i].text == u"can" && isMark(t[i + 1], u"(")) {
                const QList<std::optional<QString>> args = arguments(t, i + 1);
                if (args.size() == 2 && args[0] && args[1]) {
                    out.append({ *args[0] + u'-' + *args[1], where });
                } else if (args.size() == 1 && args[0]) {
                    const QString feature = featureOf(file.path);
                    const QSet<QString> resources
                        = feature.isEmpty() ? everyResource : resourcesOf.value(feature);
                    if (resources.isEmpty())
                        out.append({ *args[0] + u"-(no resource declared in "_s + feature + u')', where });
                    for (const QString &resource : resources)
                        out.append({ *args[0] + u'-' + resource, where });
                }
            }
            // `{ u"view", u"Order" }` in a table of rights: an action, then
            // a resource with its capital (the table's other pairs of texts
            // are keys).
            static const QRegularExpression action(u"^[a-z_]+$"_s);
            static const QRegularExpression resource(u"^[A-Z][A-Za-z]+$"_s);
            if (holdsRights && isMark(t[i], u"{") && i + 4 < t.size() && t[i + 1].kind == Token::Text
                && isMark(t[i + 2], u",") && t[i + 3].kind == Token::Text && isMark(t[i + 4], u"}")
                && action.match(t[i + 1].text).hasMatch() && resource.match(t[i + 3].text).hasMatch())
                out.append({ t[i + 1].text + u'-' + t[i + 3].text, where });
        }
    }
    return out;
}

TEST(RightNames, everyRightTheProgramAsksIsOneTheSandboxsRolesCanHold)
{
    const QList<Asked> asked = askedRights();
    // The scan reads what it should: the menu's rights, a literal call and a
    // list's own one-word call are among them.
    const auto found = [&](const QString &name, const QString &file) {
        return std::any_of(asked.begin(), asked.end(),
            [&](const Asked &a) { return a.name == name && a.where.startsWith(file); });
    };
    EXPECT_TRUE(found(u"view-Administrator"_s, u"src/features/shop/pages/ShopBoard.cpp"_s));
    EXPECT_TRUE(found(u"add_admin-Shop"_s, u"src/features/staff/"_s));
    EXPECT_TRUE(found(u"process-Delivery"_s, u"src/features/deliveries/"_s));
    EXPECT_TRUE(found(u"edit_product_price-Order"_s, u"src/features/orders/"_s));

    QStringList unknown;
    for (const Asked &a : asked)
        if (!rights::known(a.name))
            unknown.append(a.name + u"  ("_s + a.where + u')');
    EXPECT_TRUE(unknown.isEmpty()) << "rights asked that no role can hold:\n  "
                                   << unknown.join(u"\n  ").toStdString();
}

// The sandbox's own checks and roles name rights of the same list.
TEST(RightNames, theSandboxChecksAndGrantsOnlyRightsOfTheList)
{
    const QDir folder(QDir(sourcescan::sourceRoot()).absoluteFilePath(u"tools/sandbox"_s));
    const QStringList names = folder.entryList({ u"*.cpp"_s, u"*.h"_s }, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << qPrintable(folder.path());
    static const QRegularExpression right(u"^[a-z_]+-[A-Z][A-Za-z]+$"_s);
    QStringList unknown;
    qsizetype checked = 0;
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const sourcescan::SourceFile source { u"tools/sandbox/"_s + name, QString::fromUtf8(file.readAll()) };
        for (const Token &t : sourcescan::tokens(source))
            if (t.kind == Token::Text && right.match(t.text).hasMatch()) {
                ++checked;
                if (!rights::known(t.text))
                    unknown.append(t.text + u"  ("_s + source.path + u':' + QString::number(t.line) + u')');
            }
    }
    EXPECT_GT(checked, 20);
    for (const rights::Role &role : rights::roles())
        for (const char *held : role.rights)
            if (!rights::known(QString::fromLatin1(held)))
                unknown.append(
                    QString::fromLatin1(held) + u"  (role "_s + QString::fromLatin1(role.name) + u')');
    EXPECT_TRUE(unknown.isEmpty()) << "sandbox rights outside the list:\n  "
                                   << unknown.join(u"\n  ").toStdString();
}

} // namespace
