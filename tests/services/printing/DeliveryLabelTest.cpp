/*
 * Builds delivery labels as printer bytes and reads them back through interpretEscPos at 32
 * characters a line, so the checks are on what the paper would show. Text is compared through
 * escLines and the QR code through qrOf; only the label's ending and its size are checked on the
 * raw bytes.
 */
#include "services/printing/DeliveryLabel.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/Printer.h"

#include "platform/print/EscPosInterpreter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the first QR code's text, or an empty string when none was printed, which then fails the
// comparison with the expected path.
QString qrOf(const QList<EscEvent> &events)
{
    for (const EscEvent &e : events)
        if (e.kind == EscEvent::Kind::Qr)
            return e.text;
    return {};
}

} // namespace

TEST(DeliveryLabel, ReceiverTextsKeepTheirLastTenCharacters)
{
    Printer p;
    DeliveryLabelInput d;
    d.receiver = DeliveryLabelInput::Receiver { u"Marie-Claire Ondoua"_s, u"+237699001122"_s, QString() };
    d.reference = u"R12"_s;
    const QStringList lines = escLines(interpretEscPos(buildDeliveryLabel(p, d), 32));
    EXPECT_TRUE(lines.contains(u"ire Ondoua"_s))
        << lines.join(u'|').toStdString(); // 19 characters: the first 9 go
    EXPECT_TRUE(lines.contains(u"7699001122"_s));
    d.receiver->name = u"Awa Ngono!"_s; // exactly ten
    EXPECT_TRUE(escLines(interpretEscPos(buildDeliveryLabel(p, d), 32)).contains(u"Awa Ngono!"_s));
}

TEST(DeliveryLabel, QrPathPaymentStatusAndEnd)
{
    Printer p;
    p.showQrcode = true;
    p.showDeliveryPaymentStatus = true;
    DeliveryLabelInput d;
    d.shopId = 12;
    d.reference = u"R12"_s;
    // An id of 0 counts as no id, so the QR path falls back to the reference; with 35 below, the
    // id takes its place.
    d.id = 0;
    d.totalAmount = 5000;
    d.totalPayments = 2000;
    QList<EscEvent> events = interpretEscPos(buildDeliveryLabel(p, d), 32);
    EXPECT_EQ(qrOf(events), u"/businesses/12/deliveries/R12"_s);
    EXPECT_TRUE(escLines(events).contains(u"NOT PAID"_s));
    d.id = 35;
    d.totalPayments = 5000;
    events = interpretEscPos(buildDeliveryLabel(p, d), 32);
    EXPECT_EQ(qrOf(events), u"/businesses/12/deliveries/35"_s);
    EXPECT_FALSE(escLines(events).contains(u"NOT PAID"_s));
    // The literal is split after \x1B because e is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    EXPECT_TRUE(buildDeliveryLabel(p, d).endsWith(QByteArray("-\n\n\n\x1B"
                                                             "e\x06\x1B@")));

    p.showBarcode = true;
    // The id is still 35, so the throw shows that the barcode is made from the reference even
    // where the QR path uses the id.
    d.reference = u"r12"_s;
    EXPECT_THROW(buildDeliveryLabel(p, d), PrintError) << "lower case has no Code 39";
}

// The buyer writes the address and the note: a label prints a bounded part
// of each, as a receipt does, and of the lines, never meters of paper.
TEST(DeliveryLabel, LongTextsAndManyLinesAreBounded)
{
    Printer p;
    p.shopName = QString(1000, u'N');
    DeliveryLabelInput d;
    d.reference = u"R12"_s;
    d.address = QString(100000, u'a');
    d.description = u"Call me\n"_s.repeated(10000);
    d.cityName = QString(5000, u'c');
    d.quarterName = QString(5000, u'q');
    // Of 2000 lines, 1940 are summed up, so 60 are printed. The titles alone hold two million
    // characters, against a label of under 40,000 bytes.
    d.lines = QList<DeliveryLabelInput::Line>(2000, { 1, QString(1000, u't') });
    const QByteArray bytes = buildDeliveryLabel(p, d);
    EXPECT_LT(bytes.size(), 40000);
    const QString all = escLines(interpretEscPos(bytes, 32)).join(u'\n');
    EXPECT_EQ(all.count(u"Call me"_s), receiptBounds::noteLines);
    EXPECT_EQ(all.count(u"1 - "_s), receiptBounds::lines);
    EXPECT_TRUE(all.contains(u"And 1940 more items"_s)) << qPrintable(all.right(500));
    EXPECT_TRUE(all.contains(u"a..."_s));
}
