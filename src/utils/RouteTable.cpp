#include "utils/RouteTable.h"

#include "utils/Links.h"

#include <QFile>
#include <QSet>
#include <QStringView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

RouteEntry R(const char *pattern, const char *page, const char *file, RouteFrame frame = RouteFrame::None)
{
    return RouteEntry { QString::fromLatin1(pattern), QString::fromLatin1(page), QString::fromLatin1(file),
        frame };
}

constexpr RouteFrame F = RouteFrame::Route;
constexpr RouteFrame G = RouteFrame::Group;
constexpr RouteFrame C = RouteFrame::RouteCentred;

QList<RouteEntry> buildTable()
{
    QList<RouteEntry> t {
        R("/", "SplashScreen", "Screens/SplashScreen.qml"),
        R("/search-map", "SearchMapPage", "Location/SearchMapPage.qml"),
        R("/splashscreen", "SplashScreen", "Screens/SplashScreen.qml"),
        R("/onboarding", "OnboardingScreen", "Screens/OnboardingScreen.qml", F),
        R("/logout", "LogoutScreen", "Screens/user/LogoutScreen.qml", F),
        R("/create-shop", "ShopFormInfo", "Shops/ShopFormInfo.qml", F),
        R("/privacyscreen", "PrivacyScreen", "Screens/user/PrivacyScreen.qml"),
        R("/lensora_privacyscreen", "LensoraPrivacyScreen", "Search/LensoraPrivacyScreen.qml"),
        R("/login", "LoginScreen", "Screens/user/LoginScreen.qml"),
        R("/phonescreen", "PhoneNumberScreen", "Screens/user/PhoneNumberScreen.qml"),
        R("/profileform", "ProfileFormPage", "Profile/ProfileFormPage.qml"),
        R("/phoneverification", "PhoneNumberVerificationScreen",
            "Screens/user/PhoneNumberVerificationScreen.qml"),
        R("/productform", "ProductPage", "Products/ProductPage.qml"),
        R("/product", "ProductPage", "Products/ProductPage.qml"),
        R("/products/:productId", "ProductPage", "Products/ProductPage.qml"),
        R("/myproducts", "MyProductsPage", "Products/MyProductsPage.qml", F),
        R("/businesses/:shopId/myproducts", "MyProductsPage", "Products/MyProductsPage.qml"),
        R("/businesses/:shopId/import_products", "ImportProductsPage", "Products/ImportProductsPage.qml"),
        R("/products", "ProductsPage", "Products/ProductsPage.qml", F),
        R("/market", "SearchPage", "Search/SearchPage.qml", F),
        R("/cart", "CartsPage", "Carts/CartsPage.qml", F),
        R("/categories", "CategoriesPage", "Categories/CategoriesPage.qml", F),
        R("/categories/:categoryId", "SellsPage", "Sells/SellsPage.qml", F),
        R("/sells/search", "SellSearchService", "Sells/SellSearchService.qml", F),
        R("/feeds/search", "FeedSearchService", "Feeds/FeedSearchService.qml"),
        R("/search/wishes", "HomeSearchService", "Search/HomeSearchService.qml"),
        R("/search/collections", "CollectionSearchService", "Search/CollectionSearchService.qml"),
        R("/search/products", "SearchService", "Search/SearchService.qml"),
        R("/search/shops", "ShopSearchService", "Search/ShopSearchService.qml"),
        R("/gift_finder", "SearchGiftPage", "Wishes/SearchGiftPage.qml", F),
        R("/wishes/:wishId", "WishPage", "Wishes/WishPage.qml", F),
        R("/wishes", "WishListsPage", "Wishes/WishListsPage.qml", C),
        R("/timeline", "TimelineRoute", "Pages/TimelineRoute.qml", F),
        R("/profile", "ProfilePage", "Profile/ProfilePage.qml", F),
        R("/profile/:userId", "UserPage", "Profile/UserPage.qml", F),
        R("/profileforminfo", "ProfileFormInfo", "Profile/ProfileFormInfo.qml", F),
        R("/collectionform/", "CollectionPage", "Collections/CollectionPage.qml", F),
        R("/collectionform/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
        R("/collection", "CollectionPage", "Collections/CollectionPage.qml", F),
        R("/collections/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
        R("/collections", "CollectionsPage", "Collections/CollectionsPage.qml", F),
        R("/mycollections", "MyCollectionsPage", "Pages/MyCollectionsPage.qml", F),
        R("/contacts", "ContactsPage", "Profile/ContactsPage.qml", F),
        R("/withdraws", "WithdrawsPage", "Profile/WithdrawsPage.qml", F),
        R("/payments", "PaymentsPage", "Carts/PaymentsPage.qml", F),
        R("/payments/:paymentId", "PaymentPage", "Carts/PaymentPage.qml", F),
        R("/businesses/:shopId/print", "PrintPage", "Shops/PrintPage.qml"),
        R("/businesses/:shopId/import", "ImportWidget", "Shops/ImportWidget.qml"),
        // The current shop's set-up lists.
        R("/businesses/:shopId/attributes", "ShopAttributesPage", "Shops/ShopAttributesPage.qml"),
        R("/businesses/:shopId/features", "ShopFeaturesPage", "Shops/ShopFeaturesPage.qml"),
        R("/businesses/:shopId/sources", "ShopSourcesPage", "Shops/ShopSourcesPage.qml"),
        R("/businesses/:shopId/mediums", "ShopMediumsPage", "Shops/ShopMediumsPage.qml"),
        R("/businesses/:shopId/campaigns", "ShopCampaignsPage", "Shops/ShopCampaignsPage.qml"),
        R("/businesses/:shopId/expense_categories", "ShopExpenseCategoriesPage",
            "Shops/ShopExpenseCategoriesPage.qml"),
        R("/businesses/:shopId/categories", "ShopCategoriesPage", "Shops/ShopCategoriesPage.qml"),
        R("/printer_settings/:group", "PrintConfiguration", "Printing/PrintConfiguration.qml"),
        R("/print_preview", "PrintPreviewPage", "Printing/PrintPreviewPage.qml"),
        R("/businesses/:shopId/administrators/:administratorId", "AdministratorPage",
            "Administrators/AdministratorPage.qml"),
        R("/businesses/:shop_id/administrators", "AdministratorsPage",
            "Administrators/AdministratorsPage.qml"),
        R("/shops/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
        R("/businesses/:shop_id/products", "SellsPage", "Sells/SellsPage.qml"),
        R("/businesses/:shop_id/orders", "Orders", "Orders/Orders.qml"),
        R("/businesses/:shop_id/new_order", "OrderFormPage", "Orders/OrderFormPage.qml"),
        R("/businesses/:shop_id/edit_order/:orderId", "OrderFormPage", "Orders/OrderFormPage.qml"),
        R("/businesses/:shop_id/orders/:orderId", "OrderPage", "Orders/OrderPage.qml"),
        R("/businesses/:shop_id/views", "Views", "Visits/Views.qml"),
        R("/businesses/:shop_id/purchases", "Purchases", "Purchases/Purchases.qml"),
        R("/businesses/:shop_id/new_purchase", "PurchaseFormPage", "Purchases/PurchaseFormPage.qml"),
        R("/businesses/:shop_id/purchases/:purchaseId", "PurchasePage", "Purchases/PurchasePage.qml"),
        R("/businesses/:shop_id/edit_purchase/:purchaseId", "PurchaseFormPage",
            "Purchases/PurchaseFormPage.qml"),
        R("/businesses/:shop_id/batches", "Batches", "Supplies/Batches.qml"),
        R("/businesses/:shop_id/new_batch", "BatchFormPage", "Supplies/BatchFormPage.qml"),
        R("/businesses/:shop_id/batches/:batchId", "BatchPage", "Supplies/BatchPage.qml"),
        R("/businesses/:shop_id/edit_batch/:batchId", "BatchFormPage", "Supplies/BatchFormPage.qml"),
        R("/businesses/:shop_id/deliveries", "Deliveries", "Deliveries/Deliveries.qml"),
        R("/businesses/:shop_id/new_delivery", "DeliveryFormPage", "Deliveries/DeliveryFormPage.qml"),
        R("/businesses/:shop_id/deliveries/:deliveryId", "DeliveryPage", "Deliveries/DeliveryPage.qml"),
        R("/businesses/:shop_id/edit_delivery/:deliveryId", "DeliveryFormPage",
            "Deliveries/DeliveryFormPage.qml"),
        R("/businesses/:shop_id/returns", "Returns", "Returns/Returns.qml"),
        R("/businesses/:shop_id/new_return", "ReturnFormPage", "Returns/ReturnFormPage.qml"),
        R("/businesses/:shop_id/returns/:returnId", "ReturnPage", "Returns/ReturnPage.qml"),
        R("/businesses/:shop_id/edit_return/:returnId", "ReturnFormPage", "Returns/ReturnFormPage.qml"),
        R("/businesses/:shop_id/promotions", "Promotions", "Promotions/Promotions.qml"),
        R("/businesses/:shop_id/new_promotion", "PromotionFormPage", "Promotions/PromotionFormPage.qml"),
        R("/businesses/:shop_id/edit_promotion/:promotionId", "PromotionFormPage",
            "Promotions/PromotionFormPage.qml"),
        R("/promotions/:promotionId", "PromotionView", "Promotions/PromotionView.qml", F),
        R("/businesses/:shop_id/customers", "CustomersPage", "Customers/CustomersPage.qml"),
        R("/new_customer", "CustomerFormPage", "Customers/CustomerFormPage.qml"),
        R("/businesses/:shop_id/edit_customer/:customerId", "CustomerFormPage",
            "Customers/CustomerFormPage.qml"),
        R("/businesses/:shop_id/suppliers", "SuppliersPage", "Suppliers/SuppliersPage.qml"),
        R("/new_supplier", "SupplierFormPage", "Suppliers/SupplierFormPage.qml"),
        R("/businesses/:shop_id/edit_supplier/:supplierId", "SupplierFormPage",
            "Suppliers/SupplierFormPage.qml"),
        R("/businesses/:shop_id/expenses", "Expenses", "Expenses/Expenses.qml"),
        R("/new_expense", "ExpenseFormPage", "Expenses/ExpenseFormPage.qml"),
        R("/businesses/:shop_id/edit_expense/:expenseId", "ExpenseFormPage", "Expenses/ExpenseFormPage.qml"),
        R("/businesses/:shop_id/warehouses", "Warehouses", "Warehouses/Warehouses.qml"),
        R("/new_warehouse", "WarehouseFormPage", "Warehouses/WarehouseFormPage.qml"),
        R("/businesses/:shop_id/edit_warehouse/:warehouseId", "WarehouseFormPage",
            "Warehouses/WarehouseFormPage.qml"),
        R("/businesses/:shop_id/reports", "IncomeStatementPage", "Financials/IncomeStatementPage.qml"),
        R("/shop/details/:shopId", "ShopPage", "Shops/ShopPage.qml"),
        R("/groups", "GroupsPage", "Carts/GroupsPage.qml", F),
        R("/groups/:groupId", "GroupPage", "Carts/GroupPage.qml", G),
        R("/notifications", "NotificationsPage", "Profile/NotificationsPage.qml", F),
        R("/shopform", "BusinessHomePage", "Shops/BusinessHomePage.qml"),
        R("/shops", "ShopsPage", "Shops/ShopsPage.qml", F),
        R("/myshops", "MyShopsPage", "Shops/MyShopsPage.qml", F),
        R("/shops/:shopId", "BusinessFormPage", "Shops/BusinessFormPage.qml"),
        R("/businesses/:shopId", "BusinessHomePage", "Shops/BusinessHomePage.qml"),
        R("/shop/catalog/:shopId", "BusinessCatalogPage", "Shops/BusinessCatalogPage.qml", F),
        // The chat, stock and review sub-applications, appended in this order.
        R("/chats", "Chats", "Chat/pages/Chats.qml", F),
        R("/chats/:chatId", "ChatPage", "Chat/pages/ChatPage.qml", F),
        R("/chats/:chatId/:type/:oid", "ChatPage", "Chat/pages/ChatPage.qml", F),
        R("/chat/invite/:chatId", "ChatInvite", "Chat/pages/ChatInvite.qml", F),
        R("/businesses/:shop_id/stocks", "Stocks", "Stocks/pages/Stocks.qml"),
        R("/stocks", "Stocks", "Stocks/pages/Stocks.qml"),
        R("/stocks/:type/:typeId", "Stocks", "Stocks/pages/Stocks.qml"),
        R("/histories", "Histories", "Stocks/pages/Histories.qml"),
        R("/businesses/:shop_id/histories", "Histories", "Stocks/pages/Histories.qml"),
        R("/businesses/:shop_id/assets", "TrackablesPage", "Stocks/pages/TrackablesPage.qml"),
        R("/reviews", "Reviews", "Reviews/pages/Reviews.qml", F),
        R("/reviews/:type/:typeId", "Reviews", "Reviews/pages/Reviews.qml", F),
    };
    t[0].guarded = true;
    for (RouteEntry &e : t) {
        if (e.file.startsWith(QLatin1String("Stocks/")))
            e.rebinds = true;
    }
    return t;
}

// Characters a path parameter may hold (never "/").
bool isParamChar(QChar c)
{
    if (c.unicode() > 127)
        return false;
    if (c.isLetterOrNumber())
        return true;
    static const QString extra = QStringLiteral("_%+,-.~!$&'()*;=:@");
    return extra.contains(c);
}

QStringView stripOneSlash(QStringView path)
{
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

using Segments = QList<QStringView>;

// "/a/b/" -> "", "a", "b"; "/" -> "", "".
Segments segmentsOf(QStringView path)
{
    return stripOneSlash(path).split(QLatin1Char('/'));
}

// A pattern's segments, kept beyond the pattern's own text.
QStringList patternSegments(QStringView pattern)
{
    QStringList out;
    for (QStringView segment : segmentsOf(pattern))
        out.append(segment.toString());
    return out;
}

// Each pattern of the table split once, and the most segments any has: a
// prefix with more cannot match, however long the path is.
struct SplitTable
{
    QList<QStringList> patterns;
    qsizetype maxSegments = 0;
};

const SplitTable &splitTable()
{
    static const SplitTable split = [] {
        SplitTable t;
        for (const RouteEntry &e : RouteTable::entries()) {
            QStringList segments = patternSegments(e.pattern);
            t.maxSegments = std::max(t.maxSegments, segments.size());
            t.patterns.append(std::move(segments));
        }
        return t;
    }();
    return split;
}

bool segmentsMatch(const QStringList &want, const Segments &have, QVariantMap *params)
{
    if (want.size() != have.size())
        return false;
    QVariantMap found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString &w = want[i];
        const QStringView h = have[i];
        if (w.startsWith(QLatin1Char(':'))) {
            if (h.isEmpty() || !std::all_of(h.begin(), h.end(), isParamChar))
                return false;
            if (params)
                found.insert(w.mid(1), QUrl::fromPercentEncoding(h.toUtf8()));
        } else if (w != h) {
            return false;
        }
    }
    if (params)
        *params = found;
    return true;
}

} // namespace

QString RouteMatch::pageUrl() const
{
    return RouteTable::moduleUrl(entry.file);
}

const QList<RouteEntry> &RouteTable::entries()
{
    static const QList<RouteEntry> table = buildTable();
    return table;
}

QString RouteTable::frameName(RouteFrame frame)
{
    switch (frame) {
    case RouteFrame::Route:
        return QStringLiteral("route");
    case RouteFrame::Group:
        return QStringLiteral("group");
    case RouteFrame::RouteCentred:
        return QStringLiteral("centred");
    case RouteFrame::None:
        break;
    }
    return {};
}

bool RouteTable::patternMatches(const QString &pattern, const QString &path, QVariantMap *params)
{
    return segmentsMatch(patternSegments(pattern), segmentsOf(path), params);
}

RouteMatch RouteTable::notFound(const QString &location)
{
    RouteMatch m;
    m.location = location;
    m.path = location.section(QLatin1Char('?'), 0, 0);
    m.entry = RouteEntry { QStringLiteral("/notfound"), QStringLiteral("ErrorScreen"),
        QStringLiteral("Screens/ErrorScreen.qml"), RouteFrame::None };
    // Keys of the translation table; the screen shows them translated.
    m.params = QVariantMap { { QStringLiteral("title"), QStringLiteral("Not found") },
        { QStringLiteral("message"),
            QStringLiteral("The page you are trying to access could not be found.") } };
    return m;
}

RouteMatch RouteTable::match(const QString &location)
{
    if (!isInAppPath(location))
        return notFound(location);
    const qsizetype cut = location.indexOf(QLatin1Char('?'));
    QString path = cut < 0 ? location : location.left(cut);
    const QString query = cut < 0 ? QString() : location.mid(cut + 1);
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        path.truncate(hash);

    const QList<RouteEntry> &table = entries();
    const SplitTable &split = splitTable();
    // Prefixes at every "/": "/", "/a", "/a/b", ... and the whole path. Only
    // those with no more segments than the longest pattern can match, so
    // the work stays linear in the path whatever its length.
    QList<QStringView> prefixes { u"/" };
    qsizetype slashes = 1;
    for (qsizetype i = 1; i < path.size() && slashes <= split.maxSegments; ++i) {
        if (path[i] == QLatin1Char('/')) {
            prefixes.append(QStringView(path).left(i));
            ++slashes;
        }
    }
    if (path != u"/" && prefixes.last() != path)
        prefixes.append(path);

    RouteMatch m;
    m.location = location;
    m.path = path;
    QVariantMap pathParams;
    for (const QStringView prefix : std::as_const(prefixes)) {
        const Segments have = segmentsOf(prefix);
        if (have.size() > split.maxSegments)
            continue;
        for (qsizetype i = 0; i < table.size(); ++i) {
            QVariantMap params;
            if (segmentsMatch(split.patterns[i], have, &params)) {
                if (m.index >= 0)
                    m.branch.append(table[m.index].pattern);
                m.index = int(i);
                pathParams = params;
                break;
            }
        }
    }
    if (m.index < 0 || (m.index == 0 && stripOneSlash(path) != u"/"))
        return notFound(location);
    m.entry = table[m.index];

    // The route's own parameters win, and a query cannot slip in another
    // spelling of one beside it ("shop_id=9" beside the path's "shopId"):
    // of the names that are one but for case, "_" and "-", the first stays.
    const auto spelling = [](const QString &key) {
        QString bare = key.toLower();
        bare.remove(u'_');
        bare.remove(u'-');
        return bare;
    };
    QSet<QString> named;
    for (auto it = pathParams.cbegin(); it != pathParams.cend(); ++it) {
        m.params.insert(it.key(), it.value());
        named.insert(spelling(it.key()));
    }
    const QUrlQuery q(query);
    for (const auto &[key, value] : q.queryItems(QUrl::FullyDecoded)) {
        if (key.isEmpty() || named.contains(spelling(key)))
            continue;
        named.insert(spelling(key));
        m.params.insert(key, value);
    }
    return m;
}

RouteMatch RouteTable::resolve(const QString &location, const std::function<bool(const QString &)> &available)
{
    RouteMatch m = match(location);
    if (m.found() && available && !available(m.entry.file)) {
        RouteMatch missing = notFound(location);
        missing.params.insert(QStringLiteral("page"), m.entry.page);
        return missing;
    }
    return m;
}

bool RouteTable::fileInModule(const QString &file)
{
    return QFile::exists(QStringLiteral(":/Quorvel/") + file);
}
