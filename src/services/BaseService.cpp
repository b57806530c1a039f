#include "services/BaseService.h"

#include "core/i18n/Translator.h"
#include "core/json/StoredJson.h"
#include "core/messages/LogText.h"
#include "core/messages/MessageService.h"
#include "models/people/Token.h"
#include "platform/NextSignal.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <cstring>

namespace {

bool isSignInPath(const QString &path)
{
    const QString p = path.section(u'?', 0, 0);
    return p == u"/connect" || p == u"/login";
}

BaseService::Environment &env()
{
    static BaseService::Environment e;
    return e;
}

// Stored values are compact JSON texts; a text comes back without quotes,
// any other value in its text form.
std::optional<QString> storedText(KvContainer *box, const QString &key)
{
    const std::optional<Json> value = storedJson(box, key);
    if (!value || value->isNull())
        return std::nullopt;
    return value->textForm();
}

QString accessTokenOf(const QByteArray &tokenMap)
{
    if (tokenMap.isEmpty())
        return {};
    try {
        const Json map = Json::parse(tokenMap);
        const Json access = map.value(u"access_token");
        return access.isNull() ? QString() : access.textForm();
    } catch (const JsonError &) {
        return {};
    }
}

QUrl addressOf(const QUrl &base, const QString &path, const std::optional<Json> &query)
{
    const qsizetype mark = path.indexOf(QLatin1Char('?'));
    if (!query)
        return QUrl(base.toString() + path);
    // The map is the whole query: a query written into the path goes.
    QUrl url(base.toString() + (mark >= 0 ? path.left(mark) : path));
    QStringList items;
    for (const QString &key : query->keys())
        items.append(QString::fromLatin1(QUrl::toPercentEncoding(key)) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(query->value(key).textForm())));
    url.setQuery(items.isEmpty() ? QString() : items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

// Why a reply was given up before it was read.
// Cut: a status came, then the connection closed before the whole body.
// Unanswered: the request went out, the connection closed before any status,
// and the network layer was not let send it again.
enum class Abandoned { No, TooLarge, OffHost, TimedOut, Cut, Unanswered };

// The endpoint a console line names: the path, never the query.
QString endpointOf(const QUrl &url)
{
    return logText(url.path());
}

ApiReply refusedReply(const QUrl &url, const std::optional<int> &status, const QString &why)
{
    qCWarning(lcServices).noquote() << QStringLiteral("Request to %1 failed: %2").arg(endpointOf(url), why);
    ApiReply out;
    out.status = status;
    out.refused = true;
    return out;
}

// What a finished reply says besides its body, read on the thread that owns
// the reply.
struct ReplyHead
{
    QUrl url;
    std::optional<int> code;
    QByteArray contentType;
    QString statusText;
    QList<QPair<QByteArray, QByteArray>> headers;
};

ReplyHead headOf(QNetworkReply *reply)
{
    ReplyHead head;
    head.url = reply->request().url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        head.code = status.toInt();
    head.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    head.statusText = status.isValid()
        ? reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()
        : reply->errorString();
    for (const auto &pair : reply->rawHeaderPairs())
        head.headers.append(pair);
    return head;
}

// The reply given up before it was read, or none when it was read whole.
std::optional<ApiReply> abandonedReply(const ReplyHead &head, Abandoned abandoned, qint64 limit)
{
    switch (abandoned) {
    case Abandoned::TooLarge:
        return refusedReply(
            head.url, head.code, QStringLiteral("the reply is larger than %1 bytes").arg(limit));
    case Abandoned::OffHost:
        return refusedReply(head.url, head.code, QStringLiteral("redirected away from the server's host"));
    case Abandoned::TimedOut: {
        // Like no answer at all: the caller treats it as offline.
        qCWarning(lcServices).noquote()
            << QStringLiteral("Request to %1 timed out").arg(endpointOf(head.url));
        ApiReply out;
        out.statusText = QStringLiteral("Can not connect to server. Reason: timed out");
        return out;
    }
    case Abandoned::Cut:
        // The server answered, but not the whole record: not a success, so
        // the record stays waiting and goes again under its client key.
        return refusedReply(head.url, head.code, QStringLiteral("the reply was cut short"));
    case Abandoned::Unanswered: {
        qCWarning(lcServices).noquote()
            << QStringLiteral("Request to %1 got no answer before the connection closed; not sent again")
                   .arg(endpointOf(head.url));
        ApiReply out;
        out.statusText
            = QStringLiteral("Can not connect to server. Reason: the connection closed before the answer");
        return out;
    }
    case Abandoned::No:
        break;
    }
    return std::nullopt;
}

// A refusal of the request's size (its headers, its address or its body)
// leaves the person before an empty page: it is said, and written down.
void sayWhenTooLarge(const QUrl &url, const ApiReply &reply)
{
    if (!reply.status || (*reply.status != 413 && *reply.status != 414 && *reply.status != 431))
        return;
    qCWarning(lcServices).noquote() << QStringLiteral("Request to %1 refused as too large (%2 %3)")
                                           .arg(endpointOf(url))
                                           .arg(*reply.status)
                                           .arg(logText(reply.statusText));
    MessageService::instance()->showErrorInPlace(
        tr_(QStringLiteral("The service refused this request as too large.")));
}

// The reply with its body parsed. Touches no Qt object: it may run on a
// worker thread.
ApiReply parsedReply(const ReplyHead &head, QByteArray bytes)
{
    ApiReply out;
    try {
        if (head.code)
            out = ApiReply::received(*head.code, head.contentType, std::move(bytes));
    } catch (const JsonLimitError &e) {
        return refusedReply(head.url, head.code, QString::fromUtf8(e.what()));
    } catch (const std::bad_alloc &) {
        // Memory ran out on this one reply: it fails, the program goes on.
        return refusedReply(head.url, head.code, QStringLiteral("out of memory reading the reply"));
    }
    out.statusText = head.statusText;
    out.headers = head.headers;
    return out;
}

// Bodies from this size on are parsed on a worker thread, so that a long
// list never holds the screen; smaller ones are parsed at once, where the
// trip to a worker would cost more than the parse.
constexpr qsizetype parseOffThreadFrom = 64 * 1024;

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

// One re-authentication that every request answered 401 meanwhile waits for,
// so a burst of 401 replies posts "/login" once. The round object lives while
// the round runs; its result outlives it.
struct RoundResult
{
    std::optional<QString> bearer; // none: no bearer to retry with
    // The bearer the server refused; a round that could not renew it ended
    // the session, and a request refused with it later asks nothing again.
    QString refused;
    bool failed = false;
};

class Round : public QObject
{
    Q_OBJECT
public:
    std::shared_ptr<RoundResult> result = std::make_shared<RoundResult>();
Q_SIGNALS:
    void finished();
};

QPointer<Round> g_round;
std::shared_ptr<RoundResult> g_lastRound;

} // namespace

void BaseService::setEnvironment(Environment environment)
{
    env() = std::move(environment);
}
const BaseService::Environment &BaseService::environment()
{
    return env();
}

QUrl BaseService::defaultBaseUrl()
{
    return QUrl(QStringLiteral("https://quorvel.com/api"));
}

BaseService::Captured BaseService::capture()
{
    const Environment &e = env();
    Captured out;
    if (e.secrets)
        out.accessToken = accessTokenOf(e.secrets->read(QStringLiteral("token")));
    KvContainer *box = e.store ? e.store->container() : nullptr;
    out.fcmToken = storedText(box, QStringLiteral("fcm_token"));
    out.guestId = storedText(box, QStringLiteral("guest"));
    return out;
}

QUrl BaseService::currentBaseUrl()
{
    const Environment &e = env();
    QString base = (e.baseUrl.isEmpty() ? defaultBaseUrl() : e.baseUrl).toString();
    // No trailing slash: paths bring their own.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base);
}

BaseService &BaseService::shared()
{
    static BaseService client;
    return client;
}

BaseService::FormBody BaseService::formBody(const ApiForm &form)
{
    // Written here rather than by QHttpMultiPart: the body must be one the
    // network layer cannot send twice (see SentOnce), and the form is in
    // memory already.
    const QByteArray boundary = "boundary_.oOo._" + QUuid::createUuid().toRfc4122().toHex();
    QByteArray out;
    const auto part = [&out, &boundary](const QByteArray &headers, const QByteArray &body) {
        out += "--" + boundary + "\r\n" + headers + "\r\n" + body + "\r\n";
    };
    // A name or file name cannot break out of its quotes.
    const auto quoted = [](const QString &text) {
        QByteArray bytes = text.toUtf8();
        bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        return bytes;
    };
    for (const auto &[name, value] : form.fields)
        part("Content-Disposition: form-data; name=\"" + quoted(name) + "\"\r\n", value.toUtf8());
    for (const ApiForm::File &file : form.files)
        part("Content-Disposition: form-data; name=\"" + quoted(file.name) + "\"; filename=\""
                + quoted(file.fileName) + "\"\r\nContent-Type: " + file.contentType + "\r\n",
            file.data);
    out += "--" + boundary + "--\r\n";
    return { "multipart/form-data; boundary=\"" + boundary + '"', std::move(out) };
}

QString BaseService::deviceId()
{
    static const QString id = QString::fromLatin1(QSysInfo::machineUniqueId());
    return id;
}

QCoro::Task<ApiReply> BaseService::get(const QString &path, std::optional<Json> query)
{
    return send(Method::Get, path, std::move(query), std::monostate {}, {});
}

QCoro::Task<ApiReply> BaseService::post(const QString &path, Json body, QString clientKey)
{
    return send(Method::Post, path, std::nullopt, std::move(body), std::move(clientKey));
}

QCoro::Task<ApiReply> BaseService::post(const QString &path, ApiForm form, QString clientKey)
{
    return send(Method::Post, path, std::nullopt, std::move(form), std::move(clientKey));
}

QCoro::Task<ApiReply> BaseService::del(const QString &path, QString clientKey)
{
    return send(Method::Delete, path, std::nullopt, std::monostate {}, std::move(clientKey));
}

QString BaseService::newClientKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace {

// A request body that goes out once. Qt's HTTP layer sends a request again,
// on a fresh connection, when the connection closes before the status line
// arrives: for a request that creates or changes a record that is a second
// order, payment or stock move the server may well have kept. It asks the
// body to rewind first; this one refuses, so the reply ends without a
// status (ContentReSendError) and whether to send again is the caller's own
// decision, under the same client key. The first send never rewinds; the
// redirects of such a request are followed by sendWithBody, not by Qt.
class SentOnce : public QIODevice
{
public:
    explicit SentOnce(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - pos());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// Sends `bytes` as the body of `request` under `verb`; the network layer can
// send it once only.
QNetworkReply *sendOnceOnly(
    QNetworkAccessManager *network, const QNetworkRequest &request, const QByteArray &verb, QByteArray bytes)
{
    auto *body = new SentOnce(std::move(bytes));
    // A POST as Qt's own operation: a 303 then goes on as a GET, as it should.
    QNetworkReply *reply
        = verb == "POST" ? network->post(request, body) : network->sendCustomRequest(request, verb, body);
    body->setParent(reply);
    return reply;
}

struct Outgoing
{
    BaseService::Method method;
    QUrl url;
    QUrl server; // the configured address: redirects stay on its host
    QList<QPair<QByteArray, QByteArray>> headers; // without "Authorization"
    std::variant<std::monostate, Json, ApiForm> body;
};

// Whether the address names this machine: the token then never leaves it.
bool onThisMachine(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Refuses an address the token may not travel to: only https, or plain
// http to this machine when development allows it. None when the address
// may be used.
std::optional<ApiReply> refusedAddress(const QUrl &url)
{
    const bool https = url.scheme() == u"https";
    if (!https && !(env().allowPlainHttp && url.scheme() == u"http" && onThisMachine(url)))
        return refusedReply(url, std::nullopt, QStringLiteral("the address is not https"));
    return std::nullopt;
}

// The rules every request to the server is sent under: each redirect is
// checked against the server's own scheme, host and port (the token must
// never travel anywhere else), and at most five are followed.
void setRedirectRule(QNetworkRequest &r)
{
    r.setTransferTimeout(int(env().timeout.count()));
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    r.setMaximumRedirectsAllowed(5);
}

// A sent request as it ended: what the reply said besides its body, why it
// was given up (if it was), and the bytes read.
struct Received
{
    ReplyHead head;
    Abandoned abandoned = Abandoned::No;
    QByteArray bytes;
};

// Reads the reply of a request sent under setRedirectRule: a redirect off the
// server's origin, a reply past the size limit and an exchange past the
// deadline are given up as they happen.
QCoro::Task<Received> receive(QNetworkReply *reply, QUrl server)
{
    const BaseService::Environment &e = env();
    auto abandoned = std::make_shared<Abandoned>(Abandoned::No);
    const qint64 limit = e.maxReplyBytes;
    const auto abandon = [reply, abandoned](Abandoned why) {
        if (*abandoned != Abandoned::No)
            return;
        *abandoned = why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, abandon, server](const QUrl &to) {
        const QUrl target = reply->url().resolved(to);
        if (sameOrigin(target, server)) {
            Q_EMIT reply->redirectAllowed();
        } else
            abandon(Abandoned::OffHost);
    });
    // The size is checked as the bytes arrive: a reply announced or grown
    // past the limit is dropped before it fills the memory.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, abandon, limit] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limit)
            abandon(Abandoned::TooLarge);
    });
    // The network thread stops reading once the reply holds this much
    // unread: the bytes are taken here as they come, so a reply can never
    // run ahead of the check, however fast the server sends.
    reply->setReadBufferSize(qint64(1) << 20);
    auto received = std::make_shared<QByteArray>();
    const auto take = [reply, abandon, limit, received, abandoned] {
        if (*abandoned != Abandoned::No)
            return;
        if (received->size() + reply->bytesAvailable() > limit) {
            received->clear();
            abandon(Abandoned::TooLarge);
            return;
        }
        received->append(reply->readAll());
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // The transfer time-out only notices silence: a server that sends one
    // byte a second would keep the request open for ever.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [abandon] { abandon(Abandoned::TimedOut); });
    deadline->start(e.timeout);
    // A large upload on a slow line is not a stalled server: the clock starts
    // again while our own bytes still go out.
    QObject::connect(reply, &QNetworkReply::uploadProgress, deadline,
        [deadline, timeout = e.timeout](qint64 sent, qint64 total) {
            if (sent > 0 && sent < total)
                deadline->start(timeout);
        });

    co_await qCoro(reply).waitForFinished();
    take(); // what came with the end of the reply
    if (*abandoned == Abandoned::No) {
        const QNetworkReply::NetworkError error = reply->error();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        // Errors below 100 are the connection's own, not an HTTP status.
        if (answered && error > QNetworkReply::NoError && error < 100)
            *abandoned = Abandoned::Cut;
        else if (!answered && error == QNetworkReply::ContentReSendError)
            *abandoned = Abandoned::Unanswered;
    }
    Received out { headOf(reply), *abandoned, std::move(*received) };
    reply->deleteLater();
    co_return out;
}

// A request with a body (`verb` POST or DELETE), sent once. Its redirects on
// the server's own origin are followed here rather than by Qt, which would
// rewind the body without asking: a 307 or 308 sends the body once to the
// new address, a 301, 302 or 303 asks the new address with a GET; at most
// five hops. A redirect elsewhere is given up, the token staying home.
// `started` sees each reply once it is sent.
QCoro::Task<Received> sendWithBody(QNetworkAccessManager *network, QNetworkRequest request, QByteArray verb,
    QByteArray body, QUrl server, std::function<void(QNetworkReply *)> started)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (int hop = 0;; ++hop) {
        QNetworkReply *reply
            = verb == "GET" ? network->get(request) : sendOnceOnly(network, request, verb, body);
        if (started)
            started(reply);
        QCoro::Task<Received> receiving = receive(reply, server);
        Received got = co_await std::move(receiving);
        const int code = got.head.code.value_or(0);
        if (got.abandoned != Abandoned::No
            || !(code == 301 || code == 302 || code == 303 || code == 307 || code == 308))
            co_return got;
        QByteArray location;
        for (const auto &[name, value] : std::as_const(got.head.headers))
            if (name.compare("Location", Qt::CaseInsensitive) == 0)
                location = value;
        if (location.isEmpty() || hop >= 5)
            co_return got;
        const QUrl target = request.url().resolved(QUrl::fromEncoded(location));
        if (!sameOrigin(target, server)) {
            got.abandoned = Abandoned::OffHost;
            co_return got;
        }
        request.setUrl(target);
        if (code <= 303) {
            verb = "GET";
            body.clear();
        }
    }
}

QCoro::Task<ApiReply> sendOnce(Outgoing request, QString bearer)
{
    const BaseService::Environment &e = env();
    if (!e.network) {
        ApiReply none;
        none.statusText = QStringLiteral("Can not connect to server. Reason: no network access");
        co_return none;
    }
    if (std::optional<ApiReply> refused = refusedAddress(request.url))
        co_return *refused;
    QNetworkRequest r(request.url);
    setRedirectRule(r);
    for (const auto &[name, value] : request.headers)
        r.setRawHeader(name, value);
    // The header steps run just before each send: the language is read now.
    KvContainer *language = e.store ? e.store->container(QStringLiteral("language")) : nullptr;
    const QString code = storedText(language, QStringLiteral("language")).value_or(QStringLiteral("en"));
    r.setRawHeader("Accept-Language", code.toUtf8());
    r.setRawHeader("Authorization", QByteArrayLiteral("Bearer ") + bearer.toUtf8());

    QByteArray verb = "GET";
    QByteArray bytes;
    if (const auto *form = std::get_if<ApiForm>(&request.body)) {
        BaseService::FormBody multi = BaseService::formBody(*form);
        r.setRawHeader("Content-Type", multi.contentType);
        r.setRawHeader("MIME-Version", "1.0");
        verb = "POST";
        bytes = std::move(multi.bytes);
    } else {
        r.setRawHeader("Content-Type", "application/json; charset=utf-8");
        if (request.method == BaseService::Method::Delete) {
            verb = "DELETE";
        } else if (request.method == BaseService::Method::Post) {
            const auto *json = std::get_if<Json>(&request.body);
            verb = "POST";
            bytes = json ? json->dump() : QByteArrayLiteral("{}");
        }
    }
    // Reading twice changes nothing: a GET keeps Qt's own redirects.
    QCoro::Task<Received> receiving = verb == "GET"
        ? receive(e.network->get(r), request.server)
        : sendWithBody(e.network, r, verb, std::move(bytes), request.server, {});
    Received got = co_await std::move(receiving);
    ApiReply out;
    if (std::optional<ApiReply> given = abandonedReply(got.head, got.abandoned, e.maxReplyBytes)) {
        out = std::move(*given);
    } else if (got.bytes.size() >= parseOffThreadFrom) {
        QCoro::Task<ApiReply> parsing = onWorker([head = got.head, bytes = std::move(got.bytes)]() mutable {
            return parsedReply(head, std::move(bytes));
        });
        out = co_await std::move(parsing);
    } else {
        out = parsedReply(got.head, std::move(got.bytes));
    }
    qCDebug(lcServices).noquote() << QStringLiteral("Results for: ") + endpointOf(request.url);
    sayWhenTooLarge(request.url, out);
    co_return out;
}

// The re-authentication step for one 401. Gives the bearer the retry carries,
// or none to retry with the headers as they were.
QCoro::Task<std::optional<QString>> reauthenticate(Outgoing failed, QString sentBearer, QUrl loginUrl)
{
    // A round already running answers for this request too.
    if (g_round) {
        std::shared_ptr<RoundResult> shared = g_round->result;
        auto finished = nextSignal(g_round.data(), &Round::finished);
        co_await finished;
        // A copy: the task moves what it is given.
        std::optional<QString> bearer = shared->bearer;
        co_return bearer;
    }
    // A round that ended after this request was sent: its bearer is the one
    // to retry with, without another "/login", while the session still holds
    // it (after a sign-out it is nobody's to send).
    const BaseService::Environment &e = env();
    const QString held = e.secrets ? accessTokenOf(e.secrets->read(QStringLiteral("token"))) : QString();
    if (g_lastRound && g_lastRound->bearer && *g_lastRound->bearer != sentBearer
        && *g_lastRound->bearer == held) {
        std::optional<QString> bearer = g_lastRound->bearer;
        co_return bearer;
    }
    // Refused with a bearer that a round already failed to renew (a request
    // sent before that round ended): the session it belonged to has ended.
    if (g_lastRound && g_lastRound->failed && !sentBearer.isEmpty() && g_lastRound->refused == sentBearer)
        co_return std::nullopt;

    auto *round = new Round;
    g_round = round;
    std::shared_ptr<RoundResult> result = round->result;
    result->refused = sentBearer;

    qCDebug(lcServices).noquote() << QStringLiteral("re authenticating for  ") + endpointOf(failed.url);
    // The stored user stays: a successful renewal keeps the session as it was,
    // and a failed one signs out, which removes it.
    if (e.secrets)
        e.secrets->remove(QStringLiteral("token"));
    if (e.tokenCleared)
        e.tokenCleared();

    SignInProvider *provider = e.signIn;
    std::optional<QString> identity;
    if (provider && provider->currentUser())
        identity = co_await provider->idToken();
    if (!identity || identity->isEmpty()) {
        qCDebug(lcServices).noquote() << QStringLiteral("No token yet");
        result->failed = true;
        // A session that had a token (a password sign-in, which has no
        // identity to renew it with) cannot go on without one: it ends here,
        // once, rather than looking signed in while every request is refused.
        if (!sentBearer.isEmpty() && e.signOut)
            e.signOut();
    } else {
        Json body = Json::object();
        body.set(u"Firebasetoken", Json(*identity));
        Outgoing login { BaseService::Method::Post, loginUrl, failed.server, failed.headers,
            std::move(body) };
        const ApiReply reply = co_await sendOnce(std::move(login), sentBearer);
        const JsonIn tokenMap = reply.json();
        // A token too long for a header would get every request refused:
        // the session ends here, said once, rather than failing silently.
        const bool tooLong = reply.ok() && tokenMap.isObject()
            && tokenMap.anyText(u"access_token").toUtf8().size() > Token::mostBytes;
        if (tooLong)
            qCWarning(lcServices).noquote() << QStringLiteral(
                "The renewed token is longer than %1 bytes, more than a request's header may carry")
                                                   .arg(Token::mostBytes);
        if (!reply.ok() || !tokenMap.isObject() || tooLong) {
            qCDebug(lcServices).noquote() << QStringLiteral("Url going to ") + endpointOf(failed.url);
            result->failed = true;
            if (e.signOut)
                e.signOut();
        } else {
            if (e.secrets)
                e.secrets->write(QStringLiteral("token"), reply.bytes);
            if (e.tokenRenewed)
                e.tokenRenewed(tokenMap);
            result->bearer = tokenMap.anyText(u"access_token");
        }
    }
    g_lastRound = result;
    g_round = nullptr;
    Q_EMIT round->finished(); // wakes every request waiting on this round
    round->deleteLater();
    std::optional<QString> bearer = result->bearer;
    co_return bearer;
}

} // namespace

QCoro::Task<ApiReply> BaseService::send(Method method, QString path, std::optional<Json> query,
    std::variant<std::monostate, Json, ApiForm> body, QString clientKey)
{
    // Taken before anything waits: the operation keeps what it started with.
    const Captured stored = capture();
    const QUrl base = currentBaseUrl();
    Outgoing request { method, addressOf(base, path, query), base, {}, std::move(body) };
    request.headers.append(qMakePair(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")));
    request.headers.append(qMakePair(QByteArrayLiteral("Charset"), QByteArrayLiteral("utf-8")));
    if (stored.fcmToken)
        request.headers.append(qMakePair(QByteArrayLiteral("Firebase-Token"), stored.fcmToken->toUtf8()));
    if (stored.guestId)
        request.headers.append(qMakePair(QByteArrayLiteral("Qid"), stored.guestId->toUtf8()));
    request.headers.append(qMakePair(QByteArrayLiteral("Did"), deviceId().toUtf8()));
    request.headers.append(qMakePair(QByteArrayLiteral("Platform"), QByteArrayLiteral("windows")));
    // One key for every send of this request: the server keeps one record
    // per key, however often the request reaches it.
    if (method != Method::Get)
        request.headers.append(qMakePair(QByteArrayLiteral("Idempotency-Key"),
            (clientKey.isEmpty() ? newClientKey() : clientKey).toUtf8()));
    const QUrl loginUrl(base.toString() + QStringLiteral("/login"));

    QString bearer = stored.accessToken;
    constexpr int maxReauthentications = 3;
    for (int attempt = 1;; ++attempt) {
        // Every send of the request is this loop's own, counted: the network
        // layer never sends a body twice (SentOnce).
        if (attempt > 1)
            qCDebug(lcServices).noquote()
                << QStringLiteral("Sending %1 again (send %2)").arg(endpointOf(request.url)).arg(attempt);
        ApiReply reply = co_await sendOnce(request, bearer);
        reply.sends = attempt;
        // A 401 to a sign-in itself means wrong credentials, not an expired
        // session: it goes back to the caller as it is.
        if (reply.status != 401 || attempt > maxReauthentications || isSignInPath(path))
            co_return reply;
        const std::optional<QString> renewed = co_await reauthenticate(request, bearer, loginUrl);
        // Without a new bearer the same headers would only be refused again:
        // the caller gets this refusal, with its message.
        if (!renewed)
            co_return reply;
        bearer = *renewed;
    }
}

QCoro::Task<ApiReply> BaseService::sendForm(
    QNetworkRequest request, ApiForm form, std::function<void(QNetworkReply *)> started)
{
    const Environment &e = env();
    if (!e.network) {
        ApiReply none;
        none.statusText = QStringLiteral("Can not connect to server. Reason: no network access");
        co_return none;
    }
    if (std::optional<ApiReply> refused = refusedAddress(request.url()))
        co_return *refused;
    // The bearer goes to the configured server only, whatever address the
    // caller built.
    const QUrl server = currentBaseUrl();
    if (!sameOrigin(request.url(), server)) {
        ApiReply refused
            = refusedReply(request.url(), std::nullopt, QStringLiteral("not the server's address"));
        co_return refused;
    }
    setRedirectRule(request);
    if (!request.hasRawHeader("Idempotency-Key"))
        request.setRawHeader("Idempotency-Key", newClientKey().toUtf8());
    FormBody multi = formBody(form);
    request.setRawHeader("Content-Type", multi.contentType);
    request.setRawHeader("MIME-Version", "1.0");
    QCoro::Task<Received> receiving
        = sendWithBody(e.network, request, "POST", std::move(multi.bytes), server, std::move(started));
    Received got = co_await std::move(receiving);
    if (std::optional<ApiReply> given = abandonedReply(got.head, got.abandoned, e.maxReplyBytes))
        co_return *given;
    ApiReply out;
    out.status = got.head.code;
    out.statusText = got.head.statusText;
    out.headers = got.head.headers;
    out.bytes = std::move(got.bytes);
    sayWhenTooLarge(request.url(), out);
    co_return out;
}

QCoro::Task<bool> BaseService::storeWithIsolate(
    Json value, QString container, QString key, std::function<bool()> stillWanted)
{
    // Encodings finish in any order: per key only the newest write started
    // lands, so a late encoding never brings back an older value.
    static QHash<QString, quint64> latest;
    const QString slot = container + u'/' + key;
    const quint64 ticket = ++latest[slot];
    QCoro::Task<QByteArray> encoding = onWorker([value = std::move(value)] { return value.dump(); });
    const QByteArray text = co_await std::move(encoding);
    if (latest.value(slot) != ticket || (stillWanted && !stillWanted()))
        co_return false;
    KvStore *store = env().store;
    KvContainer *box = store ? store->container(container) : nullptr;
    co_return box && box->write(key, text);
}

#include "BaseService.moc"
#include "platform/Log.h"
