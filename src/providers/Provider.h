#pragma once

#include "providers/EndpointTable.h"
#include "services/ApiForm.h"
#include "services/ApiResult.h"
#include "services/BaseService.h"

#include <QString>
#include <QStringList>

// Reads a reply as R. A failed reply gives its refusal at once; a JSON shape
// is read on a worker thread from the reply's one parsed document, and the
// result comes back to the calling thread; a body that does not read as R
// gives a refusal marked unreadable and one console line naming `endpoint`.
// A page of more than `mostRows` rows is refused so, before its rows are
// built (pageBounds::mostFor gives the bound of a query).
template<class R>
QCoro::Task<ApiResult<R>> decodeReply(
    ApiReply reply, QString endpoint, qsizetype mostRows = pageBounds::unasked)
{
    if (!reply.ok()) {
        ApiResult<R> refused(ApiRefusal::of(reply));
        co_return refused;
    }
    if constexpr (!ReplyReader<R>::json) {
        ApiResult<R> result(ReplyReader<R>::read(reply));
        co_return result;
    } else {
        QString why = QStringLiteral("not JSON");
        if (reply.doc) {
            try {
                R value;
                if constexpr (requires { ReplyReader<R>::paged; }) {
                    auto decoding = onWorker([doc = reply.doc, root = reply.json(), mostRows] {
                        return ReplyReader<R>::read(root, mostRows);
                    });
                    value = co_await std::move(decoding);
                } else {
                    auto decoding
                        = BaseService::decodeJsonInIsolate<R>(reply.doc, reply.json(), &ReplyReader<R>::read);
                    value = co_await decoding;
                }
                ApiResult<R> result(std::move(value));
                co_return result;
            } catch (const JsonError &e) {
                why = QString::fromUtf8(e.what());
            }
        }
        ApiResult<R> refused(unreadableReply(reply, endpoint, why));
        co_return refused;
    }
}

// The base of the typed providers. A provider is one long-lived object per
// resource, reached through its instance(), and holds nothing: each
// operation names its row of the endpoint table, sends it through the shared
// client and gives the decoded result. A coroutine of a provider never
// outlives the object it runs on.
class Provider
{
public:
    Provider(const Provider &) = delete;
    Provider &operator=(const Provider &) = delete;

    // What one operation sends besides its row: `ids` fill the path, each as
    // one segment; `path` replaces it for rows that take the path from the
    // caller; `payload` is the query or the JSON body; `form` the multipart
    // body.
    struct Request
    {
        QStringList ids = {};
        Json payload = Json::object();
        ApiForm form = {};
        QString path = {};
        // The client key a POST or DELETE carries (BaseService::post); empty:
        // a fresh one.
        QString clientKey = {};
    };

    // The exchange of one row, undecoded.
    static QCoro::Task<ApiReply> send(const Endpoint &row, Request request);

    // The exchange of one row, read as R (see ReplyReader). Defined below the
    // class, not inline, so that a header may declare the instantiation for
    // its record `extern` and one source of its layer instantiate it: the
    // decoding is then compiled once, not in every unit that includes it.
    template<class R> static QCoro::Task<ApiResult<R>> fetch(const Endpoint &row, Request request);

protected:
    // `hookLine`: what the start hook prints each time the provider is taken,
    // at debug level of the providers' category ("quorvel.providers"); none
    // for most providers.
    explicit Provider(const char *hookLine = nullptr)
        : m_hookLine(hookLine)
    {
    }
    ~Provider() = default;

    // The long-lived provider of type P, its start-hook line printed.
    template<class P> static P &taken()
    {
        static P provider;
        provider.startHook();
        return provider;
    }

    static QString id(qint64 value) { return QString::number(value); }

private:
    void startHook() const;

    const char *m_hookLine;
};

template<class R> QCoro::Task<ApiResult<R>> Provider::fetch(const Endpoint &row, Request request)
{
    const QString endpoint = QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
    const qsizetype mostRows = pageBounds::mostFor(request.payload);
    auto sending = send(row, std::move(request));
    ApiReply reply = co_await sending;
    auto decoding = decodeReply<R>(std::move(reply), endpoint, mostRows);
    ApiResult<R> result = co_await decoding;
    co_return result;
}

// The exchanges of the shared records (models/), read as one record, a page
// or a list: declared here for every unit, compiled once in RecordFetches.cpp
// and PageFetches.cpp, where each unit that asked for one compiled its
// decoding again. A record of a feature's own is declared so beside its
// provider.
struct Administrator;
struct Attribute;
struct AttributeValue;
struct Batch;
struct Campaign;
struct Category;
struct City;
struct Code;
struct Collection;
struct Country;
struct Customer;
struct Delivery;
struct Discount;
struct Expense;
struct ExpenseCategory;
struct Feature;
struct FeatureValue;
struct Feed;
struct Follow;
struct Friend;
struct Gift;
struct History;
struct IncomeStatement;
struct Interest;
struct Language;
struct Medium;
struct Notification;
struct Occasion;
struct Order;
struct PaymentMethod;
struct Photo;
struct Product;
struct Promotion;
struct Purchase;
struct Quarter;
struct Receiver;
struct Return;
struct Role;
struct Sell;
struct Shop;
struct ShopType;
struct Slide;
struct Source;
struct Stock;
struct Supplier;
struct Tag;
struct Trackable;
struct Transporter;
struct User;
struct Variant;
struct Warehouse;
struct Will;
struct Wish;
struct Zone;

extern template QCoro::Task<ApiResult<Done>> Provider::fetch<Done>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Administrator>> Provider::fetch<Administrator>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Attribute>> Provider::fetch<Attribute>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<AttributeValue>> Provider::fetch<AttributeValue>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Batch>> Provider::fetch<Batch>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Campaign>> Provider::fetch<Campaign>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Collection>> Provider::fetch<Collection>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Customer>> Provider::fetch<Customer>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Delivery>> Provider::fetch<Delivery>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Expense>> Provider::fetch<Expense>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<ExpenseCategory>> Provider::fetch<ExpenseCategory>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Feature>> Provider::fetch<Feature>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<FeatureValue>> Provider::fetch<FeatureValue>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Follow>> Provider::fetch<Follow>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Gift>> Provider::fetch<Gift>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<IncomeStatement>> Provider::fetch<IncomeStatement>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Medium>> Provider::fetch<Medium>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Order>> Provider::fetch<Order>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Product>> Provider::fetch<Product>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Promotion>> Provider::fetch<Promotion>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Purchase>> Provider::fetch<Purchase>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Return>> Provider::fetch<Return>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Sell>> Provider::fetch<Sell>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Shop>> Provider::fetch<Shop>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<ShopType>> Provider::fetch<ShopType>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Source>> Provider::fetch<Source>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Stock>> Provider::fetch<Stock>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Supplier>> Provider::fetch<Supplier>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Trackable>> Provider::fetch<Trackable>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<User>> Provider::fetch<User>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Variant>> Provider::fetch<Variant>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Warehouse>> Provider::fetch<Warehouse>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Will>> Provider::fetch<Will>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Wish>> Provider::fetch<Wish>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Administrator>>> Provider::fetch<Page<Administrator>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Attribute>>> Provider::fetch<Page<Attribute>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Batch>>> Provider::fetch<Page<Batch>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Campaign>>> Provider::fetch<Page<Campaign>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Category>>> Provider::fetch<Page<Category>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<City>>> Provider::fetch<Page<City>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Code>>> Provider::fetch<Page<Code>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Collection>>> Provider::fetch<Page<Collection>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Country>>> Provider::fetch<Page<Country>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Customer>>> Provider::fetch<Page<Customer>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Delivery>>> Provider::fetch<Page<Delivery>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Discount>>> Provider::fetch<Page<Discount>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Expense>>> Provider::fetch<Page<Expense>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<ExpenseCategory>>> Provider::fetch<Page<ExpenseCategory>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Feature>>> Provider::fetch<Page<Feature>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Feed>>> Provider::fetch<Page<Feed>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<History>>> Provider::fetch<Page<History>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Interest>>> Provider::fetch<Page<Interest>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Language>>> Provider::fetch<Page<Language>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Medium>>> Provider::fetch<Page<Medium>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Notification>>> Provider::fetch<Page<Notification>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Occasion>>> Provider::fetch<Page<Occasion>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Order>>> Provider::fetch<Page<Order>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<PaymentMethod>>> Provider::fetch<Page<PaymentMethod>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Product>>> Provider::fetch<Page<Product>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Promotion>>> Provider::fetch<Page<Promotion>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Purchase>>> Provider::fetch<Page<Purchase>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Quarter>>> Provider::fetch<Page<Quarter>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Receiver>>> Provider::fetch<Page<Receiver>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Return>>> Provider::fetch<Page<Return>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Role>>> Provider::fetch<Page<Role>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Sell>>> Provider::fetch<Page<Sell>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Shop>>> Provider::fetch<Page<Shop>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Slide>>> Provider::fetch<Page<Slide>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Source>>> Provider::fetch<Page<Source>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Stock>>> Provider::fetch<Page<Stock>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Supplier>>> Provider::fetch<Page<Supplier>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Tag>>> Provider::fetch<Page<Tag>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Trackable>>> Provider::fetch<Page<Trackable>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Transporter>>> Provider::fetch<Page<Transporter>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<User>>> Provider::fetch<Page<User>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Warehouse>>> Provider::fetch<Page<Warehouse>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Wish>>> Provider::fetch<Page<Wish>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Zone>>> Provider::fetch<Page<Zone>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<QList<Friend>>> Provider::fetch<QList<Friend>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<QList<Photo>>> Provider::fetch<QList<Photo>>(
    const Endpoint &, Provider::Request);
