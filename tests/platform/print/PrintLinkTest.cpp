/*
 * Drives the socket and Bluetooth senders and the device model through replaceable parts:
 * PrintLinkHooks supplies the link, the timer and the adapter check, and FakeDiscovery plays the
 * device scan. Socket tests use either real TCP on the loopback address or a SilentLink whose
 * timeout is moved by ManualTimer, so no test waits out the five seconds. The hooks capture the
 * tests' locals by reference and hand over ownership of what they make, keeping at most a raw
 * pointer to it.
 */
#include "platform/print/PrintLink.h"
#include "platform/print/Bluetooth.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
class ManualTimer final : public PrintTimer
{
public:
    std::chrono::milliseconds interval { 0 };
    std::chrono::milliseconds elapsed { 0 };
    bool running = false;

    void start(std::chrono::milliseconds i) override
    {
        interval = i;
        elapsed = 0ms;
        running = true;
    }
    void advance(std::chrono::milliseconds by)
    {
        elapsed += by;
        // Reaching the interval exactly counts: with 5000 ms, 4999 does nothing and 1 more fires.
        // The flag is cleared before the signal, so a slot that calls start again keeps its new
        // run, and further advances do not fire twice.
        if (running && elapsed >= interval) {
            running = false;
            Q_EMIT timedOut();
        }
    }
};

// Never connects; records what it is asked.
class SilentLink final : public PrintLink
{
public:
    int writes = 0;
    // Emits neither opened nor failed, which leaves the timeout as the way out for the sender.
    void open() override { }
    void write(const QByteArray &) override { ++writes; }
    void close() override { }
};

// The real TCP link, with the chunks it is handed noted down.
class ChunkRecorder final : public PrintLink
{
public:
    ChunkRecorder(const QString &host, quint16 port, QList<qsizetype> *chunks)
        : m_link(host, port)
        , m_chunks(chunks)
    {
        // The sender listens to this object, not to the inner link, so the inner link's signals
        // have to be passed on or it would wait in vain.
        connect(&m_link, &PrintLink::opened, this, &PrintLink::opened);
        connect(&m_link, &PrintLink::failed, this, &PrintLink::failed);
        connect(&m_link, &PrintLink::written, this, &PrintLink::written);
    }
    void open() override { m_link.open(); }
    void write(const QByteArray &bytes) override
    {
        m_chunks->append(bytes.size());
        m_link.write(bytes);
    }
    void close() override { m_link.close(); }

private:
    TcpPrintLink m_link;
    // Not owned: the test's list has to outlive the link.
    QList<qsizetype> *m_chunks;
};

QByteArray document(int size)
{
    QByteArray bytes;
    // The pattern repeats every 251 bytes, one more than a chunk, so chunks start at different
    // values: 0, then 250, then 500 % 251 = 249. A swapped or repeated chunk therefore changes the
    // received bytes.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

} // namespace

TEST(PrintSocket, SendsTheDocumentInChunksOf250ToTheListener)
{
    QTcpServer listener;
    // Port 0 lets the system pick a free port, read back below through serverPort.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    bool closed = false;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket *peer = listener.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] { received += peer->readAll(); });
        QObject::connect(peer, &QTcpSocket::disconnected, [&] { closed = true; });
    });

    QList<qsizetype> chunks;
    PrintLinkHooks hooks;
    hooks.tcp = [&](const QString &host, quint16 port) {
        return std::make_unique<ChunkRecorder>(host, port, &chunks);
    };
    const QByteArray bytes = document(600);
    QCoro::Task<SendResult> send
        = printSocket(bytes, u"127.0.0.1"_s, QString::number(listener.serverPort()), hooks);
    // waitFor runs an event loop, so the listener in this same thread can accept and read while
    // the coroutine sends.
    const SendResult result = QCoro::waitFor(send);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(chunks, (QList<qsizetype> { 250, 250, 100 }));
    // The send can be finished before the listener has read everything, so the bytes are compared
    // only once the peer has disconnected.
    WAIT_FOR(closed);
    EXPECT_EQ(received, bytes);
}

TEST(PrintSocket, ConnectionThatNeverComesFailsAfterFiveSeconds)
{
    ManualTimer *timer = nullptr;
    SilentLink *link = nullptr;
    PrintLinkHooks hooks;
    hooks.tcp = [&](const QString &, quint16) {
        auto made = std::make_unique<SilentLink>();
        link = made.get();
        return made;
    };
    hooks.timer = [&] {
        auto made = std::make_unique<ManualTimer>();
        timer = made.get();
        return made;
    };
    QCoro::Task<SendResult> send = printSocket(document(10), u"printer.local"_s, u"9100"_s, hooks);
    // A QCoro task runs up to its first suspension as soon as it is called, so both hooks have
    // already been used here.
    ASSERT_TRUE(timer && link);
    EXPECT_EQ(timer->interval, 5000ms);
    timer->advance(4999ms);
    // Lets anything queued run first, so that a timeout fired too early would show in the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(send.isReady());
    timer->advance(1ms);
    const SendResult result = QCoro::waitFor(send);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind(), PrintError::Kind::Connection);
    EXPECT_FALSE(result.error->detail().isEmpty());
}

TEST(PrintSocket, RefusedOrMalformedTargetsSendNothing)
{
    int made = 0;
    PrintLinkHooks counting;
    counting.tcp = [&](const QString &host, quint16 port) {
        ++made;
        return std::make_unique<TcpPrintLink>(host, port);
    };
    // One value for each way to be wrong: letters, empty, zero, above 65535 and a fraction.
    for (const QString &port : { u"abc"_s, u""_s, u"0"_s, u"70000"_s, u"91.5"_s }) {
        QCoro::Task<SendResult> send = printSocket(document(10), u"127.0.0.1"_s, port, counting);
        const SendResult result = QCoro::waitFor(send);
        ASSERT_FALSE(result.ok()) << port.toStdString();
        EXPECT_EQ(result.error->kind(), PrintError::Kind::BadPort);
        EXPECT_TRUE(result.error->detail().contains(port));
    }
    // The factory was not called once, so the port is checked before a link is made.
    EXPECT_EQ(made, 0);

    // A port nobody listens on: the connection error comes back.
    QTcpServer closedPort;
    // Listening and closing again yields a port number that was free a moment ago, where a
    // connection should be refused.
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(closedPort.serverPort());
    closedPort.close();
    QCoro::Task<SendResult> refused = printSocket(document(10), u"127.0.0.1"_s, port);
    const SendResult result = QCoro::waitFor(refused);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind(), PrintError::Kind::Connection);
}

TEST(PrintBluetooth, WithoutAnAdapterOrAddressNothingIsSent)
{
    int made = 0;
    PrintLinkHooks hooks;
    hooks.bluetooth = [&](const QString &) {
        ++made;
        return std::make_unique<SilentLink>();
    };
    // The address in this call is well formed, so the missing adapter is the reason for the
    // failure.
    hooks.hasBluetoothAdapter = [] { return false; };
    QCoro::Task<SendResult> none = printSerialBluetooth("abc", u"00:11:22:33:44:55"_s, hooks);
    const SendResult noAdapter = QCoro::waitFor(none);
    ASSERT_FALSE(noAdapter.ok());
    EXPECT_EQ(noAdapter.error->kind(), PrintError::Kind::NoAdapter);

    hooks.hasBluetoothAdapter = [] { return true; };
    QCoro::Task<SendResult> bad = printSerialBluetooth("abc", u"not an address"_s, hooks);
    const SendResult badAddress = QCoro::waitFor(bad);
    ASSERT_FALSE(badAddress.ok());
    EXPECT_EQ(badAddress.error->kind(), PrintError::Kind::Bluetooth);
    // Covers both calls above: neither got as far as making a link.
    EXPECT_EQ(made, 0);
}

namespace {

class FakeDiscovery final : public BluetoothDiscovery
{
public:
    bool adapter = true;
    int starts = 0;
    bool hasAdapter() const override { return adapter; }
    void start() override { ++starts; }
    // Emits within the call, so directly connected slots have run by the time stop returns.
    void stop() override { Q_EMIT finished(); }
};

} // namespace

TEST(PrintBluetooth, DeviceModelListsEachDeviceOnceAndTellsAMissingAdapter)
{
    auto owned = std::make_unique<FakeDiscovery>();
    // The model takes ownership below; moving the unique_ptr leaves the object where it is, so
    // this pointer holds as long as the model lives.
    FakeDiscovery *discovery = owned.get();
    BluetoothDeviceModel model(std::move(owned));
    // Checks the model's signals and indexes as rows change, and aborts on the first
    // inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.scan();
    EXPECT_TRUE(model.scanning());
    Q_EMIT discovery->found({ u"POS-58"_s, u"00:11:22:33:44:55"_s });
    Q_EMIT discovery->found({ u"Kitchen"_s, u"66:77:88:99:AA:BB"_s });
    // The first address again under a new name: the address identifies a device, so row 0 is
    // renamed and no third row appears.
    Q_EMIT discovery->found({ u"POS-58 BT"_s, u"00:11:22:33:44:55"_s });
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), BluetoothDeviceModel::NameRole).toString(), u"POS-58 BT"_s);
    EXPECT_EQ(model.deviceAt(1).value(u"address"_s).toString(), u"66:77:88:99:AA:BB"_s);
    Q_EMIT discovery->finished();
    EXPECT_FALSE(model.scanning());

    discovery->adapter = false;
    model.scan();
    EXPECT_TRUE(model.noAdapter());
    EXPECT_FALSE(model.scanning());
    // Still the one start from the first scan: without an adapter, scan does not reach the
    // discovery's start.
    EXPECT_EQ(discovery->starts, 1);
}
