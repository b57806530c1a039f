// A sale at the counter from start to end, through the running program: the
// start-up, the router and the real controllers, the order form shown in
// the program's window at phone width, against the fake server and a
// receipt printer listening on loopback.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Shop.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/LoopbackPrinter.h"
#include "features/orders/pages/OrderListModel.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"
#include "platform/ProgramServices.h"
#include "platform/media/SoundPlayer.h"
#include "screens/user/LoginActions.h"
#include "services/printing/PdfPreview.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "support/WindowHands.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray counterStock(qint64 id, const QString &code, qint64 level, double price)
{
    return uR"({"id":%1,"shop_id":2,"warehouse_id":0,"code":"%2","sku":"SKU-%2","level":%3,
        "stockable_type":"product","stockable_id":%1,"stockable":{"id":%1,"title":"Item %2","price":%4}})"_s
        .arg(id)
        .arg(code)
        .arg(level)
        .arg(price)
        .toUtf8();
}

// The server's copy of the order as the client sent it: with its id and a status.
QByteArray placedOrder(const Order &sent, qint64 status)
{
    Json reply = sent.toJson();
    reply.set(u"id", Json(qint64(501)));
    reply.set(u"status", Json(status));
    return reply.dump();
}

class CounterSaleTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        SoundPlayer::setInstance(&sounds);
        PdfPreviews::installHook([this](const PdfPreview &preview) { pdfs.append(preview.bytes); });
        ASSERT_TRUE(printer.server.isListening());
    }
    void TearDown() override
    {
        PdfPreviews::installHook({});
        SoundPlayer::setInstance(nullptr);
        TempDir::TearDown();
    }

    StartUp::Options options() const { return programOptions(path(), server); }

    void seedShop(objectstore::Store &store)
    {
        objectbox::Shop shop;
        shop.uid = u"2"_s;
        shop.title = u"Boutique"_s;
        shop.currencyCode = u"XAF"_s;
        store.box<objectbox::Shop>().put(shop);
        Administrator member;
        member.id = 12;
        member.shopId = 2;
        member.userId = 5;
        member.username = u"ama"_s;
        member.password = u"pw"_s;
        member.userRolesNames = { u"shop_admin"_s };
        member.toObjectBox(store);
    }

    void script()
    {
        // The form's first load brings the branch stock; later lookups find nothing more.
        server.on("GET", u"/api/shop/stocks"_s,
            FakeReply::json("{\"data\":[" + counterStock(11, u"A1"_s, 3, 2100) + ","
                + counterStock(12, u"B2"_s, 2, 1500) + "]}"));
        server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(R"({"data":[]})"));
        server.on("GET", u"/api/payment-methods"_s,
            FakeReply::json(R"({"data":[{"id":1,"code":"CASH"},{"id":2,"code":"MTNMOMO"}]})"));
        server.on("GET", u"/api/customers"_s,
            FakeReply::json(
                R"({"data":[{"id":8,"name":"Ama Mensah","phone":"677000001","address":"Akwa","shop_id":2}],
                "meta":{"per_page":100,"total":1,"current_page":1,"last_page":1}})"));
        server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
            {"code":"order_pos","name":"Counter","type":"POS"},
            {"code":"order_office","name":"Office","type":"OFFICE","size":"a4"}]})"));
    }

    // Starts the program, signs the shop's staff member in and shows the
    // window at phone width.
    void openShop(StartUp &startUp)
    {
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        seedShop(*startUp.objectBox()->store);
        LoginActions login(*programServices());
        QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
        ShopController *shops = startUp.registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 2);
        // The sign-in opens the shop's page once the shop account is stored,
        // which comes after the current shop: a form opened before that
        // would be swept away with the pages under it.
        WAIT_EQ(startUp.router()->location(), u"/businesses/2"_s);
        window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->setWidth(390);
        window->setHeight(844);
        window->show();
    }

    WindowHands hands() const { return { window }; }
    QQuickItem *find(const QString &name) const { return hands().find(name); }
    static QQuickItem *findUnder(QQuickItem *under, const QString &name)
    {
        return shownItemUnder(under, name);
    }
    bool tap(const QString &name) { return hands().tap(name); }
    bool tapWhenShown(const QString &name) { return hands().tapWhenShown(name); }
    bool typeInto(const QString &name, const QString &text, bool enter)
    {
        return hands().typeInto(name, text, enter);
    }
    QString textOf(const QString &name) const { return hands().textOf(name); }
    void settle() const { ASSERT_TRUE(hands().settle()); }
    QString lastMessage() const
    {
        MessageService *messages = MessageService::instance();
        const int n = messages->rowCount();
        return n ? messages->data(messages->index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requests())
            n += r.method == method && r.path == path;
        return n;
    }

    FakeServer server;
    RecordingSoundPlayer sounds;
    LoopbackPrinter printer;
    QList<QByteArray> pdfs;
    QQuickWindow *window = nullptr;
};

TEST_F(CounterSaleTest, aCashSaleIsComposedSavedPrintedAndTakenThroughItsSteps)
{
    script();
    StartUp startUp(options());
    openShop(startUp);
    ASSERT_NE(window, nullptr);
    OrderController *orders = OrderController::instance();
    DataController *hub = startUp.registry().find<DataController>();
    ASSERT_NE(orders, nullptr);

    // The receipt printer is set up on this machine; the server's row of it
    // names no way to reach it.
    PrinterSettings::instance()->store(printer.kept());

    // 1. "Add": a cash order of the shop, and the empty form.
    startDetached(orders->newOrder(), u"the order list's Add"_s);
    WAIT_FOR(startUp.router()->location().startsWith(u"/businesses/2/new_order"_s));
    WAIT_FOR(find(u"orderFormPage"_s) != nullptr);
    const QString reference = orders->order().reference;
    EXPECT_TRUE(reference.startsWith(u"O"_s));
    EXPECT_EQ(orders->order().paymentMethod, u"CASH"_s);
    EXPECT_EQ(orders->order().warehouseId, 0);
    EXPECT_NE(find(u"orderHints"_s), nullptr);
    // The window takes its phone size once it is shown.
    // The page is looked up afresh on each try: while the window settles it
    // can be hidden for a frame.
    const auto pageWidth = [&] {
        const QQuickItem *page = find(u"orderFormPage"_s);
        return page ? page->width() : -1.0;
    };
    WAIT_EQ(pageWidth(), 390.0);
    EXPECT_EQ(textOf(u"orderStatus"_s), u"Not saved"_s);
    ASSERT_NE(find(u"orderStatus"_s), nullptr);
    EXPECT_EQ(
        find(u"orderStatus"_s)->property("color").value<QColor>(), QColor(orders->order().getStatusColor()));
    EXPECT_EQ(orders->order().getStatusColor(), Order::getStatusColorByStatus(-1));
    // The first load brought the stock and the payment methods.
    WAIT_EQ(hub->stockList().size(), qsizetype(2));
    WAIT_FOR(find(u"method_MTNMOMO"_s) != nullptr || requestsTo("GET", u"/api/payment-methods"_s) > 0);

    // Save with nothing on the order: a message and no confirmation.
    ASSERT_TRUE(tap(u"saveButton"_s));
    EXPECT_EQ(lastMessage(), u"Please add order items to order"_s);
    EXPECT_EQ(find(u"confirmSaveText"_s), nullptr);

    // 2. Codes: a line on top with the add sound; the same code again and an
    // unknown code give the error sound.
    sounds.clear();
    ASSERT_TRUE(typeInto(u"searchField"_s, u"A1"_s, true));
    WAIT_EQ(orders->order().products.value_or(QList<OrderProduct>()).size(), qsizetype(1));
    ASSERT_TRUE(typeInto(u"searchField"_s, u"B2"_s, true));
    WAIT_EQ(orders->order().products->size(), qsizetype(2));
    EXPECT_EQ(orders->order().products->first().stockId, 12);
    EXPECT_EQ(orders->order().products->first().quantity, 1);
    EXPECT_DOUBLE_EQ(orders->order().products->first().price, 1500);
    EXPECT_EQ(sounds.played(), (QStringList { SoundPlayer::addSound(), SoundPlayer::addSound() }));
    EXPECT_EQ(textOf(u"searchField"_s), QString());
    ASSERT_TRUE(typeInto(u"searchField"_s, u"B2"_s, true));
    WAIT_EQ(sounds.played().size(), qsizetype(3));
    EXPECT_EQ(sounds.played().last(), SoundPlayer::errorSound());
    EXPECT_EQ(orders->order().products->first().quantity, 1);
    ASSERT_TRUE(typeInto(u"searchField"_s, u"NOPE"_s, true));
    WAIT_EQ(sounds.played().size(), qsizetype(4));
    EXPECT_EQ(sounds.played().last(), SoundPlayer::errorSound());
    EXPECT_EQ(orders->order().products->size(), 2);
    EXPECT_EQ(textOf(u"searchField"_s), u"NOPE"_s);
    ASSERT_TRUE(typeInto(u"searchField"_s, QString(), false));
    QMetaObject::invokeMethod(find(u"searchField"_s), "clear");
    orders->setItemName(QString());
    settle();

    // 3. The steppers: B2 (level 2) stops at 2, minus at 1 removes it.
    QQuickItem *first = find(u"line_0"_s);
    ASSERT_NE(first, nullptr);
    const auto stepOnLine = [&](const QString &button) {
        QQuickItem *line = find(u"line_0"_s);
        QQuickItem *stepper = line ? findUnder(line, u"quantityStepper"_s) : nullptr;
        QQuickItem *control = stepper ? findUnder(stepper, button) : nullptr;
        if (control)
            QMetaObject::invokeMethod(control, "clicked");
        settle();
        return control != nullptr;
    };
    sounds.clear();
    ASSERT_TRUE(stepOnLine(u"stepperPlus"_s));
    EXPECT_EQ(orders->order().products->first().quantity, 2);
    ASSERT_TRUE(stepOnLine(u"stepperPlus"_s));
    EXPECT_EQ(sounds.played(), QStringList { SoundPlayer::errorSound() });
    EXPECT_EQ(orders->order().products->first().quantity, 2);
    ASSERT_TRUE(stepOnLine(u"stepperMinus"_s));
    ASSERT_TRUE(stepOnLine(u"stepperMinus"_s));
    EXPECT_EQ(sounds.played().last(), SoundPlayer::removeSound());
    ASSERT_EQ(orders->order().products->size(), 1);
    EXPECT_EQ(orders->order().products->first().stockId, 11);
    ASSERT_TRUE(stepOnLine(u"stepperPlus"_s));
    // The line's quantity edited makes its field, focused; a quantity typed
    // there is the line's.
    QQuickItem *quantity = findUnder(find(u"line_0"_s), u"quantityStepper"_s);
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(findUnder(quantity, u"stepperField"_s), nullptr);
    QMetaObject::invokeMethod(quantity, "edit");
    settle();
    QQuickItem *quantityField = findUnder(quantity, u"stepperField"_s);
    ASSERT_NE(quantityField, nullptr);
    EXPECT_TRUE(quantityField->hasActiveFocus());
    ASSERT_TRUE(hands().typeInto(quantityField, u"1"_s, true));
    EXPECT_EQ(orders->order().products->first().quantity, 1);
    ASSERT_TRUE(stepOnLine(u"stepperPlus"_s));
    EXPECT_EQ(orders->order().products->first().quantity, 2);
    EXPECT_EQ(textOf(u"value_items"_s), u"1"_s);
    EXPECT_EQ(textOf(u"value_total"_s), formatPrice(u"XAF"_s, 4200));
    EXPECT_DOUBLE_EQ(orders->order().getTotal(), 4200);

    // 4. A customer from "Customers"; MTNMOMO asks for the paying number;
    // the change from the cash received.
    ASSERT_TRUE(tap(u"customerButton"_s));
    ASSERT_TRUE(tapWhenShown(u"customerRow"_s));
    ASSERT_TRUE(tapWhenShown(u"customer_8"_s));
    EXPECT_EQ(orders->order().customerId, 8);
    EXPECT_EQ(orders->order().contactPhone.value_or(QString()), u"677000001"_s);
    EXPECT_EQ(find(u"paymentNumberField"_s), nullptr);
    ASSERT_TRUE(tapWhenShown(u"method_MTNMOMO"_s));
    EXPECT_NE(find(u"paymentNumberField"_s), nullptr);
    ASSERT_TRUE(tap(u"method_CASH"_s));
    EXPECT_EQ(orders->order().paymentMethod, u"CASH"_s);
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(tap(u"detailsButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"receivedField"_s) != nullptr; }, 5000));
    ASSERT_TRUE(typeInto(u"receivedField"_s, u"5000"_s, false));
    EXPECT_DOUBLE_EQ(orders->order().cashReceived, 5000);
    WAIT_FOR(find(u"value_cashReturned"_s) != nullptr);
    EXPECT_EQ(textOf(u"value_cashReturned"_s), formatPrice(u"XAF"_s, 800));

    // 5. Save: "Confirm order", then "Proceed". The order is on this machine
    // before the server hears of it.
    const Order sent = orders->order();
    server.on("POST", u"/api/orders"_s, FakeReply::json(placedOrder(sent, 2)).delayed(1500));
    ASSERT_TRUE(tap(u"saveButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"proceedSave"_s) != nullptr; }, 5000));
    EXPECT_TRUE(textOf(u"confirmSaveText"_s).contains(formatPrice(u"XAF"_s, 4200)));
    ASSERT_TRUE(tap(u"proceedSave"_s));
    WAIT_FOR(requestsTo("POST", u"/api/orders"_s) == 1);
    EXPECT_TRUE(startUp.objectBox()->getOrder(reference).has_value());
    // While the post is under way "Save" is off, and the controller refuses
    // a second save of the same order: it is posted once.
    if (orders->saving()) {
        EXPECT_FALSE(tap(u"saveButton"_s));
        orders->save();
    } else {
        ADD_FAILURE() << "the post ended before the second save was tried";
    }
    WAIT_EQ(lastMessage(), u"Order placed"_s);
    EXPECT_EQ(requestsTo("POST", u"/api/orders"_s), 1);
    WAIT_FOR(find(u"saveButton"_s) && find(u"saveButton"_s)->isEnabled());
    EXPECT_EQ(orders->order().id.value_or(0), 501);
    ASSERT_FALSE(hub->orders().isEmpty());
    EXPECT_EQ(hub->orders().first().reference, reference);
    qsizetype stored = 0;
    for (const objectbox::SaleOrder &e : startUp.objectBox()->orderBox.getAll())
        stored += e.reference == reference;
    EXPECT_EQ(stored, 1);

    // 6. Print: the receipt reaches the printer on loopback through the
    // settings of this machine; the office printer makes the PDF invoice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"printButton"_s) != nullptr; }, 5000));
    QMetaObject::invokeMethod(find(u"printButton"_s), "open");
    ASSERT_TRUE(tapWhenShown(u"printer_order_pos"_s));
    WAIT_FOR(printer.received.size() > 0);
    EXPECT_TRUE(printer.received.contains(reference.toUtf8()));
    ASSERT_TRUE(tap(u"printer_order_office"_s));
    WAIT_EQ(pdfs.size(), qsizetype(1));
    EXPECT_TRUE(pdfs.first().startsWith("%PDF"));
    QTest::keyClick(window, Qt::Key_Escape);
    settle();

    // 7. The workflow: each step's reply replaces the order in the form, the
    // list and the store; no step is left once delivered.
    const struct
    {
        QString label;
        QString path;
        qint64 next;
    } steps[] = {
        { u"Validate"_s, u"/api/order/action/validate/501"_s, 3 },
        { u"Process"_s, u"/api/order/action/process/501"_s, 4 },
        { u"Sent"_s, u"/api/order/action/ship/501"_s, 5 },
        { u"Delivered"_s, u"/api/order/action/deliver/501"_s, 6 },
    };
    for (const auto &step : steps) {
        server.on("POST", step.path, FakeReply::json(placedOrder(sent, step.next)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(u"workflowButton"_s) == step.label; }, 5000))
            << qPrintable(step.label) << " " << qPrintable(textOf(u"workflowButton"_s));
        ASSERT_TRUE(tap(u"workflowButton"_s));
        ASSERT_TRUE(tapWhenShown(u"confirmStepButton"_s));
        WAIT_EQ(orders->order().status, step.next);
        EXPECT_EQ(requestsTo("POST", step.path), 1);
        EXPECT_EQ(hub->orders().first().status, step.next);
        EXPECT_EQ(startUp.objectBox()->getOrder(reference)->status, step.next);
    }
    settle();
    EXPECT_EQ(find(u"workflowButton"_s), nullptr);

    startUp.router()->back();
    settle();
    EXPECT_EQ(hub->orders().first().reference, reference);
}

TEST_F(CounterSaleTest, aSaleStartedFromThePhoneOrderListIsPaidPrintedAndSharedFromItsCard)
{
    script();
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"total":0,"current_page":1,"per_page":10}})"));
    StartUp startUp(options());
    openShop(startUp);
    ASSERT_NE(window, nullptr);
    // The signed-in user owns the shop: its cards offer payments and printing.
    ShopController *shops = startUp.registry().find<ShopController>();
    startUp.registry().find<AuthController>()->setShops({ shops->currentShop() });
    PrinterSettings::instance()->store(printer.kept());
    OrderController *orders = OrderController::instance();
    ASSERT_NE(orders, nullptr);

    // The shop's order list, then "Add": the counter form over it.
    startUp.router()->to(u"/businesses/2/orders"_s);
    ASSERT_TRUE(tapWhenShown(u"ordersAdd"_s));
    WAIT_FOR(startUp.router()->location().startsWith(u"/businesses/2/new_order"_s));
    WAIT_FOR(find(u"searchField"_s) != nullptr);
    // The form's first load has brought the branch stock the code is looked up in.
    WAIT_EQ(startUp.registry().find<DataController>()->stockList().size(), qsizetype(2));
    const QString reference = orders->order().reference;
    ASSERT_TRUE(typeInto(u"searchField"_s, u"A1"_s, true));
    WAIT_EQ(orders->order().products.value_or(QList<OrderProduct>()).size(), qsizetype(1));

    // Saved: the server keeps it as paid in instalments.
    Order sent = orders->order();
    sent.advanced = true;
    server.on("POST", u"/api/orders"_s, FakeReply::json(placedOrder(sent, 0)));
    ASSERT_TRUE(tap(u"saveButton"_s));
    ASSERT_TRUE(tapWhenShown(u"proceedSave"_s));
    WAIT_EQ(lastMessage(), u"Order placed"_s);
    startUp.router()->back();
    WAIT_EQ(startUp.router()->location(), u"/businesses/2/orders"_s);

    // The card of the sale, folded; unfolding it (as a tap on it does, which
    // the list's own test taps) makes the card with its actions.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"orderTileFace"_s) != nullptr; }, 5000));
    const QList<OrderListModel *> lists = window->findChildren<OrderListModel *>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first()->cardList().first().reference, reference);
    lists.first()->toggleOpen(reference);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"orderShopWidget"_s) != nullptr; }, 5000));

    // A payment of 2000 of the 2100 due, through the card's payment form.
    ASSERT_TRUE(tapWhenShown(u"paymentsPanelHead"_s));
    ASSERT_TRUE(tapWhenShown(u"addPaymentButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"amount"_s) != nullptr; }, 5000));
    EXPECT_EQ(textOf(u"amount"_s), u"2100.0"_s);
    Json paid = Json::parse(placedOrder(sent, 0));
    paid.set(u"payments", Json::parse(R"([{"id":1,"amount":2000,"status":2,"operator":"CASH"}])"));
    server.on("POST", u"/api/orders/payment/501"_s, FakeReply::json(paid.dump()));
    ASSERT_TRUE(typeInto(u"amount"_s, u"2000"_s, false));
    ASSERT_TRUE(tap(u"save"_s));
    WAIT_FOR(requestsTo("POST", u"/api/orders/payment/501"_s) == 1);
    const FakeRequest payment = [&] {
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/orders/payment/501")
                return r;
        return FakeRequest {};
    }();
    EXPECT_EQ(Json::parse(payment.body).value("amount").toText(), u"2000.0"_s);
    DataController *hub = startUp.registry().find<DataController>();
    WAIT_FOR(!hub->orders().isEmpty() && hub->orders().first().getTotalPayments() == 2000);
    WAIT_FOR(find(u"paymentRow"_s) != nullptr);

    // Print: the receipt reaches the shop's printer.
    QQuickItem *print = find(u"cardPrint"_s);
    ASSERT_NE(print, nullptr);
    QMetaObject::invokeMethod(print->property("item").value<QObject *>(), "open");
    ASSERT_TRUE(tapWhenShown(u"printer_order_pos"_s));
    WAIT_FOR(printer.received.contains(reference.toUtf8()));
    QTest::keyClick(window, Qt::Key_Escape);
    settle();

    // Share: the order's link on the web host, as a code to scan.
    ASSERT_TRUE(tapWhenShown(u"cardShare"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"sharePage"_s) != nullptr; }, 5000));
    EXPECT_TRUE(find(u"sharePage"_s)
                    ->property("link")
                    .toString()
                    .endsWith(u"/businesses/2/orders/"_s + reference + u"?&shop_id=2"_s))
        << qPrintable(find(u"sharePage"_s)->property("link").toString());
}

} // namespace
