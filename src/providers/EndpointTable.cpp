#include "providers/EndpointTable.h"

#include "providers/ProviderLog.h"

#include <QUrl>

#include <cstring>
#include <stdexcept>

namespace {
using M = BaseService::Method;
constexpr M G = M::Get;
constexpr M P = M::Post;
constexpr M D = M::Delete;
constexpr Sends N = Sends::Nothing;
constexpr Sends Q = Sends::Query;
constexpr Sends B = Sends::Body;
constexpr Sends E = Sends::EmptyBody;
constexpr Sends F = Sends::Form;
} // namespace

Q_LOGGING_CATEGORY(lcProviders, "quorvel.providers", QtInfoMsg)

namespace {
// Fills %1, %2, ... in one pass, each id as one path segment: an id's own
// text can neither add segments or a query nor be taken for a placeholder.
QString fillPath(const QString &path, const QStringList &ids)
{
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c == u'%' && i + 1 < path.size() && path.at(i + 1).isDigit()) {
            const qsizetype n = path.at(i + 1).digitValue();
            if (n >= 1 && n <= ids.size()) {
                out += QString::fromLatin1(QUrl::toPercentEncoding(ids.at(n - 1)));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

const QList<Endpoint> &endpointTable()
{
    static const QList<Endpoint> table {
        { "AdministratorProvider", "getAdministrators", G, "/administrators", Q },
        { "AdministratorProvider", "getAdministrator", G, "/administrators/%2/%1",
            N }, // (administratorId, shopId)
        { "AdministratorProvider", "postAdministrator", P, "/administrators", B },
        { "AdministratorProvider", "deleteAdministrator", D, "/administrators/%1/%2", N }, // (userId, shopId)
        { "BatchProvider", "getBatches", G, "/batches", Q },
        { "BatchProvider", "getBatch", G, "/batches/%1", N },
        { "BatchProvider", "getBatchProducts", G, "/batch_statistics", Q },
        { "BatchProvider", "postBatch", P, "/batches", F },
        { "BatchProvider", "postAction", P, "", E },
        { "CartProvider", "getCodes", G, "/codes?", Q },
        { "CartProvider", "getDiscounts", G, "/discounts", Q },
        { "CartProvider", "postCode", P, "/cart/code", B },
        { "CartProvider", "deleteProductFromCart", D, "/carts/delete/product/%1", N },
        { "CartProvider", "deleteCart", D, "/carts/%1", N },
        { "CollectionProvider", "getCollections", G, "/v1/collections", Q },
        { "CollectionProvider", "getCollection", G, "/v1/collections/%1", N },
        { "CollectionProvider", "postCollection", P, "/v1/collections", F },
        { "CollectionProvider", "addProductToCollection", P, "/collections/%1/%2", B },
        { "CollectionProvider", "deleteProductFromCollection", D, "/collections/%1/%2", N },
        { "CollectionProvider", "updateStatus", P, "/collections/update_status/%1/%2", E },
        { "CollectionProvider", "deleteCollection", D, "/collections/%1", N },
        { "CustomerProvider", "getCustomers", G, "/customers", Q },
        { "CustomerProvider", "getCustomer", G, "/customers/%1", N },
        { "CustomerProvider", "getCustomersStatistics", G, "/customers_statistics", Q },
        { "CustomerProvider", "postCustomer", P, "/customers", B },
        { "CustomerProvider", "deleteCustomer", D, "/customers/%1", N },
        { "DeliveryProvider", "getDeliveries", G, "/deliveries", Q },
        { "DeliveryProvider", "getDelivery", G, "/deliveries/%1", N },
        { "DeliveryProvider", "getDeliveryProducts", G, "/delivery_statistics", Q },
        { "DeliveryProvider", "postDelivery", P, "/deliveries", F },
        { "DeliveryProvider", "markReceived", P, "/deliveries/update/received", B },
        { "ExpenseProvider", "getExpenses", G, "/expenses", Q },
        { "ExpenseProvider", "getExpenseStatistics", G, "/expense_statistics", Q },
        { "ExpenseProvider", "getCategories", G, "/expense_categories", Q },
        { "ExpenseProvider", "postExpense", P, "/expenses", F },
        { "FeedProvider", "getFeeds", G, "/v1/feeds", Q },
        { "FollowProvider", "postFollow", P, "/follows", B },
        { "GiftProvider", "postGift", P, "/gifts", B },
        { "GroupProvider", "getGroup", G, "", N },
        { "GroupProvider", "checkTransport", P, "/transport", B },
        { "HomeProvider", "getData", G, "", Q },
        { "LocationProvider", "getCities", G, "/cities", Q },
        { "NotificationProvider", "getNotifications", G, "/notifications", Q },
        { "NotificationProvider", "getNotification", G, "/notifications/%1", N },
        { "NotificationProvider", "readNotification", G, "/notifications/read/all", N },
        { "OrderProvider", "getOrders", G, "/orders", Q },
        { "OrderProvider", "getOrder", G, "/orders/%1", N },
        { "OrderProvider", "getOrderProducts", G, "/orderproducts", Q },
        { "OrderProvider", "postOrder", P, "/orders", B },
        { "OrderProvider", "postPayment", P, "/orders/payment/%1", B },
        { "OrderProvider", "markReceived", P, "/orders/update/received", B },
        { "PaymentProvider", "getPayments", G, "/payments", Q },
        { "PaymentProvider", "getPayment", G, "/payments/%1", N },
        { "PaymentProvider", "postPayment", P, "/payments", B },
        { "ProductProvider", "getProducts", G, "/v3/products", Q },
        { "ProductProvider", "getProduct", G, "/v3/products/%1", N },
        { "ProductProvider", "postProduct", P, "/v3/products", F },
        { "ProductProvider", "deleteProduct", D, "/v3/products/%1", N },
        { "ProductProvider", "updateStatus", P, "/v3/products/update_status/%1/%2", E },
        { "ProductProvider", "storeVariant", P, "/variants", B },
        { "ProductProvider", "deleteVariant", D, "/variants/%1", N },
        { "ProductProvider", "storeAttribute", P, "/v3/products/add/attribute", B },
        { "ProductProvider", "deleteAttribute", P, "/products/delete/attribute", B },
        { "ProductProvider", "storeAttributeValue", P, "/attribute/values", B },
        { "ProductProvider", "deleteAttributeValue", D, "/attribute/values/%1/%2", N }, // (shopId, id)
        { "ProductProvider", "storeFeatureValue", P, "/feature/values", B },
        { "ProductProvider", "deleteFeatureValue", D, "/feature/values/%1/%2", N }, // (shopId, id)
        { "ProductProvider", "findProduct", P, "/find_products", F },
        { "PromotionProvider", "getPromotions", G, "/promotions", Q },
        { "PromotionProvider", "getPromotion", G, "/promotions/%1", N },
        { "PromotionProvider", "postPromotion", P, "/promotions", B },
        { "PromotionProvider", "deletePromotion", D, "/promotions/%1", N },
        { "PurchaseProvider", "getPurchases", G, "/purchases", Q },
        { "PurchaseProvider", "getPurchase", G, "/purchases/%1", N },
        { "PurchaseProvider", "getPurchaseProducts", G, "/purchase_statistics", Q },
        { "PurchaseProvider", "postPurchase", P, "/purchases", F },
        { "ReturnProvider", "getReturns", G, "/returns", Q },
        { "ReturnProvider", "getReturn", G, "/returns/%1", N },
        { "ReturnProvider", "getReturnProducts", G, "/return_statistics", Q },
        { "ReturnProvider", "postReturn", P, "/returns", F },
        { "SellProvider", "getSells", G, "/v1/sells", Q },
        { "SellProvider", "getSellsFromImage", P, "/image_search", F },
        { "SellProvider", "postSell", P, "/v1/sells", B },
        { "SellProvider", "deleteSell", D, "/sells/%1", N },
        { "ShopProvider", "getShops", G, "/v1/shops", Q },
        { "ShopProvider", "getShop", G, "/v1/shops/%1", Q },
        { "ShopProvider", "getMyShops", G, "/v1/my/shops?me=1", N },
        { "ShopProvider", "getShopIncomeStatement", G, "/v1/income_statement/%1", Q },
        { "ShopProvider", "postShop", P, "/v1/shops", F },
        { "ShopProvider", "postGetShopInfo", P, "/v1/shop_info", F },
        { "ShopProvider", "verifyShop", P, "/shops/verify/%1", B },
        { "SupplierProvider", "getSuppliers", G, "/suppliers", Q },
        { "SupplierProvider", "getSupplier", G, "/suppliers/%1", N },
        { "SupplierProvider", "getSuppliersStatistics", G, "/suppliers_statistics", Q },
        { "SupplierProvider", "postSupplier", P, "/suppliers", B },
        { "SupplierProvider", "deleteSupplier", D, "/suppliers/%1", N },
        { "UserProvider", "getMe", G, "/v1/profile", N },
        { "UserProvider", "getUser", G, "/users/%1", N },
        { "UserProvider", "login", P, "/login", B },
        { "UserProvider", "connect", P, "/connect", B },
        { "UserProvider", "deviceToken", P, "/firebase/token", B },
        { "UserProvider", "deviceNoAuthToken", P, "/firebase/no/token", B },
        { "UserProvider", "postUser", P, "/users", B },
        { "UserProvider", "postGuest", P, "/guests", B },
        { "UserProvider", "postReferrer", P, "/users/referrer", B },
        { "UserProvider", "postCreateUsername", P, "/users/create_username", B },
        { "UserProvider", "postCreateReferrer", P, "/users/create_referrer", B },
        { "UserProvider", "postWish", P, "/wishes", B },
        { "UserProvider", "postWill", P, "/wills", B },
        { "UserProvider", "postLensoraUserRequest", P, "/lensorausers", B },
        { "ViewProvider", "postView", P, "/views", B },
        { "ViewProvider", "getViews", G, "/views", Q },
        { "ViewProvider", "getViewsStatistics", G, "/views_statistics", Q },
        { "WarehouseProvider", "getWarehouses", G, "/warehouses", Q },
        { "WarehouseProvider", "getWarehouse", G, "/warehouses/%1", N },
        { "WarehouseProvider", "postWarehouse", P, "/warehouses", F },
        { "WillProvider", "deleteWill", D, "/wills/%1", N },
        { "WishProvider", "getWishes", G, "/v1/wishes", Q },
        { "WishProvider", "getWish", G, "/v1/wishes/%1", N },
        { "WithdrawProvider", "getWithdraws", G, "/withdraws", Q },
        { "WithdrawProvider", "postWithdraw", P, "/withdraws", B },
    };
    return table;
}

const Endpoint &endpoint(const char *provider, const char *operation)
{
    for (const Endpoint &row : endpointTable())
        if (std::strcmp(row.provider, provider) == 0 && std::strcmp(row.operation, operation) == 0)
            return row;
    throw std::out_of_range(std::string("no endpoint ") + provider + "." + operation);
}

void ApiProvider::onInit()
{
    BaseService::onInit();
    if (m_hookLine)
        qCDebug(lcProviders, "%s", m_hookLine);
}

QCoro::Task<ApiReply> ApiProvider::call(
    const char *provider, const char *operation, QStringList ids, Json payload, ApiForm form, QString path)
{
    const Endpoint &row = endpoint(provider, operation);
    auto task = call(row, std::move(ids), std::move(payload), std::move(form), std::move(path));
    co_return co_await task;
}

QCoro::Task<ApiReply> ApiProvider::call(
    const Endpoint &row, QStringList ids, Json payload, ApiForm form, QString path)
{
    const QString target = fillPath(path.isEmpty() ? QString::fromLatin1(row.path) : path, ids);
    switch (row.sends) {
    case Sends::Nothing:
        if (row.method == Method::Delete) {
            auto task = del(target);
            co_return co_await task;
        }
        {
            auto task = get(target);
            co_return co_await task;
        }
    case Sends::Query: {
        if (payload.isNull()) { // no map: a query written into the path stays
            auto task = get(target);
            co_return co_await task;
        }
        auto task = get(target, std::move(payload));
        co_return co_await task;
    }
    case Sends::Body: {
        auto task = post(target, std::move(payload));
        co_return co_await task;
    }
    case Sends::EmptyBody: {
        auto task = post(target, Json::object());
        co_return co_await task;
    }
    case Sends::Form: {
        auto task = post(target, std::move(form));
        co_return co_await task;
    }
    }
    co_return ApiReply {};
}
