/*
 * Runs two helper processes for the tests, a receipt printer and then the sandbox service, which
 * is handed the printer's address, and talks to the service over HTTP. Starting blocks until each
 * helper has printed its listening line, and the sandbox's address then becomes the base of the
 * URLs built here. Requests go through one blocking helper, and thin wrappers turn its bytes into
 * JSON or its status into a yes or no. Meanwhile the sandbox's standard error is split into lines
 * to keep the counts and the refusals.
 */
#include "roads/SandboxService.h"

#include "platform/cloud/CloudSettings.h"
#include "support/Waits.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <cstdio>

namespace {

// The first line a helper prints once it listens: "listening ADDRESS".
std::optional<QString> listeningAt(QProcess &process, QString *error)
{
    if (!process.waitForStarted(10000)) {
        *error = process.errorString();
        return std::nullopt;
    }
    QByteArray out;
    // The line may arrive in pieces, so chunks are gathered until a newline shows. The 20 seconds
    // apply to each wait, not to the whole loop, and a helper that exits early ends the wait too.
    while (!out.contains('\n')) {
        if (!process.waitForReadyRead(20000)) {
            *error
                = QStringLiteral("%1 printed no address: %2").arg(process.program(), QString::fromUtf8(out));
            return std::nullopt;
        }
        out += process.readAllStandardOutput();
    }
    const QByteArray first = out.left(out.indexOf('\n'));
    if (!first.startsWith("listening ")) {
        *error = QString::fromUtf8(first);
        return std::nullopt;
    }
    // "listening " is 10 characters long, so the address starts at index 10; trimming drops a
    // carriage return left before the newline.
    return QString::fromUtf8(first.mid(10)).trimmed();
}

} // namespace

// Returns false as soon as one helper fails and leaves whatever already runs to stop(), which the
// destructor calls.
bool SandboxService::start(QString *error, bool keepLog)
{
    // The demo shop's receipt printer on loopback, as the demo starts it.
    m_printer = std::make_unique<QProcess>();
    m_printer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_printer->start(QStringLiteral(QUORVEL_RECEIPT_PRINTER_EXE),
        { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--out"), printedFile() });
    const std::optional<QString> printer = listeningAt(*m_printer, error);
    if (!printer)
        return false;
    m_printerAddress = *printer;

    m_process = std::make_unique<QProcess>();
    // Started before any request, so quietForMs() has a point to count from until the first output
    // arrives.
    m_lastAnswer.start();
    // One line a request answered, its method first, "-> " and its status:
    // counted, the refusals kept, and the whole log passed on to the test's
    // own output when it is kept.
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, m_process.get(), [this, keepLog] {
        const QByteArray read = m_process->readAllStandardError();
        if (keepLog)
            std::fwrite(read.constData(), 1, size_t(read.size()), stderr);
        // A read can end in the middle of a line; the unfinished rest stays in m_logLine until its
        // newline comes.
        m_logLine += read;
        for (qsizetype end; (end = m_logLine.indexOf('\n')) >= 0; m_logLine.remove(0, end + 1)) {
            const QByteArray line = m_logLine.left(end);
            const qsizetype arrow = line.indexOf(" -> ");
            if (arrow < 0)
                continue;
            ++m_answered;
            // The comparison adds 1 for a method other than GET, whether the request succeeded or
            // was refused.
            m_written += !line.startsWith("GET ");
            // In "GET /api/promotions -> 422 ..." the arrow is at index 19, so the three
            // characters from 23 give 422 and the line is kept.
            if (line.mid(arrow + 4, 3).toInt() >= 400)
                m_refusals.append(QString::fromUtf8(line));
        }
        // Any output restarts the clock, even a line without an arrow.
        m_lastAnswer.restart();
    });
    m_process->start(QStringLiteral(QUORVEL_SANDBOX_EXE),
        { QStringLiteral("--data"), m_folder.path(), QStringLiteral("--seed"), QStringLiteral("demo"),
            QStringLiteral("--receipt-printer"), m_printerAddress });
    const std::optional<QString> api = listeningAt(*m_process, error);
    if (!api)
        return false;
    m_api = QUrl(*api);
    return m_api.isValid();
}

void SandboxService::stop()
{
    // The sandbox ends before the printer it was pointed at. Both are waited for, even after a
    // kill, so they are gone before the destructor goes on to remove m_folder, where the printed
    // file lies. The reset leaves null behind, so a second stop() does nothing.
    for (std::unique_ptr<QProcess> *helper : { &m_process, &m_printer }) {
        if (!*helper)
            continue;
        (*helper)->terminate();
        if (!(*helper)->waitForFinished(5000))
            (*helper)->kill();
        (*helper)->waitForFinished(5000);
        helper->reset();
    }
}

QString SandboxService::printedFile() const
{
    return m_folder.filePath(QStringLiteral("printed.bin"));
}

QByteArray SandboxService::printed() const
{
    // Read afresh on each call; a file that cannot be opened, as before anything has created it,
    // gives no bytes.
    QFile file(printedFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SandboxService::call(const QByteArray &method, const QString &path, const QJsonObject &body,
    int *status, const QString &token) const
{
    // Its own manager: the program's client is not the one under test here.
    QNetworkAccessManager network;
    QUrl url = m_api;
    // The path replaces the one in m_api and is taken literally: a '?' in it would be encoded, not
    // start a query.
    url.setPath(path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8());
    // Any method but "POST" is sent as a GET, and the body is then ignored.
    QNetworkReply *reply
        = method == "POST" ? network.post(request, QJsonDocument(body).toJson()) : network.get(request);
    // Aborting finishes the reply, so it can be read below either way. When no response came, the
    // status attribute is unset and the caller gets 0.
    if (!waits::until([reply] { return reply->isFinished(); }, 10000))
        reply->abort();
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    return bytes;
}

QJsonArray SandboxService::records(const QString &kind) const
{
    return QJsonDocument::fromJson(call("GET", QStringLiteral("/sandbox/records/") + kind)).array();
}

QJsonArray SandboxService::outside() const
{
    return QJsonDocument::fromJson(call("GET", QStringLiteral("/sandbox/outside"))).array();
}

QJsonArray SandboxService::unanswered() const
{
    return QJsonDocument::fromJson(call("GET", QStringLiteral("/sandbox/unanswered"))).array();
}

std::optional<QJsonObject> SandboxService::record(
    const QString &kind, const QString &key, const QJsonValue &value) const
{
    // JSON values compare by type as well, so the number 5 does not match the text "5". The first
    // match wins.
    for (const QJsonValue &r : records(kind))
        if (r.toObject().value(key) == value)
            return r.toObject();
    return std::nullopt;
}

QString SandboxService::signIn(const QString &username, const QString &password) const
{
    const QJsonObject answer = QJsonDocument::fromJson(
        call("POST", QStringLiteral("/api/connect"),
            { { QStringLiteral("email"), username }, { QStringLiteral("password"), password } }))
                                   .object();
    return answer.value(QStringLiteral("access_token")).toString();
}

QJsonObject SandboxService::post(
    const QString &token, const QString &path, const QJsonObject &body, int *status) const
{
    return QJsonDocument::fromJson(call("POST", QStringLiteral("/api") + path, body, status, token)).object();
}

bool SandboxService::fault(const QString &path, const QString &mode, int ms, int times) const
{
    int status = 0;
    call("POST", QStringLiteral("/sandbox/fault"),
        { { QStringLiteral("path"), path }, { QStringLiteral("mode"), mode }, { QStringLiteral("ms"), ms },
            { QStringLiteral("times"), times } },
        &status);
    return status == 200;
}

bool SandboxService::clearFaults() const
{
    int status = 0;
    call("POST", QStringLiteral("/sandbox/fault"), { { QStringLiteral("mode"), QStringLiteral("clear") } },
        &status);
    return status == 200;
}

bool SandboxService::settlePayment(qint64 id, int status) const
{
    // The HTTP status of the call, kept apart from `status`, the payment outcome sent in the body.
    int code = 0;
    call("POST", QStringLiteral("/sandbox/payments/%1").arg(id), { { QStringLiteral("status"), status } },
        &code);
    return code == 200;
}

StartUp::Options SandboxService::programOptions(const QString &folder) const
{
    StartUp::Options o;
    o.dataFolder = folder;
    o.osCredentialStore = false;
    CloudSettings s;
    s.apiUrl = m_api;
    s.allowPlainHttp = true; // the sandbox speaks plain http on loopback
    QUrl root = m_api;
    root.setPath(QStringLiteral("/tiles"));
    // The query is added as plain text after toString(), so the braces of {z}, {x} and {y} stay as
    // they are for the program to fill in.
    s.mapTilesUrl = root.toString() + QStringLiteral("?z={z}&x={x}&y={y}");
    root.setPath(QStringLiteral("/osm"));
    s.geocoderUrl = root;
    o.settings = s;
    o.showWindow = true;
    return o;
}
