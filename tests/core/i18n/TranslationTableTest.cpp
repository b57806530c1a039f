#include "core/i18n/Translator.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program's tables, as loaded at start.
class TranslationTable : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(translator.loadTables()); }

    QString in(const QString &locale, const QString &key, const QVariantMap &params = {})
    {
        translator.setLanguage(locale);
        return translator.text(key, params);
    }

    Translator translator;
};

// The parameter names that texts fill; other "@" words are shown as typed.
QSet<QString> placeholders(const QString &text)
{
    static const QSet<QString> names { u"amount"_s, u"code"_s, u"count"_s, u"customer"_s, u"date"_s, u"day"_s,
        u"duration"_s, u"email"_s, u"from"_s, u"link"_s, u"max"_s, u"message"_s, u"min"_s, u"name"_s,
        u"number"_s, u"product"_s, u"quantity"_s, u"ref"_s, u"shop"_s, u"status"_s, u"supplier"_s, u"tel"_s,
        u"time"_s, u"title"_s, u"to"_s, u"total"_s, u"unit"_s, u"whatsapp"_s };
    static const QRegularExpression word(u"@([A-Za-z]+)"_s);
    QSet<QString> found;
    for (const auto &m : word.globalMatch(text)) {
        if (names.contains(m.captured(1)))
            found.insert(m.captured(1));
    }
    return found;
}

const QStringList englishOnly {
    u"logged_in"_s,
    u"Help your family and friends get you the best wishes you want by creating wishlists for your various occasions."_s,
    u"Wondering what your friend may want as a wedding or birthday gift? Checkout your friends and family wishlists to see what they want as gifts."_s,
    u"Create a gift basket\nfor your love ones."_s,
    u"Select from our variety of products or add yours to make a gift basket for a love one."_s,
    u"Vos souhaits"_s,
};

} // namespace

TEST_F(TranslationTable, HoldsBothTablesWhole)
{
    EXPECT_EQ(translator.tableNames(), (QStringList { u"en_US"_s, u"fr_FR"_s }));
    // The English table holds the texts whose key reads otherwise, the
    // counter's empty-form hint among them.
    EXPECT_EQ(translator.table(u"en_US"_s).size(), 222);
    // The given French table, ten texts of the sign-in screens and session
    // dialogs that it lacks, the nine printing failures, the texts of the
    // widgets, the order, payment and status texts the records show, and
    // the shop, return, delivery, collection, listing, wish, stock, chat,
    // customer, supplier, branch, staff, profile, map and search pages' own,
    // the data import's, the shop settings' and the timeline's own, and the
    // start's word on settings set aside, the chat's, the promotions', the
    // collections' and the delivery and return receipts' own, and the names
    // a screen reader reads of a zoomable picture, the branch picker, and
    // the icon-only buttons, tiles, picture and date pickers that draw none,
    // and those of the chart's clearing, the engagement tools, a chip's or
    // a picture's removal, a table's row and the search by photo, and of a
    // photo strip's picture and the photo manager's move, and what the
    // checkout's lines, the payment methods, the order rows, the delivery
    // and return lines' boxes, the tutorial and promotion pictures and a
    // stock movement's picture say they do, and the camera page's word on a
    // machine without a camera, and the words of the buttons that show only
    // a sign, the payment's and the print queues', a refused line's and an
    // unreadable or too large answer's, and the emoji panel's groups: every
    // line of the file's table, each with its text, however many a feature
    // adds.
    QFile file(u":/i18n/translations.json"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject given = QJsonDocument::fromJson(file.readAll()).object().value(u"fr_FR"_s).toObject();
    ASSERT_GT(given.size(), 2000);
    const auto fr = translator.table(u"fr_FR"_s);
    EXPECT_EQ(fr.size(), given.size());
    QStringList lost;
    for (auto it = given.begin(); it != given.end(); ++it)
        if (fr.value(it.key()) != it.value().toString())
            lost.append(it.key());
    EXPECT_TRUE(lost.isEmpty()) << lost.join(u" | "_s).toStdString();
}

TEST_F(TranslationTable, EveryKeyHasAFrenchText)
{
    const auto en = translator.table(u"en_US"_s);
    const auto fr = translator.table(u"fr_FR"_s);
    QStringList missing;
    for (auto it = fr.begin(); it != fr.end(); ++it) {
        if (it.value().trimmed().isEmpty())
            missing.append(it.key());
    }
    for (auto it = en.begin(); it != en.end(); ++it) {
        if (!fr.contains(it.key()) && !englishOnly.contains(it.key()))
            missing.append(it.key());
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u" | "_s).toStdString();
    // These few are read from the English table by French users too.
    for (const QString &key : englishOnly) {
        EXPECT_TRUE(en.contains(key)) << key.toStdString();
        EXPECT_FALSE(fr.contains(key)) << key.toStdString();
    }
}

TEST_F(TranslationTable, NoTextLosesAPlaceholderOfItsKey)
{
    QStringList lost;
    for (const QString &locale : { u"en_US"_s, u"fr_FR"_s }) {
        const auto table = translator.table(locale);
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (!placeholders(it.value()).contains(placeholders(it.key())))
                lost.append(locale + u": "_s + it.key());
        }
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.join(u" | "_s).toStdString();
}

TEST_F(TranslationTable, JoinedPiecesKeepTheirTrailingSpace)
{
    const auto fr = translator.table(u"fr_FR"_s);
    QStringList broken;
    for (auto it = fr.begin(); it != fr.end(); ++it) {
        if (it.key().endsWith(u' ') != it.value().endsWith(u' '))
            broken.append(it.key());
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u" | "_s).toStdString();
    EXPECT_EQ(in(u"fr_FR"_s, u"By signing up, I agree to the "_s) + in(u"fr_FR"_s, u"Terms "_s)
            + in(u"fr_FR"_s, u"and "_s) + in(u"fr_FR"_s, u"Privacy policy"_s),
        u"En m'inscrivant, j'accepte les Conditions et Politique de confidentialité"_s);
}

TEST_F(TranslationTable, AnswersTheProgramsLookups)
{
    struct Case
    {
        QString locale;
        QString key;
        QVariantMap params;
        QString expected;
    };
    const QString share = u"Hi! Please take a look at my wishlist for *@title* on QuorVel @link"_s;
    const QVariantMap shareParams { { u"title"_s, u"Mariage"_s }, { u"link"_s, u"https://q.example/w/1"_s } };
    const Case cases[] = {
        { u"fr_FR"_s, u"Login"_s, {}, u"Connexion"_s },
        { u"fr_FR"_s, u"logged_in"_s, {}, u"logged in as @name with email @email"_s },
        { u"fr_FR"_s, u"Not a key of either table"_s, {}, u"Not a key of either table"_s },
        { u"en_EN"_s, u"New Shops"_s, {}, u"Newcomers"_s },
        { u"en_EN"_s, u"Login"_s, {}, u"Login"_s },
        { u"fr_CM"_s, u"New Shops"_s, {}, u"Nouveaux venus"_s },
        { u"de_DE"_s, u"Pending Deliveries"_s, {}, u"Pend. Deliveries"_s },
        { u"de_DE"_s, u"Not a key of either table"_s, {}, u"Not a key of either table"_s },
        { u"fr_FR"_s, u"Terms"_s, {}, u"Terms"_s },
        { u"fr_FR"_s, u"See All"_s, {}, in(u"fr_FR"_s, u"See all"_s) },
        { u"fr_FR"_s, u"Your Wishes"_s, {}, u"Vos souhaits"_s },
        { u"fr_FR"_s, u"Your wishes"_s, {}, u"Vos souhaits"_s },
        { u"en_US"_s, u"Create @username"_s, {}, u"Create @username"_s },
        { u"fr_FR"_s, u"Create @username"_s, {}, u"Créer @nom"_s },
        { u"fr_FR"_s, u"Create a gift basket\nfor your love ones."_s, {},
            u"Create a gift basket\nfor your loved ones."_s },
        { u"fr_FR"_s, u"Create a gift basket\nfor your loved ones."_s, {},
            u"Créez un panier cadeau\npour vos proches."_s },
        { u"fr_FR"_s, u"Do you want to proceed with your order of @amount?"_s,
            { { u"amount"_s, u"5 000 XAF"_s } }, u"Voulez-vous poursuivre votre commande de 5 000 XAF ?"_s },
        { u"en_US"_s, u"Do you want to proceed with your order of @amount?"_s,
            { { u"amount"_s, u"5 000 XAF"_s } }, u"Do you want to proceed with your order of 5 000 XAF?"_s },
        { u"fr_FR"_s, share, shareParams,
            u"Bonjour ! Jetez un coup d'œil à ma liste de souhaits pour *Mariage* sur QuorVel https://q.example/w/1"_s },
        { u"en_US"_s, share, shareParams,
            u"Hi! Please take a look at my wishlist for *Mariage* on QuorVel https://q.example/w/1"_s },
        { u"fr_FR"_s, u"Stock History"_s, {}, u"Historique"_s },
        { u"fr_FR"_s, u"P"_s, {}, u"T"_s },
        { u"fr_FR"_s, u"V"_s, {}, u"V"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(in(c.locale, c.key, c.params), c.expected)
            << c.locale.toStdString() << " " << c.key.toStdString();
}

TEST_F(TranslationTable, DeliveryPeriodUsesThePluralLookup)
{
    translator.setLanguage(u"fr_FR"_s);
    const QString one = u"Within 24 hours"_s;
    const QString many = u"Between @min and @max days to deliver"_s;
    const QVariantMap days { { u"min"_s, 2 }, { u"max"_s, 4 } };
    EXPECT_EQ(translator.plural(one, many, 1, days), u"Sous 24 heures"_s);
    EXPECT_EQ(translator.plural(one, many, 2, days), u"Entre 2 et 4 jours de livraison"_s);
}

// A start in English keeps only the table English reaches; the French
// one is read by the switch that first reaches it, and answers from then on.
TEST(TranslationFile, AStartReadsOnlyTheTablesItsLanguageReaches)
{
    Translator t;
    ASSERT_TRUE(t.loadTables(Translator::defaultTablesPath(), u"en_GB"_s));
    EXPECT_EQ(t.tableNames(), QStringList { u"en_US"_s });
    t.setLanguage(u"en_GB"_s);
    EXPECT_EQ(t.text(u"logged_in"_s), u"logged in as @name with email @email"_s);
    EXPECT_EQ(t.text(u"Login"_s), u"Login"_s);
    t.setLanguage(u"fr_CM"_s);
    EXPECT_EQ(t.tableNames(), (QStringList { u"en_US"_s, u"fr_FR"_s }));
    EXPECT_EQ(t.text(u"Login"_s), u"Connexion"_s);
    // Back in English, nothing is read again and French stays at hand.
    t.setLanguage(u"en_US"_s);
    EXPECT_EQ(t.text(u"Login"_s), u"Login"_s);
    EXPECT_EQ(t.tableNames(), (QStringList { u"en_US"_s, u"fr_FR"_s }));
}

TEST(TranslationFile, ABrokenFileChangesNothing)
{
    Translator t;
    t.setTables({ { u"fr_FR"_s, { { u"Login"_s, u"Connexion"_s } } } });
    t.setLanguage(u"fr_FR"_s);
    EXPECT_FALSE(t.loadTables(u":/no/such/file.json"_s));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QByteArray &content : { QByteArray("not json"), QByteArray(R"({"fr_FR": {"Login": 3}})"),
             QByteArray(R"({"fr_FR": ["Login"]})"), QByteArray(R"(["fr_FR"])") }) {
        QFile file(dir.filePath(u"t.json"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_FALSE(t.loadTables(file.fileName())) << content.constData();
        EXPECT_EQ(t.text(u"Login"_s), u"Connexion"_s) << content.constData();
    }
}
