// The wide delivery table against the fake server: what each page asks
// for, and the row menu by the delivery's status and the member's rights.

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/deliveries/pages/DeliveryTableModel.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Settles.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Wraps `rows`, raw JSON objects joined by commas, in the envelope of a list reply. The text is
// pasted in as it stands, so it must be valid JSON. The meta block is fixed: total reads 7 however
// many rows are passed, which lets a test tell the server's total from the number of rows held.
QByteArray deliveriesPage(const QString &rows)
{
    return (u"{\"data\":["_s + rows
        + u"],\"meta\":{\"to\":1,\"page\":2,\"per_page\":20,\"current_page\":1,\"total\":7}}"_s)
        .toUtf8();
}

// Drives a real table model over a real controller, with the hub and store behind them and only
// the server faked. Tests act on `table`, then read the outgoing requests through listRequests()
// and the row menus through actionsOf().
class DeliveryTableTest : public ApiTest
{
protected:
    // Builds from the bottom up, since each layer takes pointers to the one before: store, hub,
    // current shop, controller, table. The base set-up comes first because the store's path is
    // taken from dir().
    void SetUp() override
    {
        ApiTest::SetUp();
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        // The same id is given to the table below and stands in the served rows' shop_id.
        shop.id = 3;
        shops.setCurrentShop(shop);
        ListDependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.messages = &messages;
        uses.translator = Translator::instance();
        // Stays true in every test, so the menu case without "process" shows that being shop admin
        // does not by itself bring the changing actions back.
        uses.isShopAdmin = [] { return true; };
        // Looks `rights` up at each call, so a test can change the set after the controller is
        // built. The second argument is ignored.
        uses.can = [this](const QString &action, const QString &) { return rights.contains(action); };
        deliveries = std::make_unique<DeliveryController>(std::move(uses));
        table = std::make_unique<DeliveryTableModel>(deliveries.get());
        table->setShopIdInt(3);
    }
    // The table was given a raw pointer to the controller, so it goes first. Both go while the
    // members they were wired to, such as `rights` and `messages`, are still alive.
    void TearDown() override
    {
        table.reset();
        deliveries.reset();
        ApiTest::TearDown();
    }
    // Keeps the server's order, so last() is the newest list request. The path must match exactly;
    // requests for a single delivery are left out.
    QList<FakeRequest> listRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/deliveries")
                out.append(r);
        return out;
    }
    // An entry that holds another type would give a default OrderRowAction, which shows up as a
    // mismatch in the compared list.
    QStringList actionsOf(int row) const
    {
        QStringList out;
        for (const QVariant &entry : table->rowActions(row))
            out.append(entry.value<OrderRowAction>().action);
        return out;
    }

    // Members are destroyed in reverse order, so `shops` must stay declared before `data`, which
    // keeps its address.
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<DeliveryController> deliveries;
    std::unique_ptr<DeliveryTableModel> table;
    QSet<QString> rights { u"create"_s, u"process"_s };
};

// The request count is the thread through this test: 1 after the load, 2 and 3 after the two
// sorts, 4 after the page size changes.
TEST_F(DeliveryTableTest, sortsAndPageSizesAskAgainFromTheFirstPageAndAMissingReplyShowsNone)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(deliveriesPage(
            uR"({"id":1,"reference":"D1","status":0,"shop_id":3,"total_amount":2500,"receiver":{"id":4,"name":"Ann"}})"_s)));
    QCoro::waitFor(table->table()->load(QString()));
    ASSERT_EQ(listRequests().size(), 1);
    const FakeRequest first = listRequests().first();
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"20"_s);
    // The first page is asked for as 0, although the reply calls it current_page 1.
    EXPECT_EQ(first.queryValue(u"page"_s), u"0"_s);
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_EQ(first.queryValue(u"direction"_s), u"DESC"_s);
    EXPECT_EQ(first.queryValue(u"statuses"_s), u"[]"_s);
    ASSERT_EQ(table->table()->rowCount(), 1);
    const DeliveryTableRow row = table->table()->rows().first();
    EXPECT_EQ(row.receiver.text, u"Ann"_s);
    EXPECT_EQ(row.receiver.reference, u"D1"_s);
    EXPECT_EQ(row.act.text, u"(0)"_s);
    // Dates the delivery does not hold stay empty.
    EXPECT_TRUE(row.deliveredAt.isEmpty());
    EXPECT_TRUE(row.expectedAt.isEmpty());
    // The total comes from the reply's meta block, not from the single row.
    EXPECT_DOUBLE_EQ(table->totalNumber(), 7);

    // The receiver column: ascending, then descending, each from the first page.
    const int receiver = 2;
    // The index is fixed by hand; this stops the test if the columns move, before it sorts by the
    // wrong one.
    ASSERT_EQ(table->table()->columnKey(receiver), u"receiver"_s);
    table->table()->cycleSort(receiver);
    // The count alone is not enough: the request can be logged before its reply has reached the
    // table, so loading must have ended too.
    ASSERT_TRUE(settles([&] { return listRequests().size() == 2 && !table->table()->loading(); }));
    EXPECT_EQ(listRequests().last().queryValue(u"order_by"_s), u"receiver"_s);
    EXPECT_EQ(listRequests().last().queryValue(u"direction"_s), u"ASC"_s);
    EXPECT_EQ(listRequests().last().queryValue(u"page"_s), u"0"_s);
    table->table()->cycleSort(receiver);
    ASSERT_TRUE(settles([&] { return listRequests().size() == 3 && !table->table()->loading(); }));
    EXPECT_EQ(listRequests().last().queryValue(u"direction"_s), u"DESC"_s);
    // The first two columns do not sort.
    EXPECT_FALSE(table->table()->columnSortable(1));

    table->table()->setPageSize(50);
    ASSERT_TRUE(settles([&] { return listRequests().size() == 4 && !table->table()->loading(); }));
    EXPECT_EQ(listRequests().last().queryValue(u"per_page"_s), u"50"_s);

    server.reset();
    // The table still holds one row here, so the zero below proves that a failed reload clears the
    // old rows.
    server.on("GET", u"/api/deliveries"_s, FakeReply::noReply());
    table->reload();
    // A request without a reply may be tried again.
    ASSERT_TRUE(settles([&] { return listRequests().size() >= 1 && !table->table()->loading(); }));
    EXPECT_EQ(table->table()->rowCount(), 0);
}

// Each case loads a page of one delivery and compares row 0's whole menu, order included. With the
// right held, a sent delivery loses "edit" at status 2, then "next" and "cancel" at status 3.
TEST_F(DeliveryTableTest, theRowMenuFollowsTheStatusAndTheRights)
{
    struct Case
    {
        const char *row; // the delivery as the server sends it
        bool mayUpdate;
        QStringList actions;
    };
    const QList<Case> cases {
        { R"({"id":1,"reference":"D1","status":0,"shop_id":3})", true,
            { u"next"_s, u"view"_s, u"edit"_s, u"print"_s, u"cancel"_s, u"share"_s } },
        // Until the parcel has arrived, it may be cancelled.
        { R"({"id":2,"reference":"D2","status":1,"shop_id":3})", true,
            { u"next"_s, u"view"_s, u"edit"_s, u"print"_s, u"cancel"_s, u"share"_s } },
        { R"({"id":3,"reference":"D3","status":2,"shop_id":3})", true,
            { u"next"_s, u"view"_s, u"print"_s, u"cancel"_s, u"share"_s } },
        { R"({"id":4,"reference":"D4","status":3,"shop_id":3})", true,
            { u"view"_s, u"print"_s, u"share"_s } },
        // Cancelled: no step and no change.
        { R"({"id":5,"reference":"D5","status":-1,"shop_id":3})", true,
            { u"view"_s, u"print"_s, u"share"_s } },
        // Never sent: nothing to step or view; it may be edited and cancelled.
        { R"({"reference":"D6","status":0,"shop_id":3})", true,
            { u"edit"_s, u"print"_s, u"cancel"_s, u"share"_s } },
        // Without the right to change deliveries, only looking, printing and sharing.
        { R"({"id":7,"reference":"D7","status":0,"shop_id":3})", false,
            { u"view"_s, u"print"_s, u"share"_s } },
    };
    for (const Case &c : cases) {
        // The set outlives each case, so the right is put back as well as taken away; otherwise a
        // case placed after one without it would inherit the loss.
        if (c.mayUpdate)
            rights.insert(u"process"_s);
        else
            rights.remove(u"process"_s);
        server.reset();
        server.on("GET", u"/api/deliveries"_s, FakeReply::json(deliveriesPage(QString::fromUtf8(c.row))));
        QCoro::waitFor(table->table()->load(QString()));
        // Without a row the menu checks mean nothing, so this ends the test, while a wrong menu
        // below lets the remaining cases run.
        ASSERT_EQ(table->table()->rowCount(), 1) << c.row;
        EXPECT_EQ(actionsOf(0), c.actions) << c.row;
        // A step offered always names itself.
        for (const QVariant &entry : table->rowActions(0))
            EXPECT_NE(entry.value<OrderRowAction>().text, u"-"_s) << c.row;
    }
}

} // namespace

// A tap on a row's receiver picture narrows the list to that receiver, a
// second one gives it up; each asks for the first page again.
TEST_F(DeliveryTableTest, theReceiverPictureTogglesItsReceiverInTheFilter)
{
    server.on("GET", u"/api/deliveries"_s,
        FakeReply::json(deliveriesPage(
            uR"({"id":1,"reference":"D1","status":0,"shop_id":3,"total_amount":2500,"receiver_id":4,"receiver":{"id":4,"name":"Ann"}})"_s)));
    QCoro::waitFor(table->table()->load(QString()));
    ASSERT_EQ(table->table()->rowCount(), 1);
    // The first pass chooses receiver 4, the second gives it up.
    for (const bool chosen : { true, false }) {
        // Counted afresh in each pass, so the wait expects exactly one new request: 1 to 2, then 2
        // to 3.
        const qsizetype before = listRequests().size();
        table->toggleReceiver(0);
        ASSERT_TRUE(
            settles([&] { return listRequests().size() == before + 1 && !table->table()->loading(); }));
        EXPECT_EQ(deliveries->chosen(u"receivers"_s).size(), chosen ? 1 : 0);
        // A null QString equals an empty one, so the second pass accepts a missing parameter or a
        // blank one.
        EXPECT_EQ(listRequests().last().queryValue(u"receivers"_s), chosen ? u"[4]"_s : QString());
        EXPECT_EQ(listRequests().last().queryValue(u"page"_s), u"0"_s);
        // The next pass taps row 0 again, so the filtered reply must have left a row there.
        ASSERT_EQ(table->table()->rowCount(), 1);
    }
}
