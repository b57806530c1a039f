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

    // The exchange of one row, read as R (see ReplyReader).
    template<class R> static QCoro::Task<ApiResult<R>> fetch(const Endpoint &row, Request request)
    {
        const QString endpoint
            = QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
        const qsizetype mostRows = pageBounds::mostFor(request.payload);
        auto sending = send(row, std::move(request));
        ApiReply reply = co_await sending;
        auto decoding = decodeReply<R>(std::move(reply), endpoint, mostRows);
        ApiResult<R> result = co_await decoding;
        co_return result;
    }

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
