#pragma once

#include "core/messages/MessageService.h"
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
        // Said here for every list, as the page showing it would only show
        // it empty; one bar, however many lists came back so.
        if constexpr (isListReply<R>)
            MessageService::instance()->showErrorInPlace(unreadableReplyText());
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

// Those exchanges, one list for the declarations here and the
// instantiations there.
#define QUORVEL_SHARED_RECORD_FETCHES(X)                                                                     \
    X(Done)                                                                                                  \
    X(Administrator)                                                                                         \
    X(Attribute)                                                                                             \
    X(AttributeValue)                                                                                        \
    X(Batch)                                                                                                 \
    X(Campaign)                                                                                              \
    X(Collection)                                                                                            \
    X(Customer)                                                                                              \
    X(Delivery)                                                                                              \
    X(Expense)                                                                                               \
    X(ExpenseCategory)                                                                                       \
    X(Feature)                                                                                               \
    X(FeatureValue)                                                                                          \
    X(Follow)                                                                                                \
    X(Gift)                                                                                                  \
    X(IncomeStatement)                                                                                       \
    X(Medium)                                                                                                \
    X(Order)                                                                                                 \
    X(Product)                                                                                               \
    X(Promotion)                                                                                             \
    X(Purchase)                                                                                              \
    X(Return)                                                                                                \
    X(Sell)                                                                                                  \
    X(Shop)                                                                                                  \
    X(ShopType)                                                                                              \
    X(Source)                                                                                                \
    X(Stock)                                                                                                 \
    X(Supplier)                                                                                              \
    X(Trackable)                                                                                             \
    X(User)                                                                                                  \
    X(Variant)                                                                                               \
    X(Warehouse)                                                                                             \
    X(Will)                                                                                                  \
    X(Wish)
#define QUORVEL_SHARED_PAGE_FETCHES(X)                                                                       \
    X(Page<Administrator>)                                                                                   \
    X(Page<Attribute>)                                                                                       \
    X(Page<Batch>)                                                                                           \
    X(Page<Campaign>)                                                                                        \
    X(Page<Category>)                                                                                        \
    X(Page<City>)                                                                                            \
    X(Page<Code>)                                                                                            \
    X(Page<Collection>)                                                                                      \
    X(Page<Country>)                                                                                         \
    X(Page<Customer>)                                                                                        \
    X(Page<Delivery>)                                                                                        \
    X(Page<Discount>)                                                                                        \
    X(Page<Expense>)                                                                                         \
    X(Page<ExpenseCategory>)                                                                                 \
    X(Page<Feature>)                                                                                         \
    X(Page<Feed>)                                                                                            \
    X(Page<History>)                                                                                         \
    X(Page<Interest>)                                                                                        \
    X(Page<Language>)                                                                                        \
    X(Page<Medium>)                                                                                          \
    X(Page<Notification>)                                                                                    \
    X(Page<Occasion>)                                                                                        \
    X(Page<Order>)                                                                                           \
    X(Page<PaymentMethod>)                                                                                   \
    X(Page<Product>)                                                                                         \
    X(Page<Promotion>)                                                                                       \
    X(Page<Purchase>)                                                                                        \
    X(Page<Quarter>)                                                                                         \
    X(Page<Receiver>)                                                                                        \
    X(Page<Return>)                                                                                          \
    X(Page<Role>)                                                                                            \
    X(Page<Sell>)                                                                                            \
    X(Page<Shop>)                                                                                            \
    X(Page<Slide>)                                                                                           \
    X(Page<Source>)                                                                                          \
    X(Page<Stock>)                                                                                           \
    X(Page<Supplier>)                                                                                        \
    X(Page<Tag>)                                                                                             \
    X(Page<Trackable>)                                                                                       \
    X(Page<Transporter>)                                                                                     \
    X(Page<User>)                                                                                            \
    X(Page<Warehouse>)                                                                                       \
    X(Page<Wish>)                                                                                            \
    X(Page<Zone>)                                                                                            \
    X(QList<Friend>)                                                                                         \
    X(QList<Photo>)
#define QUORVEL_FETCH_OF(R) QCoro::Task<ApiResult<R>> Provider::fetch<R>(const Endpoint &, Provider::Request)
#define QUORVEL_EXTERN_FETCH(R) extern template QUORVEL_FETCH_OF(R);
QUORVEL_SHARED_RECORD_FETCHES(QUORVEL_EXTERN_FETCH)
QUORVEL_SHARED_PAGE_FETCHES(QUORVEL_EXTERN_FETCH)
#undef QUORVEL_EXTERN_FETCH
