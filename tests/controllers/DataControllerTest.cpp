#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubMerge.h"
#include "controllers/data/HubServers.h"
#include "controllers/data/OfflinePages.h"
#include "controllers/data/PullLimits.h"
#include "controllers/data/StoreRecords.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/PasswordHash.h"
#include "features/profiles/models/Withdraw.h"
#include "features/staff/controllers/AdministratorController.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/City.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "providers/AdministratorProvider.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <vector>

#include <sys/resource.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The data hub over a fresh store service, with the "config" container and
// the fake server of the providers.
class DataControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        store->open(u"config"_s);
        objects = QCoro::waitFor(objectbox::ObjectBox::create(filePath(u"quorvel.db"_s)));
        data = makeHub();
        data->onInit();
    }

    std::unique_ptr<DataController> makeHub()
    {
        return std::make_unique<DataController>(DataController::Dependencies { .objects = objects,
            .shops = &shops,
            .auth = &auth,
            .config = store->container(u"config"_s),
            .servers = programHubServers() });
    }

    // Order `n` of `shopId`, made `n` minutes after a fixed time, so that the
    // latest-first order is by descending `n`.
    void putOrder(int n, qint64 shopId)
    {
        objectbox::SaleOrder e;
        e.reference = u"R-%1"_s.arg(n);
        e.uid = 0; // not yet on the server
        e.indexes = e.reference.toLower(); // the search text
        e.shopId = shopId;
        e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(60 * n);
        objects->orderBox.put(e);
    }

    static Pagination firstPage(qint64 perPage)
    {
        Pagination p;
        p.perPage = perPage;
        return p;
    }

    static QStringList references(const QList<Order> &orders)
    {
        QStringList out;
        for (const Order &o : orders)
            out.append(o.reference);
        return out;
    }

    // A page of the customer list as the server sends it: "data" and the
    // paging record of page `page` of `last`.
    static QByteArray customerPage(int firstId, int rows, int page, int last, const QString &address = {})
    {
        QByteArray body = "{\"data\":[";
        for (int i = 0; i < rows; ++i) {
            if (i)
                body += ',';
            body += QStringLiteral("{\"id\":%1,\"name\":\"Customer %1\",\"shop_id\":3,\"address\":\"%2\"}")
                        .arg(firstId + i)
                        .arg(address)
                        .toUtf8();
        }
        body += QStringLiteral("],\"meta\":{\"current_page\":%1,\"last_page\":%2,\"per_page\":100,\"to\":%3,"
                               "\"total\":250}}")
                    .arg(page)
                    .arg(last)
                    .arg(rows ? QString::number(firstId + rows - 1) : u"null"_s)
                    .toUtf8();
        return body;
    }

    std::shared_ptr<objectbox::ObjectBox> objects;
    AuthController auth { sessionUses(&shops) };
    ShopController shops { shopUses(nullptr, &auth) };
    std::unique_ptr<DataController> data;
};

TEST_F(DataControllerTest, TheModeStartsOnlineAndAChosenModeIsKeptForTheNextStart)
{
    EXPECT_EQ(data->mode(), DataController::Online);
    QSignalSpy modeChanges(data.get(), &DataController::modeChanged);
    data->setMode(DataController::Offline);
    EXPECT_EQ(modeChanges.size(), 1);
    EXPECT_EQ(box(u"config"_s)->read(u"mode"_s), "2");
    ASSERT_TRUE(store->flush());

    // The next run reads the same folder afresh.
    KvStore again(path());
    ASSERT_TRUE(again.open(u"config"_s));
    DataController next(DataController::Dependencies {
        .objects = objects, .config = again.container(u"config"_s), .servers = programHubServers() });
    next.onInit();
    EXPECT_EQ(next.mode(), DataController::Offline);
}

TEST_F(DataControllerTest, OfflineOrderPagesAndTheirCountAgree)
{
    for (int n = 1; n <= 20; ++n)
        putOrder(n, 3);
    putOrder(99, 4);
    // What another shop's page left in the list goes first.
    Order stale;
    stale.reference = u"OTHER"_s;
    stale.shopId = 4;
    data->addOrder(stale);

    Pagination page = firstPage(15);
    const qint64 total = QCoro::waitFor(data->loadOrdersCount(3, page));
    EXPECT_EQ(total, 20);

    page = *QCoro::waitFor(data->loadOrders(3, page));
    EXPECT_EQ(page.to, 2);
    EXPECT_EQ(page.page, 2);
    ASSERT_EQ(data->orders().size(), 15);
    EXPECT_EQ(data->orders().first().reference, u"R-20"); // latest first
    EXPECT_EQ(data->orders().last().reference, u"R-6");

    page = *QCoro::waitFor(data->loadOrders(3, page));
    EXPECT_EQ(page.to, 3);
    EXPECT_EQ(data->orders().size(), total);

    // The empty page after the last stops the list and keeps its rows.
    page = *QCoro::waitFor(data->loadOrders(3, page));
    EXPECT_EQ(page.to, 0);
    EXPECT_EQ(page.page, 3);
    EXPECT_EQ(data->orders().size(), total);
    EXPECT_FALSE(references(data->orders()).contains(u"OTHER"_s));

    // Reading page 1 again starts the list afresh with exactly that page.
    page = *QCoro::waitFor(data->loadOrders(3, firstPage(5)));
    EXPECT_EQ(
        references(data->orders()), (QStringList { u"R-20"_s, u"R-19"_s, u"R-18"_s, u"R-17"_s, u"R-16"_s }));

    // A term narrows the count and the page alike.
    Pagination search = firstPage(15);
    search.term = u"R-1"_s;
    const qint64 matches = QCoro::waitFor(data->loadOrdersCount(3, search));
    QCoro::waitFor(data->loadOrders(3, search));
    EXPECT_EQ(matches, 11); // R-1 and R-10 … R-19
    EXPECT_EQ(data->orders().size(), matches);
}

TEST_F(DataControllerTest, WithoutAPagingRecordALoaderReadsTheFirstFifteen)
{
    for (int n = 1; n <= 20; ++n)
        putOrder(n, 3);
    putOrder(21, 4); // another shop's, the latest of all
    // The list's notifications after its last row came in: a loader that
    // refreshes sends one more than one that does not.
    int afterLastRow = 0;
    RecordListModelBase &list = data->orderList();
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list, [&] { afterLastRow = 0; });
    QObject::connect(&list, &RecordListModelBase::valuesChanged, &list, [&] { ++afterLastRow; });

    const std::optional<Pagination> none = QCoro::waitFor(data->loadOrders(3));
    EXPECT_FALSE(none);
    QStringList latest;
    for (int n = 20; n >= 6; --n)
        latest.append(u"R-%1"_s.arg(n));
    EXPECT_EQ(references(data->orders()), latest) << "the shop's fifteen latest, latest first";
    const int withRefresh = afterLastRow;

    // The same fifteen through a paging record: no refresh after them.
    Pagination first = firstPage(15);
    first.to = 1;
    ASSERT_TRUE(QCoro::waitFor(data->loadOrders(3, first)));
    EXPECT_EQ(references(data->orders()), latest);
    EXPECT_EQ(withRefresh, afterLastRow + 1) << "without a paging record the list is refreshed once";
}

TEST_F(DataControllerTest, TheOfflinePageSourceSearchesAndCountsOneKind)
{
    for (int n = 1; n <= 12; ++n) {
        Customer c;
        c.id = n;
        c.shopId = 3;
        c.name = u"Customer %1"_s.arg(n);
        // The term is looked for in the address, without regard to case.
        c.address = n <= 3 ? u"Ring road"_s : u"Kofi street"_s;
        c.toObjectBox(*objects->store);
    }
    const hub::LocalPageSource<Customer> source = hub::localPageSource<Customer>(data.get(), 3);
    Pagination p = firstPage(10);
    p.term = u"KOFI"_s;
    EXPECT_EQ(QCoro::waitFor(source.count(p)), 9);
    EXPECT_EQ(QCoro::waitFor(source.items(p)).size(), 9);
    p.term.clear();
    EXPECT_EQ(QCoro::waitFor(source.count(p)), 12);
    EXPECT_EQ(QCoro::waitFor(source.items(p)).size(), 10);
    p.to = 2;
    EXPECT_EQ(QCoro::waitFor(source.items(p)).size(), 2);
    EXPECT_EQ(p.to, 2); // the caller's paging record is its own
    // Every page landed in the hub's list, each customer once.
    EXPECT_EQ(data->customers().size(), 12);
}

TEST_F(DataControllerTest, EachKindMergesByItsOwnRule)
{
    auto order = [](const QString &reference, std::optional<qint64> id) {
        Order o;
        o.reference = reference;
        o.id = id;
        return o;
    };
    data->addOrder(order(u"L-1"_s, std::nullopt));
    data->addOrder(order(u""_s, 12));
    data->addOrder(order(u""_s, std::nullopt));
    data->addOrder(order(u""_s, std::nullopt));
    // The server's copy of the local order, and an order known by id only.
    data->addOrder(order(u"L-1"_s, 40));
    data->addOrder(order(u"S-12"_s, 12));
    ASSERT_EQ(data->orders().size(), 4);
    EXPECT_EQ(data->orders().at(0).id, 40);
    EXPECT_EQ(data->orders().at(1).reference, u"S-12");
    // `start` puts a new order first and leaves a known one where it is.
    data->addOrder(order(u"N-1"_s, std::nullopt), true);
    data->addOrder(order(u"S-12"_s, 12), true);
    EXPECT_EQ(references(data->orders()), (QStringList { u"N-1"_s, u"L-1"_s, u"S-12"_s, u""_s, u""_s }));

    Return withoutId;
    data->addReturn(withoutId);
    data->addReturn(withoutId);
    EXPECT_EQ(data->returnList().size(), 2);

    Promotion promotion;
    data->addPromotion(promotion);
    data->addPromotion(promotion);
    promotion.id = 5;
    data->addPromotion(promotion);
    promotion.name = u"Sale"_s;
    data->addPromotion(promotion);
    EXPECT_EQ(data->promotionList().size(), 3);
    EXPECT_EQ(data->promotionList().at(2).name, u"Sale");

    Customer first;
    first.name = u"First"_s;
    Customer second;
    second.name = u"Second"_s;
    data->addCustomer(first);
    data->addCustomer(second);
    ASSERT_EQ(data->customers().size(), 1);
    EXPECT_EQ(data->customers().first().name, u"Second");

    data->addWarehouse(Warehouse());
    data->addWarehouse(Warehouse());
    EXPECT_EQ(data->warehouses().size(), 1);
}

// A kind of no row of the hub's table, as a feature keeps one: its rules
// beside it, its list handed to the hub by its entry.
} // namespace

template<> struct hub::Kind<Withdraw> : hub::KindDefaults<Withdraw>
{
    static constexpr const char *one = "withdraw", *many = "withdraws";
};

namespace {

// A feature's kept kind has a list of its own in the hub: found by its type
// and, for the views, by its name, merged by the kind's rule, walked with
// the others; a second list of one kind or one name is refused, and a name
// nobody kept reads null.
TEST_F(DataControllerTest, AKindAFeatureKeepsHasItsOwnListMergedByItsRule)
{
    EXPECT_THROW(data->list<Withdraw>(), std::out_of_range);
    const qsizetype before = data->listModels().size();
    hub::keep<Withdraw>(*data, u"withdraws"_s);
    auto withdraw = [](std::optional<qint64> id, double amount) {
        Withdraw w;
        w.id = id;
        w.amount = amount;
        return w;
    };
    data->add(withdraw(7, 100));
    data->add(withdraw(8, 200));
    data->add(withdraw(7, 150));
    data->add(withdraw(9, 300), true);
    const HubList<Withdraw> &kept = data->list<Withdraw>();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.at(0).id, 9);
    EXPECT_EQ(kept.at(1).amount, 150);
    EXPECT_EQ(data->keptList(u"withdraws"_s), &kept);
    EXPECT_EQ(data->listModels().size(), before + 1);
    EXPECT_EQ(data->listModels().last(), &kept);
    EXPECT_THROW(hub::keep<Withdraw>(*data, u"others"_s), std::logic_error);
    EXPECT_THROW(data->keepList(std::type_index(typeid(int)), u"withdraws"_s,
                     std::make_unique<HubList<Withdraw>>(&hub::Kind<Withdraw>::display)),
        std::logic_error);
    EXPECT_EQ(data->keptList(u"nothing"_s), nullptr);
}

TEST_F(DataControllerTest, AShopsReferenceListHoldsItsOwnAndTheSharedRowsOnce)
{
    for (const auto &[id, shopId] :
        { std::pair { 1, 3 }, std::pair { 2, 4 }, std::pair { 3, 0 }, std::pair { 4, 4 } }) {
        Campaign c;
        c.id = id;
        c.shopId = shopId;
        c.title = u"Campaign %1"_s.arg(id);
        c.toObjectBox(*objects->store);
    }
    QCoro::waitFor(data->loadCampaigns(3));
    QCoro::waitFor(data->loadCampaigns(4));
    QCoro::waitFor(data->loadCampaigns(4));
    QList<qint64> ids;
    for (const Campaign &c : data->campaignList().records())
        ids.append(c.id);
    EXPECT_EQ(ids, (QList<qint64> { 2, 4, 3 })) << "the shop's own keep their places, shared ones come last";
}

TEST_F(DataControllerTest, ACustomerPullFollowsEveryPageAndItsWriteOutStoresThem)
{
    auto script = [this] {
        server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage(1, 100, 1, 3)));
        server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage(101, 100, 2, 3)));
        server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage(201, 50, 3, 3)));
    };
    script();
    QCoro::waitFor(data->getCustomersFromServer(3));
    ASSERT_EQ(server.requestCount(), 3);
    QStringList pages;
    for (const FakeRequest &r : server.requests()) {
        EXPECT_EQ(r.queryValue(u"shop"_s), u"3");
        EXPECT_EQ(r.queryValue(u"per_page"_s), u"100");
        EXPECT_EQ(r.queryValue(u"available"_s), u"1");
        pages.append(r.queryValue(u"page"_s));
    }
    EXPECT_EQ(pages, (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    EXPECT_EQ(data->customers().size(), 250);
    EXPECT_EQ(data->customers().last().id, 250);

    QCoro::waitFor(data->writeCustomersToDB());
    const objectbox::ContactFilter shop3 { .shopId = 3 };
    EXPECT_EQ(QCoro::waitFor(objects->getCustomersCount(shop3)), 250);

    // The same pull again changes no count.
    server.reset();
    script();
    QCoro::waitFor(data->getCustomersFromServer(3));
    QCoro::waitFor(data->writeCustomersToDB());
    EXPECT_EQ(data->customers().size(), 250);
    EXPECT_EQ(QCoro::waitFor(objects->getCustomersCount(shop3)), 250);
}

TEST_F(DataControllerTest, ALargePageIsParsedAwayFromTheScreenAndReadWhole)
{
    // About 200 KB: parsed on a worker thread, then decoded on another.
    const QString longAddress(2000, u'x');
    server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage(1, 100, 1, 1, longAddress)));
    QCoro::waitFor(data->getCustomersFromServer(3));
    ASSERT_EQ(data->customers().size(), 100);
    EXPECT_EQ(data->customers().last().address, longAddress);
}

TEST_F(DataControllerTest, APullThatFailsHalfwayChangesNoList)
{
    Customer known;
    known.id = 7;
    data->addCustomer(known);
    server.on("GET", u"/api/customers"_s, FakeReply::json(customerPage(1, 100, 1, 3)));
    server.on("GET", u"/api/customers"_s, FakeReply::error(500, u"down"_s));
    QCoro::waitFor(data->getCustomersFromServer(3));
    EXPECT_EQ(server.requestCount(), 2);
    ASSERT_EQ(data->customers().size(), 1);
    EXPECT_EQ(data->customers().first().id, 7);
    EXPECT_FALSE(data->customerList().error().isEmpty());
}

TEST_F(DataControllerTest, AStaffPullWithSaveStoresEveryMember)
{
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":12,"shop_id":3,"user_id":5,"username":"ama"},
                                    {"id":13,"shop_id":3,"user_id":6,"username":"kofi"}]})"));
    QCoro::waitFor(data->getAdministratorsFromServer(3));
    EXPECT_EQ(data->administrators().size(), 2);
    EXPECT_TRUE(QCoro::waitFor(objects->getAdministrators(3)).empty());

    QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    EXPECT_EQ(data->administrators().size(), 2);
    EXPECT_EQ(QCoro::waitFor(objects->getAdministrators(3)).size(), 2u);
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"3");
}

TEST_F(DataControllerTest, StaffTheServerSentKeepTheirRolesWhenReadBackFromTheStore)
{
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":12,"shop_id":3,"user_id":5,"username":"ama",
            "roles":[{"id":2,"name":"cashier"},{"id":4,"name":"stock_keeper"}]},
            {"id":13,"shop_id":3,"user_id":6,"username":"kofi","roles":[{"id":4,"name":"stock_keeper"}]}]})"));
    QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    data->administratorList().reset();

    const QList<Administrator> back = QCoro::waitFor(data->loadAdministrators(3));
    ASSERT_EQ(back.size(), 2);
    for (const Administrator &member : back)
        EXPECT_EQ(member.getRole(), member.id == 12 ? u"cashier, stock_keeper"_s : u"stock_keeper"_s)
            << member.id;
}

// Ama, staff member 12 of shop 3, stored with her password "pw".
Administrator storeAma(objectstore::Store &store)
{
    Administrator member;
    member.id = 12;
    member.shopId = 3;
    member.username = u"ama"_s;
    member.password = u"pw"_s;
    member.toObjectBox(store);
    return member;
}

TEST_F(DataControllerTest, StoringStaffAgainKeepsTheirLocalSignIn)
{
    storeAma(*objects->store);

    // Read back without its password, and written out again.
    ASSERT_EQ(QCoro::waitFor(data->loadAdministrators(3)).size(), 1);
    QCoro::waitFor(data->writeAdministratorsToDB());
    // The server's row carries no password either.
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":12,"shop_id":3,"user_id":5,"username":"ama"}]})"));
    QCoro::waitFor(data->getAdministratorsFromServer(3, true));

    const std::optional<Administrator> signedIn = QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s));
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->userId, 5);
}

// A staff list the server changed: a member removed there goes from the
// store and the hub (and cannot sign in here), a changed password replaces
// the old hash, and each member's password is hashed once, not on each pull.
TEST_F(DataControllerTest, AStaffPullDropsWhomTheServerNoLongerListsAndHashesEachPasswordOnce)
{
    storeAma(*objects->store);
    Administrator kofi;
    kofi.id = 13;
    kofi.shopId = 3;
    kofi.username = u"kofi"_s;
    kofi.password = u"kpw"_s;
    kofi.toObjectBox(*objects->store);
    ASSERT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"kofi"_s, u"kpw"_s)));

    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":12,"shop_id":3,"user_id":5,"username":"ama","password":"new"}]})"));
    const int before = objectbox::passwordHashesMade();
    for (int pull = 0; pull < 3; ++pull)
        QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    EXPECT_EQ(objectbox::passwordHashesMade() - before, 1);

    EXPECT_EQ(QCoro::waitFor(objects->getAdministrators(3)).size(), 1u);
    ASSERT_EQ(data->administrators().size(), 1);
    EXPECT_EQ(data->administrators().at(0).id, 12);
    EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(u"kofi"_s, u"kpw"_s)));
    EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
    EXPECT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"new"_s)));

    // A pull that fails half-way drops nothing.
    server.reset();
    server.on("GET", u"/api/administrators"_s, FakeReply::error(500));
    QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    EXPECT_EQ(QCoro::waitFor(objects->getAdministrators(3)).size(), 1u);
}

// Pulls of one staff list side by side (the shop's pages each pull it as
// they open) make one hash per member between them, and a later pull of
// the same list makes none; the members sign in with their passwords.
TEST_F(DataControllerTest, StaffPullsSideBySideHashEachMemberOnce)
{
    const int members = 6;
    QByteArray rows;
    for (int id = 200; id < 200 + members; ++id)
        rows += u"%1{\"id\":%2,\"shop_id\":3,\"username\":\"m%2\",\"password\":\"p%2\"}"_s
                    .arg(rows.isEmpty() ? u""_s : u","_s)
                    .arg(id)
                    .toUtf8();
    server.on("GET", u"/api/administrators"_s, FakeReply::json("{\"data\":[" + rows + "]}"));
    const int before = objectbox::passwordHashesMade();
    QCoro::Task<> first = data->getAdministratorsFromServer(3, true);
    QCoro::Task<> second = data->getAdministratorsFromServer(3, true);
    QCoro::waitFor(std::move(first));
    QCoro::waitFor(std::move(second));
    EXPECT_EQ(objectbox::passwordHashesMade() - before, members);
    const int pulled = objectbox::passwordHashesMade();
    QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    EXPECT_EQ(objectbox::passwordHashesMade(), pulled);
    EXPECT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"m203"_s, u"p203"_s)));
}

// The CPU a staff pull of 100 members costs, printed: the first pull after a
// restart over the hashes an earlier run stored, the same list pulled again,
// and two pulls of new members side by side. Run on demand:
//   build/tests/controllers/quorvel_data_controller_tests \
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_StaffPullCpu*'
TEST_F(DataControllerTest, DISABLED_StaffPullCpuOfAHundredMembers)
{
    const auto cpuSeconds = [] {
        rusage used {};
        getrusage(RUSAGE_SELF, &used);
        return double(used.ru_utime.tv_sec + used.ru_stime.tv_sec)
            + double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    };
    const auto listOf = [](int firstId) {
        QByteArray rows;
        for (int id = firstId; id < firstId + 100; ++id)
            rows += u"%1{\"id\":%2,\"shop_id\":3,\"username\":\"m%2\",\"password\":\"p%2\"}"_s
                        .arg(rows.isEmpty() ? u""_s : u","_s)
                        .arg(id)
                        .toUtf8();
        return FakeReply::json("{\"data\":[" + rows + "]}");
    };
    const auto measure = [&](const char *what, int pulls) {
        const double start = cpuSeconds();
        const int hashes = objectbox::passwordHashesMade();
        std::vector<QCoro::Task<>> running;
        for (int i = 0; i < pulls; ++i)
            running.push_back(data->getAdministratorsFromServer(3, true));
        for (QCoro::Task<> &pull : running)
            QCoro::waitFor(std::move(pull));
        std::printf("%s: %.2f s CPU, %d hashes\n", what, cpuSeconds() - start,
            objectbox::passwordHashesMade() - hashes);
    };
    // What an earlier run left in the store: each member with its hash, and
    // nothing of them in this run's memory.
    for (int id = 1000; id < 1100; ++id) {
        objectbox::Administrator left;
        left.id = id;
        left.uid = id;
        left.shopId = 3;
        left.username = u"m%1"_s.arg(id);
        left.password = objectbox::hashPassword(u"p%1"_s.arg(id));
        objects->store->box<objectbox::Administrator>().put(left);
    }
    server.on("GET", u"/api/administrators"_s, listOf(1000));
    measure("first pull of 100 unchanged members after a restart", 1);
    measure("the same 100 members pulled again", 1);
    server.reset();
    server.on("GET", u"/api/administrators"_s, listOf(2000));
    measure("two pulls of 100 new members side by side", 2);
}

// Staff sharing a user name: members of one shop sharing it are stored
// without a local sign-in and cost no hash at the pull; a name in two shops
// is resolved by the shop chosen; a sign-in checks one hash at most.
TEST_F(DataControllerTest, AStaffSignInChecksOneHashAtMost)
{
    QByteArray rows = R"({"id":12,"shop_id":3,"username":"ama","password":"pw"},)"
                      R"({"id":50,"shop_id":3,"username":"lea","password":"l3"})";
    for (int id = 100; id < 120; ++id)
        rows += u",{\"id\":%1,\"shop_id\":3,\"username\":\"sam\",\"password\":\"s%1\"}"_s.arg(id).toUtf8();
    server.on("GET", u"/api/administrators"_s, FakeReply::json("{\"data\":[" + rows + "]}"));
    ConsoleLines lines;
    int before = objectbox::passwordHashesMade();
    QCoro::waitFor(data->getAdministratorsFromServer(3, true));
    EXPECT_EQ(objectbox::passwordHashesMade() - before, 2); // ama and lea
    EXPECT_EQ(lines.matching(u"staff: 20 members of shop 3 share a user name"_s).size(), 1);
    server.reset();
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":60,"shop_id":4,"username":"lea","password":"l4"}]})"));
    QCoro::waitFor(data->getAdministratorsFromServer(4, true));

    struct Case
    {
        const char *name;
        QString username;
        QString password;
        qint64 shop;
        qint64 member; // 0: nobody signs in
        int hashes;
    };
    const Case cases[] = {
        { "a name shared in one shop", u"sam"_s, u"s105"_s, 3, 0, 0 },
        { "a name in two shops, the second chosen", u"lea"_s, u"l4"_s, 4, 60, 1 },
        { "a name in two shops, the first chosen", u"lea"_s, u"l3"_s, 3, 50, 1 },
        { "none chosen: the first is checked", u"lea"_s, u"l3"_s, 0, 50, 1 },
        { "none chosen, the second's password", u"lea"_s, u"l4"_s, 0, 0, 1 },
        { "a shop without that name: the first", u"ama"_s, u"pw"_s, 4, 12, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        before = objectbox::passwordHashesMade();
        const std::optional<Administrator> in
            = QCoro::waitFor(data->loginUsingLocal(c.username, c.password, c.shop));
        EXPECT_EQ(in ? in->id : 0, c.member);
        EXPECT_EQ(objectbox::passwordHashesMade() - before, c.hashes);
    }
}

// A server whose staff list always announces one more page: the staff
// page's pull stops where the other pulls stop, says so, and removes nobody
// (the list was never whole).
TEST_F(DataControllerTest, AStaffListThatNeverEndsStopsAtThePageCap)
{
    storeAma(*objects->store);
    server.handle("GET", u"/api/administrators"_s, [](const FakeRequest &request) {
        const int page = request.queryValue(u"page"_s).toInt();
        return FakeReply::json(
            u"{\"data\":[{\"id\":%1,\"shop_id\":3,\"username\":\"u%1\"}],\"meta\":{\"current_page\":%1,\"per_page\":20,\"to\":%2}}"_s
                .arg(page + 100)
                .arg(page * 20 + 1)
                .toUtf8());
    });
    AdministratorController staff({ .data = data.get(),
        .shops = &shops,
        .messages = MessageService::instance(),
        .staff = &AdministratorProvider::instance() });
    ConsoleLines lines;
    QCoro::waitFor(staff.getAdministratorsFromServer(3, true));
    EXPECT_EQ(server.requestsTo("GET", u"/api/administrators"_s).size(), pulls::mostPages);
    EXPECT_EQ(lines.matching(u"Pulling the staff list stopped after"_s).size(), 1);
    EXPECT_EQ(staff.administrators().size(), pulls::mostPages);
    // Ama was not in what came, but what came was not the whole list.
    EXPECT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
}

// Wrong passwords for a stored member: two tries free, then each further
// local sign-in waits longer first; a name not stored costs no hash and no
// wait; the right password starts the count again.
TEST_F(DataControllerTest, WrongLocalPasswordsWaitLongerEachTime)
{
    storeAma(*objects->store);
    QList<qint64> waits;
    data->setSignInWait([&waits](std::chrono::milliseconds delay) -> QCoro::Task<> {
        waits.append(delay.count());
        co_return;
    });
    const int before = objectbox::passwordHashesMade();
    EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(u"nobody"_s, u"guess"_s)));
    EXPECT_EQ(data->failedLocalSignIns(), 0);
    EXPECT_EQ(objectbox::passwordHashesMade(), before);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"guess"_s)));
    EXPECT_EQ(waits, (QList<qint64> { 1000, 2000, 4000, 8000 }));
    EXPECT_EQ(data->failedLocalSignIns(), 6);
    EXPECT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
    EXPECT_EQ(data->failedLocalSignIns(), 0);
    EXPECT_EQ(DataController::localSignInDelay(40), std::chrono::seconds(30));
}

// Two staff pulls storing the same member side by side (two pages of the
// shop each pull its staff), while a sign-in reads the store: the member's
// hash is there at every read and after the last write.
TEST_F(DataControllerTest, StaffStoredSideBySideNeverLoseTheirLocalSignIn)
{
    Administrator sent = storeAma(*objects->store);
    sent.password.clear();

    objectstore::Store &store = *objects->store;
    std::atomic<bool> writing { true };
    std::atomic<int> readsWithoutHash { 0 };
    std::thread reader([&] {
        while (writing) {
            const std::optional<objectbox::Administrator> row = store.box<objectbox::Administrator>().get(12);
            readsWithoutHash += !row || row->password.isEmpty();
        }
    });
    const auto pull = [&] {
        for (int i = 0; i < 40; ++i)
            hub::storeMember(store, sent);
    };
    std::thread first(pull);
    std::thread second(pull);
    first.join();
    second.join();
    writing = false;
    reader.join();

    EXPECT_EQ(readsWithoutHash, 0);
    EXPECT_TRUE(QCoro::waitFor(data->loginUsingLocal(u"ama"_s, u"pw"_s)));
}

TEST_F(DataControllerTest, SetShopMakesAStoredShopCurrentAndIgnoresAnUnknownOne)
{
    objectbox::Shop stored;
    stored.uid = u"2"_s;
    stored.title = u"Boutique"_s;
    objects->shopBox.put(stored);
    QSignalSpy shopChanges(&shops, &ShopController::changed);

    QCoro::waitFor(data->setShop(u"0"_s));
    EXPECT_EQ(shops.currentShopId(), 0);
    EXPECT_TRUE(shopChanges.isEmpty());

    QCoro::waitFor(data->setShop(u"2"_s));
    EXPECT_EQ(shops.currentShopId(), 2);
    EXPECT_EQ(shops.currentShop().title, u"Boutique");
    EXPECT_EQ(shopChanges.size(), 1);
}

TEST_F(DataControllerTest, AStoredShopBecomesCurrentWithWhatItsPagesAndReceiptsShow)
{
    Shop shop = readJson<Shop>(QByteArray(R"({"id": 7, "title": "Boutique Awa", "receipt_header_id": 905,
        "receipt_footer_id": 906, "city_id": 3, "city": {"id": 3, "name": "Dakar"},
        "photos": [{"id": 901, "url": "https://cdn.quorvel.example/s/901.jpg"}],
        "categories": [{"id": 4, "name": "Tissus"}], "types": [{"id": 9, "name": "Boutique"}]})"));
    for (Nullable<Photo> *receiptPhoto : { &shop.receiptHeader, &shop.receiptFooter }) {
        Photo photo;
        photo.id = receiptPhoto == &shop.receiptHeader ? 905 : 906;
        *receiptPhoto = photo;
    }
    shop.toObjectBox(*objects->store);

    // Offline the stored copy is all the shop's pages and its receipts have.
    QCoro::waitFor(data->setShop(u"7"_s));
    const Shop current = shops.currentShop();
    ASSERT_EQ(current.id, 7);
    ASSERT_TRUE(current.photos && current.categories);
    EXPECT_EQ(current.photos->size(), 1);
    EXPECT_EQ(current.categories->size(), 1);
    EXPECT_EQ(current.types.size(), 1);
    ASSERT_TRUE(current.receiptHeader && current.receiptFooter);
    EXPECT_EQ(current.receiptFooter->id, 906);
    ASSERT_TRUE(current.city);
    EXPECT_EQ(current.city->name, u"Dakar");
}

TEST_F(DataControllerTest, EveryListIsASoundItemModel)
{
    for (int n = 1; n <= 3; ++n)
        putOrder(n, 3);
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (RecordListModelBase *model : data->listModels())
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    QCoro::waitFor(data->loadOrders(3, firstPage(2)));
    data->addOrder(data->orders().first());
    QCoro::waitFor(data->loadOrders(3, firstPage(2)));
    Customer c;
    data->addCustomer(c);
    data->addCustomer(c);
    QCoro::waitFor(data->loadCustomers(4));
    EXPECT_EQ(data->orders().size(), 2);
    EXPECT_TRUE(data->customers().isEmpty());
}

TEST_F(DataControllerTest, AStoreFailureReachesTheCallerAndTheListsError)
{
    DataController withoutService(DataController::Dependencies {
        .store = objects->store, .shops = &shops, .auth = &auth, .servers = programHubServers() });
    // Caught inside: a task that throws would keep waitFor waiting.
    auto attempt = [&withoutService]() -> QCoro::Task<bool> {
        try {
            QCoro::Task<std::optional<Pagination>> loading = withoutService.loadOrders(3, firstPage(15));
            co_await std::move(loading);
        } catch (const objectstore::StoreError &) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(QCoro::waitFor(attempt()));
    auto attemptCount = [&withoutService]() -> QCoro::Task<bool> {
        try {
            QCoro::Task<qint64> counting = withoutService.loadOrdersCount(3, firstPage(15));
            co_await std::move(counting);
        } catch (const objectstore::StoreError &) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(QCoro::waitFor(attemptCount()));
    EXPECT_FALSE(withoutService.orderList().error().isEmpty());
    EXPECT_FALSE(withoutService.orderList().loading());
}

// Stock levels, tracked assets, purchases and supplies kept on the machine.
class DataHubStockTest : public DataControllerTest
{
protected:
    void putStock(int n, std::optional<qint64> shopId, const QString &state)
    {
        objectbox::Stock e;
        e.uid = QString::number(n);
        e.shopId = shopId;
        e.sku = u"SKU-%1"_s.arg(n);
        e.indexes = e.sku.toLower();
        e.levelState = state;
        e.updatedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(60 * n);
        objects->stockBox.put(e);
    }

    void putAsset(int n, qint64 branch, qint64 stockId)
    {
        objectbox::Trackable e;
        e.uid = QString::number(n);
        e.shopId = 3;
        e.warehouseId = branch;
        e.stockId = stockId;
        e.code = u"A-%1"_s.arg(n);
        e.updatedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(60 * n);
        objects->trackableBox.put(e);
    }

    // A page of the stock list as the server sends it.
    static QByteArray stockPage(int firstId, int rows, int page, int last)
    {
        QByteArray body = "{\"data\":[";
        for (int i = 0; i < rows; ++i) {
            if (i)
                body += ',';
            body += QStringLiteral("{\"id\":%1,\"shop_id\":3,\"sku\":\"S%1\"}").arg(firstId + i).toUtf8();
        }
        body
            += QStringLiteral("],\"meta\":{\"current_page\":%1,\"last_page\":%2,\"per_page\":100,\"to\":%3}}")
                   .arg(page)
                   .arg(last)
                   .arg(firstId + rows - 1)
                   .toUtf8();
        return body;
    }

    // Follows a paged loader to its end.
    template<class Load> static void pageThrough(Pagination page, Load load)
    {
        for (int guard = 0; page.to != 0 && guard < 50; ++guard)
            page = load(page);
        EXPECT_EQ(page.to, 0);
    }
};

TEST_F(DataHubStockTest, OfflineStockPagesAgreeWithTheirCountAndRestartAtTheFirstPage)
{
    for (int n = 1; n <= 12; ++n)
        putStock(n, 3, n % 2 ? u"low"_s : u"ok"_s);
    putStock(50, 4, u"low"_s);
    // A level without a shop belongs to no shop asked for.
    Stock stray;
    stray.id = 99;
    data->addStock(stray);

    const Pagination first = firstPage(5);
    EXPECT_EQ(QCoro::waitFor(data->loadStocksCount(3, first)), 12);
    pageThrough(first, [this](Pagination p) { return *QCoro::waitFor(data->loadStocks(3, p)); });
    ASSERT_EQ(data->stockList().size(), 12);
    EXPECT_EQ(data->stockList().at(0).sku, u"SKU-12"); // latest first
    EXPECT_EQ(data->stockList().indexWhere([](const Stock &st) { return st.id == 99; }), -1);

    // A state narrows the count and the page alike; page 1 starts afresh.
    const qint64 low = QCoro::waitFor(data->loadStocksCount(3, first, std::nullopt, std::nullopt, u"low"_s));
    EXPECT_EQ(low, 6);
    QCoro::waitFor(data->loadStocks(3, firstPage(15), std::nullopt, std::nullopt, u"low"_s));
    EXPECT_EQ(data->stockList().size(), low);

    // The local search finds every state and keeps what it found at hand.
    Pagination search = firstPage(15);
    search.term = u"sku-1"_s;
    const QList<Stock> found = QCoro::waitFor(data->findStocks(3, search));
    EXPECT_EQ(found.size(), 4); // 1, 10, 11, 12
    EXPECT_EQ(data->stockList().size(), 8); // 10 and 12 joined the six low ones

    // A stock picker pages through exactly what it counts.
    const hub::LocalPageSource<Stock> picker = hub::localPageSource<Stock>(data.get(), 3);
    Pagination second = firstPage(5);
    second.to = 2;
    second.term = u"sku"_s;
    EXPECT_EQ(QCoro::waitFor(picker.count(second)), 12);
    EXPECT_EQ(QCoro::waitFor(picker.items(second)).size(), 5);
}

TEST_F(DataHubStockTest, AssetsAreListedByBranchButCountedAcrossEveryBranch)
{
    for (int n = 1; n <= 6; ++n)
        putAsset(n, n <= 4 ? 1 : 2, n % 2 ? 7 : 8);
    Pagination page = firstPage(3);
    page = QCoro::waitFor(data->loadTrackables(3, std::nullopt, std::nullopt, page, {}, { 1 }));
    EXPECT_EQ(page.to, 2);
    page = QCoro::waitFor(data->loadTrackables(3, std::nullopt, std::nullopt, page, {}, { 1 }));
    page = QCoro::waitFor(data->loadTrackables(3, std::nullopt, std::nullopt, page, {}, { 1 }));
    EXPECT_EQ(page.to, 0);
    EXPECT_EQ(data->trackableList().size(), 4);
    EXPECT_EQ(QCoro::waitFor(data->loadTrackablesCount(3, std::nullopt, std::nullopt, firstPage(3), {})), 6);

    QCoro::waitFor(data->loadTrackables(3, std::nullopt, std::nullopt, firstPage(15), {}, { 1 }, { 8 }));
    EXPECT_EQ(data->trackableList().size(), 4) << "assets already listed are replaced, not doubled";
}

TEST_F(DataHubStockTest, PurchasesAndSuppliesPageFromTheStoreAndTheirWriteOutsStoreThem)
{
    for (int n = 1; n <= 7; ++n) {
        Purchase p;
        p.reference = u"P-%1"_s.arg(n);
        p.shopId = 3;
        p.toObjectBox(*objects->store);
        Batch b;
        b.reference = u"B-%1"_s.arg(n);
        b.shopId = n == 7 ? 4 : 3;
        b.toObjectBox(*objects->store);
    }
    const objectbox::SupplyFilter any;
    EXPECT_EQ(QCoro::waitFor(data->loadPurchasesCount(3, firstPage(3), any)), 7);
    EXPECT_EQ(QCoro::waitFor(data->loadBatchesCount(3, firstPage(3), any)), 6);
    pageThrough(firstPage(3), [this](Pagination p) { return *QCoro::waitFor(data->loadPurchases(3, p)); });
    pageThrough(firstPage(3), [this](Pagination p) { return *QCoro::waitFor(data->loadBatches(3, p)); });
    EXPECT_EQ(data->purchaseList().size(), 7);
    EXPECT_EQ(data->batchList().size(), 6);

    // A purchase just made goes first; one known by reference stays in place.
    Purchase made;
    made.reference = u"P-NEW"_s;
    made.shopId = 3;
    data->addPurchase(made, true);
    Purchase edited = data->purchaseList().at(3);
    edited.description = u"edited"_s;
    data->addPurchase(edited, true);
    EXPECT_EQ(data->purchaseList().at(0).reference, u"P-NEW");
    EXPECT_EQ(data->purchaseList().at(3).description, u"edited");
    Batch received;
    received.reference = u"B-NEW"_s;
    received.shopId = 3;
    data->addBatch(received, true);

    QCoro::waitFor(data->writePurchasesToDB());
    QCoro::waitFor(data->writeBatchesToDB());
    EXPECT_EQ(QCoro::waitFor(data->loadPurchasesCount(3, firstPage(3), any)), 8);
    EXPECT_EQ(QCoro::waitFor(data->loadBatchesCount(3, firstPage(3), any)), 7);
    const std::optional<objectbox::Purchase> stored = objects->getPurchase(edited.reference);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->description, u"edited");
}

TEST_F(DataHubStockTest, StocksAndAssetsMergeByIdAndTheirWriteOutStoresThem)
{
    data->addStock(Stock());
    data->addStock(Stock());
    data->addTrackable(Trackable());
    data->addTrackable(Trackable());
    Trackable known;
    known.id = 4;
    data->addTrackable(known);
    EXPECT_EQ(data->stockList().size(), 1);
    EXPECT_EQ(data->trackableList().size(), 2);

    Stock level;
    level.id = 21;
    level.shopId = 3;
    level.sku = u"TEA"_s;
    data->addStock(level);
    QCoro::waitFor(data->writeStocksToDB());
    const std::optional<objectbox::Stock> stored = objects->getStock(u"21"_s);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sku, u"TEA");

    QSignalSpy emptied(data.get(), &DataController::historiesChanged);
    QCoro::waitFor(data->loadHistories());
    EXPECT_TRUE(data->histories().isEmpty());
    EXPECT_EQ(emptied.size(), 1);
}

TEST_F(DataHubStockTest, AStockPullAsksTheShopsAvailableStockOfTheGivenBranches)
{
    struct Case
    {
        QList<qint64> branches;
        std::optional<QString> sent;
    };
    for (const Case &c : { Case { {}, std::nullopt }, Case { { 3, 7 }, u"[3,7]"_s } }) {
        server.reset();
        server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(stockPage(1, 2, 1, 1)));
        QList<Warehouse> branches;
        for (qint64 id : c.branches) {
            Warehouse w;
            w.id = id;
            branches.append(w);
        }
        const QList<Stock> got = QCoro::waitFor(data->getStocksFromServer(3, u"tea"_s, branches));
        EXPECT_EQ(got.size(), 2);
        const FakeRequest r = server.lastRequest();
        EXPECT_EQ(r.queryValue(u"term"_s), u"tea");
        EXPECT_EQ(r.queryValue(u"shop_id"_s), u"3");
        EXPECT_EQ(r.queryValue(u"available"_s), u"1");
        EXPECT_EQ(r.queryValue(u"per_page"_s), u"100");
        EXPECT_EQ(r.query.hasQueryItem(u"warehouses"_s), c.sent.has_value());
        EXPECT_EQ(r.queryValue(u"warehouses"_s), c.sent.value_or(QString()));
    }
    EXPECT_EQ(data->stockList().size(), 2) << "the second pull replaced the first's rows";
}

TEST_F(DataHubStockTest, AStockPullFollowsEveryPageAndARefusalYieldsNothing)
{
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(stockPage(1, 100, 1, 2)));
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::json(stockPage(101, 30, 2, 2)));
    QSignalSpy loading(data.get(), &DataController::loadingStocksChanged);
    const QList<Stock> got = QCoro::waitFor(data->getStocksFromServer(3, QString()));
    EXPECT_EQ(got.size(), 130);
    EXPECT_EQ(got.last().id, 130);
    EXPECT_EQ(data->stockList().size(), 130);
    EXPECT_EQ(loading.size(), 2);
    EXPECT_FALSE(data->loadingStocks());

    server.reset();
    server.on("GET", u"/api/shop/stocks"_s, FakeReply::error(404, u"gone"_s));
    EXPECT_TRUE(QCoro::waitFor(data->getStocksFromServer(3, QString())).isEmpty());
    EXPECT_FALSE(data->loadingStocks());
    EXPECT_EQ(data->stockList().size(), 130);
}

TEST_F(DataControllerTest, AMergeTellsTheViewsItsKindListensThrough)
{
    struct Heard
    {
        qsizetype rows = 0; // the list's own notifications
        qsizetype hub = 0; // the hub's
    };
    // A new record joins an empty list: the row's two notifications (rows
    // inserted, and the count), then what the kind adds to them.
    auto merge = [this](RecordListModelBase &list, auto add) {
        QSignalSpy rows(&list, &RecordListModelBase::valuesChanged);
        QSignalSpy hub(data.get(), &DataController::changed);
        add();
        return Heard { rows.size(), hub.size() };
    };
    struct Case
    {
        const char *kind;
        Heard heard;
        Heard expected;
    };
    const Case cases[] = {
        { "order", merge(data->orderList(), [this] { data->addOrder(Order()); }), { 2, 1 } },
        { "supplier", merge(data->supplierList(), [this] { data->addSupplier(Supplier()); }), { 3, 1 } },
        { "feature", merge(data->featureList(), [this] { data->addFeature(Feature()); }), { 3, 0 } },
        { "customer", merge(data->customerList(), [this] { data->addCustomer(Customer()); }), { 2, 0 } },
        { "batch", merge(data->batchList(), [this] { data->addBatch(Batch(), true); }), { 3, 0 } },
    };
    QString failures;
    for (const Case &c : cases)
        if (c.heard.rows != c.expected.rows || c.heard.hub != c.expected.hub)
            failures
                += u"%1: rows %2, hub %3; "_s.arg(QLatin1String(c.kind)).arg(c.heard.rows).arg(c.heard.hub);
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

} // namespace
