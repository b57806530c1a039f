#include "utils/RouteTable.h"

#include <gtest/gtest.h>

namespace {

struct Row
{
    const char *location;
    const char *page;
    QVariantMap params;
    RouteFrame frame = RouteFrame::None;
};

QVariantMap P(std::initializer_list<std::pair<const char *, const char *>> items)
{
    QVariantMap m;
    for (const auto &[k, v] : items)
        m.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return m;
}

constexpr RouteFrame R = RouteFrame::Route;

// One location for every entry of the table, in table order.
const Row kRows[] = {
    { "/", "SplashScreen", {} },
    { "/reviews", "Reviews", {}, R },
    { "/reviews/product/4", "Reviews", P({ { "type", "product" }, { "typeId", "4" } }), R },
    { "/chats", "Chats", {}, R },
    { "/chats/3", "ChatPage", P({ { "chatId", "3" } }), R },
    { "/chats/3/order/9", "ChatPage", P({ { "chatId", "3" }, { "type", "order" }, { "oid", "9" } }), R },
    { "/chat/invite/3", "ChatInvite", P({ { "chatId", "3" } }), R },
    { "/splashscreen", "SplashScreen", {} },
    { "/onboarding", "OnboardingScreen", {}, R },
    { "/logout", "LogoutScreen", {}, R },
    { "/privacyscreen?hideLeading=true&source=login", "PrivacyScreen",
        P({ { "hideLeading", "true" }, { "source", "login" } }) },
    { "/login", "LoginScreen", {} },
    { "/phonescreen", "PhoneNumberScreen", {} },
    { "/phoneverification", "PhoneNumberVerificationScreen", {} },
    { "/printer_settings/order", "PrintConfiguration", P({ { "group", "order" } }) },
    { "/print_preview?document=4", "PrintPreviewPage", P({ { "document", "4" } }) },
    { "/categories/6?shopId=3", "SellsPage", P({ { "categoryId", "6" }, { "shopId", "3" } }), R },
    { "/sells/search?section=new", "SellSearchService", P({ { "section", "new" } }), R },
    { "/shops/3/products", "SellsPage", P({ { "shop_id", "3" } }) },
    { "/businesses/3/products", "SellsPage", P({ { "shop_id", "3" } }) },
    { "/productform?productId=4", "ProductPage", P({ { "productId", "4" } }) },
    { "/product?productId=4&wishId=2", "ProductPage", P({ { "productId", "4" }, { "wishId", "2" } }) },
    { "/products/9?&uid=P-1&collectionId=null", "ProductPage",
        P({ { "productId", "9" }, { "uid", "P-1" }, { "collectionId", "null" } }) },
    { "/myproducts?shopId=3", "MyProductsPage", P({ { "shopId", "3" } }), R },
    { "/businesses/3/myproducts", "MyProductsPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/import_products", "ImportProductsPage", P({ { "shopId", "3" } }) },
    { "/products?shopId=3&section=new", "ProductsPage", P({ { "shopId", "3" }, { "section", "new" } }), R },
    { "/categories", "CategoriesPage", {}, R },
    { "/businesses/12/orders?status=2", "Orders", P({ { "shop_id", "12" }, { "status", "2" } }) },
    { "/businesses/12/new_order", "OrderFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_order/77?&shop_id=12", "OrderFormPage",
        P({ { "shop_id", "12" }, { "orderId", "77" } }) },
    { "/businesses/12/orders/77", "OrderPage", P({ { "shop_id", "12" }, { "orderId", "77" } }) },
    { "/businesses/12/returns", "Returns", P({ { "shop_id", "12" } }) },
    { "/businesses/12/new_return", "ReturnFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/returns/5", "ReturnPage", P({ { "shop_id", "12" }, { "returnId", "5" } }) },
    { "/businesses/12/edit_return/5", "ReturnFormPage", P({ { "shop_id", "12" }, { "returnId", "5" } }) },
    { "/businesses/12/deliveries", "Deliveries", P({ { "shop_id", "12" } }) },
    { "/businesses/12/new_delivery", "DeliveryFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/deliveries/5", "DeliveryPage", P({ { "shop_id", "12" }, { "deliveryId", "5" } }) },
    { "/businesses/12/edit_delivery/5", "DeliveryFormPage",
        P({ { "shop_id", "12" }, { "deliveryId", "5" } }) },
    { "/collectionform/?shopId=3", "CollectionPage", P({ { "shopId", "3" } }), R },
    { "/collectionform/12", "CollectionPage", P({ { "collectionId", "12" } }) },
    { "/collection?uid=C-1", "CollectionPage", P({ { "uid", "C-1" } }), R },
    { "/collections/12?&shopId=3", "CollectionPage", P({ { "collectionId", "12" }, { "shopId", "3" } }) },
    { "/collections", "CollectionsPage", {}, R },
    { "/cart?groupId=8", "CartsPage", P({ { "groupId", "8" } }), R },
    { "/payments", "PaymentsPage", {}, R },
    { "/payments/31", "PaymentPage", P({ { "paymentId", "31" } }), R },
    { "/groups?shop=12", "GroupsPage", P({ { "shop", "12" } }), R },
    { "/groups/5", "GroupPage", P({ { "groupId", "5" } }), RouteFrame::Group },
    { "/businesses/12/promotions", "Promotions", P({ { "shop_id", "12" } }) },
    { "/businesses/12/new_promotion", "PromotionFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_promotion/5", "PromotionFormPage",
        P({ { "shop_id", "12" }, { "promotionId", "5" } }) },
    { "/promotions/5?shopId=12", "PromotionView", P({ { "promotionId", "5" }, { "shopId", "12" } }), R },
    { "/create-shop", "ShopFormInfo", {}, R },
    { "/businesses/3/print", "PrintPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/import", "ImportWidget", P({ { "shopId", "3" } }) },
    { "/businesses/3/attributes", "ShopAttributesPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/features", "ShopFeaturesPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/sources", "ShopSourcesPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/mediums", "ShopMediumsPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/campaigns", "ShopCampaignsPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/expense_categories", "ShopExpenseCategoriesPage", P({ { "shopId", "3" } }) },
    { "/businesses/3/categories", "ShopCategoriesPage", P({ { "shopId", "3" } }) },
    { "/businesses/12/views", "Views", P({ { "shop_id", "12" } }) },
    { "/businesses/12/reports", "IncomeStatementPage", P({ { "shop_id", "12" } }) },
    { "/shop/details/12", "ShopPage", P({ { "shopId", "12" } }) },
    { "/shopform?shopId=12", "BusinessHomePage", P({ { "shopId", "12" } }) },
    { "/shops", "ShopsPage", {}, R },
    { "/myshops", "MyShopsPage", {}, R },
    { "/shops/12", "BusinessFormPage", P({ { "shopId", "12" } }) },
    { "/businesses/12", "BusinessHomePage", P({ { "shopId", "12" } }) },
    { "/shop/catalog/12", "BusinessCatalogPage", P({ { "shopId", "12" } }), R },
    { "/businesses/12/expenses", "Expenses", P({ { "shop_id", "12" } }) },
    { "/new_expense?&shop_id=12", "ExpenseFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_expense/5", "ExpenseFormPage", P({ { "shop_id", "12" }, { "expenseId", "5" } }) },
    { "/businesses/12/purchases", "Purchases", P({ { "shop_id", "12" } }) },
    { "/businesses/12/new_purchase", "PurchaseFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/purchases/5", "PurchasePage", P({ { "shop_id", "12" }, { "purchaseId", "5" } }) },
    { "/businesses/12/edit_purchase/5", "PurchaseFormPage",
        P({ { "shop_id", "12" }, { "purchaseId", "5" } }) },
    { "/businesses/12/batches", "Batches", P({ { "shop_id", "12" } }) },
    { "/businesses/12/new_batch?refresh=1", "BatchFormPage", P({ { "shop_id", "12" }, { "refresh", "1" } }) },
    { "/businesses/12/batches/5", "BatchPage", P({ { "shop_id", "12" }, { "batchId", "5" } }) },
    { "/businesses/12/edit_batch/5", "BatchFormPage", P({ { "shop_id", "12" }, { "batchId", "5" } }) },
    { "/feeds/search?term=mug", "FeedSearchService", P({ { "term", "mug" } }) },
    { "/gift_finder", "SearchGiftPage", {}, R },
    { "/wishes/5?shopId=3", "WishPage", P({ { "wishId", "5" }, { "shopId", "3" } }), R },
    { "/wishes", "WishListsPage", {}, RouteFrame::RouteCentred },
    { "/lensora_privacyscreen", "LensoraPrivacyScreen", {} },
    { "/market?section=popular", "SearchPage", P({ { "section", "popular" } }), R },
    { "/search/wishes?my=1", "HomeSearchService", P({ { "my", "1" } }) },
    { "/search/collections?section=new", "CollectionSearchService", P({ { "section", "new" } }) },
    { "/search/products", "SearchService", {} },
    { "/search/shops", "ShopSearchService", {} },
    { "/search-map", "SearchMapPage", {} },
    { "/profileform", "ProfileFormPage", {} },
    { "/profile", "ProfilePage", {}, R },
    { "/profile/44", "UserPage", P({ { "userId", "44" } }), R },
    { "/profileforminfo", "ProfileFormInfo", {}, R },
    { "/contacts", "ContactsPage", {}, R },
    { "/withdraws", "WithdrawsPage", {}, R },
    { "/notifications", "NotificationsPage", {}, R },
    { "/businesses/12/customers", "CustomersPage", P({ { "shop_id", "12" } }) },
    { "/new_customer?&shop_id=12", "CustomerFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_customer/5", "CustomerFormPage",
        P({ { "shop_id", "12" }, { "customerId", "5" } }) },
    { "/businesses/12/suppliers", "SuppliersPage", P({ { "shop_id", "12" } }) },
    { "/new_supplier?&shop_id=12", "SupplierFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_supplier/5", "SupplierFormPage",
        P({ { "shop_id", "12" }, { "supplierId", "5" } }) },
    { "/businesses/12/warehouses", "Warehouses", P({ { "shop_id", "12" } }) },
    { "/new_warehouse?&shop_id=12", "WarehouseFormPage", P({ { "shop_id", "12" } }) },
    { "/businesses/12/edit_warehouse/5", "WarehouseFormPage",
        P({ { "shop_id", "12" }, { "warehouseId", "5" } }) },
    { "/businesses/3/administrators/7", "AdministratorPage",
        P({ { "shopId", "3" }, { "administratorId", "7" } }) },
    { "/businesses/3/administrators", "AdministratorsPage", P({ { "shop_id", "3" } }) },
    { "/timeline", "TimelineRoute", {}, RouteFrame::Route },
    { "/mycollections", "MyCollectionsPage", {}, R },
    { "/businesses/12/stocks?warehouse=2", "Stocks", P({ { "shop_id", "12" }, { "warehouse", "2" } }) },
    { "/stocks", "Stocks", {} },
    { "/stocks/product/4", "Stocks", P({ { "type", "product" }, { "typeId", "4" } }) },
    { "/histories?stock_id=4", "Histories", P({ { "stock_id", "4" } }) },
    { "/businesses/12/histories", "Histories", P({ { "shop_id", "12" } }) },
    { "/businesses/12/assets", "TrackablesPage", P({ { "shop_id", "12" } }) },
};

} // namespace

TEST(RouteTable, EveryEntryResolvesToItsPageWithParameters)
{
    const auto &table = RouteTable::entries();
    ASSERT_EQ(qsizetype(std::size(kRows)), table.size());
    int index = 0;
    for (const Row &row : kRows) {
        const QString location = QString::fromLatin1(row.location);
        SCOPED_TRACE(row.location);
        const RouteMatch m = RouteTable::match(location);
        ASSERT_TRUE(m.found());
        EXPECT_EQ(m.entry.page, QString::fromLatin1(row.page));
        EXPECT_EQ(m.params, row.params);
        EXPECT_EQ(m.entry.frame, row.frame);
        // Each row exercises the entry at its own position: no earlier
        // pattern shadows it.
        EXPECT_EQ(m.index, index);
        EXPECT_TRUE(m.pageUrl().startsWith(u"qrc:/Quorvel/"));
        EXPECT_TRUE(m.pageUrl().endsWith(QString::fromLatin1(row.page) + QStringLiteral(".qml")));
        ++index;
    }
}

TEST(RouteTable, EdgesOfMatching)
{
    struct Case
    {
        const char *location;
        const char *page;
        QVariantMap params;
    };
    const Case cases[] = {
        // longest prefix with an entry
        { "/businesses/12/no_such_page", "BusinessHomePage", P({ { "shopId", "12" } }) },
        // one trailing slash is ignored; a parameter is never empty
        { "/products/", "ProductsPage", {} },
        { "/businesses/12/orders/", "Orders", P({ { "shop_id", "12" } }) },
        // a path parameter replaces a query parameter of the same name
        { "/businesses/12/orders?shop_id=99&status=1", "Orders",
            P({ { "shop_id", "12" }, { "status", "1" } }) },
        // nor can another spelling of it come beside it; of two spellings
        // in the query, the first stays
        { "/businesses/8/myproducts?shop_id=9&Shop-Id=7&status=1", "MyProductsPage",
            P({ { "shopId", "8" }, { "status", "1" } }) },
        { "/businesses/12/orders?shopId=99&Status=2&status=1", "Orders",
            P({ { "shop_id", "12" }, { "Status", "2" } }) },
        // query values are decoded; empty query items are skipped
        { "/market?&&section=top%20sales", "SearchPage", P({ { "section", "top sales" } }) },
        // a fragment is not part of the path
        { "/shops/3#reviews", "BusinessFormPage", P({ { "shopId", "3" } }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(c.location));
        ASSERT_TRUE(m.found());
        EXPECT_EQ(m.entry.page, QString::fromLatin1(c.page));
        EXPECT_EQ(m.params, c.params);
    }
    const RouteMatch chat = RouteTable::match(QStringLiteral("/chats/3/order/9"));
    EXPECT_EQ(chat.branch,
        (QStringList { QStringLiteral("/"), QStringLiteral("/chats"), QStringLiteral("/chats/:chatId") }));
}

TEST(RouteTable, UnknownAndOutsideLocationsGiveTheNotFoundPage)
{
    for (const char *location : { "/no/such/page", "/nothing", "https://quorvel.com/shops/1",
             "//evil.example/x", "", "shops/1", "/products/a%2Fb/c/d/e", "/profile/<script>" }) {
        SCOPED_TRACE(location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(location));
        if (QByteArrayView(location) == "/products/a%2Fb/c/d/e") {
            // the parameter may hold percent escapes; the rest is an unknown tail
            EXPECT_EQ(m.entry.page, u"ProductPage");
            EXPECT_EQ(m.params.value(QStringLiteral("productId")).toString(), u"a/b");
            continue;
        }
        if (QByteArrayView(location) == "/profile/<script>") {
            // "<" is not a parameter character: only "/profile" matches
            EXPECT_EQ(m.entry.page, u"ProfilePage");
            continue;
        }
        EXPECT_FALSE(m.found());
        EXPECT_EQ(m.entry.page, u"ErrorScreen");
        EXPECT_EQ(m.pageUrl(), u"qrc:/Quorvel/Screens/ErrorScreen.qml");
        EXPECT_EQ(m.params.value(QStringLiteral("title")).toString(), u"Not found");
        EXPECT_EQ(m.params.value(QStringLiteral("message")).toString(),
            u"The page you are trying to access could not be found.");
    }
}

TEST(RouteTable, APageNotInTheProgramYetGivesTheNotFoundPage)
{
    const auto onlyScreens = [](const QString &file) { return file.startsWith(u"Screens/"); };
    const RouteMatch missing = RouteTable::resolve(QStringLiteral("/businesses/12/orders"), onlyScreens);
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.entry.page, u"ErrorScreen");
    EXPECT_EQ(missing.params.value(QStringLiteral("page")).toString(), u"Orders");
    const RouteMatch present = RouteTable::resolve(QStringLiteral("/onboarding"), onlyScreens);
    EXPECT_TRUE(present.found());
    EXPECT_EQ(present.entry.page, u"OnboardingScreen");
}

TEST(RouteTable, LongPathsMatchAsShortOnesDo)
{
    // Thousands of segments: the longest matching prefix still wins.
    const RouteMatch deep = RouteTable::match(
        QStringLiteral("/businesses/12/orders/7/") + QStringLiteral("a/").repeated(10000));
    EXPECT_EQ(deep.entry.page, u"OrderPage");
    EXPECT_EQ(deep.params, P({ { "shop_id", "12" }, { "orderId", "7" } }));
    EXPECT_EQ(deep.branch.size(), 3);

    // One long segment is one parameter.
    const QString id(20 * 1024, u'x');
    const RouteMatch wide = RouteTable::match(QStringLiteral("/products/") + id);
    EXPECT_EQ(wide.entry.page, u"ProductPage");
    EXPECT_EQ(wide.params.value(QStringLiteral("productId")).toString(), id);

    // Empty segments count like any other.
    EXPECT_EQ(RouteTable::match(QStringLiteral("/businesses//orders")).entry.page, u"ErrorScreen");
    EXPECT_EQ(RouteTable::match(QStringLiteral("/businesses/3//")).entry.page, u"BusinessHomePage");
    EXPECT_FALSE(RouteTable::match(QStringLiteral("/").repeated(20000)).found());
}
