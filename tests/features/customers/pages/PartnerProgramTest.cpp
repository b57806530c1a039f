// Customers and suppliers as the running program makes them: start-up's
// controllers, hub and store, its router and window, over the fake server.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/json/JsonDoc.h"
#include "database/objectbox/ObjectBox.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/stocks/StockApp.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Warehouse.h"
#include "platform/ProgramServices.h"
#include "screens/HomeActions.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "utils/Router.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fills the placeholders one after another: `%1` stands twice, so id 12 gives both `"id":12` and
// phone `612`, then the name and the status follow. The name goes in unescaped and before the
// status, so it must hold no quote, backslash or `%` marker.
QByteArray customerJson(qint64 id, const QString &name, qint64 status = 0)
{
    return u"{\"id\":%1,\"name\":\"%2\",\"phone\":\"6%1\",\"status\":%3,\"shop_id\":3}"_s.arg(id)
        .arg(name)
        .arg(status)
        .toUtf8();
}

// Customers 1 to `n`, named by their id.
QList<QByteArray> someCustomers(qint64 n)
{
    // Ids run from 1, so the row at index i has id i + 1; the merge check below relies on that
    // when it reads customer 12 at index 11.
    QList<QByteArray> rows;
    for (qint64 id = 1; id <= n; ++id)
        rows.append(customerJson(id, u"Customer %1"_s.arg(id)));
    return rows;
}

// Wraps the rows in the paged reply. The total is 57 however few rows are given, so a label
// showing 57 can only have read the meta part, not counted the rows.
QByteArray page(const QList<QByteArray> &rows, qint64 to, qint64 currentPage = 1)
{
    QByteArray joined;
    for (const QByteArray &row : rows)
        joined += (joined.isEmpty() ? "" : ",") + row;
    return "{\"data\":[" + joined + "],\"meta\":{\"to\":" + QByteArray::number(to)
        + ",\"per_page\":20,\"current_page\":" + QByteArray::number(currentPage) + ",\"total\":57}}";
}

// Fixture whose real set-up is `start()`, called by each test as its first step, because the
// window's size and the user's rights differ from test to test. The narrow windows are checked
// through `customersList`, the wide ones through `customersTable`.
class PartnerProgramTest : public ProgramWindowTest
{
protected:
    void start(int width, int height, bool asAdmin = true)
    {
        // Runs here because the `SetUp` override below is empty, and ahead of `startProgram`, so
        // the temporary directory is there when the program starts.
        TempDir::SetUp();
        // A failed ASSERT returns only from the function it stands in. This wrapper stops
        // `start()`, and the same wrapper around `start()` stops the test.
        ASSERT_NO_FATAL_FAILURE(startProgram(width, height));
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        signInAsShopOwner(shop, asAdmin);
        // Fetched only once the program has started; a missing controller ends the test here
        // instead of crashing at its first use.
        customers = CustomerController::instance();
        ASSERT_NE(customers, nullptr);
        ASSERT_NE(SupplierController::instance(), nullptr);
        // Opening the list and saving a customer both ask for the shop's counters, so the reply is
        // in place before any page opens.
        server.on("GET", u"/api/v1/shops/3"_s,
            FakeReply::json("{\"id\":3,\"currency_code\":\"XAF\",\"customers_count\":4}"));
    }
    void SetUp() override { }
    // Looks the view up anew at each call, since a route change can replace the page. It gives
    // null while no table is shown or when the model is of another type, which is why the waits
    // test `table()` before using it.
    PagedTableModel *table() const
    {
        QQuickItem *view = find(u"customersTable"_s);
        return view ? view->property("model").value<PagedTableModel *>() : nullptr;
    }

    // Null until `start()` has run; the fixture does not own it.
    CustomerController *customers = nullptr;
};

TEST_F(PartnerProgramTest, theListAsksItsFirstPageInOrderMergesPagesAndAsksTheNextOnceAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(start(390, 844));
    server.on("GET", u"/api/customers"_s, FakeReply::json(page(someCustomers(12), 2)));
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(server.requestsTo("GET", u"/api/customers"_s).size() == 1);
    const FakeRequest request = server.requestsTo("GET", u"/api/customers"_s).first();
    QStringList keys;
    for (const auto &item : request.query.queryItems())
        keys.append(item.first);
    // Comparing lists checks the order of the keys as well as their presence, so adding, dropping
    // or moving a query parameter fails here.
    EXPECT_EQ(keys,
        (QStringList { u"id"_s, u"per_page"_s, u"shop_id"_s, u"to"_s, u"total"_s, u"page"_s,
            u"current_page"_s, u"term"_s, u"order_by"_s, u"direction"_s, u"my"_s, u"api"_s, u"shop"_s }));
    EXPECT_EQ(request.queryValue(u"shop_id"_s), u"3"_s);
    EXPECT_EQ(request.queryValue(u"order_by"_s), u"updated_at"_s);
    // The shop's counters are asked for beside it.
    WAIT_FOR(!server.requestsTo("GET", u"/api/v1/shops/3"_s).isEmpty());
    EXPECT_EQ(server.requestsTo("GET", u"/api/v1/shops/3"_s).first().queryValue(u"customer"_s), u"1"_s);
    WAIT_FOR(find(u"customersList"_s) && find(u"customersList"_s)->property("count").toInt() == 12);
    WAIT_EQ(find(u"customersTotal"_s) ? find(u"customersTotal"_s)->property("text").toString() : QString(),
        u"Total: 57"_s);

    // The end of the list asks for the next page, once; its rows merge by id.
    server.reset();
    // Row 12 is already in the list and row 13 is new, so merging by id gives 13 rows where
    // appending would give 14. The 100 ms delay keeps the first request unanswered while the
    // second `movementEnded` arrives.
    server.on("GET", u"/api/customers"_s,
        FakeReply::json(page({ customerJson(12, u"Renamed"_s), customerJson(13, u"Customer 13"_s) }, 0, 2))
            .delayed(100));
    QQuickItem *list = find(u"customersList"_s);
    // Setting `contentY` from code is not a user's movement and does not raise `movementEnded`, so
    // the signal is raised by name. Twice in a row, with no wait between, it must still lead to
    // one request.
    list->setProperty("contentY", list->property("contentHeight").toReal());
    QMetaObject::invokeMethod(list, "movementEnded");
    QMetaObject::invokeMethod(list, "movementEnded");
    WAIT_FOR(list->property("count").toInt() == 13);
    EXPECT_EQ(server.requestsTo("GET", u"/api/customers"_s).size(), 1);
    EXPECT_EQ(server.requestsTo("GET", u"/api/customers"_s).first().queryValue(u"page"_s), u"2"_s);
    // Index 11 is customer 12: the merge has replaced the row in its old place, not moved it to
    // the end.
    EXPECT_EQ(DataController::instance()->customerList().records().at(11).name, u"Renamed"_s);
}

namespace {

// What Qt itself prints while a case runs (it names no QML file).
class QtWarnings
{
public:
    // Listens from construction to destruction, then puts the former handler back. Qt takes a
    // plain function pointer, so the handler and its state are static, and only one object of this
    // class may be alive at a time.
    QtWarnings() { s_before = qInstallMessageHandler(&QtWarnings::handler); }
    ~QtWarnings() { qInstallMessageHandler(s_before); }
    // A copy would put the former handler back a second time when destroyed.
    QtWarnings(const QtWarnings &) = delete;
    QtWarnings &operator=(const QtWarnings &) = delete;
    static QStringList seen() { return s_lines; }

private:
    // Keeps warnings only, but passes messages of every type on to the former handler, so the
    // test's log still shows them all.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg)
            s_lines.append(text);
        s_before(type, context, text);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_before = nullptr;
};

} // namespace

// The list opened again over the rows it holds: its header is made with
// rows in the view. A move of the view while the header was being made had
// Qt make the header again inside its own making, which finished that
// making twice, from inside itself (Qt's count of the creations going on
// fell below none).
TEST_F(PartnerProgramTest, theListOpenedAgainOverItsRowsMakesItsHeaderOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(390, 844));
    // Twelve rows are loaded on the first visit, so that the second visit finds them already held.
    server.on("GET", u"/api/customers"_s, FakeReply::json(page(someCustomers(12), 12)));
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(find(u"customersList"_s) && find(u"customersList"_s)->property("count").toInt() == 12);
    // Going to the suppliers takes the customers page down, so the next `offAll` has to build the
    // list and its header anew.
    startUp->router()->offAll(u"/businesses/3/suppliers?&shop_id=3"_s);
    WAIT_FOR(find(u"suppliersList"_s) != nullptr);

    // Installed after the first opening, so that only messages from the second one are gathered.
    const QtWarnings warnings;
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(find(u"customersList"_s) && find(u"customersList"_s)->property("count").toInt() == 12);
    // Lets a frame pass before the messages are read, so that those printed while the page is laid
    // out are counted too.
    ASSERT_TRUE(nextFrame(window));
    // Keeps only the lines with this text; an unrelated warning does not fail the test.
    const QStringList twice = QtWarnings::seen().filter(u"Cannot create new component instance"_s);
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u"\n"_s).toStdString();
    // The list still stands at its top, its header over the first row.
    QQuickItem *list = find(u"customersList"_s);
    // In a ListView the header lies before the first row, so the content can start at a negative
    // `originY`. The top is therefore `contentY` equal to `originY`, not to zero.
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), list->property("originY").toDouble());
}

TEST_F(PartnerProgramTest, offlineTheRowsAndTheCountComeFromTheStoreAndABranchNarrowsBothLists)
{
    ASSERT_NO_FATAL_FAILURE(start(390, 844));
    objectbox::ObjectBox &box = *startUp->objectBox();
    for (qint64 id = 1; id <= 3; ++id) {
        Customer c;
        c.id = id;
        c.name = u"Stored %1"_s.arg(id);
        c.shopId = 3;
        // Customers 1 and 2 belong to branch 5 and customer 3 to branch 6, while only supplier 1
        // belongs to branch 5. Choosing branch 5 must leave 2 customers and 1 supplier, and the
        // differing counts show that each list is narrowed by its own rows.
        c.warehouseId = id == 3 ? 6 : 5;
        c.toObjectBox(*box.store);
        Supplier s;
        s.id = id;
        s.name = u"Supplier %1"_s.arg(id);
        s.shopId = 3;
        s.warehouseId = id == 1 ? 5 : 6;
        s.toObjectBox(*box.store);
    }
    // The mode and the branch are set before a page opens, so the first load already reads the
    // store and is already narrowed.
    DataController::instance()->setMode(DataController::Offline);
    Warehouse branch;
    branch.id = 5;
    branch.name = u"Centre"_s;
    StockController::instance()->setChosenBranches({ branch });
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(find(u"customersList"_s) && find(u"customersList"_s)->property("count").toInt() == 2);
    // The total must follow the branch too: 2, not the 3 customers stored.
    EXPECT_EQ(customers->localPagination().total, 2);
    startUp->router()->offAll(u"/businesses/3/suppliers?&shop_id=3"_s);
    WAIT_FOR(find(u"suppliersList"_s) && find(u"suppliersList"_s)->property("count").toInt() == 1);
    EXPECT_EQ(SupplierController::instance()->localPagination().total, 1);
    EXPECT_TRUE(server.requestsTo("GET", u"/api/customers"_s).isEmpty());
    EXPECT_TRUE(server.requestsTo("GET", u"/api/suppliers"_s).isEmpty());
}

TEST_F(PartnerProgramTest, theHomesNewCustomerOpensAFreshFormWhoseSaveRefreshesTheListAndTheCounters)
{
    ASSERT_NO_FATAL_FAILURE(start(1440, 900));
    server.on("GET", u"/api/customers"_s, FakeReply::json(page({}, 0)));
    // Leaves another customer in the controller's form, so the empty name field below proves that
    // `prepare` has started a fresh record.
    customers->edit(Customer::fromJson(JsonDoc::parse(customerJson(9, u"Earlier"_s)).root()));
    HomeActions actions(*programServices());
    actions.prepare(u"New Customer"_s);
    startUp->router()->offAll(actions.routeFor(u"New Customer"_s, 3, 77));
    WAIT_FOR(find(u"customerFormPage"_s) && find(u"customerField_name"_s));
    EXPECT_TRUE(find(u"customerField_name"_s)->property("text").toString().isEmpty());
    EXPECT_TRUE(find(u"customerContactTile"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(denyTheAddressBook());

    // An empty name is refused before anything is sent.
    ASSERT_TRUE(click(u"customerFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please add customer name"_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/customers"_s).isEmpty());

    customers->setText(u"name"_s, u"Dora"_s);
    WAIT_EQ(find(u"customerField_name"_s)->property("text").toString(), u"Dora"_s);
    // Replies added for one method and path are used in the order they were added: the first save
    // gets customer 21, the later one gets no reply.
    server.on("POST", u"/api/customers"_s, FakeReply::json(customerJson(21, u"Dora"_s)));
    // The next save finds no server.
    server.on("POST", u"/api/customers"_s, FakeReply::noReply());
    // The counters may have been asked for already, so the wait below looks for a count above this
    // one instead of for any request.
    const qsizetype shopsBefore = server.requestsTo("GET", u"/api/v1/shops/3"_s).size();
    ASSERT_TRUE(click(u"customerFormSave"_s));
    WAIT_EQ(lastMessage(), u"Customer saved successfully."_s);
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo("POST", u"/api/customers"_s).first().body).object();
    EXPECT_EQ(body.value(u"name"_s).toString(), u"Dora"_s);
    EXPECT_EQ(body.value(u"shop_id"_s).toInteger(), 3);
    WAIT_FOR(!server.requestsTo("GET", u"/api/customers"_s).isEmpty());
    WAIT_FOR(server.requestsTo("GET", u"/api/v1/shops/3"_s).size() > shopsBefore);
    // Saved: the action button joins "Save", the contact tile goes.
    WAIT_FOR(find(u"customerActionButton"_s));
    EXPECT_EQ(find(u"customerContactTile"_s), nullptr);

    // A status action, confirmed, posts {} and its reply replaces the row.
    server.on("POST", u"/api/customer/action/lead/21"_s, FakeReply::json(customerJson(21, u"Dora"_s, 0)));
    // The action's path ends in 21, the id given by the save's reply, so the form must have taken
    // over the saved record for this request to match.
    ASSERT_TRUE(click(u"customerActionButton"_s));
    WAIT_FOR(find(u"customerAction_2"_s));
    ASSERT_TRUE(click(u"customerAction_2"_s));
    confirm(u"partnerConfirmProceed"_s);
    WAIT_FOR(!server.requestsTo("POST", u"/api/customer/action/lead/21"_s).isEmpty());
    EXPECT_EQ(server.requestsTo("POST", u"/api/customer/action/lead/21"_s).first().body, "{}");
    // Waits for the action to finish, so that its reply cannot arrive after `newRecord` has
    // replaced the customer in the form.
    WAIT_FOR(!customers->busy());

    // Without a reply the customer stays on this machine and is said so.
    customers->newRecord();
    customers->setText(u"name"_s, u"Offline Olga"_s);
    customers->save(false);
    WAIT_EQ(lastMessage(), u"No internet connection. The customer was saved on this machine."_s);
    // Dora, saved with a reply, and Olga, saved without one, should both be in the store; the
    // lower bound leaves room for other rows.
    EXPECT_GE(startUp->objectBox()->customerBox.count(), 2u);
}

TEST_F(PartnerProgramTest, theTableSortsSavesACellSilentlyPutsARefusedOneBackAndDeletesOnceConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(start(1440, 900));
    server.on("GET", u"/api/customers"_s,
        FakeReply::json(page({ customerJson(1, u"Ann"_s), customerJson(2, u"Bob"_s) }, 2, 3)));
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(table() && table()->rowCount() == 2);
    const FakeRequest first = server.requestsTo("GET", u"/api/customers"_s).last();
    EXPECT_EQ(first.queryValue(u"page"_s), u"0"_s);
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at"_s);
    // The 3 matches the reply's `current_page` and 57 its total; the table itself holds only 2
    // rows.
    WAIT_EQ(find(u"customersDesktopCount"_s)->property("text").toString(), u"Total: 3/57"_s);

    // Sorting by the e-mail column asks for it, ascending then descending.
    const int email = 6;
    // The column numbers are fixed in this test, so a change in the column order stops it here and
    // not in a puzzling later check.
    ASSERT_EQ(table()->columnKey(email), u"email"_s);
    // Empties the record of requests, so that the size of 2 awaited below means one request for
    // each of the two sorts.
    server.reset();
    server.on("GET", u"/api/customers"_s,
        FakeReply::json(page({ customerJson(1, u"Ann"_s), customerJson(2, u"Bob"_s) }, 2)));
    table()->cycleSort(email);
    WAIT_FOR(!server.requestsTo("GET", u"/api/customers"_s).isEmpty() && !table()->loading());
    EXPECT_EQ(server.requestsTo("GET", u"/api/customers"_s).last().queryValue(u"order_by"_s), u"email"_s);
    EXPECT_EQ(server.requestsTo("GET", u"/api/customers"_s).last().queryValue(u"direction"_s), u"ASC"_s);
    table()->cycleSort(email);
    // Also waits for `loading()` to end, so that the edits that follow work on rows that no late
    // reply will replace.
    WAIT_FOR(server.requestsTo("GET", u"/api/customers"_s).size() == 2 && !table()->loading());
    EXPECT_EQ(server.requestsTo("GET", u"/api/customers"_s).last().queryValue(u"direction"_s), u"DESC"_s);

    // A cell saves the row silently; a refused save puts the cell back.
    const int phone = 4;
    // The server takes the first save and refuses the second.
    server.on("POST", u"/api/customers"_s, FakeReply::json(customerJson(1, u"Ann"_s)));
    server.on("POST", u"/api/customers"_s, FakeReply::error(422, u"Phone taken"_s));
    // With older messages gone, an empty `lastMessage()` after the save proves that it was silent.
    MessageService::instance()->clear();
    table()->editCell(0, phone, u"677"_s);
    // Read without waiting: the cell shows the new value before the server answers. The reply
    // itself carries phone 61, so a later look could differ.
    EXPECT_EQ(table()->data(table()->index(0, phone)).toString(), u"677"_s);
    WAIT_FOR(!server.requestsTo("POST", u"/api/customers"_s).isEmpty());
    const QJsonObject sent
        = QJsonDocument::fromJson(server.requestsTo("POST", u"/api/customers"_s).first().body).object();
    EXPECT_EQ(sent.value(u"phone"_s).toString(), u"677"_s);
    EXPECT_EQ(sent.value(u"id"_s).toInteger(), 1);
    WAIT_FOR(!customers->busy());
    EXPECT_EQ(lastMessage(), QString());
    // Row 1 is customer 2, whose phone is 62. The edit to 699 is refused with 422, and the cell
    // must return to the value read here.
    const QString before = table()->data(table()->index(1, phone)).toString();
    table()->editCell(1, phone, u"699"_s);
    WAIT_EQ(lastMessage(), u"Phone taken"_s);
    WAIT_EQ(table()->data(table()->index(1, phone)).toString(), before);

    // "Delete", confirmed, deletes and reads the table again.
    server.on("DELETE", u"/api/customers/2"_s, FakeReply::json("{}"));
    const qsizetype pages = server.requestsTo("GET", u"/api/customers"_s).size();
    // Rows count from zero, so `rowMenuButton_1` belongs to customer 2, the one named in the
    // DELETE path.
    ASSERT_TRUE(click(u"rowMenuButton_1"_s));
    WAIT_FOR(find(u"rowAction_delete"_s));
    ASSERT_TRUE(click(u"rowAction_delete"_s));
    confirm(u"partnerConfirmProceed"_s);
    WAIT_FOR(!server.requestsTo("DELETE", u"/api/customers/2"_s).isEmpty());
    WAIT_FOR(server.requestsTo("GET", u"/api/customers"_s).size() > pages);
}

TEST_F(PartnerProgramTest, aMemberWithoutTheRightsSeesNoneOfTheControlsThatChangeCustomers)
{
    ASSERT_NO_FATAL_FAILURE(start(1440, 900, false));
    // A member who may see the customers, and no more.
    Administrator member;
    member.id = 13;
    member.shopId = 3;
    // Ties the membership to the user who is signed in. It is registered and made current before
    // the page opens, so the controls are built under these rights.
    member.userId = AuthController::instance()->user().id;
    member.permissions = { u"view-Customer"_s };
    DataController::instance()->addAdministrator(member);
    ShopController::instance()->setCurrentAdministrator(member);
    server.on("GET", u"/api/customers"_s, FakeReply::json(page({ customerJson(1, u"Ann"_s) }, 0)));
    startUp->router()->offAll(u"/businesses/3/customers?&shop_id=3"_s);
    WAIT_FOR(table() && table()->rowCount() == 1);
    // Checked only once the row is shown; before that, a missing button could just mean that the
    // page was not ready.
    EXPECT_EQ(find(u"customersAdd"_s), nullptr);
    EXPECT_FALSE(find(u"customersTable"_s)->property("editable").toBool());
    EXPECT_EQ(find(u"customerActionButton"_s), nullptr);
    // A deep link to the form offers no "Save".
    startUp->router()->offAll(u"/businesses/3/edit_customer/0?&shop_id=3"_s);
    WAIT_FOR(find(u"customerField_name"_s));
    EXPECT_EQ(find(u"customerFormSave"_s), nullptr);
    // Calls the controller directly, past the missing button: the refusal must come from `save`
    // itself, at once and without a request.
    customers->setText(u"name"_s, u"Eve"_s);
    customers->save(false);
    EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/customers"_s).isEmpty());
}

} // namespace

// A chosen picture opens the image editor; what it ends with becomes the
// customer's picture and goes to "/customers/", the server's copy taking
// its place. Closed without ending, it leaves the picture as it was.
TEST_F(PartnerProgramTest, aChosenPictureGoesThroughTheImageEditorBeforeItIsSent)
{
    ASSERT_NO_FATAL_FAILURE(start(390, 844));
    server.on("GET", u"/api/customers/9"_s,
        FakeReply::json(
            R"({"id":9,"name":"Dora","shop_id":3,"photo_id":5,"photo":{"id":5,"url":"http://127.0.0.1:1/old.png"}})"));
    server.on("POST", u"/api/fileupload"_s,
        FakeReply::json(R"({"id":44,"url":"http://127.0.0.1:1/new.png"})", 201));
    startUp->router()->offAll(u"/businesses/3/edit_customer/9?&shop_id=3"_s);
    // The name comes from the server's reply, so seeing "Dora" means that the customer, and photo
    // 5 with it, has been loaded.
    WAIT_FOR(find(u"customerField_name"_s)
        && find(u"customerField_name"_s)->property("text").toString() == u"Dora"_s);
    ASSERT_NO_FATAL_FAILURE(denyTheAddressBook());
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = filePath(u"face.png"_s);
    ASSERT_TRUE(red.save(file));
    // Raises the picture control's `changed` signal with a list of one path, standing in for a
    // user's choice of a file.
    const auto choose = [&] {
        QMetaObject::invokeMethod(
            find(u"customerPicture"_s), "changed", Q_ARG(QVariant, QVariantList { file }));
    };

    choose();
    WAIT_FOR(openPopup(u"customerPictureEditor"_s) != nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(!popupShown(u"customerPictureEditor"_s));
    // Closing with Escape must leave photo 5, the one loaded at the start.
    EXPECT_EQ(customers->customer().photoId, 5);

    choose();
    WAIT_FOR(openPopup(u"customerPictureEditor"_s) != nullptr);
    // The button can exist before it is usable, so the click waits until it is enabled.
    WAIT_FOR(find(u"editorDone"_s) && find(u"editorDone"_s)->isEnabled());
    ASSERT_TRUE(click(u"editorDone"_s));
    WAIT_FOR(!server.requestsTo("POST", u"/api/fileupload"_s).isEmpty());
    const FakeRequest sent = server.requestsTo("POST", u"/api/fileupload"_s).first();
    // `part` gives a pointer, so each part is asserted to exist before it is read.
    ASSERT_NE(sent.part("folder"), nullptr);
    EXPECT_EQ(sent.part("folder")->data, "/customers/");
    ASSERT_NE(sent.part("file"), nullptr);
    EXPECT_FALSE(sent.part("file")->data.isEmpty());
    // The id changes from 5 to 44, the one in the upload's reply, and the address follows it.
    WAIT_EQ(customers->customer().photoId, 44);
    EXPECT_EQ(customers->customer().photo->url, u"http://127.0.0.1:1/new.png"_s);
    WAIT_FOR(!popupShown(u"customerPictureEditor"_s));
    // Two pictures were chosen but one upload was made: the choice closed with Escape sent
    // nothing.
    EXPECT_EQ(server.requestsTo("POST", u"/api/fileupload"_s).size(), 1);
}
