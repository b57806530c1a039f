#include "services/ApiTestSupport.h"

#include "providers/EndpointTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Row
{
    const char *provider;
    const char *operation;
    QStringList ids;
    QByteArray method;
    const char *path; // with its written query, if any
    const char *givenPath; // for operations whose caller gives the path
};

// Every provider operation: what goes over the wire for ids 11 and 22.
const QList<Row> &rows()
{
    static const QList<Row> all {
        { "AdministratorProvider", "getAdministrators", {}, "GET", "/administrators", "" },
        { "AdministratorProvider", "getAdministrator", { QStringLiteral("11"), QStringLiteral("22") }, "GET",
            "/administrators/22/11", "" },
        { "AdministratorProvider", "postAdministrator", {}, "POST", "/administrators", "" },
        { "AdministratorProvider", "deleteAdministrator", { QStringLiteral("11"), QStringLiteral("22") },
            "DELETE", "/administrators/11/22", "" },
        { "BatchProvider", "getBatches", {}, "GET", "/batches", "" },
        { "BatchProvider", "getBatch", { QStringLiteral("11") }, "GET", "/batches/11", "" },
        { "BatchProvider", "getBatchProducts", {}, "GET", "/batch_statistics", "" },
        { "BatchProvider", "postBatch", {}, "POST", "/batches", "" },
        { "BatchProvider", "postAction", {}, "POST", "/given/path", "/given/path" },
        { "CartProvider", "getCodes", {}, "GET", "/codes", "" },
        { "CartProvider", "getDiscounts", {}, "GET", "/discounts", "" },
        { "CartProvider", "postCode", {}, "POST", "/cart/code", "" },
        { "CartProvider", "deleteProductFromCart", { QStringLiteral("11") }, "DELETE",
            "/carts/delete/product/11", "" },
        { "CartProvider", "deleteCart", { QStringLiteral("11") }, "DELETE", "/carts/11", "" },
        { "CollectionProvider", "getCollections", {}, "GET", "/v1/collections", "" },
        { "CollectionProvider", "getCollection", { QStringLiteral("11") }, "GET", "/v1/collections/11", "" },
        { "CollectionProvider", "postCollection", {}, "POST", "/v1/collections", "" },
        { "CollectionProvider", "addProductToCollection", { QStringLiteral("11"), QStringLiteral("22") },
            "POST", "/collections/11/22", "" },
        { "CollectionProvider", "deleteProductFromCollection", { QStringLiteral("11"), QStringLiteral("22") },
            "DELETE", "/collections/11/22", "" },
        { "CollectionProvider", "updateStatus", { QStringLiteral("11"), QStringLiteral("22") }, "POST",
            "/collections/update_status/11/22", "" },
        { "CollectionProvider", "deleteCollection", { QStringLiteral("11") }, "DELETE", "/collections/11",
            "" },
        { "CustomerProvider", "getCustomers", {}, "GET", "/customers", "" },
        { "CustomerProvider", "getCustomer", { QStringLiteral("11") }, "GET", "/customers/11", "" },
        { "CustomerProvider", "getCustomersStatistics", {}, "GET", "/customers_statistics", "" },
        { "CustomerProvider", "postCustomer", {}, "POST", "/customers", "" },
        { "CustomerProvider", "deleteCustomer", { QStringLiteral("11") }, "DELETE", "/customers/11", "" },
        { "DeliveryProvider", "getDeliveries", {}, "GET", "/deliveries", "" },
        { "DeliveryProvider", "getDelivery", { QStringLiteral("11") }, "GET", "/deliveries/11", "" },
        { "DeliveryProvider", "getDeliveryProducts", {}, "GET", "/delivery_statistics", "" },
        { "DeliveryProvider", "postDelivery", {}, "POST", "/deliveries", "" },
        { "DeliveryProvider", "markReceived", {}, "POST", "/deliveries/update/received", "" },
        { "ExpenseProvider", "getExpenses", {}, "GET", "/expenses", "" },
        { "ExpenseProvider", "getExpenseStatistics", {}, "GET", "/expense_statistics", "" },
        { "ExpenseProvider", "getCategories", {}, "GET", "/expense_categories", "" },
        { "ExpenseProvider", "postExpense", {}, "POST", "/expenses", "" },
        { "FeedProvider", "getFeeds", {}, "GET", "/v1/feeds", "" },
        { "FollowProvider", "postFollow", {}, "POST", "/follows", "" },
        { "GiftProvider", "postGift", {}, "POST", "/gifts", "" },
        { "GroupProvider", "getGroup", {}, "GET", "/given/path", "/given/path" },
        { "GroupProvider", "checkTransport", {}, "POST", "/transport", "" },
        { "HomeProvider", "getData", {}, "GET", "/given/path", "/given/path" },
        { "LocationProvider", "getCities", {}, "GET", "/cities", "" },
        { "NotificationProvider", "getNotifications", {}, "GET", "/notifications", "" },
        { "NotificationProvider", "getNotification", { QStringLiteral("11") }, "GET", "/notifications/11",
            "" },
        { "NotificationProvider", "readNotification", {}, "GET", "/notifications/read/all", "" },
        { "OrderProvider", "getOrders", {}, "GET", "/orders", "" },
        { "OrderProvider", "getOrder", { QStringLiteral("11") }, "GET", "/orders/11", "" },
        { "OrderProvider", "getOrderProducts", {}, "GET", "/orderproducts", "" },
        { "OrderProvider", "postOrder", {}, "POST", "/orders", "" },
        { "OrderProvider", "postPayment", { QStringLiteral("11") }, "POST", "/orders/payment/11", "" },
        { "OrderProvider", "markReceived", {}, "POST", "/orders/update/received", "" },
        { "PaymentProvider", "getPayments", {}, "GET", "/payments", "" },
        { "PaymentProvider", "getPayment", { QStringLiteral("11") }, "GET", "/payments/11", "" },
        { "PaymentProvider", "postPayment", {}, "POST", "/payments", "" },
        { "ProductProvider", "getProducts", {}, "GET", "/v3/products", "" },
        { "ProductProvider", "getProduct", { QStringLiteral("11") }, "GET", "/v3/products/11", "" },
        { "ProductProvider", "postProduct", {}, "POST", "/v3/products", "" },
        { "ProductProvider", "deleteProduct", { QStringLiteral("11") }, "DELETE", "/v3/products/11", "" },
        { "ProductProvider", "updateStatus", { QStringLiteral("11"), QStringLiteral("22") }, "POST",
            "/v3/products/update_status/11/22", "" },
        { "ProductProvider", "storeVariant", {}, "POST", "/variants", "" },
        { "ProductProvider", "deleteVariant", { QStringLiteral("11") }, "DELETE", "/variants/11", "" },
        { "ProductProvider", "storeAttribute", {}, "POST", "/v3/products/add/attribute", "" },
        { "ProductProvider", "deleteAttribute", {}, "POST", "/products/delete/attribute", "" },
        { "ProductProvider", "storeAttributeValue", {}, "POST", "/attribute/values", "" },
        { "ProductProvider", "deleteAttributeValue", { QStringLiteral("11"), QStringLiteral("22") }, "DELETE",
            "/attribute/values/11/22", "" },
        { "ProductProvider", "storeFeatureValue", {}, "POST", "/feature/values", "" },
        { "ProductProvider", "deleteFeatureValue", { QStringLiteral("11"), QStringLiteral("22") }, "DELETE",
            "/feature/values/11/22", "" },
        { "ProductProvider", "findProduct", {}, "POST", "/find_products", "" },
        { "PromotionProvider", "getPromotions", {}, "GET", "/promotions", "" },
        { "PromotionProvider", "getPromotion", { QStringLiteral("11") }, "GET", "/promotions/11", "" },
        { "PromotionProvider", "postPromotion", {}, "POST", "/promotions", "" },
        { "PromotionProvider", "deletePromotion", { QStringLiteral("11") }, "DELETE", "/promotions/11", "" },
        { "PurchaseProvider", "getPurchases", {}, "GET", "/purchases", "" },
        { "PurchaseProvider", "getPurchase", { QStringLiteral("11") }, "GET", "/purchases/11", "" },
        { "PurchaseProvider", "getPurchaseProducts", {}, "GET", "/purchase_statistics", "" },
        { "PurchaseProvider", "postPurchase", {}, "POST", "/purchases", "" },
        { "ReturnProvider", "getReturns", {}, "GET", "/returns", "" },
        { "ReturnProvider", "getReturn", { QStringLiteral("11") }, "GET", "/returns/11", "" },
        { "ReturnProvider", "getReturnProducts", {}, "GET", "/return_statistics", "" },
        { "ReturnProvider", "postReturn", {}, "POST", "/returns", "" },
        { "SellProvider", "getSells", {}, "GET", "/v1/sells", "" },
        { "SellProvider", "getSellsFromImage", {}, "POST", "/image_search", "" },
        { "SellProvider", "postSell", {}, "POST", "/v1/sells", "" },
        { "SellProvider", "deleteSell", { QStringLiteral("11") }, "DELETE", "/sells/11", "" },
        { "ShopProvider", "getShops", {}, "GET", "/v1/shops", "" },
        { "ShopProvider", "getShop", { QStringLiteral("11") }, "GET", "/v1/shops/11", "" },
        { "ShopProvider", "getMyShops", {}, "GET", "/v1/my/shops?me=1", "" },
        { "ShopProvider", "getShopIncomeStatement", { QStringLiteral("11") }, "GET",
            "/v1/income_statement/11", "" },
        { "ShopProvider", "postShop", {}, "POST", "/v1/shops", "" },
        { "ShopProvider", "postGetShopInfo", {}, "POST", "/v1/shop_info", "" },
        { "ShopProvider", "verifyShop", { QStringLiteral("11") }, "POST", "/shops/verify/11", "" },
        { "SupplierProvider", "getSuppliers", {}, "GET", "/suppliers", "" },
        { "SupplierProvider", "getSupplier", { QStringLiteral("11") }, "GET", "/suppliers/11", "" },
        { "SupplierProvider", "getSuppliersStatistics", {}, "GET", "/suppliers_statistics", "" },
        { "SupplierProvider", "postSupplier", {}, "POST", "/suppliers", "" },
        { "SupplierProvider", "deleteSupplier", { QStringLiteral("11") }, "DELETE", "/suppliers/11", "" },
        { "UserProvider", "getMe", {}, "GET", "/v1/profile", "" },
        { "UserProvider", "getUser", { QStringLiteral("11") }, "GET", "/users/11", "" },
        { "UserProvider", "login", {}, "POST", "/login", "" },
        { "UserProvider", "connect", {}, "POST", "/connect", "" },
        { "UserProvider", "deviceToken", {}, "POST", "/firebase/token", "" },
        { "UserProvider", "deviceNoAuthToken", {}, "POST", "/firebase/no/token", "" },
        { "UserProvider", "postUser", {}, "POST", "/users", "" },
        { "UserProvider", "postGuest", {}, "POST", "/guests", "" },
        { "UserProvider", "postReferrer", {}, "POST", "/users/referrer", "" },
        { "UserProvider", "postCreateUsername", {}, "POST", "/users/create_username", "" },
        { "UserProvider", "postCreateReferrer", {}, "POST", "/users/create_referrer", "" },
        { "UserProvider", "postWish", {}, "POST", "/wishes", "" },
        { "UserProvider", "postWill", {}, "POST", "/wills", "" },
        { "UserProvider", "postLensoraUserRequest", {}, "POST", "/lensorausers", "" },
        { "ViewProvider", "postView", {}, "POST", "/views", "" },
        { "ViewProvider", "getViews", {}, "GET", "/views", "" },
        { "ViewProvider", "getViewsStatistics", {}, "GET", "/views_statistics", "" },
        { "WarehouseProvider", "getWarehouses", {}, "GET", "/warehouses", "" },
        { "WarehouseProvider", "getWarehouse", { QStringLiteral("11") }, "GET", "/warehouses/11", "" },
        { "WarehouseProvider", "postWarehouse", {}, "POST", "/warehouses", "" },
        { "WillProvider", "deleteWill", { QStringLiteral("11") }, "DELETE", "/wills/11", "" },
        { "WishProvider", "getWishes", {}, "GET", "/v1/wishes", "" },
        { "WishProvider", "getWish", { QStringLiteral("11") }, "GET", "/v1/wishes/11", "" },
        { "WithdrawProvider", "getWithdraws", {}, "GET", "/withdraws", "" },
        { "WithdrawProvider", "postWithdraw", {}, "POST", "/withdraws", "" },
    };
    return all;
}

class EndpointTableTest : public ApiTest
{
};

TEST_F(EndpointTableTest, EveryOperationSendsItsMethodPathQueryHeadersAndBody)
{
    storeToken(QStringLiteral("tok"));
    box()->write(QStringLiteral("guest"), R"("9")");
    QSet<QString> covered;
    for (const Row &row : rows()) {
        SCOPED_TRACE(std::string(row.provider) + "." + row.operation);
        const Endpoint &endpoint = ::endpoint(row.provider, row.operation);
        covered.insert(QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation));
        server.reset();
        const QString written = QString::fromLatin1(row.path);
        const QString path = written.section(QLatin1Char('?'), 0, 0);
        server.on(row.method, QStringLiteral("/api") + path, FakeReply::json(R"({"id":1})"));

        Json payload = Json::object();
        ApiForm form;
        switch (endpoint.sends) {
        case Sends::Query:
            payload.set(u"page", Json(2));
            payload.set(u"search", Json(QStringLiteral("a b&c")));
            break;
        case Sends::Body:
            payload.set(u"id", Json(5));
            payload.set(u"note", Json(QStringLiteral("x")));
            break;
        case Sends::Form:
            form.field(QStringLiteral("title"), QStringLiteral("T"));
            form.file({ QStringLiteral("file"), QStringLiteral("a.jpg"), "image/jpeg", "JPEG" });
            break;
        default:
            break;
        }
        const ApiReply reply = QCoro::waitFor(ApiProvider::instance()->call(
            endpoint, row.ids, payload, form, QString::fromLatin1(row.givenPath)));
        EXPECT_TRUE(reply.ok());
        ASSERT_EQ(server.requestCount(), 1);
        const FakeRequest r = server.lastRequest();
        EXPECT_EQ(r.method, row.method);
        EXPECT_EQ(r.path, QStringLiteral("/api") + path);
        EXPECT_EQ(r.header("Authorization"), "Bearer tok");
        EXPECT_EQ(r.header("Qid"), "9");
        EXPECT_EQ(r.header("Platform"), "windows");
        EXPECT_EQ(r.header("Accept"), "application/json");
        switch (endpoint.sends) {
        case Sends::Query:
            EXPECT_EQ(r.queryValue(QStringLiteral("page")), QStringLiteral("2"));
            EXPECT_EQ(r.queryValue(QStringLiteral("search")), QStringLiteral("a b&c"));
            EXPECT_EQ(r.query.queryItems().size(), 2); // a written query is dropped
            break;
        case Sends::Body:
            EXPECT_EQ(Json::parse(r.body), payload);
            break;
        case Sends::EmptyBody:
            EXPECT_EQ(Json::parse(r.body), Json::object());
            break;
        case Sends::Form:
            ASSERT_NE(r.part("title"), nullptr);
            EXPECT_EQ(r.part("title")->data, "T");
            ASSERT_NE(r.part("file"), nullptr);
            EXPECT_EQ(r.part("file")->fileName, "a.jpg");
            break;
        case Sends::Nothing:
            EXPECT_EQ(r.query.toString(), written.section(QLatin1Char('?'), 1));
            break;
        }
    }
    // The table and this list name the same operations.
    EXPECT_EQ(covered.size(), endpointTable().size());
    EXPECT_EQ(endpointTable().size(), 121);
}

} // namespace
