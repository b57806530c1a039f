/*
 * Checks the endpoint table against the requests that really leave the program. Each Case pairs a
 * provider's typed call with the HTTP method, path and kind of payload the fake server must then
 * see; one test runs the shared rows and the features' rows together, then compares the names it
 * covered with the table itself. A second test records encoded addresses to see how text ids are
 * placed in a path. A third captures log output to see what the providers' instance() calls print;
 * it changes the process-wide message handler and filter rules, then puts the handler back and
 * clears the rules.
 */
#include "services/ApiTestSupport.h"

#include "FeatureEndpointRows.h"
#include "providers/EndpointCases.h"

#include "features/catalogue/providers/ProductProvider.h"
#include "features/deliveries/providers/ReceiverProvider.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/profiles/providers/AdProvider.h"
#include "features/profiles/providers/WithdrawProvider.h"
#include "features/suppliers/providers/SupplierProvider.h"
#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WillProvider.h"
#include "features/wishes/providers/WishProvider.h"
#include "providers/AdministratorProvider.h"
#include "providers/CustomerProvider.h"
#include "providers/ExpenseProvider.h"
#include "providers/FollowProvider.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "providers/ProviderLog.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WarehouseProvider.h"
#include "utils/FeatureEntry.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using namespace endpoint_rows;

// Every operation of the shared providers, read off the server's endpoint
// list, called through its typed method with ids 11, 22, 33.
const QList<Case> &sharedCases()
{
    // Columns: name, call with its reply, HTTP method, path without the leading /api, what the
    // request carries, and in some rows the query expected from the path's own text. The name must
    // read exactly provider, dot, operation, because the test below compares these texts with the
    // endpoint table. Ids within one call differ so that a swap shows: getAdministrator(11, 22)
    // must give /administrators/22/11, while deleteAdministrator(11, 22) must give
    // /administrators/11/22.
    static const QList<Case> all {
        { "AdministratorProvider.getAdministrators",
            via<AdministratorProvider>([](auto &p) { return p.getAdministrators(paging()); }), "GET",
            u"/administrators"_s, Expect::Query },
        { "AdministratorProvider.getAdministrator",
            via<AdministratorProvider>([](auto &p) { return p.getAdministrator(11, 22); }), "GET",
            u"/administrators/22/11"_s, Expect::Nothing },
        { "AdministratorProvider.postAdministrator",
            via<AdministratorProvider>([](auto &p) { return p.postAdministrator(body()); }), "POST",
            u"/administrators"_s, Expect::Body },
        { "AdministratorProvider.deleteAdministrator",
            via<AdministratorProvider>([](auto &p) { return p.deleteAdministrator(11, 22); }), "DELETE",
            u"/administrators/11/22"_s, Expect::Nothing },
        { "CustomerProvider.getCustomers",
            via<CustomerProvider>([](auto &p) { return p.template getCustomers<Rec>(paging()); }), "GET",
            u"/customers"_s, Expect::Query },
        { "CustomerProvider.getCustomer",
            via<CustomerProvider>([](auto &p) { return p.template getCustomer<Rec>(11); }), "GET",
            u"/customers/11"_s, Expect::Nothing },
        { "CustomerProvider.getCustomersStatistics",
            via<CustomerProvider>([](auto &p) { return p.template getCustomersStatistics<Rec>(paging()); }),
            "GET", u"/customers_statistics"_s, Expect::Query },
        { "CustomerProvider.postCustomer",
            via<CustomerProvider>([](auto &p) { return p.template postCustomer<Rec>(body()); }), "POST",
            u"/customers"_s, Expect::Body },
        { "CustomerProvider.postAction", via<CustomerProvider>([](auto &p) {
             // The caller hands over the finished path, id included, so nothing is filled in here.
             // The type of p is deduced, so the word template is needed: without it the < after
             // the method name would be read as less-than.
             return p.template postAction<Rec>(QStringLiteral("/customer/action/lead/11"));
         }),
            "POST", u"/customer/action/lead/11"_s, Expect::EmptyBody },
        { "CustomerProvider.deleteCustomer",
            via<CustomerProvider>([](auto &p) { return p.deleteCustomer(11); }), "DELETE", u"/customers/11"_s,
            Expect::Nothing },
        { "ExpenseProvider.getExpenses",
            via<ExpenseProvider>([](auto &p) { return p.template getExpenses<Rec>(paging()); }), "GET",
            u"/expenses"_s, Expect::Query },
        { "ExpenseProvider.getExpenseStatistics",
            via<ExpenseProvider>([](auto &p) { return p.template getExpenseStatistics<Rec>(paging()); }),
            "GET", u"/expense_statistics"_s, Expect::Query },
        { "ExpenseProvider.getCategories",
            via<ExpenseProvider>([](auto &p) { return p.template getCategories<Rec>(paging()); }), "GET",
            u"/expense_categories"_s, Expect::Query },
        { "ExpenseProvider.postExpense",
            via<ExpenseProvider>([](auto &p) { return p.template postExpense<Rec>(form()); }), "POST",
            u"/expenses"_s, Expect::Form },
        { "ExpenseProvider.postAction", via<ExpenseProvider>([](auto &p) {
             // Same contract as the customer action: the path arrives as given and the POST still
             // carries a JSON body, the empty object.
             return p.template postAction<Rec>(QStringLiteral("/expense/action/cancel/11"));
         }),
            "POST", u"/expense/action/cancel/11"_s, Expect::EmptyBody },
        { "FollowProvider.postFollow", via<FollowProvider>([](auto &p) { return p.postFollow(body()); }),
            "POST", u"/follows"_s, Expect::Body },
        { "HomeProvider.getData", via<HomeProvider>([](auto &p) {
             // The path brings me=1 and the call brings a paging map as well. The row expects
             // Query, so only page and search may arrive; a leftover me=1 would make the sorted
             // lists differ.
             return p.template getData<Page<Rec>>(QStringLiteral("/shops?me=1"), paging());
         }),
            "GET", u"/shops"_s, Expect::Query },
        { "HomeProvider.getData", via<HomeProvider>([](auto &p) {
             // No map is given this time, so the query written in the path has to survive. The
             // text "?&my=true" begins with an empty item, and the server must see just my=true.
             // This row shares its name with the one above, and the set of covered names counts
             // the two once.
             return p.template getData<Page<Rec>>(QStringLiteral("/v3/products?&my=true"));
         }),
            "GET", u"/v3/products"_s, Expect::Nothing, u"my=true"_s },
        { "HomeProvider.getRoles",
            via<HomeProvider>([](auto &p) { return p.template getRoles<Page<Rec>>(paging()); }), "GET",
            u"/shop/roles"_s, Expect::Query },
        { "HomeProvider.importProducts",
            via<HomeProvider>([](auto &p) { return p.template importProducts<Rec>(body()); }), "POST",
            u"/import/products_features"_s, Expect::Body },
        { "HomeProvider.printCode",
            via<HomeProvider>([](auto &p) { return p.template printCode<Rec>(body()); }), "POST",
            u"/print_code"_s, Expect::Body },
        { "HomeProvider.postType", via<HomeProvider>([](auto &p) {
             // storeEntry is one method for several endpoints and takes the endpoint row as its
             // argument. The case is therefore named after the row's operation, postType, and not
             // after the method called; the same holds for the storeEntry cases that follow.
             return p.template storeEntry<Rec>(endpoints::setup::postType, body());
         }),
            "POST", u"/types"_s, Expect::Body },
        { "HomeProvider.postAttribute", via<HomeProvider>([](auto &p) {
             return p.template storeEntry<Rec>(endpoints::setup::postAttribute, body());
         }),
            "POST", u"/attributes"_s, Expect::Body },
        { "HomeProvider.postFeature", via<HomeProvider>([](auto &p) {
             return p.template storeEntry<Rec>(endpoints::setup::postFeature, body());
         }),
            "POST", u"/features"_s, Expect::Body },
        { "HomeProvider.postMedium", via<HomeProvider>([](auto &p) {
             return p.template storeEntry<Rec>(endpoints::setup::postMedium, body());
         }),
            "POST", u"/mediums"_s, Expect::Body },
        { "HomeProvider.postSource", via<HomeProvider>([](auto &p) {
             return p.template storeEntry<Rec>(endpoints::setup::postSource, body());
         }),
            "POST", u"/sources"_s, Expect::Body },
        { "HomeProvider.postCampaign", via<HomeProvider>([](auto &p) {
             return p.template storeEntry<Rec>(endpoints::setup::postCampaign, body());
         }),
            "POST", u"/campaigns"_s, Expect::Body },
        { "HomeProvider.postExpenseCategory", via<HomeProvider>([](auto &p) {
             // The path is the one ExpenseProvider.getCategories reads from; only the HTTP method
             // tells the two operations apart.
             return p.template storeEntry<Rec>(endpoints::setup::postExpenseCategory, body());
         }),
            "POST", u"/expense_categories"_s, Expect::Body },
        { "NotificationProvider.getNotifications",
            via<NotificationProvider>([](auto &p) { return p.template getNotifications<Rec>(paging()); }),
            "GET", u"/notifications"_s, Expect::Query },
        { "NotificationProvider.getNotification",
            via<NotificationProvider>([](auto &p) { return p.getNotification(11); }), "GET",
            u"/notifications/11"_s, Expect::Nothing },
        { "NotificationProvider.readNotification",
            via<NotificationProvider>([](auto &p) { return p.readNotification(); }), "GET",
            u"/notifications/read/all"_s, Expect::Nothing },
        { "OrderProvider.getOrders",
            via<OrderProvider>([](auto &p) { return p.template getOrders<Rec>(paging()); }), "GET",
            u"/orders"_s, Expect::Query },
        { "OrderProvider.getOrder", via<OrderProvider>([](auto &p) { return p.template getOrder<Rec>(11); }),
            "GET", u"/orders/11"_s, Expect::Nothing },
        { "OrderProvider.getOrderProducts",
            via<OrderProvider>([](auto &p) { return p.template getOrderProducts<Rec>(paging()); }), "GET",
            u"/orderproducts"_s, Expect::Query },
        { "OrderProvider.postOrder",
            via<OrderProvider>([](auto &p) { return p.template postOrder<Rec>(body()); }), "POST",
            u"/orders"_s, Expect::Body },
        { "OrderProvider.postPayment",
            via<OrderProvider>([](auto &p) { return p.template postPayment<Rec>(11, body()); }), "POST",
            u"/orders/payment/11"_s, Expect::Body },
        { "OrderProvider.markReceived",
            via<OrderProvider>([](auto &p) { return p.template markReceived<Rec>(body()); }), "POST",
            u"/orders/update/received"_s, Expect::Body },
        { "OrderProvider.postAction", via<OrderProvider>([](auto &p) {
             // The id 11 is already part of the text, so this case shows that a path with several
             // segments passes through unchanged.
             return p.template postAction<Rec>(QStringLiteral("/order/action/validate/11"));
         }),
            "POST", u"/order/action/validate/11"_s, Expect::EmptyBody },
        { "StockProvider.getStocks", via<StockProvider>([](auto &p) { return p.getStocks(paging()); }), "GET",
            u"/shop/stocks"_s, Expect::Query },
        { "StockProvider.getStock", via<StockProvider>([](auto &p) { return p.getStock(11, paging()); }),
            "GET", u"/shop/stocks/11"_s, Expect::Query },
        { "StockProvider.postStock", via<StockProvider>([](auto &p) { return p.postStock(body()); }), "POST",
            u"/shop/stocks/update"_s, Expect::Body },
        { "StockProvider.addTrackableToStock",
            via<StockProvider>([](auto &p) { return p.addTrackableToStock(body()); }), "POST",
            u"/stocks/trackables"_s, Expect::Body },
        // The asset first in the call, the stock first in the path.
        { "StockProvider.deleteTrackableFromStock",
            via<StockProvider>([](auto &p) { return p.deleteTrackableFromStock(5, 9); }), "DELETE",
            u"/stocks/trackables/9/5"_s, Expect::Nothing },
        { "StockProvider.getTrackables",
            via<StockProvider>([](auto &p) { return p.getTrackables(paging()); }), "GET",
            u"/shop/trackables"_s, Expect::Query },
        { "StockProvider.getHistories", via<StockProvider>([](auto &p) { return p.getHistories(paging()); }),
            "GET", u"/shop/histories"_s, Expect::Query },
        { "StockProvider.findCode", via<StockProvider>([](auto &p) { return p.findCode(body()); }), "POST",
            u"/find_code"_s, Expect::Body },
        { "SellProvider.getSells", via<SellProvider>([](auto &p) { return p.getSells(paging()); }), "GET",
            u"/v1/sells"_s, Expect::Query },
        { "SellProvider.getSellsFromImage",
            via<SellProvider>([](auto &p) { return p.getSellsFromImage(form()); }), "POST",
            u"/image_search"_s, Expect::Form },
        { "SellProvider.postSell", via<SellProvider>([](auto &p) { return p.postSell(body()); }), "POST",
            u"/v1/sells"_s, Expect::Body },
        { "SellProvider.deleteSell", via<SellProvider>([](auto &p) { return p.deleteSell(11); }), "DELETE",
            u"/sells/11"_s, Expect::Nothing },
        { "ShopProvider.getShops", via<ShopProvider>([](auto &p) { return p.getShops(paging()); }), "GET",
            u"/v1/shops"_s, Expect::Query },
        { "ShopProvider.getShops",
            via<ShopProvider>([](auto &p) { return p.getShops(paging(), QStringLiteral("/v1/my/shops")); }),
            "GET", u"/v1/my/shops"_s, Expect::Query },
        { "ShopProvider.getShop", via<ShopProvider>([](auto &p) { return p.getShop(11); }), "GET",
            u"/v1/shops/11"_s, Expect::Nothing },
        { "ShopProvider.getShop", via<ShopProvider>([](auto &p) { return p.getShop(11, paging()); }), "GET",
            u"/v1/shops/11"_s, Expect::Query },
        { "ShopProvider.getMyShops", via<ShopProvider>([](auto &p) { return p.getMyShops(); }), "GET",
            u"/v1/my/shops"_s, Expect::Nothing, u"me=1"_s },
        { "ShopProvider.getShopIncomeStatement",
            via<ShopProvider>([](auto &p) { return p.template getShopIncomeStatement<Rec>(11, paging()); }),
            "GET", u"/v1/income_statement/11"_s, Expect::Query },
        { "ShopProvider.postShop", via<ShopProvider>([](auto &p) { return p.postShop(form()); }), "POST",
            u"/v1/shops"_s, Expect::Form },
        { "ShopProvider.postGetShopInfo",
            via<ShopProvider>([](auto &p) { return p.postGetShopInfo(form()); }), "POST", u"/v1/shop_info"_s,
            Expect::Form },
        { "ShopProvider.verifyShop", via<ShopProvider>([](auto &p) { return p.verifyShop(11, body()); }),
            "POST", u"/shops/verify/11"_s, Expect::Body },
        { "UserProvider.getMe", via<UserProvider>([](auto &p) { return p.getMe(); }), "GET", u"/v1/profile"_s,
            Expect::Nothing },
        { "UserProvider.getUser", via<UserProvider>([](auto &p) { return p.getUser(11); }), "GET",
            u"/users/11"_s, Expect::Nothing },
        { "UserProvider.login", via<UserProvider>([](auto &p) { return p.login(body()); }), "POST",
            u"/login"_s, Expect::Body },
        { "UserProvider.connect", via<UserProvider>([](auto &p) { return p.connect(body()); }), "POST",
            u"/connect"_s, Expect::Body },
        { "UserProvider.deviceToken", via<UserProvider>([](auto &p) { return p.deviceToken(body()); }),
            "POST", u"/firebase/token"_s, Expect::Body },
        { "UserProvider.deviceNoAuthToken",
            via<UserProvider>([](auto &p) { return p.deviceNoAuthToken(body()); }), "POST",
            u"/firebase/no/token"_s, Expect::Body },
        { "UserProvider.postUser", via<UserProvider>([](auto &p) { return p.postUser(body()); }), "POST",
            u"/users"_s, Expect::Body },
        { "UserProvider.postGuest", via<UserProvider>([](auto &p) { return p.postGuest(body()); }), "POST",
            u"/guests"_s, Expect::Body },
        { "UserProvider.postReferrer", via<UserProvider>([](auto &p) { return p.postReferrer(body()); }),
            "POST", u"/users/referrer"_s, Expect::Body },
        { "UserProvider.postCreateUsername",
            via<UserProvider>([](auto &p) { return p.postCreateUsername(body()); }), "POST",
            u"/users/create_username"_s, Expect::Body },
        { "UserProvider.postCreateReferrer",
            via<UserProvider>([](auto &p) { return p.postCreateReferrer(body()); }), "POST",
            u"/users/create_referrer"_s, Expect::Body },
        { "UserProvider.postWish", via<UserProvider>([](auto &p) { return p.postWish(body()); }), "POST",
            u"/wishes"_s, Expect::Body },
        { "UserProvider.postWill", via<UserProvider>([](auto &p) { return p.postWill(body()); }), "POST",
            u"/wills"_s, Expect::Body },
        { "UserProvider.postLensoraUserRequest",
            via<UserProvider>([](auto &p) { return p.postLensoraUserRequest(); }), "POST", u"/lensorausers"_s,
            Expect::EmptyBody },
        { "UserProvider.refreshContacts",
            via<UserProvider>([](auto &p) { return p.refreshContacts(form()); }), "POST",
            u"/users/contacts/refresh"_s, Expect::Form },
        { "UserProvider.deleteAccount", via<UserProvider>([](auto &p) { return p.deleteAccount(); }),
            "DELETE", u"/user/delete/account"_s, Expect::Nothing },
        { "ViewProvider.postView", via<ViewProvider>([](auto &p) { return p.postView(body()); }), "POST",
            u"/views"_s, Expect::Body },
        { "ViewProvider.getViews",
            via<ViewProvider>([](auto &p) { return p.template getViews<Rec>(paging()); }), "GET", u"/views"_s,
            Expect::Query },
        { "ViewProvider.getViewsStatistics",
            via<ViewProvider>([](auto &p) { return p.template getViewsStatistics<Rec>(paging()); }), "GET",
            u"/views_statistics"_s, Expect::Query },
        { "WarehouseProvider.getWarehouses",
            via<WarehouseProvider>([](auto &p) { return p.template getWarehouses<Rec>(paging()); }), "GET",
            u"/warehouses"_s, Expect::Query },
        { "WarehouseProvider.getWarehouse",
            via<WarehouseProvider>([](auto &p) { return p.template getWarehouse<Rec>(11); }), "GET",
            u"/warehouses/11"_s, Expect::Nothing },
        { "WarehouseProvider.postWarehouse",
            via<WarehouseProvider>([](auto &p) { return p.template postWarehouse<Rec>(form()); }), "POST",
            u"/warehouses"_s, Expect::Form },
    };
    // The reference stays valid until the program ends, because the list is a function-local
    // static built on the first call.
    return all;
}

// Those and each feature's own.
QList<Case> cases()
{
    // A copy, since the rows appended below must not end up in the static list: a second call
    // would then return the feature rows twice.
    QList<Case> all = sharedCases();
    // Only the rows are used. The feature's name is bound because a structured binding has to name
    // both halves of the pair.
    for (const auto &[feature, rows] : featureEndpointRows())
        all.append(rows);
    return all;
}

// Makes two queries comparable whatever order their items were written in. A repeated key stays as
// separate pairs, so a parameter sent twice still shows up as a difference.
QList<QPair<QString, QString>> sorted(const QUrlQuery &query)
{
    // Decoding first means that two spellings of one value compare equal: a%20b%26c becomes "a
    // b&c" on both sides.
    auto items = query.queryItems(QUrl::FullyDecoded);
    // Pairs compare by key and then by value, which gives repeated keys a fixed order too.
    std::sort(items.begin(), items.end());
    return items;
}

// Adds nothing to ApiTest; it gives the tests below a suite name of their own.
class EndpointTableTest : public ApiTest
{
};

// Runs one case at a time: arm the server for that method and path, make the call, then examine
// the single request that arrived. The names are gathered on the way and compared with the
// endpoint table after the loop, so a new endpoint row without a case fails here as well.
TEST_F(EndpointTableTest, EveryOperationSendsItsMethodPathQueryHeadersAndBody)
{
    // Must come before the loop, as every request in it is expected to carry this token as "Bearer
    // tok".
    storeToken(u"tok"_s);
    // The stored text is JSON, quotes included. The Qid header below must be the bare 9, so the
    // quotes have to be gone by the time it is sent.
    box()->write(u"guest"_s, R"("9")");
    // The expected form of paging(), worked out once. The search value decodes to "a b&c/?", which
    // holds characters that would split or end a query if they were sent unescaped.
    const auto pagingItems = sorted(QUrlQuery(u"page=2&search=a%20b%26c%2F%3F"_s));
    // A set, so an operation with two cases, such as ShopProvider.getShop with and without a map,
    // counts once.
    QSet<QString> covered;
    for (const Case &c : cases()) {
        // Adds the case's name to failure messages; all cases share the same checks, so the line
        // alone would not tell which one failed.
        SCOPED_TRACE(c.name);
        // Noted before the call is made, so this set says which cases were started and the checks
        // below say whether they passed.
        covered.insert(QString::fromLatin1(c.name));
        // Has to come before the new reply is registered. It also brings the request count back to
        // zero, which the check for exactly one request depends on.
        server.reset();
        // The reply body travels with the case, because the methods read different result types
        // and one fixed body would not suit them all.
        server.on(c.method, u"/api"_s + c.path, FakeReply::json(c.send.answer));

        // Every operation gives its typed result, read from the reply.
        EXPECT_EQ(QCoro::waitFor(c.send.call()), 1);
        // An assert and not an expect: with no request there would be nothing to examine in the
        // lines below. A mismatch ends the whole test, so the later cases do not run and the
        // comparison with the table is not reached.
        ASSERT_EQ(server.requestCount(), 1);
        const FakeRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method);
        // The table's paths leave out /api, so /orders/11 must arrive as /api/orders/11.
        EXPECT_EQ(r.path, u"/api"_s + c.path);
        EXPECT_EQ(r.header("Authorization"), "Bearer tok");
        // The guest id stored above goes along even though a token is present; neither header
        // replaces the other.
        EXPECT_EQ(r.header("Qid"), "9");
        // The expected value is a fixed text, whatever system the test itself runs on.
        EXPECT_EQ(r.header("Platform"), "windows");
        EXPECT_EQ(r.header("Accept"), "application/json");
        // There is no default branch, so a new kind of Expect needs a case here; without one its
        // rows would pass with query and body unchecked.
        switch (c.sends) {
        case Expect::Query:
            // The map is the whole query: one written into the path goes.
            EXPECT_EQ(sorted(r.query), pagingItems);
            // The map must travel in the address alone and not a second time as a body.
            EXPECT_TRUE(r.body.isEmpty());
            break;
        case Expect::Body:
            // Compares parsed JSON and not bytes, so spacing in the sent text does not matter.
            EXPECT_EQ(Json::parse(r.body), body());
            EXPECT_TRUE(r.query.isEmpty());
            break;
        case Expect::EmptyBody:
            // The body must parse to the empty object {}, which is what an action call without
            // data has to send.
            EXPECT_EQ(Json::parse(r.body), Json::object());
            EXPECT_TRUE(r.query.isEmpty());
            break;
        case Expect::Form:
            // Checked before the pointer is followed on the next line; a missing part then fails
            // the test instead of crashing it.
            ASSERT_NE(r.part("title"), nullptr);
            EXPECT_EQ(r.part("title")->data, "T");
            ASSERT_NE(r.part("file"), nullptr);
            // The file's name and its bytes are checked apart, since a part could carry the right
            // data under a wrong name.
            EXPECT_EQ(r.part("file")->fileName, "a.jpg");
            EXPECT_EQ(r.part("file")->data, "JPEG");
            break;
        case Expect::Nothing:
            // Catches a lost query as well as an unwanted one: getMyShops passes no map, yet me=1
            // must arrive.
            EXPECT_EQ(r.query.toString(), c.writtenQuery);
            EXPECT_TRUE(r.body.isEmpty());
            break;
        }
    }
    // Every row of the table and of the features' own providers is reached
    // by a typed method above (the chat's and the reviews' rows by their own
    // tests), and no row is one the server does not know.
    QSet<QString> rows;
    // The view compares the characters of the provider's name; a plain == between two char
    // pointers would compare addresses. Each remaining row becomes a text such as
    // "OrderProvider.getOrder", the same form as the first column of the cases.
    for (const Endpoint &row : programEndpoints())
        if (QByteArrayView(row.provider) != "ChatProvider"
            && QByteArrayView(row.provider) != "ReviewProvider")
            rows.insert(QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation));
    // Equality works in both directions: a table row without a case fails, and so does a case
    // whose name is in no row. Only names are compared here; the paths were checked in the loop.
    EXPECT_EQ(covered, rows);
}

// Sees each address as it leaves, before the server decodes it.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    // Addresses in the order they were sent. The list grows until a test clears it.
    QStringList urls;

protected:
    // QNetworkAccessManager routes its get, post and other calls through this virtual method, so
    // one override sees them all.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        // Fully encoded, because the difference between / and %2F is exactly what the test looks
        // at and a decoded form would hide it.
        urls.append(request.url().toString(QUrl::FullyEncoded));
        // The request still goes out as usual; recording changes neither the request nor the
        // reply.
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// Sends ids given as text through a recording network manager and compares the complete encoded
// address, base included. The fake server's view of the path would come too late, after decoding.
TEST_F(EndpointTableTest, TextIdsStayOneSegmentEach)
{
    RecordingNetwork recording;
    // Read, change one field, write back: the other settings of the environment keep the values
    // the fixture gave them.
    BaseService::Environment e = BaseService::environment();
    e.network = &recording;
    BaseService::setEnvironment(e);
    // The recorded addresses are absolute, so the expected ones need the same beginning.
    const QString api = server.url(u"/api"_s).toString();
    struct IdCase
    {
        // A reference to the endpoint's own row, so the test uses its real path pattern and not a
        // copy that could go stale.
        const Endpoint &row;
        // In the order a caller gives them, which need not be the order in the path.
        QStringList ids;
        QString path; // after the base address
    };
    // In the first case / becomes %2F, ? becomes %3F, = becomes %3D and # becomes %23, while the
    // dots stay as they are. In the second, the first id "%2" belongs in the last segment and the
    // second id "5" before it; the percent sign is escaped to %25, which gives
    // /administrators/5/%252.
    const QList<IdCase> idCases {
        // Separators in an id's text are sent encoded: no new segment, no query.
        { endpoints::user::getUser, { u"7/../x?y=1#z"_s }, u"/users/7%2F..%2Fx%3Fy%3D1%23z"_s },
        // A placeholder inside an id's text is not filled by the next id.
        { endpoints::administrator::getAdministrator, { u"%2"_s, u"5"_s }, u"/administrators/5/%252"_s },
    };
    for (const IdCase &c : idCases) {
        SCOPED_TRACE(c.row.operation);
        // Without this, the joined text below would still hold the address of the case before.
        recording.urls.clear();
        // The result is dropped on purpose: this test registers no reply, and only the address
        // sent counts.
        QCoro::waitFor(Provider::send(c.row, { .ids = c.ids }));
        // Joining also checks the number of requests: a second one would add a space and another
        // address, and none at all would leave an empty text.
        EXPECT_EQ(recording.urls.join(u' ').toStdString(), (api + c.path).toStdString());
    }
}

// Start-hook lines go to the providers' category at debug level, so they
// show only when that category is switched on.
class HookLines
{
public:
    // Forgets lines from an earlier object before the handler goes in, and keeps the handler that
    // was active so that it can be put back.
    HookLines() { s_lines.clear(), m_previous = qInstallMessageHandler(&HookLines::handler); }
    // Runs even when a test leaves early, so later tests get their usual message output back.
    ~HookLines() { qInstallMessageHandler(m_previous); }
    // Hands over the lines gathered since the last call and leaves the list empty, so each check
    // sees only what happened after the one before.
    static QStringList take() { return std::exchange(s_lines, {}); }

private:
    // Static because Qt takes a plain function pointer, which cannot carry an object. Messages of
    // other categories are dropped while this handler is installed; they are not passed on to the
    // previous one.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Compares the text of the category, and qstrcmp accepts a null pointer. The prefix
        // records the level, so a hook that logged a warning would give "other: " and fail the
        // comparison.
        if (qstrcmp(context.category, "quorvel.providers") == 0)
            s_lines.append((type == QtDebugMsg ? u"debug: "_s : u"other: "_s) + text);
    }
    // Shared by all objects of the class, as the static handler needs it. Two objects alive at
    // once would mix their lines, so a test should hold one at a time.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Calls every instance() twice, first with the category off and then with it on. The first pass
// must stay silent, and the second must print one debug line for each provider that has one.
TEST_F(EndpointTableTest, StartHooksPrintTheirLineOnlyWhenAskedFor)
{
    // The precondition for the first pass: if debug output were already on, silence would not be
    // the right expectation.
    EXPECT_FALSE(lcProviders().isDebugEnabled());
    // Each entry is a call and the line it should print, where an empty line means silence.
    // Several providers share the text "wish provider init", so the text alone does not tell which
    // one spoke; the second pass therefore checks after each call.
    const QList<QPair<std::function<void()>, QString>> hooks {
        { [] { AdministratorProvider::instance(); }, u"administrator provider init"_s },
        { [] { AdProvider::instance(); }, u"ad provider init"_s },
        { [] { CustomerProvider::instance(); }, u"customer provider init"_s },
        { [] { FeedProvider::instance(); }, u"wish provider init"_s },
        { [] { FollowProvider::instance(); }, u"follow provider init"_s },
        { [] { GiftProvider::instance(); }, u"gift provider init"_s },
        { [] { ProductProvider::instance(); }, u"product provider init"_s },
        { [] { ReceiverProvider::instance(); }, u"receiver provider init"_s },
        { [] { SellProvider::instance(); }, u"wish provider init"_s },
        { [] { SupplierProvider::instance(); }, u"supplier provider init"_s },
        { [] { UploadProvider::instance(); }, u"upload provider init"_s },
        { [] { UserProvider::instance(); }, u"user provider init"_s },
        { [] { WillProvider::instance(); }, u"wish provider init"_s },
        { [] { WishProvider::instance(); }, u"wish provider init"_s },
        { [] { WithdrawProvider::instance(); }, u"withdraw provider init"_s },
        // Providers without a line of their own print nothing.
        { [] { ShopProvider::instance(); }, {} },
        { [] { NotificationProvider::instance(); }, {} },
        { [] { HomeProvider::instance(); }, {} },
    };
    // Installed before the first call, so a line printed too early is caught as well.
    HookLines lines;
    // Only the calls matter in this pass; the expected lines are not looked at.
    for (const auto &[make, line] : hooks)
        make();
    EXPECT_EQ(HookLines::take(), QStringList());

    // Switches on debug output for this one category. The rule holds for the whole process, not
    // just for this test.
    QLoggingCategory::setFilterRules(u"quorvel.providers.debug=true"_s);
    // These instance() calls were all made once already, so this pass also requires the line to
    // come with each call and not only with the first.
    for (const auto &[make, line] : hooks) {
        SCOPED_TRACE(line.toStdString());
        make();
        // Compares the whole list, so a line printed twice fails too. For UserProvider it must be
        // exactly "debug: user provider init".
        EXPECT_EQ(HookLines::take(), line.isEmpty() ? QStringList() : QStringList { u"debug: "_s + line });
    }
    // Clears the rule again, so that tests running later in the same process start without it.
    QLoggingCategory::setFilterRules({});
}

} // namespace
