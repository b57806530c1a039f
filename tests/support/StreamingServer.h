/*
 * Listens on a free port as soon as it is built and answers each connection without reading the
 * request, so any path gets the same reply. Flooding is driven by the socket's own bytesWritten
 * signal, trickling by a timer.
 */
#pragma once

#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// A hostile server on loopback: a chunked reply that either floods (200 MB
// as fast as the client reads, never held whole here) or trickles (one byte
// every 50 ms, for ever).
class StreamingServer : public QTcpServer
{
public:
    enum Mode { Flood, Trickle };
    explicit StreamingServer(Mode mode)
        : m_mode(mode)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                serve(socket);
        });
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    // Body bytes queued so far, without the chunk framing, added up over all connections.
    qint64 sent = 0;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
        if (m_mode == Trickle) {
            // The socket owns the timer, so the trickle ends when a disconnect deletes the socket.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1\r\n \r\n"); });
            timer->start(50);
            return;
        }
        const QByteArray chunk = "100000\r\n" + QByteArray(0x100000, ' ') + "\r\n";
        auto more = [this, socket, chunk] {
            // Tops up only while under two chunks wait, so at most three are queued; 200 chunks of
            // 0x100000 bytes reach the limit.
            while (socket->bytesToWrite() < 2 * chunk.size() && sent < (qint64(200) << 20)) {
                socket->write(chunk);
                sent += 0x100000;
            }
            if (sent >= (qint64(200) << 20) && socket->bytesToWrite() == 0)
                socket->write("0\r\n\r\n");
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }
    Mode m_mode;
};
