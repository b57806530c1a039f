// Promotions and flash sales as the running program makes them: start-up's
// controllers, hub and store, its router and window, over the fake server.

#include "support/BackOfficeProgram.h"

#include "core/i18n/Translator.h"

#include <QInputMethodEvent>
#include <QScopeGuard>

namespace {

// A page of the shop's offers: tea without variants, and a shirt whose
// product has the variants S (91) and L (92).
const QByteArray kOffers
    = "{\"data\":[{\"id\":70,\"type\":\"product\",\"type_id\":8,\"shop_id\":3,\"price\":500,\"currency_"
      "code\":\"XAF\","
      "\"sellable\":{\"id\":8,\"title\":\"Green tea\",\"price\":500}},"
      "{\"id\":71,\"type\":\"product\",\"type_id\":9,\"shop_id\":3,\"price\":900,\"currency_code\":\"XAF\","
      "\"sellable\":{\"id\":9,\"title\":\"Red "
      "shirt\",\"price\":900,\"variants\":[{\"id\":91,\"name\":\"S\",\"price\":900},"
      "{\"id\":92,\"name\":\"L\",\"price\":1000}]}}],"
      "\"meta\":{\"to\":2,\"current_page\":1,\"per_page\":50,\"total\":2,\"last_page\":1}}";

using PromotionProgramTest = ExpenseProgramTest;

TEST_F(PromotionProgramTest, theStartScreenAsksForTheFlashSalesOnce)
{
    // Signed out, the program opens on the login page; signed in, "/" is
    // the start screen, which asks for the flash sales as it comes up.
    EXPECT_FALSE(promotions->flashSalesChecked());
    EXPECT_EQ(countTo(u"/api/promotions"_s), 0);
    startUp->router()->offAll(u"/"_s);
    WAIT_FOR(find(u"splashScreen"_s));
    WAIT_FOR(promotions->flashSalesChecked());
    EXPECT_EQ(countTo(u"/api/promotions"_s), 1);
    const std::optional<FakeRequest> asked = lastTo(u"/api/promotions"_s);
    EXPECT_EQ(asked->queryValue(u"flash"_s), u"1"_s);
    EXPECT_EQ(asked->queryValue(u"has_children"_s), u"1"_s);
    ASSERT_EQ(promotions->flashSales().size(), 1);
    EXPECT_TRUE(promotions->hasFlashSales());
}

TEST_F(PromotionProgramTest, twoPromotionsSavedOfflineAreBothListed)
{
    server.on("POST", u"/api/promotions"_s, FakeReply::noReply());
    const std::pair<QString, qint64> made[] = { { u"Spring"_s, 8 }, { u"Summer"_s, 9 } };
    for (const auto &[name, product] : made) {
        promotions->newPromotion();
        promotions->toggleItem(u"product"_s, double(product), name + u" tea"_s);
        promotions->setText(u"name"_s, u"en"_s, name);
        EXPECT_FALSE(QCoro::waitFor(promotions->saveNow()).has_value());
    }
    EXPECT_EQ(lastMessage(), u"No internet access. You promotion will be saved once you are online."_s);
    // Saved again, the second stays one entry here and in the store.
    EXPECT_FALSE(QCoro::waitFor(promotions->saveNow()).has_value());
    objectstore::Store &store = *startUp->objectBox()->store;
    ASSERT_EQ(store.box<objectbox::Promotion>().count(), 2u);
    ASSERT_EQ(store.box<objectbox::PromotionItem>().count(), 2u);
    // Each reads back its own item from the store.
    for (const objectbox::Promotion &kept : store.box<objectbox::Promotion>().getAll()) {
        const Promotion back = Promotion::fromObjectBox(store, kept);
        EXPECT_EQ(back.id, 0);
        EXPECT_FALSE(back.uid.isEmpty());
        ASSERT_EQ(back.items.size(), 1) << back.name.toStdString();
        EXPECT_EQ(back.items.first().typeId, back.name == u"Spring" ? 8 : 9);
    }

    // Offline the store's page merges with the two the hub already holds.
    DataController::instance()->setMode(DataController::Offline);
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsPage"_s));
    WAIT_FOR(promotions->localPagination().total == 2 && !promotions->localLoading());
    WAIT_EQ(find(u"promotionsList"_s)->property("count").toInt(), 2);
    EXPECT_EQ(DataController::instance()->list<Promotion>().size(), 2);

    // Once the server takes one, its copy kept here goes, items and all.
    server.reset();
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":31,\"name\":\"Summer\",\"shop_id\":3}"));
    ASSERT_TRUE(QCoro::waitFor(promotions->saveNow()).has_value());
    EXPECT_EQ(store.box<objectbox::Promotion>().count(), 1u);
    EXPECT_EQ(store.box<objectbox::PromotionItem>().count(), 1u);
    const QList<Promotion> held = DataController::instance()->list<Promotion>().records();
    EXPECT_EQ(
        std::count_if(held.cbegin(), held.cend(), [](const Promotion &p) { return p.name == u"Summer"; }), 1);
}

TEST_F(PromotionProgramTest, theLandingStartsWithATileOfEachFlashSaleThatOpensItsPage)
{
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,"
            "\"start_date\":\"2024-03-07T09:00:00\",\"end_date\":\"2024-03-09T09:00:00\",\"items\":["
            "{\"id\":1,\"type\":\"product\",\"type_id\":8,\"reduction\":12.5},"
            "{\"id\":2,\"type\":\"product\",\"type_id\":9,\"reduction\":0}]}]}"));
    startUp->router()->offAll(u"/"_s);
    WAIT_FOR(find(u"landing"_s));
    WAIT_FOR(promotions->flashSalesChecked());
    WAIT_FOR(find(u"promotionGrid_4"_s));
    QQuickItem *tile = find(u"promotionGrid_4"_s);
    // The cells are the card's loaders' items: found among the items the tile shows.
    const auto badgeOf = [tile](int item) -> QQuickItem * {
        QQuickItem *cell = shownItemUnder(tile, u"promotionGridItem_%1"_s.arg(item));
        return cell ? cell->findChild<QQuickItem *>(u"promotionGridBadge"_s) : nullptr;
    };
    WAIT_FOR(badgeOf(1));
    // The reduction cut to a whole number, small beside another item; none without one.
    EXPECT_TRUE(badgeOf(0)->isVisible());
    EXPECT_EQ(badgeOf(0)->property("text").toString(), u"12%"_s);
    EXPECT_EQ(badgeOf(0)->property("fontSize").toReal(), 9.0);
    EXPECT_FALSE(badgeOf(1)->isVisible());
    EXPECT_NE(shownItemUnder(tile, u"promotionGridCountdown"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(denyTheAddressBook());
    ASSERT_TRUE(click(u"promotionGrid_4"_s));
    WAIT_EQ(startUp->router()->location(), u"/promotions/4"_s);
}

TEST_F(PromotionProgramTest, thePromotionFormAt820OffersSaveAndRefusesItemsThenNameFirst)
{
    window->resize(820, 1180);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    WAIT_FOR(find(u"promotionFormSave"_s));
    EXPECT_NE(find(u"promotionFormAddItem"_s), nullptr);
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please add items to the promotion"_s);
    promotions->toggleItem(u"product"_s, 8, u"Tea"_s);
    // The item's row names what was picked.
    WAIT_FOR(find(u"promotionItem_product_8"_s));
    EXPECT_EQ(promotions->promotion().items.value(0).getTitle().trimmed(), u"Tea"_s);
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please enter a name of the promotion"_s);
    promotions->setText(u"name"_s, u"en"_s, u"Spring"_s);
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":12,\"name\":\"Spring\",\"shop_id\":3}"));
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Promotion saved"_s);
    EXPECT_EQ(promotions->promotion().id, 12);
}

TEST_F(PromotionProgramTest, wideThePromotionsAreATableAskedFromPageZeroWithARowMenuByRights)
{
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    // In place of the start screen's flash sales.
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"status\":1,\"reduction\":15,"
            "\"reduction_type\":\"amount\"},{\"id\":0,\"name\":\"Draft\",\"shop_id\":3,\"status\":0,"
            "\"reduction\":5,\"reduction_type\":\"percentage\"}],"
            "\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":2,\"per_page\":20,\"total\":2}}"));
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsDesktop"_s));
    WAIT_FOR(lastTo(u"/api/promotions"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/promotions"_s);
    for (const auto &[key, value] : { std::pair { u"page"_s, u"0"_s }, { u"per_page"_s, u"20"_s },
             { u"order_by"_s, u"updated_at"_s }, { u"direction"_s, u"DESC"_s }, { u"shop_id"_s, u"3"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    QObject *model = dialog(u"promotionsTableModel"_s);
    ASSERT_NE(model, nullptr);
    auto *table = qvariant_cast<PagedTableModel *>(model->property("table"));
    ASSERT_NE(table, nullptr);
    WAIT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->data(table->index(0, 7)).toString(), u"15.0"_s);
    EXPECT_EQ(table->data(table->index(1, 7)).toString(), u"5.0%"_s);
    const auto actionsOf = [model](int row) {
        QVariantList out;
        QMetaObject::invokeMethod(model, "rowActions", Q_RETURN_ARG(QVariantList, out), Q_ARG(int, row));
        QStringList names;
        for (const QVariant &entry : out)
            names.append(entry.value<OrderRowAction>().action);
        return names;
    };
    EXPECT_EQ(actionsOf(0), (QStringList { u"view"_s, u"edit"_s, u"share"_s, u"delete"_s }));
    // A promotion the server does not hold cannot be deleted.
    EXPECT_EQ(actionsOf(1), (QStringList { u"view"_s, u"edit"_s, u"share"_s }));
}

TEST_F(PromotionProgramTest, aPromotionPageCountsToTheStartThenTheEndThenSaysItEnded)
{
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json("{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"start_date\":\"2024-03-07T09:00:00\","
                        "\"end_date\":\"2024-03-09T09:00:00\"}"));
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"promotionView"_s));
    QQuickItem *view = find(u"promotionView"_s);
    CountdownClock clock;
    clock.setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    view->setProperty("clock", QVariant::fromValue(&clock));
    WAIT_EQ(promotions->promotion().id, 9);
    WAIT_FOR(find(u"promotionViewPhase"_s));
    WAIT_EQ(find(u"promotionViewPhase"_s)->property("text").toString(), u"Starts in"_s);
    clock.setFixed(QDateTime(QDate(2024, 3, 8), QTime(9, 0)));
    WAIT_EQ(find(u"promotionViewPhase"_s)->property("text").toString(), u"Ends in"_s);
    // The offers take the page's height less its head, not a fixed 400.
    WAIT_FOR(find(u"promotionViewSells"_s));
    EXPECT_DOUBLE_EQ(find(u"promotionViewSells"_s)->height(), view->height() - 160);
    clock.setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    WAIT_FOR(find(u"promotionViewEnded"_s));
    EXPECT_EQ(find(u"promotionViewEnded"_s)->property("text").toString(), u"This promotion has ended"_s);
    // Ended, it shows its dates and no offers.
    WAIT_FOR(!find(u"promotionViewSells"_s));
    ASSERT_TRUE(find(u"promotionViewDates"_s));
    EXPECT_TRUE(find(u"promotionViewDates"_s)->property("text").toString().contains(u" - "_s));
}

// A promotion's page opened, then another's: the first one's reply, come
// last, does not take the second's place on its page.
TEST_F(PromotionProgramTest, aLateReplyForThePageOpenedBeforeLeavesTheOneOpenedSince)
{
    server.on("GET", u"/api/promotions/7"_s,
        FakeReply::json("{\"id\":7,\"name\":\"Spring\",\"shop_id\":3}").delayed(700));
    server.on("GET", u"/api/promotions/8"_s, FakeReply::json("{\"id\":8,\"name\":\"Summer\",\"shop_id\":3}"));
    startUp->router()->offAll(u"/promotions/7"_s);
    WAIT_EQ(server.requestsTo("GET", u"/api/promotions/7"_s).size(), 1);
    startUp->router()->offAll(u"/promotions/8"_s);
    const auto title = [this] {
        QQuickItem *view = find(u"promotionView"_s);
        return view ? view->property("titleText").toString() : QString();
    };
    WAIT_EQ(title(), u"Summer"_s);
    // The first reply came: its promotion joins the hub's list all the same.
    WAIT_FOR(std::ranges::any_of(DataController::instance()->list<Promotion>().records(),
        [](const Promotion &p) { return p.id == 7; }));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(title(), u"Summer"_s);
    EXPECT_EQ(promotions->promotion().id, 8);
    EXPECT_EQ(promotions->openState(), 1);
}

// A promotion page opened before its promotion starts: its listings say so,
// with "Reload", and hold back; once the start passes while the page is open
// the notice goes and the listings show, without a tap.
TEST_F(PromotionProgramTest, aPromotionPageShowsItsListingsOnceItStarts)
{
    const QDateTime starts = QDateTime::currentDateTime().addSecs(2);
    const QString format = u"yyyy-MM-dd HH:mm:ss"_s;
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json(
            u"{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"photo_url\":\"file:///nowhere/s.jpg\","
            "\"start_date\":\"%1\",\"end_date\":\"%2\"}"_s
                .arg(starts.toString(format), starts.addDays(3).toString(format))
                .toUtf8()));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json("{\"data\":[{\"id\":3,\"type\":\"product\",\"type_id\":3,\"shop_id\":3,\"price\":400,"
                        "\"sellable\":{\"id\":3,\"title\":\"Shoe\",\"price\":400,\"shop_id\":3}}],"
                        "\"meta\":{\"current_page\":1,\"to\":1,\"total\":1,\"per_page\":20}}"));
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"sellsPromotionNotStarted"_s));
    EXPECT_NE(find(u"sellsPromotionReload"_s), nullptr);
    EXPECT_EQ(find(u"sellsListing"_s), nullptr) << "the listings wait for the start";
    // The listings' head tells the promotion: the page's own countdown steps aside.
    EXPECT_EQ(find(u"promotionViewCountdown"_s), nullptr);
    WAIT_FOR(QDateTime::currentDateTime() > starts);
    WAIT_FOR(!find(u"sellsPromotionNotStarted"_s));
    WAIT_FOR(find(u"sellsListing"_s));
}

// In the swipe style on a phone, a promotion's listings open on a page of
// the promotion (its name and countdown) and each listing carries it.
TEST_F(PromotionProgramTest, theSwipedListingsOfAPromotionOpenOnItsHeadAndCarryIt)
{
    const QString format = u"yyyy-MM-dd HH:mm:ss"_s;
    const QDateTime now = QDateTime::currentDateTime();
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json(u"{\"id\":9,\"name\":\"Spring\",\"description\":\"A tenth off\",\"shop_id\":3,"
                        "\"start_date\":\"%1\",\"end_date\":\"%2\"}"_s
                            .arg(now.addDays(-1).toString(format), now.addDays(3).toString(format))
                            .toUtf8()));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json("{\"data\":[{\"id\":3,\"type\":\"product\",\"type_id\":3,\"shop_id\":3,\"price\":400,"
                        "\"sellable\":{\"id\":3,\"title\":\"Shoe\",\"price\":400,\"shop_id\":3}}],"
                        "\"meta\":{\"current_page\":1,\"to\":1,\"total\":1,\"per_page\":20}}"));
    SellController::instance()->chooseStyle(u"swipe"_s);
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"sellsSwipeView"_s));
    WAIT_FOR(find(u"sellsSwipePromotion"_s));
    QQuickItem *head = find(u"sellsSwipePromotion"_s);
    bool named = false;
    for (QQuickItem *child : head->childItems())
        named = named || child->property("text").toString() == u"Spring"_s;
    EXPECT_TRUE(named) << "the promotion's name heads its listings";
    EXPECT_NE(find(u"sellsSwipeCountdown"_s), nullptr);
    // The listing's tile counts down to the promotion as well.
    QQuickItem *swipe = find(u"sellsSwipeView"_s);
    // The tiles the view made for its listings, wherever they stand under it.
    const std::function<bool(QQuickItem *)> promotedUnder = [&promotedUnder](QQuickItem *under) {
        for (QQuickItem *tile : under->childItems()) {
            if (tile->metaObject()->indexOfProperty("product") >= 0 && tile->isVisible()) {
                const Product shown = tile->property("product").value<Product>();
                if (shown.title == u"Shoe"_s)
                    return shown.promotion && shown.promotion->id == 9;
            }
            if (promotedUnder(tile))
                return true;
        }
        return false;
    };
    const auto promotedTile = [&] { return promotedUnder(swipe); };
    WAIT_FOR(promotedTile());
    SellController::instance()->chooseStyle(u"grid"_s);
}

// The owner goes straight to Promotions -> Add: the offer picker pages the
// shop's offers from the server, keeps them here, and its toggles make the
// promotion's items, whose reduction and quantity are then edited and sent.
TEST_F(PromotionProgramTest, anOwnerStraightOnTheFormPicksServerOffersAndSavesAProductPromotion)
{
    server.on("GET", u"/api/sells"_s, FakeReply::json(kOffers));
    promotions->newPromotion();
    promotions->setReduction(10, u"percentage"_s);
    ASSERT_TRUE(DataController::instance()->list<Sell>().records().isEmpty());
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionOfferRow_1"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/sells"_s);
    ASSERT_TRUE(asked);
    for (const auto &[key, value] :
        { std::pair { u"shop_id"_s, u"3"_s }, { u"per_page"_s, u"50"_s }, { u"my"_s, u"true"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    // The page is kept in the hub and in the store.
    WAIT_EQ(startUp->objectBox()->store->box<objectbox::Sell>().count(), 2u);
    EXPECT_EQ(DataController::instance()->list<Sell>().size(), 2);

    // A plain offer toggles by its row; the shirt offers its variants and "Select All".
    EXPECT_FALSE(find(u"promotionOfferAll_0"_s));
    ASSERT_TRUE(click(u"promotionOfferRow_0"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 8));
    ASSERT_TRUE(click(u"promotionVariant_1_0"_s));
    WAIT_FOR(promotions->hasItem(u"variant"_s, 91));
    EXPECT_FALSE(find(u"promotionVariant_1_1"_s)->property("highlighted").toBool());
    ASSERT_TRUE(click(u"promotionOfferAll_1"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 9));
    // The whole product holds every variant; the variant picked before stays.
    WAIT_FOR(find(u"promotionVariant_1_1"_s)->property("highlighted").toBool());
    EXPECT_TRUE(promotions->hasItem(u"variant"_s, 91));
    // Tapped again, an offer goes.
    ASSERT_TRUE(click(u"promotionVariant_1_0"_s));
    WAIT_FOR(!promotions->hasItem(u"variant"_s, 91));
    // Items carry the promotion's reduction of the moment and the offer's titles.
    const QList<PromotionProduct> items = promotions->promotion().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).reduction, 10);
    EXPECT_EQ(items.at(0).reductionType, u"percentage"_s);
    EXPECT_EQ(items.at(0).getTitle().trimmed(), u"Green tea"_s);
    EXPECT_EQ(items.at(1).getTitle().trimmed(), u"Red shirt"_s);

    // Two words: an offer whose title holds either is shown.
    QQuickItem *offersPicker = find(u"promotionOffers"_s);
    ASSERT_NE(offersPicker, nullptr);
    auto *paging = qvariant_cast<QObject *>(offersPicker->property("model"));
    auto *searchBox = qvariant_cast<QObject *>(offersPicker->property("searchField"));
    ASSERT_NE(paging, nullptr);
    ASSERT_NE(searchBox, nullptr);
    for (const auto &[typed, shown] :
        { std::pair { u"red tea"_s, 2 }, { u"shirt"_s, 1 }, { u"blue"_s, 0 } }) {
        searchBox->setProperty("text", typed);
        const int want = shown;
        WAIT_EQ(paging->property("count").toInt(), want);
    }
    searchBox->setProperty("text", QString());

    // Closed, the sheet leaves the items, each with its reduction and quantity.
    QObject *sheet = dialog(u"promotionAddSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!popupShown(u"promotionAddSheet"_s));
    ASSERT_TRUE(click(u"promotionFormItemsTab"_s));
    WAIT_FOR(find(u"quantity-product-8"_s));
    QMetaObject::invokeMethod(find(u"quantity-product-8"_s), "increment");
    WAIT_EQ(promotions->promotion().items.at(0).quantity, 1);
    QMetaObject::invokeMethod(find(u"quantity-product-8"_s), "increment");
    ASSERT_TRUE(find(u"price-product-9"_s));
    EXPECT_EQ(find(u"price-product-9"_s)->property("value").toInt(), 10);
    QMetaObject::invokeMethod(find(u"price-product-9"_s), "increment");
    WAIT_EQ(promotions->promotion().items.at(0).quantity, 2);
    WAIT_EQ(promotions->promotion().items.at(1).reduction, 11.0);
    // The item search hides the other item, which comes back, unchanged, when cleared.
    promotions->setItemSearchTerm(u"SHIRT"_s);
    WAIT_FOR(!find(u"promotionItem_product_8"_s));
    EXPECT_TRUE(find(u"promotionItem_product_9"_s));
    promotions->setItemSearchTerm(QString());
    WAIT_FOR(find(u"quantity-product-8"_s));
    EXPECT_EQ(find(u"quantity-product-8"_s)->property("value").toInt(), 2);

    promotions->setText(u"name"_s, u"en"_s, u"Spring"_s);
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":12,\"name\":\"Spring\",\"shop_id\":3}"));
    ASSERT_TRUE(click(u"promotionFormDetailsTab"_s));
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Promotion saved"_s);
    const std::optional<FakeRequest> posted = lastTo(u"/api/promotions"_s);
    ASSERT_TRUE(posted);
    const QJsonObject body = QJsonDocument::fromJson(posted->body).object();
    const QJsonArray sent = QJsonDocument::fromJson(body.value(u"items"_s).toString().toUtf8()).array();
    ASSERT_EQ(sent.size(), 2) << posted->body.toStdString();
    EXPECT_EQ(sent.at(0)[u"type"_s].toString(), u"product"_s);
    EXPECT_EQ(sent.at(0)[u"type_id"_s].toInteger(), 8);
    EXPECT_EQ(sent.at(0)[u"quantity"_s].toInteger(), 2);
    EXPECT_EQ(sent.at(1)[u"type_id"_s].toInteger(), 9);
    EXPECT_EQ(sent.at(1)[u"reduction"_s].toDouble(), 11.0);
}

// "Add Categories" pages the shop's categories from the server, searches
// them and loads more; a tapped one is an item, and the pages join the
// program's categories.
TEST_F(PromotionProgramTest, theCategoryPickerPagesTheShopsCategoriesIntoThePromotion)
{
    const auto category = [](int id, const char *name) {
        return u"{\"id\":%1,\"name\":\"%2\",\"products_count\":3}"_s.arg(id).arg(QString::fromLatin1(name));
    };
    server.on("GET", u"/api/types"_s,
        FakeReply::json(
            u"{\"data\":[%1,%2],\"meta\":{\"current_page\":1,\"to\":2,\"total\":3,\"per_page\":2}}"_s
                .arg(category(41, "Shoes"), category(42, "Hats"))
                .toUtf8()));
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionAddCategories"_s));
    ASSERT_TRUE(click(u"promotionAddCategories"_s));
    WAIT_FOR(find(u"categoryRow_42"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/types"_s);
    ASSERT_TRUE(asked);
    for (const auto &[key, value] :
        { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s }, { u"with_count"_s, u"1"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    const QList<Category> known = SellController::instance()->categories();
    EXPECT_TRUE(std::any_of(known.cbegin(), known.cend(), [](const Category &c) { return c.id == 42; }));

    ASSERT_TRUE(click(u"categoryRow_41"_s));
    WAIT_FOR(promotions->hasItem(u"type"_s, 41));
    ASSERT_TRUE(click(u"categoryRow_41"_s));
    WAIT_FOR(!promotions->hasItem(u"type"_s, 41));

    QQuickItem *picker = find(u"promotionCategories"_s);
    ASSERT_NE(picker, nullptr);
    auto *searchBox = qvariant_cast<QObject *>(picker->property("searchField"));
    ASSERT_NE(searchBox, nullptr);
    searchBox->setProperty("text", u"hat"_s);
    WAIT_FOR(!find(u"categoryRow_41"_s));
    EXPECT_NE(find(u"categoryRow_42"_s), nullptr);
    searchBox->setProperty("text", QString());

    // The next page is asked for from the picker's foot.
    server.on("GET", u"/api/types"_s,
        FakeReply::json(u"{\"data\":[%1],\"meta\":{\"current_page\":2,\"to\":0,\"total\":3,\"per_page\":2}}"_s
                            .arg(category(43, "Bags"))
                            .toUtf8()));
    WAIT_FOR(find(u"pickerLoadMore"_s));
    ASSERT_TRUE(click(u"pickerLoadMore"_s));
    WAIT_FOR(find(u"categoryRow_43"_s));
}

// Offline the offer picker asks nothing and pages the shop's stored offers.
TEST_F(PromotionProgramTest, offlineTheOfferPickerListsTheStoredOffers)
{
    objectstore::Store &store = *startUp->objectBox()->store;
    Sell tea;
    tea.id = 70;
    tea.type = u"product"_s;
    tea.typeId = 8;
    tea.shopId = 3;
    Product teaProduct;
    teaProduct.id = 8;
    teaProduct.title = u"Green tea"_s;
    tea.product = teaProduct;
    tea.toObjectBox(store);
    DataController::instance()->setMode(DataController::Offline);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionOfferRow_0"_s));
    EXPECT_EQ(countTo(u"/api/sells"_s), 0);
    ASSERT_TRUE(click(u"promotionOfferRow_0"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 8));
}

// The banner of each language is uploaded to the promotions' folder; the
// current language's is also the promotion's picture. "Status" sets 1 or 0.
TEST_F(PromotionProgramTest, theBannerOfALanguageIsUploadedAndRemovedAndTheStatusSwitchSetsTheStatus)
{
    // Tall enough that the whole details column is in reach.
    window->resize(390, 1400);
    WAIT_EQ(window->contentItem()->height(), 1400.0);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    // A first name in English makes the map of both languages.
    ASSERT_EQ(promotions->currentLanguage(), u"en"_s);
    promotions->setText(u"name"_s, u"fr"_s, u"Printemps"_s);
    EXPECT_TRUE(promotions->promotion().name.isEmpty());
    EXPECT_EQ(promotions->promotion().label.value(u"en").toText(), QString());
    EXPECT_EQ(promotions->promotion().label.value(u"fr").toText(), u"Printemps"_s);

    const QString picture = path() + u"/banner.png"_s;
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    // As the file picker would have handed it over.
    LocalFiles::noteOwn(picture);
    server.on(
        "POST", u"/api/fileupload"_s, FakeReply::json("{\"id\":5,\"url\":\"https://cdn.example/b.png\"}"));
    ASSERT_TRUE(click(u"promotionBannerEdit"_s));
    WAIT_FOR(openPopup(u"promotionBannerSheet"_s));
    WAIT_FOR(find(u"promotionBannerPicture_fr"_s));
    EXPECT_FALSE(find(u"promotionBannerRemove_en"_s));
    promotions->uploadBanner(u"en"_s, { picture });
    WAIT_EQ(promotions->promotion().photoUrl, u"https://cdn.example/b.png"_s);
    const std::optional<FakeRequest> sent = lastTo(u"/api/fileupload"_s);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->body.contains("/photos/promotions/")) << sent->body.left(400).toStdString();
    promotions->uploadBanner(u"fr"_s, { picture });
    WAIT_EQ(promotions->photoOf(u"fr"_s), u"https://cdn.example/b.png"_s);
    ASSERT_TRUE(click(u"promotionBannerRemove_en"_s));
    WAIT_EQ(promotions->promotion().photoUrl, QString());
    // The entry stays, empty, so "Remove" is still offered; French keeps its own.
    EXPECT_TRUE(find(u"promotionBannerRemove_en"_s));
    EXPECT_EQ(promotions->photoOf(u"fr"_s), u"https://cdn.example/b.png"_s);
    QMetaObject::invokeMethod(dialog(u"promotionBannerSheet"_s), "close");
    WAIT_FOR(!popupShown(u"promotionBannerSheet"_s));

    // A typed reduction keeps its sign off and its decimals while it is typed.
    QQuickItem *reduction = find(u"promotionReduction"_s);
    ASSERT_NE(reduction, nullptr);
    reduction->forceActiveFocus();
    reduction->setProperty("text", QString());
    for (const char key : std::string("-12.5"))
        QTest::keyClick(window, key);
    WAIT_EQ(promotions->promotion().reduction, 12.5);
    EXPECT_EQ(find(u"promotionReduction"_s)->property("text").toString(), u"-12.5"_s);
    // A text pasted that is no amount leaves it, where a number reader
    // takes Infinity, 0 or 12.
    for (const QString &typed : { u"Infinity"_s, u"1e400"_s, u"0x10"_s, u"12abc"_s }) {
        reduction->setProperty("text", QString());
        QInputMethodEvent paste;
        paste.setCommitString(typed);
        QCoreApplication::sendEvent(reduction, &paste);
        EXPECT_EQ(find(u"promotionReduction"_s)->property("text").toString(), typed);
        EXPECT_EQ(promotions->promotion().reduction, 12.5) << qPrintable(typed);
    }
    ASSERT_TRUE(click(u"promotionReductionAmount"_s));
    WAIT_EQ(promotions->promotion().reductionType, u"amount"_s);
    EXPECT_TRUE(find(u"promotionReductionAmount"_s)->property("highlighted").toBool());
    EXPECT_EQ(promotions->promotion().reduction, 12.5);

    ASSERT_TRUE(click(u"promotionStatus"_s));
    WAIT_EQ(promotions->promotion().status, 1);
    ASSERT_TRUE(click(u"promotionStatus"_s));
    WAIT_EQ(promotions->promotion().status, 0);
}

// The search suggestions' flash-sale strip asks its own page of current
// promotions once, and draws each with its picture and, for a percentage,
// its reduction badge.
TEST_F(PromotionProgramTest, theFlashSaleStripAsksItsOwnPageAndBadgesPercentages)
{
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,\"reduction\":10,"
            "\"reduction_type\":\"percentage\",\"photo_url\":\"\",\"start_date\":\"2024-03-07T09:00:00\","
            "\"end_date\":\"2099-03-09T09:00:00\"},{\"id\":5,\"name\":\"Cash off\",\"shop_id\":3,"
            "\"reduction\":500,\"reduction_type\":\"amount\",\"end_date\":\"2099-03-09T09:00:00\"}]}"));
    startUp->router()->offAll(u"/sells/search"_s);
    WAIT_FOR(find(u"flashSale_5"_s));
    const QList<FakeRequest> asked = server.requests();
    const auto strip = std::find_if(asked.cbegin(), asked.cend(), [](const FakeRequest &r) {
        return r.path == u"/api/promotions" && r.queryValue(u"simple"_s) == u"1";
    });
    ASSERT_NE(strip, asked.cend());
    for (const auto &[key, value] :
        { std::pair { u"per_page"_s, u"10"_s }, { u"current"_s, u"1"_s }, { u"active"_s, u"1"_s },
            { u"has_children"_s, u"1"_s }, { u"shop_id"_s, u"0"_s }, { u"order_by"_s, u"id"_s } })
        EXPECT_EQ(strip->queryValue(key), value) << key.toStdString();
    EXPECT_FALSE(strip->query.hasQueryItem(u"shop"_s));
    ASSERT_TRUE(find(u"flashSaleBadge_4"_s));
    EXPECT_EQ(find(u"flashSaleBadge_4"_s)->property("text").toString(), u"-10.0%"_s);
    EXPECT_FALSE(find(u"flashSaleBadge_5"_s));
    EXPECT_TRUE(find(u"flashSalePicture_4"_s));
    ASSERT_TRUE(click(u"flashSalePicture_4"_s));
    WAIT_EQ(startUp->router()->location(), u"/promotions/4"_s);
}

// The shop page's Promotions tab says how many run, or that none does once
// the server has said so.
TEST_F(PromotionProgramTest, theShopsPromotionsTabShowsTheTotalOrThatNoneRuns)
{
    window->resize(1440, 900);
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(
            "{\"id\":3,\"title\":\"Boutique\",\"currency_code\":\"XAF\",\"user_id\":5,\"status\":1}"));
    for (const auto &[total, reply] :
        { std::pair { 1,
              QByteArray("{\"data\":[{\"id\":7,\"name\":\"Summer\",\"shop_id\":3,"
                         "\"status\":1}],\"meta\":{\"current_page\":1,\"to\":0,"
                         "\"total\":1,\"per_page\":5}}") },
            { 0,
                QByteArray(
                    "{\"data\":[],\"meta\":{\"current_page\":1,\"to\":0,\"total\":0,\"per_page\":5}}") } }) {
        SCOPED_TRACE(total);
        server.handle("GET", u"/api/promotions"_s, [reply = reply](const FakeRequest &r) {
            return r.queryValue(u"active"_s) == u"1" && !r.query.hasQueryItem(u"simple"_s)
                ? FakeReply::json(reply)
                : FakeReply::json("{\"data\":[]}");
        });
        startUp->router()->offAll(u"/shops/3"_s);
        WAIT_FOR(find(u"businessTabs"_s));
        const QStringList tabs = find(u"businessTabs"_s)->property("tabs").toStringList();
        ASSERT_TRUE(tabs.contains(u"Promotions"_s)) << tabs.join(u", "_s).toStdString();
        find(u"tabBar"_s)->setProperty("currentIndex", tabs.indexOf(u"Promotions"_s));
        WAIT_FOR(find(u"promotionsPublic"_s));
        if (total > 0) {
            WAIT_FOR(find(u"promotionsPublicTotal"_s));
            EXPECT_EQ(find(u"promotionsPublicTotal"_s)->property("text").toString(), u"Total: 1"_s);
            EXPECT_FALSE(find(u"promotionsPublicEmpty"_s));
        } else {
            WAIT_FOR(find(u"promotionsPublicEmpty"_s));
            EXPECT_FALSE(find(u"promotionsPublicTotal"_s));
        }
        EXPECT_TRUE(find(u"promotionsPublicScan"_s));
    }
    // A date chosen in the sheet turns the date filter on; its chip's cross
    // turns it off again, each time asking page one afresh.
    // The tab's page slides in from the side: its controls are pressed in place.
    QMetaObject::invokeMethod(find(u"promotionsPublicFilter"_s), "clicked");
    WAIT_FOR(popupEntered(find(u"promotionsPublicStart"_s)));
    QObject *running = dialog(u"publicPromotions"_s);
    ASSERT_NE(running, nullptr);
    QMetaObject::invokeMethod(find(u"promotionsPublicStart"_s), "changed",
        Q_ARG(QDateTime, QDateTime(QDate(2026, 12, 1), QTime(0, 0))));
    WAIT_FOR(running->property("filterByDate").toBool());
    ASSERT_TRUE(click(u"promotionsPublicFilterApplyTop"_s) || click(u"promotionsPublicFilterApply"_s));
    WAIT_FOR(lastTo(u"/api/promotions"_s)->query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"date_start"_s), u"2026-12-01 00:00:00.000"_s);
    WAIT_FOR(find(u"promotionsPublicDateChip"_s));
    EXPECT_TRUE(find(u"promotionsPublicDateChip"_s)->property("text").toString().contains(u" - "_s));
    QMetaObject::invokeMethod(find(u"promotionsPublicDateChip"_s), "clicked");
    WAIT_FOR(!find(u"promotionsPublicDateChip"_s));
    WAIT_FOR(!lastTo(u"/api/promotions"_s)->query.hasQueryItem(u"date_start"_s));
}

// The phone promotion list's row names the chosen statuses in their colours,
// then the date range while it is on; the chosen branches stay on their
// tile. Each chip gives its filter up and asks the first page again.
TEST_F(PromotionProgramTest, thePromotionChipsAreTheStatusesThenTheDateRangeEachGivenUpAlone)
{
    const qsizetype opened = countTo(u"/api/promotions"_s);
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsFilterButton"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > opened && !promotions->loading());
    EXPECT_FALSE(find(u"promotionChips"_s));
    promotions->toggleFilter(u"warehouses"_s, 5, 5, u"AK"_s);
    EXPECT_FALSE(find(u"promotionChips"_s));

    promotions->toggleStatus(1);
    promotions->toggleStatus(-1);
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 3, 31), QTime(0, 0));
    promotions->setDateStart(start);
    promotions->setDateEnd(end);
    promotions->setFilterByDate(true);
    WAIT_FOR(find(u"promotionChip_date_0"_s));
    const struct
    {
        QString name, label, color;
    } chips[] = {
        { u"promotionChip_statuses_1"_s, u"Validated"_s, u"#ff4caf50"_s },
        { u"promotionChip_statuses_-1"_s, u"Cancelled"_s, u"#fff44336"_s },
        { u"promotionChip_date_0"_s,
            formatDateToLocale(start, u"en"_s, false) + u" - "_s + formatDateToLocale(end, u"en"_s, false),
            QString() },
    };
    ASSERT_TRUE(nextFrame(window));
    QQuickItem *before = nullptr;
    for (const auto &c : chips) {
        SCOPED_TRACE(c.name.toStdString());
        QQuickItem *chip = find(c.name);
        ASSERT_NE(chip, nullptr);
        QStringList texts;
        for (QQuickItem *text : chip->findChildren<QQuickItem *>())
            if (text->property("text").isValid())
                texts.append(text->property("text").toString());
        EXPECT_TRUE(texts.contains(c.label)) << texts.join(u'|').toStdString();
        if (!c.color.isEmpty()) {
            EXPECT_EQ(chip->property("color").value<QColor>().name(QColor::HexArgb), c.color);
        }
        if (before) {
            const QPointF a = before->mapToScene(QPointF(0, 0));
            const QPointF b = chip->mapToScene(QPointF(0, 0));
            EXPECT_TRUE(b.y() > a.y() || (b.y() == a.y() && b.x() > a.x()));
        }
        before = chip;
    }
    EXPECT_FALSE(find(u"promotionChip_warehouses_5"_s));

    // The date chip ends the range alone: the statuses and the branch are
    // sent with the first page asked again.
    qsizetype asked = countTo(u"/api/promotions"_s);
    ASSERT_TRUE(click(u"promotionChip_date_0"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > asked);
    EXPECT_FALSE(promotions->filterByDate());
    EXPECT_EQ(promotions->dateStart(), start);
    std::optional<FakeRequest> sent = lastTo(u"/api/promotions"_s);
    EXPECT_FALSE(sent->query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(sent->queryValue(u"statuses"_s), u"[1,-1]"_s);
    EXPECT_EQ(sent->queryValue(u"warehouses"_s), u"[5]"_s);
    WAIT_FOR(!find(u"promotionChip_date_0"_s));

    WAIT_FOR(!promotions->loading());
    asked = countTo(u"/api/promotions"_s);
    ASSERT_TRUE(click(u"promotionChip_statuses_1"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > asked);
    EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"statuses"_s), u"[-1]"_s);
    WAIT_FOR(!promotions->loading());
    // The last status gone with the range off, the row goes.
    ASSERT_TRUE(click(u"promotionChip_statuses_-1"_s));
    WAIT_FOR(!find(u"promotionChips"_s));
    EXPECT_TRUE(promotions->statuses().isEmpty());
    EXPECT_EQ(promotions->chosen(u"warehouses"_s).size(), 1);
}

// A phone's card of a promotion reads its two dates with their times whole:
// the end goes under the start.
TEST_F(PromotionProgramTest, aPhonesPromotionCardReadsItsDatesWhole)
{
    server.handle("GET", u"/api/promotions"_s, [](const FakeRequest &) {
        return FakeReply::json(
            "{\"data\":[{\"id\":6,\"name\":\"Back to school\",\"shop_id\":3,"
            "\"start_date\":\"2026-09-30T17:48:00\",\"end_date\":\"2026-11-30T17:48:00\"}]}");
    });
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    QQuickItem *dates = nullptr;
    WAIT_FOR((dates = find(u"cardSubtitle"_s)) && dates->property("text").toString().contains(u"November"));
    ASSERT_TRUE(nextFrame(window));
    dates = find(u"cardSubtitle"_s);
    EXPECT_FALSE(dates->property("truncated").toBool()) << dates->property("text").toString().toStdString();
}

// In French, the promotions table names every column in French.
TEST_F(PromotionProgramTest, wideInFrenchThePromotionsTableNamesItsColumnsInFrench)
{
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    Translator::instance()->setLanguage(u"fr_FR"_s);
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsDesktop"_s));
    QObject *model = nullptr;
    WAIT_FOR((model = dialog(u"promotionsTableModel"_s)) != nullptr);
    auto *table = qvariant_cast<PagedTableModel *>(model->property("table"));
    ASSERT_NE(table, nullptr);
    const QStringList keys { u"Products"_s, u"Time"_s, u"Name"_s, u"Status"_s, u"Start Date"_s, u"End Date"_s,
        u"Reduction"_s, u"Flash Sale"_s };
    ASSERT_EQ(table->columnCount(), keys.size() + 1);
    QStringList untranslated;
    for (int column = 1; column < table->columnCount(); ++column)
        if (table->columnTitle(column) == keys.at(column - 1))
            untranslated << keys.at(column - 1);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u", "_s).toStdString();
}

} // namespace
