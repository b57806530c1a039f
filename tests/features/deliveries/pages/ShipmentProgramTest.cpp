// Returns and deliveries as the running program makes them: start-up's
// controllers, hub and store, its router and window, over the fake server.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/TillTag.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/charts/widgets/ChartModel.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/OrderFollowUps.h"
#include "features/orders/pages/LoopbackPrinter.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/returns/controllers/ReturnController.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Relay.h"
#include "models/people/Friend.h"
#include "models/sales/OrderProduct.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"
#include "platform/kvstore/KvStore.h"
#include "services/printing/PdfPreview.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

Order validatedOrder()
{
    Order order;
    order.id = 31;
    order.reference = u"O31"_s;
    order.shopId = 3;
    order.status = 5;
    OrderProduct tea;
    tea.id = 11;
    tea.orderId = 31;
    tea.quantity = 3;
    tea.price = 200;
    tea.totalPrice = 600;
    tea.productName = u"Tea"_s;
    Stock stock;
    stock.sku = u"TEA-1"_s;
    tea.stock = stock;
    order.products = QList<OrderProduct> { tea };
    return order;
}

const QByteArray kReturn = "{\"id\":50,\"status\":0,\"shop_id\":3,\"total_amount\":400,\"order\":{\"id\":31,"
                           "\"reference\":\"O31\",\"shop_id\":3}}";

QByteArray deliveryJson(const QString &reference, qint64 status)
{
    return u"{\"id\":60,\"reference\":\"%1\",\"status\":%2,\"shop_id\":3}"_s.arg(reference)
        .arg(status)
        .toUtf8();
}

class ShipmentProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        // The owner of shop 3, signed in, with the shop's every right.
        ASSERT_NE(AuthController::instance(), nullptr);
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        signInAsShopOwner(shop, true);
        DataController::instance()->addOrder(validatedOrder());
    }
    // The open delivery form's delivery, sent to Ann at Rue 1 with "Save"
    // and "Proceed": the first line the server received, into `sent`.
    void saveAndReadTheFirstLineSent(Json &sent)
    {
        DeliveryController *deliveries = DeliveryController::instance();
        const QString reference = deliveries->delivery().reference;
        deliveries->setReceiverName(u"Ann"_s);
        deliveries->setAddress(u"Rue 1, Douala"_s);
        server.on("POST", u"/api/deliveries"_s, FakeReply::json(deliveryJson(reference, 0)));
        ASSERT_TRUE(click(u"deliveryFormSave"_s));
        confirm(u"deliverySaveProceed"_s);
        WAIT_FOR(lastTo(u"/api/deliveries"_s) && lastTo(u"/api/deliveries"_s)->method == "POST");
        const FakePart *lines = lastTo(u"/api/deliveries"_s)->part("products");
        ASSERT_NE(lines, nullptr);
        sent = Json::parse(lines->data).at(0);
    }
    // A tap on the head of the delivery form's details section folds or unfolds it.
    void tapTheDetailsHead()
    {
        ASSERT_TRUE(nextFrame(window));
        QQuickItem *top = shownItemUnder(find(u"deliveryFormDetailsSection"_s), u"cardTop"_s);
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {},
            top->mapToScene(QPointF(top->width() / 2, top->height() / 2)).toPoint());
        ASSERT_TRUE(nextFrame(window));
    }
    // The returns list's "Add", then the new return's order picker.
    void openANewReturnsOrderPicker()
    {
        startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
        WAIT_FOR(find(u"returnsAdd"_s));
        ASSERT_TRUE(click(u"returnsAdd"_s));
        WAIT_FOR(find(u"returnFormOrder"_s));
        ASSERT_TRUE(click(u"returnFormOrder"_s));
        WAIT_FOR(popupEntered(find(u"returnOrderChoice_0"_s)));
    }
    // The receiver tile's picker, open on its tab of that name.
    void openTheReceiverPickerOn(const QString &tab)
    {
        ASSERT_TRUE(click(u"deliveryReceiverTile"_s));
        WAIT_FOR(openPopup(u"deliveryReceiverPicker"_s) != nullptr);
        WAIT_FOR(find(tab) && find(tab)->isVisible());
        ASSERT_TRUE(click(tab));
    }
    // Keys typed into the shown text field of that name, as a person types.
    void typeInto(const QString &name, const QString &text)
    {
        QQuickItem *field = find(name);
        ASSERT_NE(field, nullptr);
        window->requestActivate();
        field->forceActiveFocus();
        ASSERT_TRUE(field->hasActiveFocus()) << qPrintable(name);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    // The bars of the statistics chart shown, by their texts.
    QStringList chartLabels() const
    {
        QStringList out;
        QQuickItem *chart = find(u"workflowChart"_s);
        if (!chart)
            return out;
        QObject *model = chart->property("model").value<QObject *>();
        for (const QVariant &b : model->property("bars").toList())
            out.append(b.value<ChartBar>().formattedLabel);
        return out;
    }
    std::optional<FakeRequest> lastTo(const QString &path) const
    {
        std::optional<FakeRequest> found;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                found = r;
        return found;
    }
};

// The order's delivery cards: no page answers their step and cancel, so
// each asks its own question and sends its own request; the card shows the
// status the server gave back at once, and the hub's order holds it.
TEST_F(ShipmentProgramTest, aDeliveryCardUnderTheOrderStepsAndCancelsItself)
{
    Order order = validatedOrder();
    Delivery delivery;
    delivery.id = 60;
    delivery.reference = u"D60"_s;
    delivery.shopId = 3;
    delivery.status = DeliveryStatus::Pending;
    order.deliveries = { delivery };
    DataController::instance()->addOrder(order);
    server.on("POST", u"/api/delivery/action/processed/60"_s, FakeReply::json(deliveryJson(u"D60"_s, 1)));
    server.on("POST", u"/api/delivery/action/cancel/60"_s, FakeReply::json(deliveryJson(u"D60"_s, -1)));
    startUp->router()->offAll(u"/businesses/3/orders/O31"_s);
    WAIT_FOR(find(u"deliveryCard"_s));
    find(u"deliveryCard"_s)->setProperty("unfolded", true);
    const auto shownStatus = [this] {
        QQuickItem *card = find(u"deliveryCard"_s);
        QQuickItem *chip = card ? shownItemUnder(card, u"cardStatus"_s) : nullptr;
        return chip ? card->property("status").toString() : QString();
    };
    const auto heldStatus = [] {
        for (const Order &o : DataController::instance()->orderList().records())
            if (o.reference == u"O31"_s && !o.deliveries.isEmpty())
                return o.deliveries.first().status;
        return qint64(-100);
    };
    EXPECT_EQ(shownStatus(), Delivery::getStatusTextByStatus(DeliveryStatus::Pending));
    const struct
    {
        const char *button;
        const char *path;
        qint64 status;
    } presses[] { { "deliveryStep", "/api/delivery/action/processed/60", 1 },
        { "deliveryCancel", "/api/delivery/action/cancel/60", -1 } };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.button);
        WAIT_FOR(!find(u"workflowConfirmOk"_s));
        // The card under the order is made anew with the order's new copy.
        WAIT_FOR(find(u"deliveryCard"_s));
        find(u"deliveryCard"_s)->setProperty("unfolded", true);
        WAIT_FOR(find(QString::fromLatin1(p.button)));
        ASSERT_TRUE(click(QString::fromLatin1(p.button)));
        confirm(u"workflowConfirmOk"_s);
        WAIT_EQ(server.requestsTo("POST", QString::fromLatin1(p.path)).size(), 1);
        WAIT_EQ(shownStatus(), Delivery::getStatusTextByStatus(p.status));
        EXPECT_EQ(heldStatus(), p.status);
    }
}

TEST_F(ShipmentProgramTest, aReturnIsWrittenAgainstAnOrderSavedAndValidatedFromItsPage)
{
    server.on("POST", u"/api/returns"_s, FakeReply::json(kReturn));
    server.on("POST", u"/api/return/action/validate/50"_s,
        FakeReply::json(
            "{\"id\":50,\"status\":1,\"shop_id\":3,\"order\":{\"id\":31,\"reference\":\"O31\"}}"));
    server.on("GET", u"/api/returns"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    ReturnController *returns = ReturnController::instance();
    ASSERT_NE(returns, nullptr);
    ASSERT_NO_FATAL_FAILURE(openANewReturnsOrderPicker());
    ASSERT_TRUE(click(u"returnOrderChoice_0"_s));
    WAIT_EQ(returns->orderReference(returns->orderReturn()), u"O31"_s);
    WAIT_FOR(find(u"returnLineToggle_0"_s) && !popupShown(u"returnOrderPicker"_s));
    ASSERT_TRUE(click(u"returnLineToggle_0"_s));
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 0));
    // Toggled off, then scanned back in; the quantity stays within what was ordered.
    ASSERT_TRUE(click(u"returnLineToggle_0"_s));
    WAIT_FOR(!returns->lineChosen(returns->orderReturn(), 0));
    // The scanner hands back the line's code.
    ASSERT_TRUE(click(u"returnFormScan"_s));
    QObject *scanner = nullptr;
    WAIT_FOR((scanner = openPopup(u"returnScanner"_s)));
    QMetaObject::invokeMethod(scanner, "done", Q_ARG(QVariant, QVariant(u"TEA-1"_s)));
    WAIT_FOR(!popupShown(u"returnScanner"_s));
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 0));
    returns->setLineQuantity(0, 9);
    EXPECT_EQ(returns->lineQuantity(returns->orderReturn(), 0), 3);
    // The reason is picked from the settings' rows.
    ASSERT_TRUE(click(u"returnFormReason"_s));
    WAIT_FOR(popupEntered(find(u"returnFormReasonChoice_1"_s)));
    EXPECT_EQ(find(u"returnFormReasonChoice_1"_s)->property("text").toString(), u"Broken"_s);
    ASSERT_TRUE(click(u"returnFormReasonChoice_1"_s));
    WAIT_EQ(returns->orderReturn().reasonId, 2);
    Photo receipt;
    receipt.name = u"receipt.jpg"_s;
    receipt.bytes = QByteArray("jpeg");
    returns->list().editCurrent().photos = QList<Photo> { receipt };

    ASSERT_TRUE(click(u"returnFormSave"_s));
    confirm(u"returnSaveProceed"_s);
    WAIT_FOR(lastTo(u"/api/returns"_s) && lastTo(u"/api/returns"_s)->method == "POST");
    const std::optional<FakeRequest> posted = lastTo(u"/api/returns"_s);
    ASSERT_TRUE(posted);
    EXPECT_NE(posted->part("api"), nullptr);
    EXPECT_NE(posted->part("photo[]"), nullptr);
    WAIT_EQ(lastMessage(), u"Return placed"_s);
    ASSERT_FALSE(DataController::instance()->returnList().records().isEmpty());
    EXPECT_EQ(DataController::instance()->returnList().records().first().id, 50);

    startUp->router()->offAll(u"/businesses/3/returns/50"_s);
    WAIT_FOR(find(u"returnPageStep"_s));
    EXPECT_EQ(find(u"returnPageStep"_s)->property("text").toString(), u"Validate"_s);
    ASSERT_TRUE(click(u"returnPageStep"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(returns->orderReturn().status, 1);
    EXPECT_EQ(lastTo(u"/api/return/action/validate/50"_s)->body, "{}");
    // A validated return offers no step labelled "-".
    WAIT_FOR(!find(u"returnPageStep"_s));
}

// "Add item" lists the order's lines, found by a word of their title or
// stock code; a tap takes a line in, but not one of which nothing was
// ordered.
TEST_F(ShipmentProgramTest, theReturnFormsAddItemPickerFindsAndTakesAnOrderLine)
{
    Order order = validatedOrder();
    // A product line's stock code is its stock's SKU.
    (*order.products)[0].type = u"product"_s;
    OrderProduct rice;
    rice.id = 12;
    rice.orderId = 31;
    rice.quantity = 0;
    rice.price = 100;
    rice.productName = u"Rice"_s;
    order.products->append(rice);
    Shop shop;
    shop.id = 3;
    ReturnController *returns = ReturnController::instance();
    returns->setCurrentReturn(ReturnController::returnOf(order, shop));
    startUp->router()->offAll(u"/businesses/3/new_return?&shop_id=3"_s);
    WAIT_FOR(find(u"returnFormAddItem"_s));
    ASSERT_TRUE(click(u"returnFormAddItem"_s));
    WAIT_FOR(popupEntered(find(u"returnLineChoice_1"_s)));
    ASSERT_TRUE(click(u"returnLineSearch"_s));
    const auto type = [this](const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    };
    type("tea-1");
    WAIT_FOR(!find(u"returnLineChoice_1"_s));
    ASSERT_TRUE(click(u"returnLineChoice_0"_s));
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 0));
    ASSERT_TRUE(click(u"returnLineSearch"_s));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type("rice");
    WAIT_FOR(find(u"returnLineChoice_1"_s) && !find(u"returnLineChoice_0"_s));
    ASSERT_TRUE(click(u"returnLineChoice_1"_s));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_FALSE(returns->lineChosen(returns->orderReturn(), 1));
    EXPECT_TRUE(returns->lineChosen(returns->orderReturn(), 0));
}

TEST_F(ShipmentProgramTest, whatTheOrdersFormsSaveComesBackIntoTheOrder)
{
    server.on("POST", u"/api/returns"_s, FakeReply::json(kReturn));
    const Order order = validatedOrder();
    OrderFollowUps::Uses uses = OrderFollowUps::programUses();
    std::optional<Return> broughtBack;
    auto waiting = [](OrderFollowUps::Uses uses, Order order, std::optional<Return> *into) -> QCoro::Task<> {
        auto opening = OrderFollowUps::newReturn(uses, order);
        *into = co_await opening;
    };
    startDetached(waiting(uses, order, &broughtBack), u"test: a new return"_s);
    WAIT_FOR(find(u"returnFormPage"_s));
    ReturnController *returns = ReturnController::instance();
    EXPECT_EQ(returns->orderReference(returns->orderReturn()), u"O31"_s);
    returns->toggleLine(0);
    returns->save();
    WAIT_FOR(broughtBack.has_value());
    EXPECT_EQ(broughtBack->id, 50);
    const Order held = DataController::instance()->orders().first();
    ASSERT_TRUE(held.returns.has_value());
    ASSERT_EQ(held.returns->size(), 1);
    EXPECT_EQ(held.returns->first().id, 50);

    // A delivery from the same order: a reference free on this machine.
    DeliveryController *deliveries = DeliveryController::instance();
    const QDate today = QDate::currentDate();
    const QString stem = u"D3"_s + QString::number(today.year()) + QString::number(today.month())
        + QString::number(today.day());
    // This till's references end with its tag.
    const QString till = u"-"_s + tillTag(startUp->store()->container(u"settings"_s));
    Delivery taken;
    taken.reference = stem + u"1"_s + till;
    taken.shopId = 3;
    DataController::instance()->addDelivery(taken);
    server.on("POST", u"/api/deliveries"_s, FakeReply::json(deliveryJson(stem + u"2"_s + till, 0)));
    std::optional<Delivery> delivered;
    auto sending
        = [](OrderFollowUps::Uses uses, Order order, std::optional<Delivery> *into) -> QCoro::Task<> {
        auto opening = OrderFollowUps::newDelivery(uses, order);
        *into = co_await opening;
    };
    startDetached(sending(uses, order, &delivered), u"test: a new delivery"_s);
    WAIT_FOR(find(u"deliveryFormPage"_s));
    EXPECT_EQ(deliveries->delivery().reference, stem + u"2"_s + till);
    deliveries->save();
    WAIT_FOR(delivered.has_value());
    EXPECT_EQ(DataController::instance()->orders().first().deliveries.size(), 1);
    EXPECT_TRUE(startUp->objectBox()->getDelivery(stem + u"2"_s + till).has_value());
}

TEST_F(ShipmentProgramTest, aDeliveryIsPlacedAndMovesOnFromItsPage)
{
    DeliveryController *deliveries = DeliveryController::instance();
    ASSERT_NE(deliveries, nullptr);
    server.on("GET", u"/api/deliveries"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesAdd"_s));
    ASSERT_TRUE(click(u"deliveriesAdd"_s));
    WAIT_FOR(find(u"deliveryFormFromOrders"_s));
    const QString reference = deliveries->delivery().reference;
    ASSERT_TRUE(reference.startsWith(u"D3"_s));
    ASSERT_TRUE(click(u"deliveryFormFromOrders"_s));
    WAIT_FOR(popupEntered(find(u"deliveryOrderChoice_0"_s)));
    ASSERT_TRUE(click(u"deliveryOrderChoice_0"_s));
    WAIT_EQ(deliveries->orderReference(deliveries->delivery()), u"O31"_s);
    WAIT_FOR(!popupShown(u"deliveryOrderPicker"_s));
    EXPECT_EQ(deliveries->delivery().reference, reference);
    deliveries->addFreeLine(u"Box"_s, 1, u"500"_s);
    deliveries->setReceiverName(u"Ann"_s);
    deliveries->setAddress(u"Rue 1, Douala"_s);
    EXPECT_EQ(deliveries->lines().size(), 2);
    server.on("POST", u"/api/deliveries"_s, FakeReply::json(deliveryJson(reference, 0)));
    server.on("POST", u"/api/delivery/action/processed/60"_s, FakeReply::json(deliveryJson(reference, 1)));
    server.on("POST", u"/api/delivery/action/shipped/60"_s, FakeReply::json(deliveryJson(reference, 2)));
    server.on("POST", u"/api/delivery/action/delivered/60"_s, FakeReply::json(deliveryJson(reference, 3)));
    server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(deliveryJson(reference, 3)));
    WAIT_FOR(find(u"deliveryFormSave"_s));
    ASSERT_TRUE(click(u"deliveryFormSave"_s));
    confirm(u"deliverySaveProceed"_s);
    // The page opens on the record the server took, held by the hub.
    const auto placed = [&reference] {
        const QList<Delivery> &held = DataController::instance()->deliveryList().records();
        return std::any_of(held.begin(), held.end(),
            [&reference](const Delivery &d) { return d.reference == reference && d.id == 60; });
    };
    WAIT_FOR(placed());
    EXPECT_EQ(lastMessage(), u"Delivery placed"_s);

    startUp->router()->offAll(u"/businesses/3/deliveries/"_s + reference);
    const QStringList steps { u"Process"_s, u"Ship"_s, u"Delivered"_s };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        WAIT_EQ(find(u"deliveryStep"_s) ? find(u"deliveryStep"_s)->property("text").toString() : QString(),
            steps.at(i));
        // The last step's dialog gone: while it fades out, its shade takes the click.
        WAIT_FOR(!find(u"workflowConfirmOk"_s));
        ASSERT_TRUE(click(u"deliveryStep"_s));
        confirm(u"workflowConfirmOk"_s);
        WAIT_EQ(deliveries->delivery().status, i + 1);
    }
    EXPECT_EQ(DataController::instance()->deliveryList().records().first().status, 3);
}

// A line taken from an order costs its quantity at the order line's unit
// price: 3 teas ordered at 200, 1 already delivered, leave 2 x 200; the
// quantity never drops below 1.
TEST_F(ShipmentProgramTest, aDeliveryLineFromAnOrderCostsItsQuantityAtTheUnitPrice)
{
    Order order = validatedOrder();
    (*order.products)[0].deliveryProductsCount = 1;
    DataController::instance()->addOrder(order);
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"per_page":15,"current_page":1}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryFormFromOrders"_s));
    ASSERT_TRUE(click(u"deliveryFormFromOrders"_s));
    WAIT_FOR(popupEntered(find(u"deliveryOrderChoice_0"_s)));
    ASSERT_TRUE(click(u"deliveryOrderChoice_0"_s));
    WAIT_FOR(!popupShown(u"deliveryOrderPicker"_s));
    WAIT_EQ(deliveries->lines().size(), 1);
    const auto line = [deliveries] { return deliveries->lines().first().value<DeliveryProduct>(); };
    EXPECT_EQ(line().quantity, 2);
    EXPECT_EQ(line().totalAmount, 400);
    EXPECT_EQ(deliveries->lineText(line()), u"2 x "_s + formatPrice(u"XAF"_s, 200));

    // One fewer from the line's quantity box; none at all is one.
    WAIT_FOR(find(u"deliveryLineQuantity_0"_s));
    QQuickItem *quantity = find(u"deliveryLineQuantity_0"_s);
    EXPECT_EQ(quantity->property("from").toInt(), 1);
    quantity->setProperty("value", 1);
    QMetaObject::invokeMethod(quantity, "valueModified");
    WAIT_EQ(line().quantity, 1);
    EXPECT_EQ(line().totalAmount, 200);
    deliveries->setLineQuantity(0, 0);
    EXPECT_EQ(line().quantity, 1);
    EXPECT_EQ(line().totalAmount, 200);

    Json sentLine;
    ASSERT_NO_FATAL_FAILURE(saveAndReadTheFirstLineSent(sentLine));
    EXPECT_EQ(sentLine.value(u"quantity").textForm().toDouble(), 1);
    EXPECT_EQ(sentLine.value(u"total_amount").textForm().toDouble(), 200);
}

// A line typed by hand is renamed on the form after "Add item", and the
// service receives the new name. A new delivery's amount and a new line's
// price read 0 until typed, never an empty figure.
TEST_F(ShipmentProgramTest, aFreeDeliveryLineIsRenamedWhereItStands)
{
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryFormAmount"_s));
    EXPECT_EQ(find(u"deliveryFormAmount"_s)->property("text").toString(), u"0.0"_s);
    // A text that is no amount is none, even where a number reader takes it.
    for (const QString &typed : { u"inf"_s, u"nan"_s }) {
        deliveries->setAmount(typed);
        EXPECT_EQ(deliveries->delivery().totalAmount, 0) << qPrintable(typed);
    }
    WAIT_FOR(find(u"deliveryFormNewItem"_s));
    ASSERT_TRUE(click(u"deliveryFormNewItem"_s));
    WAIT_FOR(find(u"deliveryFreeName"_s));
    EXPECT_EQ(find(u"deliveryFreePrice"_s)->property("text").toString(), u"0.0"_s);
    ASSERT_NO_FATAL_FAILURE(typeInto(u"deliveryFreeName"_s, u"Box"_s));
    // A price that is no amount adds no line, and stays on the form to be
    // mended; a number reader would take each as Infinity, 16 or below 0.
    for (const QString &typed : { u"Infinity"_s, u"1e400"_s, u"0x10"_s, u"-5"_s }) {
        QMetaObject::invokeMethod(find(u"deliveryFreePrice"_s), "selectAll");
        ASSERT_NO_FATAL_FAILURE(typeInto(u"deliveryFreePrice"_s, typed));
        ASSERT_TRUE(click(u"deliveryFreeAdd"_s));
        EXPECT_TRUE(deliveries->lines().isEmpty()) << qPrintable(typed);
        EXPECT_EQ(lastMessage(), u"Please enter a number."_s);
        EXPECT_EQ(find(u"deliveryFreePrice"_s)->property("text").toString(), typed);
        EXPECT_EQ(find(u"deliveryFreeName"_s)->property("text").toString(), u"Box"_s);
    }
    QMetaObject::invokeMethod(find(u"deliveryFreePrice"_s), "selectAll");
    ASSERT_NO_FATAL_FAILURE(typeInto(u"deliveryFreePrice"_s, u"150"_s));
    ASSERT_TRUE(click(u"deliveryFreeAdd"_s));
    WAIT_EQ(deliveries->lines().size(), 1);
    EXPECT_EQ(deliveries->lines().first().value<DeliveryProduct>().totalAmount, 150);

    WAIT_FOR(find(u"deliveryLineName_0"_s));
    EXPECT_EQ(find(u"deliveryLineName_0"_s)->property("text").toString(), u"Box"_s);
    QMetaObject::invokeMethod(find(u"deliveryLineName_0"_s), "selectAll");
    ASSERT_NO_FATAL_FAILURE(typeInto(u"deliveryLineName_0"_s, u"Crate"_s));
    WAIT_EQ(deliveries->lines().first().value<DeliveryProduct>().productName, u"Crate"_s);

    Json sentLine;
    ASSERT_NO_FATAL_FAILURE(saveAndReadTheFirstLineSent(sentLine));
    EXPECT_EQ(sentLine.value(u"product_name").textForm(), u"Crate"_s);
    EXPECT_EQ(sentLine.value(u"total_amount").textForm().toDouble(), 150);
}

// The delivery form's order picker starts from the orders at hand
// and pages the shop's validated orders from the server; a tap takes one.
TEST_F(ShipmentProgramTest, theDeliveryOrderPickerPagesTheShopsValidatedOrders)
{
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[{"id":40,"reference":"O40","shop_id":3,"status":3}],)"
                        R"("meta":{"to":0,"page":1,"per_page":15,"current_page":1,"total":1}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryFormFromOrders"_s));
    ASSERT_TRUE(click(u"deliveryFormFromOrders"_s));
    WAIT_FOR(popupEntered(find(u"deliveryOrderChoice_1"_s)));
    EXPECT_EQ(find(u"deliveryOrderChoice_0"_s)->property("text").toString(), u"Ref: #O31"_s);
    const std::optional<FakeRequest> asked = lastTo(u"/api/orders"_s);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked->queryValue(u"statuses"_s), u"[3]"_s);
    EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
    // The order the page brought joins the hub and the store.
    DataController *hub = DataController::instance();
    EXPECT_TRUE(
        std::any_of(hub->orders().cbegin(), hub->orders().cend(), [](const Order &o) { return o.id == 40; }));
    WAIT_FOR(startUp->objectBox()->getOrder(u"O40"_s).has_value());
    ASSERT_TRUE(click(u"deliveryOrderChoice_1"_s));
    WAIT_EQ(deliveries->orderReference(deliveries->delivery()), u"O40"_s);
    WAIT_FOR(!popupShown(u"deliveryOrderPicker"_s));
}

// The delivery form's receiver tile picks one of the shop's receivers from
// the server's page: the delivery takes its phone, address and city, the
// typed name and phone give way, and "Remove" forgets it again.
TEST_F(ShipmentProgramTest, theDeliveryFormPicksAnExistingReceiverAndRemovesIt)
{
    server.on("GET", u"/api/receivers"_s,
        FakeReply::json(R"({"data":[{"id":9,"name":"Awa","phone":"677000009","address":"Rue 4","shop_id":3,)"
                        R"("city_id":12,"quarter_id":5,"deliveries_count":2}],)"
                        R"("meta":{"to":0,"page":1,"per_page":100,"current_page":1,"total":1}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryReceiverTile"_s));
    EXPECT_EQ(find(u"deliveryReceiverTitle"_s)->property("text").toString(), u"Select receiver"_s);
    ASSERT_NE(find(u"deliveryReceiverName"_s), nullptr);
    ASSERT_TRUE(click(u"deliveryReceiverTile"_s));
    WAIT_FOR(popupEntered(find(u"deliveryReceiverChoice_0"_s)));
    const std::optional<FakeRequest> asked = lastTo(u"/api/receivers"_s);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
    EXPECT_EQ(asked->queryValue(u"per_page"_s), u"100"_s);
    ASSERT_TRUE(click(u"deliveryReceiverChoice_0"_s));
    WAIT_FOR(!popupShown(u"deliveryReceiverPicker"_s));
    const Delivery chosen = deliveries->delivery();
    EXPECT_EQ(chosen.receiverId, 9);
    EXPECT_EQ(chosen.contactPhone.value_or(QString()), u"677000009"_s);
    EXPECT_EQ(chosen.address, u"Rue 4"_s);
    EXPECT_EQ(chosen.cityId, 12);
    EXPECT_EQ(chosen.quarterId, 5);
    EXPECT_TRUE(std::any_of(DataController::instance()->receiverList().records().cbegin(),
        DataController::instance()->receiverList().records().cend(),
        [](const Receiver &r) { return r.id == 9; }))
        << "the page joins the hub";
    WAIT_EQ(find(u"deliveryReceiverTitle"_s)->property("text").toString(), u"Awa"_s);
    EXPECT_TRUE(!find(u"deliveryReceiverName"_s) || !find(u"deliveryReceiverName"_s)->isVisible());

    ASSERT_TRUE(click(u"deliveryReceiverRemove"_s));
    WAIT_EQ(deliveries->delivery().receiverId, 0);
    EXPECT_FALSE(deliveries->delivery().receiver);
    EXPECT_EQ(deliveries->delivery().address, u"Rue 4"_s) << "the address stays";
    WAIT_FOR(find(u"deliveryReceiverName"_s) && find(u"deliveryReceiverName"_s)->isVisible());

    // A phone typed for a new receiver is the receiver's: the phone to call
    // stays the one the removed receiver gave.
    ASSERT_NO_FATAL_FAILURE(typeInto(u"deliveryReceiverPhone"_s, u"690"_s));
    WAIT_FOR(deliveries->delivery().receiver && deliveries->delivery().receiver->phone == u"690"_s);
    EXPECT_EQ(deliveries->delivery().contactPhone.value_or(QString()), u"677000009"_s);
    EXPECT_EQ(deliveries->delivery().receiver->id, 0);
}

// The "User" tab asks the server from three letters on; the user tapped
// receives, with a receiver made from them that names no one, so the tile
// still asks for a receiver while it shows the user's phone.
TEST_F(ShipmentProgramTest, theDeliveryReceiverPickerTakesAUserFoundByASearch)
{
    server.on("GET", u"/api/receivers"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"per_page":100,"to":0}})"));
    server.on("GET", u"/api/find/users"_s,
        FakeReply::json(
            R"({"data":[{"id":21,"name":"Ama Obi","username":"ama","phone":"699000021",)"
            R"("whatsapp":"699000022","email":"ama@example.com","country_id":2,"city_id":12,"quarter_id":5}],)"
            R"("meta":{"current_page":1,"per_page":100,"to":0}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryReceiverTile"_s));
    ASSERT_NO_FATAL_FAILURE(openTheReceiverPickerOn(u"deliveryUsersTab"_s));
    QQuickItem *tiles = find(u"deliveryUserTiles"_s);
    ASSERT_NE(tiles, nullptr);
    QObject *field = tiles->property("searchField").value<QObject *>();
    ASSERT_NE(field, nullptr);
    field->setProperty("text", u"am"_s);
    QMetaObject::invokeMethod(field, "accepted");
    EXPECT_FALSE(lastTo(u"/api/find/users"_s)) << "nothing is asked before a search, nor for two letters";
    field->setProperty("text", u"ama"_s);
    QMetaObject::invokeMethod(field, "accepted");
    WAIT_FOR(lastTo(u"/api/find/users"_s).has_value());
    const std::optional<FakeRequest> asked = lastTo(u"/api/find/users"_s);
    EXPECT_EQ(asked->queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
    EXPECT_EQ(asked->queryValue(u"per_page"_s), u"100"_s);
    WAIT_FOR(find(u"deliveryUserChoice_0"_s) && find(u"deliveryUserChoice_0"_s)->isVisible());
    ASSERT_TRUE(click(u"deliveryUserChoice_0"_s));
    WAIT_FOR(!popupShown(u"deliveryReceiverPicker"_s));

    const Delivery chosen = deliveries->delivery();
    EXPECT_EQ(chosen.userId, 21);
    ASSERT_TRUE(chosen.user);
    EXPECT_EQ(chosen.contactPhone.value_or(QString()), u"699000021"_s);
    EXPECT_EQ(chosen.countryId, 2);
    EXPECT_EQ(chosen.cityId, 12);
    EXPECT_EQ(chosen.quarterId, 5);
    ASSERT_TRUE(chosen.receiver);
    EXPECT_EQ(chosen.receiver->name, QString());
    EXPECT_EQ(chosen.receiver->contactName, u"Ama Obi"_s);
    EXPECT_EQ(chosen.receiver->whatsapp, u"699000022"_s);
    EXPECT_EQ(chosen.receiver->email, u"ama@example.com"_s);
    EXPECT_EQ(chosen.receiver->type, u"user"_s);
    EXPECT_EQ(chosen.receiver->typeId, 21);
    EXPECT_EQ(chosen.receiver->cityId, 12);
    WAIT_EQ(find(u"deliveryReceiverTitle"_s)->property("text").toString(), u"Select receiver"_s);
    ASSERT_NE(find(u"deliveryReceiverName"_s), nullptr);
    EXPECT_EQ(find(u"deliveryReceiverName"_s)->property("text").toString(), QString());
    EXPECT_EQ(find(u"deliveryReceiverPhone"_s)->property("text").toString(), u"699000021"_s);
}

// The "Contacts" tab lists the address book the profile pages keep. A bare
// number names the customer and gives the phone to call; a contact who uses
// the service becomes the delivery's user and leaves both alone, its
// receiver made from its own user record when the book has one.
TEST_F(ShipmentProgramTest, theDeliveryReceiverPickerTakesAnAddressBookContact)
{
    server.on("GET", u"/api/receivers"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"per_page":100,"to":0}})"));
    QList<Friend> book;
    for (const char *json :
        { R"({"id":0,"friend_id":0,"name":"Bea","phone":"677111"})",
            R"({"id":3,"friend_id":30,"name":"Ana","phone":"+1"})",
            R"({"id":4,"friend_id":40,"name":"Kofi","phone":"+2","friend":{"id":40,"name":"Kofi Mensah",)"
            R"("phone":"+237","whatsapp":"+238","email":"k@example.com","country_id":2,"city_id":12,"quarter_id":5}})" })
        book.append(Friend::fromJson(JsonDoc::parse(QByteArray(json)).root()));
    ContactController::instance()->updateContacts(book);
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryReceiverTile"_s));

    struct Case
    {
        int row;
        QString contactName, phone, whatsapp;
        qint64 userId, typeId, cityId;
    };
    const Case cases[] = {
        { 0, u"Bea"_s, u"677111"_s, QString(), 0, 0, 0 },
        { 1, u"Ana"_s, u"+1"_s, QString(), 30, 30, 0 },
        { 2, u"Kofi Mensah"_s, u"+237"_s, u"+238"_s, 40, 40, 12 },
    };
    QString failures;
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(openTheReceiverPickerOn(u"deliveryContactsTab"_s));
        const QString row = u"deliveryContact_%1"_s.arg(c.row);
        WAIT_FOR(find(row) && find(row)->isVisible());
        ASSERT_TRUE(click(row));
        WAIT_FOR(!popupShown(u"deliveryReceiverPicker"_s));
        const Delivery d = deliveries->delivery();
        const Receiver r = d.receiver ? *d.receiver : Receiver {};
        const auto check = [&](bool ok, const char *what) {
            if (!ok)
                failures += u"contact %1: %2\n"_s.arg(c.row).arg(QLatin1StringView(what));
        };
        check(bool(d.receiver), "a receiver");
        check(r.contactName == c.contactName && r.phone == c.phone && r.whatsapp == c.whatsapp,
            "receiver's texts");
        check(r.cityId == c.cityId && r.typeId == c.typeId, "receiver's ids");
        check(d.userId == c.userId && d.cityId == c.cityId, "delivery's user and city");
        // Only the bare number names the customer and sets the phone to call.
        check(d.customerName == u"Bea"_s && d.contactPhone.value_or(QString()) == u"677111"_s,
            "customer and phone");
        check(
            c.userId == 0 ? r.name == u"Bea"_s && r.type.isEmpty() : r.name.isEmpty() && r.type == u"user"_s,
            "receiver's name and type");
    }
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures);
}

// The returns filter sheet's creator tile pages the shop's staff; a member
// tapped becomes the filter, which the list asks for by the member's user id
// once applied. The deliveries sheet offers its own staff filters.
TEST_F(ShipmentProgramTest, theFilterSheetsStaffPickersFilterByTheMembersUser)
{
    server.on("GET", u"/api/returns"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":7,"user_id":70,"shop_id":3,"user":{"id":70,"name":"Ama"}}],)"
                        R"("meta":{"to":0,"page":1,"per_page":20,"current_page":1,"total":1}})"));
    startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
    WAIT_FOR(find(u"returnsFilterButton"_s));
    ASSERT_TRUE(click(u"returnsFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"returnPicker_creators"_s)));
    EXPECT_NE(find(u"returnPicker_validators"_s), nullptr);
    EXPECT_EQ(find(u"returnPickerTitle_creators"_s)->property("text").toString(), u"Select a creator"_s);
    ASSERT_TRUE(click(u"returnPicker_creators"_s));
    // The staff at hand first, then the server's page.
    const auto amasRow = [this] {
        for (int i = 0; find(u"returnPickerChoice_creators_"_s + QString::number(i)); ++i)
            if (find(u"returnPickerChoice_creators_"_s + QString::number(i))->property("text").toString()
                == u"Ama"_s)
                return u"returnPickerChoice_creators_"_s + QString::number(i);
        return QString();
    };
    WAIT_FOR(!amasRow().isEmpty() && popupEntered(find(amasRow())));
    const std::optional<FakeRequest> asked = lastTo(u"/api/administrators"_s);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
    ASSERT_TRUE(click(amasRow()));
    WAIT_EQ(ReturnController::instance()->chosen(u"creators"_s).size(), 1);
    WAIT_EQ(find(u"returnPickerTitle_creators"_s)->property("text").toString(), u"Ama"_s);
    EXPECT_TRUE(std::any_of(DataController::instance()->administrators().cbegin(),
        DataController::instance()->administrators().cend(),
        [](const Administrator &a) { return a.id == 7; }))
        << "the page joins the hub";
    // The list asks for the member's user, not the member.
    ReturnController *returns = ReturnController::instance();
    EXPECT_EQ(returns->list().listQuery(returns->list().pagination, 3).value(u"creators"_s), u"[70]"_s);

    server.on("GET", u"/api/deliveries"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesFilterButton"_s));
    ASSERT_TRUE(click(u"deliveriesFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"deliveryPicker_creators"_s)));
    EXPECT_NE(find(u"deliveryPicker_processors"_s), nullptr);
    EXPECT_NE(find(u"deliveryPicker_delivery_agents"_s), nullptr);
}

// A link to a shop's list may name a status and a date range: the first page
// asked carries them.
TEST_F(ShipmentProgramTest, aListsRoutePresetsItsStatusAndDates)
{
    const struct
    {
        const char16_t *list;
        const char16_t *path;
    } lists[] = { { u"returns", u"/api/returns" }, { u"deliveries", u"/api/deliveries" } };
    for (const auto &l : lists) {
        const QString path = QString::fromUtf16(l.path);
        SCOPED_TRACE(path.toStdString());
        server.on("GET", path, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
        startUp->router()->offAll(u"/businesses/3/"_s + QString::fromUtf16(l.list)
            + u"?&shop_id=3&status=1&date_start=2024-05-01T00:00:00&date_end=2024-05-31T23:59:59"_s);
        WAIT_FOR(lastTo(path).has_value());
        const FakeRequest asked = *lastTo(path);
        EXPECT_EQ(asked.queryValue(u"statuses"_s), u"[1]"_s);
        EXPECT_TRUE(asked.queryValue(u"date_start"_s).startsWith(u"2024-05-01"_s))
            << asked.queryValue(u"date_start"_s).toStdString();
        EXPECT_TRUE(asked.queryValue(u"date_end"_s).startsWith(u"2024-05-31"_s))
            << asked.queryValue(u"date_end"_s).toStdString();
    }
}

// The returns sheet's stock picker pages the shop's stocks; what it chooses
// names its tile and its chip and goes with the next page of returns; a
// rejected status reads "Canceled" in red; "Reset" keeps only the branches.
TEST_F(ShipmentProgramTest, theReturnsSheetPicksAStockAStatusAndABranchAndResetKeepsTheBranch)
{
    server.on("GET", u"/api/returns"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    server.on("GET", u"/api/shop/stocks"_s,
        FakeReply::json(
            R"({"data":[{"id":81,"shop_id":3,"stockable_type":"product","stockable_id":9,"stockable":{"id":9,"title":"Green tea","price":500}}],)"
            R"("meta":{"to":0,"page":1,"per_page":50,"current_page":1,"total":1}})"));
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(R"({"data":[{"id":5,"shop_id":3,"code":"AKW","name":"Akwa"}],)"
                        R"("meta":{"to":0,"page":1,"per_page":20,"current_page":1,"total":1}})"));
    startUp->router()->offAll(u"/businesses/3/returns?&shop_id=3"_s);
    WAIT_FOR(find(u"returnsFilterButton"_s));
    ASSERT_TRUE(click(u"returnsFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"returnPicker_stocks"_s)));
    // The open picker closed as a person closes it, the sheet staying.
    const auto closePicker = [this](const QString &key) {
        ASSERT_TRUE(click(u"returnPickerClose_"_s + key));
        ASSERT_TRUE(waits::until([&] { return !find(u"returnPickerChoice_"_s + key + u"_0"_s); }));
        ASSERT_TRUE(popupEntered(find(u"returnPicker_stocks"_s))) << "the sheet stays";
    };
    // The six pickers, in the sheet's order.
    for (const char *key : { "statuses", "warehouses", "customers", "creators", "validators", "stocks" })
        EXPECT_NE(find(u"returnPicker_"_s + QLatin1StringView(key)), nullptr) << key;
    EXPECT_EQ(find(u"returnPickerTitle_stocks"_s)->property("text").toString(), u"Select a stock"_s);
    ASSERT_TRUE(click(u"returnPicker_stocks"_s));
    WAIT_FOR(popupEntered(find(u"returnPickerChoice_stocks_0"_s)));
    const std::optional<FakeRequest> asked = lastTo(u"/api/shop/stocks"_s);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->queryValue(u"shop"_s), u"3"_s);
    EXPECT_EQ(asked->queryValue(u"per_page"_s), u"50"_s);
    ASSERT_TRUE(click(u"returnPickerChoice_stocks_0"_s));
    WAIT_EQ(find(u"returnPickerTitle_stocks"_s)->property("text").toString(), u"Green tea"_s);
    const QList<Stock> &held = DataController::instance()->list<Stock>().records();
    EXPECT_TRUE(std::any_of(held.cbegin(), held.cend(), [](const Stock &s) { return s.id == 81; }))
        << "the page joins the hub";
    closePicker(u"stocks"_s);
    ASSERT_TRUE(click(u"returnPicker_statuses"_s));
    WAIT_FOR(popupEntered(find(u"returnPickerChoice_statuses_0"_s)));
    QString rejected;
    for (int i = 0; find(u"returnPickerChoice_statuses_"_s + QString::number(i)); ++i)
        if (find(u"returnPickerChoice_statuses_"_s + QString::number(i))->property("text").toString()
            == u"Rejected"_s)
            rejected = u"returnPickerChoice_statuses_"_s + QString::number(i);
    ASSERT_FALSE(rejected.isEmpty());
    ASSERT_TRUE(click(rejected)); // -1
    WAIT_EQ(find(u"returnPickerSubtitle_statuses"_s)->property("text").toString(), u"Canceled"_s);
    closePicker(u"statuses"_s);

    ASSERT_TRUE(click(u"returnPicker_warehouses"_s));
    WAIT_FOR(popupEntered(find(u"returnPickerChoice_warehouses_0"_s)));
    ASSERT_TRUE(click(u"returnPickerChoice_warehouses_0"_s));
    WAIT_EQ(find(u"returnPickerTitle_warehouses"_s)->property("text").toString(), u"AKW"_s);
    closePicker(u"warehouses"_s);

    const int before = server.requestCount();
    ASSERT_TRUE(click(u"returnFilterApply"_s));
    WAIT_FOR(server.requestCount() > before && lastTo(u"/api/returns"_s));
    const FakeRequest listed = *lastTo(u"/api/returns"_s);
    EXPECT_EQ(listed.queryValue(u"stocks"_s), u"[81]"_s);
    EXPECT_EQ(listed.queryValue(u"warehouses"_s), u"[5]"_s);
    EXPECT_EQ(listed.queryValue(u"statuses"_s), u"[-1]"_s);
    WAIT_FOR(find(u"returnChip_stocks_81"_s));
    QQuickItem *rejectedChip = find(u"returnChip_statuses_-1"_s);
    ASSERT_NE(rejectedChip, nullptr);
    Return cancelled;
    cancelled.status = -1;
    EXPECT_EQ(rejectedChip->property("color").value<QColor>(), QColor(cancelled.getStatusColor()));

    WAIT_FOR(!popupShown(u"returnFilterSheet"_s));
    ASSERT_TRUE(click(u"returnsFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"returnFilterReset"_s)));
    ASSERT_TRUE(click(u"returnFilterReset"_s));
    WAIT_FOR(!find(u"returnChip_stocks_81"_s));
    EXPECT_NE(find(u"returnChip_warehouses_5"_s), nullptr);
    EXPECT_EQ(find(u"returnChip_statuses_-1"_s), nullptr);
    // The list asks again once the reset is through: without the stocks,
    // with the branch it keeps.
    WAIT_FOR(!lastTo(u"/api/returns"_s)->query.hasQueryItem(u"stocks"_s));
    EXPECT_EQ(lastTo(u"/api/returns"_s)->queryValue(u"warehouses"_s), u"[5]"_s);
}

// The deliveries' cities card shows each city with its count; a tap
// chooses it for the list (no chip: the card shows it), "See All" pages the
// cities under the filters. The wide sheet has its own pickers.
TEST_F(ShipmentProgramTest, theDeliveryCitiesCardChoosesAPlaceAndSeeAllPagesTheCities)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    const QByteArray cities = R"({"data":[{"id":14,"name":"Akwa","code":"AK","deliveries_count":12}],)"
                              R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":1}})";
    server.on("GET", u"/api/cities"_s, FakeReply::json(cities));
    server.on("GET", u"/api/quarters"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":500,\"current_page\":1,\"total\":0}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesCities_chip_14"_s));
    EXPECT_EQ(find(u"deliveriesCities_chip_14"_s)->property("text").toString(), u"Akwa(12)"_s);
    EXPECT_EQ(find(u"deliveriesQuarters"_s), nullptr) << "no quarters, no card";
    const qsizetype before = server.requestsTo("GET", u"/api/deliveries"_s).size();
    ASSERT_TRUE(click(u"deliveriesCities_chip_14"_s));
    WAIT_FOR(server.requestsTo("GET", u"/api/deliveries"_s).size() > before);
    EXPECT_EQ(server.requestsTo("GET", u"/api/deliveries"_s).last().queryValue(u"cities"_s), u"[14]"_s);
    EXPECT_EQ(find(u"deliveryChip_cities_14"_s), nullptr);

    ASSERT_TRUE(click(u"deliveriesCitiesSeeAll"_s));
    WAIT_FOR(popupEntered(find(u"deliveriesCitiesChoice_0"_s)));
    const FakeRequest asked = server.requestsTo("GET", u"/api/cities"_s).last();
    EXPECT_EQ(asked.queryValue(u"with_deliveries_count"_s), u"1"_s);
    EXPECT_EQ(asked.queryValue(u"per_page"_s), u"500"_s);
    EXPECT_EQ(asked.queryValue(u"cities"_s), u"[14]"_s) << "the list's filters";
    EXPECT_TRUE(find(u"deliveriesCitiesChoice_0"_s)->property("highlighted").toBool());
    ASSERT_TRUE(click(u"deliveriesCitiesChoice_0"_s));
    WAIT_FOR(!find(u"deliveriesCitiesChoice_0"_s)->property("highlighted").toBool());
    EXPECT_TRUE(DeliveryController::instance()->chosen(u"cities"_s).isEmpty());
}

TEST_F(ShipmentProgramTest, theWideDeliveriesSheetHasItsOwnPickers)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    window->resize(1440, 900);
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesDesktopFilterButton"_s));
    ASSERT_TRUE(click(u"deliveriesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"deliveryPicker_shippers"_s)));
    EXPECT_NE(find(u"deliveryPicker_validators"_s), nullptr);
    EXPECT_EQ(find(u"deliveryPicker_delivery_agents"_s), nullptr);
    EXPECT_EQ(find(u"deliveryPickerTitle_stocks"_s)->property("text").toString(), u"Select a product"_s);
    EXPECT_EQ(find(u"deliveryPickerTitle_warehouses"_s)->property("text").toString(), u"Branches"_s);
}

// Offline, the return form's order picker pages the shop's stored orders,
// those the hub does not hold among them, and asks the server for none.
TEST_F(ShipmentProgramTest, offlineTheOrderPickerPagesTheStoredOrders)
{
    DataController *hub = DataController::instance();
    Order stored = validatedOrder();
    stored.id = 41;
    stored.reference = u"O41"_s;
    hub->addOrder(stored);
    QCoro::waitFor(hub->writeOrdersToDB());
    ASSERT_TRUE(startUp->objectBox()->getOrder(u"O41"_s).has_value());
    hub->orderList().reset();
    hub->setMode(DataController::Offline);
    ASSERT_NO_FATAL_FAILURE(openANewReturnsOrderPicker());
    QStringList shown;
    for (int i = 0; find(u"returnOrderChoice_"_s + QString::number(i)); ++i)
        shown.append(find(u"returnOrderChoice_"_s + QString::number(i))->property("text").toString());
    EXPECT_TRUE(shown.contains(u"Ref: #O41"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_FALSE(lastTo(u"/api/orders"_s));
    hub->setMode(DataController::Online);
}

// Offline, the delivery form's order picker offers what the server's page
// would: the shop's stored validated orders, not those short of validation
// nor those past it, nor the unvalidated ones the hub holds.
TEST_F(ShipmentProgramTest, offlineTheDeliveryOrderPickerOffersOnlyStoredValidatedOrders)
{
    DataController *hub = DataController::instance();
    const std::pair<const char16_t *, qint64> stored[] = { { u"O42", OrderStatus::Validated },
        { u"O43", OrderStatus::Paid }, { u"O44", OrderStatus::Sent } };
    qint64 id = 42;
    for (const auto &[reference, status] : stored) {
        Order order = validatedOrder();
        order.id = id++;
        order.reference = QString::fromUtf16(reference);
        order.status = status;
        hub->addOrder(order);
    }
    QCoro::waitFor(hub->writeOrdersToDB());
    ASSERT_TRUE(startUp->objectBox()->getOrder(u"O43"_s).has_value());
    hub->setMode(DataController::Offline);
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveryFormFromOrders"_s));
    ASSERT_TRUE(click(u"deliveryFormFromOrders"_s));
    WAIT_FOR(popupEntered(find(u"deliveryOrderChoice_0"_s)));
    ASSERT_TRUE(nextFrame(window));
    QStringList shown;
    for (int i = 0; find(u"deliveryOrderChoice_"_s + QString::number(i)); ++i)
        shown.append(find(u"deliveryOrderChoice_"_s + QString::number(i))->property("text").toString());
    EXPECT_EQ(shown, QStringList { u"Ref: #O42"_s });
    EXPECT_FALSE(lastTo(u"/api/orders"_s));
    ASSERT_TRUE(click(u"deliveryOrderChoice_0"_s));
    WAIT_EQ(
        DeliveryController::instance()->orderReference(DeliveryController::instance()->delivery()), u"O42"_s);
    hub->setMode(DataController::Online);
}

// The deliveries list asks for the shop's counters on opening and on a
// pull: the cards show what the server counted. A tap on a card changes
// the status only, a second tap clears it, the chosen card is tinted, and
// "Today" is today's date range.
TEST_F(ShipmentProgramTest, theDeliveryCardsShowTheShopsCountersAndChooseTheStatus)
{
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(
            R"({"id":3,"currency_code":"XAF","today_deliveries_count":2,"pending_deliveries_count":1})"));
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"page":1,"per_page":20,"current_page":1,"total":0}})"));
    DeliveryController *deliveries = DeliveryController::instance();
    const auto figure = [this](const QString &card) {
        QQuickItem *shown = shownItemUnder(find(card), u"figure"_s);
        return shown ? shown->property("text").toString() : QString();
    };
    const auto tinted = [this](const QString &card) {
        return find(card)
                   ->property("background")
                   .value<QQuickItem *>()
                   ->property("color")
                   .value<QColor>()
                   .alpha()
            < 255;
    };
    const auto shopAsks = [this] { return server.requestsTo("GET", u"/api/v1/shops/3"_s); };
    const auto lastList = [this] { return server.requestsTo("GET", u"/api/deliveries"_s).last(); };
    // A tap is made once the page asked for is in: one page is asked at a time.
    const auto tap = [this, deliveries](const QString &card) {
        WAIT_FOR(!deliveries->loading());
        ASSERT_TRUE(click(card));
    };
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_EQ(figure(u"todayDeliveries"_s), u"2"_s);
    WAIT_EQ(figure(u"pendingDeliveries"_s), u"1"_s);
    ASSERT_EQ(shopAsks().size(), 1);
    EXPECT_EQ(shopAsks().first().queryValue(u"delivery"_s), u"1"_s);
    EXPECT_EQ(shopAsks().first().queryValue(u"today"_s), u"1"_s);

    // A receiver chosen stays through the taps.
    deliveries->toggleFilter(u"receivers"_s, 9, 9, u"Awa"_s);
    ASSERT_NO_FATAL_FAILURE(tap(u"pendingDeliveries"_s));
    WAIT_EQ(deliveries->statusTab(), 0);
    WAIT_EQ(lastList().queryValue(u"statuses"_s), u"[0]"_s);
    EXPECT_EQ(lastList().queryValue(u"receivers"_s), u"[9]"_s);
    WAIT_FOR(tinted(u"pendingDeliveries"_s));
    EXPECT_FALSE(tinted(u"todayDeliveries"_s));
    const qsizetype asked = server.requestsTo("GET", u"/api/deliveries"_s).size();
    ASSERT_NO_FATAL_FAILURE(tap(u"pendingDeliveries"_s));
    WAIT_EQ(deliveries->statusTab(), -100);
    WAIT_FOR(server.requestsTo("GET", u"/api/deliveries"_s).size() > asked);
    EXPECT_NE(lastList().queryValue(u"statuses"_s), u"[0]"_s);
    EXPECT_EQ(lastList().queryValue(u"receivers"_s), u"[9]"_s);
    WAIT_FOR(!tinted(u"pendingDeliveries"_s));

    ASSERT_NO_FATAL_FAILURE(tap(u"todayDeliveries"_s));
    WAIT_EQ(deliveries->statusTab(), -10);
    EXPECT_TRUE(deliveries->filterByDate());
    EXPECT_EQ(deliveries->dateStart(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    WAIT_FOR(lastList()
                 .queryValue(u"date_start"_s)
                 .startsWith(QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s));
    EXPECT_EQ(lastList().queryValue(u"receivers"_s), u"[9]"_s);
    WAIT_FOR(tinted(u"todayDeliveries"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"todayDeliveries"_s));
    WAIT_EQ(deliveries->statusTab(), -100);
    EXPECT_FALSE(deliveries->filterByDate());

    // A pull asks for the counters again.
    QQuickItem *list = find(u"deliveriesList"_s);
    ASSERT_NE(list, nullptr);
    const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int dy = 10; dy <= 400; dy += 10)
        QTest::mouseMove(window, from + QPoint(0, dy), 5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, 400), 5);
    WAIT_EQ(shopAsks().size(), 2);
}

// The form of a placed delivery moves it on, asking first with the step's
// own name; on a phone its step, "Save" and print buttons are in reach
// without a swipe.
TEST_F(ShipmentProgramTest, theFormOfAPlacedDeliveryStepsIt)
{
    const QString reference = u"D3F1"_s;
    server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(deliveryJson(reference, 0)));
    server.on("POST", u"/api/delivery/action/processed/60"_s, FakeReply::json(deliveryJson(reference, 1)));
    startUp->router()->offAll(u"/businesses/3/edit_delivery/"_s + reference);
    WAIT_EQ(
        find(u"deliveryFormStep"_s) ? find(u"deliveryFormStep"_s)->property("text").toString() : QString(),
        u"Process"_s);
    ASSERT_TRUE(nextFrame(window));
    for (const QString &name : { u"deliveryFormStep"_s, u"deliveryFormSave"_s, u"deliveryFormPrint"_s,
             u"deliveryFormPrinters"_s, u"deliveryFormBack"_s })
        EXPECT_TRUE(inReach(name)) << name.toStdString();
    // Adding another delivery is for wider windows.
    EXPECT_EQ(find(u"deliveryFormAdd"_s), nullptr);
    EXPECT_EQ(find(u"deliveryFormReference"_s)->property("text").toString(), reference);
    ASSERT_TRUE(click(u"deliveryFormStep"_s));
    WAIT_FOR(popupEntered(find(u"workflowConfirmOk"_s)));
    EXPECT_EQ(find(u"workflowConfirmOk"_s)->property("text").toString(), u"Process"_s);
    ASSERT_TRUE(click(u"workflowConfirmOk"_s));
    WAIT_FOR(lastTo(u"/api/delivery/action/processed/60"_s));
    EXPECT_EQ(lastTo(u"/api/delivery/action/processed/60"_s)->body, "{}");
    WAIT_EQ(DeliveryController::instance()->delivery().status, 1);

    window->resize(1440, 900);
    WAIT_FOR(find(u"deliveryFormAdd"_s));
}

// The form's details are unfolded for a delivery the server does not know
// yet, its files for one the server holds without photos; a tap on a
// section's top unfolds it.
TEST_F(ShipmentProgramTest, theDeliveryFormUnfoldsItsDetailsOrItsFilesByWhatTheServerHolds)
{
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveryFormAmount"_s));
    EXPECT_EQ(find(u"deliveryFormPhotos"_s), nullptr);

    const QString reference = u"D3F2"_s;
    server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(deliveryJson(reference, 1)));
    startUp->router()->offAll(u"/businesses/3/edit_delivery/"_s + reference);
    WAIT_FOR(find(u"deliveryFormPhotos"_s));
    EXPECT_EQ(find(u"deliveryFormAmount"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTheDetailsHead());
    WAIT_FOR(find(u"deliveryFormAmount"_s));
}

// The address card's pickers page the shop's cities, then the chosen
// city's quarters; a tap writes the place into the delivery.
TEST_F(ShipmentProgramTest, theDeliveryFormChoosesACityThenOneOfItsQuarters)
{
    window->resize(1440, 900);
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(R"({"data":[{"id":12,"name":"Douala","code":"DLA","country_code":"CM"}],)"
                        R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":1}})"));
    server.on("GET", u"/api/quarters"_s,
        FakeReply::json(R"({"data":[{"id":7,"name":"Akwa","code":"AKW","city_id":12}],)"
                        R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":1}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryQuarter"_s));
    EXPECT_EQ(shownItemUnder(find(u"deliveryQuarter"_s), u"checkTileText"_s)->property("text").toString(),
        u"Please select a quarter"_s);

    ASSERT_TRUE(click(u"deliveryCity"_s));
    WAIT_FOR(popupEntered(find(u"deliveryCity_12"_s)));
    ASSERT_TRUE(click(u"deliveryCity_12"_s));
    WAIT_EQ(deliveries->delivery().cityId, 12);
    EXPECT_EQ(lastTo(u"/api/cities"_s)->queryValue(u"shop_id"_s), u"3"_s);
    EXPECT_EQ(lastTo(u"/api/cities"_s)->queryValue(u"available"_s), u"1"_s);
    WAIT_FOR(!popupShown(u"deliveryCitySheet"_s));

    ASSERT_TRUE(click(u"deliveryQuarter"_s));
    WAIT_FOR(popupEntered(find(u"deliveryQuarter_7"_s)));
    EXPECT_EQ(lastTo(u"/api/quarters"_s)->queryValue(u"city_id"_s), u"12"_s);
    ASSERT_TRUE(click(u"deliveryQuarter_7"_s));
    WAIT_EQ(deliveries->delivery().quarterId, 7);
    EXPECT_EQ(deliveries->quarterName(deliveries->delivery()), u"Akwa"_s);
    WAIT_EQ(shownItemUnder(find(u"deliveryQuarter"_s), u"checkTileText"_s)->property("text").toString(),
        u"Akwa"_s);
    EXPECT_TRUE(deliveries->delivery().deliveryType.isEmpty());
}

// The city tapped in the picker is the one the save sends: the picker's
// row reaches the delivery as a city, not a copy read back from a map.
TEST_F(ShipmentProgramTest, theCityPickedOnTheAddressCardIsSentWithTheDelivery)
{
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(R"({"data":[{"id":5,"name":"Buea","code":"BUE","country_code":"CM"},)"
                        R"({"id":12,"name":"Douala","code":"DLA","country_code":"CM"}],)"
                        R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":2}})"));
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    DeliveryController *deliveries = DeliveryController::instance();
    WAIT_FOR(find(u"deliveryCity"_s));
    const QString reference = deliveries->delivery().reference;
    // On a phone the address card comes below the unfolded details: fold them.
    ASSERT_NO_FATAL_FAILURE(tapTheDetailsHead());
    ASSERT_TRUE(click(u"deliveryCity"_s));
    WAIT_FOR(popupEntered(find(u"deliveryCity_12"_s)));
    ASSERT_TRUE(click(u"deliveryCity_12"_s));
    WAIT_EQ(deliveries->delivery().cityId, 12);
    ASSERT_TRUE(deliveries->delivery().city);
    EXPECT_EQ(deliveries->delivery().city->code, u"DLA"_s);
    WAIT_FOR(!popupShown(u"deliveryCitySheet"_s));

    deliveries->addFreeLine(u"Box"_s, 1, u"500"_s);
    deliveries->setReceiverName(u"Ann"_s);
    deliveries->setAddress(u"Rue 1, Douala"_s);
    server.on("POST", u"/api/deliveries"_s, FakeReply::json(deliveryJson(reference, 0)));
    WAIT_FOR(find(u"deliveryFormSave"_s));
    ASSERT_TRUE(click(u"deliveryFormSave"_s));
    confirm(u"deliverySaveProceed"_s);
    WAIT_FOR(lastTo(u"/api/deliveries"_s) && lastTo(u"/api/deliveries"_s)->method == "POST");
    const std::optional<FakeRequest> posted = lastTo(u"/api/deliveries"_s);
    const FakePart *city = posted->part("city_id");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->data, "12");
}

// A country chosen on the address card sets the delivery's country and
// currency and drops a city of another country (codes compared without
// case); once shipped, the delivery keeps its country.
TEST_F(ShipmentProgramTest, theAddressCountryDropsACityOfAnotherCountry)
{
    struct Case
    {
        const char *what;
        qint64 status;
        const char *cityCountry; // none: the city names no country
        bool changes;
        bool keepsCity;
    };
    const Case cases[] = {
        { "a city of the chosen country stays", DeliveryStatus::Pending, "cm", true, true },
        { "a city of another country goes", DeliveryStatus::Processed, "NG", true, false },
        { "a city without a country stays", DeliveryStatus::Pending, nullptr, true, true },
        { "a shipped delivery keeps its country", DeliveryStatus::Shipped, "NG", false, true },
    };
    DeliveryController *deliveries = DeliveryController::instance();
    Country cameroon;
    cameroon.id = 237;
    cameroon.code = u"CM"_s;
    cameroon.name = u"Cameroon"_s;
    cameroon.currency = u"XAF"_s;
    std::string failures;
    for (const Case &c : cases) {
        Delivery d;
        d.reference = u"D3K1"_s;
        d.shopId = 3;
        d.status = c.status;
        d.currencyCode = u"NGN"_s;
        City douala;
        douala.id = 12;
        douala.name = u"Douala"_s;
        if (c.cityCountry) {
            Country of;
            of.code = QString::fromLatin1(c.cityCountry);
            douala.country = of;
        }
        d.city = douala;
        d.cityId = 12;
        deliveries->setCurrentDelivery(d);
        deliveries->chooseCountry(cameroon);
        const Delivery &now = deliveries->delivery();
        const bool changed
            = now.countryId == 237 && now.currencyCode == u"XAF" && now.country && now.country->code == u"CM";
        const bool keptCity = now.cityId == 12 && now.city;
        if (changed != c.changes || keptCity != c.keepsCity)
            failures += std::string(c.what) + "; ";
    }
    EXPECT_EQ(failures, "");
    // The card shows the country field, which edits until the parcel is
    // shipped: the form opens on the last case's delivery, still current.
    startUp->router()->offAll(u"/businesses/3/new_delivery?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveryCountry"_s));
    EXPECT_FALSE(find(u"deliveryCountry"_s)->isEnabled());
}

// A place chosen empties the delivery type; a city drops a relay of another
// city; a located or saved place names the address; once shipped, the
// delivery keeps its places.
TEST_F(ShipmentProgramTest, theAddressPlacesFollowTheirRules)
{
    struct Case
    {
        const char *what;
        qint64 status;
        qint64 relayCity;
        bool changes;
        bool keepsRelay;
    };
    const Case cases[] = {
        { "a relay of the chosen city stays", DeliveryStatus::Pending, 12, true, true },
        { "a relay of another city goes", DeliveryStatus::Processed, 5, true, false },
        { "a shipped delivery keeps its places", DeliveryStatus::Shipped, 5, false, true },
    };
    DeliveryController *deliveries = DeliveryController::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Delivery d;
        d.reference = u"D3A1"_s;
        d.shopId = 3;
        d.status = c.status;
        d.deliveryType = u"relay"_s;
        Relay relay;
        relay.id = 4;
        relay.cityId = c.relayCity;
        d.relay = relay;
        d.relayId = 4;
        Receiver receiver;
        Address home;
        home.name = u"Home"_s;
        home.latitude = 3.8;
        receiver.addresses = QList<Address> { home };
        d.receiver = receiver;
        deliveries->setCurrentDelivery(d);
        City douala;
        douala.id = 12;
        douala.name = u"Douala"_s;
        douala.code = u"DLA"_s;
        deliveries->chooseCity(douala);
        QuarterRow akwa;
        akwa.record.id = 7;
        akwa.record.name = u"Akwa"_s;
        deliveries->chooseQuarter(akwa);
        Address located;
        located.name = u"Rue 1"_s;
        deliveries->setDeliveryPlace(4.05, 9.7, located);
        const Delivery &now = deliveries->delivery();
        EXPECT_EQ(now.address, c.changes ? u"Rue 1"_s : QString());
        EXPECT_EQ(now.latitude.value_or(0), c.changes ? 4.05 : 0);
        EXPECT_EQ(deliveries->hasNamedAddress(now), c.changes);
        EXPECT_EQ(deliveries->savedAddresses(now).size(), 1);
        deliveries->pickSavedAddress(0);
        EXPECT_EQ(deliveries->delivery().address, c.changes ? u"Home"_s : QString());
        EXPECT_EQ(deliveries->delivery().latitude.value_or(0), c.changes ? 3.8 : 0);
        EXPECT_EQ(now.cityId, c.changes ? 12 : 0);
        EXPECT_EQ(now.quarterId, c.changes ? 7 : 0);
        EXPECT_EQ(now.deliveryType, c.changes ? QString() : u"relay"_s);
        EXPECT_EQ(now.relayId, c.keepsRelay ? 4 : 0);
        EXPECT_EQ(bool(now.relay), c.keepsRelay);
    }
}

// The order's own card offers a return while the order is sent and a
// delivery once it is validated: each opens its form on the order's lines,
// and what the form saves comes back into the order.
TEST_F(ShipmentProgramTest, theOrderCardOpensTheReturnAndDeliveryFormsOnItsLines)
{
    // The order's shop is one of the signed-in user's.
    AuthController::instance()->setShops({ ShopController::instance()->currentShop() });
    DataController *hub = DataController::instance();
    const auto heldOrder = [hub] { return hub->orders().first(); };
    server.on("POST", u"/api/returns"_s, FakeReply::json(kReturn));
    startUp->router()->offAll(u"/businesses/3/orders/O31"_s);
    WAIT_FOR(find(u"cardNewReturn"_s));
    EXPECT_EQ(find(u"cardNewDelivery"_s), nullptr);
    ASSERT_TRUE(click(u"cardNewReturn"_s));
    WAIT_FOR(find(u"returnFormPage"_s) && find(u"returnLineToggle_0"_s));
    ReturnController *returns = ReturnController::instance();
    EXPECT_EQ(returns->orderReference(returns->orderReturn()), u"O31"_s);
    ASSERT_TRUE(click(u"returnLineToggle_0"_s));
    WAIT_FOR(returns->lineChosen(returns->orderReturn(), 0));
    ASSERT_TRUE(click(u"returnFormSave"_s));
    confirm(u"returnSaveProceed"_s);
    WAIT_FOR(heldOrder().returns && heldOrder().returns->size() == 1);
    EXPECT_EQ(heldOrder().returns->first().id, 50);

    Order validated = validatedOrder();
    validated.status = OrderStatus::Validated;
    hub->addOrder(validated);
    startUp->router()->offAll(u"/businesses/3/orders/O31"_s);
    WAIT_FOR(find(u"cardNewDelivery"_s));
    EXPECT_EQ(find(u"cardNewReturn"_s), nullptr);
    ASSERT_TRUE(click(u"cardNewDelivery"_s));
    WAIT_FOR(find(u"deliveryFormPage"_s) && find(u"deliveryLine_0"_s));
    DeliveryController *deliveries = DeliveryController::instance();
    EXPECT_EQ(deliveries->orderReference(deliveries->delivery()), u"O31"_s);
    EXPECT_EQ(find(u"deliveryFormItems"_s)->property("text").toString(), u"1"_s);
    const QString reference = deliveries->delivery().reference;
    ASSERT_TRUE(reference.startsWith(u"D3"_s));
    server.on("POST", u"/api/deliveries"_s, FakeReply::json(deliveryJson(reference, 0)));
    ASSERT_TRUE(click(u"deliveryFormSave"_s));
    confirm(u"deliverySaveProceed"_s);
    WAIT_EQ(heldOrder().deliveries.size(), 1);
    EXPECT_EQ(heldOrder().deliveries.first().reference, reference);
    EXPECT_TRUE(startUp->objectBox()->getDelivery(reference).has_value());
}

// The receiver of a shipped delivery confirms it from its page.
TEST_F(ShipmentProgramTest, theReceiverConfirmsAShippedDeliveryFromItsPage)
{
    const QString reference = u"D3R1"_s;
    server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(deliveryJson(reference, 2)));
    server.on("POST", u"/api/deliveries/update/received"_s, FakeReply::json(deliveryJson(reference, 3)));
    startUp->router()->offAll(u"/businesses/3/deliveries/"_s + reference);
    WAIT_FOR(find(u"confirmReception"_s));
    ASSERT_TRUE(click(u"confirmReception"_s));
    confirm(u"receptionContinue"_s);
    WAIT_FOR(lastTo(u"/api/deliveries/update/received"_s));
    const QByteArray body = lastTo(u"/api/deliveries/update/received"_s)->body;
    EXPECT_TRUE(body.contains("\"id\":60")) << body.constData();
    WAIT_EQ(DeliveryController::instance()->delivery().status, 3);
}

// On a wide window the deliveries are a table whose row menu moves a
// delivery on.
TEST_F(ShipmentProgramTest, theWideDeliveryTableStepsADeliveryFromItsRowMenu)
{
    window->resize(1440, 900);
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json("{\"data\":[" + deliveryJson(u"D3T1"_s, 0)
            + "],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":1}}"));
    server.on("POST", u"/api/delivery/action/processed/60"_s, FakeReply::json(deliveryJson(u"D3T1"_s, 1)));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesTable"_s));
    WAIT_FOR(find(u"rowMenuButton_0"_s));
    ASSERT_TRUE(click(u"rowMenuButton_0"_s));
    WAIT_FOR(popupEntered(find(u"rowAction_next"_s)));
    EXPECT_TRUE(find(u"rowAction_share"_s));
    ASSERT_TRUE(click(u"rowAction_next"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_FOR(lastTo(u"/api/delivery/action/processed/60"_s));
    EXPECT_EQ(lastTo(u"/api/delivery/action/processed/60"_s)->body, "{}");
}

// In French, the wide deliveries table names its delivery total column in
// French, as the form does.
TEST_F(ShipmentProgramTest, inFrenchTheWideDeliveryTableNamesItsTotalInFrench)
{
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    Translator::instance()->setLanguage(u"fr_FR"_s);
    window->resize(1440, 900);
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesTable"_s));
    // The model is no item: it hangs from the page's items.
    std::function<QObject *(QQuickItem *)> held = [&held](QQuickItem *under) -> QObject * {
        if (QObject *found
            = under->findChild<QObject *>(u"deliveriesTableModel"_s, Qt::FindDirectChildrenOnly))
            return found;
        for (QQuickItem *child : under->childItems())
            if (QObject *found = held(child))
                return found;
        return nullptr;
    };
    QObject *model = nullptr;
    WAIT_FOR((model = held(window->contentItem())) != nullptr);
    const auto *table = qvariant_cast<PagedTableModel *>(model->property("table"));
    ASSERT_NE(table, nullptr);
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->columnTitle(column);
    EXPECT_TRUE(titles.contains(u"Total de la livraison"_s)) << titles.join(u", "_s).toStdString();
}

// The wide table's row menu prints a delivery's label on the receipt
// printer this machine keeps; the delivery's page prints its PDF slip on
// an office printer.
TEST_F(ShipmentProgramTest, aDeliveryPrintsItsLabelFromTheTableAndItsSlipFromItsPage)
{
    LoopbackPrinter listener;
    ASSERT_TRUE(listener.server.isListening());
    ASSERT_NE(PrinterSettings::instance(), nullptr);
    PrinterSettings::instance()->store(listener.kept(u"delivery_pos"_s));
    QList<QByteArray> pdfs;
    PdfPreviews::installHook([&pdfs](const PdfPreview &preview) { pdfs.append(preview.bytes); });
    server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
        {"code":"delivery_pos","name":"Counter","type":"POS"},
        {"code":"delivery_office","name":"Office","type":"OFFICE","size":"a4"}]})"));

    window->resize(1440, 900);
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json("{\"data\":[" + deliveryJson(u"D3P1"_s, 1)
            + "],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":1}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesTable"_s));
    WAIT_FOR(find(u"rowMenuButton_0"_s));
    // A click while the table lays its rows out anew may land on nothing:
    // the menu is asked for until it shows.
    WAIT_FOR(click(u"rowMenuButton_0"_s)
        && waits::until([this] { return find(u"rowAction_print"_s) != nullptr; }, 1000));
    WAIT_FOR(popupEntered(find(u"rowAction_print"_s)));
    ASSERT_TRUE(click(u"rowAction_print"_s));
    WAIT_FOR(popupEntered(find(u"printer_delivery_pos"_s)));
    EXPECT_EQ(lastTo(u"/api/printers"_s)->queryValue(u"group"_s), u"delivery"_s);
    ASSERT_TRUE(click(u"printer_delivery_pos"_s));
    WAIT_FOR(listener.received.contains("D3P1"));
    EXPECT_TRUE(pdfs.isEmpty());

    window->resize(390, 844);
    server.on("GET", u"/api/deliveries/D3P1"_s, FakeReply::json(deliveryJson(u"D3P1"_s, 1)));
    startUp->router()->offAll(u"/businesses/3/deliveries/D3P1?refresh=1"_s);
    WAIT_FOR(find(u"deliveryPagePrint"_s));
    ASSERT_TRUE(click(u"deliveryPagePrint"_s));
    WAIT_FOR(popupEntered(find(u"printer_delivery_office"_s)));
    ASSERT_TRUE(click(u"printer_delivery_office"_s));
    WAIT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().startsWith("%PDF"));
    PdfPreviews::installHook({});
}

// The delivery list's figure cards show the shop's counts; a tap on one
// shows its status tab.
TEST_F(ShipmentProgramTest, theDeliveryFiguresShowTheShopsCountsAndATapShowsTheirTab)
{
    server.on("GET", u"/api/deliveries"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    Shop shop = ShopController::instance()->currentShop();
    shop.pendingDeliveriesCount = 4;
    ShopController::instance()->setCurrentShop(shop);
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"pendingDeliveries"_s));
    QQuickItem *figure = shownItemUnder(find(u"pendingDeliveries"_s), u"figure"_s);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->property("text").toString(), u"4"_s);
    ASSERT_NE(DeliveryController::instance()->statusTab(), 3);
    ASSERT_TRUE(click(u"deliveredDeliveries"_s));
    WAIT_EQ(DeliveryController::instance()->statusTab(), 3);
}

TEST_F(ShipmentProgramTest, anUnsentDeliveryIsKeptAndCancellingItSendsNothing)
{
    server.on("POST", u"/api/deliveries"_s, FakeReply::noReply());
    DeliveryController *deliveries = DeliveryController::instance();
    deliveries->newDelivery();
    const QString reference = deliveries->delivery().reference;
    deliveries->addFreeLine(u"Box"_s, 1, u"500"_s);
    deliveries->save();
    WAIT_EQ(
        lastMessage(), u"No internet access. The delivery is kept on this device and will be sent again."_s);
    ASSERT_TRUE(startUp->objectBox()->getDelivery(reference).has_value());
    // Offline, the list counts it at its lines' amount, the total with it.
    DataController *hub = DataController::instance();
    hub->setMode(DataController::Offline);
    deliveries->refresh(3);
    const QString currency = ShopController::instance()->currentShop().currencyCode;
    EXPECT_DOUBLE_EQ(deliveries->total(), 500);
    EXPECT_EQ(deliveries->amountText(deliveries->delivery()), formatPrice(currency, 500));
    hub->setMode(DataController::Online);
    const qsizetype before = server.requestCount();
    QCoro::waitFor(deliveries->list().cancel(deliveries->delivery()));
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_FALSE(startUp->objectBox()->getDelivery(reference).has_value());
    EXPECT_EQ(deliveries->list().select(3).size(), 0);
}

// A delivery's lines are the shop's to change until the parcel is shipped:
// from then on its form shows them, with nothing to add, scan or remove.
TEST_F(ShipmentProgramTest, aShippedDeliveryShowsItsLinesAndANewOneEditsThem)
{
    struct Case
    {
        const char *reference;
        int status;
        bool editable;
    };
    for (const Case &c : { Case { "D3E0", 0, true }, Case { "D3E1", 1, true }, Case { "D3E2", 2, false },
             Case { "D3E3", 3, false } }) {
        SCOPED_TRACE(c.reference);
        const QString reference = QString::fromLatin1(c.reference);
        server.on("GET", u"/api/deliveries/"_s + reference,
            FakeReply::json(
                u"{\"id\":60,\"reference\":\"%1\",\"status\":%2,\"shop_id\":3,"
                "\"products\":[{\"id\":5,\"quantity\":2,\"product_name\":\"Box\",\"type_id\":0,\"total_amount\":500}]}"_s
                    .arg(reference)
                    .arg(c.status)
                    .toUtf8()));
        startUp->router()->offAll(u"/businesses/3/edit_delivery/"_s + reference + u"?refresh=1"_s);
        WAIT_FOR(find(u"deliveryLine_0"_s));
        WAIT_EQ(DeliveryController::instance()->delivery().status, c.status);
        ASSERT_TRUE(nextFrame(window));
        for (const char *control : { "deliveryLineQuantity_0", "deliveryLineRemove_0", "deliveryFormNewItem",
                 "deliveryFormFromOrders", "deliveryFormScan" })
            EXPECT_EQ(find(QString::fromLatin1(control)) != nullptr, c.editable) << control;
        EXPECT_EQ(find(u"deliveryLineQuantityShown_0"_s) != nullptr, !c.editable);
        if (!c.editable) {
            ASSERT_NE(find(u"deliveryLineQuantityShown_0"_s), nullptr);
            EXPECT_EQ(find(u"deliveryLineQuantityShown_0"_s)->property("text").toString(), u"2"_s);
        }
    }
}

// A validated return shows its order, lines, reason, action and
// description; none of them can be changed, on the page or by the
// controller's edits, and nothing changed reaches a save.
TEST_F(ShipmentProgramTest, aValidatedReturnShowsWhatItHoldsAndTakesNoEdit)
{
    Return validated;
    validated.id = 51;
    validated.status = ReturnStatus::Validated;
    validated.shopId = 3;
    validated.reasonId = 2;
    validated.actionId = 1;
    validated.description = u"Torn"_s;
    validated.order = validatedOrder();
    validated.orderId = 31;
    ReturnProduct returned;
    returned.id = 7;
    returned.orderItemId = 11;
    returned.quantity = 1;
    validated.products = QList<ReturnProduct> { returned };
    DataController::instance()->add(validated);
    startUp->router()->offAll(u"/businesses/3/edit_return/51"_s);
    ReturnController *returns = ReturnController::instance();
    WAIT_EQ(returns->orderReturn().id.value_or(0), 51);
    WAIT_FOR(find(u"returnLine_0"_s));
    ASSERT_TRUE(nextFrame(window));
    for (const char *control : { "returnFormOrder", "returnFormScan", "returnFormAddItem",
             "returnLineToggle_0", "returnLineQuantity_0", "returnFormReason", "returnFormAction" })
        EXPECT_EQ(find(QString::fromLatin1(control)), nullptr) << control;
    for (const char *shown : { "returnLineQuantityShown_0", "returnFormReasonShown", "returnFormOrderShown",
             "returnFormDescription" })
        ASSERT_NE(find(QString::fromLatin1(shown)), nullptr) << shown;
    EXPECT_EQ(find(u"returnLineQuantityShown_0"_s)->property("text").toString(), u"1"_s);
    EXPECT_EQ(find(u"returnFormReasonShown"_s)->property("text").toString(), u"Broken"_s);
    EXPECT_EQ(find(u"returnFormOrderShown"_s)->property("text").toString(), u"Ref: #O31"_s);
    EXPECT_TRUE(find(u"returnFormDescription"_s)->property("readOnly").toBool());

    const Return before = returns->orderReturn();
    returns->setReason(3);
    returns->setReturnAction(3);
    returns->setDescription(u"Changed"_s);
    returns->toggleLine(0);
    returns->setLineQuantity(0, 3);
    EXPECT_EQ(returns->orderReturn(), before);
}

// Cancel: a card or a table row offers it until the parcel has arrived
// (and for a delivery the server never got, at any status); the
// delivery's own page until it is shipped.
TEST_F(ShipmentProgramTest, cancelIsOfferedByTheStatusOnTheCardTheTableAndThePage)
{
    DeliveryController *deliveries = DeliveryController::instance();
    struct Case
    {
        int status;
        bool sent;
        bool onCard;
        bool onPage;
    };
    const QList<Case> cases { { -1, true, false, true }, { 0, true, true, true }, { 1, true, true, true },
        { 2, true, true, false }, { 3, true, false, false }, { 3, false, true, false } };
    QString failures;
    for (const Case &c : cases) {
        Delivery d;
        if (c.sent)
            d.id = 60;
        d.status = c.status;
        d.shopId = 3;
        if (deliveries->canCancel(d) != c.onCard || deliveries->canCancel(d, true) != c.onPage)
            failures += u"status %1 sent %2; "_s.arg(c.status).arg(c.sent);
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // Through the pages: the processed delivery's page, then a shipped one's
    // page and its row in the wide table.
    for (const int status : { 1, 2 }) {
        const QString reference = u"D3C%1"_s.arg(status);
        server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(deliveryJson(reference, status)));
        startUp->router()->offAll(u"/businesses/3/deliveries/"_s + reference + u"?refresh=1"_s);
        WAIT_EQ(deliveries->delivery().status, status);
        WAIT_FOR(find(u"deliveryPageCard"_s));
        ASSERT_TRUE(nextFrame(window));
        EXPECT_EQ(shownItemUnder(find(u"deliveryPageCard"_s), u"deliveryCancel"_s) != nullptr, status < 2)
            << status;
    }
    window->resize(1440, 900);
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json("{\"data\":[" + deliveryJson(u"D3C2"_s, 2)
            + "],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":1}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"rowMenuButton_0"_s));
    WAIT_FOR(click(u"rowMenuButton_0"_s)
        && waits::until([this] { return find(u"rowAction_share"_s) != nullptr; }, 1000));
    EXPECT_NE(find(u"rowAction_cancel"_s), nullptr);
}

// The delivery's page: its receipts unfolded while it has none, the bottom
// panel's total in the shop's currency with the cancel and the next step by
// status, and a pull that fetches it again into the page, the hub and the store.
TEST_F(ShipmentProgramTest, theDeliveryPageShowsItsReceiptsTotalAndPullsItAgain)
{
    DeliveryController *deliveries = DeliveryController::instance();
    const auto json = [](qint64 status, int total, const QByteArray &photos) {
        return u"{\"id\":60,\"reference\":\"D3T%1\",\"status\":%1,\"shop_id\":3,\"total_amount\":%2,"
               "\"shop\":{\"id\":3,\"currency_code\":\"XAF\"}%3}"_s.arg(status)
                   .arg(total)
                   .arg(QString::fromUtf8(photos))
                   .toUtf8();
    };
    struct Case
    {
        qint64 status;
        bool panel;
        bool cancel;
        bool step;
    };
    const QList<Case> cases { { -1, true, true, false }, { 0, true, true, true }, { 1, true, true, false },
        { 2, false, false, false }, { 3, true, false, false } };
    for (const Case &c : cases) {
        const QString reference = u"D3T%1"_s.arg(c.status);
        server.on("GET", u"/api/deliveries/"_s + reference, FakeReply::json(json(c.status, 12500, {})));
        startUp->router()->offAll(u"/businesses/3/deliveries/"_s + reference + u"?refresh=1"_s);
        WAIT_EQ(deliveries->delivery().reference, reference);
        WAIT_FOR(find(u"deliveryPageCard"_s));
        ASSERT_TRUE(nextFrame(window));
        EXPECT_EQ(find(u"deliveryPagePanel"_s) != nullptr, c.panel) << c.status;
        EXPECT_EQ(find(u"deliveryPageCancel"_s) != nullptr, c.cancel) << c.status;
        EXPECT_EQ(find(u"deliveryPageStep"_s) != nullptr, c.step) << c.status;
        if (c.panel) {
            EXPECT_EQ(
                find(u"deliveryPageTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 12500));
        }
        // No receipts yet: the section is open on its (empty) photos.
        EXPECT_NE(find(u"deliveryPagePhotos"_s), nullptr) << c.status;
    }
    EXPECT_EQ(find(u"deliveryPageStep"_s), nullptr);

    // With receipts the section starts folded.
    QByteArray served
        = json(0, 12500, ",\"photos\":[{\"id\":1,\"url\":\"" + server.url(u"/r.jpg"_s).toEncoded() + "\"}]");
    server.handle(
        "GET", u"/api/deliveries/D3T0"_s, [&served](const FakeRequest &) { return FakeReply::json(served); });
    startUp->router()->offAll(u"/businesses/3/deliveries/D3T0?refresh"_s);
    WAIT_FOR(find(u"deliveryPageStep"_s));
    EXPECT_EQ(find(u"deliveryPagePhotos"_s), nullptr);
    EXPECT_EQ(find(u"deliveryPageStep"_s)->property("text").toString(), u"Process"_s);

    // The pull: the server's newer figures reach the page, the hub and the store.
    served = json(0, 14000, {});
    const qsizetype asked = server.requestsTo("GET", u"/api/deliveries/D3T0"_s).size();
    QObject *page = find(u"deliveryPage"_s);
    ASSERT_NE(page, nullptr);
    QMetaObject::invokeMethod(page, "pulled");
    WAIT_EQ(find(u"deliveryPageTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 14000));
    EXPECT_EQ(server.requestsTo("GET", u"/api/deliveries/D3T0"_s).size(), asked + 1);
    WAIT_FOR(!deliveries->refreshing());
    const QList<Delivery> &held = DataController::instance()->deliveryList().records();
    EXPECT_TRUE(std::any_of(held.cbegin(), held.cend(),
        [](const Delivery &d) { return d.reference == u"D3T0"_s && d.totalAmount == 14000; }));
    WAIT_FOR(startUp->objectBox()->getDelivery(u"D3T0"_s).has_value()
        && startUp->objectBox()->getDelivery(u"D3T0"_s)->totalAmount == 14000);

    // A delivery the server never got is not pulled.
    Delivery local;
    local.reference = u"D3L1"_s;
    local.shopId = 3;
    DataController::instance()->addDelivery(local);
    startUp->router()->offAll(u"/businesses/3/deliveries/D3L1"_s);
    WAIT_EQ(deliveries->delivery().reference, u"D3L1"_s);
    WAIT_FOR(find(u"deliveryPage"_s));
    const qsizetype before = server.requestCount();
    QMetaObject::invokeMethod(find(u"deliveryPage"_s), "pulled");
    EXPECT_FALSE(deliveries->refreshing());
    // A delivery the server knows, opened afresh next: its request comes
    // after any the pull would have sent, so none stands before it.
    startUp->router()->offAll(u"/businesses/3/deliveries/D3T0?refresh"_s);
    WAIT_FOR(server.requestCount() > before);
    EXPECT_EQ(server.requests().at(before).path, u"/api/deliveries/D3T0"_s);
}

// The delivery's card on its page: the payment logos, the payments with
// "Add payment" while something is left to pay, the "Info" figures and
// staff, the "Details" sheet, and the edit and print icons of the shop.
TEST_F(ShipmentProgramTest, theDeliveryCardShowsItsPaymentsInfoAndIcons)
{
    DeliveryController *deliveries = DeliveryController::instance();
    // The shop is among the signed-in user's own: the card's staff view.
    AuthController::instance()->setShops({ ShopController::instance()->currentShop() });
    const auto json = [](const QString &reference, int total, const QByteArray &payments) {
        return u"{\"id\":61,\"reference\":\"%1\",\"status\":0,\"shop_id\":3,\"total_amount\":%2,"
               u"\"transport\":500,"
               "\"currency_code\":\"XAF\",\"advanced\":1,\"payment_method\":\"ORANGEMONEY\",\"description\":"
               "\"Gate B\","
               "\"creator\":{\"id\":7,\"firstname\":\"Ama\"},\"payments\":[%3]}"_s.arg(reference)
                   .arg(total)
                   .arg(QString::fromUtf8(payments))
                   .toUtf8();
    };
    const QByteArray orange = "{\"id\":1,\"operator\":\"ORANGEMONEY\",\"amount\":9000,\"status\":2}";
    const QByteArray mtn = "{\"id\":2,\"operator\":\"MTNMOMO\",\"amount\":1000,\"status\":1}";
    struct Case
    {
        QString reference;
        int total;
        QByteArray payments;
        int logos;
        int rows;
        bool addPayment;
    };
    // One payment: its logo alone; two: the method's, then both.
    const QList<Case> cases { { u"D3K1"_s, 10000, orange, 1, 1, true },
        { u"D3K2"_s, 10000, orange + "," + mtn, 3, 2, true }, { u"D3K3"_s, 9000, orange, 1, 1, false } };
    for (const Case &c : cases) {
        server.on("GET", u"/api/deliveries/"_s + c.reference,
            FakeReply::json(json(c.reference, c.total, c.payments)));
        startUp->router()->offAll(u"/businesses/3/deliveries/"_s + c.reference + u"?refresh=1"_s);
        WAIT_EQ(deliveries->delivery().reference, c.reference);
        WAIT_FOR(find(u"deliveryPayments"_s));
        ASSERT_TRUE(nextFrame(window));
        QQuickItem *card = find(u"deliveryPageCard"_s);
        EXPECT_EQ(shownItemUnder(card, u"deliveryLogos"_s)->childItems().size() - 1, c.logos)
            << c.reference.toStdString();
        EXPECT_EQ(shownItemsUnder(card, u"deliveryPaymentRow"_s).size(), c.rows) << c.reference.toStdString();
        EXPECT_EQ(find(u"deliveryAddPayment"_s) != nullptr, c.addPayment) << c.reference.toStdString();
        EXPECT_NE(find(u"deliveryEdit"_s), nullptr);
        EXPECT_NE(find(u"deliveryPrint"_s), nullptr);
    }
    EXPECT_EQ(find(u"deliveryPaymentsHead"_s)->property("visible").toBool(), true);

    // The info panel starts folded on the page; unfolded it shows the fee,
    // the total and the cashier.
    ASSERT_TRUE(click(u"deliveryInfoHead"_s));
    WAIT_FOR(find(u"deliveryInfo_Delivery fee"_s));
    EXPECT_EQ(shownItemUnder(find(u"deliveryInfo_Delivery fee"_s), u"value"_s)->property("text").toString(),
        formatPrice(u"XAF"_s, 500));
    EXPECT_EQ(shownItemUnder(find(u"deliveryInfo_Delivery total"_s), u"value"_s)->property("text").toString(),
        formatPrice(u"XAF"_s, 9000));
    EXPECT_EQ(
        shownItemUnder(find(u"deliveryInfo_Cashier"_s), u"value"_s)->property("text").toString(), u"Ama"_s);
    EXPECT_EQ(find(u"deliveryInfo_Cash returned"_s), nullptr);
    ASSERT_TRUE(click(u"deliveryDetailsLink"_s));
    WAIT_FOR(popupShown(u"deliveryDetailsSheet"_s));

    // Money given back: the negated total.
    server.on("GET", u"/api/deliveries/D3K4"_s, FakeReply::json(json(u"D3K4"_s, -1500, {})));
    startUp->router()->offAll(u"/businesses/3/deliveries/D3K4?refresh=1"_s);
    WAIT_EQ(deliveries->delivery().reference, u"D3K4"_s);
    WAIT_FOR(find(u"deliveryInfoHead"_s));
    ASSERT_TRUE(click(u"deliveryInfoHead"_s));
    WAIT_FOR(find(u"deliveryInfo_Cash returned"_s));
    EXPECT_EQ(shownItemUnder(find(u"deliveryInfo_Cash returned"_s), u"value"_s)->property("text").toString(),
        formatPrice(u"XAF"_s, 1500));

    // Someone who is not of the shop: no staff links, icons or payments to add.
    AuthController::instance()->setShops({});
    startUp->router()->offAll(u"/businesses/3/deliveries/D3K1"_s);
    WAIT_EQ(deliveries->delivery().reference, u"D3K1"_s);
    WAIT_FOR(find(u"deliveryInfoHead"_s));
    ASSERT_TRUE(click(u"deliveryInfoHead"_s));
    WAIT_FOR(find(u"deliveryInfo_Delivery total"_s));
    EXPECT_EQ(find(u"deliveryDetailsLink"_s), nullptr);
    EXPECT_EQ(find(u"deliveryEdit"_s), nullptr);
    EXPECT_EQ(find(u"deliveryPrint"_s), nullptr);
    EXPECT_EQ(find(u"deliveryAddPayment"_s), nullptr);
}

// How a delivery is paid shows on its card's title line, right after the
// title, on a phone and on a desktop alike: the method's logo, then the
// payments'.
TEST_F(ShipmentProgramTest, theDeliveryCardsPaymentLogosFollowItsTitle)
{
    server.on("GET", u"/api/deliveries/D3L1"_s,
        FakeReply::json(R"({"id":62,"reference":"D3L1","status":0,"shop_id":3,"total_amount":2000,)"
                        R"("currency_code":"XAF","payment_method":"ORANGEMONEY","payments":[)"
                        R"({"id":1,"operator":"ORANGEMONEY","amount":900,"status":2},)"
                        R"({"id":2,"operator":"MTNMOMO","amount":100,"status":1}]})"));
    for (const int width : { 390, 1440 }) {
        window->resize(width, 900);
        startUp->router()->offAll(u"/businesses/3/deliveries/D3L1?refresh=1"_s);
        WAIT_EQ(DeliveryController::instance()->delivery().reference, u"D3L1"_s);
        WAIT_FOR(
            find(u"deliveryPageCard"_s) && shownItemUnder(find(u"deliveryPageCard"_s), u"deliveryLogos"_s));
        ASSERT_TRUE(nextFrame(window));
        QQuickItem *card = find(u"deliveryPageCard"_s);
        QQuickItem *title = shownItemUnder(card, u"cardTitle"_s);
        QQuickItem *logos = shownItemUnder(card, u"deliveryLogos"_s);
        ASSERT_NE(title, nullptr);
        const QRectF titleBox = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF logosBox = logos->mapRectToScene(QRectF(0, 0, logos->width(), logos->height()));
        const QRectF cardBox = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_EQ(logos->childItems().size() - 1, 3) << width;
        EXPECT_EQ(title->property("truncated").toBool(), false) << width;
        EXPECT_NEAR(logosBox.center().y(), titleBox.center().y(), 2) << width;
        EXPECT_GE(logosBox.left(), titleBox.right()) << width;
        EXPECT_LE(logosBox.left() - titleBox.right(), 6) << width;
        EXPECT_LE(logosBox.right(), cardBox.right()) << width;
    }
}

// The delivery statistics: the shop's cities counted without a request, the
// chosen cities as their own chart, and a server chart asked without the
// places it does not filter by.
TEST_F(ShipmentProgramTest, theDeliveryStatisticsCountThePlacesAndSendOnlyTheirFilters)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    const QByteArray cities = R"({"data":[{"id":14,"name":"Akwa","code":"AK","deliveries_count":12},)"
                              R"({"id":15,"name":"Bali","code":"BA","deliveries_count":3},)"
                              R"({"id":16,"name":"Deido","code":"DE","deliveries_count":0}],)"
                              R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":3}})";
    server.on("GET", u"/api/cities"_s, FakeReply::json(cities));
    server.on("GET", u"/api/quarters"_s,
        FakeReply::json(R"({"data":[{"id":5,"name":"Ndokoti","code":"ND","deliveries_count":2}],)"
                        R"("meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":1}})"));
    server.on(
        "GET", u"/api/delivery_statistics"_s, FakeReply::json(R"([{"label":"2","title":"2","count":"4"}])"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesCities_chip_15"_s));
    QQuickItem *bar = find(u"workflowStatisticsTabs"_s);
    ASSERT_NE(bar, nullptr);
    // The four periods, then the cities; one quarter gives no chart.
    WAIT_EQ(bar->property("count").toInt(), 5);
    const qsizetype asked = server.requestsTo("GET", u"/api/delivery_statistics"_s).size();
    bar->setProperty("currentIndex", 4);
    WAIT_EQ(chartLabels(), (QStringList { u"Akwa - 12"_s, u"Bali - 3"_s }));
    EXPECT_EQ(server.requestsTo("GET", u"/api/delivery_statistics"_s).size(), asked);

    // Two cities chosen: their own chart first; no chart of every city.
    ASSERT_TRUE(click(u"deliveriesCities_chip_14"_s));
    ASSERT_TRUE(click(u"deliveriesCities_chip_15"_s));
    WAIT_EQ(DeliveryController::instance()->chosen(u"cities"_s).size(), 2);
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesCities_chip_15"_s));
    bar = find(u"workflowStatisticsTabs"_s);
    WAIT_EQ(bar->property("count").toInt(), 5);
    bar->setProperty("currentIndex", 0);
    WAIT_EQ(chartLabels(), (QStringList { u"Akwa - 12"_s, u"Bali - 3"_s }));
    const qsizetype weekAsked = server.requestsTo("GET", u"/api/delivery_statistics"_s).size();
    bar->setProperty("currentIndex", 2);
    // The week's request, whatever else reached the server after it:
    // requests may arrive out of the order they were sent in.
    FakeRequest sent;
    WAIT_FOR([&] {
        const QList<FakeRequest> all = server.requestsTo("GET", u"/api/delivery_statistics"_s);
        for (qsizetype i = weekAsked; i < all.size(); ++i)
            if (all[i].queryValue(u"group_by"_s) == u"day_of_week"_s)
                sent = all[i];
        return !sent.path.isEmpty();
    }());
    EXPECT_EQ(sent.queryValue(u"statuses"_s), u"[]"_s);
    EXPECT_EQ(sent.queryValue(u"shop_id"_s), u"3"_s);
    EXPECT_FALSE(sent.query.hasQueryItem(u"cities"_s)) << sent.query.toString().toStdString();
}

// The list's statistics tabs and charts follow what they show while the
// page stays open: the places' counts as each reply brings them, and the
// filters as they are chosen; the agents' chart asks by "deliveryAgent".
TEST_F(ShipmentProgramTest, theDeliveryTabsFollowThePlacesRepliesAndTheFilters)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    int round = 0;
    server.handle("GET", u"/api/cities"_s, [&round](const FakeRequest &) {
        const QByteArray counts = round == 0
            ? R"(12},{"id":15,"name":"Bali","code":"BA","deliveries_count":3)"
            : R"(7},{"id":15,"name":"Bali","code":"BA","deliveries_count":5)";
        return FakeReply::json(R"({"data":[{"id":14,"name":"Akwa","code":"AK","deliveries_count":)" + counts
            + R"(}],"meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":2}})");
    });
    server.on("GET", u"/api/quarters"_s,
        FakeReply::json(R"({"data":[],"meta":{"to":0,"page":1,"per_page":500,"current_page":1,"total":0}})"));
    server.handle("GET", u"/api/delivery_statistics"_s, [](const FakeRequest &asked) {
        if (asked.queryValue(u"group_by"_s) == u"deliveryAgent"_s)
            return FakeReply::json(R"([{"label":"70","title":"Ama","count":"4"},)"
                                   R"({"label":"80","title":"Kofi","count":"0"}])");
        return FakeReply::json("[]");
    });
    const auto tabAt = [this](int index) {
        QQuickItem *tab = nullptr;
        QMetaObject::invokeMethod(
            find(u"workflowStatisticsTabs"_s), "itemAt", Q_RETURN_ARG(QQuickItem *, tab), Q_ARG(int, index));
        return tab;
    };
    const auto tabText = [&tabAt](int index) {
        QQuickItem *tab = tabAt(index);
        return tab ? tab->property("text").toString() : QString();
    };
    const auto chooseTab = [this, &tabAt](int index) {
        QQuickItem *tab = tabAt(index);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(nextFrame(window));
        QTest::mouseClick(window, Qt::LeftButton, {},
            tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
    };
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"workflowStatisticsTabs"_s));
    // The cities come after the page is built: their tab joins the four
    // periods without the page being opened again.
    WAIT_EQ(find(u"workflowStatisticsTabs"_s)->property("count").toInt(), 5);
    EXPECT_EQ(tabText(4), u"Cities"_s);
    ASSERT_NO_FATAL_FAILURE(chooseTab(4));
    WAIT_EQ(chartLabels(), (QStringList { u"Akwa - 12"_s, u"Bali - 3"_s }));

    // A city chosen asks the places again: the chart shows the new counts,
    // on the tab the person chose.
    round = 1;
    ASSERT_TRUE(click(u"deliveriesCities_chip_14"_s));
    WAIT_EQ(DeliveryController::instance()->chosen(u"cities"_s).size(), 1);
    WAIT_EQ(chartLabels(), (QStringList { u"Akwa - 7"_s, u"Bali - 5"_s }));

    // Two agents chosen: their chart comes first, asked by "deliveryAgent"
    // with the agents' users; a bucket of no deliveries is not drawn.
    DeliveryController *deliveries = DeliveryController::instance();
    deliveries->toggleFilter(u"delivery_agents"_s, 7, 70, u"Ama"_s);
    deliveries->toggleFilter(u"delivery_agents"_s, 8, 80, u"Kofi"_s);
    WAIT_EQ(find(u"workflowStatisticsTabs"_s)->property("count").toInt(), 6);
    EXPECT_EQ(tabText(0), u"Agents"_s);
    EXPECT_EQ(find(u"workflowStatisticsTabs"_s)->property("currentIndex").toInt(), 5) << "still the cities";
    ASSERT_NO_FATAL_FAILURE(chooseTab(0));
    WAIT_EQ(chartLabels(), (QStringList { u"Ama - 4"_s }));
    // The agents' request, whatever else reached the server after it.
    FakeRequest sent;
    for (const FakeRequest &r : server.requestsTo("GET", u"/api/delivery_statistics"_s))
        if (r.queryValue(u"group_by"_s) == u"deliveryAgent"_s)
            sent = r;
    EXPECT_EQ(sent.queryValue(u"group_by"_s), u"deliveryAgent"_s);
    EXPECT_EQ(sent.queryValue(u"delivery_agents"_s), u"[70,80]"_s);
    EXPECT_FALSE(sent.query.hasQueryItem(u"date_start"_s)) << "a dimension covers all time";

    // One agent left: no agents' chart.
    deliveries->toggleFilter(u"delivery_agents"_s, 8, 80, u"Kofi"_s);
    WAIT_EQ(find(u"workflowStatisticsTabs"_s)->property("count").toInt(), 5);
    EXPECT_EQ(tabText(0), tr_("Today"));

    // A filter that adds no tab still reaches the chart shown.
    WAIT_FOR(lastTo(u"/api/delivery_statistics"_s)->queryValue(u"group_by"_s) == u"hour"_s);
    const qsizetype asked = server.requestsTo("GET", u"/api/delivery_statistics"_s).size();
    deliveries->toggleFilter(u"processors"_s, 9, 90, u"Ewa"_s);
    // Requests may reach the server out of the order they were sent in (more
    // than one connection): the one asked with the new filter is looked for.
    FakeRequest again;
    WAIT_FOR([&] {
        const QList<FakeRequest> all = server.requestsTo("GET", u"/api/delivery_statistics"_s);
        for (qsizetype i = asked; i < all.size(); ++i)
            if (all[i].query.hasQueryItem(u"processors"_s))
                again = all[i];
        return !again.path.isEmpty();
    }());
    EXPECT_EQ(again.queryValue(u"group_by"_s), u"hour"_s);
    EXPECT_EQ(again.queryValue(u"processors"_s), u"[90]"_s);
    EXPECT_EQ(again.queryValue(u"delivery_agents"_s), u"[70]"_s);
    // The charts just dropped go, and the bars' growth ends, before the
    // window does.
    ASSERT_TRUE(nextFrame(window));
    const auto barsAtRest = [this] {
        for (int i = 0;; ++i) {
            const QList<QQuickItem *> bars = shownItemsUnder(window->contentItem(), u"chartBar%1"_s.arg(i));
            if (bars.isEmpty())
                return true;
            for (QQuickItem *bar : bars) {
                const QList<QQuickItem *> fill = bar->childItems();
                if (!fill.isEmpty()
                    && !qFuzzyCompare(fill.first()->height() + 1, bar->property("barHeight").toReal() + 1))
                    return false;
            }
        }
    };
    WAIT_FOR(barsAtRest());
}

TEST_F(ShipmentProgramTest, theShipmentTablesFollowTheLanguage)
{
    SettingController *settings = SettingController::instance();
    QSignalSpy rebuilt(settings, &SettingController::shipmentTablesChanged);
    Translator::instance()->setLanguage(u"fr_FR"_s);
    EXPECT_GE(rebuilt.count(), 1);
    EXPECT_EQ(settings->deliveryStatuses().at(0).label, u"Annulé"_s);
    EXPECT_EQ(settings->deliveryStatuses().at(4).label, u"Livré"_s);
    EXPECT_EQ(settings->returnStatuses().at(2).label, u"Validé"_s);
    EXPECT_EQ(settings->returnReasons().at(1).label, u"Cassé"_s);
    EXPECT_EQ(settings->returnActions().at(0).label, u"Échange"_s);
    // What the views read: the same rows, and the return's own texts.
    const QVariant shown = settings->property("returnReasons").toList().value(1);
    ASSERT_TRUE(shown.canConvert<ReferenceRow>());
    EXPECT_EQ(shown.value<ReferenceRow>().label, u"Cassé"_s);
    EXPECT_EQ(ReturnController::instance()->reasonText(2), u"Cassé"_s);
    EXPECT_EQ(ReturnController::instance()->actionText(3), u"Mettre au rebut"_s);
    EXPECT_EQ(ReturnController::instance()->reasonText(9), QString());
    // A delivery's own step and status read the same tables.
    Delivery pending;
    pending.id = 61;
    pending.status = 0;
    EXPECT_EQ(pending.getActionText(), u"Traiter"_s);
    EXPECT_EQ(pending.getStatusText(), u"En attente"_s);
    Translator::instance()->setLanguage(u"en_US"_s);
}

} // namespace

// A shop owner turns the tablet and widens the window with another list open
// (the deliveries have their own test): each list that swaps its phone list
// and wide table by width swaps them back and forth and lives, ending on the
// table when wide and the list when narrow.
TEST_F(ShipmentProgramTest, everyListSwitchingByWidthSurvivesTheWindowWidenedAndNarrowed)
{
    struct Row
    {
        QString route;
        QString wide;
        QString narrow;
    };
    const QList<Row> rows {
        { u"/businesses/3/purchases?&shop_id=3"_s, u"purchasesDesktop"_s, u"purchasesSearch"_s },
        { u"/businesses/3/batches?&shop_id=3"_s, u"batchesDesktop"_s, u"batchesSearch"_s },
        { u"/businesses/3/promotions?&shop_id=3"_s, u"promotionsDesktop"_s, u"promotionsSearch"_s },
        { u"/businesses/3/stocks?&shop_id=3"_s, u"stocksDesktop"_s, u"stocksSearch"_s },
    };
    const auto shown = [this](const QString &name) {
        QQuickItem *item = find(name);
        return item != nullptr && item->isVisible();
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.route.toStdString());
        window->resize(390, 844);
        startUp->router()->offAll(row.route);
        WAIT_FOR(shown(row.narrow));
        for (const int w : { 820, 1440, 390, 1440 }) {
            window->resize(w, 900);
            // Laid out and drawn at each width before the next.
            WAIT_EQ(window->width(), w);
            ASSERT_TRUE(nextFrame(window));
        }
        WAIT_FOR(shown(row.wide));
        window->resize(390, 844);
        WAIT_FOR(shown(row.narrow) && !shown(row.wide));
    }
}

// A shop owner turns the tablet and widens the window with the deliveries
// open, then again with their filter sheet open: the page swaps its phone list
// and wide table, and the sheet its pickers, back and forth and lives.
TEST_F(ShipmentProgramTest, theDeliveriesListSurvivesTheWindowWidenedAndNarrowed)
{
    server.on("GET", u"/api/deliveries"_s, FakeReply::json("{\"data\":[],\"meta\":{\"to\":0}}"));
    startUp->router()->offAll(u"/businesses/3/deliveries?&shop_id=3"_s);
    WAIT_FOR(find(u"deliveriesAdd"_s));
    for (const int w : { 820, 1440, 390, 1440 }) {
        window->resize(w, 900);
        // Laid out and drawn at each width before the next.
        WAIT_EQ(window->width(), w);
        ASSERT_TRUE(nextFrame(window));
    }
    WAIT_FOR(find(u"deliveriesDesktopFilterButton"_s));
    window->resize(390, 844);
    WAIT_FOR(find(u"deliveriesSearch"_s) && find(u"deliveriesSearch"_s)->isVisible());

    ASSERT_TRUE(click(u"deliveriesFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"deliveryPicker_delivery_agents"_s)));
    for (const int w : { 1440, 390, 1440 }) {
        window->resize(w, 900);
        // Laid out and drawn at each width before the next.
        WAIT_EQ(window->width(), w);
        ASSERT_TRUE(nextFrame(window));
    }
    WAIT_FOR(find(u"deliveryPicker_shippers"_s) && !find(u"deliveryPicker_delivery_agents"_s));
    window->resize(390, 844);
    WAIT_FOR(find(u"deliveryPicker_delivery_agents"_s) && !find(u"deliveryPicker_shippers"_s));
}
