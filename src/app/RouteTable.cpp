/*
 * Turns an in-app location such as /products/5?tab=1 into the page that shows it, with its
 * parameters. The rows are built once into a constant table, and their patterns are split once
 * beside it. match() separates path from query, tries the path's prefixes against the rows and
 * keeps the deepest match, noting the shallower ones as its branch; resolve() adds a check that
 * the page is available. Both answer a failure with notFound()'s error screen. Positions matter:
 * the first row must stay "/", and split patterns share their row's index.
 */
#include "app/RouteTable.h"

#include "utils/Links.h"

#include <QFile>
#include <QStringView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Builds one row from plain literals, which are read as Latin-1. The flags `guarded` and `rebinds`
// are not set here; buildTable() sets them once all rows exist.
RouteEntry R(const char *pattern, const char *page, const char *file, RouteFrame frame = RouteFrame::None)
{
    return RouteEntry { QString::fromLatin1(pattern), QString::fromLatin1(page), QString::fromLatin1(file),
        frame };
}

// Short names that keep the last column of the table narrow. A row that gives none of them gets
// RouteFrame::None.
constexpr RouteFrame F = RouteFrame::Route;
constexpr RouteFrame G = RouteFrame::Group;
constexpr RouteFrame C = RouteFrame::RouteCentred;

QList<RouteEntry> buildTable()
{
    // Order counts: for each prefix match() takes the first row that fits, so where two patterns
    // could fit the same path the earlier row wins. The text after ":" becomes the parameter's
    // key, which makes :shopId and :shop_id two different keys to the page that reads them.
    QList<RouteEntry> t {
        R("/", "SplashScreen", "screens/SplashScreen.qml"),
        R("/search-map", "SearchMapPage", "pages/location/SearchMapPage.qml"),
        R("/splashscreen", "SplashScreen", "screens/SplashScreen.qml"),
        R("/onboarding", "OnboardingScreen", "screens/OnboardingScreen.qml", F),
        R("/logout", "LogoutScreen", "screens/user/LogoutScreen.qml", F),
        R("/create-shop", "ShopFormInfo", "pages/shop/ShopFormInfo.qml", F),
        R("/privacyscreen", "PrivacyScreen", "screens/user/PrivacyScreen.qml"),
        R("/lensora_privacyscreen", "LensoraPrivacyScreen", "pages/search/LensoraPrivacyScreen.qml"),
        R("/login", "LoginScreen", "screens/user/LoginScreen.qml"),
        R("/phonescreen", "PhoneNumberScreen", "screens/user/PhoneNumberScreen.qml"),
        R("/profileform", "ProfileFormPage", "pages/profile/ProfileFormPage.qml"),
        R("/phoneverification", "PhoneNumberVerificationScreen",
            "screens/user/PhoneNumberVerificationScreen.qml"),
        R("/productform", "ProductPage", "pages/product/ProductPage.qml"),
        R("/product", "ProductPage", "pages/product/ProductPage.qml"),
        R("/products/:productId", "ProductPage", "pages/product/ProductPage.qml"),
        R("/myproducts", "MyProductsPage", "pages/product/MyProductsPage.qml", F),
        R("/businesses/:shopId/myproducts", "MyProductsPage", "pages/product/MyProductsPage.qml"),
        R("/businesses/:shopId/import_products", "ImportProductsPage",
            "pages/product/ImportProductsPage.qml"),
        R("/products", "ProductsPage", "pages/product/ProductsPage.qml", F),
        R("/market", "SearchPage", "pages/search/SearchPage.qml", F),
        R("/cart", "CartsPage", "pages/cart/CartsPage.qml", F),
        R("/categories", "CategoriesPage", "pages/category/CategoriesPage.qml", F),
        R("/categories/:categoryId", "SellsPage", "pages/sell/SellsPage.qml", F),
        R("/gift_finder", "SearchGiftPage", "pages/wish/SearchGiftPage.qml", F),
        R("/wishes/:wishId", "WishPage", "pages/wish/WishPage.qml", F),
        R("/wishes", "WishListsPage", "pages/wish/WishListsPage.qml", C),
        R("/timeline", "HomePage", "pages/HomePage.qml", C),
        R("/profile", "ProfilePage", "pages/profile/ProfilePage.qml", F),
        R("/profile/:userId", "UserPage", "pages/profile/UserPage.qml", F),
        R("/profileforminfo", "ProfileFormInfo", "pages/profile/ProfileFormInfo.qml", F),
        R("/collectionform/", "CollectionPage", "pages/collection/CollectionPage.qml", F),
        R("/collectionform/:collectionId", "CollectionPage", "pages/collection/CollectionPage.qml"),
        R("/collection", "CollectionPage", "pages/collection/CollectionPage.qml", F),
        R("/collections/:collectionId", "CollectionPage", "pages/collection/CollectionPage.qml"),
        R("/collections", "CollectionsPage", "pages/collection/CollectionsPage.qml", F),
        R("/contacts", "ContactsPage", "pages/profile/ContactsPage.qml", F),
        R("/withdraws", "WithdrawsPage", "pages/profile/WithdrawsPage.qml", F),
        R("/payments", "PaymentsPage", "pages/cart/PaymentsPage.qml", F),
        R("/payments/:paymentId", "PaymentPage", "pages/cart/PaymentPage.qml", F),
        R("/businesses/:shopId/print", "PrintPage", "pages/shop/PrintPage.qml"),
        R("/printer_settings/:group", "PrintConfiguration", "pages/printing/PrintConfiguration.qml"),
        R("/print_preview", "PrintPreviewPage", "pages/printing/PrintPreviewPage.qml"),
        R("/businesses/:shopId/administrators/:administratorId", "AdministratorPage",
            "pages/administrator/AdministratorPage.qml"),
        R("/businesses/:shop_id/administrators", "AdministratorsPage",
            "pages/administrator/AdministratorsPage.qml"),
        R("/shops/:shop_id/products", "SellsPage", "pages/sell/SellsPage.qml"),
        R("/businesses/:shop_id/products", "SellsPage", "pages/sell/SellsPage.qml"),
        R("/businesses/:shop_id/orders", "Orders", "pages/order/Orders.qml"),
        R("/businesses/:shop_id/new_order", "OrderFormPage", "pages/order/OrderFormPage.qml"),
        R("/businesses/:shop_id/edit_order/:orderId", "OrderFormPage", "pages/order/OrderFormPage.qml"),
        R("/businesses/:shop_id/orders/:orderId", "OrderPage", "pages/order/OrderPage.qml"),
        R("/businesses/:shop_id/views", "Views", "pages/views/Views.qml"),
        R("/businesses/:shop_id/purchases", "Purchases", "pages/purchase/Purchases.qml"),
        R("/businesses/:shop_id/new_purchase", "PurchaseFormPage", "pages/purchase/PurchaseFormPage.qml"),
        R("/businesses/:shop_id/purchases/:purchaseId", "PurchasePage", "pages/purchase/PurchasePage.qml"),
        R("/businesses/:shop_id/edit_purchase/:purchaseId", "PurchaseFormPage",
            "pages/purchase/PurchaseFormPage.qml"),
        R("/businesses/:shop_id/batches", "Batches", "pages/batch/Batches.qml"),
        R("/businesses/:shop_id/new_batch", "BatchFormPage", "pages/batch/BatchFormPage.qml"),
        R("/businesses/:shop_id/batches/:batchId", "BatchPage", "pages/batch/BatchPage.qml"),
        R("/businesses/:shop_id/edit_batch/:batchId", "BatchFormPage", "pages/batch/BatchFormPage.qml"),
        R("/businesses/:shop_id/deliveries", "Deliveries", "pages/delivery/Deliveries.qml"),
        R("/businesses/:shop_id/new_delivery", "DeliveryFormPage", "pages/delivery/DeliveryFormPage.qml"),
        R("/businesses/:shop_id/deliveries/:deliveryId", "DeliveryPage", "pages/delivery/DeliveryPage.qml"),
        R("/businesses/:shop_id/edit_delivery/:deliveryId", "DeliveryFormPage",
            "pages/delivery/DeliveryFormPage.qml"),
        R("/businesses/:shop_id/returns", "Returns", "pages/return/Returns.qml"),
        R("/businesses/:shop_id/new_return", "ReturnFormPage", "pages/return/ReturnFormPage.qml"),
        R("/businesses/:shop_id/returns/:returnId", "ReturnPage", "pages/return/ReturnPage.qml"),
        R("/businesses/:shop_id/edit_return/:returnId", "ReturnFormPage", "pages/return/ReturnFormPage.qml"),
        R("/businesses/:shop_id/promotions", "Promotions", "pages/promotion/Promotions.qml"),
        R("/businesses/:shop_id/new_promotion", "PromotionFormPage", "pages/promotion/PromotionFormPage.qml"),
        R("/businesses/:shop_id/edit_promotion/:promotionId", "PromotionFormPage",
            "pages/promotion/PromotionFormPage.qml"),
        R("/promotions/:promotionId", "PromotionView", "pages/promotion/PromotionView.qml", F),
        R("/businesses/:shop_id/customers", "CustomersPage", "pages/customer/CustomersPage.qml"),
        R("/new_customer", "CustomerFormPage", "pages/customer/CustomerFormPage.qml"),
        R("/businesses/:shop_id/edit_customer/:customerId", "CustomerFormPage",
            "pages/customer/CustomerFormPage.qml"),
        R("/businesses/:shop_id/suppliers", "SuppliersPage", "pages/supplier/SuppliersPage.qml"),
        R("/new_supplier", "SupplierFormPage", "pages/supplier/SupplierFormPage.qml"),
        R("/businesses/:shop_id/edit_supplier/:supplierId", "SupplierFormPage",
            "pages/supplier/SupplierFormPage.qml"),
        R("/businesses/:shop_id/expenses", "Expenses", "pages/expense/Expenses.qml"),
        R("/new_expense", "ExpenseFormPage", "pages/expense/ExpenseFormPage.qml"),
        R("/businesses/:shop_id/edit_expense/:expenseId", "ExpenseFormPage",
            "pages/expense/ExpenseFormPage.qml"),
        R("/businesses/:shop_id/warehouses", "Warehouses", "pages/warehouse/Warehouses.qml"),
        R("/new_warehouse", "WarehouseFormPage", "pages/warehouse/WarehouseFormPage.qml"),
        R("/businesses/:shop_id/edit_warehouse/:warehouseId", "WarehouseFormPage",
            "pages/warehouse/WarehouseFormPage.qml"),
        R("/businesses/:shop_id/reports", "IncomeStatementPage", "pages/expense/IncomeStatementPage.qml"),
        R("/shop/details/:shopId", "ShopPage", "pages/shop/ShopPage.qml"),
        R("/groups", "GroupsPage", "pages/cart/GroupsPage.qml", F),
        R("/groups/:groupId", "GroupPage", "pages/cart/GroupPage.qml", G),
        R("/notifications", "NotificationsPage", "pages/profile/NotificationsPage.qml", F),
        R("/shopform", "BusinessHomePage", "pages/shop/BusinessHomePage.qml"),
        R("/shops", "ShopsPage", "pages/shop/ShopsPage.qml", F),
        R("/myshops", "MyShopsPage", "pages/shop/MyShopsPage.qml", F),
        R("/shops/:shopId", "BusinessFormPage", "pages/shop/BusinessFormPage.qml"),
        R("/businesses/:shopId", "BusinessHomePage", "pages/shop/BusinessHomePage.qml"),
        R("/shop/catalog/:shopId", "BusinessCatalogPage", "pages/shop/BusinessCatalogPage.qml", F),
        // The chat, stock and review sub-applications, appended in this order.
        R("/chats", "Chats", "apps/chat/Chats.qml", F),
        R("/chats/:chatId", "ChatPage", "apps/chat/ChatPage.qml", F),
        R("/chats/:chatId/:type/:oid", "ChatPage", "apps/chat/ChatPage.qml", F),
        R("/chat/invite/:chatId", "ChatInvite", "apps/chat/ChatInvite.qml", F),
        R("/businesses/:shop_id/stocks", "Stocks", "apps/stocks/Stocks.qml"),
        R("/stocks", "Stocks", "apps/stocks/Stocks.qml"),
        R("/stocks/:type/:typeId", "Stocks", "apps/stocks/Stocks.qml"),
        R("/histories", "Histories", "apps/stocks/Histories.qml"),
        R("/businesses/:shop_id/histories", "Histories", "apps/stocks/Histories.qml"),
        R("/businesses/:shop_id/assets", "TrackablesPage", "apps/stocks/TrackablesPage.qml"),
        R("/reviews", "Reviews", "apps/reviews/pages/Reviews.qml", F),
        R("/reviews/:type/:typeId", "Reviews", "apps/reviews/pages/Reviews.qml", F),
    };
    // Addressed by position, so "/" has to remain the first row. The "/splashscreen" row shows the
    // same page but does not get the flag.
    t[0].guarded = true;
    for (RouteEntry &e : t) {
        // Derived from the file's folder and not written per row, so a new row whose page lies in
        // apps/stocks/ gets the flag without further work.
        if (e.file.startsWith(QLatin1String("apps/stocks/")))
            e.rebinds = true;
    }
    return t;
}

// Characters a path parameter may hold (never "/").
bool isParamChar(QChar c)
{
    // Leaves only ASCII before the letter test, which would otherwise accept letters and digits of
    // every script. Other characters have to arrive percent-encoded, and "%" is among the accepted
    // ones for that reason.
    if (c.unicode() > 127)
        return false;
    if (c.isLetterOrNumber())
        return true;
    // Static, so the string is set up once and not for each character tested.
    static const QString extra = QStringLiteral("_%+,-.~!$&'()*;=:@");
    return extra.contains(c);
}

QStringView stripOneSlash(QStringView path)
{
    // The size test keeps "/" itself whole. Only one slash goes: "/a//" becomes "/a/", whose last
    // segment is empty and so cannot fill a parameter.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

using Segments = QList<QStringView>;

// "/a/b/" -> "", "a", "b"; "/" -> "", "".
Segments segmentsOf(QStringView path)
{
    // The segments are views into the caller's text, which must outlive them and stay unchanged
    // meanwhile. A leading slash always yields an empty first segment, so "/a/b" counts as three.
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
    // patterns[i] belongs to row i of RouteTable::entries(); match() uses one index for both.
    QList<QStringList> patterns;
    qsizetype maxSegments = 0;
};

const SplitTable &splitTable()
{
    // Filled on first use, which in turn builds the table through entries(). Both last until the
    // program ends, so references to them stay valid.
    static const SplitTable split = [] {
        SplitTable t;
        for (const RouteEntry &e : RouteTable::entries()) {
            QStringList segments = patternSegments(e.pattern);
            // The empty first segment is counted too: "/businesses/:shop_id/orders/:orderId" has
            // five, which is the most in this table.
            t.maxSegments = std::max(t.maxSegments, segments.size());
            t.patterns.append(std::move(segments));
        }
        return t;
    }();
    return split;
}

// Compares segment by segment: one starting with ":" takes any non-empty segment of permitted
// characters, the others must be equal, case included. `params` may be null when only the answer
// matters, and it is written only on a full match, so a failed try leaves it untouched.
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
            // Decoded after the path was split, so an encoded slash stays within its value:
            // "a%2Fb" is one segment and gives "a/b". Fixed segments are compared undecoded.
            if (params)
                found.insert(w.mid(1), QUrl::fromPercentEncoding(h.toUtf8()));
        } else if (w != h) {
            return false;
        }
    }
    // Replaces the caller's map and does not add to it.
    if (params)
        *params = found;
    return true;
}

} // namespace

QString RouteMatch::pageUrl() const
{
    // Works for a not-found match too, as its entry also names a file.
    return RouteTable::moduleUrl(entry.file);
}

const QList<RouteEntry> &RouteTable::entries()
{
    // Built on the first call and constant from then on, so a row's index and a reference to it
    // keep their meaning.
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
    // No frame gives a null string. The case is listed, with no default, so that a compiler
    // checking switches over enums can point out a value added later.
    case RouteFrame::None:
        break;
    }
    return {};
}

bool RouteTable::patternMatches(const QString &pattern, const QString &path, QVariantMap *params)
{
    // Splits the pattern anew on each call and needs no table, so it also serves patterns that are
    // not rows. match() uses the patterns split beforehand.
    return segmentsMatch(patternSegments(pattern), segmentsOf(path), params);
}

RouteMatch RouteTable::notFound(const QString &location)
{
    RouteMatch m;
    m.location = location;
    // Everything before the first "?", or the whole location when there is none: "/nowhere?x=1"
    // gives "/nowhere".
    m.path = location.section(QLatin1Char('?'), 0, 0);
    // Made by hand, as "/notfound" is not a row of the table; the match therefore gets no index
    // into it.
    m.entry = RouteEntry { QStringLiteral("/notfound"), QStringLiteral("ErrorScreen"),
        QStringLiteral("screens/ErrorScreen.qml"), RouteFrame::None };
    // Keys of the translation table; the screen shows them translated.
    m.params = QVariantMap { { QStringLiteral("title"), QStringLiteral("Not found") },
        { QStringLiteral("message"),
            QStringLiteral("The page you are trying to access could not be found.") } };
    return m;
}

RouteMatch RouteTable::match(const QString &location)
{
    // Refused before any parsing, so the code below handles only locations that isInAppPath()
    // accepts.
    if (!isInAppPath(location))
        return notFound(location);
    // Cuts at the first "?", so any later one belongs to the query.
    const qsizetype cut = location.indexOf(QLatin1Char('?'));
    QString path = cut < 0 ? location : location.left(cut);
    const QString query = cut < 0 ? QString() : location.mid(cut + 1);
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    // A fragment ahead of the query is dropped from the path: "/cart#top?x=1" is matched as
    // "/cart" with the query "x=1".
    if (hash >= 0)
        path.truncate(hash);

    const QList<RouteEntry> &table = entries();
    const SplitTable &split = splitTable();
    // Prefixes at every "/": "/", "/a", "/a/b", ... and the whole path. Only
    // those with no more segments than the longest pattern can match, so
    // the work stays linear in the path whatever its length.
    QList<QStringView> prefixes { u"/" };
    // Counts the leading slash. A prefix cut at the next slash has slashes + 1 segments, so with a
    // longest pattern of five the last cut can give six; the size test in the loop below discards
    // it.
    qsizetype slashes = 1;
    for (qsizetype i = 1; i < path.size() && slashes <= split.maxSegments; ++i) {
        if (path[i] == QLatin1Char('/')) {
            // The prefixes are views into `path`, which must not be changed from here on.
            prefixes.append(QStringView(path).left(i));
            ++slashes;
        }
    }
    // The loop cuts only at slashes, so the full path still has to be added. For "/" it is already
    // the first prefix.
    if (path != u"/" && prefixes.last() != path)
        prefixes.append(path);

    RouteMatch m;
    m.location = location;
    m.path = path;
    QVariantMap pathParams;
    // Prefixes run from shortest to longest, so each new match pushes the previous row onto the
    // branch and takes its place. For /businesses/7/orders/12 the branch is "/",
    // "/businesses/:shopId" and "/businesses/:shop_id/orders", and the row with :orderId is the
    // result. "/businesses" fits no row and adds nothing.
    for (const QStringView prefix : std::as_const(prefixes)) {
        const Segments have = segmentsOf(prefix);
        // Also catches the full path, which is added above whatever its length.
        if (have.size() > split.maxSegments)
            continue;
        for (qsizetype i = 0; i < table.size(); ++i) {
            QVariantMap params;
            if (segmentsMatch(split.patterns[i], have, &params)) {
                if (m.index >= 0)
                    m.branch.append(table[m.index].pattern);
                m.index = int(i);
                // Only the deepest match's parameters survive. /businesses/7/orders gives shop_id
                // = 7 but no shopId, although the shorter prefix /businesses/7 had matched with
                // that key.
                pathParams = params;
                break;
            }
        }
    }
    // "/" is a prefix of every path and matches row 0, so row 0 alone says nothing about a longer
    // path. It counts only when the path itself is "/"; /nonsense stops at row 0 and is not found.
    if (m.index < 0 || (m.index == 0 && stripOneSlash(path) != u"/"))
        return notFound(location);
    m.entry = table[m.index];

    const QUrlQuery q(query);
    // Items without a key are skipped. When a key is repeated the last value stays, so "a=1&a=2"
    // gives 2. QUrlQuery leaves a "+" as it is and does not read it as a space.
    for (const auto &[key, value] : q.queryItems(QUrl::FullyDecoded)) {
        if (!key.isEmpty())
            m.params.insert(key, value);
    }
    // Inserted after the query so that the path wins: /products/5?productId=9 gives productId = 5.
    for (auto it = pathParams.cbegin(); it != pathParams.cend(); ++it)
        m.params.insert(it.key(), it.value());
    return m;
}

// An empty `available` skips the check. A location that match() could not place comes back
// unchanged, already carrying the error screen.
RouteMatch RouteTable::resolve(const QString &location, const std::function<bool(const QString &)> &available)
{
    RouteMatch m = match(location);
    if (m.found() && available && !available(m.entry.file)) {
        RouteMatch missing = notFound(location);
        // Added beside notFound()'s title and message, so the error screen is also given the name
        // of the page that is not available.
        missing.params.insert(QStringLiteral("page"), m.entry.page);
        return missing;
    }
    return m;
}

bool RouteTable::fileInModule(const QString &file)
{
    // ":/" is Qt's resource system, so this asks about files built into the program, not the disk.
    // `file` has the form of RouteEntry::file, such as "pages/cart/CartsPage.qml", and the
    // signature suits resolve()'s `available`.
    return QFile::exists(QStringLiteral(":/Quorvel/") + file);
}
