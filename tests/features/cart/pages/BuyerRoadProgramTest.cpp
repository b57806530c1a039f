// The buyer's road as the running program takes it: start-up's controllers,
// router and window over the fake server, signed in and as a guest: "Buy now"
// from two shops, the basket page's shop blocks and a promo code, checkout's
// delivery and payment choices, placing, the payment's polling and the
// history.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/messages/MessageService.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/wishes/controllers/WishController.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/Follow.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/sales/Cart.h"
#include "models/sales/Group.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "platform/device/Geolocation.h"
#include "platform/geo/PlacePicker.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/QmlHarness.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"
#include "widgets/LocationField.h"

#include <QCoro/QCoroTask>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray savedLine(qint64 id, qint64 product, qint64 cart, qint64 shop, qint64 variant = 0)
{
    return u"{\"id\":%1,\"type\":\"product\",\"type_id\":%2,\"product_id\":%2,\"variant_id\":%5,\"cart_id\":%"
           u"3,"
           "\"shop_id\":%4,\"group_id\":50,\"quantity\":1,\"price\":\"2000\",\"total_price\":\"2000\","
           "\"total_without_reduction_price\":\"0\",\"reduction\":\"0\",\"reduction_price\":\"0\"}"_s.arg(id)
               .arg(product)
               .arg(cart)
               .arg(shop)
               .arg(variant)
               .toUtf8();
}

// The payment's answer names the total the buyer confirmed: one for another
// total is refused.
FakeReply payable(qint64 status, int groupTotal = 4500)
{
    return FakeReply::json(
        u"{\"payable\":{\"id\":50,\"status\":%1,\"payment_id\":9,\"payment_type\":\"ADVANCED\","
        "\"group_total\":\"%2\",\"currency_code\":\"XAF\"}}"_s.arg(status)
            .arg(groupTotal)
            .toUtf8());
}

// One of the buyer's saved places.
Address savedPlace(const QString &name, const QString &formatted, double latitude, double longitude,
    const QString &cityName = {}, const QString &cityCode = {})
{
    Address place;
    place.name = name;
    place.formattedAddress = formatted;
    place.cityName = cityName;
    place.cityCode = cityCode;
    place.latitude = latitude;
    place.longitude = longitude;
    return place;
}

// The shown items named `name` under `under`, through the visual tree.
int shownCount(const QQuickItem *under, const QString &name)
{
    int n = 0;
    for (const QQuickItem *child : under->childItems())
        if (child->isVisible())
            n += (child->objectName() == name) + shownCount(child, name);
    return n;
}

// The shown items named `name` under `under`, in the tree's order.
QList<QQuickItem *> shownItems(QQuickItem *under, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : under->childItems())
        if (child->isVisible()) {
            if (child->objectName() == name)
                found.append(child);
            found.append(shownItems(child, name));
        }
    return found;
}

class BuyerRoadProgramTest : public TempDir, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }

    bool signedIn() const { return GetParam(); }
    QString path(const QString &signedInPath, const QString &guestPath) const
    {
        return u"/api"_s + (signedIn() ? signedInPath : guestPath);
    }
    StartUp::Options options()
    {
        StartUp::Options o = programOptions(TempDir::path(), server);
        o.paymentWait = [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
            clock += delay;
            checksAt.append(clock);
            co_return;
        };
        return o;
    }
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // No popup on its way in or out, no loader over the window: a tap lands
    // where it is aimed.
    bool quiet() const
    {
        if (MessageService::instance()->loaderOpen())
            return false;
        const QList<QObject *> all = window->findChildren<QObject *>();
        return std::none_of(all.cbegin(), all.cend(), [](QObject *o) {
            return o->inherits("QQuickPopup")
                && o->property("visible").toBool() != o->property("opened").toBool();
        });
    }
    // Scrolls the flickable holding `item` until the item shows, as a
    // buyer's swipe would.
    void reveal(QQuickItem *item) const
    {
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            const QRectF box = item->mapRectToItem(up, QRectF(0, 0, item->width(), item->height()));
            const qreal contentY = up->property("contentY").toReal();
            if (box.bottom() > up->height())
                up->setProperty("contentY", contentY + box.bottom() - up->height() + 8);
            else if (box.top() < 0)
                up->setProperty("contentY", contentY + box.top() - 8);
            else
                continue;
            nextFrame(window);
            return;
        }
    }
    bool click(QQuickItem *item) const
    {
        const QPointer<QQuickItem> target(item);
        if (!waits::until([this] { return quiet(); }, 5000) || !target || !target->isEnabled())
            return false;
        reveal(target);
        // A page sliding in moves its controls: tap once no stack of pages
        // is busy and the control stays put for two frames.
        const auto moving = [this, &target] {
            for (QQuickItem *up = target; up; up = up->parentItem())
                if (up->inherits("QQuickStackView") && up->property("busy").toBool())
                    return true;
            const QPointF before = target->mapToScene(QPointF());
            nextFrame(window);
            nextFrame(window);
            return !target || target->mapToScene(QPointF()) != before;
        };
        for (int frames = 0; frames < 100 && target && moving(); ++frames)
            nextFrame(window);
        if (!target)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        if (!window->contentItem()->contains(window->contentItem()->mapFromScene(centre))) {
            ADD_FAILURE() << target->objectName().toStdString() << " is off the window";
            return false;
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    qsizetype count(const QString &p) const
    {
        const QList<FakeRequest> all = server.requests();
        return std::count_if(all.cbegin(), all.cend(), [&p](const FakeRequest &r) { return r.path == p; });
    }
    FakeRequest lastTo(const QString &p) const
    {
        const QList<FakeRequest> all = server.requests();
        for (auto r = all.crbegin(); r != all.crend(); ++r)
            if (r->path == p)
                return *r;
        return {};
    }
    // The add-to-cart sheet of a buy control, for a product sold by one shop.
    QObject *openSheet(
        qint64 productId, qint64 shopId, const QList<qint64> &variantIds = {}, double price = 2000)
    {
        QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Widgets/cart/AddToCartSheet.qml"_s));
        QObject *sheet = component.create();
        EXPECT_NE(sheet, nullptr) << component.errorString().toStdString();
        if (!sheet)
            return nullptr;
        sheet->setParent(window);
        sheet->setProperty("parent", QVariant::fromValue(window->contentItem()));
        Product product;
        product.id = productId;
        product.title = u"Item %1"_s.arg(productId);
        Shop shop;
        shop.id = shopId;
        shop.title = u"Shop %1"_s.arg(shopId);
        shop.currencyCode = u"XAF"_s;
        shop.price = price;
        shop.stock = 10;
        for (const qint64 variantId : variantIds) {
            Variant variant;
            variant.id = variantId;
            variant.shopId = shopId;
            variant.name = u"Size %1"_s.arg(variantId);
            variant.price = 2000;
            variant.stock = 10;
            product.variants.append(variant);
        }
        sheet->setProperty("product", QVariant::fromValue(product));
        sheet->setProperty("shop", QVariant::fromValue(shop));
        QMetaObject::invokeMethod(sheet, "open");
        return sheet;
    }

    // With QUORVEL_SHOTS set to a folder, the window at phone, tablet and
    // desktop sizes as it stands, to look at; nothing otherwise. The tests'
    // software scene graph draws no raised Material button (its shadow is a
    // shader effect): "Buy now" and "Place Order" are missing from these
    // pictures, not from the program's; tools/screens draws them.
    void shoot(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("QUORVEL_SHOTS");
        if (folder.isEmpty())
            return;
        const QList<std::tuple<const char *, int, int>> sizes { { "phone", 390, 844 },
            { "tablet", 820, 1180 }, { "desktop", 1440, 900 } };
        for (const auto &[label, w, h] : sizes) {
            window->resize(w, h);
            nextFrame(window);
            QTest::qWait(300);
            nextFrame(window);
            window->grabWindow().save(folder + u'/' + name + u'-' + QLatin1String(label) + u".png"_s);
        }
        window->resize(390, 844);
        nextFrame(window);
    }

    // Types `text` over what the shown text field named `name` (a
    // TextFieldWidget's box) holds.
    void type(const QString &name, const QString &text) const
    {
        QQuickItem *box = find(u"input_"_s + name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    // Taps `remove` and answers its "Confirm remove" question.
    void answerRemoval(QQuickItem *remove, bool confirm) const
    {
        ASSERT_TRUE(click(remove));
        WAIT_FOR(find(u"confirmAccept"_s) && popupEntered(find(u"confirmAccept"_s)));
        ASSERT_TRUE(click(find(confirm ? u"confirmAccept"_s : u"confirmCancel"_s)));
        WAIT_FOR(quiet() && !find(u"confirmAccept"_s));
    }
    // Taps the line `line`, then the row `row` of the sheet it opens.
    void pick(const QString &line, const QString &row) const
    {
        ASSERT_TRUE(click(find(line))) << line.toStdString();
        WAIT_FOR(find(row) && popupEntered(find(row)));
        ASSERT_TRUE(click(find(row))) << row.toStdString();
        WAIT_FOR(quiet() && !find(row));
    }
    // Taps the line `line` and types `text` into the field `field` of the sheet it opens.
    void fill(const QString &line, const QString &field, const QString &text) const
    {
        ASSERT_TRUE(click(find(line))) << line.toStdString();
        WAIT_FOR(find(u"input_"_s + field) && popupEntered(find(u"input_"_s + field)));
        type(field, text);
        closeSheet();
        WAIT_FOR(!find(u"input_"_s + field));
    }
    // Closes the topmost sheet.
    void closeSheet() const
    {
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(quiet());
    }

    // The cart page's block of the cart at `at`, through the visual tree.
    QQuickItem *blockOf(int at) const
    {
        QQuickItem *found = nullptr;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *under) {
            for (QQuickItem *child : under->childItems()) {
                if (found || !child->isVisible())
                    continue;
                if (child->objectName() == u"cartShopWidget" && child->property("cartIndex").toInt() == at)
                    found = child;
                else
                    walk(child);
            }
        };
        walk(window->contentItem());
        EXPECT_NE(found, nullptr) << "no block for cart " << at;
        return found ? found : window->contentItem();
    }
    // "Apply" on the first promo code of the cart at `cart`, and "Confirm".
    void applyFirstCode(int cart) const
    {
        WAIT_FOR(shownItemUnder(blockOf(cart), u"applyCode"_s));
        ASSERT_TRUE(click(shownItemUnder(blockOf(cart), u"applyCode"_s)));
        WAIT_FOR(find(u"codeConfirm"_s) && popupEntered(find(u"codeConfirm"_s)));
        ASSERT_TRUE(click(find(u"codeConfirm"_s)));
        WAIT_FOR(quiet() && !find(u"codeConfirm"_s));
    }

    // The server's side of the basket and the checkout, up to placing.
    void scriptBasket()
    {
        server.on("POST", path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s),
            FakeReply::json(savedLine(70, 11, 7, 3)));
        server.on("POST", path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s),
            FakeReply::json(savedLine(80, 12, 8, 4)));
        server.on("GET", u"/api/codes"_s,
            FakeReply::json(
                R"({"data":[{"id":4,"status":1,"shop_id":3,"amount":"0","title":"TEN","reduction":"10","reduction_type":"percentage"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
        server.on("POST", u"/api/cart/code"_s,
            FakeReply::json(R"({"id":7,"reduction":10,"reduction_type":"percentage"})"));
        server.on("GET", u"/api/cities"_s,
            FakeReply::json(
                R"({"data":[{"id":2,"name":"Douala","home_deliveries":1}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
        server.on("GET", u"/api/payment-methods"_s,
            FakeReply::json(
                R"({"data":[{"id":1,"code":"MTNMOMO","title":"MTN"},{"id":2,"code":"CASH","title":"Cash"},{"id":3,"code":"QUORMONEY","title":"Wallet"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
        server.on("POST", u"/api/transport"_s,
            FakeReply::json(
                R"({"transport":"500","normal_fee":"500","carts":[{"id":7,"transport":"250","normal_fee":"250"},{"id":8,"transport":"250","normal_fee":"250"}]})"));
        server.on("GET", path(u"/groups"_s, u"/groupslist"_s),
            FakeReply::json(
                R"({"data":[{"id":50,"status":2,"group_total":"4500","currency_code":"XAF"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
        server.on("GET", u"/api/orders"_s,
            FakeReply::json(R"({"data":[],"meta":{"to":0,"per_page":20,"current_page":1}})"));
        // The profile reloaded at checkout and after the payment.
        server.on("GET", u"/api/v1/profile"_s,
            FakeReply::json(R"({"id":78,"name":"Bello","phone":"677","credit":1000})"));
    }
    // Placing answered as placed and paid.
    void scriptPaidPlacement()
    {
        server.on("POST", placePath(),
            FakeReply::json(R"({"id":50,"status":2,"payment_type":"ADVANCED","payment_method":"MTNMOMO"})"));
    }
    void start()
    {
        startUp = std::make_unique<StartUp>(options());
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
        QObject::connect(MessageService::instance(), &QAbstractItemModel::rowsInserted, window,
            [this](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    said.append(
                        MessageService::instance()
                            ->data(MessageService::instance()->index(row), MessageService::MessageRole)
                            .toString());
            });
        if (signedIn()) {
            AuthController *auth = AuthController::instance();
            User buyer;
            buyer.id = 78;
            buyer.name = u"Bello"_s;
            buyer.phone = u"677"_s;
            buyer.credit = 1000;
            auth->setUser(buyer);
            Token token;
            token.accessToken = u"buyer-token"_s;
            auth->setToken(token);
            auth->setLogged(true);
        }
        groups = GroupController::instance();
        ASSERT_NE(groups, nullptr);
    }
    // "Buy now" from two shops: one cart each, the basket written, the
    // shopping list shown.
    void fillBasket()
    {
        QObject *first = openSheet(11, 3);
        WAIT_FOR(popupEntered(find(u"buyNow"_s)));
        if (signedIn())
            shoot(u"add-to-cart"_s);
        ASSERT_TRUE(click(find(u"buyNow"_s)));
        WAIT_EQ(count(path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s)), 1);
        WAIT_FOR(groups->cartGroup().carts.size() == 1);
        WAIT_FOR(find(u"sheetPlaceOrder"_s));
        const Json sent = Json::parse(server.lastRequest().body);
        EXPECT_EQ(sent.value(u"version"), Json(1));
        EXPECT_EQ(groups->cartGroup().id, 50);
        KvContainer *stored = startUp->store()->container(u"groups"_s);
        WAIT_FOR(!stored->read(u"group"_s).isEmpty());
        QMetaObject::invokeMethod(first, "close");
        QObject *second = openSheet(12, 4);
        WAIT_FOR(popupEntered(find(u"buyNow"_s)));
        ASSERT_TRUE(click(find(u"buyNow"_s)));
        WAIT_EQ(groups->cartGroup().carts.size(), 2);
        if (signedIn())
            shoot(u"shopping-list"_s);
        QMetaObject::invokeMethod(second, "close");
        WAIT_FOR(!find(u"buyNow"_s));

        startUp->router()->to(u"/cart"_s);
        WAIT_FOR(find(u"cartsPage"_s));
        WAIT_EQ(shownCount(window->contentItem(), u"cartShopWidget"_s), 2);
    }
    // "Place Order": one order per cart, then the checkout page (a guest
    // passes the sign-in invitation as a guest).
    void placeOrder()
    {
        ASSERT_TRUE(click(find(u"placeOrder"_s)));
        WAIT_EQ(groups->checkoutGroup().orders.size(), 2);
        if (!signedIn()) {
            WAIT_EQ(
                startUp->router()->location().toStdString(), "/privacyscreen?&hideLeading=1&source=checkout");
            WAIT_FOR(find(u"guestButton"_s));
            ASSERT_TRUE(click(find(u"guestButton"_s)));
        }
        WAIT_EQ(startUp->router()->location().toStdString(), "/groups/50");
        WAIT_FOR(find(u"checkoutBody"_s));
        // A new checkout starts from no delivery choice; a signed-in buyer's
        // own number is the one charged until another is typed.
        EXPECT_EQ(groups->checkoutGroup().cityId, 0);
        EXPECT_TRUE(groups->checkoutGroup().address.isEmpty());
        EXPECT_EQ(groups->checkoutGroup().paymentPhone, AuthController::instance()->user().phone);
    }
    // Douala, home delivery at an address, the normal speed: the fees asked.
    void chooseDelivery()
    {
        pick(u"cityLine"_s, u"cityRow"_s);
        WAIT_EQ(groups->checkoutGroup().cityId, 2);
        pick(u"deliveryTypeLine"_s, u"typeHome"_s);
        EXPECT_FALSE(find(u"validateOrder"_s)->isEnabled());
        fill(u"addressLine"_s, u"address"_s, u"Rue 12"_s);
        WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Rue 12");
        pick(u"speedLine"_s, u"speedNORMAL"_s);
        WAIT_FOR(count(u"/api/transport"_s) > 0 && !groups->checking());
        EXPECT_EQ(groups->checkoutGroup().transport, 500);
    }
    // Payment before delivery with `method`; a guest gives the number to charge.
    void choosePayment(const QString &method)
    {
        pick(u"paymentTypeLine"_s, u"typeAdvanced"_s);
        WAIT_FOR(find(u"method"_s + method));
        ASSERT_TRUE(click(find(u"method"_s + method)));
        WAIT_EQ(groups->checkoutGroup().paymentMethod.toStdString(), method.toStdString());
        // Without a number of the buyer's own, one is typed first.
        if (method != u"CASH" && groups->checkoutGroup().paymentPhone.isEmpty()) {
            EXPECT_FALSE(find(u"validateOrder"_s)->isEnabled());
            fill(u"paymentPhoneLine"_s, u"paymentPhone"_s, u"677"_s);
        }
        if (method != u"CASH")
            WAIT_EQ(groups->checkoutGroup().paymentPhone.toStdString(), "677");
        // A guest leaves a number to be reached at.
        if (!signedIn() && groups->checkoutGroup().contactPhone.isEmpty())
            fill(u"contactLine"_s, u"contactPhone"_s, u"677"_s);
        WAIT_FOR(!groups->checking());
    }
    // "Validate Order" and the dialog's "Continue".
    void validate()
    {
        WAIT_FOR(find(u"validateOrder"_s) && find(u"validateOrder"_s)->isEnabled());
        ASSERT_TRUE(click(find(u"validateOrder"_s)));
        WAIT_FOR(find(u"validateContinue"_s) && popupEntered(find(u"validateContinue"_s)));
        ASSERT_TRUE(click(find(u"validateContinue"_s)));
    }
    // The open popup named `name`: popups are no items of the window's tree.
    QObject *openedPopup(const QString &name) const
    {
        for (QObject *popup : window->findChildren<QObject *>(name))
            if (popup->property("opened").toBool())
                return popup;
        ADD_FAILURE() << "no open " << name.toStdString();
        return window;
    }
    bool firstPageOfOrdersAsked() const
    {
        const QList<FakeRequest> all = server.requests();
        return std::any_of(all.cbegin(), all.cend(),
            [](const FakeRequest &r) { return r.path == u"/api/orders" && r.queryValue(u"page"_s) == u"1"; });
    }
    // One of the tiles' controls, made by the program's engine over the
    // window, as a card would hold it.
    QQuickItem *place(const QString &file, const QVariantMap &properties) const
    {
        QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Tiles/"_s + file));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties(properties, startUp->engine()->rootContext()));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        item->setParentItem(window->contentItem());
        item->setPosition(QPointF(150, 300));
        item->setZ(1000);
        return item;
    }
    QString placePath() const { return path(u"/groups"_s, u"/order"_s); }
    QString pollPath() const { return path(u"/payments/9"_s, u"/payment/9"_s); }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
    std::chrono::milliseconds clock { 0 };
    QList<std::chrono::milliseconds> checksAt;
    QStringList said;
    GroupController *groups = nullptr;
};

TEST_P(BuyerRoadProgramTest, fromBuyNowToAPaidGroup)
{
    scriptBasket();
    server.on("POST", placePath(),
        FakeReply::json(
            R"({"id":50,"status":1,"payment_id":9,"payment_type":"ADVANCED","payment_phone":"677"})"));
    // The first cart's code takes 200 off the 4500.
    server.on("GET", pollPath(), payable(1, 4300));
    server.on("GET", pollPath(), payable(1, 4300));
    server.on("GET", pollPath(), payable(2, 4300));
    start();
    fillBasket();
    EXPECT_NE(find(u"negotiateDeliveryFee"_s), nullptr);

    // The first shop's promo codes, asked for by its cart's block; one
    // applied to that cart, marked at once.
    applyFirstCode(0);
    const QList<FakeRequest> all = server.requests();
    EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(), [](const FakeRequest &r) {
        return r.path == u"/api/codes" && r.queryValue(u"shop"_s) == u"3"
            && r.queryValue(u"order_by"_s) == u"amount";
    }));
    WAIT_EQ(count(u"/api/cart/code"_s), 1);
    EXPECT_EQ(groups->cartGroup().carts.at(0).codeId, 4);
    const Json code = Json::parse(lastTo(u"/api/cart/code"_s).body);
    EXPECT_EQ(code.value(u"code"), Json(u"4"_s));
    EXPECT_EQ(code.value(u"cart"), Json(u"7"_s));
    WAIT_EQ(groups->cartGroup().carts.at(0).reduction, 10);

    placeOrder();
    EXPECT_TRUE(groups->sharesCheckout());
    EXPECT_FALSE(find(u"validateOrder"_s)->isEnabled());
    chooseDelivery();
    const Json fees = Json::parse(lastTo(u"/api/transport"_s).body);
    EXPECT_EQ(fees.value(u"delivery_type"), Json(u"home"_s));
    EXPECT_EQ(fees.value(u"city_id"), Json(u"2"_s));
    choosePayment(u"MTNMOMO"_s);
    // The buyer is told what the phone will be asked for.
    WAIT_FOR(find(u"validateOrder"_s) && find(u"validateOrder"_s)->isEnabled());
    ASSERT_TRUE(click(find(u"validateOrder"_s)));
    WAIT_FOR(find(u"validateContinue"_s) && popupEntered(find(u"validateContinue"_s)));
    EXPECT_EQ(find(u"validateText"_s)->property("text").toString(),
        u"You are going to receive a request to pay %1 on 677"_s.arg(
            formatPrice(u"XAF"_s, groups->checkoutGroup().groupTotal)));
    ASSERT_TRUE(click(find(u"validateContinue"_s)));

    // Placed: one order per cart, the basket emptied, the payment polled
    // at 5, 10 and 15 s until it is paid.
    WAIT_EQ(count(placePath()), 1);
    const Json placed = Json::parse(lastTo(placePath()).body);
    EXPECT_EQ(placed.value(u"orders").size(), 2);
    EXPECT_EQ(placed.value(u"payment_method"), Json(u"MTNMOMO"_s));
    EXPECT_EQ(placed.value(u"version"), Json(1));
    WAIT_FOR(groups->cartGroup().carts.isEmpty());
    WAIT_EQ(count(pollPath()), 3);
    EXPECT_EQ(checksAt,
        (QList<std::chrono::milliseconds> {
            std::chrono::seconds(5), std::chrono::seconds(10), std::chrono::seconds(15) }));
    WAIT_FOR(said.contains(u"Order successfully placed."_s));
    EXPECT_FALSE(said.contains(u"Payment unsuccessful"_s));

    // The buyer's orders reload from their first page; the history shows the group paid and locked.
    WAIT_FOR(firstPageOfOrdersAsked());
    WAIT_EQ(startUp->router()->location().toStdString(), "/groups");
    WAIT_FOR(find(u"groupStatus"_s));
    WAIT_EQ(find(u"groupStatus"_s)->property("text").toString().toStdString(), "Paid");
    ASSERT_TRUE(click(find(u"groupRow"_s)));
    WAIT_FOR(find(u"checkoutBody"_s));
    EXPECT_EQ(find(u"validateOrder"_s), nullptr);
    EXPECT_FALSE(groups->checkoutOpen());
    // At desktop width the history shows beside the locked group.
    if (signedIn())
        shoot(u"checkout-locked"_s);
}

// A payment that stays pending is checked eleven times and then said to
// await confirmation; a failed one is not checked again, nor one "paid" for
// another total than the buyer confirmed, which is not taken as paid.
TEST_P(BuyerRoadProgramTest, pollingEndsAfterElevenChecksOrAtAFailure)
{
    struct Case
    {
        const char *name;
        qint64 status;
        qsizetype checks;
        QString message;
        int total = 4500;
    };
    const QList<Case> cases { { "pending", 1, 11, u"This order is awaiting a payment confirmation."_s },
        { "failed", -1, 1, u"Payment unsuccessful"_s },
        { "paid for another total", 2, 1,
            u"The payment could not be confirmed. Please check your orders before paying again."_s, 1 } };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        scriptBasket();
        server.on("POST", placePath(),
            FakeReply::json(
                R"({"id":50,"status":1,"payment_id":9,"payment_type":"ADVANCED","payment_phone":"677"})"));
        server.on("GET", pollPath(), payable(c.status, c.total));
        said.clear();
        fillBasket();
        placeOrder();
        chooseDelivery();
        choosePayment(u"MTNMOMO"_s);
        validate();
        WAIT_EQ(count(placePath()), 1);
        WAIT_FOR(said.contains(c.message));
        WAIT_FOR(!groups->checking());
        EXPECT_EQ(count(pollPath()), c.checks);
        EXPECT_FALSE(said.contains(u"Order successfully placed."_s));
    }
}

// Refusals at placing and the ways that need no mobile money.
TEST_P(BuyerRoadProgramTest, placingRefusedOrPaidOnDelivery)
{
    scriptBasket();
    server.on("POST", placePath(), FakeReply::json("\"INSUFFICIENT_FUNDS\""));
    server.on("POST", placePath(),
        FakeReply::json(R"({"id":50,"status":0,"payment_type":"COD","payment_method":"CASH"})"));
    start();
    fillBasket();
    placeOrder();
    chooseDelivery();
    choosePayment(u"MTNMOMO"_s);

    // A short wallet: placing is refused and both groups stay as they were.
    validate();
    WAIT_FOR(said.contains(u"Insufficient funds."_s));
    EXPECT_EQ(count(placePath()), 1);
    EXPECT_EQ(groups->cartGroup().carts.size(), 2);
    EXPECT_EQ(groups->checkoutGroup().orders.size(), 2);
    EXPECT_TRUE(groups->sharesCheckout());
    EXPECT_EQ(count(pollPath()), 0);

    // The wallet's credit (1000) under the total: the warning and "Validate Order" off;
    // a guest is not offered the wallet.
    if (signedIn()) {
        ASSERT_TRUE(click(find(u"methodQUORMONEY"_s)));
        WAIT_FOR(find(u"walletWarning"_s));
        EXPECT_FALSE(find(u"validateOrder"_s)->isEnabled());
    } else {
        EXPECT_EQ(find(u"methodQUORMONEY"_s), nullptr);
    }

    // On site, paid on delivery in cash: "Confirm order", then the history.
    pick(u"deliveryTypeLine"_s, u"typeSite"_s);
    pick(u"paymentTypeLine"_s, u"typeCod"_s);
    WAIT_EQ(groups->checkoutGroup().paymentType.toStdString(), "COD");
    WAIT_FOR(find(u"methodCASH"_s));
    ASSERT_TRUE(click(find(u"methodCASH"_s)));
    WAIT_FOR(find(u"validateOrder"_s) && find(u"validateOrder"_s)->isEnabled());
    ASSERT_TRUE(click(find(u"validateOrder"_s)));
    WAIT_FOR(find(u"validateContinue"_s) && popupEntered(find(u"validateContinue"_s)));
    EXPECT_EQ(openedPopup(u"validateDialog"_s)->property("title").toString().toStdString(), "Confirm order");
    ASSERT_TRUE(click(find(u"validateContinue"_s)));
    WAIT_EQ(count(placePath()), 2);
    WAIT_FOR(said.contains(u"Order successfully placed."_s));
    WAIT_EQ(startUp->router()->location().toStdString(), "/groups");
    EXPECT_TRUE(groups->cartGroup().carts.isEmpty());
    EXPECT_EQ(count(pollPath()), 0);
}

// Totals and amounts the server sends below nothing: a checkout whose fees
// make its total negative is never put to the buyer to confirm, nor placed;
// a history row of a negative amount is not shown as paid.
TEST_P(BuyerRoadProgramTest, anAmountBelowNothingIsNeverConfirmedPlacedOrShownPaid)
{
    if (!signedIn())
        GTEST_SKIP() << "the wallet and its history are for those signed in";
    scriptBasket();
    start();
    fillBasket();
    placeOrder();
    chooseDelivery();
    server.on("POST", u"/api/transport"_s,
        FakeReply::json(R"({"transport":"-16000","express_fee":"-16000","normal_fee":"-16000",
        "carts":[{"id":7,"transport":"-8000","express_fee":"-8000"},{"id":8,"transport":"-8000","express_fee":"-8000"}]})"));
    // The fees asked again (the reply held before goes first).
    for (const QString &speed : { u"speedEXPRESS"_s, u"speedNORMAL"_s }) {
        const qsizetype priced = count(u"/api/transport"_s);
        pick(u"speedLine"_s, speed);
        WAIT_FOR(count(u"/api/transport"_s) > priced && !groups->checking());
    }
    WAIT_FOR(groups->checkoutGroup().groupTotal < 0);
    choosePayment(u"QUORMONEY"_s);
    WAIT_FOR(find(u"validateOrder"_s) && find(u"validateOrder"_s)->isEnabled());
    ASSERT_TRUE(click(find(u"validateOrder"_s)));
    WAIT_FOR(said.contains(u"The order total is not a valid amount."_s));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_FALSE(find(u"validateContinue"_s)) << "no confirmation of a negative payment";
    groups->save(groups->checkoutGroup().groupTotal);
    WAIT_FOR(quiet());
    EXPECT_EQ(count(placePath()), 0) << "nothing placed";

    server.on("GET", u"/api/payments"_s, FakeReply::json(R"({"data":[
        {"id":21,"amount":"-6000","status":2,"operator":"QUORMONEY","currency_code":"XAF"},
        {"id":22,"amount":"2500","status":2,"operator":"MTNMOMO","currency_code":"XAF"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    startUp->router()->to(u"/payments"_s);
    WAIT_FOR(find(u"paymentsPage"_s));
    PaymentController::instance()->refreshHistory();
    WAIT_FOR(quiet() && find(u"paymentRow"_s));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(shownCount(window->contentItem(), u"paymentRow"_s), 1);
    ASSERT_EQ(PaymentController::instance()->payments().size(), 1);
    EXPECT_EQ(PaymentController::instance()->payments().first().id, 22);
}

// The basket's rules on the cart page: refusals put it back with the
// server's message, removing lines empties it cart by cart; a wallet
// top-up that is pending is checked until it is paid.
TEST_P(BuyerRoadProgramTest, basketRulesAndATopUp)
{
    // The code's refusal comes before the basket's scripted acceptance.
    server.on("POST", u"/api/cart/code"_s, FakeReply::json(R"({"error":true,"message":"expired"})"));
    scriptBasket();
    server.on("DELETE", u"/api/carts/8"_s, FakeReply::json(R"({"message":"Cart locked"})", 403));
    server.on("DELETE", u"/api/carts/delete/product/80"_s, FakeReply::json(R"({"id":80})"));
    server.on("DELETE", u"/api/carts/delete/product/70"_s, FakeReply::json(R"({"id":70})"));
    start();
    fillBasket();

    // "Clear" asks first; "Cancel" keeps the cart, and so does a refusal.
    ASSERT_TRUE(click(shownItemUnder(blockOf(1), u"clearCart"_s)));
    WAIT_FOR(find(u"clearCancel"_s) && popupEntered(find(u"clearCancel"_s)));
    ASSERT_TRUE(click(find(u"clearCancel"_s)));
    WAIT_FOR(quiet() && !find(u"clearCancel"_s));
    EXPECT_EQ(count(u"/api/carts/8"_s), 0);
    ASSERT_TRUE(click(shownItemUnder(blockOf(1), u"clearCart"_s)));
    WAIT_FOR(find(u"clearConfirm"_s) && popupEntered(find(u"clearConfirm"_s)));
    ASSERT_TRUE(click(find(u"clearConfirm"_s)));
    WAIT_FOR(said.contains(u"Cart locked"_s));
    EXPECT_EQ(count(u"/api/carts/8"_s), 1);
    WAIT_EQ(groups->cartGroup().carts.size(), 2);

    // A refused code puts the cart's reduction and code back.
    applyFirstCode(0);
    WAIT_FOR(said.contains(u"Sorry, couldn't apply code"_s));
    EXPECT_EQ(groups->cartGroup().carts.at(0).reduction, 0);
    EXPECT_EQ(groups->cartGroup().carts.at(0).codeId, 0);
    WAIT_FOR(shownItemUnder(blockOf(0), u"applyCode"_s));

    // A line leaves only once confirmed. Removing a cart's only line drops
    // the cart; the last line empties the basket.
    answerRemoval(shownItemUnder(blockOf(1), u"removeLine"_s), false);
    EXPECT_EQ(groups->cartGroup().carts.size(), 2);
    EXPECT_EQ(count(u"/api/carts/delete/product/80"_s), 0);
    answerRemoval(shownItemUnder(blockOf(1), u"removeLine"_s), true);
    WAIT_EQ(groups->cartGroup().carts.size(), 1);
    WAIT_EQ(shownCount(window->contentItem(), u"cartShopWidget"_s), 1);
    answerRemoval(shownItemUnder(blockOf(0), u"removeLine"_s), true);
    WAIT_FOR(groups->cartGroup().carts.isEmpty());
    WAIT_FOR(find(u"emptyBasket"_s));
    EXPECT_FALSE(find(u"placeOrder"_s)->isEnabled());

    // A top-up of the wallet: pending, checked, then paid.
    const QString topUp = path(u"/payments/12"_s, u"/payment/12"_s);
    server.on("POST", u"/api/payments"_s,
        FakeReply::json(R"({"id":12,"status":1,"operator":"MTNMOMO","amount":"5000","phone":"677"})"));
    server.on("GET", topUp,
        FakeReply::json(R"({"id":12,"status":1,"operator":"MTNMOMO","amount":"5000","phone":"677"})"));
    server.on("GET", topUp,
        FakeReply::json(R"({"id":12,"status":2,"operator":"MTNMOMO","amount":"5000","phone":"677"})"));
    checksAt.clear();
    clock = {};
    startUp->router()->to(u"/payments/0"_s);
    WAIT_FOR(find(u"paymentBody"_s));
    pick(u"paymentMethodEntry"_s, u"operatorMtn"_s);
    type(u"phone"_s, u"677"_s);
    ASSERT_TRUE(click(find(u"payButton"_s)));
    WAIT_FOR(find(u"payNow"_s) && popupEntered(find(u"payNow"_s)));
    EXPECT_TRUE(find(u"payText"_s)
                    ->property("text")
                    .toString()
                    .startsWith(u"You are going to receive a request to pay "_s));
    EXPECT_TRUE(find(u"payText"_s)->property("text").toString().endsWith(u" on 677"_s))
        << find(u"payText"_s)->property("text").toString().toStdString();
    ASSERT_TRUE(click(find(u"payNow"_s)));
    WAIT_EQ(count(u"/api/payments"_s), 1);
    WAIT_EQ(count(topUp), 2);
    EXPECT_EQ(
        checksAt, (QList<std::chrono::milliseconds> { std::chrono::seconds(5), std::chrono::seconds(10) }));
}

// The shopping list's chats: "Negotiate Delivery Fee" counts the basket's
// opening and opens the conversation about the added line's cart; a cart
// block's "Negotiate With Shop" counts and opens that cart's.
TEST_P(BuyerRoadProgramTest, theShoppingListOpensTheCartsConversation)
{
    scriptBasket();
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    server.on("POST", u"/api/chats/0"_s, FakeReply::json(R"({"id":0,"type":"cart","type_id":7})"));
    start();
    const auto viewsPosted = [this](const char *view) {
        const QList<FakeRequest> all = server.requests();
        return std::count_if(all.cbegin(), all.cend(), [&](const FakeRequest &r) {
            return r.path == u"/api/views" && Json::parse(r.body) == Json::parse(view);
        });
    };
    QObject *sheet = openSheet(11, 3);
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_FOR(find(u"sheetNegotiate"_s) && popupEntered(find(u"sheetNegotiate"_s)));
    ASSERT_TRUE(click(find(u"sheetNegotiate"_s)));
    WAIT_EQ(startUp->router()->location(), u"/chats/0/cart/7"_s);
    WAIT_EQ(viewsPosted(R"({"type":"chat_open_cart","id":"50"})"), 1);
    WAIT_FOR(!sheet->property("visible").toBool());
    WAIT_FOR(quiet() && !find(u"buyNow"_s));

    // A second shop's line: the list's blocks, folded, open on a tap.
    startUp->router()->back();
    QObject *second = openSheet(12, 4);
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_EQ(groups->cartGroup().carts.size(), 2);
    WAIT_FOR(find(u"sheetNegotiate"_s) && popupEntered(find(u"sheetNegotiate"_s)));
    EXPECT_EQ(shownItemUnder(blockOf(1), u"negotiateWithShop"_s), nullptr);
    ASSERT_TRUE(click(shownItemUnder(blockOf(1), u"cartExpand"_s)));
    WAIT_FOR(shownItemUnder(blockOf(1), u"negotiateWithShop"_s));
    ASSERT_TRUE(click(shownItemUnder(blockOf(1), u"negotiateWithShop"_s)));
    WAIT_EQ(startUp->router()->location(), u"/chats/0/cart/8"_s);
    WAIT_EQ(viewsPosted(R"({"type":"chat_open_cart","id":"8"})"), 1);
    QMetaObject::invokeMethod(second, "close");
}

// Two sizes of one product in one cart: removing one line leaves the other.
TEST_P(BuyerRoadProgramTest, removingOneVariantKeepsTheOthers)
{
    const QString add = path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s);
    server.on("POST", add, FakeReply::json(savedLine(70, 11, 7, 3, 21)));
    server.on("POST", add, FakeReply::json(savedLine(71, 11, 7, 3, 22)));
    server.on("DELETE", u"/api/carts/delete/product/70"_s, FakeReply::json(R"({"id":70})"));
    server.on("DELETE", u"/api/carts/delete/product/71"_s, FakeReply::json(R"({"id":71})"));
    start();
    QObject *sheet = openSheet(11, 3, { 21, 22 });
    for (int size = 0; size < 2; ++size) {
        WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
        QQuickItem *strip = find(u"variantStrip"_s);
        ASSERT_NE(strip, nullptr);
        QList<QQuickItem *> cards;
        WAIT_FOR((cards = shownItems(strip, u"variantCard"_s)).size() == 2);
        ASSERT_TRUE(click(cards.at(size)));
        ASSERT_TRUE(click(find(u"buyNow"_s)));
        WAIT_EQ(count(add), size + 1);
        WAIT_FOR(find(u"sheetPlaceOrder"_s));
        QMetaObject::invokeMethod(sheet, "close");
        WAIT_FOR(quiet() && !find(u"sheetPlaceOrder"_s));
        if (size == 0)
            QMetaObject::invokeMethod(sheet, "open");
    }
    ASSERT_EQ(groups->cartGroup().carts.size(), 1);
    ASSERT_EQ(groups->cartGroup().carts.at(0).products->size(), 2);

    startUp->router()->to(u"/cart"_s);
    WAIT_FOR(find(u"cartsPage"_s));
    WAIT_EQ(shownCount(window->contentItem(), u"removeLine"_s), 2);
    answerRemoval(find(u"removeLine"_s), true);
    WAIT_EQ(count(u"/api/carts/delete/product/70"_s) + count(u"/api/carts/delete/product/71"_s), 1);
    const qint64 kept = count(u"/api/carts/delete/product/70"_s) == 1 ? 22 : 21;
    WAIT_EQ(shownCount(window->contentItem(), u"removeLine"_s), 1);
    ASSERT_EQ(groups->cartGroup().carts.size(), 1);
    const QList<CartProduct> left = *groups->cartGroup().carts.at(0).products;
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.at(0).variantId, kept);
    EXPECT_EQ(groups->cartsQuantity(), 1);
}

// A product sold by another shop: its sell entry lists the vendors for a
// guest; for a signed-in owner of another shop it opens the listing form,
// which asks for the owner's shops and wants one chosen before it sends.
TEST_P(BuyerRoadProgramTest, theSellEntryListsVendorsOrOpensTheListingForm)
{
    server.on("GET", u"/api/v1/my/shops"_s,
        FakeReply::json(
            R"({"data":[{"id":3,"title":"Mine","currency_code":"XAF"}],"meta":{"to":0,"per_page":20,"current_page":1}})"));
    start();
    if (signedIn()) {
        Shop mine;
        mine.id = 3;
        mine.title = u"Mine"_s;
        AuthController::instance()->setShops({ mine });
    }
    QQmlComponent component(startUp->engine(), QUrl(u"qrc:/Quorvel/Tiles/SellWidget.qml"_s));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    Product product;
    product.id = 11;
    product.title = u"Tea"_s;
    product.price = 1500;
    product.stock = 3;
    Shop seller;
    seller.id = 9;
    seller.title = u"Seller"_s;
    seller.currencyCode = u"XAF"_s;
    seller.price = 1200;
    seller.sellId = 5;
    product.shop = seller;
    product.shops = QList<Shop> { seller };
    auto *entry = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        { { u"product"_s, QVariant::fromValue(product) } }, startUp->engine()->rootContext()));
    ASSERT_NE(entry, nullptr) << component.errorString().toStdString();
    entry->setParentItem(window->contentItem());
    entry->setPosition(QPointF(300, 400));
    entry->setZ(1000);
    WAIT_EQ(find(u"sellCount"_s)->property("text").toString().toStdString(), "1");

    if (!signedIn()) {
        ASSERT_TRUE(click(entry));
        WAIT_FOR(find(u"vendorRow"_s) && popupEntered(find(u"vendorRow"_s)));
        EXPECT_EQ(find(u"sellFormWidget"_s), nullptr);
        ASSERT_TRUE(click(find(u"vendorRow"_s)));
        WAIT_EQ(startUp->router()->location().toStdString(), "/shops/9");
        delete entry;
        return;
    }
    ASSERT_TRUE(click(entry));
    WAIT_FOR(find(u"sellSave"_s) && popupEntered(find(u"sellSave"_s)));
    WAIT_EQ(count(u"/api/v1/my/shops"_s), 1);
    // None of the owner's shops lists it yet: a shop must be chosen first.
    ASSERT_TRUE(click(find(u"sellSave"_s)));
    WAIT_FOR(said.contains(u"Please select a shop"_s));
    EXPECT_EQ(count(u"/api/v1/sells"_s), 0);
    delete entry;
}

// An owner's controls over the running program: the quantity of a product
// in the owner's wish list (a guest's chip does not react) and a product's
// publish globe, each shown at once, sent, and put back on a refusal.
TEST_P(BuyerRoadProgramTest, theOwnersQuantityAndPublishControls)
{
    server.on("POST", u"/api/collections/12/11"_s, FakeReply::json(R"({"message":"Locked"})", 403));
    server.on(
        "POST", u"/api/collections/12/11"_s, FakeReply::json(R"({"id":12,"title":"Wishes","user_id":78})"));
    server.on(
        "POST", u"/api/v3/products/update_status/11/1"_s, FakeReply::json(R"({"message":"Not now"})", 403));
    server.on("POST", u"/api/v3/products/update_status/11/1"_s, FakeReply::json("{}"));
    start();
    Product tea;
    tea.id = 11;
    tea.title = u"Tea"_s;
    tea.quantity = 2;
    tea.variantId = 21;
    tea.userId = 78;
    Collection wishes;
    wishes.id = 12;
    wishes.userId = 78;
    std::unique_ptr<QQuickItem> chip(place(u"QuantityWidget.qml"_s,
        { { u"product"_s, QVariant::fromValue(tea) }, { u"collection"_s, QVariant::fromValue(wishes) } }));
    ASSERT_NE(chip, nullptr);
    const auto shownQuantity
        = [this] { return find(u"quantityChip"_s)->property("text").toString().toStdString(); };
    WAIT_EQ(shownQuantity(), "2");
    if (!signedIn()) {
        EXPECT_FALSE(chip->property("editable").toBool());
        return;
    }
    const QMetaObject *type = chip->metaObject();
    QMetaMethod changedSignal;
    for (int i = type->methodOffset(); i < type->methodCount(); ++i)
        if (type->method(i).name() == "changed")
            changedSignal = type->method(i);
    ASSERT_TRUE(changedSignal.isValid());
    QSignalSpy changed(chip.get(), changedSignal);
    const auto setQuantity = [&](const char *typed) {
        ASSERT_TRUE(click(chip.get()));
        WAIT_FOR(find(u"quantityField"_s) && popupEntered(find(u"quantityField"_s)));
        find(u"quantityField"_s)->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const char *c = typed; *c; ++c)
            QTest::keyClick(window, *c);
        ASSERT_TRUE(click(find(u"quantityContinue"_s)));
        WAIT_FOR(quiet() && !find(u"quantityField"_s));
    };
    // Refused: the new quantity shows, then the old one with the message.
    setQuantity("5");
    WAIT_EQ(count(u"/api/collections/12/11"_s), 1);
    EXPECT_EQ(Json::parse(lastTo(u"/api/collections/12/11"_s).body),
        Json::parse(R"({"quantity":5,"variant_id":21})"));
    WAIT_FOR(said.contains(u"Locked"_s));
    WAIT_EQ(shownQuantity(), "2");
    EXPECT_EQ(changed.count(), 0);
    // Accepted, at 0: the collection the server answers is handed on.
    setQuantity("0");
    WAIT_EQ(changed.count(), 1);
    EXPECT_EQ(shownQuantity(), "0");
    chip.reset();

    // The globe: "Confirm publish", refused (the question stays), then accepted.
    std::unique_ptr<QQuickItem> globe(place(
        u"PublishProductWidget.qml"_s, { { u"product"_s, QVariant::fromValue(tea) }, { u"status"_s, 0 } }));
    ASSERT_NE(globe, nullptr);
    ASSERT_TRUE(click(globe.get()));
    WAIT_FOR(find(u"publishContinue"_s) && popupEntered(find(u"publishContinue"_s)));
    QObject *question = globe->findChild<QObject *>(u"publishDialog"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property("title").toString().toStdString(), "Confirm publish");
    ASSERT_TRUE(click(find(u"publishContinue"_s)));
    WAIT_FOR(said.contains(u"Not now"_s));
    WAIT_FOR(find(u"publishContinue"_s) && find(u"publishContinue"_s)->isEnabled());
    EXPECT_FALSE(globe->property("published").toBool());
    ASSERT_TRUE(click(find(u"publishContinue"_s)));
    WAIT_EQ(count(u"/api/v3/products/update_status/11/1"_s), 2);
    WAIT_FOR(said.contains(u"Product published successfully"_s));
    WAIT_FOR(!find(u"publishContinue"_s));
    EXPECT_TRUE(globe->property("published").toBool());
}

// The wish, offer and follow toggles: each flips at once, flips back with
// the server's word on a refusal and stays on once the server took it; the
// offer asks first and is withdrawn by the wish's id; the follow is the one
// on a person's page. Signed out, a tap opens the onboarding and sends
// nothing.
TEST_P(BuyerRoadProgramTest, theWishOfferAndFollowTogglesFlipAtOnceAndBackOnARefusal)
{
    // Refusals come a little late: the flip shows before them.
    const FakeReply refused = FakeReply::json(R"({"message":"Not allowed"})", 403).delayed(300);
    server.on("POST", u"/api/wishes"_s, refused);
    server.on(
        "POST", u"/api/wishes"_s, FakeReply::json(R"({"id":90,"type":"product","type_id":11,"status":1})"));
    server.on("POST", u"/api/wills"_s, refused);
    server.on("POST", u"/api/wills"_s, FakeReply::json(R"({"id":31,"wish_id":12})"));
    server.on("DELETE", u"/api/wills/12"_s, FakeReply::json("{}"));
    server.on(
        "GET", u"/api/users/5"_s, FakeReply::json(R"({"id":5,"name":"Ada","followed":0,"follows_count":2})"));
    server.on("POST", u"/api/follows"_s, refused);
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":9,"type":"user","type_id":5,"status":1})"));
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":3,"type":"user","type_id":5,"status":0})"));
    start();
    // The user's own follows, as the server gives them, id * 10 + status.
    const auto follows = [] {
        QList<qint64> ids;
        for (const Follow &f : FollowController::instance()->myFollows())
            ids.append(f.id * 10 + f.status);
        return ids;
    };
    Follow older;
    older.id = 3;
    older.status = 1;
    FollowController::instance()->addMyFollow(older);
    Product tea;
    tea.id = 11;
    tea.title = u"Tea"_s;
    tea.wishesCount = 5;
    Wish wish;
    wish.id = 12;
    wish.type = u"product"_s;
    wish.typeId = 11;
    wish.willsCount = 2;
    std::unique_ptr<QQuickItem> heart(place(u"WishWidget.qml"_s,
        { { u"record"_s, QVariant::fromValue(tea) }, { u"mode"_s, u"list"_s },
            { u"type"_s, u"product"_s } }));
    ASSERT_NE(heart, nullptr);
    std::unique_ptr<QQuickItem> gift(
        place(u"WillWidget.qml"_s, { { u"wish"_s, QVariant::fromValue(wish) } }));
    ASSERT_NE(gift, nullptr);
    gift->setY(400);
    // The person's page, and its wish lists' bar with the follow toggle.
    const auto openFollow = [this] {
        startUp->router()->offAll(u"/profile/5"_s);
        WAIT_FOR(find(u"userPageWishlists"_s));
        ASSERT_TRUE(click(find(u"userPageWishlists"_s)));
        WAIT_FOR(find(u"userFollow"_s) && popupEntered(find(u"userFollow"_s)));
    };

    struct Case
    {
        const char *name;
        std::function<QQuickItem *()> toggle;
        const char *on; // the toggle's on/off property
        QString path;
        int count; // before the first tap
        std::function<void()> confirm; // the question some toggles ask first
    };
    const auto none = [] {};
    // The toggle flips as "Continue" is taken, before the dialog has gone.
    const auto continueOffer = [this] {
        WAIT_FOR(find(u"willContinue"_s) && popupEntered(find(u"willContinue"_s)));
        ASSERT_TRUE(click(find(u"willContinue"_s)));
    };
    const Case cases[] = {
        { "wish", [&heart] { return heart.get(); }, "wished", u"/api/wishes"_s, 5, none },
        { "offer", [&gift] { return gift.get(); }, "offered", u"/api/wills"_s, 2, continueOffer },
        { "follow", [this] { return find(u"userFollow"_s); }, "following", u"/api/follows"_s, 2, none },
    };
    const auto state = [](QQuickItem *toggle, const char *on) {
        return std::make_pair(toggle->property(on).toBool(), toggle->property("count").toInt());
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (QByteArrayView(c.name) == "follow") {
            ASSERT_NO_FATAL_FAILURE(openFollow());
        }
        ASSERT_NE(c.toggle(), nullptr);
        EXPECT_EQ(state(c.toggle(), c.on), std::make_pair(false, c.count));
        if (!signedIn()) {
            ASSERT_TRUE(click(c.toggle()));
            WAIT_EQ(startUp->router()->location().toStdString(), "/onboarding?&hideLeading=1");
            EXPECT_EQ(count(c.path), 0);
            if (c.toggle()) {
                EXPECT_EQ(state(c.toggle(), c.on), std::make_pair(false, c.count));
            }
            startUp->router()->offAll(u"/"_s);
            continue;
        }
        // Refused: on at once, off again with the server's word.
        ASSERT_TRUE(click(c.toggle()));
        ASSERT_NO_FATAL_FAILURE(c.confirm());
        EXPECT_EQ(state(c.toggle(), c.on), std::make_pair(true, c.count + 1));
        WAIT_FOR(quiet() && !find(u"willContinue"_s));
        WAIT_EQ(count(c.path), 1);
        WAIT_FOR(said.contains(u"Not allowed"_s));
        WAIT_FOR(state(c.toggle(), c.on) == std::make_pair(false, c.count));
        said.clear();
        // Taken: it stays on.
        ASSERT_TRUE(click(c.toggle()));
        ASSERT_NO_FATAL_FAILURE(c.confirm());
        WAIT_FOR(quiet() && !find(u"willContinue"_s));
        WAIT_EQ(count(c.path), 2);
        WAIT_FOR(!c.toggle()->property("busy").toBool());
        EXPECT_EQ(state(c.toggle(), c.on), std::make_pair(true, c.count + 1));
        EXPECT_TRUE(said.isEmpty());
    }
    if (!signedIn())
        return;
    EXPECT_EQ(WishController::instance()->myWishes().value(0).id, 90);
    EXPECT_EQ(AuthController::instance()->wills().value(0).id, 31);
    // The new follow went first in the user's own; one already there is
    // replaced where it stands.
    EXPECT_EQ(follows(), (QList<qint64> { 91, 31 }));
    ASSERT_TRUE(click(find(u"userFollow"_s)));
    WAIT_EQ(count(u"/api/follows"_s), 3);
    WAIT_EQ(follows(), (QList<qint64> { 91, 30 }));
    // The offer withdrawn: DELETE with the wish's id.
    closeSheet();
    ASSERT_TRUE(click(gift.get()));
    ASSERT_NO_FATAL_FAILURE(continueOffer());
    EXPECT_EQ(state(gift.get(), "offered"), std::make_pair(false, 2));
    WAIT_FOR(quiet() && !find(u"willContinue"_s));
    WAIT_EQ(count(u"/api/wills/12"_s), 1);
    EXPECT_EQ(lastTo(u"/api/wills/12"_s).method, "DELETE");
    WAIT_FOR(!gift->property("busy").toBool());
    EXPECT_EQ(state(gift.get(), "offered"), std::make_pair(false, 2));
}

// The owner's "Delete" of a collection: asked first, off while its request
// runs; a refusal keeps the collection and its wishes with the server's
// word; once the server took it, both leave the lists.
TEST_P(BuyerRoadProgramTest, aCollectionLeavesTheListsOnlyOnceItsDeletionIsTaken)
{
    if (!signedIn())
        GTEST_SKIP() << "deleting is for the collection's owner";
    server.on(
        "DELETE", u"/api/collections/12"_s, FakeReply::json(R"({"message":"Locked"})", 403).delayed(200));
    server.on("DELETE", u"/api/collections/12"_s, FakeReply::json("{}"));
    start();
    Collection wishes;
    wishes.id = 12;
    wishes.userId = 78;
    wishes.title = u"Birthday"_s;
    CollectionController *collections = CollectionController::instance();
    collections->addCollection(wishes);
    Wish wished;
    wished.id = 40;
    wished.type = u"collection"_s;
    wished.typeId = 12;
    WishController::instance()->addMyWish(wished);
    const auto listed = [collections] {
        return std::any_of(collections->collections().cbegin(), collections->collections().cend(),
            [](const Collection &c) { return c.id == 12; });
    };
    ASSERT_TRUE(listed());
    std::unique_ptr<QQuickItem> entry(
        place(u"CollectionDeleteWidget.qml"_s, { { u"collection"_s, QVariant::fromValue(wishes) } }));
    ASSERT_NE(entry, nullptr);
    QSignalSpy done(entry.get(), SIGNAL(done()));
    ASSERT_TRUE(click(entry.get()));
    WAIT_FOR(
        find(u"collectionDeleteConfirmButton"_s) && popupEntered(find(u"collectionDeleteConfirmButton"_s)));
    ASSERT_TRUE(click(find(u"collectionDeleteConfirmButton"_s)));
    EXPECT_FALSE(find(u"collectionDeleteConfirmButton"_s)->isEnabled());
    EXPECT_TRUE(listed());
    WAIT_FOR(said.contains(u"Locked"_s));
    WAIT_FOR(find(u"collectionDeleteConfirmButton"_s)->isEnabled());
    EXPECT_TRUE(listed());
    EXPECT_EQ(WishController::instance()->myWishes().size(), 1);
    EXPECT_EQ(done.count(), 0);

    ASSERT_TRUE(click(find(u"collectionDeleteConfirmButton"_s)));
    WAIT_EQ(done.count(), 1);
    EXPECT_FALSE(listed());
    EXPECT_TRUE(WishController::instance()->myWishes().isEmpty());
    WAIT_FOR(quiet() && !find(u"collectionDeleteConfirmButton"_s));
    EXPECT_EQ(count(u"/api/collections/12"_s), 2);
}

// The user's saved addresses at checkout: the cart page loads the cities
// they are matched against, each order starts from the last address, and
// the home address's sheet offers them all.
TEST_P(BuyerRoadProgramTest, checkoutTakesTheSavedAddresses)
{
    server.handle("GET", u"/api/cities"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"({"data":[{"id":2,"name":"Douala","home_deliveries":1},)"
            R"({"id":3,"name":"Yaoundé","home_deliveries":1}],"meta":{"to":0,"per_page":20,"current_page":1}})");
    });
    scriptBasket();
    start();
    // No city code: the office names no city to take.
    const Address office = savedPlace(u"Office"_s, u"Akwa, Douala"_s, 4.05, 9.70, u"Douala"_s);
    const Address home = savedPlace(u"Home"_s, u"Bastos, Yaoundé"_s, 3.89, 11.50, u"YAOUNDÉ"_s, u"YAO"_s);
    AddressController::instance()->addAddress(office);
    AddressController::instance()->addAddress(home);

    fillBasket();
    WAIT_EQ(LocationController::instance()->cities().size(), 2);
    placeOrder();
    for (const Order &order : groups->checkoutGroup().orders) {
        EXPECT_EQ(order.deliveryAddress, Nullable<Address>(home));
        EXPECT_EQ(order.address.toStdString(), "Bastos, Yaoundé");
        EXPECT_EQ(order.latitude, 3.89);
    }

    pick(u"cityLine"_s, u"cityRow"_s);
    WAIT_EQ(groups->checkoutGroup().cityId, 2);
    pick(u"deliveryTypeLine"_s, u"typeHome"_s);
    pick(u"addressLine"_s, u"checkoutSavedAddress_1"_s);
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Home");
    EXPECT_EQ(groups->checkoutGroup().deliveryAddress, Nullable<Address>(home));
    EXPECT_EQ(groups->checkoutGroup().longitude, 11.50);
    EXPECT_EQ(groups->checkoutGroup().cityId, 3);

    // Without a city code the chosen city stays.
    pick(u"addressLine"_s, u"checkoutSavedAddress_0"_s);
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Office");
    EXPECT_EQ(groups->checkoutGroup().latitude, 4.05);
    EXPECT_EQ(groups->checkoutGroup().orders.at(0).latitude, 4.05);
    EXPECT_EQ(groups->checkoutGroup().cityId, 3);
}

// The add-to-cart sheet shows the price and the line's total as they are
// charged, never rounded up to a hundred.
TEST_P(BuyerRoadProgramTest, theSheetShowsThePriceAndTotalAsCharged)
{
    if (!signedIn())
        GTEST_SKIP() << "the same sheet for a guest";
    start();
    const struct
    {
        double price;
        int quantity;
        double total;
    } cases[] = { { 1250, 3, 3750 }, { 99, 2, 198 }, { 2000, 1, 2000 }, { 1201, 4, 4804 } };
    QString failures;
    for (const auto &c : cases) {
        QObject *sheet = openSheet(11, 3, {}, c.price);
        WAIT_FOR(popupEntered(find(u"buyNow"_s)));
        for (int more = 1; more < c.quantity; ++more)
            EXPECT_TRUE(click(shownItemUnder(find(u"quantityStepper"_s), u"stepperPlus"_s)));
        const QString line = u"%1 x %2"_s.arg(c.quantity).arg(formatPrice(u"XAF"_s, c.price));
        WAIT_FOR(find(u"priceLine"_s)->property("text").toString() == line);
        const QString total = find(u"priceTotal"_s)->property("text").toString();
        if (total != formatPrice(u"XAF"_s, c.total))
            failures += u"%1 x %2: %3\n"_s.arg(c.quantity).arg(c.price).arg(total);
        QMetaObject::invokeMethod(sheet, "close");
        WAIT_FOR(!find(u"buyNow"_s));
        delete sheet;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// What is posted is what the page showed: each order carries the fee
// "/transport" priced for it and the place last chosen or typed, and the
// orders' totals add up to the group's.
TEST_P(BuyerRoadProgramTest, thePlacedGroupCarriesEachOrdersFeeAndPlace)
{
    scriptBasket();
    scriptPaidPlacement();
    start();
    AddressController::instance()->addAddress(savedPlace(u"Office"_s, u"Akwa, Douala"_s, 4.05, 9.70));
    AddressController::instance()->addAddress(savedPlace(u"Home"_s, u"Bonapriso, Douala"_s, 4.02, 9.69));

    fillBasket();
    placeOrder();
    pick(u"cityLine"_s, u"cityRow"_s);
    WAIT_EQ(groups->checkoutGroup().cityId, 2);
    pick(u"deliveryTypeLine"_s, u"typeHome"_s);
    choosePayment(u"MTNMOMO"_s);
    // After the payment, another saved place than the one the orders started
    // from, then a description typed over its name.
    pick(u"addressLine"_s, u"checkoutSavedAddress_0"_s);
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Office");
    fill(u"addressLine"_s, u"address"_s, u"Gate 3"_s);
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Gate 3");
    pick(u"speedLine"_s, u"speedNORMAL"_s);
    WAIT_FOR(count(u"/api/transport"_s) > 0 && !groups->checking());
    EXPECT_EQ(find(u"barDelivery"_s)->property("text").toString(), formatPrice(u"XAF"_s, 500));
    EXPECT_EQ(find(u"barTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 4500));
    validate();

    WAIT_EQ(count(placePath()), 1);
    const Json placed = Json::parse(lastTo(placePath()).body);
    const Json orders = placed.value(u"orders");
    ASSERT_EQ(orders.size(), 2);
    const auto amount
        = [](const Json &record, const char16_t *key) { return record.value(key).textForm().toDouble(); };
    double fees = 0;
    double owed = 0;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        const Json order = orders.at(i);
        EXPECT_EQ(amount(order, u"transport"), 250);
        EXPECT_EQ(amount(order, u"order_total"), amount(order, u"total") + 250);
        EXPECT_EQ(order.value(u"address").toText().toStdString(), "Gate 3");
        EXPECT_EQ(order.value(u"delivery_address").value(u"name").toText().toStdString(), "Office");
        EXPECT_EQ(amount(order, u"latitude"), 4.05);
        fees += amount(order, u"transport");
        owed += amount(order, u"order_total");
    }
    EXPECT_EQ(amount(placed, u"transport"), fees);
    EXPECT_EQ(amount(placed, u"group_total"), owed + amount(placed, u"relay_fee"));
    EXPECT_EQ(amount(placed, u"group_total"), 4500);
}

// "/transport" fails as the buyer asks for another speed: the total shown,
// confirmed and posted is one and the same, each order with its fee of that
// speed from the last answer.
TEST_P(BuyerRoadProgramTest, aFailedFeeCheckPostsTheTotalTheBuyerConfirmed)
{
    scriptBasket();
    bool down = false;
    server.handle("POST", u"/api/transport"_s, [&down](const FakeRequest &) {
        return down ? FakeReply::error(500, u"down"_s)
                    : FakeReply::json(R"({"transport":"500","normal_fee":"500","express_fee":"1000",
            "carts":[{"id":7,"transport":"250","normal_fee":"250","express_fee":"500"},
                     {"id":8,"transport":"250","normal_fee":"250","express_fee":"500"}]})");
    });
    scriptPaidPlacement();
    start();
    fillBasket();
    placeOrder();
    chooseDelivery();
    down = true;
    const qsizetype priced = count(u"/api/transport"_s);
    pick(u"speedLine"_s, u"speedEXPRESS"_s);
    WAIT_FOR(count(u"/api/transport"_s) > priced && !groups->checking());
    choosePayment(u"MTNMOMO"_s);
    const QString shown = find(u"barTotal"_s)->property("text").toString();
    EXPECT_EQ(shown, formatPrice(u"XAF"_s, 5000));
    validate();
    EXPECT_TRUE(find(u"validateText"_s)->property("text").toString().contains(shown));

    WAIT_EQ(count(placePath()), 1);
    const Json placed = Json::parse(lastTo(placePath()).body);
    const auto amount
        = [](const Json &record, const char16_t *key) { return record.value(key).textForm().toDouble(); };
    EXPECT_EQ(formatPrice(u"XAF"_s, amount(placed, u"group_total")), shown);
    EXPECT_EQ(amount(placed, u"transport"), 1000);
    const Json orders = placed.value(u"orders");
    ASSERT_EQ(orders.size(), 2);
    for (qsizetype i = 0; i < orders.size(); ++i)
        EXPECT_EQ(amount(orders.at(i), u"transport"), 500) << i;
}

// Typing into the checkout's fields, a key at a time: the field keeps its
// focus, its text and its caret, the order cards and the method buttons
// stay the ones made, no fee is asked (no typed field decides it), and the
// total shown is the one posted; the group, its orders, the stored basket
// and what is posted hold what was typed.
TEST_P(BuyerRoadProgramTest, typingAtCheckoutKeepsTheFieldTheCardsAndTheFee)
{
    scriptBasket();
    scriptPaidPlacement();
    start();
    fillBasket();
    placeOrder();
    chooseDelivery();
    choosePayment(u"MTNMOMO"_s);
    WAIT_FOR(!groups->checking());

    // Every item named `name` under the checkout's body, shown or not.
    const auto made = [&](const QString &name) {
        QList<QPointer<QQuickItem>> found;
        for (QQuickItem *item : QmlHarness::itemsNamed(find(u"checkoutBody"_s), name))
            found.append(item);
        return found;
    };
    const QList<QPointer<QQuickItem>> cards = made(u"orderShopWidget"_s);
    const QList<QPointer<QQuickItem>> methods = made(u"methodMTNMOMO"_s);
    ASSERT_EQ(cards.size(), 2);
    ASSERT_EQ(methods.size(), 1);
    const double total = groups->checkoutGroup().groupTotal;
    const QString shownTotal = formatPrice(u"XAF"_s, total);
    EXPECT_EQ(find(u"barTotal"_s)->property("text").toString().toStdString(), shownTotal.toStdString());
    const qsizetype priced = count(u"/api/transport"_s);

    using GroupText = QString (*)(const Group &);
    using OrderText = QString (*)(const Order &);
    struct Field
    {
        const char *line;
        const char *name;
        GroupText ofGroup;
        OrderText ofOrder; // null: the orders do not carry it
    };
    QList<Field> fields {
        { "contactLine", "contactPhone", [](const Group &g) { return g.contactPhone; },
            [](const Order &o) { return o.contactPhone.value_or(QString()); } },
        { "contactLine", "whatsapp", [](const Group &g) { return g.whatsapp; }, nullptr },
        { "descriptionLine", "description", [](const Group &g) { return g.description; },
            [](const Order &o) { return o.description; } },
        { "paymentPhoneLine", "paymentPhone", [](const Group &g) { return g.paymentPhone; },
            [](const Order &o) { return o.paymentPhone; } },
        { "addressLine", "address", [](const Group &g) { return g.address; },
            [](const Order &o) { return o.address; } },
    };
    if (!signedIn())
        fields.append({ "contactLine", "contactName", [](const Group &g) { return g.customerName; },
            [](const Order &o) { return o.customerName; } });
    QString failures;
    const auto fail = [&failures](const Field &f, int key, const QString &what) {
        failures += u"%1, key %2: %3\n"_s.arg(QLatin1String(f.name)).arg(key).arg(what);
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.name);
        const QString name = QLatin1String(f.name);
        ASSERT_TRUE(click(find(QLatin1String(f.line))));
        WAIT_FOR(find(u"input_"_s + name) && popupEntered(find(u"input_"_s + name)));
        const QPointer<QQuickItem> box = find(u"input_"_s + name);
        box->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Delete);
        // "1", "12", then "9" typed before them: "912", the caret after the 9.
        const QList<std::tuple<int, QString, int>> keys { { Qt::Key_1, u"1"_s, 1 }, { Qt::Key_2, u"12"_s, 2 },
            { Qt::Key_9, u"912"_s, 1 } };
        int n = 0;
        for (const auto &[key, text, caret] : keys) {
            ++n;
            if (key == Qt::Key_9)
                QTest::keyClick(window, Qt::Key_Home);
            QTest::keyClick(window, Qt::Key(key));
            // Before any answer could come: no fee check holds "Validate Order" off.
            if (!find(u"validateOrder"_s)->isEnabled())
                fail(f, n, u"\"Validate Order\" is off"_s);
            ASSERT_TRUE(nextFrame(window));
            if (!box) {
                fail(f, n, u"the field was made anew"_s);
                break;
            }
            if (!box->hasActiveFocus())
                fail(f, n, u"the field lost its focus"_s);
            if (box->property("text").toString() != text)
                fail(f, n, u"the field holds \"%1\""_s.arg(box->property("text").toString()));
            if (box->property("cursorPosition").toInt() != caret)
                fail(f, n, u"the caret is at %1"_s.arg(box->property("cursorPosition").toInt()));
            if (std::any_of(cards.cbegin(), cards.cend(), [](const auto &c) { return c.isNull(); }))
                fail(f, n, u"the order cards were made anew"_s);
            if (std::any_of(methods.cbegin(), methods.cend(), [](const auto &c) { return c.isNull(); }))
                fail(f, n, u"the method buttons were made anew"_s);
            if (count(u"/api/transport"_s) != priced)
                fail(f, n, u"%1 fee checks"_s.arg(count(u"/api/transport"_s) - priced));
            if (find(u"barTotal"_s)->property("text").toString() != shownTotal
                || groups->checkoutGroup().groupTotal != total)
                fail(f, n, u"the total is now %1"_s.arg(find(u"barTotal"_s)->property("text").toString()));
        }
        closeSheet();
        WAIT_FOR(!find(u"input_"_s + name));
        EXPECT_EQ(f.ofGroup(groups->checkoutGroup()).toStdString(), "912");
        // The orders, and the cards made before, hold it.
        if (f.ofOrder) {
            for (const Order &order : groups->checkoutGroup().orders)
                EXPECT_EQ(f.ofOrder(order).toStdString(), "912") << order.reference.toStdString();
            for (const QPointer<QQuickItem> &card : cards) {
                if (card) {
                    EXPECT_EQ(f.ofOrder(card->property("order").value<Order>()).toStdString(), "912");
                }
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    WAIT_FOR(!groups->checking());
    EXPECT_EQ(count(u"/api/transport"_s), priced) << "no typed field decides the fee";
    // A choice that decides it asks it, the delivery priced before too.
    pick(u"deliveryTypeLine"_s, u"typeSite"_s);
    WAIT_EQ(find(u"barDelivery"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 0).toStdString());
    pick(u"deliveryTypeLine"_s, u"typeHome"_s);
    WAIT_EQ(count(u"/api/transport"_s), priced + 1);
    WAIT_FOR(!groups->checking());
    EXPECT_EQ(find(u"barTotal"_s)->property("text").toString().toStdString(), shownTotal.toStdString());
    // The stored basket holds what was typed too.
    const auto storedGroup
        = [this] { return Json::parse(startUp->store()->container(u"groups"_s)->read(u"group"_s)); };
    WAIT_EQ(storedGroup().value(u"description").toText().toStdString(), "912");
    EXPECT_EQ(storedGroup().value(u"address").toText().toStdString(), "912");

    validate();
    WAIT_EQ(count(placePath()), 1);
    const Json placed = Json::parse(lastTo(placePath()).body);
    EXPECT_EQ(formatPrice(u"XAF"_s, placed.value(u"group_total").textForm().toDouble()).toStdString(),
        shownTotal.toStdString());
    const Json orders = placed.value(u"orders");
    ASSERT_EQ(orders.size(), 2);
    for (qsizetype i = 0; i < orders.size(); ++i)
        for (const char16_t *key : { u"contact_phone", u"description", u"payment_phone", u"address" })
            EXPECT_EQ(orders.at(i).value(key).toText().toStdString(), "912")
                << i << " " << QStringView(key).toString().toStdString();
}

// The buyer picks another speed while the fee of the one before is still
// asked, and the earlier answer comes last: it decides nothing. The bar,
// the order summary and the posted group carry the fee of the speed chosen.
TEST_P(BuyerRoadProgramTest, anEarlierFeeAnswerComingLastDecidesNothing)
{
    if (!signedIn())
        GTEST_SKIP() << "the same fees for a guest";
    scriptBasket();
    server.handle("POST", u"/api/transport"_s, [](const FakeRequest &request) {
        const bool express = Json::parse(request.body).value(u"delivery_speed").toText() == u"EXPRESS";
        const FakeReply priced = FakeReply::json(
            u"{\"transport\":\"%1\",\"normal_fee\":\"500\",\"express_fee\":\"1000\",\"carts\":["
            "{\"id\":7,\"transport\":\"%2\",\"normal_fee\":\"250\",\"express_fee\":\"500\"},"
            "{\"id\":8,\"transport\":\"%2\",\"normal_fee\":\"250\",\"express_fee\":\"500\"}]}"_s
                .arg(express ? 1000 : 500)
                .arg(express ? 500 : 250)
                .toUtf8());
        return express ? priced.delayed(2500) : priced;
    });
    scriptPaidPlacement();
    start();
    fillBasket();
    placeOrder();
    chooseDelivery();
    const qsizetype priced = count(u"/api/transport"_s);
    pick(u"speedLine"_s, u"speedEXPRESS"_s);
    pick(u"speedLine"_s, u"speedNORMAL"_s);
    WAIT_EQ(count(u"/api/transport"_s), priced + 2);
    WAIT_FOR(!groups->checking());
    EXPECT_EQ(groups->checkoutGroup().deliverySpeed.toStdString(), "NORMAL");
    EXPECT_EQ(find(u"barDelivery"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 500).toStdString());
    EXPECT_EQ(find(u"barTotal"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 4500).toStdString());
    ASSERT_TRUE(click(find(u"checkoutDetails"_s)));
    WAIT_FOR(find(u"summaryAmount3"_s) && popupEntered(find(u"summaryAmount3"_s)));
    EXPECT_EQ(find(u"summaryAmount1"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 500).toStdString());
    EXPECT_EQ(find(u"summaryAmount3"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 4500).toStdString());
    QMetaObject::invokeMethod(openedPopup(u"orderSummarySheet"_s), "close");
    WAIT_FOR(quiet() && !find(u"summaryAmount3"_s));

    choosePayment(u"MTNMOMO"_s);
    validate();
    WAIT_EQ(count(placePath()), 1);
    const Json placed = Json::parse(lastTo(placePath()).body);
    EXPECT_EQ(placed.value(u"transport").textForm().toDouble(), 500);
    EXPECT_EQ(placed.value(u"group_total").textForm().toDouble(), 4500);
    const Json orders = placed.value(u"orders");
    ASSERT_EQ(orders.size(), 2);
    for (qsizetype i = 0; i < orders.size(); ++i)
        EXPECT_EQ(orders.at(i).value(u"transport").textForm().toDouble(), 250) << i;
}

// A fee the service gives as no number ("NaN", "Infinity") prices nothing:
// the buyer is told, and neither the bar nor the group carries it.
TEST_P(BuyerRoadProgramTest, aFeeThatIsNoNumberPricesNothing)
{
    if (!signedIn())
        GTEST_SKIP() << "the same fees for a guest";
    scriptBasket();
    server.handle("POST", u"/api/transport"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"({"transport":"NaN","normal_fee":"500","express_fee":"Infinity","carts":[)"
            R"({"id":7,"transport":"Infinity","normal_fee":"250"},{"id":8,"transport":"NaN","normal_fee":"250"}]})");
    });
    start();
    fillBasket();
    placeOrder();
    pick(u"cityLine"_s, u"cityRow"_s);
    WAIT_EQ(groups->checkoutGroup().cityId, 2);
    pick(u"deliveryTypeLine"_s, u"typeHome"_s);
    fill(u"addressLine"_s, u"address"_s, u"Rue 12"_s);
    pick(u"speedLine"_s, u"speedNORMAL"_s);
    WAIT_FOR(count(u"/api/transport"_s) > 0 && !groups->checking());
    WAIT_FOR(said.contains(u"Error calculating transportation fee"_s));
    const Group &group = groups->checkoutGroup();
    EXPECT_EQ(group.transport, 0);
    EXPECT_TRUE(std::isfinite(group.groupTotal));
    for (const Order &order : group.orders)
        EXPECT_EQ(order.transport, 0) << order.cartId;
    for (const char16_t *name : { u"barDelivery", u"barTotal" }) {
        const QString shown = find(QString::fromUtf16(name))->property("text").toString();
        EXPECT_FALSE(
            shown.contains(u"nan"_s, Qt::CaseInsensitive) || shown.contains(u"inf"_s, Qt::CaseInsensitive))
            << shown.toStdString();
    }
}

// The home address's place field: the device's position and the place
// looked up for it, then a place picked on the map, become the group's and
// its orders' position, and "/transport" and the placed orders carry it.
TEST_P(BuyerRoadProgramTest, aHomeAddressTakesItsPlaceFromThePlaceField)
{
    FakeGeolocation geo;
    geo.positions.push_back(GeoPoint { 4.06, 9.71 });
    Geolocation::setInstance(&geo);
    const auto restore = qScopeGuard([] { Geolocation::setInstance(nullptr); });
    server.handle("GET", u"/osm/reverse"_s, [](const FakeRequest &) {
        return FakeReply::json(R"({"lat":"4.06","lon":"9.71","address":{"road":"Rue Joss","suburb":"Akwa",
            "city":"Douala","country":"Cameroon","country_code":"cm"}})");
    });
    scriptBasket();
    scriptPaidPlacement();
    start();
    fillBasket();
    placeOrder();
    pick(u"cityLine"_s, u"cityRow"_s);
    WAIT_EQ(groups->checkoutGroup().cityId, 2);
    pick(u"deliveryTypeLine"_s, u"typeHome"_s);

    // Opened without a place, the field asks the device and names its place.
    ASSERT_TRUE(click(find(u"addressLine"_s)));
    WAIT_FOR(find(u"checkoutLocation"_s) && popupEntered(find(u"checkoutLocation"_s)));
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Akwa");
    EXPECT_EQ(groups->checkoutGroup().latitude, 4.06);
    EXPECT_EQ(groups->checkoutGroup().longitude, 9.71);
    EXPECT_EQ(groups->checkoutGroup().orders.at(1).latitude, 4.06);

    // A place picked on the map replaces it; one whose look-up names no
    // suburb gives the address its line, never an empty one.
    auto *field
        = qobject_cast<LocationField *>(find(u"checkoutLocation"_s)->property("field").value<QObject *>());
    ASSERT_NE(field, nullptr);
    PickedPlace unnamed;
    unnamed.point = { 4.04, 9.70 };
    unnamed.street = u"Rue Joss"_s;
    unnamed.city = u"Douala"_s;
    field->takePickedPlace(unnamed);
    WAIT_EQ(groups->checkoutGroup().latitude, 4.04);
    EXPECT_EQ(groups->checkoutGroup().address, unnamed.text());
    EXPECT_FALSE(unnamed.text().isEmpty());
    PickedPlace picked;
    picked.point = { 4.03, 9.69 };
    picked.name = u"Bonapriso"_s;
    picked.city = u"Douala"_s;
    field->takePickedPlace(picked);
    WAIT_EQ(groups->checkoutGroup().address.toStdString(), "Bonapriso");
    QObject *sheet = find(u"checkoutDeliveryAddress"_s)->findChild<QObject *>(u"deliverySheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!find(u"checkoutLocation"_s));
    EXPECT_EQ(find(u"addressLine"_s)->property("subtitle").toString(), u"Bonapriso"_s);
    EXPECT_EQ(groups->checkoutGroup().orders.at(0).longitude, 9.69);
    EXPECT_EQ(groups->checkoutGroup().cityId, 2) << "a place without a city code keeps the city";

    pick(u"speedLine"_s, u"speedNORMAL"_s);
    WAIT_FOR(count(u"/api/transport"_s) > 0 && !groups->checking());
    const Json fees = Json::parse(lastTo(u"/api/transport"_s).body);
    EXPECT_EQ(fees.value(u"latitude").textForm().toDouble(), 4.03);
    EXPECT_EQ(fees.value(u"longitude").textForm().toDouble(), 9.69);
    EXPECT_EQ(fees.value(u"name").toText().toStdString(), "Bonapriso");

    choosePayment(u"MTNMOMO"_s);
    validate();
    WAIT_EQ(count(placePath()), 1);
    const Json orders = Json::parse(lastTo(placePath()).body).value(u"orders");
    ASSERT_EQ(orders.size(), 2);
    for (qsizetype i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(orders.at(i).value(u"address").toText().toStdString(), "Bonapriso");
        EXPECT_EQ(orders.at(i).value(u"latitude").textForm().toDouble(), 4.03);
        EXPECT_EQ(orders.at(i).value(u"longitude").textForm().toDouble(), 9.69);
    }
}

// The buy sheet of an item in the basket removes its line only once the
// buyer confirmed, and then closes.
TEST_P(BuyerRoadProgramTest, theSheetRemovesALineOnlyOnceConfirmed)
{
    server.on("POST", path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s),
        FakeReply::json(savedLine(70, 11, 7, 3)));
    server.on("DELETE", u"/api/carts/delete/product/70"_s, FakeReply::json(R"({"id":70})"));
    start();
    QObject *sheet = openSheet(11, 3);
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_FOR(find(u"sheetPlaceOrder"_s));
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(quiet() && !find(u"sheetPlaceOrder"_s));
    ASSERT_EQ(groups->cartsQuantity(), 1);

    QMetaObject::invokeMethod(sheet, "open");
    WAIT_FOR(find(u"removeFromCart"_s) && popupEntered(find(u"removeFromCart"_s)));
    answerRemoval(find(u"removeFromCart"_s), false);
    EXPECT_EQ(groups->cartsQuantity(), 1);
    EXPECT_EQ(count(u"/api/carts/delete/product/70"_s), 0);
    EXPECT_TRUE(sheet->property("visible").toBool());

    answerRemoval(find(u"removeFromCart"_s), true);
    WAIT_EQ(count(u"/api/carts/delete/product/70"_s), 1);
    WAIT_FOR(groups->cartGroup().carts.isEmpty());
    WAIT_FOR(!sheet->property("visible").toBool());
    delete sheet;
}

// A cart line shows its variant, its sub-products and, when the product
// may be paid on delivery at the line's quantity, that it may.
TEST_P(BuyerRoadProgramTest, cartLinesShowTheirVariantPartsAndPaymentOnDelivery)
{
    start();
    Shop shop;
    shop.id = 3;
    shop.title = u"Shop 3"_s;
    const auto line
        = [&](qint64 id, qint64 quantity, bool cod, const QString &variant, const QStringList &parts) {
              CartProduct l;
              l.id = id;
              l.productId = id;
              l.shopId = 3;
              l.quantity = quantity;
              l.price = 1000;
              l.totalPrice = 1000 * quantity;
              Product p;
              p.id = id;
              p.title = u"Item %1"_s.arg(id);
              p.cod = cod;
              p.maxCod = 3;
              l.product = p;
              if (!variant.isEmpty()) {
                  Variant v;
                  v.id = id * 10;
                  v.name = variant;
                  l.variant = v;
                  l.variantId = id * 10;
              }
              for (const QString &part : parts) {
                  Product sub;
                  sub.title = part;
                  sub.quantity = 2;
                  l.products.append(sub);
              }
              return l;
          };
    Cart cart;
    cart.id = 7;
    cart.shopId = 3;
    cart.shop = shop;
    cart.currencyCode = u"XAF"_s;
    // Paid on delivery up to 3: the line of 2 may be, the line of 4 not.
    cart.products = QList<CartProduct> { line(11, 2, true, u"Size 42"_s, { u"Candle"_s, u"Card"_s }),
        line(12, 4, true, {}, {}) };
    Group basket = groups->cartGroup();
    basket.currencyCode = u"XAF"_s;
    basket.carts = { cart };
    groups->setCartGroup(basket);

    startUp->router()->to(u"/cart"_s);
    WAIT_FOR(find(u"cartsPage"_s));
    WAIT_EQ(shownCount(blockOf(0), u"lineVariant"_s), 1);
    EXPECT_EQ(shownItemUnder(blockOf(0), u"lineVariant"_s)->property("text").toString(), u"Size 42"_s);
    QStringList parts;
    for (QQuickItem *part : shownItems(blockOf(0), u"lineSubProduct"_s))
        parts << part->property("text").toString();
    EXPECT_EQ(parts, (QStringList { u"2 Candle"_s, u"2 Card"_s }));
    EXPECT_EQ(shownCount(blockOf(0), u"lineCashOnDelivery"_s), 1);
}

// The buy sheet's header counts down a running promotion of the item, as
// its tiles do; a tap leaves the sheet for the promotion's page. An item
// without a promotion has no countdown.
TEST_P(BuyerRoadProgramTest, theSheetHeaderCountsDownTheItemsPromotion)
{
    if (!signedIn())
        GTEST_SKIP() << "the same header for a guest";
    server.on("GET", u"/api/promotions/31"_s, FakeReply::json(R"({"id":31,"name":"Weekend"})"));
    start();
    QObject *sheet = openSheet(11, 3);
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    EXPECT_EQ(find(u"sheetCountdown"_s), nullptr);

    Product promoted = sheet->property("product").value<Product>();
    Promotion promotion;
    promotion.id = 31;
    promotion.startDate = Json(QDateTime::currentDateTime().addDays(-1).toString(u"yyyy-MM-dd HH:mm:ss"_s));
    promotion.endDate
        = Json(QDateTime::currentDateTime().addDays(2).addSecs(3 * 3600).toString(u"yyyy-MM-dd HH:mm:ss"_s));
    promoted.promotion = promotion;
    sheet->setProperty("product", QVariant::fromValue(promoted));
    WAIT_FOR(find(u"sheetCountdown"_s));
    // Two days and some hours left.
    EXPECT_TRUE(find(u"sheetCountdown"_s)->property("text").toString().startsWith(u"02:0"_s))
        << find(u"sheetCountdown"_s)->property("text").toString().toStdString();
    ASSERT_TRUE(click(find(u"sheetCountdown"_s)));
    WAIT_EQ(startUp->router()->location().toStdString(), "/promotions/31");
    WAIT_FOR(!sheet->property("visible").toBool());
    delete sheet;
}

// A vendor card's information icon opens the shop's head and business page
// in a sheet; "View" leaves both sheets for the shop's page.
TEST_P(BuyerRoadProgramTest, aVendorCardsInformationLeadsToTheShop)
{
    if (!signedIn())
        GTEST_SKIP() << "the same cards for a guest";
    start();
    QObject *sheet = openSheet(11, 3);
    Product product = sheet->property("product").value<Product>();
    Shop first = sheet->property("shop").value<Shop>();
    Shop second = first;
    second.id = 4;
    second.title = u"Shop 4"_s;
    second.price = 1800;
    product.shops = QList<Shop> { first, second };
    sheet->setProperty("product", QVariant::fromValue(product));
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    QList<QQuickItem *> infos;
    WAIT_FOR((infos = shownItems(find(u"vendorStrip"_s), u"vendorInfo"_s)).size() == 2);
    // The second card's information, not the card's own tap.
    QQuickItem *secondInfo = nullptr;
    for (QQuickItem *info : infos)
        if (info->parentItem()->property("record").value<Shop>().id == 4)
            secondInfo = info;
    ASSERT_NE(secondInfo, nullptr);
    ASSERT_TRUE(click(secondInfo));
    WAIT_FOR(find(u"vendorInfoView"_s) && popupEntered(find(u"vendorInfoView"_s)));
    EXPECT_EQ(ShopController::instance()->currentShop().id, 4);
    WAIT_FOR(find(u"businessDetailsPage"_s));
    ASSERT_TRUE(click(find(u"vendorInfoView"_s)));
    WAIT_EQ(startUp->router()->location().toStdString(), "/shops/4");
    WAIT_FOR(!sheet->property("visible").toBool() && !find(u"vendorInfoView"_s));
    delete sheet;
}

// A tap on a cart line opens it in the buy sheet: its variant chosen, its
// quantity and unit price; the new quantity goes to the server as the same
// line (its id, price and shop), and the page, the server and the store
// agree on the line's and the cart's totals.
TEST_P(BuyerRoadProgramTest, aCartLineOpensForEditingAndIsChargedAsShown)
{
    const QString add = path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s);
    server.on("POST", add, FakeReply::json(savedLine(70, 11, 7, 3, 21)));
    server.on("POST", add,
        FakeReply::json(
            R"({"id":70,"type":"product","type_id":11,"product_id":11,"variant_id":21,"cart_id":7,)"
            R"("shop_id":3,"group_id":50,"quantity":3,"price":"2000","total_price":"6000",)"
            R"("total_without_reduction_price":"0","reduction":"0","reduction_price":"0"})"));
    start();
    QObject *sheet = openSheet(11, 3, { 21, 22 });
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_EQ(count(add), 1);
    WAIT_FOR(find(u"sheetPlaceOrder"_s));
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(quiet() && !find(u"sheetPlaceOrder"_s));
    delete sheet;

    startUp->router()->to(u"/cart"_s);
    WAIT_FOR(find(u"cartsPage"_s));
    WAIT_FOR(shownItemUnder(blockOf(0), u"cartLineEdit"_s));
    ASSERT_TRUE(click(shownItemUnder(blockOf(0), u"cartLineEdit"_s)));
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    QObject *panel = find(u"addToCartWidget"_s);
    ASSERT_NE(panel, nullptr);
    QObject *model = panel->property("model").value<QObject *>();
    EXPECT_EQ(model->property("chosenVariantId").toInt(), 21);
    EXPECT_TRUE(model->property("hasLine").toBool());
    EXPECT_EQ(find(u"priceLine"_s)->property("text").toString(), u"1 x "_s + formatPrice(u"XAF"_s, 2000));
    // The line keeps its shop: no other vendor to choose.
    EXPECT_EQ(find(u"vendorStrip"_s), nullptr);
    EXPECT_NE(find(u"removeFromCart"_s), nullptr);
    for (int more = 1; more < 3; ++more)
        ASSERT_TRUE(click(shownItemUnder(find(u"quantityStepper"_s), u"stepperPlus"_s)));
    WAIT_EQ(find(u"priceTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 6000));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_EQ(count(add), 2);
    const Json sent = Json::parse(lastTo(add).body);
    EXPECT_DOUBLE_EQ(sent.value(u"id").toVariant().toDouble(), 70);
    EXPECT_EQ(sent.value(u"quantity"), Json(3));
    EXPECT_EQ(sent.value(u"variant_id"), Json(21));
    EXPECT_EQ(sent.value(u"shop_id"), Json(3));
    EXPECT_EQ(sent.value(u"cart_id"), Json(7));
    EXPECT_DOUBLE_EQ(sent.value(u"price").toVariant().toDouble(), 2000);
    EXPECT_DOUBLE_EQ(sent.value(u"total_price").toVariant().toDouble(), 6000);
    WAIT_FOR(find(u"sheetPlaceOrder"_s));
    QMetaObject::invokeMethod(openedPopup(u"addToCartSheet"_s), "close");
    WAIT_FOR(quiet() && !find(u"sheetPlaceOrder"_s));
    // Closed, the sheet made for the line goes.
    WAIT_FOR(window->findChildren<QObject *>(u"addToCartSheet"_s).isEmpty());

    ASSERT_EQ(groups->cartGroup().carts.size(), 1);
    ASSERT_EQ(groups->cartGroup().carts.at(0).products->size(), 1);
    WAIT_EQ(shownItemUnder(blockOf(0), u"linePrice"_s)->property("text").toString(),
        u"3 x "_s + formatPrice(u"XAF"_s, 2000));
    EXPECT_EQ(
        shownItemUnder(blockOf(0), u"lineTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 6000));
    EXPECT_EQ(shownItemUnder(blockOf(0), u"cartAmount"_s)->property("text").toString(),
        formatPrice(u"XAF"_s, 6000));
    EXPECT_EQ(groups->cartsQuantity(), 3);
    KvContainer *stored = startUp->store()->container(u"groups"_s);
    const auto storedLine = [stored] {
        // Its lists are kept as JSON texts.
        const Json group = Json::parse(stored->read(u"group"_s));
        const Json cart = Json::parse(group.value(u"carts").toText().toUtf8()).at(0);
        return Json::parse(cart.value(u"products").toText().toUtf8()).at(0);
    };
    WAIT_EQ(storedLine().value(u"quantity").toVariant().toInt(), 3);
    EXPECT_DOUBLE_EQ(storedLine().value(u"total_price").toVariant().toDouble(), 6000);
    EXPECT_DOUBLE_EQ(storedLine().value(u"price").toVariant().toDouble(), 2000);
}

// A line edited from the shopping list's cart summary: its "Buy now"
// closes the shopping list under it too, and the edited sheet shows the
// basket anew.
TEST_P(BuyerRoadProgramTest, aLineEditedInTheShoppingListClosesTheList)
{
    if (!signedIn())
        GTEST_SKIP() << "the same sheets for a guest";
    const QString add = path(u"/carts/addProduct"_s, u"/carts/no/addProduct"_s);
    server.on("POST", add, FakeReply::json(savedLine(70, 11, 7, 3)));
    start();
    QObject *list = openSheet(11, 3);
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_FOR(find(u"sheetPlaceOrder"_s) && find(u"cartExpand"_s));
    ASSERT_TRUE(click(find(u"cartExpand"_s)));
    WAIT_FOR(find(u"cartLineEdit"_s));
    ASSERT_TRUE(click(find(u"cartLineEdit"_s)));
    WAIT_FOR(find(u"buyNow"_s) && popupEntered(find(u"buyNow"_s)));
    ASSERT_TRUE(click(find(u"buyNow"_s)));
    WAIT_EQ(count(add), 2);
    WAIT_FOR(!list->property("visible").toBool());
    // One sheet left: the edited one, showing the basket.
    WAIT_FOR(find(u"sheetPlaceOrder"_s));
    EXPECT_TRUE(lastTo(add).body.contains("\"id\":70,")) << lastTo(add).body.toStdString();
    delete list;
}

INSTANTIATE_TEST_SUITE_P(SignedInAndGuest, BuyerRoadProgramTest, testing::Bool(),
    [](const testing::TestParamInfo<bool> &info) { return info.param ? "signedIn" : "guest"; });

} // namespace
