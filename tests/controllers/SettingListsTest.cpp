// The reference lists kept in the container "settings", the shop types and
// the status tables of the business lists.

#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "features/listings/controllers/SellController.h"
#include "support/ControllerUses.h"
#include "support/RowFields.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SettingListsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"settings"_s }));
        auth.onInit();
    }
    // A run's controller over the container "settings".
    std::unique_ptr<SettingController> run()
    {
        auto settings = std::make_unique<SettingController>(settingUses());
        settings->setSettingsContainer(box(u"settings"_s));
        settings->setAuthController(&auth);
        settings->setCategoryCache(&categories);
        settings->restoreLists();
        return settings;
    }
    void scriptLists()
    {
        server.on("GET", u"/api/languages"_s, FakeReply::json(R"({"data":[
            {"code":"fr","title":"Français du serveur","iso":"fr-FR"},{"code":"es","title":"Español","iso":"es-ES"}]})"));
        server.on("GET", u"/api/attributes"_s, FakeReply::json(R"({"data":[{"id":4,"code":"size"}]})"));
        server.on("GET", u"/api/transporters"_s, FakeReply::json(R"({"data":[{"id":2,"title":"DHL"}]})"));
        server.on("GET", u"/api/shop/roles"_s, FakeReply::json(R"({"data":[{"id":1,"name":"cashier"}]})"));
        server.on("GET", u"/api/types"_s,
            FakeReply::json(
                R"({"data":[{"id":9,"code":"food"}],"meta":{"current_page":1,"to":1,"per_page":500}})"));
    }
    static QStringList codes(const QList<Language> &languages)
    {
        QStringList out;
        for (const Language &l : languages)
            out << l.code + u'=' + l.title;
        return out;
    }
    ShopController shops { shopUses() };
    AuthController auth { sessionUses(&shops) };
    CategoryCache categories { nullptr };
};

TEST_F(SettingListsTest, theFirstRunFetchesEachListOnceAndTheNextRunAsksOnlyForTheTypes)
{
    auto first = run();
    EXPECT_EQ(codes(first->languages()), (QStringList { u"en=English"_s, u"fr=Français"_s }));
    EXPECT_TRUE(first->roles().isEmpty());
    EXPECT_EQ(first->reductionType(), u"amount");
    EXPECT_EQ(first->profitType(), u"amount");

    scriptLists();
    first->loadData();
    // Asked twice while the first is out: one request each.
    first->searchAttributesFromServer();
    first->searchLanguagesFromServer();
    WAIT_FOR(first->transporters().size() == 1 && first->attributes().size() == 1
        && first->shopTypes().size() == 1 && first->languages().size() == 3);
    // Signed out: no roles, no profile.
    EXPECT_EQ(count(u"/api/shop/roles"_s), 0);
    EXPECT_EQ(count(u"/api/attributes"_s), 1);
    EXPECT_EQ(count(u"/api/languages"_s), 1);
    // The built-in languages are kept where the server names them again.
    EXPECT_EQ(codes(first->languages()),
        (QStringList { u"en=English"_s, u"fr=Français du serveur"_s, u"es=Español"_s }));
    for (const FakeRequest &r : server.requests()) {
        if (r.path == u"/api/attributes") {
            EXPECT_EQ(r.queryValue(u"shop_id"_s), u"null");
        }
        if (r.path == u"/api/languages") {
            EXPECT_EQ(r.queryValue(u"with_counts"_s), u"1");
        }
    }
    ASSERT_EQ(categories.categories().size(), 1);
    EXPECT_EQ(categories.categories().first().id, 9);
    first->setReductionType(u"percentage"_s);

    // The next run restores the lists and asks only for the shop types.
    first.reset();
    const qsizetype before = server.requests().size();
    auto second = run();
    EXPECT_EQ(second->languages().size(), 3);
    EXPECT_EQ(second->attributes().size(), 1);
    EXPECT_EQ(second->transporters().size(), 1);
    EXPECT_EQ(second->shopTypes().size(), 1);
    EXPECT_EQ(second->reductionType(), u"percentage");
    second->loadData();
    // Of the lists: the first run's registration of its messaging token may
    // reach the server only now, on a busy machine.
    auto listsAskedSince = [&] {
        QStringList paths;
        for (qsizetype i = before; i < server.requests().size(); ++i)
            if (server.requests()[i].path != u"/api/firebase/no/token")
                paths.append(server.requests()[i].path);
        return paths;
    };
    WAIT_FOR(!listsAskedSince().isEmpty() && nothingInFlight());
    EXPECT_EQ(listsAskedSince(), QStringList { u"/api/types"_s });
}

// The local setting comes back at the next run; a stored one that cannot be read
// leaves the setting the program starts from.
TEST_F(SettingListsTest, theLocalSettingIsKeptAcrossRunsAndAnUnreadableOneLeavesTheDefault)
{
    auto first = run();
    EXPECT_FALSE(first->setting().showPassword);
    first->setSetting(Setting { .showPassword = true });
    first.reset();
    EXPECT_TRUE(run()->setting().showPassword);

    box(u"settings"_s)->write(u"setting"_s, R"({"showPassword":"yes"})");
    EXPECT_FALSE(run()->setting().showPassword);
}

TEST_F(SettingListsTest, signedInTheRolesAreFetchedAndReplaceTheList)
{
    auth.setLogged(true);
    scriptLists();
    auto settings = run();
    settings->loadData();
    WAIT_EQ(settings->roles().size(), 1);
    EXPECT_EQ(settings->roles().first().name, u"cashier");
    EXPECT_EQ(count(u"/api/shop/roles"_s), 1);
}

TEST_F(SettingListsTest, aReloadOfTheShopTypesStartsAgainForTheShopAndTheLastPageEndsThem)
{
    auto settings = run();
    // Replies in order: a first page, a reload's last page, a failure.
    server.on("GET", u"/api/types"_s, FakeReply::json(R"({"data":[{"id":1},{"id":2}],
        "meta":{"current_page":1,"to":2,"per_page":500}})"));
    server.on("GET", u"/api/types"_s,
        FakeReply::json(R"({"data":[{"id":2},{"id":7}],"meta":{"current_page":1,"to":0,"per_page":1000}})"));
    server.on("GET", u"/api/types"_s, FakeReply::error(500));
    ASSERT_TRUE(QCoro::waitFor(settings->searchTypeFromServer()));
    ASSERT_EQ(settings->shopTypes().size(), 2);

    // A reload's first page replaces the types.
    ASSERT_TRUE(QCoro::waitFor(settings->searchTypeFromServer(true, 7)));
    const FakeRequest sent = server.requests().last();
    EXPECT_EQ(sent.queryValue(u"per_page"_s), u"1000");
    EXPECT_EQ(sent.queryValue(u"page"_s), u"1");
    EXPECT_EQ(sent.queryValue(u"shop_id"_s), u"7");
    ASSERT_EQ(settings->shopTypes().size(), 2);
    EXPECT_EQ(settings->shopTypes().at(1).id.value_or(0), 7);
    // The categories met elsewhere stay; those of the rows are merged.
    EXPECT_EQ(categories.categories().size(), 3);

    // Past the last page nothing is asked unless reloaded.
    const qsizetype before = server.requests().size();
    EXPECT_TRUE(QCoro::waitFor(settings->searchTypeFromServer()));
    EXPECT_EQ(server.requests().size(), before);

    EXPECT_FALSE(QCoro::waitFor(settings->searchTypeFromServer(true)));
    EXPECT_EQ(settings->shopTypes().size(), 2);
}

TEST_F(SettingListsTest, theStatusTablesFollowTheLanguage)
{
    const struct
    {
        QVariantList table;
        QList<qint64> ids;
        QString firstLabel;
    } tables[] = {
        { SettingController(settingUses()).purchaseStatuses(), { -1, 0, 1, 2 }, u"Canceled"_s },
        { SettingController(settingUses()).expenseStatuses(), { -1, 0, 1 }, u"Rejected"_s },
        { SettingController(settingUses()).supplyStatuses(), { -1, 0, 1 }, u"Rejected"_s },
        { SettingController(settingUses()).promotionStatuses(), { -1, 0, 1 }, u"Cancelled"_s },
        { SettingController(settingUses()).trackableStatuses(), { -2, 0, 1 }, u"Bad"_s },
        { SettingController(settingUses()).customerStatuses(), { -100, -1, 0, 1, 2 }, u"All"_s },
        { SettingController(settingUses()).supplierStatuses(), { -100, 0, 1 }, u"All"_s },
    };
    for (const auto &t : tables) {
        QList<qint64> ids;
        for (const QVariant &entry : t.table) {
            ids << rowField(entry, "id").toLongLong();
            EXPECT_TRUE(rowField(entry, "color").toString().startsWith(u"#FF")) << t.firstLabel.toStdString();
        }
        EXPECT_EQ(ids, t.ids) << t.firstLabel.toStdString();
        EXPECT_EQ(rowField(t.table.first(), "label").toString(), t.firstLabel);
    }

    // A controller made in English relabels its tables after a switch.
    SettingController settings(settingUses());
    EXPECT_EQ(settings.weekDays().size(), 7);
    Translator *translator = Translator::instance();
    translator->setTables({ { u"fr_FR"_s,
        { { u"Paid"_s, u"Payé"_s }, { u"Sold"_s, u"Vendu"_s }, { u"Monday"_s, u"Lundi"_s } } } });
    translator->setLanguage(u"fr_FR"_s);
    settings.relabelOrderStatuses();
    const QString paid = settings.orderStatuses().at(4).toMap().value(u"label"_s).toString();
    const QString sold = settings.trackableStatuses().at(2).toMap().value(u"label"_s).toString();
    const QString monday = settings.weekDays().first();
    translator->clearTables();
    translator->setLanguage(QString());
    EXPECT_EQ(paid, u"Payé");
    EXPECT_EQ(sold, u"Vendu");
    EXPECT_EQ(monday, u"Lundi");
}

} // namespace
