#pragma once

// A receipt printer listening on loopback: what reaches it, and the printer
// this machine's settings keep to reach it.

#include "services/printing/Printer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

struct LoopbackPrinter
{
    LoopbackPrinter()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { received += peer->readAll(); });
        });
    }
    LoopbackPrinter(const LoopbackPrinter &) = delete;
    LoopbackPrinter &operator=(const LoopbackPrinter &) = delete;

    // The POS printer `code` as kept on this machine, printing here.
    Printer kept(const QString &code = QStringLiteral("order_pos")) const
    {
        Printer printer;
        printer.code = code;
        printer.name = QStringLiteral("Counter");
        printer.type = QStringLiteral("POS");
        printer.mode = PrintMode::NETWORK;
        printer.printerAddress = QStringLiteral("127.0.0.1");
        printer.printerPort = QString::number(server.serverPort());
        return printer;
    }

    QTcpServer server;
    QByteArray received;
};
