// The address book's people in the order's customer picker: reading the
// book once access is granted (asked once), merging the server's matches,
// and the Contacts tab's search and picks.

#include "features/orders/pages/OrderContacts.h"
#include "app/ProgramServiceList.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderFormModel.h"
#include "models/delivery/Customer.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/device/AddressBook.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives a contact controller, an order controller and the picker between them against an address
// book with fixed entries. SetUp injects lambdas that answer from fixture fields, so a test steers
// sign-in and server matches by setting `signedIn` and `matches`, then reads back `sentNumbers`,
// the contacts and the order. Controllers are also registered as global instances, which TearDown
// must clear before the objects go.
class OrderContactsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The container must be open before the order controller takes it below.
        ASSERT_TRUE(store->openAll({ u"orders"_s }));
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        DataController::setInstance(data.get());
        Shop shop;
        shop.id = 3;
        shops.setCurrentShop(shop);
        Navigation::Hooks hooks;
        hooks.to = [](const QString &) {};
        Navigation::install(hooks);
        OrderController::Dependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.orders = store->container(u"orders"_s);
        uses.messages = &messages;
        controller = std::make_unique<OrderController>(std::move(uses));
        // Gives the controller a fresh order, so tests can write to it through editOrder()
        // straight away.
        QCoro::waitFor(controller->newOrder());
        form.setServices({ .orders = controller.get(), .data = data.get(), .messages = &messages });
        // Four raw numbers reduce to two contacts: Joanna's differ only by spaces and both become
        // 677112233, Paul's becomes 699000111 and his blank one is dropped.
        book.setContacts({ { u"Joanna Eto"_s, { u" 677 11 22 33 "_s, u"677112233"_s } },
            { u"Paul"_s, { u"699 000 111"_s, QString() } } });
        ContactController::Dependencies contactUses;
        contactUses.book = &book;
        // Captures the fixture, not the value, so a test can flip `signedIn` after the controller
        // is built.
        contactUses.isLogged = [this] { return signedIn; };
        contactUses.match = [this](QStringList numbers) -> QCoro::Task<QList<Friend>> {
            sentNumbers = numbers;
            co_return matches;
        };
        contacts = std::make_unique<ContactController>(std::move(contactUses));
        ContactController::setInstance(contacts.get());
        picks.setOrders(controller.get());
    }
    // Each global instance is cleared before its object is destroyed, and the order controller
    // goes before the base class tears down the store it took its container from.
    void TearDown() override
    {
        ContactController::setInstance(nullptr);
        contacts.reset();
        controller.reset();
        DataController::setInstance(nullptr);
        Navigation::install({});
        ApiTest::TearDown();
    }

    QStringList phones() const
    {
        QStringList out;
        for (const Friend &f : contacts->contacts())
            out.append(f.phone);
        return out;
    }
    const Order &order() const { return controller->order(); }

    // Members are destroyed in reverse order, so the data hub goes before the shops it points to.
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> controller;
    OrderFormModel form;
    AddressBook book;
    std::unique_ptr<ContactController> contacts;
    OrderContacts picks;
    bool signedIn = true;
    QStringList sentNumbers;
    QList<Friend> matches;
};

TEST_F(OrderContactsTest, aGuestsBookIsNotReadAndAGrantedBookIsReadOnce)
{
    // Attached before the first fetch, so the zero counts cover every fetch of this test.
    QSignalSpy asked(contacts.get(), &ContactController::dialogRequested);
    signedIn = false;
    contacts->fetchContacts();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_TRUE(contacts->contacts().isEmpty());

    signedIn = true;
    // The match carries no name, so "Paul" on the merged contact can only have come from the book.
    Friend known;
    known.id = 12;
    known.friendId = 40;
    known.phone = u"699000111"_s;
    known.avatar = u"https://cdn.example/p.png"_s;
    matches = { known };
    ASSERT_TRUE(QCoro::waitFor(book.requestPermission({})));
    contacts->fetchContacts();
    WAIT_EQ(contacts->myFriends().size(), 1);
    // The first sync must settle before the second fetch, or the two could overlap.
    WAIT_FOR(!contacts->syncing());
    contacts->fetchContacts();
    EXPECT_EQ(asked.count(), 0);
    // Two entries of one number make one friend; blanks go.
    EXPECT_EQ(phones(), (QStringList { u"677112233"_s, u"699000111"_s }));
    EXPECT_EQ(contacts->contacts().first().name, u"Joanna Eto"_s);
    EXPECT_EQ(contacts->contacts().first().status, 1);
    // The server's match keeps the book's name; only the unmatched ask.
    EXPECT_EQ(contacts->contacts().at(1).id, 12);
    EXPECT_EQ(contacts->contacts().at(1).friendId, 40);
    EXPECT_EQ(contacts->contacts().at(1).name, u"Paul"_s);
    // Each match call overwrites `sentNumbers`, so this checks the latest list: Paul's number,
    // already matched, is not in it.
    WAIT_EQ(sentNumbers, QStringList { u"677112233"_s });
}

TEST_F(OrderContactsTest, aRefusedBookStaysUnreadAndTheDialogIsAskedFor)
{
    // The answer has to be set before the request that receives it.
    book.setAnswer(false);
    ASSERT_FALSE(QCoro::waitFor(book.requestPermission({})));
    QSignalSpy asked(contacts.get(), &ContactController::dialogRequested);
    contacts->fetchContacts();
    // Fatal on failure, because the next line indexes the first recorded signal.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), u"contactsPermission"_s);
    EXPECT_TRUE(contacts->permissionDenied());
    EXPECT_TRUE(contacts->contacts().isEmpty());
}

TEST_F(OrderContactsTest, theContactsTabListsTheBookSearchesByNameAndPicksACustomer)
{
    // A customer id planted beforehand, to show at the end what a pick leaves alone.
    controller->editOrder().customerId = 8;
    ASSERT_TRUE(QCoro::waitFor(book.requestPermission({})));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/OrderCustomerWidget.qml"_s),
        { { u"form"_s, QVariant::fromValue(&form) } }))
        << qPrintable(h.errors());
    // Shown, the block read the book.
    WAIT_EQ(contacts->contacts().size(), qsizetype(2));
    ASSERT_TRUE(h.click(u"customerRow"_s));
    WAIT_FOR(h.item(u"contactsTab"_s) && h.item(u"contactsTab"_s)->isVisible());
    ASSERT_TRUE(h.click(u"contactsTab"_s));
    WAIT_FOR(h.item(u"contact_677112233"_s) && h.item(u"contact_699000111"_s));
    // Matches inside a name and ignores case: "ANN" is found in "Joanna" but not in "Paul".
    ASSERT_TRUE(h.type(u"filterSearch"_s, u"ANN"_s));
    // Accepts either way of filtering, the row destroyed or merely hidden.
    WAIT_FOR(!h.item(u"contact_699000111"_s) || !h.item(u"contact_699000111"_s)->isVisible());
    ASSERT_TRUE(h.click(u"contact_677112233"_s));
    EXPECT_EQ(order().customerName, u"Joanna Eto"_s);
    EXPECT_EQ(order().contactPhone.value_or(QString()), u"677112233"_s);
    ASSERT_TRUE(order().customer);
    // Joanna has no server match, so the order gets a customer record with id 0 built from her
    // name and phone, while customerId stays at the planted 8.
    EXPECT_EQ(order().customer->id, 0);
    EXPECT_EQ(order().customerId, 8);
}

// A contact with a friendId takes the other path from Joanna's: it fills the order's user and
// leaves the customer fields as they were.
TEST_F(OrderContactsTest, aContactOfAUserBecomesTheOrdersUserAndKeepsTheTypedCustomer)
{
    controller->editOrder().customerName = u"Walk-in"_s;
    Friend known;
    known.id = 12;
    known.friendId = 40;
    known.name = u"Paul"_s;
    known.phone = u"699000111"_s;
    picks.pick(known);
    ASSERT_TRUE(order().user);
    // The user id is the contact's friendId (40), not its own id (12).
    EXPECT_EQ(order().userId, 40);
    EXPECT_EQ(order().user->phone, u"699000111"_s);
    EXPECT_EQ(order().customerName, u"Walk-in"_s);
    // Passes for a phone that is unset as well as for one that is set but empty.
    EXPECT_FALSE(order().contactPhone.has_value() && !order().contactPhone->isEmpty());
}

} // namespace
