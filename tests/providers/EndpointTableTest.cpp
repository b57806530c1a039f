#include "services/ApiTestSupport.h"

#include "features/cart/providers/CartProvider.h"
#include "features/cart/providers/GroupProvider.h"
#include "features/cart/providers/PaymentProvider.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/deliveries/providers/DeliveryProvider.h"
#include "features/deliveries/providers/ReceiverProvider.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/location/providers/LocationProvider.h"
#include "features/profiles/providers/AdProvider.h"
#include "features/profiles/providers/WithdrawProvider.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "features/purchases/providers/PurchaseProvider.h"
#include "features/returns/providers/ReturnProvider.h"
#include "features/suppliers/providers/SupplierProvider.h"
#include "features/supplies/providers/BatchProvider.h"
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

// A record of the kind the callers bring to the templated operations.
struct Rec
{
    qint64 id = 0;
    static Rec fromJson(const JsonIn &in) { return { in.whole(u"id") }; }
};

// A record's id, whether the record holds it plain or optional.
template<class T> qint64 idOf(const T &record)
{
    if constexpr (requires { record.id.value_or(0); })
        return record.id.value_or(-1);
    else
        return record.id;
}

// What the server answers for a result of type R, and the id read back from
// it: every shape carries one record with id 1 (and the price a product
// cannot do without).
template<class R> struct Shape
{
    static QByteArray answer() { return R"({"id":1,"price":1})"; }
    static qint64 id(const R &r) { return idOf(r); }
};
template<class T> struct Shape<Page<T>>
{
    static QByteArray answer()
    {
        return R"({"data":[{"id":1,"price":1}],"meta":{"per_page":20,"current_page":1,"to":0},"extra":{"n":2}})";
    }
    static qint64 id(const Page<T> &r)
    {
        return r.data.size() == 1 && r.meta && r.extra.isObject() ? idOf(r.data.at(0)) : -1;
    }
};
template<class T> struct Shape<FlatPage<T>>
{
    static QByteArray answer() { return R"({"data":[{"id":1}],"per_page":20,"current_page":1,"to":0})"; }
    static qint64 id(const FlatPage<T> &r) { return r.data.size() == 1 && r.meta ? idOf(r.data.at(0)) : -1; }
};
template<class T> struct Shape<QList<T>>
{
    static QByteArray answer() { return R"([{"id":1}])"; }
    static qint64 id(const QList<T> &r) { return r.size() == 1 ? idOf(r.at(0)) : -1; }
};
template<> struct Shape<Done>
{
    static QByteArray answer() { return R"({"id":1})"; }
    static qint64 id(const Done &) { return 1; }
};
template<> struct Shape<QString>
{
    static QByteArray answer() { return "1"; }
    static qint64 id(const QString &r) { return r.toLongLong(); }
};
template<> struct Shape<SignIn>
{
    static QByteArray answer() { return R"({"id":1,"access_token":"t"})"; }
    static qint64 id(const SignIn &r) { return r.token.accessToken == u"t" ? idOf(r.user) : -1; }
};
template<> struct Shape<Profile>
{
    static QByteArray answer() { return R"({"id":1,"shops":[{"id":4}]})"; }
    static qint64 id(const Profile &r)
    {
        return r.user && r.shops && r.shops->size() == 1 ? idOf(*r.user) : -1;
    }
};

template<class T> struct ResultOf;
template<class T> struct ResultOf<QCoro::Task<ApiResult<T>>>
{
    using type = T;
};

// One typed call, the answer its result shape expects, and the id its
// decoded result holds (-1: it failed or read wrong).
struct Send
{
    QByteArray answer;
    std::function<QCoro::Task<qint64>()> call;
};

template<class P, class F> Send via(F call)
{
    using R = typename ResultOf<std::invoke_result_t<F, P &>>::type;
    return { Shape<R>::answer(), [call]() -> QCoro::Task<qint64> {
                auto task = call(P::instance());
                const ApiResult<R> result = co_await task;
                co_return result.ok() ? Shape<R>::id(result.value()) : -1;
            } };
}

Json paging()
{
    Json q = Json::object();
    q.set(u"page", Json(2));
    q.set(u"search", Json(u"a b&c/?"_s));
    return q;
}
Json body()
{
    Json b = Json::object();
    b.set(u"id", Json(5));
    b.set(u"note", Json(u"x"_s));
    return b;
}
ApiForm form()
{
    ApiForm f;
    f.field(u"title"_s, u"T"_s);
    f.file({ u"file"_s, u"a.jpg"_s, "image/jpeg", "JPEG" });
    return f;
}

enum class Expect { Nothing, Query, Body, EmptyBody, Form };

struct Case
{
    const char *name; // provider.operation
    Send send;
    QByteArray method;
    QString path; // as it arrives, without "/api" and the query
    Expect sends;
    QString writtenQuery = {}; // kept when no map is sent
};

// Every operation of every provider, read off the server's endpoint list,
// called through its typed method with ids 11, 22, 33.
const QList<Case> &cases()
{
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
        { "BatchProvider.getBatches",
            via<BatchProvider>([](auto &p) { return p.template getBatches<Rec>(paging()); }), "GET",
            u"/batches"_s, Expect::Query },
        { "BatchProvider.getBatch", via<BatchProvider>([](auto &p) { return p.template getBatch<Rec>(11); }),
            "GET", u"/batches/11"_s, Expect::Nothing },
        { "BatchProvider.getBatchProducts",
            via<BatchProvider>([](auto &p) { return p.template getBatchProducts<Rec>(paging()); }), "GET",
            u"/batch_statistics"_s, Expect::Query },
        { "BatchProvider.postBatch",
            via<BatchProvider>([](auto &p) { return p.template postBatch<Rec>(form()); }), "POST",
            u"/batches"_s, Expect::Form },
        { "BatchProvider.postAction", via<BatchProvider>([](auto &p) {
             return p.template postAction<Rec>(QStringLiteral("/batch/action/cancel/11"));
         }),
            "POST", u"/batch/action/cancel/11"_s, Expect::EmptyBody },
        { "CartProvider.getCodes",
            via<CartProvider>([](auto &p) { return p.template getCodes<Rec>(paging()); }), "GET", u"/codes"_s,
            Expect::Query },
        { "CartProvider.addProduct",
            via<CartProvider>([](auto &p) { return p.template addProduct<Rec>(body(), true); }), "POST",
            u"/carts/addProduct"_s, Expect::Body },
        { "CartProvider.addGuestProduct",
            via<CartProvider>([](auto &p) { return p.template addProduct<Rec>(body(), false); }), "POST",
            u"/carts/no/addProduct"_s, Expect::Body },
        { "CartProvider.getDiscounts",
            via<CartProvider>([](auto &p) { return p.template getDiscounts<Rec>(paging()); }), "GET",
            u"/discounts"_s, Expect::Query },
        { "CartProvider.postCode",
            via<CartProvider>([](auto &p) { return p.template postCode<Rec>(body()); }), "POST",
            u"/cart/code"_s, Expect::Body },
        { "CartProvider.deleteProductFromCart",
            via<CartProvider>([](auto &p) { return p.deleteProductFromCart(11); }), "DELETE",
            u"/carts/delete/product/11"_s, Expect::Nothing },
        { "CartProvider.deleteCart", via<CartProvider>([](auto &p) { return p.deleteCart(11); }), "DELETE",
            u"/carts/11"_s, Expect::Nothing },
        { "CollectionProvider.getCollections",
            via<CollectionProvider>([](auto &p) { return p.getCollections(paging()); }), "GET",
            u"/v1/collections"_s, Expect::Query },
        { "CollectionProvider.getCollections", via<CollectionProvider>([](auto &p) {
             return p.getCollections(paging(), QStringLiteral("/my/collections"));
         }),
            "GET", u"/my/collections"_s, Expect::Query },
        { "CollectionProvider.getCollection",
            via<CollectionProvider>([](auto &p) { return p.getCollection(11); }), "GET",
            u"/v1/collections/11"_s, Expect::Nothing },
        { "CollectionProvider.postCollection",
            via<CollectionProvider>([](auto &p) { return p.postCollection(form()); }), "POST",
            u"/v1/collections"_s, Expect::Form },
        { "CollectionProvider.addProductToCollection",
            via<CollectionProvider>([](auto &p) { return p.addProductToCollection(11, 22); }), "POST",
            u"/collections/11/22"_s, Expect::EmptyBody },
        { "CollectionProvider.addProductToCollection",
            via<CollectionProvider>([](auto &p) { return p.addProductToCollection(11, 22, body()); }), "POST",
            u"/collections/11/22"_s, Expect::Body },
        { "CollectionProvider.deleteProductFromCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteProductFromCollection(11, 22); }), "DELETE",
            u"/collections/11/22"_s, Expect::Nothing },
        { "CollectionProvider.deleteProductFromCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteProductFromCollection(11, 22, 33); }),
            "DELETE", u"/collections/11/22/33"_s, Expect::Nothing },
        { "CollectionProvider.updateStatus",
            via<CollectionProvider>([](auto &p) { return p.updateStatus(11, 0); }), "POST",
            u"/collections/update_status/11/0"_s, Expect::EmptyBody },
        { "CollectionProvider.deleteCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteCollection(11); }), "DELETE",
            u"/collections/11"_s, Expect::Nothing },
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
             return p.template postAction<Rec>(QStringLiteral("/customer/action/lead/11"));
         }),
            "POST", u"/customer/action/lead/11"_s, Expect::EmptyBody },
        { "CustomerProvider.deleteCustomer",
            via<CustomerProvider>([](auto &p) { return p.deleteCustomer(11); }), "DELETE", u"/customers/11"_s,
            Expect::Nothing },
        { "DeliveryProvider.getDeliveries",
            via<DeliveryProvider>([](auto &p) { return p.template getDeliveries<Rec>(paging()); }), "GET",
            u"/deliveries"_s, Expect::Query },
        { "DeliveryProvider.getDelivery",
            via<DeliveryProvider>([](auto &p) { return p.template getDelivery<Rec>(11); }), "GET",
            u"/deliveries/11"_s, Expect::Nothing },
        { "DeliveryProvider.getDeliveryProducts",
            via<DeliveryProvider>([](auto &p) { return p.template getDeliveryProducts<Rec>(paging()); }),
            "GET", u"/delivery_statistics"_s, Expect::Query },
        { "DeliveryProvider.postDelivery",
            via<DeliveryProvider>([](auto &p) { return p.template postDelivery<Rec>(form()); }), "POST",
            u"/deliveries"_s, Expect::Form },
        { "DeliveryProvider.markReceived",
            via<DeliveryProvider>([](auto &p) { return p.template markReceived<Rec>(body()); }), "POST",
            u"/deliveries/update/received"_s, Expect::Body },
        { "DeliveryProvider.postAction", via<DeliveryProvider>([](auto &p) {
             return p.template postAction<Rec>(QStringLiteral("/delivery/action/cancel/11"));
         }),
            "POST", u"/delivery/action/cancel/11"_s, Expect::EmptyBody },
        { "DeliveryProvider.getReceivers",
            via<DeliveryProvider>([](auto &p) { return p.template getReceivers<Rec>(paging()); }), "GET",
            u"/receivers"_s, Expect::Query },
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
             return p.template postAction<Rec>(QStringLiteral("/expense/action/cancel/11"));
         }),
            "POST", u"/expense/action/cancel/11"_s, Expect::EmptyBody },
        { "FeedProvider.getFeeds",
            via<FeedProvider>([](auto &p) { return p.template getFeeds<Rec>(paging()); }), "GET",
            u"/v1/feeds"_s, Expect::Query },
        { "FollowProvider.postFollow", via<FollowProvider>([](auto &p) { return p.postFollow(body()); }),
            "POST", u"/follows"_s, Expect::Body },
        { "GiftProvider.postGift", via<GiftProvider>([](auto &p) { return p.postGift(body()); }), "POST",
            u"/gifts"_s, Expect::Body },
        { "GroupProvider.getGroup",
            via<GroupProvider>([](auto &p) { return p.template getGroup<Rec>(QStringLiteral("/group/11")); }),
            "GET", u"/group/11"_s, Expect::Nothing },
        { "GroupProvider.postGroup",
            via<GroupProvider>([](auto &p) { return p.template placeGroup<Rec>(body(), true); }), "POST",
            u"/groups"_s, Expect::Body },
        { "GroupProvider.postGuestGroup",
            via<GroupProvider>([](auto &p) { return p.template placeGroup<Rec>(body(), false); }), "POST",
            u"/order"_s, Expect::Body },
        { "GroupProvider.getGroups",
            via<GroupProvider>([](auto &p) { return p.template getGroups<Rec>(paging(), true); }), "GET",
            u"/groups"_s, Expect::Query },
        { "GroupProvider.getGuestGroups",
            via<GroupProvider>([](auto &p) { return p.template getGroups<Rec>(paging(), false); }), "GET",
            u"/groupslist"_s, Expect::Query },
        { "GroupProvider.getGroupById",
            via<GroupProvider>([](auto &p) { return p.template getGroupById<Rec>(11, true); }), "GET",
            u"/groups/11"_s, Expect::Nothing },
        { "GroupProvider.getGuestGroup",
            via<GroupProvider>([](auto &p) { return p.template getGroupById<Rec>(11, false); }), "GET",
            u"/group/11"_s, Expect::Nothing },
        { "GroupProvider.checkTransport",
            via<GroupProvider>([](auto &p) { return p.template checkTransport<Rec>(body()); }), "POST",
            u"/transport"_s, Expect::Body },
        { "HomeProvider.getData", via<HomeProvider>([](auto &p) {
             return p.template getData<Page<Rec>>(QStringLiteral("/shops?me=1"), paging());
         }),
            "GET", u"/shops"_s, Expect::Query },
        { "HomeProvider.getData", via<HomeProvider>([](auto &p) {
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
             return p.template storeEntry<Rec>(endpoints::setup::postExpenseCategory, body());
         }),
            "POST", u"/expense_categories"_s, Expect::Body },
        { "LocationProvider.getCities",
            via<LocationProvider>([](auto &p) { return p.template getCities<Rec>(paging()); }), "GET",
            u"/cities"_s, Expect::Query },
        { "LocationProvider.getQuarters",
            via<LocationProvider>([](auto &p) { return p.template getQuarters<Rec>(paging()); }), "GET",
            u"/quarters"_s, Expect::Query },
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
             return p.template postAction<Rec>(QStringLiteral("/order/action/validate/11"));
         }),
            "POST", u"/order/action/validate/11"_s, Expect::EmptyBody },
        { "PaymentProvider.getPayments",
            via<PaymentProvider>([](auto &p) { return p.template getPayments<Rec>(paging()); }), "GET",
            u"/payments"_s, Expect::Query },
        { "PaymentProvider.getPayments", via<PaymentProvider>([](auto &p) {
             return p.template getPayments<Rec>(paging(), QStringLiteral("/paymentslist"));
         }),
            "GET", u"/paymentslist"_s, Expect::Query },
        { "PaymentProvider.getPayment",
            via<PaymentProvider>([](auto &p) { return p.template getPayment<Rec>(11); }), "GET",
            u"/payments/11"_s, Expect::Nothing },
        { "PaymentProvider.getGuestPayment",
            via<PaymentProvider>([](auto &p) { return p.template getPaymentAs<Rec>(11, false); }), "GET",
            u"/payment/11"_s, Expect::Nothing },
        { "PaymentProvider.getGuestPayments",
            via<PaymentProvider>([](auto &p) { return p.template getPaymentHistory<Rec>(paging(), false); }),
            "GET", u"/paymentslist"_s, Expect::Query },
        { "PaymentProvider.postPayment",
            via<PaymentProvider>([](auto &p) { return p.template postPayment<Rec>(body()); }), "POST",
            u"/payments"_s, Expect::Body },
        { "ProductProvider.getProducts",
            via<ProductProvider>([](auto &p) { return p.getProducts(paging()); }), "GET", u"/v3/products"_s,
            Expect::Query },
        { "ProductProvider.getProduct", via<ProductProvider>([](auto &p) { return p.getProduct(11); }), "GET",
            u"/v3/products/11"_s, Expect::Nothing },
        { "ProductProvider.postProduct", via<ProductProvider>([](auto &p) { return p.postProduct(form()); }),
            "POST", u"/v3/products"_s, Expect::Form },
        { "ProductProvider.deleteProduct", via<ProductProvider>([](auto &p) { return p.deleteProduct(11); }),
            "DELETE", u"/v3/products/11"_s, Expect::Nothing },
        { "ProductProvider.updateStatus", via<ProductProvider>([](auto &p) { return p.updateStatus(11, 1); }),
            "POST", u"/v3/products/update_status/11/1"_s, Expect::EmptyBody },
        { "ProductProvider.storeVariant",
            via<ProductProvider>([](auto &p) { return p.storeVariant(body()); }), "POST", u"/variants"_s,
            Expect::Body },
        { "ProductProvider.deleteVariant", via<ProductProvider>([](auto &p) { return p.deleteVariant(11); }),
            "DELETE", u"/variants/11"_s, Expect::Nothing },
        { "ProductProvider.storeAttribute",
            via<ProductProvider>([](auto &p) { return p.storeAttribute(body()); }), "POST",
            u"/v3/products/add/attribute"_s, Expect::Body },
        { "ProductProvider.deleteAttribute",
            via<ProductProvider>([](auto &p) { return p.deleteAttribute(body()); }), "POST",
            u"/products/delete/attribute"_s, Expect::Body },
        { "ProductProvider.storeAttributeValue",
            via<ProductProvider>([](auto &p) { return p.storeAttributeValue(body()); }), "POST",
            u"/attribute/values"_s, Expect::Body },
        { "ProductProvider.deleteAttributeValue",
            via<ProductProvider>([](auto &p) { return p.deleteAttributeValue(11, 22); }), "DELETE",
            u"/attribute/values/11/22"_s, Expect::Nothing },
        { "ProductProvider.storeFeatureValue",
            via<ProductProvider>([](auto &p) { return p.storeFeatureValue(body()); }), "POST",
            u"/feature/values"_s, Expect::Body },
        { "ProductProvider.deleteFeatureValue",
            via<ProductProvider>([](auto &p) { return p.deleteFeatureValue(0, 22); }), "DELETE",
            u"/feature/values/0/22"_s, Expect::Nothing },
        { "ProductProvider.findProduct",
            via<ProductProvider>([](auto &p) { return p.template findProduct<Rec>(form()); }), "POST",
            u"/find_products"_s, Expect::Form },
        { "PromotionProvider.getPromotions",
            via<PromotionProvider>([](auto &p) { return p.getPromotions(paging()); }), "GET",
            u"/promotions"_s, Expect::Query },
        { "PromotionProvider.getPromotion",
            via<PromotionProvider>([](auto &p) { return p.getPromotion(11); }), "GET", u"/promotions/11"_s,
            Expect::Nothing },
        { "PromotionProvider.postPromotion",
            via<PromotionProvider>([](auto &p) { return p.postPromotion(body()); }), "POST", u"/promotions"_s,
            Expect::Body },
        { "PromotionProvider.deletePromotion",
            via<PromotionProvider>([](auto &p) { return p.deletePromotion(11); }), "DELETE",
            u"/promotions/11"_s, Expect::Nothing },
        { "PurchaseProvider.getPurchases",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchases<Rec>(paging()); }), "GET",
            u"/purchases"_s, Expect::Query },
        { "PurchaseProvider.getPurchase",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchase<Rec>(11); }), "GET",
            u"/purchases/11"_s, Expect::Nothing },
        { "PurchaseProvider.getPurchaseProducts",
            via<PurchaseProvider>([](auto &p) { return p.template getPurchaseProducts<Rec>(paging()); }),
            "GET", u"/purchase_statistics"_s, Expect::Query },
        { "PurchaseProvider.postPurchase",
            via<PurchaseProvider>([](auto &p) { return p.template postPurchase<Rec>(form()); }), "POST",
            u"/purchases"_s, Expect::Form },
        { "PurchaseProvider.postAction", via<PurchaseProvider>([](auto &p) {
             return p.template postAction<Rec>(QStringLiteral("/purchase/action/cancel/11"));
         }),
            "POST", u"/purchase/action/cancel/11"_s, Expect::EmptyBody },
        { "ReturnProvider.getReturns",
            via<ReturnProvider>([](auto &p) { return p.template getReturns<Rec>(paging()); }), "GET",
            u"/returns"_s, Expect::Query },
        { "ReturnProvider.getReturn",
            via<ReturnProvider>([](auto &p) { return p.template getReturn<Rec>(11); }), "GET",
            u"/returns/11"_s, Expect::Nothing },
        { "ReturnProvider.getReturnProducts",
            via<ReturnProvider>([](auto &p) { return p.template getReturnProducts<Rec>(paging()); }), "GET",
            u"/return_statistics"_s, Expect::Query },
        { "ReturnProvider.postReturn",
            via<ReturnProvider>([](auto &p) { return p.template postReturn<Rec>(form()); }), "POST",
            u"/returns"_s, Expect::Form },
        { "ReturnProvider.postAction", via<ReturnProvider>([](auto &p) {
             return p.template postAction<Rec>(QStringLiteral("/orderReturn/action/cancel/11"));
         }),
            "POST", u"/orderReturn/action/cancel/11"_s, Expect::EmptyBody },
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
        { "SupplierProvider.getSuppliers",
            via<SupplierProvider>([](auto &p) { return p.template getSuppliers<Rec>(paging()); }), "GET",
            u"/suppliers"_s, Expect::Query },
        { "SupplierProvider.getSupplier",
            via<SupplierProvider>([](auto &p) { return p.template getSupplier<Rec>(11); }), "GET",
            u"/suppliers/11"_s, Expect::Nothing },
        { "SupplierProvider.getSuppliersStatistics",
            via<SupplierProvider>([](auto &p) { return p.template getSuppliersStatistics<Rec>(paging()); }),
            "GET", u"/suppliers_statistics"_s, Expect::Query },
        { "SupplierProvider.postSupplier",
            via<SupplierProvider>([](auto &p) { return p.template postSupplier<Rec>(body()); }), "POST",
            u"/suppliers"_s, Expect::Body },
        { "SupplierProvider.postAction", via<SupplierProvider>([](auto &p) {
             return p.template postAction<Rec>(QStringLiteral("/supplier/action/lead/11"));
         }),
            "POST", u"/supplier/action/lead/11"_s, Expect::EmptyBody },
        { "SupplierProvider.deleteSupplier",
            via<SupplierProvider>([](auto &p) { return p.deleteSupplier(11); }), "DELETE", u"/suppliers/11"_s,
            Expect::Nothing },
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
        { "WillProvider.deleteWill", via<WillProvider>([](auto &p) { return p.deleteWill(11); }), "DELETE",
            u"/wills/11"_s, Expect::Nothing },
        { "WishProvider.getWishes", via<WishProvider>([](auto &p) { return p.getWishes(paging()); }), "GET",
            u"/v1/wishes"_s, Expect::Query },
        { "WishProvider.getWish", via<WishProvider>([](auto &p) { return p.getWish(11); }), "GET",
            u"/v1/wishes/11"_s, Expect::Nothing },
        { "WithdrawProvider.getWithdraws",
            via<WithdrawProvider>([](auto &p) { return p.template getWithdraws<Rec>(paging()); }), "GET",
            u"/withdraws"_s, Expect::Query },
        { "WithdrawProvider.postWithdraw",
            via<WithdrawProvider>([](auto &p) { return p.template postWithdraw<Rec>(body()); }), "POST",
            u"/withdraws"_s, Expect::Body },
    };
    return all;
}

QList<QPair<QString, QString>> sorted(const QUrlQuery &query)
{
    auto items = query.queryItems(QUrl::FullyDecoded);
    std::sort(items.begin(), items.end());
    return items;
}

class EndpointTableTest : public ApiTest
{
};

TEST_F(EndpointTableTest, EveryOperationSendsItsMethodPathQueryHeadersAndBody)
{
    storeToken(u"tok"_s);
    box()->write(u"guest"_s, R"("9")");
    const auto pagingItems = sorted(QUrlQuery(u"page=2&search=a%20b%26c%2F%3F"_s));
    QSet<QString> covered;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        covered.insert(QString::fromLatin1(c.name));
        server.reset();
        server.on(c.method, u"/api"_s + c.path, FakeReply::json(c.send.answer));

        // Every operation gives its typed result, read from the reply.
        EXPECT_EQ(QCoro::waitFor(c.send.call()), 1);
        ASSERT_EQ(server.requestCount(), 1);
        const FakeRequest r = server.lastRequest();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.path, u"/api"_s + c.path);
        EXPECT_EQ(r.header("Authorization"), "Bearer tok");
        EXPECT_EQ(r.header("Qid"), "9");
        EXPECT_EQ(r.header("Platform"), "windows");
        EXPECT_EQ(r.header("Accept"), "application/json");
        switch (c.sends) {
        case Expect::Query:
            // The map is the whole query: one written into the path goes.
            EXPECT_EQ(sorted(r.query), pagingItems);
            EXPECT_TRUE(r.body.isEmpty());
            break;
        case Expect::Body:
            EXPECT_EQ(Json::parse(r.body), body());
            EXPECT_TRUE(r.query.isEmpty());
            break;
        case Expect::EmptyBody:
            EXPECT_EQ(Json::parse(r.body), Json::object());
            EXPECT_TRUE(r.query.isEmpty());
            break;
        case Expect::Form:
            ASSERT_NE(r.part("title"), nullptr);
            EXPECT_EQ(r.part("title")->data, "T");
            ASSERT_NE(r.part("file"), nullptr);
            EXPECT_EQ(r.part("file")->fileName, "a.jpg");
            EXPECT_EQ(r.part("file")->data, "JPEG");
            break;
        case Expect::Nothing:
            EXPECT_EQ(r.query.toString(), c.writtenQuery);
            EXPECT_TRUE(r.body.isEmpty());
            break;
        }
    }
    // Every row of the table and of the features' own providers is reached
    // by a typed method above (the chat's and the reviews' rows by their own
    // tests), and no row is one the server does not know.
    QSet<QString> rows;
    for (const Endpoint &row : programEndpoints())
        if (QByteArrayView(row.provider) != "ChatProvider"
            && QByteArrayView(row.provider) != "ReviewProvider")
            rows.insert(QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation));
    EXPECT_EQ(covered, rows);
}

// Sees each address as it leaves, before the server decodes it.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    QStringList urls;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        urls.append(request.url().toString(QUrl::FullyEncoded));
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

TEST_F(EndpointTableTest, TextIdsStayOneSegmentEach)
{
    RecordingNetwork recording;
    BaseService::Environment e = BaseService::environment();
    e.network = &recording;
    BaseService::setEnvironment(e);
    const QString api = server.url(u"/api"_s).toString();
    struct IdCase
    {
        const Endpoint &row;
        QStringList ids;
        QString path; // after the base address
    };
    const QList<IdCase> idCases {
        // Separators in an id's text are sent encoded: no new segment, no query.
        { endpoints::user::getUser, { u"7/../x?y=1#z"_s }, u"/users/7%2F..%2Fx%3Fy%3D1%23z"_s },
        // A placeholder inside an id's text is not filled by the next id.
        { endpoints::administrator::getAdministrator, { u"%2"_s, u"5"_s }, u"/administrators/5/%252"_s },
    };
    for (const IdCase &c : idCases) {
        SCOPED_TRACE(c.row.operation);
        recording.urls.clear();
        QCoro::waitFor(Provider::send(c.row, { .ids = c.ids }));
        EXPECT_EQ(recording.urls.join(u' ').toStdString(), (api + c.path).toStdString());
    }
}

// Start-hook lines go to the providers' category at debug level, so they
// show only when that category is switched on.
class HookLines
{
public:
    HookLines() { s_lines.clear(), m_previous = qInstallMessageHandler(&HookLines::handler); }
    ~HookLines() { qInstallMessageHandler(m_previous); }
    static QStringList take() { return std::exchange(s_lines, {}); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (qstrcmp(context.category, "quorvel.providers") == 0)
            s_lines.append((type == QtDebugMsg ? u"debug: "_s : u"other: "_s) + text);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

TEST_F(EndpointTableTest, StartHooksPrintTheirLineOnlyWhenAskedFor)
{
    EXPECT_FALSE(lcProviders().isDebugEnabled());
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
    HookLines lines;
    for (const auto &[make, line] : hooks)
        make();
    EXPECT_EQ(HookLines::take(), QStringList());

    QLoggingCategory::setFilterRules(u"quorvel.providers.debug=true"_s);
    for (const auto &[make, line] : hooks) {
        SCOPED_TRACE(line.toStdString());
        make();
        EXPECT_EQ(HookLines::take(), line.isEmpty() ? QStringList() : QStringList { u"debug: "_s + line });
    }
    QLoggingCategory::setFilterRules({});
}

} // namespace
