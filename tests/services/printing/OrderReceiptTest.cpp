/*
 * Builds order receipts and checks them both as exact bytes and as the lines a printer would show.
 * The first test compares against stored golden files and sends the bytes through sendByMode to a
 * loopback printer; the others interpret the built bytes directly. They share fixtureOrder and
 * goldenReceiptPrinter and change single values from there, so a change to either also alters the
 * bytes that the golden files must match. Widths go in pairs: 32 characters for 58 mm paper and 48
 * for 80 mm.
 */
#include "services/printing/OrderReceipt.h"
#include "ReceiptFixtures.h"
#include "services/printing/Printer.h"
#include "services/printing/SendByMode.h"

#include "core/format/Format.h"
#include "core/json/JsonDoc.h"
#include "platform/print/EscPosInterpreter.h"
#include "support/GoldenFile.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The amounts agree with each other: the lines add up to 3000 + 2500 + 300 = 5800, less 300 and
// plus 1000 for transport gives 6500, and 10000 in cash returns 3500. The single-digit date and
// time show that the receipt pads neither, as in "3/4/2026 9:5".
ReceiptOrder fixtureOrder()
{
    ReceiptOrder o;
    o.reference = u"A-7"_s;
    o.id = 345;
    o.shopId = 12;
    o.createdAt = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    o.branchCode = u"DLA-1"_s;
    o.lines = QList<ReceiptLine> { { u"Savon noir"_s, 2, 1500, 3000 },
        { u"Huile de palme 1L"_s, 1, 2500, 2500 }, { u"Sac"_s, 3, 100, 300 } };
    o.total = 5800;
    o.reduction = 300;
    o.transport = 1000;
    o.orderTotal = 6500;
    o.cashReceived = 10000;
    o.cashReturned = 3500;
    o.paymentMethod = u"MTNMOMO"_s;
    o.paymentMethodText = u"MTN Mobile Money"_s;
    o.customer = ReceiptOrder::Customer { u"Awa"_s, u"+237 600 000 000"_s };
    return o;
}

// An amount as the receipt prints it.
QString printed(double amount)
{
    QString text = formatPrice(u"F"_s, amount);
    // Locales may group digits with a narrow no-break space or a thin space; the receipt prints
    // plain spaces, so both are replaced before comparing.
    text.replace(QChar(0x202F), u' ').replace(QChar(0x2009), u' ');
    return text;
}

} // namespace

TEST(OrderReceipt, NetworkPrinterReceivesTheGoldenReceipt)
{
    for (const auto &[size, chars] : { std::pair { u"mm58"_s, 32 }, std::pair { u"mm80"_s, 48 } }) {
        SCOPED_TRACE(size.toStdString());
        const QByteArray bytes = buildOrderReceipt(goldenReceiptPrinter(size), fixtureOrder(), u"en"_s);
        QFile file(goldenReceiptPath(size));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray expected = file.readAll();
        // Keeps the differing bytes before the checks below can end the test, so that they can be
        // compared with the golden file.
        if (bytes != expected)
            keepActualBytes(file.fileName(), bytes);

        // Through the record's own send, to a loopback printer.
        LoopbackPrinter loopback;
        ASSERT_TRUE(loopback.start());
        // A reference, not a copy: the bytes arrive later, while the event loop runs inside the
        // waits.
        const QByteArray &received = loopback.received;
        Printer printer = goldenReceiptPrinter(size);
        loopback.aim(printer);
        QCoro::Task<ModeSend> send = sendByMode(printer, bytes);
        EXPECT_TRUE(QCoro::waitFor(send).result.ok());
        // A finished send doesn't mean that the receiving end has read everything, so the test
        // waits for the full length before comparing contents.
        WAIT_EQ(received.size(), expected.size());
        EXPECT_EQ(received.toHex(' ').toStdString(), expected.toHex(' ').toStdString());

        EXPECT_TRUE(received.startsWith("\x1B@"));
        EXPECT_TRUE(received.endsWith(QByteArray("\n\n\n\n\n\x1DV0\x1B"
                                                 "e\x06\x1B@")));
        const QList<EscEvent> events = interpretEscPos(received, chars);
        const QStringList lines = escLines(events);
        EXPECT_TRUE(lines.first().contains(u"Chez Awa"_s));
        EXPECT_TRUE(events.at(1).style.height == 2 && events.at(1).style.width == 2)
            << "the shop name at size 2";
        // Finds the first line that starts with a label. Without a match it gives an empty string,
        // so the check fails instead of reading past an empty list.
        const auto line = [&](const QString &start) {
            const QStringList found
                = lines.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(start)));
            return found.isEmpty() ? QString() : found.first();
        };
        EXPECT_TRUE(line(u"Order Ref"_s).endsWith(u"#A-7"_s));
        // A row fills the paper's whole width, with the label at the left edge and the value at
        // the right.
        EXPECT_EQ(line(u"Order Ref"_s).size(), chars);
        // "Order Date:" is longer than its column on 58 mm paper and wraps.
        EXPECT_TRUE(line(u"Order Date"_s).endsWith(u"3/4/2026 9:5"_s)) << line(u"Order Date"_s).toStdString();
        EXPECT_TRUE(line(u"Branch:"_s).endsWith(u"DLA-1"_s));
        EXPECT_TRUE(lines.contains(u"Huile de palme 1L"_s));
        EXPECT_TRUE(line(u"2 x "_s).endsWith(printed(3000))) << line(u"2 x "_s).toStdString();
        // Counts the lines, not the pieces: the quantities 2, 1 and 3 would add up to 6.
        EXPECT_TRUE(line(u"Number of items"_s).endsWith(u"3"_s));
        EXPECT_TRUE(line(u"Delivery fee"_s).endsWith(printed(1000)));
        EXPECT_TRUE(line(u"Total"_s).endsWith(printed(6500)));
        EXPECT_TRUE(line(u"Payment method"_s).endsWith(u"MTN Mobile Money"_s));
        EXPECT_TRUE(line(u"Phone"_s).endsWith(u"+237 600 000 000"_s));
        QString qr, barcode;
        for (const EscEvent &e : events) {
            if (e.kind == EscEvent::Kind::Qr)
                qr = e.text;
            if (e.kind == EscEvent::Kind::Code39)
                barcode = e.text;
        }
        // The QR path uses the reference although the order has an id, and the barcode holds the
        // id. A delivery label does it the other way round.
        EXPECT_EQ(qr, u"/businesses/12/orders/A-7"_s);
        EXPECT_EQ(barcode, u"345"_s);
        // Two empty lines after the last rule for the QR code, then the cut's five.
        const qsizetype lastRule = lines.lastIndexOf(QString(chars, u'-'));
        EXPECT_EQ(lines.size() - lastRule - 1, 7);
    }
}

TEST(OrderReceipt, SectionsFollowTheirSwitches)
{
    Printer p = goldenReceiptPrinter(u"a4"_s); // a sheet size prints on 58 mm paper
    p.showQrcode = p.showBarcode = p.canCut = false;
    p.showDelivery = true;
    p.showCustomer = false;
    ReceiptOrder o = fixtureOrder();
    o.transport = 0;
    // No list at all, which is different from an empty one; the receipt then counts one item.
    o.lines.reset();
    // The delivery type is filled in and its switch is on, so only the hidden customer section can
    // keep it off the paper.
    o.deliveryType = u"home"_s;
    o.deliveryTypeText = u"Home delivery"_s;
    const QList<EscEvent> events = interpretEscPos(buildOrderReceipt(p, o, u"en"_s), 32);
    const QString all = escLines(events).join(u'\n');
    EXPECT_FALSE(all.contains(u"Delivery fee"_s));
    EXPECT_FALSE(all.contains(u"Customer"_s));
    EXPECT_FALSE(all.contains(u"Delivery type"_s)) << "delivery only inside the customer section";
    // The spaces before the 1 and the line break after it keep numbers such as 10 or 21 from
    // matching.
    EXPECT_TRUE(all.contains(QRegularExpression(u"Number of items +1\n"_s))) << "no line list counts one";
    for (const EscEvent &e : events)
        EXPECT_NE(e.kind, EscEvent::Kind::Cut);
}

// Notes of ten thousand lines, titles of a thousand characters and an order
// of two thousand lines print a receipt of a few kilobytes: every text within
// its bound, the lines past the bound summed up, the count still whole. A
// template's notes are cut as it is adopted.
TEST(OrderReceipt, NotesTitlesAndLinesAreBounded)
{
    const QString tenThousandLines = u"Merci\n"_s.repeated(10000);
    Printer p = goldenReceiptPrinter(u"mm58"_s);
    p.headerNotes = tenThousandLines;
    p.footerNotes = tenThousandLines;
    p.shopName = QString(1000, u'N');
    ReceiptOrder o = fixtureOrder();
    // With a quantity of 1 on each line, 60 printed lines leave 1940 for the summary, while the
    // count stays at 2000.
    o.lines = QList<ReceiptLine>(2000, { QString(1000, u't'), 1, 10, 10 });
    const QByteArray bytes = buildOrderReceipt(p, o, u"en"_s);
    EXPECT_LT(bytes.size(), 20000);
    const QStringList lines = escLines(interpretEscPos(bytes, 32));
    const QString all = lines.join(u'\n');
    EXPECT_EQ(all.count(u"Merci"_s), 2 * receiptBounds::noteLines);
    EXPECT_EQ(all.count(u"1 x "_s), receiptBounds::lines);
    EXPECT_TRUE(lines.contains(u"And 1940 more items"_s)) << qPrintable(all.right(2000));
    EXPECT_TRUE(all.contains(QRegularExpression(u"Number of items +2000\n"_s)));
    // Each cut text ends in "...": both notes, the shop's name, the titles printed.
    EXPECT_EQ(all.count(u"..."_s), 3 + receiptBounds::lines);
    // The three dots count towards the title's bound, which leaves titleChars - 3 characters of
    // the title itself.
    EXPECT_TRUE(all.contains(QString(receiptBounds::titleChars - 3, u't') + u"...\n"_s));

    // The doubled backslash puts the JSON escape \n into the text; a bare line break inside a JSON
    // string would not be valid.
    const QByteArray row = "{\"headerNotes\":\"" + QByteArray("Merci\\n").repeated(10000) + "\"}";
    const JsonDoc doc = JsonDoc::parse(row);
    EXPECT_EQ(Printer::fromTemplate(doc.root()).headerNotes.size(), Printer::mostNoteChars);
}

TEST(OrderReceipt, FrenchAmountsPrintAndAnEuroSignIsAnError)
{
    // Holds the current default locale, which belongs to the whole process, so that it can be put
    // back at the end for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Printer p = goldenReceiptPrinter(u"mm80"_s);
    ReceiptOrder o = fixtureOrder();
    o.orderTotal = 1250000;
    QByteArray bytes;
    EXPECT_NO_THROW(bytes = buildOrderReceipt(p, o, u"fr"_s));
    EXPECT_TRUE(escLines(interpretEscPos(bytes, 48)).join(u'\n').contains(printed(1250000)));
    // The check above uses printed() for its expected text, so this one pins that text to a
    // literal; otherwise a wrong format could agree with itself.
    EXPECT_TRUE(printed(1250000).startsWith(u"1 250 000"_s)) << printed(1250000).toStdString();

    p.footerNotes = u"Payable en €"_s;
    // Caught by hand because both the kind and the message matter: the message has to name the
    // character that can't be printed.
    try {
        buildOrderReceipt(p, o, u"fr"_s);
        ADD_FAILURE() << "no error";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.kind(), PrintError::Kind::Unencodable);
        EXPECT_TRUE(printErrorMessage(e).contains(u"€"_s)) << printErrorMessage(e).toStdString();
    }
    QLocale::setDefault(before);
}

// A till's reference made at 10:10:52 on 30 December is 21 characters: on
// 58 mm paper it no longer fits beside its label and once broke in two, so
// neither the buyer nor a search could read it. It now prints whole, on a
// line of its own where it must; a short one stays beside its label.
TEST(OrderReceipt, AReferenceTooLongForItsColumnPrintsWholeOnItsOwnLine)
{
    // The references are 21, 19 and 21 characters long. On 32 columns 19 still fits beside the
    // label and 21 does not; on 48 columns 21 fits as well.
    const struct
    {
        const char16_t *paper;
        int chars;
        const char16_t *reference;
        bool ownLine;
    } cases[] = {
        { u"mm58", 32, u"O202612301010520-LYPR", true },
        { u"mm58", 32, u"O2026123095310-LYPR", false },
        { u"mm80", 48, u"O202612301010520-LYPR", false },
    };
    for (const auto &c : cases) {
        ReceiptOrder o = fixtureOrder();
        o.reference = QString::fromUtf16(c.reference);
        const QStringList lines = escLines(interpretEscPos(
            buildOrderReceipt(goldenReceiptPrinter(QString::fromUtf16(c.paper)), o, u"en"_s), c.chars));
        // Looks for the whole reference within one line, so a reference broken in two is not found
        // and fails the check that follows.
        const auto at = std::find_if(
            lines.begin(), lines.end(), [&](const QString &l) { return l.contains(o.reference); });
        ASSERT_NE(at, lines.end()) << qPrintable(lines.join(u'\n'));
        EXPECT_EQ(at->startsWith(u"Order Ref"_s), !c.ownLine) << qPrintable(*at);
        if (c.ownLine) {
            // The label is expected on the line before, so there has to be one before stepping
            // back.
            ASSERT_NE(at, lines.begin());
            EXPECT_EQ((at - 1)->trimmed(), u"Order Ref"_s);
        }
    }
}
