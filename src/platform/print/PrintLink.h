#pragma once

// Byte streams to a printer: a TCP connection to a network printer, an
// RFCOMM connection to a Bluetooth one. Both go through one routine
// (`sendOverLink`): connect within 5 seconds, write the document in chunks
// of 250 bytes in order, each after the one before has left, then close and
// let the connection go without waiting.
//
// The connection and the time-out clock sit behind small interfaces, so a
// test can hand in a link that never connects and a clock it moves itself.

#include "platform/print/PrintError.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace QCoro {
template<typename T> class Task;
}

// One connection to one printer, made by open().
class PrintLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void open() = 0;
    // Queues bytes; `written` reports them as they leave.
    virtual void write(const QByteArray &bytes) = 0;
    // Flushes and closes, without waiting.
    virtual void close() = 0;

Q_SIGNALS:
    void opened();
    void failed(const QString &error);
    void written(qint64 bytes);
};

// A single-shot clock for the connect time-out.
class PrintTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start(std::chrono::milliseconds interval) = 0;

Q_SIGNALS:
    void timedOut();
};

// A QTimer.
std::unique_ptr<PrintTimer> makeSystemTimer();

// A QTcpSocket to host:port.
class TcpPrintLink final : public PrintLink
{
    Q_OBJECT

public:
    TcpPrintLink(QString host, quint16 port);
    ~TcpPrintLink() override;

    void open() override;
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    class QTcpSocket *m_socket;
    QString m_host;
    quint16 m_port;
};

constexpr std::chrono::milliseconds kPrintConnectTimeout { 5000 };
constexpr qsizetype kPrintChunkSize = 250;

// Where a send gets its connection and its clock; empty members take the
// system's.
struct PrintLinkHooks
{
    std::function<std::unique_ptr<PrintLink>(const QString &host, quint16 port)> tcp {};
    std::function<std::unique_ptr<PrintLink>(const QString &address)> bluetooth {};
    std::function<std::unique_ptr<PrintTimer>()> timer {};
    std::function<bool()> hasBluetoothAdapter {};
};

// The port of a network printer: a decimal whole number from 1 to 65535.
std::optional<quint16> parsePrinterPort(const QString &port);

// Connects, writes, closes. A link that does not connect in time fails with
// `connectKind`; a write error fails with Write.
QCoro::Task<SendResult> sendOverLink(std::unique_ptr<PrintLink> link, std::unique_ptr<PrintTimer> timer,
    QByteArray bytes, PrintError::Kind connectKind);

// The document to a network printer. A port that is no port number sends
// nothing and fails with BadPort.
QCoro::Task<SendResult> printSocket(QByteArray bytes, QString host, QString port, PrintLinkHooks hooks = {});
