#pragma once

#include "core/Worker.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "services/ApiForm.h"
#include "services/ApiReply.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class CredentialStore;
class KvStore;
class SignInProvider;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The one client of the service's server, shared by every provider for the
// whole run (shared()). Each operation captures the stored token, messaging
// token and guest id when it starts; everything the requests share lives
// here: the base address, the
// common headers, the time-out, redirects, re-authentication on 401 and the
// shape of replies. Replies are bounded: one too large, nested too deeply or
// redirected to another host fails with the unknown-error message and one
// console line naming the endpoint, and the program goes on.
//
// Requests never throw for a failed exchange: a reply without a status comes
// back instead. Everything runs on the thread of the network manager (the
// UI thread); the worker helpers below hand their results back to it.
class BaseService
{
public:
    static constexpr qint64 defaultMaxReplyBytes = qint64(32) << 20;

    // What every provider shares, set once by start-up (tests set their own).
    struct Environment
    {
        QNetworkAccessManager *network = nullptr;
        KvStore *store = nullptr; // default container and "language"
        CredentialStore *secrets = nullptr; // the "token" map
        // Asked for a fresh identity token when the server refuses ours.
        SignInProvider *signIn = nullptr;
        QUrl baseUrl; // ends in "/api"; empty: defaultBaseUrl()
        // The whole exchange, however slowly the bytes come: past it the
        // request is abandoned and comes back without a status.
        std::chrono::milliseconds timeout = std::chrono::seconds(120);
        // A reply larger than this is refused as it arrives, before it is
        // read; far above the largest real page.
        qint64 maxReplyBytes = defaultMaxReplyBytes;
        // Plain http to the server only for development against a local
        // server: a password must not travel in clear.
        bool allowPlainHttp = false;
        // The session's side of re-authentication.
        std::function<void()> tokenCleared;
        // The renewed token map, readable during the call only.
        std::function<void(const JsonIn &tokenMap)> tokenRenewed;
        std::function<void()> signOut;
    };
    static void setEnvironment(Environment environment);
    static const Environment &environment();
    static QUrl defaultBaseUrl();

    enum class Method { Get, Post, Delete };

    BaseService(const BaseService &) = delete;
    BaseService &operator=(const BaseService &) = delete;

    // A query given here becomes the whole query string: one written into the
    // path is dropped. Values are sent as their text form.
    //
    // A POST or DELETE goes out at most once per send of this client: when
    // the connection closes before the answer, the reply comes back without
    // a status and the network layer never sends the body again, as the
    // server may have kept it. Every POST and DELETE carries its client key
    // as "Idempotency-Key", the same on each of this client's own re-sends
    // (after a 401: ApiReply::sends counts them). Pass the record's own key
    // (its reference) to keep one key across runs; empty: a fresh key per
    // call.
    QCoro::Task<ApiReply> get(const QString &path, std::optional<Json> query = std::nullopt);
    QCoro::Task<ApiReply> post(const QString &path, Json body, QString clientKey = {});
    QCoro::Task<ApiReply> post(const QString &path, ApiForm form, QString clientKey = {});
    QCoro::Task<ApiReply> del(const QString &path, QString clientKey = {});
    static QString newClientKey();

    // The form as a multipart body that is written in one piece.
    struct FormBody
    {
        QByteArray contentType; // "multipart/form-data; boundary=..."
        QByteArray bytes;
    };
    static FormBody formBody(const ApiForm &form);

    // A form posted by a request of the caller's own (an upload's headers),
    // under the rules of every request: https only, an address of the
    // server's own scheme, host and port (a redirect elsewhere fails, the
    // token goes nowhere else), the whole-exchange deadline (kept open while
    // the form still goes out) and the reply size limit. Takes `multi`;
    // `started` sees the reply once it is sent (progress, cancelling). The
    // body comes back unparsed; a broken limit or a cut reply comes back
    // refused, no answer without a status. Sent once, like post(), with a
    // fresh client key unless the request names one.
    static QCoro::Task<ApiReply> sendForm(
        QNetworkRequest request, ApiForm form, std::function<void(QNetworkReply *)> started = {});

    // The device id sent as "Did": read once per run.
    static QString deviceId();

    // Worker-thread helpers. A failing conversion fails the task with its own
    // error (JsonTypeError, ...), never a partial result.
    //
    // The value `value` of the parsed document `doc` read with `read` on a
    // worker; the worker shares the document, which nothing else reads
    // meanwhile.
    template<class T>
    static QCoro::Task<T> decodeJsonInIsolate(
        std::shared_ptr<const JsonDoc> doc, JsonIn value, T (*read)(const JsonIn &) = &T::fromJson)
    {
        // Named first: a temporary inside co_await is destroyed twice by g++ 12.
        auto reading = onWorker([doc = std::move(doc), value, read] { return read(value); });
        co_return co_await std::move(reading);
    }
    // The array `array` of `doc` as a list of T, one per element, in order;
    // an element that is not an object fails the whole list.
    template<class T>
    static QCoro::Task<QList<T>> decodeListInIsolate(std::shared_ptr<const JsonDoc> doc, JsonIn array)
    {
        return decodeJsonInIsolate<QList<T>>(std::move(doc), array, &ReplyReader<QList<T>>::read);
    }
    template<class T, class M>
    static QCoro::Task<qsizetype> findIndexInIsolate(
        QList<T> list, M message, std::function<bool(const T &, const M &)> test)
    {
        // Named first: a temporary inside co_await is destroyed twice by g++ 12.
        auto finding
            = onWorker([list = std::move(list), message = std::move(message), test = std::move(test)] {
                  for (qsizetype i = 0; i < list.size(); ++i)
                      if (test(list.at(i), message))
                          return i;
                  return qsizetype(-1);
              });
        co_return co_await std::move(finding);
    }
    // Encodes the value on a worker, then writes it under `key` of the named
    // container on the calling thread (one thread, the user interface's). Of
    // several writes of one key only the newest started lands; `stillWanted`,
    // when given, is asked right before the write. False when the write was
    // dropped, the container is not open or the value is refused.
    static QCoro::Task<bool> storeWithIsolate(
        Json value, QString container, QString key, std::function<bool()> stillWanted = {});
    template<class T> static QCoro::Task<bool> storeInIsolate(QList<T> list, QString container, QString key)
    {
        Json array = jsonArrayOf(list);
        co_return co_await storeWithIsolate(std::move(array), std::move(container), std::move(key));
    }

    // The stored token, messaging token and guest id as they are now. Every
    // operation takes them once, when it starts: the session that one
    // operation began with is the one all its sends carry (the renewed bearer
    // of a re-authentication aside).
    struct Captured
    {
        QString accessToken;
        std::optional<QString> fcmToken;
        std::optional<QString> guestId;
    };
    static Captured capture();
    // The configured base address without a trailing slash.
    static QUrl currentBaseUrl();

    // The one client that the providers share, for the whole run. It holds
    // nothing of a session: each operation reads the environment and the
    // stored values when it starts.
    static BaseService &shared();

private:
    BaseService() = default;

    QCoro::Task<ApiReply> send(Method method, QString path, std::optional<Json> query,
        std::variant<std::monostate, Json, ApiForm> body, QString clientKey);
};
