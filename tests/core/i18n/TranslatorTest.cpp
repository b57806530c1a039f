/*
 * Checks the Translator on small hand-made tables. A lookup goes from the current language's table
 * to the fallback table and ends at the key itself, and placeholders are filled only after that.
 * makeTranslator gives the tests that call it an instance of their own, while the last test uses
 * the shared Translator::instance() behind the free functions and empties it again. Two tests
 * install the translator in Qt, so that qsTr and QCoreApplication::translate draw on the same
 * tables, and take it out at the end.
 */
#include "core/i18n/Translator.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Small tables shaped like the program's: English holds few rows, French many.
std::unique_ptr<Translator> makeTranslator(const QString &locale)
{
    auto t = std::make_unique<Translator>();
    // The tables differ on purpose: "logged_in" is only in the English one and "Terms " only in
    // the French one, so a result shows which table answered.
    t->setTables({
        { u"en_US"_s,
            { { u"Login"_s, u"Login"_s }, { u"New Shops"_s, u"Newcomers"_s },
                { u"logged_in"_s, u"logged in as @name with email @email"_s },
                { u"Pending Deliveries"_s, u"Pend. Deliveries"_s } } },
        { u"fr_FR"_s,
            { { u"Login"_s, u"Connexion"_s }, { u"New Shops"_s, u"Nouveaux venus"_s },
                { u"Terms "_s, u"Conditions "_s }, { u"Share\nit"_s, u"Partagez\nle"_s },
                { u"Within 24 hours"_s, u"Sous 24 heures"_s },
                { u"Between @min and @max days to deliver"_s,
                    u"Entre @min et @max jours de livraison"_s } } },
    });
    t->setLanguage(locale);
    return t;
}

} // namespace

TEST(Translator, LooksUpWithTheFallbacksOfEachLanguage)
{
    struct Case
    {
        const char *locale;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        // French: the French table, else the English one, else the key.
        { "fr_FR", u"Login"_s, u"Connexion"_s },
        { "fr_FR", u"logged_in"_s, u"logged in as @name with email @email"_s },
        { "fr_FR", u"No such key"_s, u"No such key"_s },
        // Another country reaches the French table through its language.
        { "fr_CM", u"New Shops"_s, u"Nouveaux venus"_s },
        { "fr", u"Login"_s, u"Connexion"_s },
        { "fr-CM", u"Login"_s, u"Connexion"_s },
        // English as start-up builds it from a stored "en".
        { "en_EN", u"New Shops"_s, u"Newcomers"_s },
        { "en_EN", u"Login"_s, u"Login"_s },
        { "en_US", u"Terms "_s, u"Terms "_s },
        // Any other language reads the English table, never the French.
        { "de_DE", u"Pending Deliveries"_s, u"Pend. Deliveries"_s },
        { "de_DE", u"Terms "_s, u"Terms "_s },
        { "de_DE", u"No such key"_s, u"No such key"_s },
    };
    for (const Case &c : cases) {
        // A new translator for each case, so no language set earlier can influence the answer.
        auto t = makeTranslator(QString::fromUtf8(c.locale));
        EXPECT_EQ(t->text(c.key), c.expected) << c.locale << " " << c.key.toStdString();
    }
}

TEST(Translator, ComparesKeysExactly)
{
    auto t = makeTranslator(u"fr_FR"_s);
    // The trailing space belongs to the key, as pieces like this are joined into sentences. Case,
    // a final full stop and a line break count as well.
    EXPECT_EQ(t->text(u"Terms "_s), u"Conditions "_s);
    EXPECT_EQ(t->text(u"Terms"_s), u"Terms"_s);
    EXPECT_EQ(t->text(u"login"_s), u"login"_s);
    EXPECT_EQ(t->text(u"Login."_s), u"Login."_s);
    EXPECT_EQ(t->text(u"Share\nit"_s), u"Partagez\nle"_s);
    EXPECT_EQ(t->text(u"Share it"_s), u"Share it"_s);
}

TEST(Translator, WithoutLocaleOrTablesEveryLookupIsTheKey)
{
    Translator none;
    none.setTables({ { u"fr_FR"_s, { { u"Login"_s, u"Connexion"_s } } } });
    EXPECT_EQ(none.text(u"Login"_s), u"Login"_s); // no locale yet

    Translator empty;
    empty.setLanguage(u"fr_FR"_s);
    EXPECT_EQ(empty.text(u"Login"_s), u"Login"_s); // no tables yet

    auto t = makeTranslator(u"fr_FR"_s);
    t->clearTables();
    EXPECT_EQ(t->text(u"Login"_s), u"Login"_s);
    EXPECT_TRUE(t->isEmpty());
    // text() gives the key back on a miss, which looks the same as a translation equal to its key;
    // find() tells the two apart.
    EXPECT_FALSE(t->find(u"Login"_s).has_value());
}

TEST(Translator, WithoutFallbackOtherLanguagesShowTheKey)
{
    auto t = makeTranslator(u"de_DE"_s);
    // An empty fallback cuts the way to the English table, which would have answered "Pend.
    // Deliveries".
    t->setFallbackLocale(QString());
    EXPECT_EQ(t->text(u"Pending Deliveries"_s), u"Pending Deliveries"_s);
}

TEST(Translator, LaterTablesReplaceOnesOfTheSameName)
{
    auto t = makeTranslator(u"fr_FR"_s);
    // A table is replaced as a whole and not merged row by row, while en_US, which is not named
    // here, stays.
    t->setTables({ { u"fr_FR"_s, { { u"Skip"_s, u"Passer"_s } } } });
    EXPECT_EQ(t->text(u"Skip"_s), u"Passer"_s);
    EXPECT_EQ(t->text(u"Login"_s), u"Login"_s); // the old French table is gone whole
    EXPECT_EQ(t->tableNames(), (QStringList { u"en_US"_s, u"fr_FR"_s }));
}

TEST(Translator, FillsPlaceholdersAfterLookup)
{
    auto t = makeTranslator(u"fr_FR"_s);
    // Parameters may be numbers or strings; both are written into the text that was found, not
    // into the key.
    EXPECT_EQ(t->text(u"Between @min and @max days to deliver"_s, { { u"min"_s, 2 }, { u"max"_s, u"5"_s } }),
        u"Entre 2 et 5 jours de livraison"_s);
    // A parameter fills every occurrence; one without a placeholder changes
    // nothing; a placeholder without a parameter stays as typed.
    EXPECT_EQ(Translator::fill(
                  u"*@title* and @title, @link"_s, { { u"title"_s, u"Fête"_s }, { u"other"_s, u"x"_s } }),
        u"*Fête* and Fête, @link"_s);
    // A name must follow the "@" directly, so "name" does not match inside "@username". In the
    // next lines an underscore after the name does not prevent the match, and of "@@" only the
    // second sign is used up.
    EXPECT_EQ(Translator::fill(u"Create @username"_s, { { u"name"_s, u"Ana"_s } }), u"Create @username"_s);
    EXPECT_EQ(Translator::fill(u"Hello _@name_,"_s, { { u"name"_s, u"Ana"_s } }), u"Hello _Ana_,"_s);
    EXPECT_EQ(Translator::fill(u"@@username"_s, { { u"username"_s, u"ana"_s } }), u"@ana"_s);
    EXPECT_EQ(Translator::fill(u"50 @ 3"_s, { { u"amount"_s, 1 } }), u"50 @ 3"_s);
    // A key with no table entry is filled as well.
    EXPECT_EQ(t->text(u"Total: @total"_s, { { u"total"_s, u"300 XAF"_s } }), u"Total: 300 XAF"_s);
}

TEST(Translator, FilledValuesAreNotFilledAgain)
{
    // A product title typed by a user must not pull in the link, and the
    // longer of two names that could match wins.
    EXPECT_EQ(Translator::fill(u"*@title* @link"_s,
                  { { u"link"_s, u"https://q.example/p/1"_s }, { u"title"_s, u"@link"_s } }),
        u"*@link* https://q.example/p/1"_s);
    // "to" is also the start of "total". Were the shorter name tried first, "@total" would become
    // "Btal" instead of 9.
    EXPECT_EQ(Translator::fill(u"@count of @total from @to"_s,
                  { { u"to"_s, u"B"_s }, { u"total"_s, 9 }, { u"count"_s, 3 } }),
        u"3 of 9 from B"_s);
}

TEST(Translator, PluralPicksTheSingularKeyOnlyForOne)
{
    auto t = makeTranslator(u"fr_FR"_s);
    const QString one = u"Within 24 hours"_s;
    const QString many = u"Between @min and @max days to deliver"_s;
    const QVariantMap params { { u"min"_s, 1 }, { u"max"_s, 3 } };
    EXPECT_EQ(t->plural(one, many, 1, params), u"Sous 24 heures"_s);
    // Zero takes the plural key in French too, although French grammar counts zero as singular:
    // the choice rests on the number alone.
    EXPECT_EQ(t->plural(one, many, 0, params), u"Entre 1 et 3 jours de livraison"_s);
    EXPECT_EQ(t->plural(one, many, 2, params), u"Entre 1 et 3 jours de livraison"_s);
}

TEST(Translator, SetLanguageSignalsOnlyOnChange)
{
    auto t = makeTranslator(u"en_US"_s);
    QSignalSpy spy(t.get(), &Translator::languageChanged);
    // The QLocale overload ends in the same name, "fr_FR", so setting that name as a string
    // afterwards is no change.
    t->setLanguage(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(t->localeName(), u"fr_FR"_s);
    t->setLanguage(u"fr_FR"_s);
    EXPECT_EQ(spy.count(), 1);
    // Clearing the language counts as a change and is signalled; from then on a lookup gives the
    // key.
    t->setLanguage(QString());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(t->text(u"Login"_s), u"Login"_s);
}

TEST(Translator, QtTranslationsAnswerFromTheTables)
{
    auto t = makeTranslator(u"fr_FR"_s);
    ASSERT_TRUE(QCoreApplication::installTranslator(t.get()));
    EXPECT_EQ(QCoreApplication::translate("Main", "Login"), u"Connexion"_s);
    // The source text comes from Qt here: QCoreApplication::translate falls back to it when no
    // installed translator has an answer.
    EXPECT_EQ(QCoreApplication::translate("Other", "No such key"), u"No such key"_s);
    // An unknown key leaves the answer to Qt (and to translators beneath).
    EXPECT_TRUE(t->translate("Main", "No such key").isNull());

    QJSEngine js;
    // A plain QJSEngine has no qsTr until this extension is installed.
    js.installExtensions(QJSEngine::TranslationExtension);
    EXPECT_EQ(js.evaluate(u"qsTr('New Shops')"_s).toString(), u"Nouveaux venus"_s);
    // Installed translators belong to the application, not to this test, so later tests must not
    // find this one.
    QCoreApplication::removeTranslator(t.get());
}

TEST(Translator, LanguageSwitchRetranslatesOpenViews)
{
    // Declared before the engine and the view, and so destroyed after them; the QML bindings hold
    // a plain pointer to it.
    auto t = makeTranslator(u"en_US"_s);
    QCoreApplication::installTranslator(t.get());
    QQmlEngine engine;
    // retranslate() runs the bindings that use qsTr again. Without this connection the open view
    // would keep the texts of the old language.
    QObject::connect(t.get(), &Translator::languageChanged, &engine, &QQmlEngine::retranslate);

    // Set before the component is created, because the period binding looks up i18n as soon as it
    // is first evaluated.
    engine.rootContext()->setContextProperty(u"i18n"_s, t.get());

    QQmlComponent component(&engine);
    // The period binding translates first and fills afterwards, so a switch of language repeats
    // both steps with the same numbers.
    component.setData(
        "import QtQml\nQtObject {\n"
        "  property string label: qsTr(\"New Shops\")\n"
        "  property string period: i18n.fillText(qsTr(\"Between @min and @max days to deliver\"),"
        " {min: 2, max: 5})\n"
        "}",
        QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(view->property("label").toString(), u"Newcomers"_s);
    // The English table has no row for this key, so the key itself is filled.
    EXPECT_EQ(view->property("period").toString(), u"Between 2 and 5 days to deliver"_s);

    t->setLanguage(u"fr_FR"_s);
    EXPECT_EQ(view->property("label").toString(), u"Nouveaux venus"_s);
    EXPECT_EQ(view->property("period").toString(), u"Entre 2 et 5 jours de livraison"_s);
    t->setLanguage(u"de_DE"_s);
    // German has no table and reads the English one; the French text must not linger from the
    // switch before.
    EXPECT_EQ(view->property("label").toString(), u"Newcomers"_s);
    QCoreApplication::removeTranslator(t.get());
}

TEST(Translator, FreeFunctionsUseTheProgramTranslator)
{
    // This instance is shared by the whole process, unlike the ones from makeTranslator.
    Translator *t = Translator::instance();
    t->setTables({ { u"fr_FR"_s, { { u"Order #@ref"_s, u"Commande #@ref"_s } } } });
    t->setLanguage(u"fr_FR"_s);
    EXPECT_EQ(tr_("Order #@ref", { { u"ref"_s, u"A-7"_s } }), u"Commande #A-7"_s);
    // Without parameters the text is translated but "@ref" stays as typed.
    EXPECT_EQ(tr_(u"Order #@ref"_s), u"Commande #@ref"_s);
    // A count of 3 picks the second key, so "a" is not looked up.
    EXPECT_EQ(trPlural_(u"a"_s, u"Order #@ref"_s, 3, { { u"ref"_s, 3 } }), u"Commande #3"_s);
    // Leaves the shared instance without tables and without a language, so tests that run later do
    // not inherit French texts.
    t->clearTables();
    t->setLanguage(QString());
}
