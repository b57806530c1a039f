/*
 * Runs a scriptable HTTP server on the loopback address, so that network code can be tested
 * against chosen replies. Each request goes from Http to answer(), which records it, gets a reply
 * from replyFor() and writes it to the socket at once or after a delay. Handlers come first, then
 * routes, then the shared queue, and a request that finds none of them gets a 404. An event loop
 * must be running for requests to arrive and delayed replies to leave.
 */
#include "support/FakeServer.h"
#include "support/Waits.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// The names are upper case because they form the first half of the keys that replyFor() looks up.
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

// A status outside the list still gets a complete status line: 418 is sent as "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The first match wins. An absent header and an empty one look the same to the caller.
QByteArray headerValue(const FakeHeaders &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The value of `param` in a header such as `form-data; name="a"; filename="b"`.
QByteArray headerParam(const QByteArray &header, const QByteArray &param)
{
    for (QByteArray piece : header.split(';')) {
        piece = piece.trimmed();
        const auto eq = piece.indexOf('=');
        // A piece without an equals sign, such as the leading form-data, is passed over.
        if (eq < 0 || piece.left(eq).trimmed().compare(param, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = piece.mid(eq + 1).trimmed();
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Gives an empty list for a body that is not multipart or whose header names no boundary.
QList<FakePart> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<FakePart> parts;
    if (!contentType.trimmed().toLower().startsWith("multipart/"))
        return parts;
    const QByteArray boundary = headerParam(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    // With boundary X, parts are set apart by --X and the body ends with --X--, which the first
    // check in the loop recognises.
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        // The line break before a delimiter belongs to the delimiter, not to the part's data, so
        // it is included in the search.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        // The first empty line ends the headers. Without one, the whole chunk is read as headers
        // and the data stays empty.
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        FakePart part;
        const QByteArray head = split < 0 ? chunk : chunk.left(split);
        part.data = split < 0 ? QByteArray() : chunk.mid(split + 4);
        // Splitting at the line feed leaves a carriage return at the end, which trimmed() takes
        // off.
        for (const QByteArray &line : head.split('\n')) {
            const auto colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
        }
        const QByteArray disposition = headerValue(part.headers, "Content-Disposition");
        part.name = headerParam(disposition, "name");
        part.fileName = headerParam(disposition, "filename");
        part.contentType = headerValue(part.headers, "Content-Type");
        parts.append(part);
        // Steps over the line break only, so that pos stands on the next delimiter, as the top of
        // the loop expects.
        pos = next + 2;
    }
    return parts;
}

void writeReply(QTcpSocket *socket, const FakeReply &reply)
{
    QByteArray out
        = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    // A cut reply announces more than it sends: a body of 10 bytes is declared as 21. The added 1
    // keeps this true for an empty body.
    out += "Content-Length: "
        + QByteArray::number(reply.cutShort ? reply.body.size() * 2 + 1 : reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    out += reply.body;
    socket->write(out);
    // disconnectFromHost() sends what is still buffered before it closes, so the client does get
    // the partial body.
    if (reply.cutShort)
        socket->disconnectFromHost();
}

} // namespace

// Replies are written on the socket by hand, so that a reply can wait or
// never come without holding on to the request object.
class FakeServer::Http : public QAbstractHttpServer
{
public:
    explicit Http(FakeServer *owner)
        : m_owner(owner)
    {
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        m_owner->answer(request, socket);
        // Tells the base class that the request is taken, even if its reply comes later or not at
        // all.
        return true;
    }
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override { }

private:
    // Borrowed: the server owns this object through m_http.
    FakeServer *m_owner;
};

FakeReply FakeReply::json(const QByteArray &body, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

FakeReply FakeReply::error(int status, const QString &message)
{
    QJsonObject object;
    // A null message gives an empty object, while an empty but non-null one is still written.
    if (!message.isNull())
        object.insert(QStringLiteral("message"), message);
    return json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

FakeReply FakeReply::text(const QByteArray &body, int status)
{
    FakeReply reply = json(body, status);
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

FakeReply FakeReply::noReply()
{
    FakeReply reply;
    // The sender looks at this flag before it writes anything, so status and body play no part.
    reply.closeWithoutReply = true;
    return reply;
}

FakeReply FakeReply::cut(const QByteArray &body, int status)
{
    FakeReply reply = json(body, status);
    reply.cutShort = true;
    return reply;
}

// Changes a copy, so calls can be chained and the reply they start from can be used again.
FakeReply FakeReply::delayed(int ms) const
{
    FakeReply reply = *this;
    reply.delayMs = ms;
    return reply;
}

FakeReply FakeReply::withHeader(const QByteArray &name, const QByteArray &value) const
{
    FakeReply reply = *this;
    reply.headers.append({ name, value });
    return reply;
}

QByteArray FakeRequest::header(const QByteArray &name) const
{
    return headerValue(headers, name);
}

QString FakeRequest::queryValue(const QString &key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// The pointer leads into this request's own list and is valid only while that list lives
// unchanged.
const FakePart *FakeRequest::part(const QByteArray &name) const
{
    for (const FakePart &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

FakeServer::FakeServer(QObject *parent)
    : QObject(parent)
    , m_http(std::make_unique<Http>(this))
{
    m_port = m_http->listen(QHostAddress::LocalHost, 0);
    m_lastRequest.start();
}

// Defined here, where Http is a complete type, because the owning pointer needs that to delete it.
FakeServer::~FakeServer() = default;

QUrl FakeServer::url() const
{
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(m_port);
    return u;
}

QUrl FakeServer::url(const QString &path) const
{
    return QUrl(url().toString() + path);
}

void FakeServer::on(const QByteArray &method, const QString &path, const FakeReply &reply)
{
    // Calls for the same method and path add up to a sequence of replies.
    m_routes[method.toUpper() + ' ' + path.toUtf8()].push_back(reply);
}

void FakeServer::enqueue(const FakeReply &reply)
{
    m_queue.push_back(reply);
}

// The listener and its port stay, and a delayed reply already under way is still sent.
void FakeServer::reset()
{
    m_routes.clear();
    m_handlers.clear();
    m_queue.clear();
    m_requests.clear();
}

QList<FakeRequest> FakeServer::requestsTo(const QByteArray &method, const QString &path) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_requests)
        if (r.method == method && r.path == path)
            found.append(r);
    return found;
}

bool FakeServer::waitForRequests(qsizetype count, int timeoutMs)
{
    // Counts everything recorded since the start or the last reset(), not just what arrives during
    // the wait.
    return waits::until([&] { return m_requests.size() >= count; }, timeoutMs);
}

void FakeServer::handle(
    const QByteArray &method, const QString &path, std::function<FakeReply(const FakeRequest &)> handler)
{
    // The method is used as given, so it must be in upper case to match a request.
    m_handlers.insert(method + ' ' + path.toUtf8(), std::move(handler));
}

FakeReply FakeServer::replyFor(const FakeRequest &request)
{
    const auto handler = m_handlers.constFind(request.method + ' ' + request.path.toUtf8());
    if (handler != m_handlers.constEnd())
        return (*handler)(request);
    const auto route = m_routes.find(request.method + ' ' + request.path.toUtf8());
    if (route != m_routes.end() && !route->empty()) {
        FakeReply reply = route->front();
        // The last reply is kept and repeated: with 500 and 200 scripted, the client gets 500,
        // 200, 200 and so on.
        if (route->size() > 1)
            route->pop_front();
        return reply;
    }
    if (!m_queue.empty()) {
        // A queued reply serves once, for whichever request first finds no handler or route.
        FakeReply reply = m_queue.front();
        m_queue.pop_front();
        return reply;
    }
    return FakeReply::error(404,
        QStringLiteral("No reply scripted for %1 %2").arg(QString::fromLatin1(request.method), request.path));
}

void FakeServer::answer(const QHttpServerRequest &request, QTcpSocket *socket)
{
    FakeRequest recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path();
    recorded.query = request.query();
    recorded.headers = request.headers();
    recorded.body = request.body();
    recorded.parts = parseMultipart(recorded.header("Content-Type"), recorded.body);
    // Recorded before the reply is chosen, so a handler that calls requestsTo() finds the current
    // request too.
    m_requests.append(recorded);
    m_lastRequest.restart();

    const FakeReply reply = replyFor(recorded);
    // The client may hang up during a delay. The guarded pointer turns null once the socket is
    // deleted, and the reply is dropped.
    QPointer<QTcpSocket> target(socket);
    auto send = [target, reply] {
        if (!target)
            return;
        if (reply.closeWithoutReply)
            target->disconnectFromHost();
        else
            writeReply(target, reply);
    };
    // With the socket as context, Qt also cancels the timer's call when the socket is destroyed.
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, send);
    else
        send();
}

#include "moc_FakeServer.cpp"
