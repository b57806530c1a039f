// quorvel_receipt_printer: a network receipt printer on 127.0.0.1.
//
//   quorvel_receipt_printer --out FILE [--port N]
//
// It takes what an ESC/POS printer on the network takes (raw bytes on a TCP
// connection, port 9100 on a real one) and appends every byte it receives to
// FILE, as it comes. Its first line of output is its address, "listening
// 127.0.0.1:N", its second the file, "writing FILE"; then one line per
// document, once its connection closes: "received N bytes".

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel_receipt_printer"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A network receipt printer on 127.0.0.1, writing what it receives to a file."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port to listen on (0: a free one)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption out(QStringLiteral("out"),
        QStringLiteral("File the received bytes are added to."), QStringLiteral("file"));
    parser.addOptions({ port, out });
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "Name the file to write with --out FILE.\n");
        return 2;
    }
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "The port must be a number from 0 to 65535.\n");
        return 2;
    }

    // Opened once, for the whole run: a document is never lost to a file
    // that cannot be opened after the printer said it was ready.
    QFile file(parser.value(out));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(
            stderr, "Cannot write %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return 1;
    }
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(portNumber))) {
        std::fprintf(
            stderr, "Cannot listen on 127.0.0.1:%u: %s\n", portNumber, qPrintable(server.errorString()));
        return 1;
    }
    QTextStream say(stdout);
    say << "listening 127.0.0.1:" << server.serverPort() << Qt::endl;
    say << "writing " << file.fileName() << Qt::endl;

    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *peer = server.nextPendingConnection()) {
            auto count = std::make_shared<qint64>(0);
            const auto take = [&file, peer, count] {
                const QByteArray bytes = peer->readAll();
                if (bytes.isEmpty())
                    return;
                *count += bytes.size();
                // Written through at once, so that whoever reads the file
                // meanwhile sees every byte received so far.
                if (file.write(bytes) != bytes.size() || !file.flush())
                    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(file.fileName()),
                        qPrintable(file.errorString()));
            };
            QObject::connect(peer, &QTcpSocket::readyRead, peer, take);
            QObject::connect(peer, &QTcpSocket::disconnected, peer, [&say, peer, count, take] {
                take();
                say << "received " << *count << " bytes" << Qt::endl;
                peer->deleteLater();
            });
        }
    });
    return app.exec();
}
