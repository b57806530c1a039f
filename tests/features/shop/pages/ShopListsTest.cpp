// The shop lists, the quick view of a shop, the shop search, a shop's
// catalogue and the shop's @username, through the running program against
// the fake server.

#include "ShopProgram.h"

#include "app/ProgramServiceList.h"
#include "controllers/shop/ShopChoice.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "platform/ProgramServices.h"
#include "screens/HomeActions.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// The shops the shop choice hands back, kept in `out`.
QCoro::Task<> chooseShops(QList<Shop> initial, std::optional<QList<Shop>> *out)
{
    QList<Shop> chosen = co_await ShopChoice::instance()->choose(std::move(initial));
    *out = std::move(chosen);
}

class ShopListsTest : public ShopProgram
{
protected:
    QList<FakeRequest> requestsTo(const QString &path) const
    {
        QList<FakeRequest> found;
        for (const FakeRequest &r : server->requests())
            if (r.path == path)
                found.append(r);
        return found;
    }
    // The requests for `path` whose query holds `key` = `value`.
    qsizetype asked(const QString &path, const QString &key, const QString &value) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : requestsTo(path))
            n += r.queryValue(key) == value;
        return n;
    }
    // Counted from the window's top-most item, popups' items included (the
    // content item is that item itself when nothing stands above it).
    int countShown(const QString &name) const
    {
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        int n = 0;
        countUnder(root, name, n);
        return n;
    }
    static void countUnder(QQuickItem *under, const QString &name, int &n)
    {
        for (QQuickItem *child : under->childItems()) {
            if (!child->isVisible())
                continue;
            n += child->objectName() == name;
            countUnder(child, name, n);
        }
    }
};

// "/shops" fills its grid from the shop search; a tap on a shop makes it
// current and opens its quick view: the shop's offers, its new and popular
// ones (it has sold some), one tile per category of the shop and the
// shop's action bar; "Details" opens the shop's page and closes the quick
// view.
TEST_F(ShopListsTest, TheShopsPageOpensAShopsQuickView)
{
    server->on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa Shoes",
        "order_products_count":3,"categories":[{"id":31,"name":"Shoes"},{"id":32,"name":"Bags"}]}],
        "meta":{"to":0,"current_page":1,"per_page":20}})"));
    server->on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(start(390));
    router()->offAll(u"/shops"_s);
    WAIT_FOR(shown(u"shopsPage"_s));
    WAIT_FOR(shown(u"shopView"_s));
    EXPECT_EQ(lastTo(u"/api/v1/shops"_s).queryValue(u"api"_s), u"true");
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_FOR(shown(u"shopPopup"_s) || shown(u"shopPopupGrid"_s));
    EXPECT_EQ(shops()->currentShopId(), 9);
    WAIT_FOR(asked(u"/api/v1/sells"_s, u"section"_s, u"new"_s) >= 1);
    // The popular section's own request; the category tiles ask for theirs
    // with their category.
    const auto popularOfTheShop = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : requestsTo(u"/api/v1/sells"_s))
            n += r.queryValue(u"section"_s) == u"popular" && r.queryValue(u"types"_s).isEmpty()
                && r.queryValue(u"shop"_s) == u"9";
        return n;
    };
    WAIT_EQ(popularOfTheShop(), 1);
    WAIT_FOR(asked(u"/api/v1/sells"_s, u"shop_id"_s, u"9"_s) >= 3);
    for (const FakeRequest &r : requestsTo(u"/api/v1/sells"_s)) {
        if (r.queryValue(u"section"_s) == u"new") {
            EXPECT_EQ(r.queryValue(u"new"_s), u"1");
            EXPECT_EQ(r.queryValue(u"shop"_s), u"9");
        }
    }
    WAIT_FOR(shown(u"shopSellsEmpty"_s));
    WAIT_EQ(countShown(u"categoryGrid"_s), 2);
    for (const QString &category : { u"31"_s, u"32"_s })
        WAIT_EQ(asked(u"/api/v1/sells"_s, u"types"_s, u'[' + category + u']'), 1);

    ASSERT_TRUE(tap(u"shopToolBarDetails"_s));
    WAIT_EQ(router()->location(), u"/shops/9"_s);
    WAIT_FOR(!shown(u"shopPopupGrid"_s));
    // A visitor's tabs, and no save bar.
    WAIT_FOR(shown(u"businessTabs"_s));
    EXPECT_EQ(textsOf(u"businessTabs"_s, "tabs"),
        (QStringList { u"Catalogue"_s, u"Promotions"_s, u"Details"_s, u"Reviews"_s }));
    EXPECT_FALSE(shown(u"saveShopButton"_s));
}

// A shop that has sold nothing shows no popular offers in its quick view;
// its category's tile shows the category's listings once they come, and the
// new offers' "See all" opens the popular listings.
TEST_F(ShopListsTest, AShopWithoutSalesShowsNoPopularOffers)
{
    server->on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa Shoes",
        "categories":[{"id":31,"name":"Shoes"}]}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    server->on("GET", u"/api/v1/sells"_s, FakeReply::json(R"({"data":[{"id":70,"type":"product","product":
        {"id":5,"title":"Sandal"}}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(start(390));
    router()->offAll(u"/shops"_s);
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_FOR(shown(u"shopSells_new"_s));
    WAIT_FOR(shown(u"mosaicTile_0"_s));
    EXPECT_FALSE(shown(u"shopSells_popular"_s));
    WAIT_FOR(shown(u"categoryGrid"_s) && find(u"categoryGrid"_s)->property("sellCount").toInt() == 1);
    EXPECT_TRUE(shown(u"gridContainerGrid"_s));
    // The tile's own request is the only popular one: the shop's popular
    // section is not asked for.
    EXPECT_EQ(asked(u"/api/v1/sells"_s, u"section"_s, u"popular"_s), 1);
    EXPECT_EQ(asked(u"/api/v1/sells"_s, u"types"_s, u"[31]"_s), 1);

    // The new offers' see-all dialog leads on to the popular listings (once
    // the section holds its offer: the category tile's own may come first).
    WAIT_FOR(find(u"shopSells_new"_s)->property("count").toInt() == 1);
    QMetaObject::invokeMethod(find(u"shopSellsGrid"_s), "tapped");
    WAIT_FOR(shown(u"sectionDialog"_s));
    ASSERT_TRUE(tap(u"sectionBottomBar"_s));
    WAIT_EQ(router()->location(), u"/sells/search?section=popular"_s);
}

// The quick view's follow toggle: a signed-out tap leads to the onboarding
// and closes the quick view; signed in, the follow shows at once and is
// sent, and a refusal brings back what it showed before. Under it stand the
// shop's own flash sales.
TEST_F(ShopListsTest, TheQuickViewFollowsTheShopAndShowsItsFlashSales)
{
    server->on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa Shoes",
        "follows_count":3}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    server->on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    server->on("GET", u"/api/promotions"_s, FakeReply::json(R"({"data":[
        {"id":41,"shop_id":9,"name":"Sandals week","is_flash":1,"start_date":"2026-01-01 00:00:00","end_date":"2036-01-01 00:00:00"},
        {"id":42,"shop_id":4,"name":"Elsewhere","is_flash":1,"start_date":"2026-01-01 00:00:00","end_date":"2036-01-01 00:00:00"}],
        "meta":{"to":0,"current_page":1,"per_page":5}})"));
    server->on(
        "POST", u"/api/follows"_s, FakeReply::json(R"({"id":4,"type":"shop","type_id":9,"status":1})"));
    server->on("POST", u"/api/follows"_s, FakeReply::error(500));
    ASSERT_NO_FATAL_FAILURE(start(390));
    startUp->registry().find<PromotionController>()->askFlashSales();
    router()->offAll(u"/shops"_s);
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_FOR(shown(u"shopFollow"_s));
    EXPECT_EQ(find(u"shopFollow"_s)->property("text").toString(), u"Follow (3)"_s);
    WAIT_EQ(countShown(u"flashSale_41"_s), 1);
    EXPECT_EQ(countShown(u"flashSale_42"_s), 0);

    ASSERT_TRUE(tap(u"shopFollow"_s));
    WAIT_EQ(router()->location(), u"/onboarding?&hideLeading=1"_s);
    WAIT_FOR(!shown(u"shopPopupGrid"_s));
    WAIT_EQ(countShown(u"shopFollow"_s), 0);
    EXPECT_TRUE(requestsTo(u"/api/follows"_s).isEmpty());

    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shops"_s);
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_EQ(countShown(u"shopFollow"_s), 1);
    ASSERT_TRUE(tap(u"shopFollow"_s));
    WAIT_EQ(find(u"shopFollow"_s)->property("text").toString(), u"Unfollow (4)"_s);
    WAIT_EQ(requestsTo(u"/api/follows"_s).size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(requestsTo(u"/api/follows"_s).first().body).object();
    EXPECT_EQ(sent.value(u"type"_s).toString(), u"shop"_s);
    EXPECT_EQ(sent.value(u"type_id"_s).toInteger(), 9);
    EXPECT_EQ(sent.value(u"status"_s), QJsonValue(true));

    ASSERT_TRUE(tap(u"shopFollow"_s));
    WAIT_EQ(requestsTo(u"/api/follows"_s).size(), 2);
    WAIT_EQ(find(u"shopFollow"_s)->property("text").toString(), u"Unfollow (4)"_s);
    EXPECT_EQ(QJsonDocument::fromJson(requestsTo(u"/api/follows"_s).last().body).object().value(u"status"_s),
        QJsonValue(false));
}

// The choice of several shops (the product's vendors): the page starts
// from the shops handed, a tap adds a shop or takes it out, and leaving
// hands the choice back and returns to the page before; the product form's
// "Select" of its vendors goes through it.
TEST_F(ShopListsTest, TheShopChoiceHandsBackTheShopsPicked)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shops"_s);
    WAIT_FOR(shown(u"shopsPage"_s));

    std::optional<QList<Shop>> got;
    Shop first;
    first.id = 2;
    first.title = u"Boutique"_s;
    QCoro::Task<> task = chooseShops({ first }, &got);
    WAIT_EQ(router()->location(), u"/myshops?select=1"_s);
    WAIT_FOR(shown(u"myShop_2"_s));
    EXPECT_TRUE(find(u"myShop_2"_s)->property("highlighted").toBool());
    ASSERT_TRUE(tap(u"myShop_2"_s));
    EXPECT_FALSE(find(u"myShop_2"_s)->property("highlighted").toBool());
    ASSERT_TRUE(tap(u"myShop_2"_s));
    EXPECT_TRUE(find(u"myShop_2"_s)->property("highlighted").toBool());
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(tap(u"myShopsBack"_s));
    WAIT_FOR(got.has_value());
    ASSERT_EQ(got->size(), 1);
    EXPECT_EQ(got->first().id, 2);
    WAIT_EQ(router()->location(), u"/shops"_s);

    // The product form's vendors: "Select" opens the choice on the product's
    // shops, and the shops chosen become the product's.
    ProductController *products = startUp->registry().find<ProductController>();
    HomeActions actions(*programServices());
    router()->to(actions.routeForSession(u"New Product"_s));
    WAIT_FOR(products->product().shops && products->product().shops->size() == 1);
    ASSERT_TRUE(tap(u"select_vendorsBlock"_s));
    WAIT_EQ(router()->location(), u"/myshops?select=1"_s);
    WAIT_FOR(shown(u"myShop_2"_s) && find(u"myShop_2"_s)->property("highlighted").toBool());
    ASSERT_TRUE(tap(u"myShop_2"_s));
    ASSERT_TRUE(tap(u"myShopsBack"_s));
    WAIT_FOR(products->product().shops && products->product().shops->isEmpty());
}

// The search button of the shops page opens the shop search; the shops
// matching the text submitted are asked for as typed, of the kind "shop",
// without a position, and the text is kept once among the shop searches.
TEST_F(ShopListsTest, TheShopSearchAsksForTheTextTyped)
{
    server->on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa Shoes"}],
        "meta":{"to":0,"current_page":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(start(820));
    router()->offAll(u"/shops"_s);
    WAIT_FOR(shown(u"shopsPage"_s));
    ASSERT_TRUE(tap(u"shopsSearch"_s));
    WAIT_FOR(shown(u"shopSearchField"_s));
    QQuickItem *field = find(u"shopSearchField"_s);
    field->setProperty("text", u"shoes"_s);
    QMetaObject::invokeMethod(field, "accepted");
    WAIT_FOR(asked(u"/api/v1/shops"_s, u"term"_s, u"shoes"_s) == 1);
    const FakeRequest sent = lastTo(u"/api/v1/shops"_s);
    EXPECT_EQ(sent.queryValue(u"type"_s), u"shop"_s);
    EXPECT_TRUE(sent.queryValue(u"latitude"_s).isEmpty());
    EXPECT_TRUE(sent.queryValue(u"distance"_s).isEmpty());
    WAIT_FOR(shown(u"shopSearchGrid"_s));
    const ShopSearchController *finder = startUp->registry().find<ShopSearchController>();
    ASSERT_NE(finder, nullptr);
    WAIT_EQ(finder->shops().size(), 1);
    ASSERT_EQ(finder->history().size(), 1);
    EXPECT_EQ(finder->history().first().query, u"shoes");
}

// A shop's catalogue makes the shop current and shows its wishes; a shop
// that cannot be loaded says so instead of waiting for ever.
TEST_F(ShopListsTest, TheCatalogueShowsTheShopOrSaysNoneWasFound)
{
    server->on("GET", u"/api/v1/shops/5"_s, FakeReply::json(R"({"id":5,"title":"Bonapriso"})"));
    server->on("GET", u"/api/v1/shops/6"_s, FakeReply::error(404));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    router()->offAll(u"/shop/catalog/5"_s);
    WAIT_FOR(shown(u"catalogWishes"_s));
    EXPECT_EQ(shops()->currentShopId(), 5);
    const FakeRequest sent = lastTo(u"/api/v1/shops/5"_s);
    EXPECT_TRUE(sent.queryValue(u"today"_s).isEmpty());
    EXPECT_EQ(sent.queryValue(u"statistics"_s), u"true");

    router()->offAll(u"/shop/catalog/6"_s);
    WAIT_FOR(shown(u"catalogNoShop"_s));
}

// The drawer's username line opens the @username dialog: the draft is the
// typed text without spaces, in small letters; a name taken keeps the
// dialog open with the reason; a name the server took closes it and the
// drawer shows it.
TEST_F(ShopListsTest, TheDrawerClaimsTheShopsUsername)
{
    server->on("POST", u"/api/users/create_username"_s, FakeReply::text("@#EXIST"));
    server->on("POST", u"/api/users/create_username"_s, FakeReply::text("myshop"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    menuShown();
    WAIT_FOR(shown(u"drawerUsername"_s));
    EXPECT_EQ(find(u"drawerUsername"_s)->property("text").toString(), u"Create @username");
    ASSERT_TRUE(tap(u"drawerUsernameButton"_s));
    WAIT_FOR(shown(u"shopUserNameField"_s));
    EXPECT_FALSE(find(u"shopUserNameSave"_s)->property("enabled").toBool());
    QQuickItem *editor = qvariant_cast<QQuickItem *>(find(u"shopUserNameField"_s)->property("editor"));
    ASSERT_NE(editor, nullptr);
    editor->setProperty("text", u" My Shop "_s);
    WAIT_EQ(shops()->usernameDraft(), u"myshop"_s);
    EXPECT_EQ(find(u"shopUserNamePreview"_s)->property("text").toString(), u"@myshop");
    WAIT_FOR(find(u"shopUserNameSave"_s)->property("enabled").toBool());

    ASSERT_TRUE(tap(u"shopUserNameSave"_s));
    MessageService *messages = MessageService::instance();
    WAIT_FOR(messages->rowCount() > 0
        && messages->data(messages->index(messages->rowCount() - 1), MessageService::MessageRole).toString()
            == u"This @username is already taken");
    EXPECT_TRUE(shown(u"shopUserNameField"_s));
    EXPECT_TRUE(shops()->currentShop().slug.isEmpty());
    const FakeRequest sent = lastTo(u"/api/users/create_username"_s);
    EXPECT_TRUE(sent.body.contains("\"username\":\"myshop\"")) << sent.body.toStdString();
    EXPECT_TRUE(sent.body.contains("\"shop\":\"2\"")) << sent.body.toStdString();

    ASSERT_TRUE(tap(u"shopUserNameSave"_s));
    WAIT_EQ(shops()->currentShop().slug, u"myshop"_s);
    WAIT_FOR(!shown(u"shopUserNameField"_s));
    WAIT_EQ(find(u"drawerUsername"_s)->property("text").toString(), u"@myshop"_s);
}

// The quick view's cell of promoted offers: the shop's promotion section is
// asked once, ten offers of every kind; a shop without any says so and its
// cell opens nothing. With five, three pictures and a cell of the other two;
// a tap opens the offers loaded, and their "See all" the listing search of
// promotions. A quick view goes as soon as the page under it is replaced.
TEST_F(ShopListsTest, TheQuickViewShowsThePromotedOffersAndGoesWithItsPage)
{
    const auto script = [this](const char *sells) {
        server->reset();
        server->on("GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa Shoes"}],
            "meta":{"to":0,"current_page":1,"per_page":20}})"));
        server->on("GET", u"/api/v1/sells"_s, FakeReply::json(sells));
    };
    script(R"({"data":[],"meta":{"to":0,"current_page":1,"per_page":10}})");
    ASSERT_NO_FATAL_FAILURE(start(390));
    router()->offAll(u"/shops"_s);
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_EQ(asked(u"/api/v1/sells"_s, u"section"_s, u"promotion"_s), 1);
    for (const FakeRequest &r : requestsTo(u"/api/v1/sells"_s)) {
        if (r.queryValue(u"section"_s) != u"promotion")
            continue;
        EXPECT_EQ(r.queryValue(u"shop"_s), u"9");
        EXPECT_EQ(r.queryValue(u"shop_id"_s), u"9");
        EXPECT_EQ(r.queryValue(u"per_page"_s), u"10");
        EXPECT_EQ(r.queryValue(u"page"_s), u"1");
        EXPECT_TRUE(r.query.hasQueryItem(u"type"_s));
        EXPECT_TRUE(r.queryValue(u"type"_s).isEmpty());
        EXPECT_FALSE(r.query.hasQueryItem(u"promotion_id"_s));
    }
    WAIT_FOR(shown(u"promotionSellsEmpty"_s));
    QMetaObject::invokeMethod(find(u"promotionSellsGrid"_s), "tapped");
    settle();
    EXPECT_FALSE(shown(u"sectionDialog"_s));

    router()->offAll(u"/"_s);
    WAIT_EQ(countShown(u"shopPopupGrid"_s), 0);
    EXPECT_EQ(countShown(u"promotionSells"_s), 0);

    script(R"({"data":[
        {"id":71,"type":"product","product":{"id":5,"title":"Sandal"}},
        {"id":72,"type":"product","product":{"id":6,"title":"Boot"}},
        {"id":73,"type":"product","product":{"id":7,"title":"Slipper"}},
        {"id":74,"type":"product","product":{"id":8,"title":"Clog"}},
        {"id":75,"type":"product","product":{"id":9,"title":"Mule"}}],
        "meta":{"to":5,"current_page":1,"per_page":10}})");
    router()->offAll(u"/shops"_s);
    ASSERT_TRUE(tap(u"shopView"_s));
    WAIT_FOR(shown(u"promotionSells"_s) && find(u"promotionSells"_s)->property("count").toInt() == 5);
    settle();
    QQuickItem *cell = find(u"promotionSells"_s);
    for (const QString &tile :
        { u"mosaicTile_0"_s, u"mosaicTile_1"_s, u"mosaicTile_2"_s, u"gridContainerMosaic"_s })
        EXPECT_NE(shownItemUnder(cell, tile), nullptr) << tile.toStdString();
    EXPECT_FALSE(shown(u"promotionSellsEmpty"_s));
    QMetaObject::invokeMethod(find(u"promotionSellsGrid"_s), "tapped");
    WAIT_FOR(shown(u"sectionDialog"_s));
    ASSERT_TRUE(tap(u"sectionBottomBar"_s));
    WAIT_EQ(router()->location(), u"/sells/search?section=promotion"_s);
    WAIT_EQ(countShown(u"shopPopupGrid"_s), 0);
}

} // namespace

// A shop page asks for its shop once, however often it is laid out again; a
// refusal ends on the error screen, never on endless loading, and its
// Reload asks again.
TEST_F(ShopListsTest, TheShopPageAsksOnceAndARefusalOffersReload)
{
    server->on("GET", u"/api/v1/shops/9"_s, FakeReply::error(403, u"Not yours"_s));
    server->on(
        "GET", u"/api/v1/shops/9"_s, FakeReply::json(R"({"id":9,"title":"Akwa","currency_code":"XAF"})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    const auto asked = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.method == "GET" && r.path == u"/api/v1/shops/9";
        return n;
    };
    router()->offAll(u"/shop/details/9"_s);
    WAIT_FOR(shown(u"errorScreen"_s));
    resize(390);
    resize(820);
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(shown(u"shopDetailsLoading"_s));

    ASSERT_TRUE(tap(u"reloadButton"_s));
    WAIT_FOR(shown(u"shopDetailsBody"_s));
    EXPECT_GE(asked(), 2);
    EXPECT_EQ(shops()->currentShopId(), 9);
}
