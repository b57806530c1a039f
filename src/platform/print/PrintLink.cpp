/*
 * Carries a document to a printer over a link and turns the link's and timer's signals into steps
 * a coroutine can await. printSocket checks the port, takes the link and timer from the hooks or
 * the system's, and hands both to sendOverLink. There LinkEvents keeps the first event of each
 * wait: one wait for the connection, then one per chunk, with expectWritten clearing the kept
 * event before each write. Failures come back as a SendResult and leave a log line.
 */
#include "platform/print/PrintLink.h"

#include "platform/NextSignal.h"

#include <QDebug>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <QCoroTask>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

class SystemPrintTimer final : public PrintTimer
{
public:
    SystemPrintTimer()
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &PrintTimer::timedOut);
    }
    void start(std::chrono::milliseconds interval) override { m_timer.start(interval); }

private:
    QTimer m_timer;
};

// What happened first while a send waits: kept, so that an event raised
// before the wait began is not missed.
class LinkEvents : public QObject
{
    Q_OBJECT

public:
    enum Event { Opened, Failed, TimedOut, Written };

    LinkEvents(PrintLink *link, PrintTimer *timer)
    {
        connect(link, &PrintLink::opened, this, [this] { settle(Opened); });
        connect(link, &PrintLink::failed, this, [this](const QString &error) {
            m_error = error;
            settle(Failed);
        });
        connect(link, &PrintLink::written, this, [this](qint64 n) {
            // A chunk may leave in parts: 250 bytes reported as 100 and then 150 take the count to
            // 150 and then 0, and only then is Written settled.
            m_pending -= n;
            if (m_pending <= 0)
                settle(Written);
        });
        connect(timer, &PrintTimer::timedOut, this, [this] { settle(TimedOut); });
    }

    void expectWritten(qint64 bytes)
    {
        m_pending = bytes;
        m_event.reset();
    }

    QCoro::Task<Event> next()
    {
        if (!m_event) {
            auto settled = nextSignal(this, &LinkEvents::settled);
            co_await settled;
        }
        const Event event = *m_event;
        co_return event;
    }

    QString error() const { return m_error; }

Q_SIGNALS:
    void settled();

private:
    void settle(Event event)
    {
        // The first event wins until expectWritten clears it, so a time-out just after a failure
        // changes nothing.
        if (m_event)
            return;
        // Stored before the signal goes out, because next() reads it once the signal resumes it.
        m_event = event;
        Q_EMIT settled();
    }

    std::optional<Event> m_event;
    QString m_error;
    qint64 m_pending = 0;
};

} // namespace

std::unique_ptr<PrintTimer> makeSystemTimer()
{
    return std::make_unique<SystemPrintTimer>();
}

TcpPrintLink::TcpPrintLink(QString host, quint16 port)
    : m_socket(new QTcpSocket(this))
    , m_host(std::move(host))
    , m_port(port)
{
    connect(m_socket, &QTcpSocket::connected, this, &PrintLink::opened);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PrintLink::written);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { Q_EMIT failed(m_socket->errorString()); });
}

TcpPrintLink::~TcpPrintLink() = default;

void TcpPrintLink::open()
{
    m_socket->connectToHost(m_host, m_port);
}

void TcpPrintLink::write(const QByteArray &bytes)
{
    m_socket->write(bytes);
}

void TcpPrintLink::close()
{
    // Neither call blocks: flush sends what it can now, and disconnectFromHost closes once pending
    // bytes are out.
    m_socket->flush();
    m_socket->disconnectFromHost();
}

std::optional<quint16> parsePrinterPort(const QString &port)
{
    bool ok = false;
    const uint value = port.trimmed().toUInt(&ok, 10);
    // The range is checked before narrowing, since 65536 cast to quint16 would become 0. " 9100 "
    // gives 9100; "0", "65536" and an empty text give nullopt.
    if (!ok || value == 0 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

QCoro::Task<SendResult> sendOverLink(std::unique_ptr<PrintLink> link, std::unique_ptr<PrintTimer> timer,
    QByteArray bytes, PrintError::Kind connectKind)
{
    // Connected before open(), so that a link which fails at once is still noticed.
    LinkEvents events(link.get(), timer.get());
    link->open();
    timer->start(kPrintConnectTimeout);
    QCoro::Task<LinkEvents::Event> waitConnected = events.next();
    const LinkEvents::Event connected = co_await waitConnected;
    if (connected != LinkEvents::Opened) {
        const QString why
            = connected == LinkEvents::TimedOut ? u"no connection within 5 seconds"_s : events.error();
        qCWarning(lcPlatform).noquote() << "print connection failed:" << why;
        // deleteLater rather than delete: this code may be running inside a signal the link is
        // still emitting.
        link.release()->deleteLater();
        co_return SendResult::failure(connectKind, why);
    }
    // Its connection to events goes with it, so no TimedOut can end a chunk's wait.
    timer.reset(); // the time-out is for connecting only
    // 600 bytes go as 250, 250 and 100. An empty document skips the loop: it connects, closes and
    // succeeds.
    for (qsizetype at = 0; at < bytes.size(); at += kPrintChunkSize) {
        const QByteArray chunk = bytes.mid(at, kPrintChunkSize);
        // Must come before write(): it clears the previous event, and a link may report bytes from
        // inside that call.
        events.expectWritten(chunk.size());
        link->write(chunk);
        QCoro::Task<LinkEvents::Event> waitSent = events.next();
        const LinkEvents::Event sent = co_await waitSent;
        if (sent != LinkEvents::Written) {
            qCWarning(lcPlatform).noquote() << "print write failed:" << events.error();
            link.release()->deleteLater();
            co_return SendResult::failure(PrintError::Kind::Write, events.error());
        }
    }
    link->close();
    link.release()->deleteLater();
    co_return SendResult::success();
}

QCoro::Task<SendResult> printSocket(QByteArray bytes, QString host, QString port, PrintLinkHooks hooks)
{
    const std::optional<quint16> number = parsePrinterPort(port);
    if (!number) {
        const QString why = u"\"%1\" is not a port number"_s.arg(port);
        qCWarning(lcPlatform).noquote() << why;
        co_return SendResult::failure(PrintError::Kind::BadPort, why);
    }
    std::unique_ptr<PrintLink> link
        = hooks.tcp ? hooks.tcp(host, *number) : std::make_unique<TcpPrintLink>(host, *number);
    std::unique_ptr<PrintTimer> timer = hooks.timer ? hooks.timer() : makeSystemTimer();
    QCoro::Task<SendResult> send
        = sendOverLink(std::move(link), std::move(timer), bytes, PrintError::Kind::Connection);
    const SendResult result = co_await send;
    co_return result;
}

#include "PrintLink.moc"
#include "platform/Log.h"

#include "moc_PrintLink.cpp"
