// Every request the program sends, sent to the sandbox through the program's
// own providers and read with its own records, as the pages read them: no
// row goes unanswered, none is answered 501 but those the sandbox lists with
// their reason, and no answer is one the program's reader refuses. The
// dashboard's charts have points in each of their periods over the demo shop.

#include "features/profiles/models/Withdraw.h"
#include "roads/SandboxService.h"
#include "services/ApiTestSupport.h"

#include "controllers/workflow/DateText.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/chat/controllers/MessageSender.h"
#include "features/chat/providers/ChatProvider.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "features/feeds/providers/FeedsEndpoints.h"
#include "features/location/providers/LocationEndpoints.h"
#include "features/profiles/providers/ProfilesEndpoints.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "features/purchases/providers/PurchasesEndpoints.h"
#include "features/returns/providers/ReturnsEndpoints.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "features/shop/controllers/ViewController.h"
#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "features/supplies/providers/SuppliesEndpoints.h"
#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WishProvider.h"
#include "models/Ordinal.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "models/people/Feed.h"
#include "models/people/Notification.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Cart.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"
#include "models/sales/Group.h"
#include "models/sales/IncomeStatement.h"
#include "models/sales/Order.h"
#include "models/sales/Payment.h"
#include "models/sales/PaymentMethod.h"
#include "models/sales/Return.h"
#include "models/shop/Slide.h"
#include "models/shop/View.h"
#include "models/staff/Role.h"
#include "providers/AdministratorProvider.h"
#include "providers/FollowProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "utils/FeatureEntry.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Sees each address as it leaves.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    QUrl last;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        last = request.url();
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// What one request came back as.
struct Outcome
{
    bool ok = false; // 2xx, and read as the program reads it
    std::optional<int> status; // of a refusal; none: no answer at all
    bool unreadable = false;
    QString message;
};

template<class R> Outcome outcomeOf(const ApiResult<R> &result)
{
    Outcome out;
    out.ok = result.ok();
    if (out.ok)
        return out;
    const ApiRefusal &r = result.refusal();
    out.status = r.status;
    out.unreadable = r.unreadable;
    out.message = r.message.value_or(r.statusText);
    return out;
}

// Whether a refusal other than a listed 501 passes: a read of the seed
// must be answered; a write whose body is not a whole record may be refused
// with the sandbox's word.
enum class Must { Read, Answer };

struct Case
{
    const Endpoint *row;
    std::function<QCoro::Task<Outcome>()> call;
    Must must = Must::Read;
};

template<class R> Case fetching(const Endpoint &row, Provider::Request request = {}, Must must = Must::Read)
{
    return { &row,
        [&row, request]() -> QCoro::Task<Outcome> {
            auto asking = Provider::fetch<R>(row, request);
            const ApiResult<R> result = co_await asking;
            co_return outcomeOf(result);
        },
        must };
}

// A reply the program reads itself (the review check answers "no" or a review).
Case sending(const Endpoint &row, Provider::Request request, std::function<void(const ApiReply &)> read)
{
    return { &row, [&row, request, read]() -> QCoro::Task<Outcome> {
                auto asking = Provider::send(row, request);
                const ApiReply reply = co_await asking;
                Outcome out;
                out.ok = reply.ok();
                out.status = reply.status;
                if (!reply.ok())
                    out.message = reply.serverMessage().value_or(QString());
                else
                    try {
                        read(reply);
                    } catch (const JsonError &e) {
                        out.ok = false;
                        out.unreadable = true;
                        out.message = QString::fromUtf8(e.what());
                    }
                co_return out;
            } };
}

Json object(std::initializer_list<std::pair<const char16_t *, Json>> fields)
{
    Json o = Json::object();
    for (const auto &[key, value] : fields)
        o.set(QStringView(key), value);
    return o;
}

Json shopQuery()
{
    return object({ { u"shop_id", Json(1) }, { u"shop", Json(1) }, { u"page", Json(1) } });
}

ApiForm formOf(std::initializer_list<std::pair<QString, QString>> fields)
{
    ApiForm f;
    for (const auto &[key, value] : fields)
        f.field(key, value);
    return f;
}

// The rows of a workflow kind of the demo shop: its list, its first record,
// a form posted (refused: it holds no record) and a step of one of its
// records (refused where that record's state does not take it).
template<class R>
QList<Case> workflowRows(const Endpoint &list, const Endpoint &one, const Endpoint &post,
    const Endpoint &action, const QString &step)
{
    return { fetching<Page<R>>(list, { .payload = shopQuery() }), fetching<R>(one, { .ids = { u"1"_s } }),
        fetching<R>(post, { .form = formOf({ { u"shop_id"_s, u"1"_s } }) }, Must::Answer),
        fetching<R>(action, { .path = step }, Must::Answer) };
}

// A chart's query as the lists and the dashboard send it: the window of
// `group` up to now, every status.
Json chartQuery(const QString &group)
{
    const QDateTime now = QDateTime::currentDateTime();
    Json q = shopQuery();
    q.set(u"group_by", Json(group));
    q.set(u"date_start", Json(DateText::of(DateText::windowStart(group, now))));
    q.set(u"date_end", Json(DateText::of(now)));
    q.set(u"statuses", Json(u"[]"_s));
    return q;
}

Ordinal::LabelOf labelOf(const Endpoint &row)
{
    if (&row == &endpoints::purchase::getPurchaseProducts)
        return &Ordinal::getPurchaseLabel;
    if (&row == &endpoints::batch::getBatchProducts)
        return &Ordinal::getBatchLabel;
    if (&row == &endpoints::returns::getReturnProducts)
        return &Ordinal::getReturnLabel;
    if (&row == &endpoints::expense::getExpenseStatistics)
        return &Ordinal::getExpenseLabel;
    if (&row == &endpoints::delivery::getDeliveryProducts)
        return &Ordinal::getDeliveryLabel;
    return &Ordinal::getLabel;
}

// The lists' charts that count their records rather than sum an amount.
bool counted(const Endpoint &row)
{
    return &row == &endpoints::delivery::getDeliveryProducts
        || &row == &endpoints::customer::getCustomersStatistics
        || &row == &endpoints::supplier::getSuppliersStatistics;
}

// A chart row read as its list reads it.
QList<Ordinal> pointsOf(const Endpoint &row, const ApiReply &reply, const QString &group)
{
    return counted(row) ? Ordinal::countsOf(reply.json(), group, labelOf(row))
                        : Ordinal::pointsOf(reply.json(), group, u"XAF"_s, labelOf(row));
}

const QList<const Endpoint *> &chartRows()
{
    static const QList<const Endpoint *> rows { &endpoints::order::getOrderProducts,
        &endpoints::purchase::getPurchaseProducts, &endpoints::batch::getBatchProducts,
        &endpoints::returns::getReturnProducts, &endpoints::expense::getExpenseStatistics,
        &endpoints::delivery::getDeliveryProducts, &endpoints::customer::getCustomersStatistics,
        &endpoints::supplier::getSuppliersStatistics };
    return rows;
}

// A listed row: the method, the path's segments ("#": any one) and why.
struct Listed
{
    QString method;
    QStringList segments;
    QString reason;

    bool matches(const QString &verb, const QStringList &parts) const
    {
        if (verb != method || parts.size() != segments.size())
            return false;
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (segments.at(i) != u"#"_s && segments.at(i) != parts.at(i))
                return false;
        return true;
    }
};

QString verbOf(BaseService::Method m)
{
    switch (m) {
    case BaseService::Method::Get:
        return u"GET"_s;
    case BaseService::Method::Post:
        return u"POST"_s;
    case BaseService::Method::Delete:
        return u"DELETE"_s;
    }
    return {};
}

class EveryRow : public WithSandbox<ApiTest>
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(startError.isEmpty()) << qPrintable(startError);
        BaseService::Environment e = BaseService::environment();
        e.baseUrl = sandbox->api();
        e.network = &recording;
        BaseService::setEnvironment(e);
        for (const QJsonValue &v : sandbox->outside()) {
            const QJsonObject o = v.toObject();
            listed.append({ o[u"method"_s].toString(),
                o[u"path"_s].toString().split(u'/', Qt::SkipEmptyParts), o[u"reason"_s].toString() });
        }
        ASSERT_FALSE(listed.isEmpty());
    }

    // Signs in as `who` through the program's own sign-in row.
    void signInAs(const QString &who, const QString &password)
    {
        const ApiResult<SignIn> in = QCoro::waitFor(UserProvider::instance().connect(
            object({ { u"email", Json(who) }, { u"password", Json(password) } })));
        reached.insert(u"UserProvider.connect"_s);
        ASSERT_TRUE(in.ok()) << qPrintable(in.errorMessage());
        storeToken(in.value().token.accessToken);
    }

    // The case run, and every way it may fail said with its row.
    void check(const Case &c)
    {
        const QString name
            = QString::fromLatin1(c.row->provider) + u'.' + QString::fromLatin1(c.row->operation);
        SCOPED_TRACE(name.toStdString());
        reached.insert(name);
        const Outcome out = QCoro::waitFor(c.call());
        const QString path = recording.last.path().mid(sandbox->api().path().size());
        const QString sent = verbOf(c.row->method) + u' ' + path;
        ASSERT_TRUE(out.ok || out.status.has_value()) << "no answer to " << qPrintable(sent);
        EXPECT_FALSE(out.unreadable) << qPrintable(sent)
                                     << ": the program cannot read the answer: " << qPrintable(out.message);
        if (out.status == 501) {
            const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
            const auto it = std::find_if(listed.cbegin(), listed.cend(),
                [&](const Listed &l) { return l.matches(verbOf(c.row->method), parts); });
            EXPECT_NE(it, listed.cend())
                << qPrintable(sent) << " is answered 501 and not listed: " << qPrintable(out.message);
            if (it != listed.cend()) {
                EXPECT_EQ(out.message, it->reason) << qPrintable(sent);
            }
            return;
        }
        if (c.must == Must::Read) {
            EXPECT_TRUE(out.ok) << qPrintable(sent) << " refused " << out.status.value_or(0) << ": "
                                << qPrintable(out.message);
        } else if (!out.ok) {
            EXPECT_FALSE(out.message.isEmpty()) << qPrintable(sent) << " refused without a word";
        }
    }

    RecordingNetwork recording;
    QList<Listed> listed;
    QSet<QString> reached;
};

TEST_F(EveryRow, everyRequestIsAnsweredAndReadAsThePagesReadIt)
{
    using namespace endpoints;
    const auto ids = [](std::initializer_list<qint64> values) {
        QStringList out;
        for (qint64 v : values)
            out.append(QString::number(v));
        return out;
    };
    const auto path = [](const QString &p) { return Provider::Request { .path = p }; };
    const auto query = [](Json q) { return Provider::Request { .payload = std::move(q) }; };
    const auto body = [](Json b) { return Provider::Request { .payload = std::move(b) }; };
    const auto form = [](ApiForm f) { return Provider::Request { .form = std::move(f) }; };
    const Provider::Request ofShop = { .payload = shopQuery() };

    // ---- the buyer's side, signed in as the demo buyer ----
    ASSERT_NO_FATAL_FAILURE(signInAs(u"buyer"_s, u"demo-buyer"_s));
    Chat firstChat;
    firstChat.id = 1;
    Message said;
    said.type = u"text"_s;
    said.chatId = 1;
    said.uuid = u"every-row-1"_s;
    Text words;
    words.content = u"Is it still in stock?"_s;
    said.text = words;
    const QList<Case> buyer {
        fetching<Profile>(user::getMe),
        fetching<User>(user::getUser, { .ids = ids({ 1 }) }),
        fetching<Page<Wish>>(wish::getWishes, query(object({ { u"me", Json(1) } }))),
        fetching<Wish>(wish::getWish, { .ids = ids({ 1 }) }),
        fetching<Wish>(user::postWish,
            body(object({ { u"type", Json(u"product"_s) }, { u"object", Json(5) },
                { u"status", Json(u"1"_s) }, { u"description", Json(u"A gift"_s) },
                { u"collection", Json(QString()) }, { u"ownable_type", Json(u"user"_s) },
                { u"ownable_id", Json(4) }, { u"variant_id", Json(0) } }))),
        fetching<Will>(user::postWill, body(object({ { u"wish", Json(1) } }))),
        fetching<Done>(will::deleteWill, { .ids = ids({ 2 }) }),
        fetching<Follow>(follow::postFollow,
            body(object(
                { { u"type", Json(u"shop"_s) }, { u"type_id", Json(2) }, { u"status", Json(u"1"_s) } }))),
        fetching<Gift>(gift::postGift,
            body(object({ { u"title", Json(u"For my mother"_s) }, { u"budget", Json(20000) } }))),
        fetching<Page<Collection>>(collection::getCollections, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Collection>>(collection::getCollections, query(object({ { u"me", Json(1) } }))),
        fetching<Collection>(collection::getCollection, { .ids = ids({ 1 }) }),
        fetching<Page<Feed>>(feed::getFeeds, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Notification>>(notification::getNotifications, query(object({ { u"page", Json(1) } }))),
        fetching<Done>(notification::getNotification, { .ids = ids({ 1 }) }),
        fetching<Done>(notification::readNotification),
        fetching<Page<Review>>(
            review::getReviews, query(object({ { u"type", Json(u"product"_s) }, { u"type_id", Json(1) } }))),
        sending(review::canReview, body(object({ { u"type", Json(u"product"_s) }, { u"type_id", Json(1) } })),
            [](const ApiReply &reply) {
                if (!reply.json().isString())
                    (void)Review::fromJson(reply.json());
            }),
        fetching<Review>(review::postReview,
            body(object({ { u"id", Json(0) }, { u"type", Json(u"product"_s) }, { u"type_id", Json(1) },
                { u"score", Json(4) }, { u"comment", Json(u"Good"_s) } }))),
        fetching<Done>(review::deleteReview, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Done>(view::postView, body(object({ { u"type", Json(u"product"_s) }, { u"id", Json(3) } }))),
        fetching<Page<Chat>>(chat::getChats, query(object({ { u"page", Json(1) } }))),
        fetching<Chat>(chat::getChat,
            { .ids = ids({ 0 }),
                .payload = object({ { u"oid", Json(2) }, { u"type", Json(u"product"_s) } }) }),
        fetching<Page<Message>>(chat::getMessages, query(object({ { u"chat_id", Json(u"1"_s) } }))),
        fetching<Page<Message>>(chat::getMessages,
            query(object({ { u"chats", Json(u"1,2,3"_s) }, { u"last", Json(u"last"_s) } }))),
        fetching<Message>(chat::postMessage, form(MessageSender::formOf(said, firstChat))),
        fetching<QList<Message>>(
            chat::postChatReads, body(object({ { u"chat_id", Json(1) }, { u"reads", Json(u"1,2"_s) } }))),
        fetching<Chat>(chat::acceptInvite, { .ids = ids({ 1 }) }),
        fetching<Done>(chat::deleteChat, { .ids = ids({ 3 }) }),
        fetching<Page<Group>>(group::getGroups, query(object({ { u"page", Json(1) } }))),
        fetching<Group>(group::getGroupById, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Group>(group::getGroup, path(u"/groups/1"_s), Must::Answer),
        fetching<CartProduct>(cart::addProduct,
            body(object({ { u"product_id", Json(5) }, { u"quantity", Json(1) } })), Must::Answer),
        fetching<Cart>(cart::postCode, body(object({ { u"code", Json(u"WELCOME"_s) } })), Must::Answer),
        fetching<Done>(cart::deleteProductFromCart, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Done>(cart::deleteCart, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Page<Code>>(cart::getCodes, ofShop),
        fetching<Page<Discount>>(cart::getDiscounts, ofShop),
        fetching<Group>(group::postGroup, body(object({ { u"carts", Json::array() } })), Must::Answer),
        fetching<Group>(group::checkTransport, body(object({ { u"carts", Json::array() } })), Must::Answer),
        fetching<Page<Payment>>(payment::getPayments, query(object({ { u"page", Json(1) } }))),
        fetching<Payment>(payment::getPayment, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Payment>(payment::postPayment, body(object({ { u"group_id", Json(1) } })), Must::Answer),
        fetching<Page<Sell>>(sell::getSells, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Shop>>(shop::getShops, query(object({ { u"page", Json(1) } }))),
        fetching<Shop>(shop::getShop, { .ids = ids({ 1 }) }),
        fetching<Page<Product>>(product::getProducts, query(object({ { u"page", Json(1) } }))),
        fetching<Product>(product::getProduct, { .ids = ids({ 1 }) }),
        fetching<Page<City>>(location::getCities, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Quarter>>(location::getQuarters, query(object({ { u"city_id", Json(1) } }))),
        fetching<Page<Category>>(home::getData, { .payload = shopQuery(), .path = u"/types"_s }),
        fetching<Page<Collection>>(home::getData, { .payload = shopQuery(), .path = u"/collections"_s }),
        fetching<Page<PaymentMethod>>(home::getData, path(u"/payment-methods"_s)),
        fetching<Page<Slide>>(home::getData, path(u"/slides"_s)),
        fetching<Guest>(user::deviceToken, body(object({ { u"token", Json(u"t"_s) } }))),
        fetching<Done>(user::postReferrer, body(object({ { u"code", Json(u"AMINA"_s) } })), Must::Answer),
        fetching<QString>(
            user::postCreateUsername, body(object({ { u"username", Json(u"daniel2"_s) } })), Must::Answer),
        fetching<QString>(
            user::postCreateReferrer, body(object({ { u"code", Json(u"DANIEL"_s) } })), Must::Answer),
        fetching<Done>(user::postLensoraUserRequest, body(Json::object())),
        fetching<QList<Friend>>(user::refreshContacts, form(formOf({ { u"0"_s, u"+237600000000"_s } }))),
        fetching<Done>(user::deleteAccount),
        fetching<Done>(user::postUser, body(object({ { u"phone", Json(u"+237600000001"_s) } }))),
    };
    for (const Case &c : buyer)
        check(c);

    // ---- the shop's side, signed in as its owner ----
    ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
    const QList<Case> owner {
        fetching<Page<Shop>>(shop::getMyShops),
        fetching<Shop>(shop::getShop,
            { .ids = ids({ 1 }),
                .payload = object({ { u"statistics", Json(u"true"_s) }, { u"today", Json(1) } }) }),
        fetching<IncomeStatement>(
            shop::getShopIncomeStatement, { .ids = ids({ 1 }), .payload = shopQuery() }),
        fetching<Shop>(shop::postShop, form(formOf({ { u"title"_s, u"Third shop"_s } })), Must::Answer),
        fetching<Shop>(shop::postGetShopInfo, form(formOf({ { u"title"_s, u"x"_s } }))),
        fetching<Shop>(shop::verifyShop, { .ids = ids({ 1 }), .payload = Json::object() }),
        fetching<Page<Order>>(order::getOrders, ofShop),
        fetching<Order>(order::getOrder, { .ids = ids({ 1 }) }),
        fetching<Order>(order::postOrder, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Order>(order::postPayment,
            { .ids = ids({ 2 }), .payload = object({ { u"amount", Json(1) } }) }, Must::Answer),
        fetching<Order>(order::markReceived,
            body(object(
                { { u"id", Json(1) }, { u"comment", Json(u"ok"_s) }, { u"passcode", Json(QString()) } }))),
        fetching<Order>(order::postAction, path(u"/order/action/validate/3"_s), Must::Answer),
        fetching<Page<Administrator>>(administrator::getAdministrators, ofShop),
        fetching<Administrator>(administrator::getAdministrator, { .ids = ids({ 1, 1 }) }, Must::Answer),
        fetching<Administrator>(
            administrator::postAdministrator, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Page<Customer>>(customer::getCustomers, ofShop),
        fetching<Customer>(customer::getCustomer, { .ids = ids({ 1 }) }),
        fetching<Customer>(customer::postCustomer,
            body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Flore"_s) },
                { u"phone", Json(u"+237699000111"_s) } })),
            Must::Answer),
        fetching<Customer>(customer::postAction, path(u"/customer/action/lead/30"_s)),
        fetching<Delivery>(delivery::markReceived,
            body(object(
                { { u"id", Json(1) }, { u"comment", Json(u"ok"_s) }, { u"passcode", Json(QString()) } }))),
        fetching<Page<Receiver>>(delivery::getReceivers, ofShop),
        fetching<Page<Expense>>(expense::getExpenses, ofShop),
        fetching<Page<ExpenseCategory>>(expense::getCategories, ofShop),
        fetching<Expense>(expense::postExpense, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
        fetching<Expense>(expense::postAction, path(u"/expense/action/validate/1"_s), Must::Answer),
        fetching<Page<Payment>>(payment::getPayments, ofShop),
        fetching<Page<Promotion>>(promotion::getPromotions, ofShop),
        fetching<Promotion>(promotion::getPromotion, { .ids = ids({ 1 }) }),
        fetching<Promotion>(
            promotion::postPromotion, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Page<Supplier>>(supplier::getSuppliers, ofShop),
        fetching<Supplier>(supplier::getSupplier, { .ids = ids({ 1 }) }),
        fetching<Supplier>(supplier::postSupplier,
            body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Sawa Foods"_s) } })), Must::Answer),
        fetching<Supplier>(supplier::postAction, path(u"/supplier/action/prospect/5"_s)),
        fetching<Page<Stock>>(stock::getStocks, ofShop),
        fetching<Stock>(stock::getStock, { .ids = ids({ 1 }), .payload = shopQuery() }),
        fetching<Stock>(
            stock::postStock, body(object({ { u"id", Json(1) }, { u"quantity", Json(30) } })), Must::Answer),
        fetching<Page<Trackable>>(stock::getTrackables, ofShop),
        fetching<Page<History>>(stock::getHistories, ofShop),
        fetching<Trackable>(
            stock::addTrackableToStock, body(object({ { u"stock_id", Json(1) } })), Must::Answer),
        fetching<Done>(stock::deleteTrackableFromStock, { .ids = ids({ 1, 1 }) }, Must::Answer),
        fetching<Done>(stock::findCode, body(object({ { u"code", Json(u"1"_s) } }))),
        fetching<Page<Warehouse>>(warehouse::getWarehouses, ofShop),
        fetching<Warehouse>(warehouse::getWarehouse, { .ids = ids({ 1 }) }),
        fetching<Warehouse>(
            warehouse::postWarehouse, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
        fetching<FlatPage<Withdraw>>(withdraw::getWithdraws, ofShop),
        // The import's category step: its paging stands beside the rows.
        fetching<FlatPage<Category>>(home::getData, { .payload = shopQuery(), .path = u"/categories"_s }),
        fetching<Withdraw>(withdraw::postWithdraw, body(object({ { u"amount", Json(1000) } })), Must::Answer),
        fetching<Page<View>>(view::getViews, ofShop),
        fetching<Page<Wish>>(wish::getWishes, ofShop),
        fetching<Page<Chat>>(chat::getChats, ofShop),
        fetching<Product>(product::postProduct, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
        fetching<Done>(product::updateStatus, { .ids = ids({ 1, 1 }) }),
        fetching<Variant>(product::storeVariant, body(object({ { u"product_id", Json(1) } })), Must::Answer),
        fetching<Done>(product::deleteVariant, { .ids = ids({ 1 }) }, Must::Answer),
        fetching<Done>(product::storeAttribute, body(object({ { u"product_id", Json(1) } })), Must::Answer),
        fetching<Done>(product::deleteAttribute, body(object({ { u"product_id", Json(1) } })), Must::Answer),
        fetching<Done>(product::storeAttributeValue, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Done>(product::deleteAttributeValue, { .ids = ids({ 1, 1 }) }, Must::Answer),
        fetching<Done>(product::storeFeatureValue, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Done>(product::deleteFeatureValue, { .ids = ids({ 1, 1 }) }, Must::Answer),
        fetching<Done>(product::findProduct, form(formOf({ { u"shop_id"_s, u"1"_s } }))),
        fetching<Sell>(sell::postSell, body(object({ { u"product_id", Json(1) } })), Must::Answer),
        fetching<Page<Sell>>(sell::getSellsFromImage, form(formOf({ { u"shop_id"_s, u"1"_s } }))),
        fetching<Collection>(collection::postCollection,
            form(formOf(
                { { u"shop_id"_s, u"1"_s }, { u"title"_s, u"Evening box"_s }, { u"price"_s, u"5000"_s } })),
            Must::Answer),
        fetching<Collection>(collection::addProductToCollection, { .ids = ids({ 1, 3 }) }),
        fetching<Done>(collection::deleteProductFromCollection, { .ids = ids({ 1, 3 }) }),
        fetching<Done>(collection::updateStatus, { .ids = ids({ 1, 1 }) }),
        fetching<Page<Role>>(home::getRoles, ofShop),
        fetching<Done>(home::importProducts, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
        fetching<Done>(home::printCode, body(object({ { u"shop_id", Json(1) } }))),
        // Removals last, of records made or left over above.
        fetching<Done>(sell::deleteSell, { .ids = ids({ 45 }) }, Must::Answer),
        fetching<Done>(promotion::deletePromotion, { .ids = ids({ 2 }) }),
        fetching<Done>(customer::deleteCustomer, { .ids = ids({ 29 }) }, Must::Answer),
        fetching<Done>(supplier::deleteSupplier, { .ids = ids({ 5 }) }, Must::Answer),
        fetching<Done>(administrator::deleteAdministrator, { .ids = ids({ 3, 1 }) }, Must::Answer),
        fetching<Done>(collection::deleteCollection, { .ids = ids({ 3 }) }),
        fetching<Done>(product::deleteProduct, { .ids = ids({ 40 }) }, Must::Answer),
        // The rows a guest and an old client send.
        fetching<SignIn>(user::login, body(object({ { u"token", Json(u"t"_s) } })), Must::Answer),
        fetching<Guest>(user::deviceNoAuthToken, body(object({ { u"token", Json(u"t"_s) } }))),
        fetching<Done>(user::postGuest, body(object({ { u"token", Json(u"t"_s) } }))),
        fetching<CartProduct>(cart::addGuestProduct, body(object({ { u"product_id", Json(5) } }))),
        fetching<Group>(group::postGuestGroup, body(Json::object())),
        fetching<Page<Group>>(group::getGuestGroups, query(object({ { u"page", Json(1) } }))),
        fetching<Group>(group::getGuestGroup, { .ids = ids({ 1 }) }),
        fetching<Payment>(payment::getGuestPayment, { .ids = ids({ 1 }) }),
        fetching<Page<Payment>>(payment::getGuestPayments, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Chat>>(chat::getGuestChats, query(object({ { u"page", Json(1) } }))),
        fetching<Page<Message>>(chat::getGuestMessages, query(object({ { u"chat_id", Json(1) } }))),
        fetching<QList<Message>>(chat::postGuestChatReads, body(object({ { u"chat_id", Json(1) } }))),
        fetching<Message>(chat::postGuestMessage, form(formOf({ { u"chat_id"_s, u"1"_s } }))),
    };
    const QList<QList<Case>> kinds {
        workflowRows<Batch>(batch::getBatches, batch::getBatch, batch::postBatch, batch::postAction,
            u"/batch/action/cancel/3"_s),
        workflowRows<Delivery>(delivery::getDeliveries, delivery::getDelivery, delivery::postDelivery,
            delivery::postAction, u"/delivery/action/processed/2"_s),
        workflowRows<Purchase>(purchase::getPurchases, purchase::getPurchase, purchase::postPurchase,
            purchase::postAction, u"/purchase/action/cancel/5"_s),
        workflowRows<Return>(returns::getReturns, returns::getReturn, returns::postReturn,
            returns::postAction, u"/orderReturn/action/cancel/4"_s),
    };
    for (const QList<Case> &kind : kinds)
        for (const Case &c : kind)
            check(c);
    for (const Case &c : owner)
        check(c);
    // The shop's set-up entries, each posted whole to its list.
    for (const Endpoint *row : { &setup::postType, &setup::postAttribute, &setup::postFeature,
             &setup::postMedium, &setup::postSource, &setup::postCampaign, &setup::postExpenseCategory })
        check(
            fetching<Done>(*row, body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Harvest"_s) } }))));
    for (const Endpoint *row : chartRows())
        check(sending(*row, { .payload = chartQuery(u"month"_s) },
            [row](const ApiReply &reply) { (void)pointsOf(*row, reply, u"month"_s); }));
    check(sending(view::getViewsStatistics, { .payload = chartQuery(u"month"_s) }, [](const ApiReply &) {}));

    // Every row of the program reached above; one that is not is named with
    // the feature whose entry declares it and where its case goes.
    const auto nameOf = [](const Endpoint &row) {
        return QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
    };
    QHash<QString, QString> ownerOf;
    for (const FeatureEntry &e : featureEntries())
        for (const Endpoint &row : e.endpoints)
            ownerOf.insert(nameOf(row), e.name);
    QStringList missed;
    for (const Endpoint &row : programEndpoints()) {
        const QString name = nameOf(row);
        if (reached.contains(name))
            continue;
        const QString owner
            = ownerOf.contains(name) ? u"the feature "_s + ownerOf.value(name) : u"the shared table"_s;
        missed << name + u" ("_s + owner
                + u"): no case in tests/roads/EveryRowTest.cpp, nor perhaps its route in tools/sandbox/"_s;
    }
    missed.sort();
    EXPECT_EQ(missed.join(u"\n"_s), QString());
}

// The dashboard's and the lists' charts over the demo shop: each has points
// in each of its four periods, read as the pages read them.
TEST_F(EveryRow, everyChartHasPointsInEachPeriodOfTheDemoShop)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
    const QStringList periods { u"hour"_s, u"day_of_week"_s, u"day_of_month"_s, u"month"_s };
    for (const Endpoint *row : chartRows())
        for (const QString &group : periods) {
            SCOPED_TRACE((QString::fromLatin1(row->operation) + u' ' + group).toStdString());
            const ApiReply reply = QCoro::waitFor(Provider::send(*row, { .payload = chartQuery(group) }));
            ASSERT_TRUE(reply.ok()) << qPrintable(reply.bodyText().left(200));
            EXPECT_FALSE(pointsOf(*row, reply, group).isEmpty()) << qPrintable(reply.bodyText().left(200));
        }
    ViewController visits({ .visits = &ViewProvider::instance() });
    for (const QString &group : periods) {
        SCOPED_TRACE(group.toStdString());
        const std::optional<QList<Ordinal>> points
            = QCoro::waitFor(visits.searchViewProductsStatisticsFromServer(group, 1));
        ASSERT_TRUE(points.has_value());
        EXPECT_FALSE(points->isEmpty());
    }
}

} // namespace
