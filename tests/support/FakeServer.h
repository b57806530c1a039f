#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <deque>
#include <functional>
#include <memory>

class QTcpSocket;
class QHttpServerRequest;

using FakeHeaders = QList<QPair<QByteArray, QByteArray>>;

// One scripted answer.
struct FakeReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    FakeHeaders headers;
    int delayMs = 0;
    bool closeWithoutReply = false;
    bool cutShort = false;

    // A JSON body (any status, 200 unless told).
    static FakeReply json(const QByteArray &body, int status = 200);
    // An error status whose JSON body holds "message", or an empty object
    // when `message` is null.
    static FakeReply error(int status, const QString &message = {});
    // A body that is not JSON.
    static FakeReply text(const QByteArray &body, int status = 200);
    // The connection is closed, once the request was read, and no status
    // ever comes. Qt sends a GET once more on a fresh connection when a
    // reused one closes like this, so such a request may be recorded twice
    // (the program's POSTs and DELETEs go once).
    static FakeReply noReply();
    // The status and headers come, announcing more body than is sent, and
    // the connection closes half-way through the body.
    static FakeReply cut(const QByteArray &body, int status = 200);

    FakeReply delayed(int ms) const;
    FakeReply withHeader(const QByteArray &name, const QByteArray &value) const;
};

struct FakePart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    FakeHeaders headers;
    QByteArray data;
};

// One request as it arrived.
struct FakeRequest
{
    QByteArray method; // "GET", "POST", ...
    QString path;
    QUrlQuery query;
    FakeHeaders headers;
    QByteArray body;
    QList<FakePart> parts; // filled for multipart bodies

    // Header lookup ignores case, as HTTP does; null when absent.
    QByteArray header(const QByteArray &name) const;
    QString queryValue(const QString &key) const;
    const FakePart *part(const QByteArray &name) const;
};

// A real HTTP server on 127.0.0.1 with a port the system picks. Every
// request is recorded; answers come from the script:
//   - on(method, path, reply): replies for that method and path, used in
//     order, the last one answering every later request;
//   - enqueue(reply): replies for any other request, used once each in order;
//   - otherwise 404 with a "message" saying nothing was scripted.
class FakeServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeServer(QObject *parent = nullptr);
    ~FakeServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", no trailing slash.
    QUrl url() const;
    // url() with `path` (and an optional query) appended.
    QUrl url(const QString &path) const;

    void on(const QByteArray &method, const QString &path, const FakeReply &reply);
    void enqueue(const FakeReply &reply);
    // Answers every request of that method and path through `handler`,
    // before any scripted reply: a stateful service of the test's own.
    void handle(
        const QByteArray &method, const QString &path, std::function<FakeReply(const FakeRequest &)> handler);
    // Forgets the script and the recorded requests.
    void reset();

    // Copies: the program goes on sending while a test reads them, and a
    // pointer into the server's own list dangles once that list grows.
    QList<FakeRequest> requests() const { return m_requests; }
    // The requests of that method to that path, oldest first.
    QList<FakeRequest> requestsTo(const QByteArray &method, const QString &path) const;
    qsizetype requestCount() const { return m_requests.size(); }
    FakeRequest lastRequest() const { return m_requests.value(m_requests.size() - 1); }
    // Runs the event loop until `count` requests have arrived.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000);
    // Milliseconds since the last request arrived (or since the server started).
    qint64 quietFor() const { return m_lastRequest.elapsed(); }

private:
    class Http;
    friend class Http;
    void answer(const QHttpServerRequest &request, QTcpSocket *socket);
    FakeReply replyFor(const FakeRequest &request);

    std::unique_ptr<Http> m_http;
    quint16 m_port = 0;
    QElapsedTimer m_lastRequest;
    QList<FakeRequest> m_requests;
    QHash<QByteArray, std::deque<FakeReply>> m_routes; // key: "METHOD path"
    QHash<QByteArray, std::function<FakeReply(const FakeRequest &)>> m_handlers; // key: "METHOD path"
    std::deque<FakeReply> m_queue;
};
