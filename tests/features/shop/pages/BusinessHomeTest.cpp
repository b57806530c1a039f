// The shop's home through the running program: the start-up, the router,
// the real controllers and the window, against the fake server.

#include "ShopProgram.h"

#include "app/ProgramServiceList.h"
#include "controllers/ChartFetch.h"
#include "controllers/SettingController.h"
#include "core/i18n/Translator.h"
#include "features/cart/controllers/GroupController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/import/controllers/DataImport.h"
#include "features/orders/controllers/OrderController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/shop/pages/ShopBoard.h"
#include "models/shop/Promotion.h"
#include "platform/ProgramServices.h"
#include "roads/QmlWarnings.h"
#include "services/BaseService.h"
#include "support/InFlight.h"
#include "support/RowFields.h"
#include "support/SlowLanguagePost.h"
#include "support/Waits.h"
#include "support/WindowHands.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class BusinessHomeTest : public ShopProgram
{
protected:
    // Signs out, stops the program and empties its folder: the next start
    // begins afresh.
    void signOutAndForget()
    {
        startUp->registry().find<AuthController>()->signOut();
        WAIT_FOR(!startUp->registry().find<AuthController>()->isLogged());
        startUp.reset();
        QDir(path()).removeRecursively();
        QDir().mkpath(path());
    }
    // Collects into `said` each message shown from now on, in order, until
    // the connection returned is cut.
    static QMetaObject::Connection collectMessages(QStringList &said)
    {
        MessageService *messages = MessageService::instance();
        return QObject::connect(messages, &QAbstractItemModel::rowsInserted,
            [&said, messages](const QModelIndex &, int first, int last) {
                for (int i = first; i <= last; ++i)
                    said << messages->data(messages->index(i), MessageService::MessageRole).toString();
            });
    }
    // Which of `cards` a person meets on the dashboard: at phone width the
    // cards shown; at wider widths those of the strip, scrolled from its
    // start to its end, as it makes its cards only as they come into view.
    QStringList cardsMet(const QStringList &cards)
    {
        QSet<QString> met;
        const auto look = [&] {
            for (const QString &card : cards)
                if (shown(u"card_"_s + card))
                    met.insert(card);
        };
        look();
        for (int step = 0; step < 100 && find(u"dashboardStrip"_s); ++step) {
            QQuickItem *strip = find(u"dashboardStrip"_s);
            if (strip->property("atXEnd").toBool())
                break;
            strip->setProperty("contentX", strip->property("contentX").toReal() + strip->width() / 2);
            settle();
            look();
        }
        if (QQuickItem *strip = find(u"dashboardStrip"_s)) {
            strip->setProperty("contentX", 0.0);
            settle();
        }
        QStringList inOrder;
        for (const QString &card : cards)
            if (met.contains(card))
                inOrder << card;
        return inOrder;
    }
    // A shop administrator's desktop dashboard shows the panel `panel`, whose
    // first chart asks `path` for shop 2's figures by the hour of today.
    void expectFirstChartAsked(const QString &panel, const QString &path)
    {
        ASSERT_NO_FATAL_FAILURE(start(1440));
        ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
        WAIT_FOR(shown(panel));
        WAIT_FOR(!lastTo(path).path.isEmpty());
        const FakeRequest first = lastTo(path);
        EXPECT_EQ(first.queryValue(u"group_by"_s), u"hour");
        EXPECT_EQ(first.queryValue(u"shop_id"_s), u"2");
        EXPECT_FALSE(first.queryValue(u"date_start"_s).isEmpty());
    }
    // A dashboard panel's period tabs: Today, Week, Month and Year, grouped
    // by the hour, the weekday, the day of the month and the month, each
    // holding the charts `chartsOf(title, group)` names.
    static void expectPeriods(const QVariantList &built,
        const std::function<QList<ChartTab>(const QString &, const QString &)> &chartsOf)
    {
        const struct
        {
            const char16_t *title;
            const char16_t *group;
        } periods[] = { { u"Today", u"hour" }, { u"Week", u"day_of_week" }, { u"Month", u"day_of_month" },
            { u"Year", u"month" } };
        ASSERT_EQ(built.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const ChartPeriod period = built.at(i).value<ChartPeriod>();
            const QString title = QString::fromUtf16(periods[i].title);
            EXPECT_EQ(period.title, title);
            QList<ChartTab> charts;
            for (const QVariant &chart : period.charts)
                charts.append(chart.value<ChartTab>());
            EXPECT_EQ(charts, chartsOf(title, QString::fromUtf16(periods[i].group))) << title.toStdString();
        }
    }
};

// The side menu's every entry, as the board's table lists them: an entry a
// feature adds is shown to the shop's administrators with no line here.
const QStringList everyEntry = ShopBoard::menuKeys();

// A shop administrator's password sign-in on a desktop window lands on the
// shop's business home; its staff and branches are pulled and stored, so
// the member's rights hold and, later, a local sign-in succeeds without the
// server.
TEST_F(BusinessHomeTest, AServerSignInLandsOnTheShopWithItsStaffStored)
{
    server->on("POST", u"/api/connect"_s, FakeReply::json(R"({"id":5,"access_token":"t1","name":"Ama",
        "shops":[{"id":2,"title":"Boutique","currency_code":"XAF","user_id":5}]})"));
    server->on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":7,"shop_id":2,"name":"Plateau","code":"P1"}]})"));
    server->on("GET", u"/api/administrators"_s, FakeReply::json(R"({"data":[
        {"id":12,"shop_id":2,"user_id":5,"username":"ama","password":"pw","warehouse_id":7,
         "user_roles_names":["shop_admin"]}]})"));
    server->on(
        "GET", u"/api/v1/shops/2"_s, FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "user_id":5,"status":1,"products_count":4,"today_sales":12500,"customers_count":31})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    {
        LoginActions login(*programServices());
        QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
    }
    WAIT_EQ(router()->location(), u"/businesses/2"_s);
    WAIT_EQ(shops()->currentAdministrator().id, 12);
    EXPECT_TRUE(can(u"create"_s, u"Order"_s));
    WAIT_EQ(shops()->currentShop().customersCount, 31);
    const FakeRequest shop = lastTo(u"/api/v1/shops/2"_s);
    for (const char16_t *key : { u"today", u"year", u"customer", u"supplier", u"prospect", u"count_in_out" })
        EXPECT_EQ(shop.queryValue(QString::fromUtf16(key)), u"1") << QString::fromUtf16(key).toStdString();
    EXPECT_EQ(shop.queryValue(u"statistics"_s), u"true");
    EXPECT_EQ(lastTo(u"/api/administrators"_s).queryValue(u"shop_id"_s), u"2");
    EXPECT_EQ(lastTo(u"/api/warehouses"_s).queryValue(u"shop_id"_s), u"2");
    WAIT_FOR(shown(u"desktopDashboard"_s));
    WAIT_FOR(cardsMet({ u"customers"_s }) == QStringList { u"customers"_s });
    EXPECT_TRUE(shown(u"topProductsPanel"_s));
    EXPECT_TRUE(shown(u"topBranchesPanel"_s));

    // A shop chosen among the user's shops is the route of the next start.
    router()->offAll(u"/myshops"_s);
    ASSERT_TRUE(tap(u"myShop_2"_s));
    WAIT_EQ(router()->location(), u"/businesses/2"_s);
    ASSERT_NO_FATAL_FAILURE(start(1440));
    EXPECT_EQ(startUp->initialRoute(), u"/businesses/2"_s);

    // Signed out, the server gone: the member signs in on this machine.
    startUp->registry().find<AuthController>()->signOut();
    WAIT_FOR(!startUp->registry().find<AuthController>()->isLogged());
    server = std::make_unique<FakeServer>();
    ASSERT_NO_FATAL_FAILURE(start(1440));
    server.reset();
    LoginActions again(*programServices());
    QCoro::waitFor(again.signIn(u"ama"_s, u"pw"_s));
    WAIT_EQ(shops()->currentAdministrator().id, 12);
    EXPECT_EQ(shops()->currentShopId(), 2);
}

// The side menu and the dashboard follow the member's rights at every
// width: every entry, card, panel and tab for a shop administrator or a holder
// of "manage-all"; for a member who may only view orders, that right's
// entries, cards and shop page tabs alone.
TEST_F(BusinessHomeTest, TheMenuAndTheDashboardFollowTheRightsAtEveryWidth)
{
    struct Row
    {
        const char *who;
        QStringList roles;
        QStringList permissions;
        QStringList entries;
        QStringList narrowCards; // at phone width
        QStringList stripCards; // at wider widths
        bool visitsPanel;
        bool expensesPanel;
        bool deliveriesPanel;
        bool purchasesPanel;
        QStringList tabs; // of the shop's page
        bool editsShop; // the drawer's "Edit", to the shop's settings
    };
    const QStringList allCards { u"todayOrders"_s, u"pendingDeliveries"_s, u"visits"_s, u"products"_s,
        u"stocks"_s, u"in"_s, u"out"_s, u"assets"_s, u"returns"_s, u"expenses"_s, u"purchases"_s,
        u"branches"_s, u"customers"_s, u"suppliers"_s, u"supplies"_s, u"promotions"_s };
    const QStringList everyTab { u"Dashboard"_s, u"Orders"_s, u"Products"_s, u"Collections"_s,
        u"Promotions"_s, u"Details"_s, u"Reviews"_s, u"Customers"_s, u"Stocks"_s, u"History"_s,
        u"Administrators"_s };
    const Row rows[] = {
        { "shop_admin", { u"shop_admin"_s }, {}, everyEntry, allCards, allCards, true, true, true, true,
            everyTab, true },
        { "manage-all", {}, { u"manage-all"_s }, everyEntry, allCards, allCards, true, true, true, true,
            everyTab, true },
        // The catalogue, the visits and the reviews are open to all the staff.
        // No card opens a list the member may not open: the pending
        // deliveries wait for "view Delivery".
        { "view Order", {}, { u"view-Order"_s },
            { u"market"_s, u"dashboard"_s, u"orders"_s, u"products"_s, u"reviews"_s, u"returns"_s,
                u"language"_s },
            { u"todayOrders"_s, u"visits"_s, u"products"_s },
            { u"todayOrders"_s, u"visits"_s, u"products"_s }, true, false, false, false,
            { u"Dashboard"_s, u"Orders"_s, u"Products"_s, u"Collections"_s, u"Promotions"_s, u"Details"_s },
            false },
    };
    QStringList wrong;
    for (const Row &row : rows) {
        for (const int width : { 390, 820, 1440 }) {
            const QString where = QString::fromLatin1(row.who) + u" at "_s + QString::number(width);
            ASSERT_NO_FATAL_FAILURE(start(width));
            ASSERT_NO_FATAL_FAILURE(signInLocally(row.roles, row.permissions));
            const bool narrow = width < 600;
            const QStringList cards = cardsMet(allCards);
            if (cards != (narrow ? row.narrowCards : row.stripCards))
                wrong << where + u": cards "_s + cards.join(u' ');
            if (!narrow && shown(u"ordersPanel"_s) != true)
                wrong << where + u": no orders panel"_s;
            if (!narrow && shown(u"visitsPanel"_s) != row.visitsPanel)
                wrong << where + u": visits panel"_s;
            if (!narrow && shown(u"expensesPanel"_s) != row.expensesPanel)
                wrong << where + u": expenses panel"_s;
            if (!narrow && shown(u"deliveriesPanel"_s) != row.deliveriesPanel)
                wrong << where + u": deliveries panel"_s;
            if (!narrow && shown(u"purchasesPanel"_s) != row.purchasesPanel)
                wrong << where + u": purchases panel"_s;
            const QStringList entries = menuShown();
            if (entries != row.entries)
                wrong << where + u": menu "_s + entries.join(u' ');
            if (shown(u"drawerEdit"_s) != row.editsShop)
                wrong << where + u": the drawer's Edit"_s;
            router()->offAll(u"/shops/2"_s);
            WAIT_FOR(shown(u"businessTabs"_s));
            const QStringList tabs = textsOf(u"businessTabs"_s, "tabs");
            if (tabs != row.tabs)
                wrong << where + u": tabs "_s + tabs.join(u' ');
            ASSERT_NO_FATAL_FAILURE(signOutAndForget());
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
}

// The side menu is taller than a laptop's window: the mouse wheel scrolls
// it down to its last entries, and back up.
TEST_F(BusinessHomeTest, theDrawerScrollsWithTheWheel)
{
    ASSERT_NO_FATAL_FAILURE(start(1024));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    window->setHeight(720);
    settle();
    menuShown();
    QQuickItem *menu = nullptr;
    WAIT_FOR((menu = find(u"shopMenu"_s)) != nullptr && popupEntered(menu));
    QQuickItem *scroller = find(u"shopDrawerScroller"_s);
    ASSERT_NE(scroller, nullptr);
    ASSERT_GT(scroller->property("contentHeight").toReal(), scroller->height()) << "nothing to scroll";
    wheelOver(window, scroller, 3);
    WAIT_FOR(scroller->property("contentY").toReal() > 0 && !scroller->property("moving").toBool());
    const qreal down = scroller->property("contentY").toReal();
    wheelOver(window, scroller, -1);
    WAIT_FOR(scroller->property("contentY").toReal() < down);
}

// A shop's new products: at every width the dashboard's notice of a shop
// without products starts one by its button and by each entry (the one from
// pictures holding them); on a wide window the bar's entries do too, and its
// new-collection button opens a new collection of the shop. Once the form
// saved the product, it joins the shop's products.
TEST_F(BusinessHomeTest, TheDashboardsEntriesStartAProductOfTheShopThatJoinsItsProductsOnceSaved)
{
    const struct
    {
        int width;
        const char *entry;
        bool pictures;
    } entries[] = {
        { 390, "dashboardAddProduct", false },
        { 390, "dashboardNewProduct", false },
        { 390, "dashboardNewProductFromImage", true },
        { 820, "dashboardAddProduct", false },
        { 820, "dashboardNewProductFromImage", true },
        { 1440, "homeNewProduct", false },
        { 1440, "homeNewProductFromImage", true },
        { 1440, "dashboardNewProduct", false },
    };
    int width = 0;
    for (const auto &row : entries) {
        const QString entry = QString::fromLatin1(row.entry);
        SCOPED_TRACE(row.entry);
        if (row.width != width) {
            width = row.width;
            ASSERT_NO_FATAL_FAILURE(start(width));
            ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
            WAIT_FOR(shown(u"noProductNotice"_s));
        }
        router()->offAll(u"/businesses/2"_s);
        WAIT_FOR(shown(entry));
        if (row.pictures)
            QMetaObject::invokeMethod(
                find(entry), "picked", Q_ARG(QVariant, QVariant(QStringList { u"/tmp/pics/cake.jpg"_s })));
        else
            ASSERT_TRUE(tap(entry));
        WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-"_s));
        const Product fresh = ProductController::instance()->product();
        EXPECT_EQ(fresh.shopId, 2);
        EXPECT_TRUE(fresh.uid.value_or(QString()).contains(u"-2-"_s))
            << fresh.uid.value_or(QString()).toStdString();
        EXPECT_EQ(fresh.unsavedPhotos.size(), row.pictures ? 1 : 0);
    }
    router()->offAll(u"/businesses/2"_s);
    WAIT_FOR(shown(u"noProductNotice"_s));
    ASSERT_NO_FATAL_FAILURE(resize(1440));
    ASSERT_TRUE(tap(u"homeNewCollection"_s));
    WAIT_EQ(router()->location(), u"/collections/0?&shopId=2"_s);

    server->handle("POST", u"/api/v3/products"_s, [](const FakeRequest &r) {
        const FakePart *uid = r.part("uid");
        return FakeReply::json(
            u"{\"id\":90,\"type\":\"product\",\"type_id\":55,\"shop_id\":2,\"price\":1500,"
            "\"sellable\":{\"id\":55,\"uid\":\"%1\",\"title\":\"Cake\",\"shop_id\":2,\"price\":1500}}"_s
                .arg(uid ? QString::fromUtf8(uid->data) : QString())
                .toUtf8());
    });
    // The form's title typed, its "Save" pressed.
    Product titled = ProductController::instance()->product();
    titled.title = u"Cake"_s;
    ProductController::instance()->setProduct(titled);
    ProductController::instance()->saveProduct();
    WAIT_FOR(std::any_of(shops()->currentShop().products.cbegin(), shops()->currentShop().products.cend(),
        [](const Product &p) { return p.id == 55; }));
}

// The names of the QML files the engine reads while it is hooked.
struct FilesRead : QQmlAbstractUrlInterceptor
{
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile)
            files << url.fileName();
        return url;
    }
    QStringList files;
};

// The dashboard reads the file of the form its width shows and none of the
// others': each of them costs the first frame of a start. Nor is the
// drawer's read before the page's first frame: it is made after it.
TEST_F(BusinessHomeTest, TheDashboardReadsOnlyTheFormItsWidthShows)
{
    struct Row
    {
        int width;
        QString shows;
        QStringList read;
        QStringList notRead;
    };
    const Row rows[] = {
        { 390, u"phoneDashboard"_s, { u"PhoneDashboard.qml"_s },
            { u"WideDashboard.qml"_s, u"TabletDashboard.qml"_s, u"DesktopDashboard.qml"_s } },
        { 820, u"tabletDashboard"_s, { u"TabletDashboard.qml"_s, u"WideDashboard.qml"_s },
            { u"DesktopDashboard.qml"_s } },
        { 1440, u"desktopDashboard"_s, { u"DesktopDashboard.qml"_s, u"WideDashboard.qml"_s },
            { u"TabletDashboard.qml"_s } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        ASSERT_NO_FATAL_FAILURE(start(row.width));
        FilesRead read;
        startUp->engine()->addUrlInterceptor(&read);
        const auto unhook = qScopeGuard([&] { startUp->engine()->removeUrlInterceptor(&read); });
        QStringList atFirstFrame;
        const QMetaObject::Connection frames
            = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
                  if (atFirstFrame.isEmpty() && shown(row.shows))
                      atFirstFrame = read.files;
              });
        const auto unhookFrames = qScopeGuard([&] { QObject::disconnect(frames); });
        ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 3));
        WAIT_FOR(shown(row.shows));
        for (const QString &file : row.read)
            EXPECT_TRUE(read.files.contains(file)) << file.toStdString();
        for (const QString &file : row.notRead)
            EXPECT_FALSE(read.files.contains(file)) << file.toStdString();
        WAIT_FOR(!atFirstFrame.isEmpty());
        EXPECT_FALSE(atFirstFrame.contains(u"ShopDrawer.qml"_s));
    }
}

// The bar's tips are made the first time their control is hovered: named on
// the bar, the style's tooltip, and the button type whose display it reads,
// were read before the first frame. The print station's tip shows its name
// over it while the pointer rests there, and goes when it leaves.
TEST_F(BusinessHomeTest, TheBarsTipsAreMadeOnHoverAndNotReadBeforeTheFirstFrame)
{
    ASSERT_NO_FATAL_FAILURE(start(1024));
    FilesRead read;
    startUp->engine()->addUrlInterceptor(&read);
    const auto unhook = qScopeGuard([&] { startUp->engine()->removeUrlInterceptor(&read); });
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 3));
    WAIT_FOR(shown(u"printStation"_s));
    for (const QString &file : { u"AbstractButton.qml"_s, u"HoverTip.qml"_s })
        EXPECT_FALSE(read.files.contains(file)) << file.toStdString();

    // The tip shown, among the popups over the page.
    const auto tip = [this]() -> QObject * {
        for (QQuickItem *layer : window->contentItem()->childItems())
            if (layer->inherits("QQuickOverlay"))
                for (QQuickItem *shown : layer->childItems())
                    if (QObject *popup = shown->parent();
                        popup && popup->inherits("QQuickToolTip") && popup->property("visible").toBool())
                        return popup;
        return nullptr;
    };
    QQuickItem *station = find(u"printStation"_s);
    // A desktop's pointer hovers; the offscreen platform tells of none.
    station->setProperty("hoverEnabled", true);
    const QPoint over = station->mapToScene(QPointF(station->width() / 2, station->height() / 2)).toPoint();
    QTest::mouseMove(window, over + QPoint(0, 200));
    QTest::mouseMove(window, over);
    WAIT_FOR(tip() != nullptr);
    EXPECT_EQ(tip()->property("text").toString(), u"Print"_s);
    QTest::mouseMove(window, over + QPoint(0, 200));
    WAIT_FOR(tip() == nullptr);
}

// The phone column's notice of an unverified shop is made only while it
// shows, and the promoter's code dialog only once the notice's button is
// pressed: hidden, both were made, their texts laid out and the dialog's
// file read, before the first frame of every phone start. The button
// still opens the dialog.
TEST_F(BusinessHomeTest, ThePhoneColumnsVerificationNoticeAndDialogAreMadeWhenNeeded)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    FilesRead read;
    startUp->engine()->addUrlInterceptor(&read);
    const auto unhook = qScopeGuard([&] { startUp->engine()->removeUrlInterceptor(&read); });
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 3));
    // Shop 2 is not verified yet: the notice shows, its dialog is not made.
    WAIT_FOR(shown(u"verificationNotice"_s));
    const auto dialog = [this] { return window->findChild<QObject *>(u"verifyDialog"_s); };
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(read.files.contains(u"VerifyShopDialog.qml"_s));
    ASSERT_TRUE(tap(u"submitVerification"_s));
    WAIT_FOR(dialog() && dialog()->property("opened").toBool());
    QMetaObject::invokeMethod(dialog(), "close");
    WAIT_FOR(!dialog()->property("visible").toBool());
}

// The bar's basket count is made only while the basket holds something: an
// empty basket's count, hidden, still laid its text out in a font nothing
// else on the bar uses before the first frame. It shows the count once the
// basket fills ("9+" from ten) and goes with the last line.
TEST_F(BusinessHomeTest, TheBarsBasketCountIsMadeOnlyForABasketHoldingSomething)
{
    ASSERT_NO_FATAL_FAILURE(start(1024));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 3));
    WAIT_FOR(shown(u"businessHomeCart"_s));
    const auto count = [this] { return window->findChild<QObject *>(u"cartCount"_s); };
    EXPECT_EQ(count(), nullptr);

    GroupController *groups = GroupController::instance();
    const auto basketOf = [](std::int64_t quantity) {
        CartProduct line;
        line.quantity = quantity;
        Cart cart;
        cart.products = QList<CartProduct> { line };
        Group group;
        group.carts = { cart };
        return group;
    };
    const struct
    {
        std::int64_t quantity;
        const char *text;
    } rows[] = { { 3, "3" }, { 12, "9+" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.quantity);
        groups->setCartGroup(basketOf(row.quantity));
        WAIT_FOR(shown(u"cartCount"_s));
        EXPECT_EQ(count()->property("text").toString(), QString::fromUtf8(row.text));
    }
    groups->setCartGroup(Group {});
    WAIT_FOR(count() == nullptr);
}

// The notice of a shop without products is read only for such a shop: the
// wide dashboard of a shop with products does not read its file (reading it
// set up its entries' files too, which cost the first frame); once the shop
// has no product the notice shows.
TEST_F(BusinessHomeTest, AWideDashboardReadsTheNoProductNoticeOnlyForAShopWithoutProducts)
{
    FilesRead read;
    ASSERT_NO_FATAL_FAILURE(start(820));
    startUp->engine()->addUrlInterceptor(&read);
    const auto unhook = qScopeGuard([&] { startUp->engine()->removeUrlInterceptor(&read); });
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 3));
    WAIT_FOR(shown(u"dashboardPanels"_s));
    EXPECT_TRUE(read.files.contains(u"WideDashboard.qml"_s)) << read.files.join(u' ').toStdString();
    EXPECT_FALSE(read.files.contains(u"NoProductNotice.qml"_s));
    EXPECT_FALSE(shown(u"noProductNotice"_s));

    Shop emptied = shops()->currentShop();
    emptied.productsCount = 0;
    shops()->setCurrentShop(emptied);
    WAIT_FOR(shown(u"noProductNotice"_s));
    WAIT_FOR(shown(u"dashboardNewProductFromImage"_s));
}

// The ways in from the dashboard and the menu: sharing the shop, the visits,
// the reviews, the product list and its import, the printer settings of the
// order and promotion lists, the expenses and the income statement; a page
// not built yet ends on the not-found screen.
TEST_F(BusinessHomeTest, TheDashboardAndTheMenuLeadToTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));

    // "Share": the share page opens on the shop's page of the web host.
    ASSERT_TRUE(tap(u"shareShop"_s));
    WAIT_FOR(shown(u"sharePage"_s));
    EXPECT_TRUE(
        find(u"sharePage"_s)->property("link").toString().startsWith(u"https://quorvel.com/shops/2?&l="_s))
        << find(u"sharePage"_s)->property("link").toString().toStdString();
    EXPECT_TRUE(find(u"sharePage"_s)->property("canShare").toBool());
    ASSERT_TRUE(tap(u"shareBack"_s));
    WAIT_FOR(!shown(u"sharePage"_s));

    ASSERT_TRUE(tap(u"card_visits"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/views?&shop_id=2"_s);
    WAIT_FOR(shown(u"viewsPage"_s));
    // Its bar leads back to the dashboard.
    ASSERT_TRUE(tap(u"visitsBack"_s));
    WAIT_EQ(router()->location(), u"/businesses/2"_s);

    router()->offAll(u"/businesses/2"_s);
    ASSERT_TRUE(tap(u"card_products"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/myproducts?shopId=2"_s);
    // The shop's listings start new products of that shop.
    ASSERT_TRUE(tap(u"newProductButton"_s));
    WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-"_s));
    EXPECT_EQ(ProductController::instance()->product().shopId, 2);
    EXPECT_TRUE(router()->location().contains(u"-2-"_s)) << router()->location().toStdString();
    router()->back();
    WAIT_EQ(router()->location(), u"/businesses/2/myproducts?shopId=2"_s);
    ASSERT_TRUE(tap(u"sellsImport"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/import_products"_s);
    WAIT_FOR(shown(u"importProductsPage"_s));

    router()->offAll(u"/businesses/2"_s);
    WAIT_FOR(shown(u"businessHomePage"_s));
    menuShown();
    ASSERT_TRUE(tap(u"menu_reviews"_s));
    WAIT_EQ(router()->location(), u"/reviews/shop/2"_s);

    router()->offAll(u"/businesses/2"_s);
    WAIT_FOR(shown(u"businessHomePage"_s));
    menuShown();
    ASSERT_TRUE(tap(u"menu_orders"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/orders?&shop_id=2"_s);
    ASSERT_TRUE(tap(u"ordersPrinters"_s));
    WAIT_EQ(router()->location(), u"/printer_settings/order"_s);

    router()->offAll(u"/businesses/2"_s);
    WAIT_FOR(shown(u"businessHomePage"_s));
    menuShown();
    ASSERT_TRUE(tap(u"menu_history"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/histories?shop_id=2"_s);
    WAIT_FOR(shown(u"historiesPage"_s));

    // The promotions' list, whose bar holds its printers' entry.
    router()->offAll(u"/businesses/2"_s);
    WAIT_FOR(shown(u"businessHomePage"_s));
    menuShown();
    ASSERT_TRUE(tap(u"menu_promotions"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/promotions?&shop_id=2"_s);
    WAIT_FOR(shown(u"promotionsPage"_s));

    // The expenses and the income statement, from the menu and the cards.
    const struct
    {
        const char16_t *entry;
        const char16_t *location;
        const char16_t *page;
    } lists[] = {
        { u"menu_expenses", u"/businesses/2/expenses?&shop_id=2", u"expensesPage" },
        { u"menu_reports", u"/businesses/2/reports?&shop_id=2", u"incomeStatementPage" },
        { u"card_expenses", u"/businesses/2/expenses?&shop_id=2", u"expensesPage" },
        { u"card_promotions", u"/businesses/2/promotions?&shop_id=2", u"promotionsPage" },
    };
    for (const auto &list : lists) {
        const QString entry = QString::fromUtf16(list.entry);
        router()->offAll(u"/businesses/2"_s);
        WAIT_FOR(shown(u"businessHomePage"_s));
        if (entry.startsWith(u"menu_"))
            menuShown();
        ASSERT_TRUE(tap(entry)) << entry.toStdString();
        WAIT_EQ(router()->location(), QString::fromUtf16(list.location));
        WAIT_FOR(shown(QString::fromUtf16(list.page))) << entry.toStdString();
    }

    // The wide dashboard's panels of top products, branches and expenses;
    // the promotions' list there holds its printers' entry.
    router()->offAll(u"/businesses/2"_s);
    resize(1440);
    WAIT_FOR(shown(u"topProductsPanel"_s));
    EXPECT_TRUE(shown(u"topBranchesPanel"_s));
    EXPECT_TRUE(shown(u"expensesPanel"_s));
    // The bar's menu, theme and account buttons show pictures drawn by the
    // program, not signs of a font (the member here has no name); the
    // account chip opens the member's sheet.
    for (const QString &button : { u"openShopDrawer"_s, u"themeSwitch"_s, u"accountChip"_s }) {
        ASSERT_TRUE(shown(button)) << button.toStdString();
        EXPECT_EQ(find(button)->property("text").toString().trimmed(), QString()) << button.toStdString();
        const QUrl source = QQmlProperty::read(find(button), u"icon.source"_s).toUrl();
        auto *provider = static_cast<QQuickImageProvider *>(startUp->engine()->imageProvider(source.host()));
        ASSERT_NE(provider, nullptr) << button.toStdString();
        QSize size;
        const QImage picture = provider->requestImage(source.path().mid(1), &size, QSize(24, 24));
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixelColor(x, y).alpha() > 0;
        EXPECT_GT(drawn, 40) << button.toStdString();
    }
    ASSERT_TRUE(tap(u"accountChip"_s));
    const auto sheet = [this] { return window->findChild<QObject *>(u"accountSheet"_s); };
    WAIT_FOR(sheet() && sheet()->property("opened").toBool());
    QMetaObject::invokeMethod(sheet(), "close");
    WAIT_FOR(!sheet()->property("visible").toBool());
    menuShown();
    ASSERT_TRUE(tap(u"menu_promotions"_s));
    WAIT_FOR(shown(u"promotionsPage"_s));
    ASSERT_TRUE(tap(u"promotionsPrinterSettings"_s));
    WAIT_EQ(router()->location(), u"/printer_settings/promotion"_s);
}

// The cards that open the order list, "Today Orders" and "Branches", open
// it with none of the filters chosen before, in the narrow column and in the
// strip.
TEST_F(BusinessHomeTest, TheCardsOpeningTheOrderListClearItsFilters)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    OrderController *orders = OrderController::instance();
    const struct
    {
        const char16_t *card;
        int width;
    } cases[] = { { u"card_todayOrders", 390 }, { u"card_branches", 390 }, { u"card_todayOrders", 1440 } };
    for (const auto &c : cases) {
        const QString card = QString::fromUtf16(c.card);
        SCOPED_TRACE(card.toStdString() + " at " + std::to_string(c.width));
        router()->offAll(u"/businesses/2"_s);
        resize(c.width);
        WAIT_FOR(shown(u"businessHomePage"_s) && shown(card));
        Customer chosen;
        chosen.id = 9;
        orders->customers.append(chosen);
        orders->statuses().append(2);
        ASSERT_TRUE(tap(card));
        WAIT_FOR(router()->location() != u"/businesses/2"_s);
        EXPECT_TRUE(orders->customers.isEmpty());
        EXPECT_TRUE(orders->statuses().isEmpty());
    }
}

// The home's "Select action" sheet on a phone: "New Order" makes the
// shop's new order and opens its form, as the shop menu does; a row's QR
// scan closes the sheet and opens the scanned route of the program, a
// cancelled scan nothing; the "New Product" row's picture entry starts a
// product of the shop from the picked pictures.
TEST_F(BusinessHomeTest, TheHomeActionSheetsEntriesAndScansLeadSomewhere)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    const auto popupOpen = [this](const char *name) {
        for (QObject *o : window->findChildren<QObject *>(QString::fromUtf8(name)))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool())
                return true;
        return false;
    };
    const auto openSheet = [&] {
        router()->offAll(u"/"_s);
        if (!waits::until([&] { return shown(u"centreButton"_s); }, 5000) || !tap(u"centreButton"_s))
            return false;
        return waits::until([&] { return popupOpen("actionSheet"); }, 5000);
    };

    // The home's chat tab asks for the address book first; the person
    // declines.
    router()->offAll(u"/"_s);
    WAIT_FOR(popupOpen("contactsPermission"));
    ASSERT_TRUE(tap(u"contactsPermissionCancel"_s));
    WAIT_FOR(!popupOpen("contactsPermission"));

    ASSERT_TRUE(openSheet());
    ASSERT_TRUE(tap(u"action_New Order"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/new_order?&shop_id=2"_s);
    const Order started = OrderController::instance()->order();
    EXPECT_EQ(started.shopId, 2);
    EXPECT_EQ(started.paymentMethod, u"CASH"_s);
    EXPECT_FALSE(started.reference.isEmpty());
    WAIT_FOR(!popupOpen("actionSheet"));

    struct Scan
    {
        const char *row, *code, *lands;
    } scans[] = {
        { "scan_New Order", "-1", "/" },
        { "scan_New Delivery", "/businesses/2/deliveries", "/businesses/2/deliveries" },
        { "scan_New Return", "/businesses/2/returns", "/businesses/2/returns" },
    };
    for (const Scan &scan : scans) {
        SCOPED_TRACE(scan.row);
        ASSERT_TRUE(openSheet());
        const QString row = QString::fromUtf8(scan.row);
        ASSERT_TRUE(tap(row));
        // The scanner of that row, once it shows.
        const auto scanner = [&]() -> QObject * {
            QQuickItem *button = find(row);
            if (!button)
                return nullptr;
            for (QObject *o : button->findChildren<QObject *>())
                if (o->inherits("QQuickPopup") && o->property("opened").toBool()
                    && o->metaObject()->indexOfSignal("finished(QString)") >= 0)
                    return o;
            return nullptr;
        };
        WAIT_FOR(scanner() != nullptr);
        QObject *shownScanner = scanner();
        QMetaObject::invokeMethod(shownScanner, "done", Q_ARG(QVariant, QString::fromUtf8(scan.code)));
        WAIT_FOR(!popupOpen("actionSheet"));
        WAIT_EQ(router()->location(), QString::fromUtf8(scan.lands));
    }

    ASSERT_TRUE(openSheet());
    QQuickItem *pictures = nullptr;
    WAIT_FOR((pictures = find(u"sheetNewProductFromImage"_s)) != nullptr);
    QMetaObject::invokeMethod(
        pictures, "picked", Q_ARG(QVariant, QVariant(QStringList { u"/tmp/pics/a.jpg"_s })));
    WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-"_s));
    const Product fromPicture = ProductController::instance()->product();
    EXPECT_EQ(fromPicture.shopId, 2);
    EXPECT_EQ(fromPicture.unsavedPhotos.size(), 1);
    WAIT_FOR(!popupOpen("actionSheet"));
}

// Each "New …" entry of the sheet opens an empty record of its kind, even
// after another of that kind was the one shown last; a member's delivery
// and return are of the member's branch, paid in cash, made now.
TEST_F(BusinessHomeTest, EveryNewEntryOfTheSheetOpensAFreshRecord)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"cashier"_s },
        { u"create-Expense"_s, u"create-Promotion"_s, u"create-Delivery"_s, u"create-Return"_s }, 0, 5));
    // The business home's bar holds the cart, as every home does.
    WAIT_FOR(shown(u"businessHomeCart"_s));
    ASSERT_TRUE(tap(u"businessHomeCart"_s));
    WAIT_EQ(router()->location(), u"/cart"_s);
    const auto popupOpen = [this] {
        for (QObject *o : window->findChildren<QObject *>(u"actionSheet"_s))
            if (o->property("opened").toBool())
                return true;
        return false;
    };
    const auto take = [&](const QString &key) {
        router()->offAll(u"/"_s);
        if (!waits::until([&] { return shown(u"centreButton"_s); }, 5000) || !tap(u"centreButton"_s)
            || !waits::until(popupOpen, 5000))
            return false;
        return waits::until([&] { return shown(u"action_"_s + key); }, 5000) && tap(u"action_"_s + key);
    };
    router()->offAll(u"/"_s);
    if (waits::until([&] { return shown(u"contactsPermissionCancel"_s); }, 3000))
        ASSERT_TRUE(tap(u"contactsPermissionCancel"_s));

    // The last expense and promotion shown, as their pages leave them.
    Expense shownExpense;
    shownExpense.id = 31;
    shownExpense.shopId = 2;
    shownExpense.amount = 4500;
    shownExpense.description = u"Taxi"_s;
    ExpenseController::instance()->edit(shownExpense);
    Promotion shownPromotion;
    shownPromotion.id = 8;
    shownPromotion.shopId = 2;
    shownPromotion.name = u"Back to school"_s;
    PromotionController::instance()->edit(shownPromotion);

    ASSERT_TRUE(take(u"New Expense"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/edit_expense/0?&shop_id=2"_s);
    WAIT_FOR(shown(u"expenseFormAmount"_s));
    const Expense expense = ExpenseController::instance()->expense();
    EXPECT_FALSE(expense.id.has_value());
    EXPECT_EQ(expense.description, QString());
    EXPECT_EQ(expense.shopId, 2);
    EXPECT_EQ(expense.currencyCode, u"XAF"_s);
    EXPECT_FALSE(expense.date.isNull()) << "dated now, so that it may be saved as it stands";
    EXPECT_EQ(find(u"expenseFormAmount"_s)->property("text").toString(), u"0.0"_s);
    EXPECT_EQ(find(u"expenseFormDescription"_s)->property("text").toString(), QString());

    ASSERT_TRUE(take(u"New Promotion"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/new_promotion?&shop_id=2"_s);
    const Promotion promotion = PromotionController::instance()->promotion();
    EXPECT_EQ(promotion.id, 0);
    EXPECT_EQ(promotion.name, QString());
    EXPECT_EQ(promotion.shopId, 2);
    EXPECT_EQ(promotion.reductionType, u"percentage"_s);

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(take(u"New Delivery"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/new_delivery?&shop_id=2"_s);
    const Delivery delivery = DeliveryController::instance()->delivery();
    EXPECT_EQ(delivery.paymentMethod, u"CASH"_s);
    EXPECT_EQ(delivery.currencyCode, u"XAF"_s);
    EXPECT_EQ(delivery.warehouseId, 5);
    EXPECT_EQ(delivery.shopId, 2);
    ASSERT_FALSE(delivery.createdAt.isNull());
    EXPECT_GE(delivery.createdDate(), before);

    ASSERT_TRUE(take(u"New Return"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/new_return?&shop_id=2"_s);
    const Return given = ReturnController::instance()->orderReturn();
    EXPECT_EQ(given.paymentMethod, u"CASH"_s);
    EXPECT_EQ(given.warehouseId, 5);
    EXPECT_EQ(given.shopId, 2);
    ASSERT_TRUE(given.createdAt.parsed().has_value());
    EXPECT_GE(given.createdAt.parsed()->dateTime, before);
}

// The wide business home's picture switch turns the pictures of the
// shop's lists off and on again, saying which.
TEST_F(BusinessHomeTest, TheWideHomesPictureSwitchTurnsTheListsPicturesOffAndOn)
{
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    DataController *hub = DataController::instance();
    ASSERT_TRUE(hub->showImages());
    ASSERT_TRUE(tap(u"toggleImages"_s));
    EXPECT_FALSE(hub->showImages());
    EXPECT_TRUE(said().contains(u"Images are now off. Tap again to start seeing images"_s));
    ASSERT_TRUE(tap(u"toggleImages"_s));
    EXPECT_TRUE(hub->showImages());
    EXPECT_TRUE(said().contains(u"You can now see images"_s));
}

// The figure cards at the head of the workflow lists only show the shop's
// figures: none takes a press.
TEST_F(BusinessHomeTest, TheListsFigureCardsTakeNoPress)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    const struct
    {
        const char *route, *cards;
    } lists[] = {
        { "/businesses/2/batches", "batchesFigures" },
        { "/businesses/2/customers", "customerCounters" },
        { "/businesses/2/expenses", "expensesFigures" },
        { "/businesses/2/purchases", "purchasesFigures" },
        { "/businesses/2/returns", "returnsFigures" },
        { "/businesses/2/suppliers", "supplierCounters" },
    };
    QString failures;
    for (const auto &list : lists) {
        router()->offAll(QString::fromUtf8(list.route));
        QQuickItem *cards = nullptr;
        if (!waits::until([&] { return (cards = find(QString::fromUtf8(list.cards))) != nullptr; }, 5000)) {
            failures += QString::fromUtf8(list.cards) + u" not shown; "_s;
            continue;
        }
        QList<QObject *> pressable;
        const std::function<void(QObject *)> walk = [&](QObject *o) {
            const QMetaObject *m = o->metaObject();
            if (m->indexOfSignal("tapped(int)") >= 0 || m->indexOfSignal("clicked()") >= 0
                || (o->inherits("QQuickTapHandler") && o->property("enabled").toBool()))
                pressable.append(o);
            for (QObject *child : o->children())
                walk(child);
        };
        walk(cards);
        if (!pressable.isEmpty())
            failures += QString::fromUtf8(list.cards) + u" takes presses; "_s;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// In French, where "Aujourd'hui" is longer than a tab's share of a narrow
// panel, six chart names stand beside each other and "Fournisseurs" is
// longer than a phone's third of a row, the dashboard's chart tabs and its
// cards' captions read whole at a phone's width and a desktop's: none cut,
// no tab beyond the window's edge (the desktop's strip of cards scrolls),
// no title run through by its bar's underline (the visits panel's bars are
// 30 high, where the style's tab asks 48).
TEST_F(BusinessHomeTest, InFrenchTheChartTabsAndCardCaptionsReadWholeAtEitherWidth)
{
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    // Whether a tab's title lacks the height of its line or leaves its bar
    // above the bar's 2-pixel underline of the current tab: squeezed, it
    // runs out of its box.
    const auto underlined = [](QQuickItem *title, QQuickItem *tab) {
        QQuickItem *bar = tab;
        while (bar && !bar->inherits("QQuickTabBar"))
            bar = bar->parentItem();
        if (!bar)
            return false;
        const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF line = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        return title->height() + 0.5 < title->property("contentHeight").toReal()
            || box.top() < line.top() - 0.5 || box.bottom() > line.bottom() - 2 + 0.5;
    };
    // The shown tabs' and cards' texts; those cut, out of the window or
    // underlined in `cut`.
    const auto texts = [this, &underlined](QStringList *cut) {
        QStringList all;
        std::function<void(QQuickItem *, QQuickItem *, bool)> walk
            = [&](QQuickItem *item, QQuickItem *tab, bool card) {
                  if (!item->isVisible())
                      return;
                  if (!tab && item->inherits("QQuickTabButton"))
                      tab = item;
                  card = card || item->objectName().startsWith(u"card_");
                  if ((tab || card) && item->inherits("QQuickText")) {
                      const QString text = item->property("text").toString();
                      all << text;
                      const QRectF at = tab ? tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()))
                                            : QRectF(0, 0, 1, 1);
                      if (item->property("truncated").toBool() || at.left() < 0
                          || at.right() > window->width() + 0.5 || (tab && underlined(item, tab)))
                          *cut << text;
                  }
                  for (QQuickItem *child : item->childItems())
                      walk(child, tab, card);
              };
        walk(window->contentItem(), nullptr, false);
        return all;
    };
    for (const int width : { 390, 1280 }) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(start(width));
        // A shop with products: the phone's dashboard charts its orders.
        ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 5));
        Translator::instance()->setLanguage(u"fr_FR"_s);
        router()->offAll(u"/businesses/2"_s);
        QStringList cut;
        WAIT_FOR(texts(&cut).contains(u"AUJOURD'HUI"_s, Qt::CaseInsensitive));
        if (width == 390)
            WAIT_FOR(texts(&cut).contains(u"Fournisseurs"_s));
        ASSERT_TRUE(nextFrame(window));
        cut.clear();
        const QStringList shown = texts(&cut);
        EXPECT_TRUE(cut.isEmpty()) << "cut: " << cut.join(u", "_s).toStdString()
                                   << "; shown: " << shown.join(u", "_s).toStdString();
    }
}

// From a tablet's width to a desktop's, in English and in French, every
// action of the shop home's bar lies on the screen: where the row does not
// fit, those at its end wait under "More", whose entries lead where the
// bar's buttons do. The window resized after the language changed: the
// picture choices of the bar's closed sheet had crashed it.
TEST_F(BusinessHomeTest, EveryActionOfTheBarIsOnTheScreenAtEveryWideWidth)
{
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    // The bar's shown buttons that reach past the window's right edge.
    const auto pastTheEdge = [this] {
        QStringList past;
        const auto *home = find(u"businessHomePage"_s);
        auto *bar = home ? home->property("header").value<QQuickItem *>() : nullptr;
        if (!bar)
            return QStringList { u"no bar"_s };
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickAbstractButton")) {
                const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (at.right() > window->width() + 0.5)
                    past << (item->objectName().isEmpty() ? item->property("text").toString()
                                                          : item->objectName());
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(bar);
        return past;
    };
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}, 5));
    for (const char16_t *language : { u"en_US", u"fr_FR" }) {
        Translator::instance()->setLanguage(QString::fromUtf16(language));
        for (const int width : { 1440, 1024, 820, 600 }) {
            SCOPED_TRACE(QString::fromUtf16(language).toStdString() + " " + std::to_string(width));
            resize(width);
            settle();
            EXPECT_EQ(pastTheEdge().join(u", "_s).toStdString(), "");
            const bool crowded = shown(u"barMore"_s);
            EXPECT_NE(shown(u"accountChip"_s), crowded);
            EXPECT_NE(shown(u"wideModeToggle"_s), crowded);
            if (!crowded)
                continue;
            ASSERT_TRUE(tap(u"barMore"_s));
            for (const char16_t *entry : { u"moreShareShop", u"moreModeOnline", u"moreModeOffline",
                     u"moreImportData", u"moreAccount" })
                WAIT_FOR(shown(QString::fromUtf16(entry)));
            const auto mode = [this] {
                return find(u"businessHomePage"_s)
                    ->property("boardObject")
                    .value<QObject *>()
                    ->property("mode")
                    .toInt();
            };
            ASSERT_TRUE(tap(u"moreModeOffline"_s));
            WAIT_EQ(mode(), 2);
            ASSERT_TRUE(tap(u"barMore"_s));
            ASSERT_TRUE(tap(u"moreModeOnline"_s));
            WAIT_EQ(mode(), 1);
            ASSERT_TRUE(tap(u"barMore"_s));
            ASSERT_TRUE(tap(u"moreAccount"_s));
            const auto sheet = [this] { return window->findChild<QObject *>(u"accountSheet"_s); };
            WAIT_FOR(sheet() && sheet()->property("opened").toBool());
            QMetaObject::invokeMethod(sheet(), "close");
            WAIT_FOR(!sheet()->property("visible").toBool());
        }
        // The bar holds the whole row again once the window is wide.
        resize(1440);
        settle();
        EXPECT_FALSE(shown(u"barMore"_s));
    }
}

// In French the expenses panel titles its charts in French, each period's.
TEST_F(BusinessHomeTest, InFrenchTheExpensesPanelTitlesItsChartsInFrench)
{
    ASSERT_NO_FATAL_FAILURE(start(1280));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    Translator::instance()->setLanguage(u"fr_FR"_s);
    QStringList titles;
    for (const QVariant &period : ExpenseController::instance()->tabsDashboard())
        for (const QVariant &chart : period.value<ChartPeriod>().charts)
            titles << chart.value<ChartTab>().title;
    EXPECT_EQ(titles.join(u" | "_s),
        QStringList({ u"Dépenses du jour"_s, u"Principales catégories de dépenses du jour"_s,
                        u"Dépenses de la semaine"_s, u"Principales catégories de dépenses de la semaine"_s,
                        u"Dépenses du mois"_s, u"Principales catégories de dépenses du mois"_s,
                        u"Dépenses de l'année"_s, u"Principales catégories de dépenses de l'année"_s })
            .join(u" | "_s));
}

// The wide dashboard's deliveries panel: per period, the deliveries counted
// over it, then that period's top cities, quarters, receivers and agents;
// its first chart asks the shop's delivery statistics by the hour of today.
TEST_F(BusinessHomeTest, TheDeliveriesPanelChartsEachPeriod)
{
    // Two deliveries worth 250 in the hour: the bar counts them.
    server->on("GET", u"/api/delivery_statistics"_s,
        FakeReply::json(R"([{"label":9,"title":9,"total":"250","count":2}])"));
    ASSERT_NO_FATAL_FAILURE(expectFirstChartAsked(u"deliveriesPanel"_s, u"/api/delivery_statistics"_s));
    const auto barTexts = [this] {
        QStringList texts;
        for (int i = 0; i < 30; ++i)
            if (QQuickItem *bar = shownItemUnder(find(u"deliveriesPanel"_s), u"chartBarText%1"_s.arg(i)))
                texts << bar->property("text").toString();
        return texts;
    };
    WAIT_FOR(!barTexts().isEmpty());
    EXPECT_TRUE(barTexts().contains(u"2"_s)) << barTexts().join(u',').toStdString();
    EXPECT_FALSE(barTexts().contains(u"250"_s));

    const ShopBoard board(shops(), startUp->registry().find<DataController>());
    expectPeriods(board.deliveryPeriods(), [](const QString &title, const QString &group) {
        return QList<ChartTab> {
            { u"Deliveries"_s, title + u" Deliveries"_s, group, QString() },
            { u"Cities"_s, title + u" Top Cities"_s, u"city"_s, group },
            { u"Quarters"_s, title + u" Top Quarters"_s, u"quarter"_s, group },
            { u"Receivers"_s, title + u" Top Receivers"_s, u"receiver"_s, group },
            { u"Agents"_s, title + u" Top Agents"_s, u"agent"_s, group },
        };
    });
}

// The purchases panel charts each period's purchases, then its top
// suppliers and products, through the purchase list's statistics request.
TEST_F(BusinessHomeTest, ThePurchasesPanelChartsEachPeriod)
{
    ASSERT_NO_FATAL_FAILURE(expectFirstChartAsked(u"purchasesPanel"_s, u"/api/purchase_statistics"_s));

    const ShopBoard board(shops(), startUp->registry().find<DataController>());
    expectPeriods(board.purchasePeriods(), [](const QString &title, const QString &group) {
        return QList<ChartTab> {
            { u"Purchases"_s, title + u" Purchases"_s, group, QString() },
            { u"Suppliers"_s, title + u" Top Purchase Suppliers"_s, u"supplier"_s, group },
            { u"Products"_s, title + u" Top Purchase Products"_s, u"stock"_s, group },
        };
    });
}

// The Online/Offline choice sets the hub's mode, which outlives a restart,
// and the visits page hides its total while offline.
TEST_F(BusinessHomeTest, TheModeChoiceIsKeptAndTheVisitsTotalFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    DataController *hub = startUp->registry().find<DataController>();
    ASSERT_EQ(hub->mode(), 1);
    ASSERT_TRUE(tap(u"modeOffline"_s));
    EXPECT_EQ(hub->mode(), 2);
    EXPECT_TRUE(startUp->registry().find<ViewController>()->offline());
    WAIT_FOR(find(u"modeOffline"_s)->property("highlighted").toBool());

    ASSERT_NO_FATAL_FAILURE(start(390));
    EXPECT_EQ(startUp->registry().find<DataController>()->mode(), 2);
    EXPECT_TRUE(startUp->registry().find<ViewController>()->offline());
}

// The shop page's save bar posts the current shop as a form and the saved
// shop replaces it.
TEST_F(BusinessHomeTest, TheShopPageSavesTheShopAndShowsTheSavedOne)
{
    const FakeReply before = FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "user_id":5,"status":1,"address":"Rue 12","country_id":1,"country":{"id":1,"name":"Cameroon"}})");
    const FakeReply saved = FakeReply::json(R"({"id":2,"title":"Boutique Akwa","currency_code":"XAF",
        "user_id":5,"status":1,"address":"Rue 12","country_id":1,"country":{"id":1,"name":"Cameroon"}})");
    server->on("GET", u"/api/v1/shops/2"_s, before);
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shops/2"_s);
    WAIT_FOR(shown(u"shopPageBody"_s));
    WAIT_EQ(shops()->currentShop().address, u"Rue 12"_s);
    // The first tab is the dashboard; another tab's page is made when chosen.
    WAIT_FOR(shown(u"businessDashboardTab"_s));
    EXPECT_TRUE(shown(u"businessOrdersPanel"_s));
    EXPECT_EQ(find(u"businessTabs"_s)->findChild<QQuickItem *>(u"ordersPage"_s), nullptr);
    find(u"tabBar"_s)->setProperty("currentIndex", 1);
    WAIT_FOR(shown(u"ordersPage"_s));
    // The page's own loads are over; from now on the server holds the
    // saved shop.
    const auto asked = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.method == "GET" && r.path == u"/api/v1/shops/2";
        return n;
    };
    WAIT_FOR(asked() >= 2 && !shops()->shopLoading());
    server->reset();
    server->on("GET", u"/api/v1/shops/2"_s, saved);
    server->on("POST", u"/api/v1/shops"_s, saved);
    const QString sentTitle = shops()->currentShop().title;

    // The messages the save shows, in the order they come.
    QStringList said;
    const QMetaObject::Connection saying = collectMessages(said);
    ASSERT_TRUE(tap(u"saveShopButton"_s));
    WAIT_FOR(said.contains(u"Shop successfully saved"_s));
    QObject::disconnect(saying);
    EXPECT_EQ(said, QStringList { u"Shop successfully saved"_s });
    EXPECT_EQ(shops()->currentShop().title, u"Boutique Akwa"_s);
    const FakeRequest sent = lastTo(u"/api/v1/shops"_s);
    EXPECT_EQ(sent.method, "POST");
    ASSERT_NE(sent.part("title"), nullptr);
    EXPECT_EQ(sent.part("title")->data, sentTitle.toUtf8());
    ASSERT_NE(sent.part("api"), nullptr);
    // The saved shop stays on its own page.
    EXPECT_EQ(router()->location(), u"/shops/2"_s);
}

// The shop's Promotions tab shows each current promotion as a strip of its
// offers, asked for that promotion of that shop.
TEST_F(BusinessHomeTest, ThePromotionsTabShowsAStripOfOffersPerPromotion)
{
    server->on("GET", u"/api/v1/shops/2"_s,
        FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1})"));
    server->handle("GET", u"/api/promotions"_s, [](const FakeRequest &r) {
        if (r.query.hasQueryItem(u"flash"_s))
            return FakeReply::json(R"({"data":[]})");
        return FakeReply::json(
            R"({"data":[{"id":7,"name":"Summer","shop_id":2}],"meta":{"current_page":1,"to":0,"total":1,"per_page":5}})");
    });
    server->on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":8,"type":"product","type_id":8,"shop_id":2,"price":1200,
        "sellable":{"id":8,"title":"Tart","price":1200,"shop_id":2}}],"meta":{"current_page":1,"to":0,"total":1,"per_page":10}})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shops/2"_s);
    WAIT_FOR(shown(u"businessDashboardTab"_s));
    const QStringList tabs = textsOf(u"businessTabs"_s, "tabs");
    ASSERT_TRUE(tabs.contains(u"Promotions"_s)) << tabs.join(u", "_s).toStdString();
    find(u"tabBar"_s)->setProperty("currentIndex", tabs.indexOf(u"Promotions"_s));
    WAIT_FOR(shown(u"promotionsPublic"_s));
    WAIT_FOR(shown(u"promotionSellsStrip"_s));
    EXPECT_EQ(find(u"promotionSellsStrip"_s)->property("title").toString(), u"Summer"_s);
    FakeRequest offers;
    for (const FakeRequest &r : server->requests())
        if (r.path == u"/api/v1/sells"_s && r.query.hasQueryItem(u"promotion_id"_s))
            offers = r;
    EXPECT_EQ(offers.queryValue(u"promotion_id"_s), u"7"_s);
    EXPECT_EQ(offers.queryValue(u"shop_id"_s), u"2"_s);
    EXPECT_EQ(offers.queryValue(u"type"_s), QString());
}

// The owner's working tabs open the shop's own lists: its customers, its
// stocks, its stock movements and its staff, each asked for that shop.
TEST_F(BusinessHomeTest, TheOwnersCustomersStocksHistoryAndAdministratorsTabsShowTheShopsLists)
{
    server->on("GET", u"/api/v1/shops/2"_s,
        FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shops/2"_s);
    WAIT_FOR(shown(u"businessDashboardTab"_s));
    const QStringList tabs = textsOf(u"businessTabs"_s, "tabs");
    const struct
    {
        QString tab, page, path;
    } cases[] = {
        { u"Customers"_s, u"customersPage"_s, u"/api/customers"_s },
        { u"Stocks"_s, u"stocksPage"_s, u"/api/shop/stocks"_s },
        { u"History"_s, u"historiesPage"_s, u"/api/shop/histories"_s },
        { u"Administrators"_s, u"administratorsPage"_s, u"/api/administrators"_s },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        ASSERT_TRUE(tabs.contains(c.tab)) << tabs.join(u", "_s).toStdString();
        find(u"tabBar"_s)->setProperty("currentIndex", tabs.indexOf(c.tab));
        WAIT_FOR(shown(c.page));
        WAIT_FOR(!server->requestsTo("GET", c.path).isEmpty());
        EXPECT_EQ(server->requestsTo("GET", c.path).constLast().queryValue(u"shop_id"_s), u"2"_s);
    }
}

// The Promotions tab asks for the shop's running promotions that have
// offers, five a page, and shares nothing with the owner's list: the
// owner's search and the owner's draft stay out of its request and its strips.
TEST_F(BusinessHomeTest, ThePromotionsTabAsksForTheRunningOnesWithNoneOfTheOwnersList)
{
    server->on("GET", u"/api/v1/shops/2"_s,
        FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1})"));
    server->handle("GET", u"/api/promotions"_s, [](const FakeRequest &r) {
        if (r.query.hasQueryItem(u"flash"_s))
            return FakeReply::json(R"({"data":[]})");
        if (r.queryValue(u"active"_s) == u"1")
            return FakeReply::json(
                R"({"data":[{"id":7,"name":"Summer","shop_id":2,"status":1}],"meta":{"current_page":1,"to":0,"total":1,"per_page":5}})");
        return FakeReply::json(
            R"({"data":[{"id":9,"name":"Draft sale","shop_id":2,"status":0}],"meta":{"current_page":1,"to":0,"total":1,"per_page":20}})");
    });
    server->on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":8,"type":"product","type_id":8,"shop_id":2,"price":1200,
        "sellable":{"id":8,"title":"Tart","price":1200,"shop_id":2}}],"meta":{"current_page":1,"to":0,"total":1,"per_page":10}})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    // The owner's list as the owner left it: a search, and a draft held.
    PromotionController *owners = PromotionController::instance();
    owners->setSearchTerm(u"Draft"_s);
    Promotion draft;
    draft.id = 9;
    draft.name = u"Draft sale"_s;
    draft.shopId = 2;
    DataController::instance()->add(draft);

    router()->offAll(u"/shops/2"_s);
    WAIT_FOR(shown(u"businessDashboardTab"_s));
    const QStringList tabs = textsOf(u"businessTabs"_s, "tabs");
    ASSERT_TRUE(tabs.contains(u"Promotions"_s)) << tabs.join(u", "_s).toStdString();
    find(u"tabBar"_s)->setProperty("currentIndex", tabs.indexOf(u"Promotions"_s));
    WAIT_FOR(shown(u"promotionsPublic"_s));
    WAIT_FOR(shown(u"promotionSellsStrip"_s));
    ASSERT_TRUE(nextFrame(window));
    QStringList strips;
    for (QQuickItem *strip : shownItemsUnder(window->contentItem(), u"promotionSellsStrip"_s))
        strips.append(strip->property("title").toString());
    EXPECT_EQ(strips, QStringList { u"Summer"_s });

    QList<FakeRequest> asked;
    for (const FakeRequest &r : server->requests())
        if (r.path == u"/api/promotions"_s && !r.query.hasQueryItem(u"flash"_s))
            asked.append(r);
    ASSERT_FALSE(asked.isEmpty());
    for (const FakeRequest &r : asked) {
        EXPECT_EQ(r.queryValue(u"active"_s), u"1"_s);
        EXPECT_EQ(r.queryValue(u"has_children"_s), u"1"_s);
        EXPECT_EQ(r.queryValue(u"per_page"_s), u"5"_s);
        EXPECT_EQ(r.queryValue(u"shop"_s), u"2"_s);
        EXPECT_TRUE(r.queryValue(u"term"_s).isEmpty()) << r.queryValue(u"term"_s).toStdString();
        EXPECT_FALSE(r.query.hasQueryItem(u"statuses"_s));
    }
    EXPECT_EQ(owners->search(), u"Draft"_s);
}

// A shop's details page shows the shop as it stands and, to its staff, the
// save bar.
TEST_F(BusinessHomeTest, TheDetailsPageShowsTheShopAndItsSaveBar)
{
    server->on("GET", u"/api/v1/shops/2"_s, FakeReply::json(R"({"id":2,"title":"Boutique <b>Akwa</b>",
        "currency_code":"XAF","user_id":5,"status":1,"address":"Rue 12","email":"shop@example.test"})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    menuShown();
    ASSERT_TRUE(tap(u"menu_details"_s));
    WAIT_EQ(router()->location(), u"/shop/details/2?&shop_id=2"_s);
    WAIT_FOR(shown(u"shopDetailsBody"_s));
    WAIT_EQ(find(u"shopDetailsName"_s)->property("text").toString(), u"Boutique <b>Akwa</b>"_s);
    // What a shop entered is shown as it stands, never as markup.
    EXPECT_EQ(find(u"shopDetailsName"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(shown(u"saveShopButton"_s));
    EXPECT_TRUE(shown(u"shopDetails"_s));
}

// A fetch of the shop that left before the shop was submitted for
// verification, and lands after, does not put the old status back.
TEST_F(BusinessHomeTest, AFetchLandingAfterTheVerificationKeepsTheVerifiedStatus)
{
    int status = 0;
    int delay = 0;
    server->handle("GET", u"/api/v1/shops/2"_s, [&](const FakeRequest &) {
        return FakeReply::json(
            QStringLiteral(
                R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":%1,"address":"Rue 12"})")
                .arg(status)
                .toUtf8())
            .delayed(delay);
    });
    server->handle("POST", u"/api/shops/verify/2"_s, [&](const FakeRequest &) {
        status = 1;
        return FakeReply::json(
            R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1,"address":"Rue 12"})");
    });
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shop/details/2?&shop_id=2"_s);
    WAIT_FOR(shown(u"shopDetailsBody"_s) && shops()->currentShop().id == 2);
    WAIT_FOR(!shops()->shopLoading());

    delay = 1000;
    shops()->refreshBusiness(2);
    WAIT_FOR(shops()->shopLoading());
    shops()->submitVerification(u"ab12"_s);
    WAIT_EQ(shops()->currentShop().status, 1);
    WAIT_FOR(!shops()->shopLoading());
    EXPECT_EQ(shops()->currentShop().status, 1) << "the late fetch put the old status back";
}

// The save bar offers "Submit for verification" only for a saved shop not
// verified yet: above "Save" on a phone, beside it on wider screens; a
// saved shop shows no seller's agreement. The code entered goes with the
// request, in capitals.
TEST_F(BusinessHomeTest, TheSaveBarOffersVerificationToASavedUnverifiedShop)
{
    struct Case
    {
        int width;
        int status;
        const char *verify; // the verification button shown, or none
    };
    const Case cases[] = {
        { 390, 0, "verifyShopTop" },
        { 1440, 0, "verifyShopInline" },
        { 390, 1, nullptr },
        { 1440, 1, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px, status " << c.status);
        server->reset();
        // The server's shop, verified once it is submitted.
        int status = c.status;
        const auto shop = [&status](const FakeRequest &) {
            return FakeReply::json(QStringLiteral(
                R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":%1,"address":"Rue 12"})")
                                       .arg(status)
                                       .toUtf8());
        };
        server->handle("GET", u"/api/v1/shops/2"_s, shop);
        server->handle("POST", u"/api/shops/verify/2"_s, [&](const FakeRequest &r) {
            status = 1;
            return shop(r);
        });
        ASSERT_NO_FATAL_FAILURE(start(c.width));
        ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
        router()->offAll(u"/shop/details/2?&shop_id=2"_s);
        WAIT_FOR(shown(u"shopDetailsBody"_s) && shops()->currentShop().status == c.status);
        settle();
        EXPECT_TRUE(shown(u"saveShopButton"_s));
        EXPECT_FALSE(shown(u"sellerAgreementSwitch"_s));
        EXPECT_FALSE(shown(u"sellerAgreementLink"_s));
        const QString verify = QString::fromLatin1(c.verify);
        for (const QString &button : { u"verifyShopTop"_s, u"verifyShopInline"_s })
            EXPECT_EQ(shown(button), button == verify) << button.toStdString();
        if (!verify.isEmpty()) {
            EXPECT_TRUE(find(verify)->isEnabled());
            ASSERT_TRUE(tap(verify));
            WAIT_FOR(shown(u"promoterCode"_s));
            find(u"promoterCode"_s)->setProperty("text", u"ab12"_s);
            QObject *dialog = nullptr;
            for (QObject *candidate : window->findChildren<QObject *>(u"verifyDialog"_s))
                if (candidate->property("visible").toBool())
                    dialog = candidate;
            ASSERT_NE(dialog, nullptr);
            QStringList said;
            const QMetaObject::Connection saying = collectMessages(said);
            QMetaObject::invokeMethod(dialog, "accept");
            WAIT_FOR(!lastTo(u"/api/shops/verify/2"_s).path.isEmpty());
            EXPECT_NE(lastTo(u"/api/shops/verify/2"_s).body.indexOf("\"AB12\""), -1);
            WAIT_FOR(said.contains(u"Shop submitted for verification successfully"_s));
            QObject::disconnect(saying);
            EXPECT_EQ(shops()->currentShop().status, 1);
            WAIT_FOR(!shown(verify));
        }
        ASSERT_NO_FATAL_FAILURE(signOutAndForget());
    }
}

// A new shop meets the save bar on its details page, reached from the
// drawer's "Edit" of a business home without a shop: the seller's agreement
// and its switch at every width. "Save" sends it only once the switch is on
// (before, it says so and nothing goes to the server); then the form and
// the page beneath give way to the saved shop's business page, and the
// shop joins the session's shops.
TEST_F(BusinessHomeTest, ANewShopIsSavedOnlyOnceTheSellerAgreementIsAccepted)
{
    for (const int width : { 390, 1440 }) {
        SCOPED_TRACE(testing::Message() << width << " px");
        server->reset();
        // Shop 2 comes late: the sign-in's business pages ask for it, and
        // their replies land once the person is on the new shop, which they
        // must leave as it is.
        server->on("GET", u"/api/v1/shops/2"_s,
            FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1})")
                .delayed(1000));
        server->on("POST", u"/api/v1/shops"_s,
            FakeReply::json(R"({"id":9,"title":"Kiosque","currency_code":"XAF","user_id":12,"status":0})"));
        server->on("GET", u"/api/v1/shops/9"_s,
            FakeReply::json(R"({"id":9,"title":"Kiosque","currency_code":"XAF","user_id":12,"status":0})"));
        ASSERT_NO_FATAL_FAILURE(start(width));
        ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
        // One is on its way as the person leaves for the new shop.
        WAIT_FOR(!lastTo(u"/api/v1/shops/2"_s).path.isEmpty());
        router()->offAll(u"/shopform"_s);
        WAIT_FOR(shown(u"businessHomePage"_s) && shops()->currentShopId() == 0);
        settle();
        ASSERT_TRUE(tap(u"openShopDrawer"_s));
        ASSERT_TRUE(tap(u"drawerEdit"_s));
        WAIT_EQ(router()->location(), u"/shop/details/0?&shop_id=0"_s);
        WAIT_FOR(shown(u"shopDetailsBody"_s) && shown(u"saveShopButton"_s));
        WAIT_FOR(nothingInFlight(*BaseService::environment().network));
        settle();
        EXPECT_EQ(shops()->currentShopId(), 0);
        ASSERT_TRUE(shown(u"shopDetailsBody"_s));
        EXPECT_TRUE(shown(u"sellerAgreementLink"_s));
        EXPECT_TRUE(shown(u"sellerAgreementSwitch"_s));
        // Nothing of a saved shop's: no orders, products or collections yet.
        EXPECT_FALSE(shown(u"saveBarActions"_s));
        EXPECT_FALSE(find(u"verifyShopInline"_s) && find(u"verifyShopInline"_s)->isEnabled());

        // What the details' sections would have filled in.
        Shop fresh = shops()->currentShop();
        ASSERT_EQ(fresh.id, 0);
        fresh.title = u"Kiosque"_s;
        fresh.address = u"Rue 4"_s;
        fresh.phone = u"+237600000000"_s;
        fresh.currencyCode = u"XAF"_s;
        fresh.countryId = 3;
        shops()->setCurrentShop(fresh);
        const auto posts = [this] {
            qsizetype n = 0;
            for (const FakeRequest &r : server->requests())
                n += r.method == "POST" && r.path == u"/api/v1/shops"_s;
            return n;
        };
        QStringList said;
        const QMetaObject::Connection saying = collectMessages(said);
        EXPECT_FALSE(shops()->agreementAccepted());
        ASSERT_TRUE(tap(u"saveShopButton"_s));
        WAIT_FOR(said.contains(u"You must accept the seller's agreement to continue."_s));
        settle();
        EXPECT_EQ(posts(), 0);

        QQuickItem *agreement = find(u"sellerAgreementSwitch"_s);
        ASSERT_NE(agreement, nullptr);
        // The switch flipped as a press flips it (the message bar may lie over it).
        QMetaObject::invokeMethod(agreement, "toggle");
        QMetaObject::invokeMethod(agreement, "toggled");
        WAIT_FOR(shops()->agreementAccepted());
        ASSERT_TRUE(tap(u"saveShopButton"_s));
        WAIT_FOR(said.contains(u"Shop successfully saved"_s));
        QObject::disconnect(saying);
        EXPECT_EQ(posts(), 1);
        WAIT_EQ(router()->location(), u"/businesses/9?full=0"_s);
        EXPECT_EQ(router()->depth(), 1);
        AuthController *auth = startUp->registry().find<AuthController>();
        EXPECT_TRUE(std::any_of(
            auth->shops().cbegin(), auth->shops().cend(), [](const Shop &s) { return s.id == 9; }));
        // The agreement is for this run only.
        ASSERT_NO_FATAL_FAILURE(signOutAndForget());
    }
}

// The details page of a shop id that is no whole number, or below 0, ends
// on the error screen and never opens a new shop.
TEST_F(BusinessHomeTest, AShopPageOfNoWholeIdShowsTheErrorScreen)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    for (const QString &route : { u"/shop/details/abc"_s, u"/shops/-3"_s }) {
        SCOPED_TRACE(route.toStdString());
        router()->offAll(route);
        WAIT_FOR(shown(u"errorScreen"_s));
        EXPECT_FALSE(shown(u"saveShopButton"_s));
        EXPECT_NE(shops()->currentShopId(), 0);
    }
}

// On wider windows the save bar of a saved shop ends in its business
// actions: "New Order" for those who may create orders, the new-product
// entries of the shop and its new collection. A phone's bar has none.
TEST_F(BusinessHomeTest, TheWideSaveBarOffersTheShopsBusinessActions)
{
    server->on("GET", u"/api/v1/shops/2"_s,
        FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF","user_id":5,"status":1})"));
    struct Case
    {
        int width;
        QStringList roles;
        QStringList permissions;
        bool actions;
        bool newOrder;
    };
    const Case cases[] = {
        { 1440, { u"shop_admin"_s }, {}, true, true },
        { 820, {}, { u"edit-Shop"_s }, true, false },
        { 390, { u"shop_admin"_s }, {}, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px, " << c.roles.join(u',').toStdString());
        ASSERT_NO_FATAL_FAILURE(start(c.width));
        ASSERT_NO_FATAL_FAILURE(signInLocally(c.roles, c.permissions));
        router()->offAll(u"/shop/details/2?&shop_id=2"_s);
        WAIT_FOR(shown(u"shopDetailsBody"_s) && shown(u"saveShopButton"_s));
        settle();
        EXPECT_EQ(shown(u"saveBarActions"_s), c.actions);
        EXPECT_EQ(shown(u"saveBarNewOrder"_s), c.newOrder);
        if (c.actions) {
            ASSERT_TRUE(tap(u"saveBarNewCollection"_s));
            WAIT_EQ(router()->location(), u"/collections/0?&shopId=2"_s);
            router()->offAll(u"/shop/details/2?&shop_id=2"_s);
            WAIT_FOR(shown(u"shopDetailsBody"_s) && shown(u"saveBarNewProduct"_s));
            ASSERT_TRUE(tap(u"saveBarNewProduct"_s));
            WAIT_FOR(router()->location().startsWith(u"/products/0?&uid=P-"_s));
            EXPECT_TRUE(router()->location().contains(u"-2-"_s)) << router()->location().toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(signOutAndForget());
    }
}

// The menu's French sends the user's new language and asks for the profile
// only once the server has answered: asked beside the send, it came back
// first, in the old language.
TEST_F(BusinessHomeTest, TheMenusLanguageReloadsTheProfileOnceTheServerTookIt)
{
    takeTheLanguageAsThePostIsAnswered(*server, R"({"id":12,"name":"Ama")");
    const auto asked = [this](const QByteArray &method, const QString &path) {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.method == method && r.path == path;
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    AuthController *auth = startUp->registry().find<AuthController>();
    ASSERT_TRUE(auth->isLogged());
    WAIT_FOR(!auth->isLoadingUser());
    const qsizetype profiles = asked("GET", u"/api/v1/profile"_s);
    menuShown();
    ASSERT_TRUE(tap(u"languageFrench"_s));
    WAIT_EQ(asked("POST", u"/api/users"_s), 1);
    WAIT_FOR(asked("GET", u"/api/v1/profile"_s) > profiles && !auth->isLoadingUser());
    EXPECT_EQ(asked("GET", u"/api/v1/profile"_s), profiles + 1);
    EXPECT_EQ(auth->user().lang, u"fr"_s);
}

// The menu's language entry reloads the reference lists: the first run asks
// the server for each and keeps them under "settings"; the next run restores
// them and asks again only for the shop types. French relabels the status
// tables.
TEST_F(BusinessHomeTest, TheReferenceListsAreAskedOnceAndFollowTheLanguage)
{
    server->on(
        "GET", u"/api/languages"_s, FakeReply::json(R"({"data":[{"id":3,"code":"es","title":"Español"}]})"));
    server->on("GET", u"/api/attributes"_s, FakeReply::json(R"({"data":[{"id":4,"code":"size"}]})"));
    server->on("GET", u"/api/transporters"_s, FakeReply::json(R"({"data":[{"id":2,"title":"DHL"}]})"));
    server->on("GET", u"/api/shop/roles"_s, FakeReply::json(R"({"data":[{"id":1,"name":"cashier"}]})"));
    const QStringList lists { u"/api/languages"_s, u"/api/attributes"_s, u"/api/transporters"_s,
        u"/api/shop/roles"_s };
    const auto asked = [this](const QString &path) {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.path == path;
        return n;
    };
    const auto settings = [this] { return startUp->registry().find<SettingController>(); };
    const auto label
        = [](const QVariantList &table, int at) { return rowField(table.value(at), "label").toString(); };

    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    menuShown();
    ASSERT_TRUE(tap(u"languageFrench"_s));
    WAIT_FOR(settings()->transporters().size() == 1 && settings()->attributes().size() == 1
        && settings()->roles().size() == 1 && settings()->languages().size() == 3);
    for (const QString &path : lists)
        EXPECT_EQ(asked(path), 1) << path.toStdString();
    WAIT_EQ(label(settings()->orderStatuses(), 4), u"Payé"_s);
    EXPECT_EQ(label(settings()->expenseStatuses(), 0), u"Rejeté"_s);

    ASSERT_NO_FATAL_FAILURE(start(390));
    EXPECT_EQ(settings()->transporters().size(), 1);
    EXPECT_EQ(settings()->languages().size(), 3);
    const qsizetype typesBefore = asked(u"/api/types"_s);
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    menuShown();
    ASSERT_TRUE(tap(u"languageEnglish"_s));
    WAIT_FOR(asked(u"/api/types"_s) > typesBefore);
    WAIT_EQ(label(settings()->orderStatuses(), 4), u"Paid"_s);
    for (const QString &path : lists)
        EXPECT_EQ(asked(path), 1) << path.toStdString();
}

// The shop page's Dashboard tab has its own cards, by right, at every width,
// with the staff header for staff who may not edit the staff, the data row
// ("Import data", Online/Offline) and, on desktops, the order and the
// purchase statistics beside it. A card opens its list of the shop.
TEST_F(BusinessHomeTest, TheShopPagesDashboardTabShowsItsOwnCardsAndDataRowAtEveryWidth)
{
    const QStringList tabCards { u"yearIncome"_s, u"branches"_s, u"todayOrders"_s, u"returns"_s,
        u"expenses"_s, u"purchases"_s, u"customers"_s, u"suppliers"_s, u"supplies"_s, u"promotions"_s };
    const struct
    {
        const char *who;
        QStringList roles, permissions, cards;
        bool staffHeader, purchases;
    } rows[] = {
        { "shop_admin", { u"shop_admin"_s }, {}, tabCards, false, true },
        { "view Order", {}, { u"view-Order"_s }, { u"todayOrders"_s, u"returns"_s, u"promotions"_s }, true,
            false },
    };
    // The tabs change as the rights arrive, their pages without a warning.
    const QmlWarnings warnings;
    for (const auto &row : rows) {
        for (const int width : { 390, 820, 1440 }) {
            SCOPED_TRACE(std::string(row.who) + " at " + std::to_string(width));
            ASSERT_NO_FATAL_FAILURE(start(width));
            ASSERT_NO_FATAL_FAILURE(signInLocally(row.roles, row.permissions));
            router()->offAll(u"/shops/2"_s);
            WAIT_FOR(shown(u"businessDashboard"_s));
            settle();
            QQuickItem *board = find(u"businessDashboard"_s);
            QStringList cards;
            for (const QString &card : tabCards)
                if (shownItemUnder(board, u"card_"_s + card))
                    cards << card;
            EXPECT_EQ(cards, row.cards);
            // The header needs the member's user, which a local sign-in lacks.
            const bool header = shownItemUnder(board, u"staffHeader"_s) != nullptr;
            EXPECT_EQ(header, row.staffHeader && shops()->currentAdministrator().user.has_value());
            EXPECT_NE(shownItemUnder(board, u"importData"_s), nullptr);
            EXPECT_NE(shownItemUnder(board, u"modeToggle"_s), nullptr);
            EXPECT_NE(shownItemUnder(board, u"shopStockCards"_s), nullptr);
            EXPECT_EQ(shown(u"businessOrdersPanel"_s), width >= 1200);
            EXPECT_EQ(shown(u"businessPurchasesPanel"_s), width >= 1200 && row.purchases);
            if (width == 820) {
                // The toggle chooses the data hub's mode.
                ASSERT_TRUE(tap(u"modeOffline"_s));
                WAIT_EQ(startUp->registry().find<DataController>()->mode(), 2);
                ASSERT_TRUE(tap(u"modeOnline"_s));
                WAIT_EQ(startUp->registry().find<DataController>()->mode(), 1);
                const QString first = row.cards.constFirst();
                ASSERT_TRUE(tap(u"card_"_s + first));
                const QString list = first == u"yearIncome" ? u"reports"_s : u"orders"_s;
                WAIT_EQ(router()->location(), u"/businesses/2/"_s + list + u"?&shop_id=2"_s);
            }
            ASSERT_NO_FATAL_FAILURE(signOutAndForget());
            const QStringList warned = QmlWarnings::take();
            EXPECT_TRUE(warned.isEmpty()) << qPrintable(warned.join(u'\n'));
        }
    }
}

// The shop's listings page, for those who run the shop: its stock cards, and
// the strip of its popular offers, asked for that shop alone, with six
// placeholder tiles while the page comes; "See all" opens the popular
// listing search of the shop. A shop without popular offers shows no strip.
TEST_F(BusinessHomeTest, TheShopsListingsPageShowsItsStockCardsAndPopularStrip)
{
    for (const bool empty : { false, true }) {
        for (const int width : { 390, 1440 }) {
            SCOPED_TRACE(std::string(empty ? "no offers" : "offers") + " at " + std::to_string(width));
            const QByteArray offers = empty
                ? QByteArray(R"({"data":[],"meta":{"current_page":1,"to":0,"per_page":20}})")
                : QByteArray(R"({"data":[{"id":8,"type":"product","type_id":8,"shop_id":2,"price":1200,
                "sellable":{"id":8,"title":"Tart","price":1200,"shop_id":2}}],"meta":{"current_page":1,"to":0,"per_page":20}})");
            server->handle("GET", u"/api/v1/sells"_s, [offers](const FakeRequest &r) {
                if (r.queryValue(u"section"_s) == u"popular")
                    return FakeReply::json(offers).delayed(400);
                return FakeReply::json(R"({"data":[],"meta":{"current_page":1,"to":0,"per_page":20}})");
            });
            ASSERT_NO_FATAL_FAILURE(start(width));
            ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
            router()->offAll(u"/businesses/2/products?shop_id=2"_s);
            WAIT_FOR(shown(u"sellsPage"_s));
            WAIT_FOR(shown(u"shopStockCards"_s));
            WAIT_FOR(shown(u"popularPlaceholders"_s));
            EXPECT_EQ(shownItemUnder(find(u"popularPlaceholders"_s), u"horizontalListStrip"_s)
                          ->property("count")
                          .toInt(),
                6);
            FakeRequest asked;
            WAIT_FOR(([&] {
                for (const FakeRequest &r : server->requestsTo("GET", u"/api/v1/sells"_s))
                    if (r.queryValue(u"section"_s) == u"popular" && r.query.hasQueryItem(u"shop"_s))
                        asked = r;
                return !asked.path.isEmpty();
            })());
            EXPECT_EQ(asked.queryValue(u"shop"_s), u"2"_s);
            EXPECT_EQ(asked.queryValue(u"shop_id"_s), u"2"_s);
            EXPECT_EQ(asked.queryValue(u"per_page"_s), u"20"_s);
            WAIT_FOR(!shown(u"popularPlaceholders"_s));
            if (empty) {
                EXPECT_FALSE(shown(u"popularStrip"_s));
                // Nothing at all: the block takes no room.
                WAIT_FOR(!shown(u"popularSells"_s));
            } else {
                WAIT_FOR(shown(u"popularStrip"_s));
                QQuickItem *strip = find(u"popularStrip"_s);
                QQuickItem *seeAll = nullptr;
                for (QQuickItem *button : shownItemsUnder(strip, u"horizontalListAction"_s))
                    seeAll = button;
                ASSERT_NE(seeAll, nullptr);
                ASSERT_TRUE(QMetaObject::invokeMethod(seeAll, "clicked"));
                WAIT_FOR(router()->location().startsWith(u"/sells/search?section=popular&shopId=2"_s));
            }
            ASSERT_NO_FATAL_FAILURE(signOutAndForget());
        }
    }
}

} // namespace

// "Import data" on the dashboard runs the import in the running program; the
// staff it pulls are stored with their password hashes, so that once signed
// out, with the server gone, a member the import brought signs in here.
TEST_F(BusinessHomeTest, ImportDataRunsAnImportAndItsStaffSignInLocallyAfter)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    server->on("GET", u"/api/administrators"_s, FakeReply::json(R"({"data":[
        {"id":12,"shop_id":2,"user_id":5,"username":"ama","user_roles_names":["shop_admin"]},
        {"id":14,"shop_id":2,"user_id":6,"username":"kofi","password":"pk","user_roles_names":["shop_admin"]}]})"));
    server->on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[{"id":70,"reference":"O70","shop_id":2,
        "created_at":"2024-03-05T09:07:02.000Z"}]})"));

    ASSERT_TRUE(tap(u"importData"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/import"_s);
    WAIT_FOR(shown(u"importPage"_s));
    DataImport *importer = startUp->registry().find<DataImport>();
    ASSERT_NE(importer, nullptr);
    WAIT_FOR(importer->steps().size() == importer->stepCount() && importer->steps().last().done
        && !importer->busy());
    EXPECT_EQ(importer->shopId(), 2);
    EXPECT_FALSE(lastTo(u"/api/deliveries"_s).path.isEmpty());
    EXPECT_TRUE(startUp->objectBox()->getOrder(u"O70"_s).has_value());
    // Unscripted lists answer 404: their rows say so.
    EXPECT_FALSE(importer->steps().at(DataImport::Customers).message.isEmpty());
    EXPECT_TRUE(importer->steps().at(DataImport::Administrators).message.isEmpty());
    EXPECT_TRUE(shown(u"importRow_0"_s));

    startUp->registry().find<AuthController>()->signOut();
    WAIT_FOR(!startUp->registry().find<AuthController>()->isLogged());
    server = std::make_unique<FakeServer>();
    ASSERT_NO_FATAL_FAILURE(start(390));
    server.reset();
    LoginActions again(*programServices());
    QCoro::waitFor(again.signIn(u"kofi"_s, u"pk"_s));
    WAIT_EQ(shops()->currentAdministrator().id, 14);
    EXPECT_EQ(shops()->currentShopId(), 2);
    // The member who was there keeps the hash stored before the import.
    startUp->registry().find<AuthController>()->signOut();
    WAIT_FOR(!startUp->registry().find<AuthController>()->isLogged());
    LoginActions ama(*programServices());
    QCoro::waitFor(ama.signIn(u"ama"_s, u"pw"_s));
    WAIT_EQ(shops()->currentAdministrator().id, 12);
}

// A change to an expense the server knows, saved while offline, is kept
// and marked; the next import sends it, once, and the run after sends it no
// more.
TEST_F(BusinessHomeTest, ASaveRefusedOfflineIsSentByTheNextImportOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    // The connection drops: the post goes once, the network layer never
    // sends it again.
    server->on("POST", u"/api/expenses"_s, FakeReply::noReply());
    server->on("POST", u"/api/expenses"_s, FakeReply::json(R"({"id":55,"reference_number":"E55","shop_id":2,
        "amount":900,"description":"taxi back","created_at":"2024-03-05T09:07:02.000Z"})"));
    const auto posts = [this] {
        int n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.method == "POST" && r.path == u"/api/expenses";
        return n;
    };
    ExpenseController *expenses = startUp->registry().find<ExpenseController>();
    ASSERT_NE(expenses, nullptr);
    Expense known;
    known.id = 55;
    known.reference_number = u"E55"_s;
    known.shopId = 2;
    known.amount = 900;
    known.description = u"taxi back"_s;
    expenses->edit(known);
    const std::optional<Expense> placed = QCoro::waitFor(expenses->saveNow());
    ASSERT_FALSE(placed.has_value());
    const int offline = posts();
    EXPECT_EQ(offline, 1);
    const std::optional<objectbox::Expense> kept
        = startUp->objectBox()
              ->expenseBox.query(objectbox::Expense_::reference_number.equals(u"E55"_s))
              .findFirst();
    ASSERT_TRUE(kept.has_value()) << "an offline save keeps the expense";

    ASSERT_TRUE(tap(u"importData"_s));
    WAIT_FOR(shown(u"importPage"_s));
    DataImport *importer = startUp->registry().find<DataImport>();
    ASSERT_NE(importer, nullptr);
    WAIT_FOR(importer->steps().size() == importer->stepCount() && importer->steps().last().done
        && !importer->busy());
    EXPECT_EQ(posts(), offline + 1);
    EXPECT_EQ(importer->steps().at(DataImport::Expenses).sent, 1);
    EXPECT_FALSE(importer->outbox().contains(u"expenses"_s, u"E55"_s));

    importer->start();
    WAIT_FOR(!importer->busy());
    EXPECT_EQ(posts(), offline + 1) << "sent again after its 2xx";
    EXPECT_EQ(importer->steps().at(DataImport::Expenses).sent, 0);
}
