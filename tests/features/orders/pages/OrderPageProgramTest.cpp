// The order page as the running program opens it: start-up's controllers,
// hub and store, its router and window, over the fake server.

#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/SaleOrder.h"
#include "features/chat/ChatApp.h"
#include "features/orders/controllers/OrderController.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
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

// Builds the reply body for order 31, in which only the status varies: `programOrder(3)` yields
// `"status":3`, unquoted, so a JSON number. The reference is fixed at O31, the key the store is
// later asked for.
QByteArray programOrder(qint64 status)
{
    return u"{\"id\":31,\"reference\":\"O31\",\"status\":%1,\"shop_id\":3,\"currency_code\":\"XAF\","
           "\"order_total\":4200,\"total\":4200,\"created_at\":\"2024-03-05T09:00:00\"}"_s.arg(status)
               .toUtf8();
}

// Through the visual tree, popups included: pages of the stack have no
// QObject parent.
QQuickItem *shownItem(QQuickItem *under, const QString &name)
{
    // Walks depth first. A child of the right name that is hidden does not end the search: its own
    // children and its later siblings are still tried, so a visible namesake further on is found.
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    // Null means "not there yet" as much as "not there", so callers can poll on it while a page is
    // loading.
    return nullptr;
}

// Each test gets a directory and a server of its own. `StartUp` is a local of the test body, so
// the program is gone before the server member and the directory are.
class OrderPageProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // Qt Quick Controls takes its style when the controls are first loaded, so it has to be
        // set before `run()` brings up the QML.
        QQuickStyle::setStyle(u"Material"_s);
        // A fatal failure in SetUp() keeps the test body from running, so no program is started
        // against a server that does not listen.
        ASSERT_TRUE(server.isListening());
    }

    StartUp::Options options() const { return programOptions(path(), server); }
    static QQuickItem *find(QQuickWindow *window, const QString &name)
    {
        // Starts one level above the content item when it has a parent, so that items lying beside
        // it are searched too. The starting item itself is never matched, only what is under it.
        QQuickItem *root = window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                               : window->contentItem();
        return shownItem(root, name);
    }
    // Sends a real mouse click through the window, so whatever lies on top at that point receives
    // it. True means that the click was sent, not that something handled it.
    static bool click(QQuickWindow *window, QQuickItem *target)
    {
        // Null is accepted so that the result of `find()` can be passed straight in; the caller's
        // assertion then fails instead of the test crashing.
        if (!target || !target->isEnabled())
            return false;
        // The centre is taken in the item's own coordinates and then mapped: a 100 by 40 button at
        // (20, 700) in the scene is clicked at (70, 720).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // The program's window, started, at a phone's width; null when it did
    // not start.
    static QQuickWindow *phoneWindow(StartUp &startUp)
    {
        // Spins the event loop until the start-up coroutine is done. The engine is asked for its
        // window only after it reported success.
        if (!QCoro::waitFor(startUp.run()))
            return nullptr;
        // `value(0)` gives null for an empty list and the cast gives null for a root that is no
        // window, so one check covers both.
        auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
        if (window)
            window->resize(390, 844);
        return window;
    }

    FakeServer server;
};

TEST_F(OrderPageProgramTest, theRouteFetchesTheOrderAndTheNextStepReachesTheHubAndTheStore)
{
    server.on("GET", u"/api/orders/31"_s, FakeReply::json(programOrder(0)));
    // The order is fetched with status 0 and comes back from the step with 3; every check after
    // the confirmation looks for that 3.
    server.on("POST", u"/api/order/action/validate/31"_s, FakeReply::json(programOrder(3)));
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);

    startUp.router()->offAll(u"/businesses/3/orders/31"_s);
    WAIT_FOR(find(window, u"orderBody"_s));
    DataController *hub = DataController::instance();
    ASSERT_NE(hub, nullptr);
    // The size is asserted before `first()` is used, which needs a list that is not empty.
    ASSERT_EQ(hub->orders().size(), 1);
    EXPECT_EQ(hub->orders().first().reference, u"O31"_s);

    QQuickItem *next = find(window, u"nextStepButton"_s);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->property("text").toString(), u"Validate"_s);
    ASSERT_TRUE(click(window, next));
    // The click is aimed at the button's place in the scene, so the dialog must have finished
    // coming in before the button is pressed.
    WAIT_FOR(popupEntered(find(window, u"nextStepDialogConfirm"_s)));
    ASSERT_TRUE(click(window, find(window, u"nextStepDialogConfirm"_s)));

    // Only the controller is waited for. The hub and the store are read right after it, so both
    // must hold status 3 by the time the controller shows it.
    WAIT_EQ(OrderController::instance()->order().status, 3);
    EXPECT_EQ(hub->orders().first().status, 3);
    // The store is asked by reference, not by id, and answers with an optional that is empty when
    // the order was never written.
    const auto stored = startUp.objectBox()->getOrder(u"O31"_s);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->status, 3);
    WAIT_EQ(find(window, u"nextStepButton"_s)->property("text").toString(), u"Process"_s);
}

// A staff row of the card opens the person's card over the page, not their
// profile.
TEST_F(OrderPageProgramTest, theCashierRowOpensThePersonsCardOverThePage)
{
    // The creator has both a first name and a full name; the card's title is expected to be the
    // full one, "Awa Diop", not "Awa".
    server.on("GET", u"/api/orders/31"_s,
        FakeReply::json(
            u"{\"id\":31,\"reference\":\"O31\",\"status\":0,\"shop_id\":3,\"currency_code\":\"XAF\","
            "\"order_total\":4200,\"total\":4200,\"created_at\":\"2024-03-05T09:00:00\","
            "\"creator_id\":12,\"creator\":{\"id\":12,\"firstname\":\"Awa\",\"name\":\"Awa Diop\"}}"_s
                .toUtf8()));
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);

    startUp.router()->offAll(u"/businesses/3/orders/31"_s);
    WAIT_FOR(find(window, u"infoPanelHead"_s));
    // Emits the signal directly, so the row does not have to lie within the window's 844 pixels.
    // The panel's head goes first, because the cashier row is waited for only once the panel was
    // told to unfold.
    ASSERT_TRUE(QMetaObject::invokeMethod(find(window, u"infoPanelHead"_s), "clicked"));
    WAIT_FOR(find(window, u"info_Cashier"_s));
    ASSERT_TRUE(QMetaObject::invokeMethod(find(window, u"info_Cashier"_s), "clicked"));
    // A popup is a QObject but not an item, so `find()` cannot return it. Among the objects of
    // this name only one that is fully open counts, as `opened` stays false while the popup is
    // still coming in.
    const auto quickView = [window]() -> QObject * {
        for (QObject *o : window->findChildren<QObject *>(u"userQuickView"_s))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool())
                return o;
        return nullptr;
    };
    WAIT_FOR(quickView());
    EXPECT_EQ(quickView()->property("title").toString(), u"Awa Diop"_s);
    // An unchanged location shows that the card lies over the page and that no other route was
    // opened.
    EXPECT_EQ(startUp.router()->location(), u"/businesses/3/orders/31"_s);
}

TEST_F(OrderPageProgramTest, theChatButtonRecordsTheViewAndTheProgramsChatHoldsTheConversation)
{
    server.on("GET", u"/api/orders/31"_s, FakeReply::json(programOrder(5)));
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);
    // Start-up made the reference lists and the chat's controller.
    ASSERT_NE(SettingController::instance(), nullptr);
    EXPECT_EQ(SettingController::instance()->orderStatuses().size(), 10);
    ASSERT_NE(ChatController::instance(), nullptr);

    startUp.router()->offAll(u"/businesses/3/orders/31"_s);
    WAIT_FOR(find(window, u"orderBody"_s));
    EXPECT_NE(find(window, u"orderAddress"_s), nullptr) << "the delivery block of the order form";
    ASSERT_TRUE(click(window, find(window, u"chatButton"_s)));
    // The conversation is tied to the order by type and id: "order" and 31, the same pair that
    // ends the route checked below.
    WAIT_FOR(ChatController::instance()->chat().typeId == 31);
    EXPECT_EQ(ChatController::instance()->chat().type, u"order"_s);
    // The conversation about the order opens on its own page.
    WAIT_EQ(startUp.router()->location(), u"/chats/0/order/31"_s);
    WAIT_FOR(find(window, u"chatPage"_s));
    qsizetype views = 0;
    // The count is assigned and compared in one expression, so it is taken afresh at each try. It
    // must be exactly one: a view recorded twice would not pass.
    WAIT_FOR((views = std::count_if(server.requests().cbegin(), server.requests().cend(),
                  [](const FakeRequest &r) { return r.path == u"/api/views"; }))
        == 1);
}

// The card's folding panels count what they hold in words that agree with
// the count: one line, one return and one payment read in the singular, two
// deliveries in the plural.
TEST_F(OrderPageProgramTest, thePanelTitlesSayOneInTheSingular)
{
    // One product line, two deliveries, one return and one payment. The line has a quantity of 2,
    // yet "1 product" is expected: the title counts lines, not pieces.
    server.on("GET", u"/api/orders/31"_s,
        FakeReply::json(R"({"id":31,"reference":"O31","status":3,"shop_id":3,"currency_code":"XAF",
            "order_total":4200,"total":4200,"advanced":1,"created_at":"2024-03-05T09:00:00",
            "products":[{"id":1,"quantity":2,"price":2100,"total_price":4200,"reduction":0,
                "reduction_price":0,"total_without_reduction_price":4200,"type":"product","type_id":4}],
            "deliveries":[{"id":7,"reference":"DL7","status":0,"shop_id":3},
                {"id":8,"reference":"DL8","status":0,"shop_id":3}],
            "returns":[{"id":9,"status":0,"shop_id":3,"total_amount":2100}],
            "payments":[{"id":5,"amount":4200,"currency_code":"XAF","status":2}]})"));
    StartUp startUp(options());
    QQuickWindow *window = phoneWindow(startUp);
    ASSERT_NE(window, nullptr);
    startUp.router()->offAll(u"/businesses/3/orders/31"_s);
    WAIT_FOR(find(window, u"orderBody"_s));
    // The head of a panel is named after it, so `linesPanel` is read from `linesPanelHead`. A
    // missing head gives "(not shown)", which a failed comparison then prints.
    const auto title = [&](const QString &panel) {
        QQuickItem *head = find(window, panel + u"Head"_s);
        return head ? head->property("text").toString().toStdString() : std::string("(not shown)");
    };
    WAIT_EQ(title(u"linesPanel"_s), "1 product");
    EXPECT_EQ(title(u"deliveriesPanel"_s), "2 deliveries");
    EXPECT_EQ(title(u"returnsPanel"_s), "1 return");
    EXPECT_EQ(title(u"paymentsPanel"_s), "1 payment");
}

} // namespace
