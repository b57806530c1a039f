// The order page as the route table opens it, its order card and the shop's
// order figures, offscreen over a fake server, a fresh store and data hub.

#include "app/ProgramServiceList.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/SaleOrder.h"
#include "features/chat/ChatApp.h"
#include "features/chat/providers/ChatProvider.h"
#include "features/orders/pages/LoopbackPrinter.h"
#include "features/orders/pages/OrderPagesFixture.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/delivery/City.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "providers/UploadProvider.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `%4` stands twice and one `arg()` fills both, so `order_total` and `total` are always equal. The
// calls are chained, so a reference must not itself contain a marker such as `%3`. The body has no
// product lines, payments or address.
QByteArray orderReply(qint64 id, const QString &reference, qint64 status, double total = 4200)
{
    return u"{\"id\":%1,\"reference\":\"%2\",\"status\":%3,\"shop_id\":3,\"currency_code\":\"XAF\","
           "\"order_total\":%4,\"total\":%4,\"created_at\":\"2024-03-05T09:00:00\"}"_s.arg(id)
               .arg(reference)
               .arg(status)
               .arg(total)
               .toUtf8();
}

// An order as the hub holds it, with a single line whose figures agree with the totals: 2 × 2100 =
// 4200. It has no payment, city or address; tests that need one add it to the copy they get.
Order heldOrder(qint64 id, const QString &reference, qint64 status)
{
    Order order;
    order.id = id;
    order.reference = reference;
    order.status = status;
    order.shopId = 3;
    order.currencyCode = u"XAF"_s;
    order.orderTotal = 4200;
    order.total = 4200;
    OrderProduct line;
    line.productName = u"Green tea"_s;
    line.quantity = 2;
    line.price = 2100;
    line.totalPrice = 4200;
    order.products = QList<OrderProduct> { line };
    return order;
}

// Tests put orders in the hub or replies on the server, call `open()`, and then read the page by
// object names. Navigation asked for by the page is only written down in `routes`, so the page
// under test stays where it is.
class OrderPageTest : public OrderPagesFixture
{
protected:
    void SetUp() override
    {
        OrderPagesFixture::SetUp();
        Navigation::Hooks hooks;
        // The hook captures this fixture, so it must not stay installed longer than the fixture
        // lives; TearDown() replaces it with empty hooks.
        hooks.to = [this](const QString &route) { routes.append(route); };
        Navigation::install(hooks);
    }
    void TearDown() override
    {
        // The page goes first, while the hooks and what the base fixture set up are still there
        // for it. The base is torn down last.
        harness.reset();
        Navigation::install({});
        OrderPagesFixture::TearDown();
    }

    // Goes through the route table, so the page and its parameters are those a location really
    // leads to. It may be called again within a test; the new harness then replaces the one
    // before.
    void open(const QString &location, QSize size = { 390, 844 })
    {
        const RouteMatch route = RouteTable::match(location);
        ASSERT_TRUE(route.found());
        harness = std::make_unique<QmlHarness>();
        // The engine needs the services before `load()`, which creates the page and evaluates its
        // bindings.
        ProgramServices::handTo(harness->engine(), programServices());
        ASSERT_TRUE(harness->load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }, size))
            << harness->errors().toStdString();
    }
    // False for an item that does not exist as well as for a hidden one, so a check that something
    // is not shown also passes when its name is misspelt.
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness->item(name);
        return i && i->isVisible();
    }
    // A missing item reads as an empty string, so a comparison with an expected text fails without
    // a null being followed.
    QString text(const QString &name) const
    {
        QQuickItem *i = harness->item(name);
        return i ? i->property("text").toString() : QString();
    }
    // Taps `button`, then the confirming button of the dialog it opens.
    void confirm(const QString &button, const QString &dialog)
    {
        // Until the dialog of an earlier step has faded out, its modal
        // backdrop takes the tap.
        WAIT_FOR(!shown(dialog + u"Confirm"_s));
        ASSERT_TRUE(harness->click(button)) << button.toStdString();
        // Relies on a naming rule: the confirming button is called after its dialog, as in
        // `nextStepDialog` and `nextStepDialogConfirm`.
        WAIT_FOR(shown(dialog + u"Confirm"_s));
        ASSERT_TRUE(harness->click(dialog + u"Confirm"_s));
    }
    qint64 storedStatus(const QString &reference) const
    {
        const auto entity = objects->getOrder(reference);
        // -100 is no status used in these tests, so an order missing from the store cannot be
        // mistaken for a cancelled one, which is stored as -1.
        return entity ? entity->status : -100;
    }

    std::unique_ptr<QmlHarness> harness;
    // Every route asked for through the navigation hook, oldest first.
    QStringList routes;
};

TEST_F(OrderPageTest, anOrderHeldInTheHubOpensByItsReferenceWithoutARequest)
{
    data->addOrder(heldOrder(31, u"O1"_s, 3));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    // No request at all proves that the page took the order from the hub, although the location
    // gives a reference and not an id.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(orders->order().reference, u"O1"_s);
    EXPECT_TRUE(shown(u"orderCard"_s));
    EXPECT_TRUE(text(u"orderCardSubtitle"_s).contains(u"#O1"_s));
    EXPECT_TRUE(shown(u"totalRow"_s));
    EXPECT_FALSE(shown(u"deliveryFeeRow"_s)) << "no delivery address: only the total";
    EXPECT_FALSE(shown(u"subTotalRow"_s));
}

TEST_F(OrderPageTest, anOrderOpenedByItsIdIsFetchedAndJoinsTheLists)
{
    server.on("GET", u"/api/orders/31"_s, FakeReply::json(orderReply(31, u"O1"_s, 0)));
    open(u"/businesses/3/orders/31"_s);
    // Which of the two is up depends on whether the reply has already arrived, so either is
    // accepted here.
    EXPECT_TRUE(shown(u"loadingScreen"_s) || shown(u"orderBody"_s));
    WAIT_FOR(shown(u"orderBody"_s));
    EXPECT_EQ(count(u"/api/orders/31"_s), 1);
    // The hub was empty before, so its single order is the one the page fetched.
    ASSERT_EQ(data->orders().size(), 1);
    EXPECT_EQ(data->orders().first().id, 31);
    EXPECT_EQ(text(u"nextStepButton"_s), u"Validate"_s);
}

TEST_F(OrderPageTest, aRefusedFetchEndsOnTheErrorScreenWithAWayBack)
{
    server.on("GET", u"/api/orders/99"_s, FakeReply::error(404, u"Order missing"_s));
    open(u"/businesses/3/orders/99"_s);
    WAIT_FOR(shown(u"errorScreen"_s));
    EXPECT_EQ(text(u"errorHeading"_s), u"Order not found"_s);
    // The page shows its own wording, while the server's "Order missing" goes out as a message.
    // The two texts are checked apart.
    EXPECT_EQ(text(u"errorMessage"_s), u"The order you are trying see could not load. Please try again."_s);
    EXPECT_TRUE(shown(u"errorBack"_s));
    EXPECT_FALSE(shown(u"reloadButton"_s));
    EXPECT_EQ(lastMessage(), u"Order missing"_s);
}

TEST_F(OrderPageTest, theBottomPanelOffersWhatTheStatusAllowsAndNeverADash)
{
    // Cancel is offered at 2 and -2 only, printing at 3, 4 and 5. At 1 and -1 the panel offers
    // none of the three buttons.
    const struct
    {
        qint64 status;
        bool cancel;
        QString next; // empty: no next-step button
        bool print;
    } cases[] = {
        { 2, true, u"Validate"_s, false },
        { -2, true, u"Validate"_s, false },
        { 0, false, u"Validate"_s, false },
        { 3, false, u"Process"_s, true },
        { 4, false, u"Sent"_s, true },
        { 5, false, {}, true },
        { 1, false, {}, false },
        { -1, false, {}, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // Adding 10 keeps the minus sign out of the reference: status -2 becomes S8 and 5 becomes
        // S15. The hub keeps the orders of earlier rounds, so references and ids (38 to 45) must
        // differ from case to case.
        const QString reference = u"S%1"_s.arg(c.status + 10);
        data->addOrder(heldOrder(40 + c.status, reference, c.status));
        open(u"/businesses/3/orders/"_s + reference);
        WAIT_FOR(shown(u"orderBody"_s));
        EXPECT_EQ(shown(u"cancelButton"_s), c.cancel);
        EXPECT_EQ(shown(u"nextStepButton"_s), !c.next.isEmpty());
        if (!c.next.isEmpty()) {
            EXPECT_EQ(text(u"nextStepButton"_s), c.next);
        }
        EXPECT_EQ(shown(u"printButton"_s), c.print);
        // The card may hide its step or show it, but where it shows one the text must not be the
        // placeholder dash.
        EXPECT_FALSE(shown(u"cardNextStep"_s) && text(u"cardNextStep"_s) == u"-"_s);
    }
}

TEST_F(OrderPageTest, printOnThePageSendsTheReceiptToTheOrdersPrinter)
{
    // A receipt printer on loopback, kept in this machine's settings; the
    // server's row of it names no way to reach it.
    LoopbackPrinter printer;
    ASSERT_TRUE(printer.server.isListening());
    // The containers have to be open before the settings are built on them.
    ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
    PrinterSettings settings(store->container(u"printer"_s), store->container(u"printers"_s));
    settings.setServer(&HomeProvider::instance());
    // Cleared again when `settings` goes.
    PrinterSettings::setInstance(&settings);
    settings.store(printer.kept());
    server.on("GET", u"/api/printers"_s,
        FakeReply::json(R"({"data":[{"code":"order_pos","name":"Counter","type":"POS"}]})"));

    data->addOrder(heldOrder(31, u"O1"_s, 3));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    // The page's print control is the order's print sheet, given this order.
    QQuickItem *slot = harness->item(u"printButton"_s);
    ASSERT_TRUE(slot);
    // The named item is only a holder; the control that can be clicked is the object in its `item`
    // property.
    auto *sheet = qvariant_cast<QQuickItem *>(slot->property("item"));
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->property("model").value<QObject *>());
    EXPECT_EQ(qvariant_cast<Order>(sheet->property("model").value<QObject *>()->property("order")).reference,
        u"O1"_s);
    // Grabbing the window makes it lay out and draw a frame now, so the click that follows is
    // aimed at where the control really stands.
    harness->window()->grabWindow();
    ASSERT_TRUE(harness->click(sheet));
    // The printer is pressed once its sheet has come in and drawn its rows
    // where they stand, as a person sees them: its column places a row at
    // the next frame.
    WAIT_FOR(shown(u"printer_order_pos"_s) && popupEntered(harness->item(u"printer_order_pos"_s)));
    harness->window()->grabWindow();
    ASSERT_TRUE(harness->click(u"printer_order_pos"_s));
    // The bytes come in over a socket, so they are waited for. The reference among them shows that
    // this order was printed.
    WAIT_FOR(printer.received.contains("O1"));
    // ESC @ is the ESC/POS command that initialises the printer; it has to come before any of the
    // receipt's text.
    EXPECT_TRUE(printer.received.startsWith("\x1B@"));
}

TEST_F(OrderPageTest, aPrintSizeTypedKeepsItsFieldAndEveryKey)
{
    ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
    PrinterSettings settings(store->container(u"printer"_s), store->container(u"printers"_s));
    settings.setServer(&HomeProvider::instance());
    PrinterSettings::setInstance(&settings);
    // The server gives a body size of 8 and a page height of 300, so the typed 12 and 640 are both
    // real changes.
    server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
        {"code":"order_roll","name":"Roll","type":"PDF","size":"mm80","bodySize":8,"pageHeight":300}]})"));

    data->addOrder(heldOrder(31, u"O1"_s, 3));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    auto *sheet = qvariant_cast<QQuickItem *>(harness->item(u"printButton"_s)->property("item"));
    ASSERT_TRUE(sheet);
    harness->window()->grabWindow();
    ASSERT_TRUE(harness->click(sheet));
    WAIT_FOR(shown(u"fontSizeField"_s));

    const struct
    {
        QString field;
        const char *keys;
        // A pointer to the member the field should end up in, so that one loop can check both
        // sizes.
        double Printer::*kept;
    } cases[] = {
        { u"fontSizeField"_s, "12", &Printer::bodySize },
        { u"pageHeightField"_s, "640", &Printer::pageHeight },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // QPointer turns null when the item is destroyed, which is how the loop notices a field
        // that was made anew while typing.
        QPointer<QQuickItem> field = harness->item(c.field);
        ASSERT_TRUE(field);
        WAIT_FOR(popupEntered(field));
        field->forceActiveFocus();
        // With the old value selected, the first key replaces it: typing 12 over 8 gives "12" and
        // not "812" or "128".
        QMetaObject::invokeMethod(field, "selectAll");
        for (const char *key = c.keys; *key; ++key) {
            QTest::keyClick(harness->window(), *key);
            // A row made anew under the typing would take the field away.
            ASSERT_TRUE(nextFrame(harness->window()));
            ASSERT_TRUE(field) << "the field went with the key " << *key;
            EXPECT_TRUE(field->hasActiveFocus()) << "the focus went with the key " << *key;
        }
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.keys));
        // Typing must change the one template there is, not add another.
        ASSERT_EQ(settings.templates().size(), 1);
        EXPECT_DOUBLE_EQ(settings.templates().first().*c.kept, QString::fromLatin1(c.keys).toDouble())
            << "the size joins the program's printers";
    }
}

TEST_F(OrderPageTest, eachNextStepReplacesTheOrderInTheListTheStoreAndThePage)
{
    Order held = heldOrder(31, u"O1"_s, 0);
    // The order is in the store before the page opens, so the store too has an older status that
    // each step must overwrite.
    held.toObjectBox(*objects->store);
    data->addOrder(held);
    // A second order behind the first makes it visible if a step moved the changed order to the
    // end or touched its neighbour.
    data->addOrder(heldOrder(32, u"O2"_s, 0));
    const struct
    {
        QString step;
        qint64 status;
        QString nextText; // empty: the page offers no further step
    } steps[] = {
        { u"validate"_s, 3, u"Process"_s },
        { u"process"_s, 4, u"Sent"_s },
        { u"ship"_s, 5, {} },
    };
    // Each step has its own path, so the chain runs 0 → validate → 3 → process → 4 → ship → 5, and
    // a step posted out of turn would be seen in the counts.
    for (const auto &s : steps)
        server.on("POST", u"/api/order/action/%1/31"_s.arg(s.step),
            FakeReply::json(orderReply(31, u"O1"_s, s.status)));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    EXPECT_EQ(text(u"nextStepButton"_s), u"Validate"_s);

    for (const auto &s : steps) {
        SCOPED_TRACE(s.step.toStdString());
        confirm(u"nextStepButton"_s, u"nextStepDialog"_s);
        WAIT_EQ(orders->order().status, s.status);
        EXPECT_EQ(count(u"/api/order/action/%1/31"_s.arg(s.step)), 1);
        EXPECT_EQ(server.lastRequest().body.trimmed(), "{}");
        ASSERT_EQ(data->orders().size(), 2) << "replaced in place, not added";
        EXPECT_EQ(data->orders().at(0).status, s.status) << "still first in the list";
        EXPECT_EQ(data->orders().at(1).reference, u"O2"_s);
        EXPECT_EQ(storedStatus(u"O1"_s), s.status);
        // The button is waited for because the page follows the controller through its bindings.
        // After `ship` it must go, as status 5 has no further step.
        WAIT_EQ(shown(u"nextStepButton"_s), !s.nextText.isEmpty());
        if (!s.nextText.isEmpty()) {
            EXPECT_EQ(text(u"nextStepButton"_s), s.nextText);
        }
        // The busy flag has to be down again after each step, or the page would stay blocked for
        // the next one.
        EXPECT_FALSE(orders->processing());
    }
    EXPECT_TRUE(shown(u"printButton"_s));
}

TEST_F(OrderPageTest, aNextStepThatGetsNoReplySaysItWasNotSentAndChangesNothing)
{
    data->addOrder(heldOrder(31, u"O1"_s, 3));
    server.on("POST", u"/api/order/action/process/31"_s, FakeReply::noReply());
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    confirm(u"nextStepButton"_s, u"nextStepDialog"_s);
    // The message marks the end of the attempt; only then does an unchanged status 3 in the page
    // and the hub mean anything.
    WAIT_EQ(lastMessage(), u"No internet access. The order was not changed."_s);
    EXPECT_EQ(orders->order().status, 3);
    EXPECT_EQ(data->orders().first().status, 3);
    EXPECT_EQ(text(u"nextStepButton"_s), u"Process"_s);
    EXPECT_FALSE(orders->processing());
}

TEST_F(OrderPageTest, aCancelShowsTheCancelledOrderAndARefusalKeepsIt)
{
    data->addOrder(heldOrder(31, u"O1"_s, 2));
    // Two replies for one path are used up in the order they were added: the first cancel is
    // refused, the second succeeds.
    server.on("POST", u"/api/order/action/cancel/31"_s, FakeReply::error(422, u"Already shipped"_s));
    server.on("POST", u"/api/order/action/cancel/31"_s, FakeReply::json(orderReply(31, u"O1"_s, -1)));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    confirm(u"cancelButton"_s, u"cancelDialog"_s);
    WAIT_EQ(lastMessage(), u"Already shipped"_s);
    EXPECT_EQ(orders->order().status, 2);
    // After the refusal the order still has status 2, so cancelling must remain on offer for the
    // second attempt.
    EXPECT_TRUE(shown(u"cancelButton"_s));

    confirm(u"cancelButton"_s, u"cancelDialog"_s);
    WAIT_FOR(!shown(u"cancelButton"_s));
    EXPECT_EQ(orders->order().status, -1);
    EXPECT_EQ(data->orders().first().status, -1);
    EXPECT_EQ(storedStatus(u"O1"_s), -1);
    EXPECT_FALSE(shown(u"nextStepButton"_s));
}

TEST_F(OrderPageTest, thePaymentSheetsSaveIsOffWhileThePaymentIsSent)
{
    Order owing = heldOrder(31, u"O1"_s, 3);
    owing.advanced = true;
    // Only `orderTotal` is raised; `total` stays at 4200. What is left to pay is 10000 - 4000 =
    // 6000, and the "6" looked for below would not appear in 4200 - 4000 = 200.
    owing.orderTotal = 10000;
    Payment paid;
    paid.amount = 4000;
    paid.status = 2;
    paid.operator_ = u"CASH"_s;
    owing.payments = { paid };
    data->addOrder(owing);
    server.on("POST", u"/api/orders/payment/31"_s,
        FakeReply::json(R"({"id":31,"reference":"O1","status":3,"shop_id":3,"order_total":10000,"advanced":1,
            "payments":[{"id":1,"amount":4000,"status":2,"operator":"CASH"},
                        {"id":2,"amount":6000,"status":2,"operator":"CASH"}]})")
            .delayed(400));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    ASSERT_TRUE(shown(u"paymentsPanel"_s));
    ASSERT_TRUE(harness->click(u"addPaymentButton"_s));
    WAIT_FOR(shown(u"save"_s));
    EXPECT_TRUE(text(u"amountLeft"_s).contains(u"6"_s));

    ASSERT_TRUE(harness->click(u"save"_s));
    WAIT_FOR(!harness->item(u"save"_s)->isEnabled());
    EXPECT_FALSE(harness->click(u"save"_s)) << "a second tap while it is sent does nothing";
    WAIT_EQ(data->orders().first().payments.size(), 2);
    // One request after two taps: the second one sent nothing.
    EXPECT_EQ(count(u"/api/orders/payment/31"_s), 1);
    WAIT_FOR(!shown(u"save"_s)); // the sheet closed with the paid order
    EXPECT_EQ(orders->order().payments.size(), 2) << "the page shows the paid order";
    // The reply's payments, 4000 and 6000, cover the 10000, so there is nothing left to add a
    // payment for.
    WAIT_FOR(!shown(u"addPaymentButton"_s));
}

TEST_F(OrderPageTest, aRefreshFetchesAServerOrderAgainAndLeavesALocalOneAlone)
{
    Order local = heldOrder(0, u"L1"_s, 0);
    // Clearing the id, not the 0 passed above, is what makes this an order without a server
    // identity.
    local.id.reset();
    data->addOrder(local);
    open(u"/businesses/3/orders/L1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    EXPECT_FALSE(shown(u"nextStepButton"_s)) << "no step to post for an order the server does not know";
    QMetaObject::invokeMethod(harness->find(u"orderPageModel"_s), "refresh");

    data->addOrder(heldOrder(31, u"O1"_s, 3));
    // The refresh asks by the reference in the location, so the reply is set for O1 and not for
    // 31. Its status 4, against the 3 held, makes the refresh visible as "Sent".
    server.on("GET", u"/api/orders/O1"_s, FakeReply::json(orderReply(31, u"O1"_s, 4)));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    QMetaObject::invokeMethod(harness->find(u"orderPageModel"_s), "refresh");
    WAIT_EQ(text(u"nextStepButton"_s), u"Sent"_s);
    EXPECT_EQ(count(u"/api/orders/O1"_s), 1);
    // The server order's refresh is the only request: the local one asked nothing.
    EXPECT_EQ(server.requestCount(), 1) << "an order the server does not know is not refreshed";
    // O1 was added after L1 and is replaced in place, so it is still the last.
    EXPECT_EQ(data->orders().last().status, 4);
}

TEST_F(OrderPageTest, theShareLinkNamesTheOrderByItsReferenceOnTheWebHost)
{
    data->addOrder(heldOrder(31, u"O1"_s, 3));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    // The whole link is compared: it names the order as O1, not 31, and gives shop 3 both in the
    // path and in the query.
    EXPECT_EQ(harness->find(u"orderPageModel"_s)->property("shareLink").toString(),
        u"https://quorvel.test/businesses/3/orders/O1?&shop_id=3"_s);
}

TEST_F(OrderPageTest, theDeliveryAddressIsTheOrderFormsBlockAndOnlyShowsWhatWasChosen)
{
    Order held = heldOrder(31, u"O1"_s, 0);
    City douala;
    douala.id = 4;
    douala.name = u"Douala"_s;
    douala.homeDeliveries = 1;
    // The order carries the city both as an object and as an id; the two are kept in agreement at
    // 4.
    held.city = douala;
    held.cityId = 4;
    held.deliveryType = u"home"_s;
    held.address = u"Akwa, rue 12"_s;
    data->addOrder(held);
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    QQuickItem *block = harness->item(u"orderAddress"_s);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->property("canEdit").toBool(), false) << "an unpaid order is still only read here";
    ASSERT_TRUE(shown(u"cityRow"_s));
    EXPECT_EQ(harness->item(u"cityRow"_s)->property("value").toString(), u"Douala"_s);
    EXPECT_EQ(harness->item(u"addressRow"_s)->property("value").toString(), u"Akwa, rue 12"_s);
    // A tap opens no picker: no city list is asked for.
    ASSERT_TRUE(harness->click(u"cityRow"_s));
    // The sheet is first shown to exist, so the check after it means that it is closed, not that
    // it was not found.
    ASSERT_NE(harness->find(u"citySheet"_s), nullptr);
    EXPECT_FALSE(harness->find(u"citySheet"_s)->property("visible").toBool());
    EXPECT_EQ(count(u"/api/cities"_s), 0);
}

TEST_F(OrderPageTest, chatRecordsTheViewAndOpensTheOrdersConversation)
{
    // The base fixture's services go into a controller made for this test and set as the shared
    // instance, which must be in place before the chat button is pressed.
    ChatController chats({ .messages = MessageService::instance(),
        .chats = &ChatProvider::instance(),
        .uploads = &UploadProvider::instance() });
    ChatController::setInstance(&chats);
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    data->addOrder(heldOrder(31, u"O1"_s, 3));
    open(u"/businesses/3/orders/O1"_s);
    WAIT_FOR(shown(u"orderBody"_s));
    ASSERT_TRUE(harness->click(u"chatButton"_s));
    WAIT_EQ(count(u"/api/views"_s), 1);
    // The view is the only request counted on its path, and its body names the kind of view and
    // the order's id, which is compared as text.
    const Json view = Json::parse(server.lastRequest().body);
    EXPECT_EQ(view.value("type").toText(), u"chat_open_order"_s);
    EXPECT_EQ(view.value("id").toText(), u"31"_s);
    EXPECT_EQ(chats.chat().type, u"order"_s);
    EXPECT_EQ(chats.chat().typeId, 31);
    // The conversation carries the order itself besides its id; it is checked for presence before
    // it is followed.
    ASSERT_TRUE(chats.chat().order);
    EXPECT_EQ(chats.chat().order->reference, u"O1"_s);
    EXPECT_EQ(routes.last(), u"/chats/0/order/31"_s);
    // `chats` is a local of this test, so the shared pointer to it is cleared before it goes out
    // of scope.
    ChatController::setInstance(nullptr);
}

} // namespace
