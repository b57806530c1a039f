// The customers' and the suppliers' lists on the workflow frame, against
// the fake server, a fresh store and a fresh data hub.

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "models/people/Friend.h"
#include "providers/UploadProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/Settles.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only declared here, so running the tests over a controller with no specialization fails to
// compile instead of testing wrong paths. A specialization must supply the same member names as
// the two below, since the tests read them through K.
template<class C> struct Kind;

template<> struct Kind<CustomerController>
{
    using R = Customer;
    static inline const QString list = u"/api/customers"_s;
    static inline const QString statistics = u"/api/customers_statistics"_s;
    // Holds the full path the fake server matches, "/api" included. The tests append the record
    // id, while actionPath goes to the controller with neither "/api" nor id, so the controller
    // has to add both.
    static inline const QString action = u"/api/customer/action/lead/"_s;
    static inline const QString actionPath = u"/customer/action/lead/"_s;
    static inline const QString placed = u"Customer saved successfully."_s;
    static inline const QString emptyName = u"Please add customer name"_s;
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.customerBox.count()); }
    static const char *typeName() { return "customers"; }
};

template<> struct Kind<SupplierController>
{
    using R = Supplier;
    static inline const QString list = u"/api/suppliers"_s;
    static inline const QString statistics = u"/api/suppliers_statistics"_s;
    static inline const QString action = u"/api/supplier/action/inactive/"_s;
    static inline const QString actionPath = u"/supplier/action/inactive/"_s;
    static inline const QString placed = QString();
    static inline const QString emptyName = u"Please add supplier name"_s;
    static qsizetype stored(objectbox::ObjectBox &box) { return qsizetype(box.supplierBox.count()); }
    static const char *typeName() { return "suppliers"; }
};

// The first arg() fills both %1 markers, so the phone follows from the id: partnerJson(5, "Ann",
// 2) has phone "65", status 2 and shop 3. The name goes in unescaped, so pass names without
// quotes, backslashes or percent markers.
QByteArray partnerJson(qint64 id, const QString &name, qint64 status = 0)
{
    return u"{\"id\":%1,\"name\":\"%2\",\"phone\":\"6%1\",\"status\":%3,\"shop_id\":3}"_s.arg(id)
        .arg(name)
        .arg(status)
        .toUtf8();
}

// Wraps rows in a reply whose paging record is fixed except for "to". The tests steer paging with
// it: 1 lets more() ask for the next page even when the rows are empty, 0 marks the end. The total
// stays 9 whatever number of rows is passed.
QByteArray page(const QList<QByteArray> &rows, qint64 to)
{
    QByteArray joined;
    // The comma goes before every row but the first, so no rows give a valid "data":[].
    for (const QByteArray &row : rows)
        joined += (joined.isEmpty() ? "" : ",") + row;
    return "{\"data\":[" + joined + "],\"meta\":{\"to\":" + QByteArray::number(to)
        + ",\"per_page\":20,\"current_page\":1,\"total\":9}}";
}

// Every typed test runs once per controller on a new instance of this fixture. The tests write
// this-> and typename because the base class depends on the type parameter, and plain names would
// not be looked up in it.
template<class C> class PartnerListTest : public ApiTest
{
protected:
    using K = Kind<C>;
    using R = typename K::R;

    void SetUp() override
    {
        ApiTest::SetUp();
        // create() is a coroutine, and waitFor runs the event loop until it has finished, so the
        // store is ready before the data hub and the controller receive it. The file lies in the
        // test's own directory.
        objects = QCoro::waitFor(objectbox::ObjectBox::create(dir().filePath(u"quorvel.db"_s)));
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = 3;
        // Shop 3 is also the shop of named() and partnerJson() rows and the id passed to
        // loadData(), so the rows belong to the list under test. The form test relies on it when a
        // route names no shop.
        shops.setCurrentShop(shop);
        ListDependencies uses;
        uses.data = data.get();
        uses.shops = &shops;
        uses.objects = objects;
        uses.messages = &messages;
        // These three closures capture the fixture, not its values, so a test can change clock,
        // allowed or branches after SetUp and the controller sees the change at its next call. The
        // right's two arguments are ignored: one flag answers for all rights.
        uses.now = [this] { return clock; };
        uses.can = [this](const QString &, const QString &) { return allowed; };
        uses.chosenBranches = [this] { return branches; };
        uses.serviceBase = QUrl(u"https://service.example.test/api"_s);
        uses.uploads = &UploadProvider::instance();
        controller = std::make_unique<C>(std::move(uses));
    }
    void TearDown() override
    {
        // The controller was given plain pointers to the data hub, the shops and the messages, and
        // closures over the fixture, so it goes first, while all of them still exist.
        controller.reset();
        ApiTest::TearDown();
    }

    ListController<R> &list() { return controller->list(); }
    // The shared records of this type in the data hub. The tests read them to see what a load, a
    // save or an action left there, separately from the record being edited in the form.
    const QList<R> &hub() { return data->list<R>().records(); }
    // Gives the text of the newest message, or an empty string when there is none. It doesn't tell
    // a new message from one left by an earlier step, so the steps compared with it expect
    // different texts.
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    static R named(qint64 id, const QString &name, const QString &phone = {})
    {
        R r;
        r.id = id;
        r.name = name;
        r.phone = phone;
        r.shopId = 3;
        return r;
    }
    // Saves the current record from the form and waits for the reply.
    void saveAndSettle()
    {
        // The count is taken before the save because an idle controller alone proves nothing:
        // busy() could be false before the request went out. Use this helper just for saves that
        // reach the server; a refused save sends nothing and would fail the wait. A failed ASSERT
        // here leaves the helper, not the calling test.
        const qsizetype before = server.requestCount();
        controller->save(false);
        ASSERT_TRUE(settles([&] { return server.requestCount() > before && !controller->busy(); }));
    }

    // Declaration order matters: members are destroyed in reverse, so the data hub goes before the
    // shops it points to.
    std::shared_ptr<objectbox::ObjectBox> objects;
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<C> controller;
    // A fixed time, so that "today" and "this year" in the statistics queries give the same dates
    // on every run.
    QDateTime clock { QDate(2024, 3, 6), QTime(9, 7, 2) };
    bool allowed = true;
    QList<qint64> branches;
};

using Kinds = ::testing::Types<CustomerController, SupplierController>;
// Makes test names end in "customers" or "suppliers" instead of a bare type index.
struct KindNames
{
    template<class C> static std::string GetName(int) { return Kind<C>::typeName(); }
};
TYPED_TEST_SUITE(PartnerListTest, Kinds, KindNames);

TYPED_TEST(PartnerListTest, theListQueryKeepsThePagingOrderAndSendsOneStatusOnlyWhenChosen)
{
    using K = typename TestFixture::K;
    // An empty page with "to" at 1 leaves the list open for more, so the more() below does send a
    // request for page 2.
    this->server.on("GET", K::list, FakeReply::json(page({}, 1)));
    this->controller->loadData(3, false);
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 1 && !this->controller->loading(); }));
    // The next page keeps the list's order, whatever the reply's paging
    // record says ("id"): else rows would be skipped or shown twice.
    this->controller->more(3);
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 2 && !this->controller->loading(); }));
    EXPECT_EQ(this->server.lastRequest().queryValue(u"page"_s), u"2"_s);
    EXPECT_EQ(this->server.lastRequest().queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_EQ(this->server.lastRequest().queryValue(u"direction"_s), u"DESC"_s);
    this->controller->loadData(3, false);
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 3 && !this->controller->loading(); }));
    FakeRequest request = this->server.lastRequest();
    QStringList keys;
    for (const auto &item : request.query.queryItems())
        keys.append(item.first);
    // queryItems() keeps the order of the address, so this checks the order as well as the set of
    // keys. With no status chosen, neither "status" nor "statuses" may appear.
    EXPECT_EQ(keys,
        (QStringList { u"id"_s, u"per_page"_s, u"shop_id"_s, u"to"_s, u"total"_s, u"page"_s,
            u"current_page"_s, u"term"_s, u"order_by"_s, u"direction"_s, u"my"_s, u"api"_s, u"shop"_s }));
    EXPECT_EQ(request.queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_EQ(request.queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(request.queryValue(u"page"_s), u"1"_s);

    // A status, then a date range, join the query in that order.
    this->controller->setStatusTab(-1);
    // The range counts once this switch is on. The start then goes out with milliseconds, as
    // "2024-03-01 00:00:00.000". It adds no chip: the status chip is the single one expected
    // below.
    this->controller->setFilterByDate(true);
    this->controller->setDateStart(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    this->controller->loadData(3, false);
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 4 && !this->controller->loading(); }));
    request = this->server.lastRequest();
    EXPECT_EQ(request.queryValue(u"status"_s), u"-1"_s);
    EXPECT_EQ(request.queryValue(u"date_start"_s), u"2024-03-01 00:00:00.000"_s);
    EXPECT_FALSE(request.query.hasQueryItem(u"statuses"_s));
    // The status is a chip of its own, in its colour.
    ASSERT_EQ(this->controller->chips().size(), 1);
    const FilterChip chip = this->controller->chips().first().template value<FilterChip>();
    EXPECT_EQ(chip.label, TestFixture::R::getStatusTextByStatus(-1));
    EXPECT_EQ(chip.color, TestFixture::R::getStatusColorByStatus(-1));
    this->controller->removeChip(u"status"_s, -1);
    // Removing the chip also resets the tab: -100 is its value when no status is chosen, while -1
    // is a real status.
    EXPECT_EQ(this->controller->statusTab(), -100);
}

TYPED_TEST(PartnerListTest, pagesAreAskedOnceMergeByIdAndStopAtTheEnd)
{
    using K = typename TestFixture::K;
    // Id 1 is already in the hub under another name, so the reply must replace that row. Two rows
    // come back and the hub ends with two, not three.
    this->data->add(TestFixture::named(1, u"Old name"_s), false);
    // The delay keeps the first load under way while more() is called, which must then be dropped.
    // The "to" of 0 also makes this the last page, so the later more() sends nothing.
    this->server.on("GET", K::list,
        FakeReply::json(page({ partnerJson(1, u"Ann"_s, 1), partnerJson(2, u"Bob"_s) }, 0)).delayed(100));
    this->controller->loadData(3, false);
    this->controller->more(3);
    // Waiting for at least one request, not exactly one, lets a wrongly sent second request show
    // up in the next check as a wrong count instead of a timeout.
    ASSERT_TRUE(settles([&] { return this->server.requestCount() >= 1 && !this->controller->loading(); }));
    EXPECT_EQ(this->server.requestCount(), 1);
    ASSERT_EQ(this->hub().size(), 2);
    EXPECT_EQ(this->hub().at(0).name, u"Ann"_s);
    EXPECT_EQ(this->hub().at(1).id, 2);
    EXPECT_EQ(this->controller->rowsModel()->rowCount(), 2);
    this->controller->more(3);
    EXPECT_EQ(this->server.requestCount(), 1);

    // The phone list's search: the whole phone, or every word in the name.
    this->data->add(TestFixture::named(3, u"Ann Marie Bell"_s, u"699"_s), false);
    // Word order and case don't matter, but both words must be there: "Ann Marie Bell" matches,
    // while plain "Ann" lacks "marie" and drops out.
    this->controller->setSearch(u"marie ANN"_s);
    EXPECT_EQ(this->controller->rowsModel()->rowCount(), 1);
    this->controller->setSearch(u"699"_s);
    EXPECT_EQ(this->controller->rowsModel()->rowCount(), 1);
    this->controller->setSearch(QString());
    EXPECT_EQ(this->controller->rowsModel()->rowCount(), 3);
}

TYPED_TEST(PartnerListTest, offlineTheStoreGivesThePageAndItsCountNarrowedByTheChosenBranches)
{
    using R = typename TestFixture::R;
    for (qint64 id = 1; id <= 3; ++id) {
        R r = TestFixture::named(id, u"P%1"_s.arg(id));
        // Records 1 and 2 go to branch 5 and record 3 to branch 9, so choosing branch 5 must leave
        // two of the three.
        r.warehouseId = id == 3 ? 9 : 5;
        // Written straight to the store, past the hub, so the rows found in the hub later can only
        // have come from the offline load.
        this->list().traits().store(*this->objects, r);
    }
    this->data->setMode(DataController::Offline);
    this->branches = { 5 };
    this->controller->loadData(3, false);
    ASSERT_TRUE(settles([&] { return !this->controller->loadingLocal() && this->hub().size() == 2; }));
    EXPECT_EQ(this->list().localPagination.total, 2);
    EXPECT_EQ(this->server.requestCount(), 0);
    // The wide table's offline page agrees with the count.
    Pagination paging;
    // Twenty is more than the two matching rows, so the page holds them all and its row count must
    // equal the total.
    paging.perPage = 20;
    const auto table = QCoro::waitFor(this->list().tablePage(paging, 3));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->paging.total, 2);
    EXPECT_EQ(table->rows.size(), 2);
}

TYPED_TEST(PartnerListTest, aFormEditsACopyAndASaveTellsEachOutcome)
{
    using K = typename TestFixture::K;
    this->data->add(TestFixture::named(5, u"Ann"_s), false);
    this->controller->edit(TestFixture::named(5, u"Ann"_s));
    // Changes the form's record. The hub's row with the same id must keep its old name until a
    // save succeeds, also after the 422 reply below.
    this->controller->setText(u"name"_s, u"Ann B"_s);
    // The list shows the edit only once the server took it.
    EXPECT_EQ(this->hub().first().name, u"Ann"_s);

    this->server.on("POST", K::list, FakeReply::error(422, u"Phone taken"_s));
    this->saveAndSettle();
    EXPECT_EQ(this->lastMessage(), u"Phone taken"_s);
    EXPECT_EQ(this->hub().first().name, u"Ann"_s);

    // Clears the refused save from the request log, so the first request found below is the new
    // POST.
    this->server.reset();
    this->server.on("POST", K::list, FakeReply::json(partnerJson(5, u"Ann B"_s)));
    // A successful save loads the list again, so this route must answer too. It returns the same
    // id, which keeps the hub at one row.
    this->server.on("GET", K::list, FakeReply::json(page({ partnerJson(5, u"Ann B"_s) }, 0)));
    QSignalSpy saved(this->controller.get(), &PartnerController::saved);
    this->saveAndSettle();
    ASSERT_TRUE(settles([&] { return saved.count() == 1; }));
    EXPECT_EQ(this->hub().first().name, u"Ann B"_s);
    EXPECT_EQ(this->hub().size(), 1);
    // The first request is read, not the last, because the reloading GET may already have followed
    // the POST.
    const QJsonObject body = QJsonDocument::fromJson(this->server.requests().first().body).object();
    EXPECT_EQ(body.value(u"name"_s).toString(), u"Ann B"_s);
    EXPECT_EQ(body.value(u"id"_s).toInteger(), 5);
    // The two kinds differ here: a saved customer has a fixed message and a row in the local
    // store, a saved supplier has neither.
    if (K::placed.isEmpty()) {
        EXPECT_NE(this->lastMessage(), K::placed);
        EXPECT_EQ(K::stored(*this->objects), 0);
    } else {
        EXPECT_EQ(this->lastMessage(), K::placed);
        EXPECT_EQ(K::stored(*this->objects), 1);
    }
    // The form's save brings the list again from the server.
    ASSERT_TRUE(settles([&] { return !this->controller->loading(); }));
    EXPECT_TRUE(this->server.requestCount() >= 2);

    // An empty name, or a member without the right, sends nothing.
    this->server.reset();
    this->controller->newRecord();
    this->controller->save(false);
    EXPECT_EQ(this->lastMessage(), K::emptyName);
    this->controller->setText(u"name"_s, u"  "_s);
    // The name is still blank, yet the message expected is the one about the right, not the one
    // about the name.
    this->allowed = false;
    this->controller->save(false);
    EXPECT_EQ(this->lastMessage(), u"You are not allowed to do this."_s);
    EXPECT_EQ(this->server.requestCount(), 0);
}

TYPED_TEST(PartnerListTest, aSaveWithoutAReplyIsStoredForCustomersAndNeverLooksSavedForSuppliers)
{
    using K = typename TestFixture::K;
    this->server.on("POST", K::list, FakeReply::noReply());
    this->controller->newRecord();
    this->controller->setText(u"name"_s, u"New one"_s);
    this->saveAndSettle();
    // Without a reply a supplier is kept nowhere, neither in the hub nor in the store, and the
    // user sees an error. A customer is kept in both, with a message that it was saved on this
    // machine.
    if (K::placed.isEmpty()) {
        EXPECT_EQ(this->lastMessage(), u"An unknown error occurred. Please try again."_s);
        EXPECT_TRUE(this->hub().isEmpty());
        EXPECT_EQ(K::stored(*this->objects), 0);
    } else {
        EXPECT_EQ(this->lastMessage(), u"No internet connection. The customer was saved on this machine."_s);
        EXPECT_EQ(K::stored(*this->objects), 1);
        ASSERT_EQ(this->hub().size(), 1);
        EXPECT_EQ(this->hub().first().name, u"New one"_s);
    }
}

TYPED_TEST(PartnerListTest, aStatusActionPostsAnEmptyObjectAndItsReplyTakesTheRowsPlace)
{
    using K = typename TestFixture::K;
    const auto record = TestFixture::named(5, u"Ann"_s);
    this->data->add(record, false);
    this->server.on("POST", K::action + u"5"_s, FakeReply::json(partnerJson(5, u"Ann"_s, 2)));
    QSignalSpy done(this->controller.get(), &PartnerController::actionDone);
    this->controller->action(record, K::actionPath);
    ASSERT_TRUE(settles([&] { return done.count() == 1; }));
    EXPECT_EQ(this->server.lastRequest().body, "{}");
    EXPECT_EQ(this->hub().first().status, 2);
    EXPECT_FALSE(this->messages.loaderOpen());

    this->server.reset();
    this->server.on("POST", K::action + u"5"_s, FakeReply::error(500));
    this->controller->action(record, K::actionPath);
    // actionDone comes after a failure as well, so a listener can't take it as success. The row
    // keeps status 2 from the earlier reply.
    ASSERT_TRUE(settles([&] { return done.count() == 2; }));
    EXPECT_EQ(this->lastMessage(), u"An unknown error occurred. Please try again."_s);
    EXPECT_EQ(this->hub().first().status, 2);

    // Without the right nothing is posted, nor deleted.
    this->server.reset();
    this->allowed = false;
    this->controller->action(record, K::actionPath);
    QSignalSpy removed(this->controller.get(), &PartnerController::removed);
    this->controller->remove(5);
    // No wait is needed: a refused removal emits its signal before remove() returns, with false as
    // the first argument.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_FALSE(removed.first().first().toBool());
    EXPECT_EQ(this->server.requestCount(), 0);
}

TYPED_TEST(PartnerListTest, aDeletionSaysWhetherTheServerTookIt)
{
    using K = typename TestFixture::K;
    QSignalSpy removed(this->controller.get(), &PartnerController::removed);
    this->server.on("DELETE", K::list + u"/5"_s, FakeReply::json("{}"));
    // The hub holds no record 5 here, so the deletion goes to the server by id alone. The signal's
    // first argument carries the outcome, true for the reply and false for the 500.
    this->controller->remove(5);
    ASSERT_TRUE(settles([&] { return removed.count() == 1; }));
    EXPECT_TRUE(removed.at(0).first().toBool());
    this->server.reset();
    this->server.on("DELETE", K::list + u"/5"_s, FakeReply::error(500));
    this->controller->remove(5);
    ASSERT_TRUE(settles([&] { return removed.count() == 2; }));
    EXPECT_FALSE(removed.at(1).first().toBool());
    EXPECT_FALSE(this->messages.loaderOpen());
}

TYPED_TEST(PartnerListTest, statisticsCountTheRowsAndGroupARangeBySpan)
{
    using K = typename TestFixture::K;
    QStringList groups;
    for (const ChartTab &tab : this->list().tabs())
        groups.append(tab.groupBy);
    EXPECT_EQ(groups, (QStringList { u"hour"_s, u"day_of_week"_s, u"day_of_month"_s, u"month"_s }));
    // The hour tab starts at midnight of the clock's day, 6 March, and the month tab below at 1
    // January of the clock's year.
    const QueryMap today = this->list().statisticsQuery(u"hour"_s, 3);
    EXPECT_EQ(today.value(u"date_start"_s), u"2024-03-06 00:00:00.000"_s);
    EXPECT_FALSE(today.keys().contains(u"statuses"_s));
    EXPECT_FALSE(today.keys().contains(u"status"_s));
    EXPECT_EQ(
        this->list().statisticsQuery(u"month"_s, 3).value(u"date_start"_s), u"2024-01-01 00:00:00.000"_s);

    // The spans sit on the limits: 7 days is the longest grouped by day of week, and 365 the
    // longest by month, as 366 already gives years. The -7 row puts the end before the start and
    // must still give a usable group.
    const struct
    {
        int days;
        const char *group;
    } spans[] = { { 7, "day_of_week" }, { 31, "day_of_month" }, { 365, "month" }, { 366, "year" },
        { -7, "day_of_week" } };
    this->list().filterByDate = true;
    for (const auto &span : spans) {
        this->list().dateStart = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        this->list().dateEnd = this->list().dateStart.addDays(span.days);
        // With a date range on, the four usual tabs give way to a single one, grouped to suit the
        // span.
        ASSERT_EQ(this->list().tabs().size(), 1);
        EXPECT_EQ(this->list().tabs().first().groupBy, QString::fromLatin1(span.group)) << span.days;
    }

    // Counts arrive both as numbers and as text. The text "3" must be read as 3, and both kinds of
    // zero are left out, so three entries give one point.
    this->server.on("GET", K::statistics,
        FakeReply::json("[{\"label\":1,\"title\":1,\"count\":\"3\"},{\"label\":2,\"title\":2,\"count\":0},{"
                        "\"label\":3,\"title\":3,\"count\":\"0\"}]"));
    const auto points = QCoro::waitFor(this->list().points(u"month"_s, 3));
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 1);
    // A partner has no amount to add up here, so the point's total is the same 3 as its count.
    EXPECT_DOUBLE_EQ(points->first().total, 3);
    EXPECT_EQ(points->first().count, 3);
}

TYPED_TEST(PartnerListTest, theFormOpensTheRouteRecordAFreshOneOrSaysItCannot)
{
    using K = typename TestFixture::K;
    // Route values come as text. An id of "0" or "null" opens a fresh record with state 1, and
    // "x1", which is no number, gives state 2. None of these asks the server.
    this->controller->open(u"0"_s, u"7"_s);
    EXPECT_EQ(this->controller->openState(), 1);
    EXPECT_EQ(this->controller->list().current().shopId, 7);
    // Without a shop id the current shop's is taken.
    this->controller->open(u"null"_s, QString());
    EXPECT_EQ(this->controller->list().current().shopId, 3);
    this->controller->open(u"x1"_s, u"7"_s);
    EXPECT_EQ(this->controller->openState(), 2);
    EXPECT_EQ(this->server.requestCount(), 0);

    // Another record held: the page waits, then shows the named one.
    this->controller->edit(TestFixture::named(8, u"Other"_s));
    // The delay makes the waiting state, 0, visible before the reply arrives. Without it the check
    // right after open() would prove less.
    this->server.on("GET", K::list + u"/9"_s, FakeReply::json(partnerJson(9, u"Named"_s)).delayed(50));
    this->controller->open(u"9"_s, u"3"_s);
    EXPECT_EQ(this->controller->openState(), 0);
    ASSERT_TRUE(settles([&] { return this->controller->openState() == 1; }));
    EXPECT_EQ(this->controller->list().current().name, u"Named"_s);
    // The one held is shown at once; a failed fetch keeps it.
    this->server.reset();
    this->server.on("GET", K::list + u"/9"_s, FakeReply::error(500));
    this->controller->open(u"9"_s, u"3"_s);
    EXPECT_EQ(this->controller->openState(), 1);
    // Waits until the second fetch has been sent and has failed; otherwise the last check would
    // only repeat the state from before the reply.
    ASSERT_TRUE(settles([&] { return this->server.requestCount() == 1 && !this->controller->busy(); }));
    EXPECT_EQ(this->controller->openState(), 1);
}

TYPED_TEST(PartnerListTest, aContactLinksItsUserAndItsNumbersAndThePlacesKeepOneOfEachName)
{
    Friend contact;
    contact.name = u"Ann"_s;
    contact.phone = u"677"_s;
    contact.friendId = 41;
    this->controller->newRecord();
    // Set before linking to show that the contact's details replace the form's: this contact has
    // no email, so the typed one must be gone.
    this->controller->setText(u"email"_s, u"a@b.c"_s);
    this->controller->linkContact(contact);
    const auto &linked = this->list().current();
    EXPECT_EQ(linked.type, u"user"_s);
    EXPECT_EQ(linked.typeId, 41);
    EXPECT_EQ(linked.name, u"Ann"_s);
    EXPECT_EQ(linked.whatsapp, u"677"_s);
    EXPECT_TRUE(linked.email.isEmpty());
    // Unlinking clears just the user's id. The type and the name taken from the contact stay in
    // the form.
    this->controller->unlinkContact();
    EXPECT_EQ(this->list().current().type, u"user"_s);
    EXPECT_EQ(this->list().current().typeId, 0);
    EXPECT_EQ(this->list().current().name, u"Ann"_s);

    Address market;
    market.name = u"Market"_s;
    this->controller->addPlace(market);
    // The second place has the same name, so the list stays at one entry while the address text
    // remains "Market".
    this->controller->addPlace(market);
    EXPECT_EQ(this->list().current().address, u"Market"_s);
    EXPECT_EQ(this->list().current().addresses.size(), 1);
}

} // namespace

// The export entries: the list's own query on the service host, with the
// chosen status, and the PDF one the same address with "&pdf=1".
TYPED_TEST(PartnerListTest, theExportsCarryTheListQueryAndThePdfOneSaysSo)
{
    this->controller->setStatusTab(-1);
    const QString csv = this->controller->exportUrl(3, false);
    // The test label doubles as the last part of the export path, so changing typeName() for nicer
    // test names would break this check.
    const QString path = QString::fromLatin1(Kind<TypeParam>::typeName());
    EXPECT_TRUE(csv.startsWith(u"https://service.example.test/api/"_s + path + u'?')) << csv.toStdString();
    // The ampersands on both sides pin the whole value, so a shop such as 30 would not match.
    EXPECT_TRUE(csv.contains(u"&shop=3&"_s)) << csv.toStdString();
    EXPECT_TRUE(csv.contains(u"status=-1"_s)) << csv.toStdString();
    EXPECT_TRUE(csv.endsWith(u"&download=1"_s)) << csv.toStdString();
    EXPECT_EQ(this->controller->exportUrl(3, true), csv + u"&pdf=1"_s);
}
