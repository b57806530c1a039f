// The buyer's road as the running program takes it: start-up's controllers,
// router and window over the fake server, signed in and as a guest: "Buy now"
// from two shops, the shopping list, and the basket page's shop blocks.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/GroupController.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Token.h"
#include "models/User.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray savedLine(qint64 id, qint64 product, qint64 cart, qint64 shop)
{
    return u"{\"id\":%1,\"type\":\"product\",\"type_id\":%2,\"product_id\":%2,\"variant_id\":0,\"cart_id\":%3,"
           "\"shop_id\":%4,\"group_id\":50,\"quantity\":1,\"price\":\"2000\",\"total_price\":\"2000\","
           "\"total_without_reduction_price\":\"0\",\"reduction\":\"0\",\"reduction_price\":\"0\"}"_s
        .arg(id)
        .arg(product)
        .arg(cart)
        .arg(shop)
        .toUtf8();
}

// The payment's state as the server reports it. The status alone varies; group 50 and payment 9
// must agree with the order reply set up in the test.
FakeReply payable(qint64 status)
{
    return FakeReply::json(u"{\"payable\":{\"id\":50,\"status\":%1,\"payment_id\":9,\"payment_type\":\"ADVANCED\","
                           "\"group_total\":\"4500\",\"currency_code\":\"XAF\"}}"_s.arg(status)
                               .toUtf8());
}

// The shown items named `name` under `under`, through the visual tree.
int shownCount(const QQuickItem *under, const QString &name)
{
    // A hidden item is skipped with all that lies under it. A match is still searched inside, so a
    // shown item nested in another of the same name counts as well: the pair gives 2.
    int n = 0;
    for (const QQuickItem *child : under->childItems())
        if (child->isVisible())
            n += (child->objectName() == name) + shownCount(child, name);
    return n;
}

// The parameter is true for a signed-in buyer and false for a guest. Both take the same steps, and
// path() picks the server address that belongs to the buyer.
class BuyerRoadProgramTest : public TempDir, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded, so it
        // is set here and not after start-up.
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }

    bool signedIn() const { return GetParam(); }
    QString path(const QString &signedInPath, const QString &guestPath) const
    {
        // For example, path("/groups", "/order") is "/api/groups" when signed in and "/api/order"
        // for a guest.
        return u"/api"_s + (signedIn() ? signedInPath : guestPath);
    }
    StartUp::Options options()
    {
        StartUp::Options o = programOptions(TempDir::path(), server);
        // Replaces the real pause between payment checks. The coroutine ends at once and moves a
        // pretend clock on, noting the total so far: two delays of 5 seconds would be noted as 5
        // and 10 seconds. It captures the fixture, so the program must not call it once the
        // fixture is gone.
        o.paymentWait = [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
            clock += delay;
            checksAt.append(clock);
            co_return;
        };
        return o;
    }
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    bool click(QQuickItem *target) const
    {
        // A missing or disabled target gives false, so the caller's assertion fails at the click
        // itself and not at some later wait.
        if (!target || !target->isEnabled())
            return false;
        // The mouse event needs window coordinates, so the item's centre is mapped to the scene
        // first. An unscaled item of 100 by 40 at (20, 300) is clicked at (70, 320).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    qsizetype count(const QString &p) const
    {
        // Compares the path alone, so requests of different methods to one path are counted
        // together.
        return std::count_if(server.requests().cbegin(), server.requests().cend(), [&p](const FakeRequest &r) { return r.path == p; });
    }
    // The add-to-cart sheet of a buy control, for a product sold by one shop.
    QObject *openSheet(qint64 productId, qint64 shopId)
    {
        QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Widgets/cart/AddToCartSheet.qml"_s));
        QObject *sheet = component.create();
        EXPECT_NE(sheet, nullptr) << component.errorString().toStdString();
        if (!sheet)
            return nullptr;
        // Two different parents are needed. The QObject parent makes the window delete the sheet,
        // which outlives the local component; the "parent" property set next is the visual item
        // that the popup is shown in.
        sheet->setParent(window);
        sheet->setProperty("parent", QVariant::fromValue(window->contentItem()));
        Product product;
        product.id = productId;
        product.title = u"Item %1"_s.arg(productId);
        Shop shop;
        shop.id = shopId;
        shop.title = u"Shop %1"_s.arg(shopId);
        shop.currencyCode = u"XAF"_s;
        shop.price = 2000;
        shop.stock = 10;
        // The product and the shop are copied into the sheet before it opens, so that its first
        // display already has the price of 2000 and the stock of 10.
        sheet->setProperty("product", QVariant::fromValue(product));
        sheet->setProperty("shop", QVariant::fromValue(shop));
        QMetaObject::invokeMethod(sheet, "open");
        return sheet;
    }

    // With QUORVEL_SHOTS set to a folder, the window at phone, tablet and
    // desktop sizes as it stands, to look at; nothing otherwise.
    void shoot(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("QUORVEL_SHOTS");
        if (folder.isEmpty())
            return;
        const QList<std::tuple<const char *, int, int>> sizes { { "phone", 390, 844 }, { "tablet", 820, 1180 },
            { "desktop", 1440, 900 } };
        // Each size gets a frame, a pause of 300 ms for running transitions, and another frame
        // before the picture is taken. The file is named after the picture and the size, as in
        // "shopping-list-phone.png".
        for (const auto &[label, w, h] : sizes) {
            window->resize(w, h);
            nextFrame(window);
            QTest::qWait(300);
            nextFrame(window);
            window->grabWindow().save(folder + u'/' + name + u'-' + QLatin1String(label) + u".png"_s);
        }
        // Back to the size the test started with, so the steps that follow meet the same layout
        // whether or not pictures were taken.
        window->resize(390, 844);
        nextFrame(window);
    }

    // Members are destroyed in reverse order, so the program, declared after the server, ends
    // while the server is still there to be reached.
    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    std::chrono::milliseconds clock { 0 };
    QList<std::chrono::milliseconds> checksAt;
};

TEST_P(BuyerRoadProgramTest, buyNowFillsTheBasketWithOneCartPerShop)
{
    // The two answers to the same path belong to the two purchases and must stand in the order of
    // the clicks: product 11 from shop 3 first, then product 12 from shop 4.
    server.on("POST", path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s), FakeReply::json(savedLine(70, 11, 7, 3)));
    server.on("POST", path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s), FakeReply::json(savedLine(80, 12, 8, 4)));
    server.on("GET", u"/api/codes"_s, FakeReply::json(R"({"data":[{"id":4,"title":"TEN","reduction":10,"reduction_type":"percentage"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    server.on("POST", u"/api/cart/code"_s, FakeReply::json(R"({"id":7,"reduction":10,"reduction_type":"percentage"})"));
    server.on("GET", u"/api/cities"_s, FakeReply::json(R"({"data":[{"id":2,"name":"Douala","home_deliveries":1}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    server.on("GET", u"/api/payment-methods"_s, FakeReply::json(R"({"data":[{"id":1,"code":"MTNMOMO","title":"MTN"},{"id":2,"code":"CASH","title":"Cash"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    server.on("POST", u"/api/transport"_s, FakeReply::json(R"({"transport":"500","normal_fee":"500","carts":[{"id":7,"transport":"250"},{"id":8,"transport":"250"}]})"));
    server.on("POST", path(u"/groups"_s, u"/order"_s), FakeReply::json(R"({"id":50,"status":1,"payment_id":9,"payment_type":"ADVANCED","payment_phone":"677"})"));
    const QString pollPath = path(u"/payments/9"_s, u"/payment/9"_s);
    server.on("GET", pollPath, payable(1));
    server.on("GET", pollPath, payable(1));
    server.on("GET", pollPath, payable(2));
    server.on("GET", path(u"/groups"_s, u"/groupslist"_s),
        FakeReply::json(R"({"data":[{"id":50,"status":2,"group_total":"4500","currency_code":"XAF"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    // The profile reloaded at checkout and after the payment.
    server.on("GET", u"/api/v1/profile"_s, FakeReply::json(R"({"id":78,"name":"Bello","phone":"677"})"));

    startUp = std::make_unique<StartUp>(options());
    // The root window is read from the engine after run() has finished, because there is no root
    // object before the QML is loaded.
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);
    if (signedIn()) {
        // The sign-in is set by hand, without a login request. The logged flag comes last, so
        // whatever reacts to it finds the user and the token already in place.
        AuthController *auth = AuthController::instance();
        User buyer;
        buyer.id = 78;
        buyer.name = u"Bello"_s;
        buyer.phone = u"677"_s;
        auth->setUser(buyer);
        Token token;
        token.accessToken = u"buyer-token"_s;
        auth->setToken(token);
        auth->setLogged(true);
    }
    GroupController *groups = GroupController::instance();
    ASSERT_NE(groups, nullptr);

    // "Buy now" from two shops: one cart each, the basket written, the shopping list shown.
    QObject *first = openSheet(11, 3);
    // Waits for the sheet to finish opening. A click aimed at a button that is still moving could
    // land beside it.
    WAIT_FOR(popupEntered(find(u"buyNow"_s)));
    if (signedIn())
        shoot(u"add-to-cart"_s);
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_EQ(count(path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s)), 1);
    WAIT_FOR(groups->cartGroup().carts.size() == 1);
    WAIT_FOR(find(u"sheetPlaceOrder"_s));
    // This reads the newest request, so it relies on the purchase being the last thing sent so
    // far. Any request made after it would be parsed in its place.
    const Json sent = Json::parse(server.lastRequest().body);
    EXPECT_EQ(sent.value(u"version"), Json(1));
    // The basket has taken its id from the group_id in the saved line.
    EXPECT_EQ(groups->cartGroup().id, 50);
    KvContainer *stored = startUp->store()->container(u"groups"_s);
    // The write to storage may end later than the change in memory, so it is waited for
    // separately.
    WAIT_FOR(!stored->read(u"group"_s).isEmpty());
    // Buttons are looked up by name, and both sheets have a "buyNow". The first sheet is closed so
    // that the next lookup does not find its button again.
    QMetaObject::invokeMethod(first, "close");
    QObject *second = openSheet(12, 4);
    WAIT_FOR(popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    // The second shop gets a cart of its own beside the first; a line merged into the first cart
    // would leave the size at 1.
    WAIT_EQ(groups->cartGroup().carts.size(), 2);
    if (signedIn())
        shoot(u"shopping-list"_s);
    QMetaObject::invokeMethod(second, "close");

    // The cart page: one block per shop.
    startUp->router()->to(u"/cart"_s);
    WAIT_FOR(find(u"cartsPage"_s));
    WAIT_FOR(find(u"promoCodes"_s));
    // Counted from the window's root item: one block for cart 7 and one for cart 8.
    WAIT_EQ(shownCount(window->contentItem(), u"cartShopWidget"_s), 2);
    EXPECT_NE(find(u"negotiateDeliveryFee"_s), nullptr);
    EXPECT_TRUE(find(u"placeOrder"_s)->isEnabled());
}

// GoogleTest accepts just letters, digits and underscores in these suffixes. They make a failing
// run say which buyer it was.
INSTANTIATE_TEST_SUITE_P(SignedInAndGuest, BuyerRoadProgramTest, testing::Bool(),
    [](const testing::TestParamInfo<bool> &info) { return info.param ? "signedIn" : "guest"; });

} // namespace
