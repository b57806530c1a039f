// Every text the program shows has its French text. The texts are gathered
// from the code as the program looks them up: the literal keys given to
// tr_(), trPlural_(), translate() and qsTr(), and the tables of texts that
// records, controllers and pages look up row by row.
#include "core/i18n/Translator.h"
#include "roads/SourceScan.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sourcescan::Token;

namespace {

// Shown as they stand in French too: names of brands and codes.
const QSet<QString> keptAsTheyAre {
    u"MTN Mobile Money"_s,
    u"Orange Money"_s,
};

// Keys the French table leaves out on purpose: French readers see their
// English text (the onboarding's longer lines and the session's one English
// message).
bool englishForEveryone(const QString &key, const Translator::Table &en)
{
    return en.contains(key) && key == u"logged_in";
}

// Tables of texts looked up row by row: the file, and a pattern whose
// groups are the keys.
struct TextTable
{
    const char *file;
    const char *pattern;
};
const TextTable textTables[] = {
    { "src/models/sales/OrderRules.cpp", R"re(OrderStep \{ "([^"]+)", "([^"]+)")re" },
    { "src/controllers/SettingController.cpp", R"re(statusEntry\([^,]+, "([^"]+)")re" },
    { "src/features/orders/controllers/OrderStatistics.cpp", R"re(\{ lists\.\w+\.size\(\), "([^"]+)")re" },
    { "src/features/orders/controllers/OrderStatistics.cpp",
        R"re(\{ "(\w+)", "(?:hour|day_of_week|day_of_month|month)" \})re" },
    { "src/controllers/AuthActions.cpp", R"re(Claim \{ [^,]+, [^,]+, [^,]+, "([^"]+)",\s*"([^"]+)")re" },
    { "src/controllers/AuthActions.cpp", R"re(const char \*const \w+ = "([^"]+)")re" },
    { "src/features/shop/controllers/ViewController.cpp", R"re(period\("([^"]+)")re" },
    { "src/features/orders/controllers/CounterOrder.cpp",
        R"re(const QString k(?:UnknownError|Offline|ActionNotSent) = QStringLiteral\("([^"]+)"\))re" },
    { "src/features/catalogue/controllers/ProductParts.h",
        R"re(const QString kProductUnknownError = QStringLiteral\("([^"]+)"\))re" },
    { "src/core/format/Format.cpp", R"re(return QStringLiteral\("(Sort by[^"]+)"\))re" },
    { "src/services/printing/Invoice.cpp", R"re(amount\(u"([^"]+)"_s)re" },
    { "src/screens/HomeActions.cpp", R"re(\{ u"([^"]+)", u"\w+", (?:true|false))re" },
    { "src/core/messages/MessageService.cpp", R"re(return \{ u"([^"]+)", u"#)re" },
    { "src/features/printing/pages/PrintConfigurationModel.cpp", R"re(\{ u"([^"]+)", u"\w+", \{)re" },
    { "src/features/printing/pages/PrintConfiguration.qml", R"re(label: "([^"]+)")re" },
    { "src/features/printing/pages/PrintConfiguration.qml",
        R"re(\["([^"]+)",\s*(?:"[a-z][A-Za-z]+"\]|parent\.))re" },
    { "src/features/shop/pages/ShopBoard.cpp", R"re(\{ u"\w+", "([^"]+)")re" },
    { "src/controllers/shop/ShopSaving.cpp", R"re(const char \*const kShop\w+ = "([^"]+)")re" },
    { "src/controllers/SettingLists.cpp", R"re(tableEntry\([^,]+, "([^"]+)")re" },
};

struct Gathered
{
    QHash<QString, QString> where; // key -> first file:line
    void add(const QString &key, const QString &at)
    {
        if (!where.contains(key))
            where.insert(key, at);
    }
};

// The functions whose first (trPlural_: first two) arguments are keys.
void gatherLookups(const sourcescan::SourceFile &file, Gathered &out)
{
    static const QSet<QString> lookups { u"tr_"_s, u"trPlural_"_s, u"translate"_s, u"qsTr"_s };
    const QList<Token> t = sourcescan::tokens(file);
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Name || !lookups.contains(t[i].text) || t[i + 1].text != u"(")
            continue;
        // QCoreApplication::translate(context, key) and definitions are not ours.
        if (i > 1 && (t[i - 1].text == u"." || (t[i - 1].text == u":" && t[i - 2].text == u":")))
            continue;
        const qsizetype end = sourcescan::closing(t, i + 1);
        int argument = 0;
        int depth = 0;
        const int keyArguments = t[i].text == u"trPlural_" ? 2 : 1;
        // A key joined from values ("B-" + code) is no text of the tables;
        // the tables it is joined from are read below.
        bool joined = false;
        for (qsizetype j = i + 2, d = 0; j < end; ++j) {
            const QString &k = t[j].text;
            if (t[j].kind != Token::Mark)
                continue;
            if (k == u"(" || k == u"[" || k == u"{")
                ++d;
            else if (k == u")" || k == u"]" || k == u"}")
                --d;
            else if (d == 0 && k == u",")
                break;
            else if (d == 0 && k == u"+")
                joined = true;
        }
        if (joined)
            continue;
        for (qsizetype j = i + 2; j < end; ++j) {
            const QString &k = t[j].text;
            if (t[j].kind == Token::Mark && (k == u"(" || k == u"[" || k == u"{"))
                ++depth;
            else if (t[j].kind == Token::Mark && (k == u")" || k == u"]" || k == u"}"))
                --depth;
            else if (t[j].kind == Token::Mark && k == u"," && depth == 0)
                ++argument;
            else if (t[j].kind == Token::Text && argument < keyArguments)
                out.add(k, file.path + u':' + QString::number(t[j].line));
        }
    }
}

bool showsWords(const QString &key)
{
    return std::any_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

TEST(FrenchTexts, EveryTextTheProgramShowsHasItsFrenchText)
{
    Translator translator;
    ASSERT_TRUE(translator.loadTables());
    const Translator::Table fr = translator.table(u"fr_FR"_s);
    const Translator::Table en = translator.table(u"en_US"_s);
    ASSERT_FALSE(fr.isEmpty());

    Gathered gathered;
    QHash<QString, QString> sources;
    for (const sourcescan::SourceFile &file : sourcescan::programSources()) {
        sources.insert(file.path, file.text);
        // The translator's own code names no text of the program.
        if (file.path.startsWith(u"src/core/i18n/"))
            continue;
        gatherLookups(file, gathered);
    }
    ASSERT_GT(gathered.where.size(), 500)
        << "the sources were not read from " << sourcescan::sourceRoot().toStdString();
    QStringList emptyTables;
    for (const TextTable &table : textTables) {
        const QString file = QString::fromLatin1(table.file);
        const QRegularExpression pattern(QString::fromLatin1(table.pattern));
        int rows = 0;
        for (const auto &m : pattern.globalMatch(sources.value(file))) {
            for (int g = 1; g <= m.lastCapturedIndex(); ++g) {
                if (!m.captured(g).isEmpty()) {
                    gathered.add(m.captured(g), file);
                    ++rows;
                }
            }
        }
        if (rows == 0)
            emptyTables.append(file + u": "_s + pattern.pattern());
    }
    // A table that moved or changed its shape must be read again here.
    EXPECT_TRUE(emptyTables.isEmpty())
        << "tables of texts no longer found:\n  " << emptyTables.join(u"\n  "_s).toStdString();

    QStringList missing;
    for (auto it = gathered.where.cbegin(); it != gathered.where.cend(); ++it) {
        const QString &key = it.key();
        if (!showsWords(key) || fr.contains(key) || keptAsTheyAre.contains(key)
            || englishForEveryone(key, en))
            continue;
        missing.append(u"\""_s + key + u"\"  ("_s + it.value() + u')');
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts have no French:\n  "
                                   << missing.join(u"\n  "_s).toStdString();
    // The list of names kept as they are holds only texts the code shows.
    QStringList unused;
    for (const QString &kept : keptAsTheyAre) {
        if (!gathered.where.contains(kept))
            unused.append(kept);
    }
    unused.sort();
    EXPECT_TRUE(unused.isEmpty()) << "kept as they are, yet shown nowhere: "
                                  << unused.join(u", "_s).toStdString();
}

// The gathering, on a fixture of the ways the code looks texts up.
TEST(FrenchTexts, GathersTheKeysOfEveryKindOfLookup)
{
    const sourcescan::SourceFile cpp { u"a.cpp"_s,
        u"// tr_(\"In a comment\")\n"
        "m->showError(tr_(\"Plain\"));\n"
        "tr_(QStringLiteral(\"Joined \"\n  \"over lines\"));\n"
        "tr_(u\"With @name\"_s, {{u\"name\"_s, v}});\n"
        "tr_(isOrder ? u\"One\"_s : u\"Other\"_s);\n"
        "trPlural_(\"Singular\", \"Plural\", n, {{u\"count\"_s, n}});\n"
        "QCoreApplication::translate(\"Context\", \"Qt's own\");\n"
        "tr_(QStringLiteral(\"B-\") + code + QStringLiteral(\":\"));\n"_s,
        false };
    const sourcescan::SourceFile qml { u"a.qml"_s,
        u"Label { text: qsTr('Single quoted') + qsTr(\"Double\") }\n"_s, true };
    Gathered gathered;
    gatherLookups(cpp, gathered);
    gatherLookups(qml, gathered);
    QStringList keys = gathered.where.keys();
    keys.sort();
    EXPECT_EQ(keys,
        (QStringList { u"Double"_s, u"Joined over lines"_s, u"One"_s, u"Other"_s, u"Plain"_s, u"Plural"_s,
            u"Single quoted"_s, u"Singular"_s, u"With @name"_s }));
    EXPECT_EQ(gathered.where.value(u"Joined over lines"_s), u"a.cpp:3"_s);
}
