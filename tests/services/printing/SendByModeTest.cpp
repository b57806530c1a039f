/*
 * Sends print jobs through sendByMode() in the network, USB and Bluetooth modes, against a
 * loopback listener, a recording spooler and a platform service that reports no Bluetooth adapter.
 * The send() helper turns the asynchronous call into one result that holds the outcome and any
 * printer picked on the way. Further cases check the page that pageFormatFor() gives for a size
 * text, and that print errors are worded differently in French and English.
 */
#include "services/printing/SendByMode.h"
#include "services/printing/PageFormats.h"

#include "core/i18n/Translator.h"
#include "platform/print/Bluetooth.h"
#include "platform/print/RecordingSpooler.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Waits in a local event loop, so a listener living in the same thread is served while the job
// runs. The empty service and picker suit jobs that need neither.
ModeSend send(const Printer &printer, const QByteArray &bytes, PlatformService service = {},
    PickBluetoothPrinter pick = {})
{
    QCoro::Task<ModeSend> task = sendByMode(printer, bytes, service, pick);
    return QCoro::waitFor(task);
}

} // namespace

TEST(SendByMode, NetworkRecordReachesTheListenerAndABadPortSendsNothing)
{
    QTcpServer listener;
    // Port 0 asks the system for a free port; serverPort() tells below which one it was.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QByteArray received;
    int connections = 0;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        ++connections;
        QTcpSocket *peer = listener.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] { received += peer->readAll(); });
    });
    Printer printer;
    printer.mode = PrintMode::NETWORK;
    printer.printerAddress = u"127.0.0.1"_s;
    printer.printerPort = QString::number(listener.serverPort());
    // The explicit length keeps ESC and @ without the closing zero, so the job is 702 bytes long.
    const QByteArray bytes = QByteArray("\x1B@", 2) + QByteArray(700, 'x');
    EXPECT_TRUE(send(printer, bytes).result.ok());
    // The sender may finish before the listener has read everything, and the bytes may come in
    // several pieces, so this waits for the full text.
    WAIT_EQ(received, bytes);

    // Text that is no number must fail before a connection is opened, which the connection count
    // at the end confirms.
    printer.printerPort = u"abc"_s;
    const ModeSend bad = send(printer, bytes);
    ASSERT_FALSE(bad.result.ok());
    EXPECT_EQ(bad.result.error->kind(), PrintError::Kind::BadPort);
    EXPECT_FALSE(printErrorMessage(*bad.result.error).isEmpty());
    // The next good job arrives right after the first: the bad one sent nothing.
    printer.printerPort = QString::number(listener.serverPort());
    EXPECT_TRUE(send(printer, bytes).result.ok());
    WAIT_EQ(received, bytes + bytes);
    EXPECT_EQ(connections, 2);
}

TEST(SendByMode, UsbRecordIsASpoolerJobOnItsPrinterName)
{
    auto spooler = std::make_shared<RecordingSpooler>();
    // The service hands out the very spooler the test holds, so what the job wrote can be read
    // afterwards.
    PlatformService service({ .spooler = [&] { return spooler; } });
    Printer printer;
    printer.mode = PrintMode::USB;
    printer.printerName = u"POS-80"_s;
    EXPECT_TRUE(send(printer, "abc", service).result.ok());
    EXPECT_EQ(spooler->printerName, u"POS-80"_s);
    EXPECT_EQ(spooler->written, QByteArray("abc"));

    // From here the spooler reports a failure, which must arrive as an error in the result.
    spooler->failing = u"OpenPrinterW"_s;
    const ModeSend failed = send(printer, "abc", service);
    ASSERT_FALSE(failed.result.ok());
    EXPECT_EQ(failed.result.error->kind(), PrintError::Kind::Spooler);
}

TEST(SendByMode, BluetoothRecordWithoutAPrinterAsksForOne)
{
    // Fixes the outcome of the second job below, whether or not the machine running the test has
    // Bluetooth.
    PlatformService service({ .links = { .hasBluetoothAdapter = [] { return false; } } });
    Printer printer; // a fresh record is BLUETOOTH, without an address
    int asked = 0;
    // The picker returns nothing, as when it is closed without a choice, and the job ends as
    // NoDevice.
    const ModeSend closed
        = send(printer, "abc", service, [&]() -> QCoro::Task<std::optional<BluetoothDevice>> {
              ++asked;
              co_return std::nullopt;
          });
    EXPECT_EQ(asked, 1);
    ASSERT_FALSE(closed.result.ok());
    EXPECT_EQ(closed.result.error->kind(), PrintError::Kind::NoDevice);

    const ModeSend picked
        = send(printer, "abc", service, [&]() -> QCoro::Task<std::optional<BluetoothDevice>> {
              co_return BluetoothDevice { u"POS-58"_s, u"00:11:22:33:44:55"_s };
          });
    // The chosen device is returned beside the result even though the print itself fails.
    ASSERT_TRUE(picked.picked.has_value());
    EXPECT_EQ(picked.picked->address, u"00:11:22:33:44:55"_s);
    // The picked printer was tried: this machine has no adapter.
    EXPECT_EQ(picked.result.error->kind(), PrintError::Kind::NoAdapter);
}

TEST(PageFormats, SizeChoosesThePage)
{
    Printer p;
    // Only the roll sizes take these two values. The sheets keep their own, so a4 stays 841.8898
    // high with a left margin of 56.6929.
    p.pageHeight = 400;
    p.marginLeft = 3;
    struct Case
    {
        QString size;
        double width;
        double height;
        double marginLeft;
        double marginBottom;
    };
    for (const Case &c : {
             // Figures are in points, 72 to the inch: 161.5748 is 57 mm / 25.4 * 72, and 226.7717
             // is 80 mm.
             Case { u"mm58"_s, 161.5748, 400, 3, 0 },
             Case { u"mm72"_s, 226.7717, 400, 3, 0 },
             Case { u"mm80"_s, 226.7717, 400, 3, 0 },
             Case { u"a4"_s, 595.2756, 841.8898, 56.6929, 0 },
             Case { u"a5"_s, 419.5276, 595.2756, 56.6929, 56.6929 },
             Case { u"a6"_s, 297.6378, 419.5276, 28.3465, 28.3465 },
             Case { u"a3"_s, 841.8898, 1190.5512, 56.6929, 56.6929 },
             Case { u"letter"_s, 612, 792, 72, 72 },
             Case { QString(), 595.2756, 841.8898, 56.6929, 56.6929 },
             Case { u"mm60"_s, 595.2756, 841.8898, 56.6929, 56.6929 },
         }) {
        p.size = c.size;
        const pdf::PageFormat f = pageFormatFor(p);
        // The comparison allows only a few units in the last place, so the page table must hold
        // these four-decimal figures, not a finer conversion.
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.size.toStdString();
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.size.toStdString();
        EXPECT_DOUBLE_EQ(f.margins.left, c.marginLeft) << c.size.toStdString();
        // Empty and unknown sizes get the a4 width and height, but a bottom margin of 56.6929
        // where a4 has 0.
        EXPECT_DOUBLE_EQ(f.margins.bottom, c.marginBottom) << c.size.toStdString();
    }
    // An unknown size counts as a roll here, although its page above has the dimensions of a
    // sheet.
    p.size = u"mm60"_s;
    EXPECT_TRUE(isRollSize(p));
}

// Every failure a print can end in has a French message in the program's own table.
TEST(SendByMode, EveryFailureMessageIsTranslatedIntoFrench)
{
    using K = PrintError::Kind;
    Translator *translator = Translator::instance();
    ASSERT_TRUE(translator->loadTables());
    translator->setLanguage(QStringLiteral("fr_FR"));
    QStringList untranslated;
    for (K kind : { K::Unencodable, K::BadBarcode, K::Spooler, K::BadPort, K::Connection, K::Write,
             K::NoAdapter, K::Bluetooth, K::NoDevice, K::Layout, K::TooLong }) {
        // The detail is the same in both languages, so a difference can only come from the message
        // around it.
        const PrintError error(kind, QStringLiteral("cannot encode € here"));
        translator->setLanguage(QStringLiteral("en_US"));
        const QString english = printErrorMessage(error);
        translator->setLanguage(QStringLiteral("fr_FR"));
        if (printErrorMessage(error) == english)
            untranslated.append(english);
    }
    // The translator is shared, so its tables and language are cleared for the cases that follow.
    translator->clearTables();
    translator->setLanguage(QString());
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u" | ").toStdString();
}
