#pragma once

#include "services/BaseService.h"

#include <QList>

// The server's endpoints, one row per provider operation: the verb, the path
// (ids fill %1, %2 in the order the operation takes them) and what it sends.
// The rows are named constants, so a provider names its row at compile time
// and paths are written only in rows: here those of the providers several
// features share, and a feature's own in its folder
// (src/features/<feature>/providers/<Feature>Endpoints.h), which its entry
// lists.
enum class Sends {
    Nothing, // GET or DELETE without a query
    Query, // a key-value map as the whole query string (a null map: none)
    Body, // a JSON body
    EmptyBody, // the JSON body {}
    Form, // a multipart form
};

struct Endpoint
{
    const char *provider;
    const char *operation;
    BaseService::Method method;
    const char *path; // "" when the caller gives the whole path
    Sends sends;
};

// The shared rows, in the order below; with every feature's rows:
// programEndpoints() (utils/FeatureEntry.h).
const QList<Endpoint> &endpointTable();

namespace endpoints {
using Method = BaseService::Method;

// clang-format off
namespace administrator {
inline constexpr Endpoint getAdministrators { "AdministratorProvider", "getAdministrators", Method::Get, "/administrators", Sends::Query };
// (administratorId, shopId)
inline constexpr Endpoint getAdministrator { "AdministratorProvider", "getAdministrator", Method::Get, "/administrators/%2/%1", Sends::Nothing };
inline constexpr Endpoint postAdministrator { "AdministratorProvider", "postAdministrator", Method::Post, "/administrators", Sends::Body };
// (userId, shopId)
inline constexpr Endpoint deleteAdministrator { "AdministratorProvider", "deleteAdministrator", Method::Delete, "/administrators/%1/%2", Sends::Nothing };
} // namespace administrator

namespace customer {
inline constexpr Endpoint getCustomers { "CustomerProvider", "getCustomers", Method::Get, "/customers", Sends::Query };
inline constexpr Endpoint getCustomer { "CustomerProvider", "getCustomer", Method::Get, "/customers/%1", Sends::Nothing };
inline constexpr Endpoint getCustomersStatistics { "CustomerProvider", "getCustomersStatistics", Method::Get, "/customers_statistics", Sends::Query };
inline constexpr Endpoint postCustomer { "CustomerProvider", "postCustomer", Method::Post, "/customers", Sends::Body };
inline constexpr Endpoint deleteCustomer { "CustomerProvider", "deleteCustomer", Method::Delete, "/customers/%1", Sends::Nothing };
// A status action: "/customer/action/<verb>/<id>".
inline constexpr Endpoint postAction { "CustomerProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace customer

namespace expense {
inline constexpr Endpoint getExpenses { "ExpenseProvider", "getExpenses", Method::Get, "/expenses", Sends::Query };
inline constexpr Endpoint getExpenseStatistics { "ExpenseProvider", "getExpenseStatistics", Method::Get, "/expense_statistics", Sends::Query };
inline constexpr Endpoint getCategories { "ExpenseProvider", "getCategories", Method::Get, "/expense_categories", Sends::Query };
inline constexpr Endpoint postExpense { "ExpenseProvider", "postExpense", Method::Post, "/expenses", Sends::Form };
// The validation and the cancel: the caller gives the whole path.
inline constexpr Endpoint postAction { "ExpenseProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace expense

namespace follow {
inline constexpr Endpoint postFollow { "FollowProvider", "postFollow", Method::Post, "/follows", Sends::Body };
} // namespace follow

namespace home {
inline constexpr Endpoint getData { "HomeProvider", "getData", Method::Get, "", Sends::Query };
// The staff roles a shop may give.
inline constexpr Endpoint getRoles { "HomeProvider", "getRoles", Method::Get, "/shop/roles", Sends::Query };
inline constexpr Endpoint importProducts { "HomeProvider", "importProducts", Method::Post, "/import/products_features", Sends::Body };
inline constexpr Endpoint printCode { "HomeProvider", "printCode", Method::Post, "/print_code", Sends::Body };
} // namespace home

// A shop's set-up entries, each posted whole to its list's path.
namespace setup {
inline constexpr Endpoint postType { "HomeProvider", "postType", Method::Post, "/types", Sends::Body };
inline constexpr Endpoint postAttribute { "HomeProvider", "postAttribute", Method::Post, "/attributes", Sends::Body };
inline constexpr Endpoint postFeature { "HomeProvider", "postFeature", Method::Post, "/features", Sends::Body };
inline constexpr Endpoint postMedium { "HomeProvider", "postMedium", Method::Post, "/mediums", Sends::Body };
inline constexpr Endpoint postSource { "HomeProvider", "postSource", Method::Post, "/sources", Sends::Body };
inline constexpr Endpoint postCampaign { "HomeProvider", "postCampaign", Method::Post, "/campaigns", Sends::Body };
inline constexpr Endpoint postExpenseCategory { "HomeProvider", "postExpenseCategory", Method::Post, "/expense_categories", Sends::Body };
} // namespace setup

namespace notification {
inline constexpr Endpoint getNotifications { "NotificationProvider", "getNotifications", Method::Get, "/notifications", Sends::Query };
inline constexpr Endpoint getNotification { "NotificationProvider", "getNotification", Method::Get, "/notifications/%1", Sends::Nothing };
inline constexpr Endpoint readNotification { "NotificationProvider", "readNotification", Method::Get, "/notifications/read/all", Sends::Nothing };
} // namespace notification

namespace order {
inline constexpr Endpoint getOrders { "OrderProvider", "getOrders", Method::Get, "/orders", Sends::Query };
inline constexpr Endpoint getOrder { "OrderProvider", "getOrder", Method::Get, "/orders/%1", Sends::Nothing };
inline constexpr Endpoint getOrderProducts { "OrderProvider", "getOrderProducts", Method::Get, "/orderproducts", Sends::Query };
inline constexpr Endpoint postOrder { "OrderProvider", "postOrder", Method::Post, "/orders", Sends::Body };
inline constexpr Endpoint postPayment { "OrderProvider", "postPayment", Method::Post, "/orders/payment/%1", Sends::Body };
inline constexpr Endpoint markReceived { "OrderProvider", "markReceived", Method::Post, "/orders/update/received", Sends::Body };
// The workflow step: the path is the order's action path and id.
inline constexpr Endpoint postAction { "OrderProvider", "postAction", Method::Post, "", Sends::EmptyBody };
} // namespace order

// A photo matched against the catalogue: the product provider's, and the
// photo search's (ImageMatches.cpp).
namespace product {
inline constexpr Endpoint findProduct { "ProductProvider", "findProduct", Method::Post, "/find_products", Sends::Form };
} // namespace product

namespace sell {
inline constexpr Endpoint getSells { "SellProvider", "getSells", Method::Get, "/v1/sells", Sends::Query };
inline constexpr Endpoint getSellsFromImage { "SellProvider", "getSellsFromImage", Method::Post, "/image_search", Sends::Form };
inline constexpr Endpoint postSell { "SellProvider", "postSell", Method::Post, "/v1/sells", Sends::Body };
inline constexpr Endpoint deleteSell { "SellProvider", "deleteSell", Method::Delete, "/sells/%1", Sends::Nothing };
} // namespace sell

namespace shop {
inline constexpr Endpoint getShops { "ShopProvider", "getShops", Method::Get, "/v1/shops", Sends::Query };
inline constexpr Endpoint getShop { "ShopProvider", "getShop", Method::Get, "/v1/shops/%1", Sends::Query };
inline constexpr Endpoint getMyShops { "ShopProvider", "getMyShops", Method::Get, "/v1/my/shops?me=1", Sends::Nothing };
inline constexpr Endpoint getShopIncomeStatement { "ShopProvider", "getShopIncomeStatement", Method::Get, "/v1/income_statement/%1", Sends::Query };
inline constexpr Endpoint postShop { "ShopProvider", "postShop", Method::Post, "/v1/shops", Sends::Form };
inline constexpr Endpoint postGetShopInfo { "ShopProvider", "postGetShopInfo", Method::Post, "/v1/shop_info", Sends::Form };
inline constexpr Endpoint verifyShop { "ShopProvider", "verifyShop", Method::Post, "/shops/verify/%1", Sends::Body };
} // namespace shop

namespace stock {
inline constexpr Endpoint getStocks { "StockProvider", "getStocks", Method::Get, "/shop/stocks", Sends::Query };
inline constexpr Endpoint getStock { "StockProvider", "getStock", Method::Get, "/shop/stocks/%1", Sends::Query };
inline constexpr Endpoint postStock { "StockProvider", "postStock", Method::Post, "/shop/stocks/update", Sends::Body };
inline constexpr Endpoint addTrackableToStock { "StockProvider", "addTrackableToStock", Method::Post, "/stocks/trackables", Sends::Body };
// (stockId, trackableId): the stock first in the path.
inline constexpr Endpoint deleteTrackableFromStock { "StockProvider", "deleteTrackableFromStock", Method::Delete, "/stocks/trackables/%1/%2", Sends::Nothing };
inline constexpr Endpoint getTrackables { "StockProvider", "getTrackables", Method::Get, "/shop/trackables", Sends::Query };
inline constexpr Endpoint getHistories { "StockProvider", "getHistories", Method::Get, "/shop/histories", Sends::Query };
// A paired print station is told to print a stock's label.
inline constexpr Endpoint findCode { "StockProvider", "findCode", Method::Post, "/find_code", Sends::Body };
} // namespace stock

namespace user {
inline constexpr Endpoint getMe { "UserProvider", "getMe", Method::Get, "/v1/profile", Sends::Nothing };
inline constexpr Endpoint getUser { "UserProvider", "getUser", Method::Get, "/users/%1", Sends::Nothing };
inline constexpr Endpoint login { "UserProvider", "login", Method::Post, "/login", Sends::Body };
inline constexpr Endpoint connect { "UserProvider", "connect", Method::Post, "/connect", Sends::Body };
inline constexpr Endpoint deviceToken { "UserProvider", "deviceToken", Method::Post, "/firebase/token", Sends::Body };
inline constexpr Endpoint deviceNoAuthToken { "UserProvider", "deviceNoAuthToken", Method::Post, "/firebase/no/token", Sends::Body };
inline constexpr Endpoint postUser { "UserProvider", "postUser", Method::Post, "/users", Sends::Body };
inline constexpr Endpoint postGuest { "UserProvider", "postGuest", Method::Post, "/guests", Sends::Body };
inline constexpr Endpoint postReferrer { "UserProvider", "postReferrer", Method::Post, "/users/referrer", Sends::Body };
inline constexpr Endpoint postCreateUsername { "UserProvider", "postCreateUsername", Method::Post, "/users/create_username", Sends::Body };
inline constexpr Endpoint postCreateReferrer { "UserProvider", "postCreateReferrer", Method::Post, "/users/create_referrer", Sends::Body };
inline constexpr Endpoint postWish { "UserProvider", "postWish", Method::Post, "/wishes", Sends::Body };
inline constexpr Endpoint postWill { "UserProvider", "postWill", Method::Post, "/wills", Sends::Body };
inline constexpr Endpoint postLensoraUserRequest { "UserProvider", "postLensoraUserRequest", Method::Post, "/lensorausers", Sends::Body };
// The numbers as form fields "0", "1", ...; the answer: the matched friends.
inline constexpr Endpoint refreshContacts { "UserProvider", "refreshContacts", Method::Post, "/users/contacts/refresh", Sends::Form };
inline constexpr Endpoint deleteAccount { "UserProvider", "deleteAccount", Method::Delete, "/user/delete/account", Sends::Nothing };
} // namespace user

namespace view {
inline constexpr Endpoint postView { "ViewProvider", "postView", Method::Post, "/views", Sends::Body };
inline constexpr Endpoint getViews { "ViewProvider", "getViews", Method::Get, "/views", Sends::Query };
inline constexpr Endpoint getViewsStatistics { "ViewProvider", "getViewsStatistics", Method::Get, "/views_statistics", Sends::Query };
} // namespace view

namespace warehouse {
inline constexpr Endpoint getWarehouses { "WarehouseProvider", "getWarehouses", Method::Get, "/warehouses", Sends::Query };
inline constexpr Endpoint getWarehouse { "WarehouseProvider", "getWarehouse", Method::Get, "/warehouses/%1", Sends::Nothing };
inline constexpr Endpoint postWarehouse { "WarehouseProvider", "postWarehouse", Method::Post, "/warehouses", Sends::Form };
} // namespace warehouse
// clang-format on
} // namespace endpoints
