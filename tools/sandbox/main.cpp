// quorvel_sandbox: a stand-in of the service on 127.0.0.1.
//
//   quorvel_sandbox [--port N] [--data DIR] [--seed demo] [--pay-after MS]
//                   [--receipt-printer HOST:PORT]
//
// It listens on loopback only (port 0: a free one) and prints its address
// on the first line of its output, then the seeded accounts. The state lasts
// in DIR/sandbox.json; the demo seed is laid only into an empty state.

#include "Fields.h"
#include "Service.h"
#include "State.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QTcpServer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    // The pictures it serves are drawn with their names: that takes fonts,
    // so a GUI application, on no screen at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel_sandbox"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in of the service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port to listen on (0: a free one)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption data(
        QStringLiteral("data"), QStringLiteral("Folder of the lasting state."), QStringLiteral("dir"));
    const QCommandLineOption seed(
        QStringLiteral("seed"), QStringLiteral("Seed an empty state: \"demo\"."), QStringLiteral("name"));
    const QCommandLineOption payAfter(QStringLiteral("pay-after"),
        QStringLiteral(
            "A mobile-money payment is paid this many ms after it starts (0: only by the control)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption receiptPrinter(QStringLiteral("receipt-printer"),
        QStringLiteral("The demo shop's network receipt printer, as HOST:PORT."), QStringLiteral("address"));
    parser.addOptions({ port, data, seed, payAfter, receiptPrinter });
    parser.process(app);
    if (parser.isSet(seed) && parser.value(seed) != QLatin1String("demo")) {
        std::fprintf(stderr, "The only seed is \"demo\".\n");
        return 2;
    }

    sandbox::State state(parser.value(data));
    QString error;
    if (!state.load(&error)) {
        std::fprintf(stderr, "The state in %s cannot be read: %s\n", qPrintable(parser.value(data)),
            qPrintable(error));
        return 1;
    }
    sandbox::Service service(state);
    service.setPaymentDelay(parser.value(payAfter).toInt());
    auto *tcp = new QTcpServer(&app);
    if (!tcp->listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    service.bind(tcp);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(tcp->serverPort());
    service.setBase(base);
    if (parser.isSet(seed) && state.empty()) {
        sandbox::seedDemo(state);
        if (!state.save()) {
            std::fprintf(stderr, "The state cannot be written in %s\n", qPrintable(parser.value(data)));
            return 1;
        }
    }
    if (parser.isSet(receiptPrinter)) {
        const QString address = parser.value(receiptPrinter);
        const qsizetype colon = address.lastIndexOf(u':');
        bool portOk = false;
        const uint printerPort = colon > 0 ? address.mid(colon + 1).toUInt(&portOk) : 0;
        if (!portOk || printerPort == 0 || printerPort > 65535) {
            std::fprintf(stderr, "The receipt printer is named HOST:PORT, not %s\n", qPrintable(address));
            return 2;
        }
        sandbox::seedReceiptPrinter(state, address.left(colon), QString::number(printerPort));
        if (!state.save()) {
            std::fprintf(stderr, "The state cannot be written in %s\n", qPrintable(parser.value(data)));
            return 1;
        }
    }
    QTextStream out(stdout);
    out << "listening " << base << "/api" << Qt::endl;
    const QJsonArray accounts = state.extra().value(QStringLiteral("accounts")).toArray();
    for (const QJsonValue &a : accounts)
        out << "account " << a[QStringLiteral("username")].toString() << " / "
            << a[QStringLiteral("password")].toString() << "  (" << a[QStringLiteral("name")].toString()
            << ")" << Qt::endl;
    return app.exec();
}
