// The promotions and the shop's income statement against the fake server,
// a fresh store and a fresh data hub.

#include "features/promotions/controllers/PromotionController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "providers/UploadProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Settles.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The window runs from 7 March 09:00 to 9 March 09:00, 2024, in shop 3, and tests below lean on
// both. The name goes into the JSON text unescaped, so a quote or backslash in it would break the
// parse.
QByteArray promotionJson(qint64 id, const QString &name = u"Soldes"_s)
{
    return u"{\"id\":%1,\"name\":\"%2\",\"shop_id\":3,\"start_date\":\"2024-03-07T09:00:00\",\"end_date\":\"2024-03-09T09:00:00\"}"_s
        .arg(id)
        .arg(name)
        .toUtf8();
}

// Each test gets its own store, hub, controller and message list. The controller holds plain
// pointers to the shops, the hub and the messages, so the fixture must outlive it. Tests queue a
// reply on the server, run a call to its end with waitFor, then look at the returned value, the
// hub and the last message.
class PromotionTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // waitFor spins the event loop until the store is open, so the hub and the controller
        // below are handed a finished store.
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        // The id matches the shop_id in promotionJson and the 3 passed to the list and export
        // calls.
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        shops.setServiceBase(QUrl(u"https://service.example.test/api"_s));
        ListDependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.messages = &messages;
        // The lambda reads the member at each call, so a test moves time by assigning clock,
        // without building a new controller.
        uses.now = [this] { return clock; };
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        uses.uploads = &UploadProvider::instance();
        controller = std::make_unique<PromotionController>(std::move(uses));
    }
    void TearDown() override
    {
        // The controller goes first, while the hub, shops and messages it points to still exist.
        controller.reset();
        ApiTest::TearDown();
    }
    // New messages are appended, so the newest is the last row. With no message it returns an
    // empty string instead of asking for row -1.
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    const QList<Promotion> &hub() { return data->list<Promotion>().records(); }
    // Fills in the least that check() accepts: one item and a name. newPromotion must come first,
    // because toggling an item that is already on the form removes it, so a second fill over the
    // old form would drop the tea.
    void fillForm()
    {
        controller->newPromotion();
        controller->setText(u"name"_s, u"en"_s, u"Spring"_s);
        controller->setText(u"name"_s, u"fr"_s, u"Printemps"_s);
        controller->toggleItem(u"product"_s, 8, u"Tea"_s);
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses(nullptr, nullptr, &messages) };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<PromotionController> controller;
    // The day before the start in promotionJson, so a promotion built from it is still upcoming
    // until a test moves the clock.
    QDateTime clock { QDate(2024, 3, 6), QTime(9, 7, 2) };
};

// check() names one missing thing at a time, the items before the name, and an empty string means
// the form can be sent. The test walks through these answers in order, then saves.
TEST_F(PromotionTest, theFormWantsItemsThenANameAndSendsItsTextsPerLanguage)
{
    controller->newPromotion();
    EXPECT_EQ(controller->check(), u"Please add items to the promotion"_s);
    controller->toggleItem(u"type"_s, 8, u"Shoes"_s);
    // Toggled by kind and id: a product of the same id is another item.
    controller->toggleItem(u"product"_s, 8, u"Tea"_s);
    EXPECT_EQ(controller->items().size(), 2);
    // The same kind and id a second time takes the item off again. The product with id 8 stays, so
    // the next complaint is about the name and no longer about the items.
    controller->toggleItem(u"type"_s, 8, u"Shoes"_s);
    EXPECT_FALSE(controller->hasItem(u"type"_s, 8));
    EXPECT_TRUE(controller->hasItem(u"product"_s, 8));
    EXPECT_EQ(controller->check(), u"Please enter a name of the promotion"_s);
    controller->setText(u"name"_s, u"fr"_s, u"Printemps"_s);
    controller->setText(u"name"_s, u"en"_s, u"Spring"_s);
    EXPECT_EQ(controller->check(), QString());

    // The form has no id of its own yet. The 31 found after saving can only come from this reply,
    // which shows that the controller took over the server's record.
    server.on("POST", u"/api/promotions"_s, FakeReply::json(promotionJson(31, u"Spring"_s)));
    const auto saved = QCoro::waitFor(controller->saveNow());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(lastMessage(), u"Promotion saved"_s);
    EXPECT_EQ(controller->promotion().id, 31);
    EXPECT_FALSE(controller->busy());
    const JsonDoc body = JsonDoc::parse(server.lastRequest().body);
    // The name is sent as a string that itself holds JSON, one text per language, so it takes a
    // second parse to reach "fr". The items travel as a string too, not as an array.
    const JsonDoc names = JsonDoc::parse(body.root().text(u"name").toUtf8());
    EXPECT_EQ(names.root().text(u"fr"), u"Printemps"_s);
    EXPECT_TRUE(body.root().member(u"items").isString());
}

// A request without any reply keeps the promotion locally, while an answer that refuses it keeps
// nothing. Both return an empty result, so the difference shows in the message and in the number
// of records.
TEST_F(PromotionTest, twoSavedOfflineAreBothKeptAndListedAndARefusalMergesNothing)
{
    server.on("POST", u"/api/promotions"_s, FakeReply::noReply());
    for (int i = 0; i < 2; ++i) {
        fillForm();
        // Empty even though the promotion is kept: a value would mean that the server has it.
        EXPECT_FALSE(QCoro::waitFor(controller->saveNow()).has_value());
        EXPECT_FALSE(controller->busy());
    }
    EXPECT_EQ(lastMessage(), u"No internet access. You promotion will be saved once you are online."_s);
    EXPECT_EQ(hub().size(), 2);
    // The count of two in the store, as in the hub, shows that the second save did not overwrite
    // the first, although neither has an id from the server.
    EXPECT_EQ(objects->store->box<objectbox::Promotion>().count(), 2u);
    for (const objectbox::Promotion &p : objects->store->box<objectbox::Promotion>().getAll())
        EXPECT_NE(p.uid, u"0"_s);

    // Offline, the store's promotions are the list.
    data->list<Promotion>().removeIf([](const Promotion &) { return true; });
    // The hub was emptied just above, so the two records counted after loadLocal must have been
    // read from the store.
    data->setMode(DataController::Offline);
    QCoro::waitFor(controller->list().loadLocal(3));
    EXPECT_EQ(hub().size(), 2);
    EXPECT_EQ(controller->list().localPagination.total, 2);

    server.reset();
    // A 422 is an answer, not a lost connection, so its text is shown and the hub stays at the two
    // kept earlier.
    server.on("POST", u"/api/promotions"_s, FakeReply::error(422, u"Dates overlap"_s));
    fillForm();
    EXPECT_FALSE(QCoro::waitFor(controller->saveNow()).has_value());
    EXPECT_EQ(lastMessage(), u"Dates overlap"_s);
    EXPECT_FALSE(controller->busy());
    EXPECT_EQ(hub().size(), 2);
}

// The record leaves the hub once the server agrees. Two promotions are loaded so that a delete
// which took out too much would show.
TEST_F(PromotionTest, aDeleteTakesItOutAndARefusedOneSaysTheServersMessage)
{
    data->add(Promotion::fromJson(JsonDoc::parse(promotionJson(5)).root()), false);
    data->add(Promotion::fromJson(JsonDoc::parse(promotionJson(6)).root()), false);
    server.on("DELETE", u"/api/promotions/5"_s, FakeReply::error(403, u"Not yours"_s));
    EXPECT_FALSE(QCoro::waitFor(controller->deletePromotion(5)));
    EXPECT_EQ(lastMessage(), u"Not yours"_s);
    EXPECT_EQ(hub().size(), 2);
    // The loader must close on the refused path too, or it would stay over the screen.
    EXPECT_FALSE(messages.loaderOpen());

    server.reset();
    server.on("DELETE", u"/api/promotions/5"_s, FakeReply::json("{}"));
    // Answers a reload of the list with an empty page. Promotion 6 must still be in the hub
    // afterwards, so such a page does not clear what is already held.
    server.on("GET", u"/api/promotions"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    EXPECT_TRUE(QCoro::waitFor(controller->deletePromotion(5)));
    ASSERT_EQ(hub().size(), 1);
    EXPECT_EQ(hub().first().id, 6);
}

TEST_F(PromotionTest, aFetchSendsNothingForTheShownOrNoIdAndFlashSalesFillOnce)
{
    server.on("GET", u"/api/promotions/9"_s, FakeReply::json(promotionJson(9)));
    // The first call asks the server. The same id again and "0" both give the promotion already
    // shown, and "nine" is not a number and gives nothing, so four calls make one request.
    EXPECT_EQ(QCoro::waitFor(controller->getPromotion(u"9"_s))->id, 9);
    EXPECT_EQ(QCoro::waitFor(controller->getPromotion(u"9"_s))->id, 9);
    EXPECT_EQ(QCoro::waitFor(controller->getPromotion(u"0"_s))->id, 9);
    EXPECT_FALSE(QCoro::waitFor(controller->getPromotion(u"nine"_s)).has_value());
    EXPECT_EQ(server.requestCount(), 1);

    // The search: each word in the name or the description.
    Promotion p = Promotion::fromJson(JsonDoc::parse(promotionJson(10, u"Big Spring"_s)).root());
    p.description = u"Shoes and bags"_s;
    data->add(p, false);
    // The term is split at spaces and case is ignored: "spring" is found in the name "Big Spring"
    // and "BAGS" in the description "Shoes and bags". The doubled space adds no empty word. With
    // "socks", found in neither, the whole match fails.
    controller->setSearchTerm(u"spring  BAGS"_s);
    ASSERT_EQ(controller->getPromotions(std::nullopt).size(), 1);
    controller->setSearchTerm(u"spring socks"_s);
    EXPECT_TRUE(controller->getPromotions(3).isEmpty());

    server.reset();
    server.on("GET", u"/api/promotions"_s, FakeReply::json(("{\"data\":[" + promotionJson(4) + "]}")));
    QCoro::waitFor(controller->checkFlashSales());
    const FakeRequest asked = server.lastRequest();
    for (const QString &key :
        { u"flash"_s, u"with_future"_s, u"simple"_s, u"current"_s, u"active"_s, u"has_children"_s })
        EXPECT_EQ(asked.queryValue(key), u"1"_s) << key.toStdString();
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"5"_s);
    EXPECT_TRUE(controller->flashSalesChecked());
    ASSERT_EQ(controller->flashSales().size(), 1);

    // On the injected clock: before the start, running, then ended.
    const Promotion four = controller->flashSales().first();
    // 6 March 09:07 lies before the start on 7 March 09:00. Midnight of 8 March falls inside the
    // window, and 10 March is past the end on 9 March 09:00. The same record gives all three
    // answers, so the phase is worked out from the clock at each call.
    EXPECT_EQ(controller->phase(four), u"upcoming"_s);
    clock = QDateTime(QDate(2024, 3, 8), QTime(0, 0));
    EXPECT_EQ(controller->phase(four), u"running"_s);
    clock = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    EXPECT_EQ(controller->phase(four), u"ended"_s);
}

TEST_F(PromotionTest, exportsNameTheirPathsAndTheItemsOneHasTodaysWindowWithoutApi)
{
    const QString rows = controller->getPromotionsUrl(3);
    EXPECT_TRUE(rows.startsWith(u"https://service.example.test/api/promotions?id=0&per_page=20"_s))
        << rows.toStdString();
    EXPECT_TRUE(rows.contains(u"&api=true&shop=3"_s));
    // An empty list of statuses is still written, as "[]" in encoded form, and the download mark
    // closes the address.
    EXPECT_TRUE(rows.endsWith(u"statuses=%5B%5D&download=1"_s));
    const QString items = controller->getPromotionsProductsUrl(3);
    EXPECT_TRUE(items.startsWith(u"https://service.example.test/api/promotionproducts?"_s));
    EXPECT_FALSE(items.contains(u"api=true"_s));
    // The window runs from midnight of the clock's day up to the clock itself, here 00:00:00.000
    // to 09:07:02.000 on 6 March. In the address a space becomes "+" and a colon "%3A".
    EXPECT_TRUE(items.contains(
        u"group_by=day&date_start=2024-03-06+00%3A00%3A00.000&date_end=2024-03-06+09%3A07%3A02.000"_s))
        << items.toStdString();
}

// ---- The income statement --------------------------------------------------------------

TEST_F(PromotionTest, theIncomeStatementSendsItsFiltersAndKeepsItsStatementOnARefusal)
{
    // The id "0" yields a value without asking the server, as the request count of zero shows.
    EXPECT_TRUE(QCoro::waitFor(shops.getShopIncomeStatement(u"0"_s)).has_value());
    EXPECT_EQ(server.requestCount(), 0);

    server.on("GET", u"/api/v1/income_statement/3"_s,
        FakeReply::json("{\"records\":[{\"type\":\"header\",\"title\":\"Sales\",\"value\":\"100\"}],"
                        "\"currency_code\":\"XAF\",\"net_profit\":\"-20\"}"));
    const auto got = QCoro::waitFor(shops.getShopIncomeStatement(u"3"_s));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->netProfit, u"-20"_s);
    // No filter has been chosen yet, so the request carries no query at all.
    EXPECT_TRUE(server.lastRequest().query.isEmpty());
    EXPECT_FALSE(shops.incomeStatementLoading());

    ExpenseCategory rent;
    rent.id = 4;
    Warehouse branch;
    branch.id = 2;
    shops.toggleIncomeCategory(rent);
    shops.toggleIncomeWarehouse(branch);
    shops.setDateStart(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    server.reset();
    server.on("GET", u"/api/v1/income_statement/3"_s, FakeReply::error(500, u"Down"_s));
    // The call returns nothing on a refusal, but the statement loaded before stays readable, still
    // with its net profit of -20.
    EXPECT_FALSE(QCoro::waitFor(shops.getShopIncomeStatement(u"3"_s)).has_value());
    const FakeRequest asked = server.lastRequest();
    EXPECT_EQ(asked.queryValue(u"categories"_s), u"[4]"_s);
    EXPECT_EQ(asked.queryValue(u"date_start"_s), u"2024-03-01 00:00:00.000"_s);
    // The chosen branch is left out of this request, while the export address built below does
    // carry it as [2].
    EXPECT_FALSE(asked.query.hasQueryItem(u"warehouses"_s));
    EXPECT_EQ(shops.incomeStatement().netProfit, u"-20"_s);
    EXPECT_EQ(lastMessage(), u"Down"_s);

    const QString url = shops.getShopIncomeStatementUrl(u"3"_s);
    EXPECT_TRUE(url.contains(u"categories=%5B4%5D&warehouses=%5B2%5D&download=1"_s)) << url.toStdString();
    // Reset keeps the branches and the dates, and ends the range.
    shops.resetIncomeFilters();
    EXPECT_TRUE(shops.categories().isEmpty());
    EXPECT_EQ(shops.warehouses().size(), 1);
    // The dates themselves are kept, so this flag, not an empty date, tells whether the range
    // applies.
    EXPECT_FALSE(shops.filterByDate());
    // Without a shop id there is no address to build, so the result is empty.
    EXPECT_EQ(shops.getShopIncomeStatementUrl(u""_s), QString());
}

} // namespace
