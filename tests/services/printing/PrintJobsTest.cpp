/*
 * Turns orders, deliveries, stocks and assets into receipt-printer jobs and checks what comes out.
 * The bytes arrive either at a loopback network printer or in a RecordingSpooler that the test
 * shares with the job, and interpretEscPos decodes them into lines, barcodes and QR codes. Its
 * column count has to fit the paper: 32 for mm58, 48 for mm80. The functions that map a record to
 * print input are also checked on their own, and office printers are followed through the preview
 * hook instead.
 */
#include "services/printing/PrintJobs.h"
#include "ReceiptFixtures.h"
#include "services/printing/PdfPreview.h"
#include "services/printing/Printer.h"

#include "core/json/JsonDoc.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "models/delivery/Relay.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "platform/print/EscPosInterpreter.h"
#include "platform/print/RecordingSpooler.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The line has a name of its own and no stock behind it; its total is worked out from quantity and
// price.
OrderProduct freeOrderLine(const QString &title, qint64 quantity, double price)
{
    OrderProduct line(quantity, price, quantity * price);
    line.productName = title;
    return line;
}

// The order of the golden receipts, as the order record holds it.
Order fixtureOrderRecord()
{
    Order o;
    o.reference = u"A-7"_s;
    o.id = 345;
    o.shopId = 12;
    // A fixed time, so that the record is the same on every run and can be compared with stored
    // bytes.
    o.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5))));
    Warehouse branch;
    branch.id = 3;
    branch.code = u"DLA-1"_s;
    o.warehouse = branch;
    o.products = QList<OrderProduct> { freeOrderLine(u"Savon noir"_s, 2, 1500),
        freeOrderLine(u"Huile de palme 1L"_s, 1, 2500), freeOrderLine(u"Sac"_s, 3, 100) };
    // The amounts are typed in and must agree: 2 x 1500 + 2500 + 3 x 100 = 5800, then 5800 - 300 +
    // 1000 = 6500, and 10000 - 6500 = 3500 returned. Changing a line means changing these and the
    // golden receipts too.
    o.total = 5800;
    o.reduction = 300;
    o.transport = 1000;
    o.orderTotal = 6500;
    o.cashReceived = 10000;
    o.cashReturned = 3500;
    o.paymentMethod = u"MTNMOMO"_s;
    Customer customer;
    customer.name = u"Awa"_s;
    customer.phone = u"+237 600 000 000"_s;
    o.customer = customer;
    return o;
}

// Waits for the job to end. An exception thrown by the job comes out of this call, which the test
// of a refused barcode depends on.
PrintOutcome finishPrint(QCoro::Task<PrintOutcome> task)
{
    return QCoro::waitFor(task);
}

// The factory holds a shared pointer and hands out the same spooler at each call, so the test can
// read from its own pointer what the job wrote.
PlatformService spoolingService(std::shared_ptr<RecordingSpooler> spooler)
{
    return PlatformService({ .spooler = [spooler] { return spooler; } });
}

Printer usbReceiptPrinter()
{
    Printer p;
    p.mode = PrintMode::USB;
    p.printerName = u"POS-80"_s;
    return p;
}

// T appears only in the return type, so callers have to name it, as in recordFromText<Stock>(...).
template<class T> T recordFromText(const char *json)
{
    const JsonDoc doc = JsonDoc::parse(QByteArray(json));
    return T::fromJson(doc.root());
}

} // namespace

TEST(PrintJobs, AnOrderRecordPrintsTheGoldenReceiptToANetworkPrinter)
{
    for (const auto &[size, chars] : { std::pair { u"mm58"_s, 32 }, std::pair { u"mm80"_s, 48 } }) {
        SCOPED_TRACE(size.toStdString());
        // A new loopback for each size, so that the bytes of the first receipt do not mix with the
        // second.
        LoopbackPrinter loopback;
        ASSERT_TRUE(loopback.start());
        // A reference and not a copy: the bytes may still be arriving after the print call, and
        // the wait below has to see them grow.
        const QByteArray &received = loopback.received;
        Printer printer = goldenReceiptPrinter(size);
        loopback.aim(printer);

        const PrintOutcome outcome = finishPrint(printer.printOrder(fixtureOrderRecord()));
        EXPECT_TRUE(outcome.ok());
        // After a receipt the printer keeps the order it printed; an office printer does not, as a
        // later test checks.
        ASSERT_TRUE(printer.order.value);
        EXPECT_EQ(printer.order.value->reference, u"A-7"_s);

        const QByteArray expected = goldenReceipt(size);
        // An empty golden receipt would let the wait below succeed at once, with nothing received.
        ASSERT_FALSE(expected.isEmpty());
        // The job can be finished before the receiving side has read all its bytes, so the length
        // is awaited first and the content compared afterwards.
        WAIT_EQ(received.size(), expected.size());
        EXPECT_EQ(received.toHex(' ').toStdString(), expected.toHex(' ').toStdString());

        const QList<EscEvent> events = interpretEscPos(received, chars);
        const QStringList lines = escLines(events);
        // Finds the first line that begins with the given text, which is escaped so that it is
        // taken literally. When there is none the result is empty, and the endsWith checks then
        // fail.
        const auto line = [&](const QString &start) {
            const QStringList found
                = lines.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(start)));
            return found.isEmpty() ? QString() : found.first();
        };
        EXPECT_TRUE(lines.first().contains(u"Chez Awa"_s));
        EXPECT_TRUE(line(u"Order Ref"_s).endsWith(u"#A-7"_s));
        EXPECT_TRUE(line(u"Branch:"_s).endsWith(u"DLA-1"_s));
        for (const QString &title : { u"Savon noir"_s, u"Huile de palme 1L"_s, u"Sac"_s })
            EXPECT_TRUE(lines.contains(title)) << title.toStdString();
        EXPECT_TRUE(lines.contains(u"Summary"_s));
        // Counts the order's lines, not its quantities, which would add up to 2 + 1 + 3 = 6.
        EXPECT_TRUE(line(u"Number of items"_s).endsWith(u"3"_s));
        EXPECT_TRUE(line(u"Payment method"_s).endsWith(u"MTN Mobile Money"_s));
        QString qr;
        for (const EscEvent &e : events)
            if (e.kind == EscEvent::Kind::Qr)
                qr = e.text;
        // The path takes the shop id and the order's reference, not its id 345.
        EXPECT_EQ(qr, u"/businesses/12/orders/A-7"_s);
    }
}

// A customer and a product named with printer commands (a drawer kick, a
// cut): the receipt that reaches the printer is byte for byte the one for
// the same names with spaces in their place.
TEST(PrintJobs, NamesWithControlBytesReachThePrinterAsSpaces)
{
    // Prints the fixture order with the two names replaced and returns the bytes received. It uses
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing.
    const auto printed = [](const QString &customer, const QString &product) {
        LoopbackPrinter loopback;
        EXPECT_TRUE(loopback.start());
        Printer printer = goldenReceiptPrinter(u"mm58"_s);
        loopback.aim(printer);
        Order order = fixtureOrderRecord();
        order.customer->name = customer;
        (*order.products)[0].productName = product;
        EXPECT_TRUE(finishPrint(printer.printOrder(order)).ok());
        const QByteArray &received = loopback.received;
        // The full length is not known here, since the names differ from the golden ones. The last
        // 8 bytes of the golden receipt mark the end, awaited for at most 5000 ms.
        const QByteArray reference = goldenReceipt(u"mm58"_s);
        // The golden receipt's length, give or take the names: wait for the tail.
        EXPECT_TRUE(waits::until([&] { return received.endsWith(reference.right(8)); }, 5000));
        // The deduced return type drops the reference, so the caller gets its own copy before the
        // loopback is destroyed.
        return received;
    };
    // The literal's length is known to the compiler, so the zero in the middle does not end the
    // string.
    const QString kick = u"Awa\x1b\x70\x00\x19\xfa"_s;
    const QString cut = u"Savon\x1dV0\x7f\x9b"_s;
    // The loop swaps each character below 0x20 or from 0x7f to 0x9f for one space, so the length
    // stays the same. The cut name becomes "Savon V0" with two spaces after it; the printable V0
    // remains, as does the 0xfa in the other name.
    QString kickSpaced = kick;
    QString cutSpaced = cut;
    for (QString *text : { &kickSpaced, &cutSpaced })
        for (QChar &c : *text)
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
                c = u' ';
    const QByteArray hostile = printed(kick, cut);
    EXPECT_EQ(hostile.toHex(' ').toStdString(), printed(kickSpaced, cutSpaced).toHex(' ').toStdString());
    // The comparison above only shows that both receipts agree; this looks for the command itself.
    EXPECT_FALSE(hostile.contains("\x1b\x70")) << "no drawer kick";
}

TEST(PrintJobs, TheReceiptReadsPeopleAndDeliveryOfTheOrder)
{
    Order o;
    o.deliveryType = u"relay"_s;
    o.paymentMethod = u"ORANGEMONEY"_s;
    o.advanced = true;
    Payment paid;
    paid.amount = 700;
    paid.status = 2;
    Payment refused;
    // No status is set on this payment, so its 50 must stay out of the total: 700 and not 750.
    refused.amount = 50;
    o.payments = { paid, refused };
    User creator;
    creator.name = u"Binta"_s;
    o.creator = creator;
    User validator;
    validator.name = u"Jules"_s;
    o.validator = validator;
    Relay relay;
    relay.name = u"Point Akwa"_s;
    relay.address = u"Rue Joss"_s;
    o.relay = relay;
    City city;
    city.name = u"Douala"_s;
    o.city = city;

    const ReceiptOrder r = receiptOrderFrom(o);
    // The lines, branch and customer are optional, and stay unset when the order has none.
    EXPECT_FALSE(r.lines) << "an order without a line list keeps none";
    EXPECT_FALSE(r.branchCode);
    EXPECT_FALSE(r.customer);
    EXPECT_EQ(r.creatorName, u"Binta"_s);
    EXPECT_EQ(r.validatorName, u"Jules"_s);
    EXPECT_EQ(r.totalPayments, 700);
    EXPECT_EQ(r.paymentMethodText, u"Orange Money"_s);
    EXPECT_EQ(r.deliveryTypeText, u"Picked a relay point"_s);
    ASSERT_TRUE(r.relay);
    EXPECT_EQ(r.relay->address, u"Rue Joss"_s);
    EXPECT_EQ(r.cityName, u"Douala"_s);
    // The address joins the city with the relay's name; the relay's own address, Rue Joss, is kept
    // apart.
    EXPECT_EQ(r.address, u"Douala - Point Akwa"_s);
}

TEST(PrintJobs, AnOfficePrinterSendsNothingToTheReceiptPrinterButStockAndAssetLabels)
{
    QList<QString> previews;
    // The hook refers to the local list, so it has to be removed before this test returns.
    PdfPreviews::installHook([&](const PdfPreview &p) { previews.append(p.title); });
    auto spooler = std::make_shared<RecordingSpooler>();
    Printer printer = usbReceiptPrinter();
    printer.type = u"OFFICE"_s;
    printer.size = u"a4"_s;
    // The three spaces expected before the codes below match centring at triple width: 32 columns
    // leave room for 10 characters, and both (10 - 3) / 2 and (10 - 4) / 2 come to 3 in whole
    // numbers.
    printer.textSize = u"3"_s;
    PrintOptions options { .service = spoolingService(spooler) };

    const PrintOutcome invoice = finishPrint(printer.printOrder(fixtureOrderRecord(), options));
    EXPECT_TRUE(invoice.ok());
    EXPECT_FALSE(invoice.sent);
    EXPECT_FALSE(printer.order.value) << "the order is kept only for a receipt";
    Delivery delivery;
    delivery.reference = u"D-1"_s;
    EXPECT_TRUE(finishPrint(printer.printDeliveryLabel(delivery, options)).ok());
    // The title is the reference, a space and the customer's name. This delivery has no name, so
    // the space is left at the end.
    EXPECT_EQ(previews, (QList<QString> { u"A-7 Awa"_s, u"D-1 "_s }));
    // Checked before the labels are printed, since those do go to this same spooler.
    EXPECT_TRUE(spooler->calls.isEmpty());

    Trackable asset;
    asset.code = u"T-1"_s;
    EXPECT_TRUE(finishPrint(printer.printTrackable(asset, options)).ok());
    EXPECT_TRUE(escLines(interpretEscPos(spooler->written, 32)).contains(u"   T-1"_s));

    // Drops the asset label, so that the next check decodes the stock label alone.
    spooler->written.clear();
    Stock stock;
    stock.code = u"ST-9"_s;
    const PrintOutcome labels = finishPrint(printer.printStock({ stock }, options));
    ASSERT_TRUE(labels.sent) << "stock labels are receipt-printer labels";
    EXPECT_TRUE(labels.ok());
    EXPECT_TRUE(escLines(interpretEscPos(spooler->written, 32)).contains(u"   ST-9"_s));
    EXPECT_EQ(previews.size(), 2) << "no PDF labels";
    PdfPreviews::installHook({});
}

TEST(PrintJobs, StockAndAssetLabelsReadTheirRecords)
{
    auto spooler = std::make_shared<RecordingSpooler>();
    Printer printer = usbReceiptPrinter();
    printer.textSize = u"1"_s;
    printer.showStockTitle = true;
    printer.showSKUBarcode = true;
    const PrintOptions options { .service = spoolingService(spooler) };

    // The asset's identifier takes the place of the SKU, and the title comes from the product
    // nested two levels down, in the stock's stockable.
    const auto asset = recordFromText<Trackable>(R"({"id": 4, "code": "AS-1", "identifier": "SN 9",
        "stock": {"id": 2, "stockable_type": "product", "stockable": {"id": 8, "title": "Savon", "price": 500}}})");
    const LabelItem item = labelItemFrom(asset);
    EXPECT_EQ(item.code, u"AS-1"_s);
    EXPECT_EQ(item.sku, u"SN 9"_s);
    EXPECT_EQ(item.title, u"Savon"_s);
    // An asset without a stock gives an empty title.
    EXPECT_EQ(labelItemFrom(recordFromText<Trackable>(R"({"id": 5, "code": "AS-2"})")).title, QString());

    EXPECT_TRUE(finishPrint(printer.printTrackable(asset, options)).ok());
    const QList<EscEvent> events = interpretEscPos(spooler->written, 32);
    // Centred in 32 columns: (32 - 5) / 2 = 13 spaces before the five letters.
    EXPECT_TRUE(escLines(events).contains(u"             Savon"_s))
        << escLines(events).join(u'|').toStdString();
    QStringList barcodes;
    for (const EscEvent &e : events)
        if (e.kind == EscEvent::Kind::Code39)
            barcodes.append(e.text);
    // The barcode switch for the code has not been turned on yet, so AS-1 gives no barcode. The
    // space in the identifier is allowed in Code 39.
    EXPECT_EQ(barcodes, QStringList { u"SN 9"_s });

    // A code Code 39 cannot hold stops the job before anything is sent.
    spooler->calls.clear();
    printer.showCodeBarcode = true;
    // The SKU S1 can be encoded, so the lowercase code alone causes the refusal. The PDF labels
    // differ: there an SKU that cannot be encoded is printed as text.
    Stock lower = recordFromText<Stock>(R"({"id": 1, "code": "c-1", "sku": "S1"})");
    EXPECT_THROW(finishPrint(printer.printStock({ lower }, options)), PrintError);
    EXPECT_TRUE(spooler->calls.isEmpty());
}

TEST(PrintJobs, ADeliveryRecordPrintsItsShippingLabel)
{
    Delivery d;
    d.id = 35;
    d.reference = u"R12"_s;
    d.shopId = 12;
    d.totalAmount = 1000;
    Receiver receiver;
    receiver.name = u"Mballa Etoundi Paul"_s;
    receiver.phone = u"+237699000111"_s;
    receiver.address = u"Bonapriso"_s;
    d.receiver = receiver;
    City city;
    city.name = u"Douala"_s;
    d.city = city;
    Quarter quarter;
    quarter.name = u"Akwa"_s;
    d.quarter = quarter;
    DeliveryProduct line;
    line.quantity = 2;
    line.productName = u"Savon"_s;
    d.products = QList<DeliveryProduct> { line };
    Payment paid;
    paid.amount = 400;
    paid.status = 2;
    // This payment has no status and must not count. With it the sum would be 400 + 600 = 1000,
    // the whole amount, and the label would have no reason to say NOT PAID.
    Payment pending;
    pending.amount = 600;
    d.payments = { paid, pending };

    const DeliveryLabelInput input = deliveryLabelFrom(d);
    EXPECT_EQ(input.totalPayments, 400);
    ASSERT_TRUE(input.receiver);
    EXPECT_EQ(input.receiver->address, u"Bonapriso"_s);

    auto spooler = std::make_shared<RecordingSpooler>();
    Printer printer = usbReceiptPrinter();
    printer.size = u"mm80"_s;
    // The QR code and the payment status are switched on because both are looked for below.
    printer.showQrcode = true;
    printer.showDeliveryPaymentStatus = true;
    EXPECT_TRUE(finishPrint(printer.printDeliveryLabel(d, { .service = spoolingService(spooler) })).ok());
    const QList<EscEvent> events = interpretEscPos(spooler->written, 48);
    const QStringList lines = escLines(events);
    // Name and phone are expected as their last 10 characters, "oundi Paul" and "7699000111". Each
    // text must be a line of its own, not a part of one.
    for (const QString &text : { receiver.name.right(10), receiver.phone.right(10), u"Douala"_s, u"Akwa"_s,
             u"Bonapriso"_s, u"2 - Savon"_s, u"NOT PAID"_s, u"R12"_s })
        EXPECT_TRUE(lines.contains(text)) << text.toStdString() << " in " << lines.join(u'|').toStdString();
    QString qr;
    for (const EscEvent &e : events)
        if (e.kind == EscEvent::Kind::Qr)
            qr = e.text;
    // A delivery's path ends with its id 35 and not its reference R12, the reverse of the order's
    // path.
    EXPECT_EQ(qr, u"/businesses/12/deliveries/35"_s);
}
