#pragma once

// What the receipt tests share: the printer settings of the golden receipts,
// the golden files, and a loopback network printer.

#include "services/printing/Printer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using namespace Qt::StringLiterals;

inline Printer goldenReceiptPrinter(const QString &size)
{
    Printer p;
    p.size = size;
    p.currency = u"F"_s;
    p.shopName = u"Chez Awa"_s;
    p.shopAddress = u"Rue 12, Douala"_s;
    p.footerNotes = u"Merci !"_s;
    p.showQrcode = true;
    p.showBarcode = true;
    p.showCustomer = true;
    p.canCut = true;
    p.textSize = u"2"_s;
    return p;
}

inline QString goldenReceiptPath(const QString &size)
{
    return QDir(QStringLiteral(QUORVEL_TEST_FIXTURES)).filePath(u"print/receipt-"_s + size + u".bin"_s);
}

inline QByteArray goldenReceipt(const QString &size)
{
    QFile file(goldenReceiptPath(size));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A network printer on an OS-chosen loopback port; what it receives collects
// in `received`.
struct LoopbackPrinter
{
    QTcpServer listener;
    QByteArray received;

    bool start()
    {
        if (!listener.listen(QHostAddress::LocalHost, 0))
            return false;
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket *peer = listener.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { received += peer->readAll(); });
        });
        return true;
    }

    // The record in NETWORK mode, aimed at this listener.
    void aim(Printer &printer) const
    {
        printer.mode = PrintMode::NETWORK;
        printer.printerAddress = u"127.0.0.1"_s;
        printer.printerPort = QString::number(listener.serverPort());
    }
};
