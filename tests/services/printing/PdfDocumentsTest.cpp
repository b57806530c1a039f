/*
 * Builds invoices, delivery slips and stock labels as PDFs and checks them from two sides. The
 * bytes are written to a file and read back as page counts, sizes and page text; the laid-out
 * document gives its texts as a list, for exact matches. Small builders make the records, so the
 * expected page counts follow from the number of lines. Tests that print through a job or
 * buildPdf() create a PreviewCatcher first, because the PDF reaches them through the preview hook,
 * while build() returns the bytes directly.
 */
#include "services/printing/DeliverySlip.h"
#include "services/printing/Invoice.h"
#include "services/printing/PdfParts.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/StockLabel.h"

#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "models/stocks/Stock.h"
#include "platform/print/PdfTools.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A record as the settings page stores it: read defaults, an office printer.
Printer officePrinter(const QString &size)
{
    // Going through fromJson with an empty object gives the fields not set below the values that
    // reading a record without them gives.
    const JsonDoc doc = JsonDoc::parse(QByteArrayLiteral("{}"));
    Printer p = Printer::fromJson(doc.root());
    p.type = u"OFFICE"_s;
    p.size = size;
    p.shopName = u"Chez Awa"_s;
    p.footerNotes = u"Goods sold are not returned."_s;
    return p;
}

// Each line is 2 x 1500 = 3000. The number in the name lets a test tell which page a line landed
// on.
OrderProduct invoiceLine(int n)
{
    OrderProduct line(2, 1500, 3000);
    line.productName = u"Article %1"_s.arg(n);
    return line;
}

// Both totals are set by hand to 3000 per line and must keep in step with invoiceLine: 25 lines
// give 75000. With no lines the product list is set but empty, which differs from an order that
// has no list.
Order invoiceOrder(int lines)
{
    Order o;
    o.reference = u"A-7"_s;
    o.id = 345;
    o.shopId = 12;
    QList<OrderProduct> products;
    for (int i = 1; i <= lines; ++i)
        products.append(invoiceLine(i));
    o.products = products;
    o.total = 3000.0 * lines;
    o.orderTotal = o.total;
    Customer customer;
    customer.name = u"Jane Doe"_s;
    o.customer = customer;
    return o;
}

// Catches what would open the preview.
class PreviewCatcher
{
public:
    // The hook captures this object's address, so the catcher must stay where it was built for as
    // long as the hook is installed.
    PreviewCatcher()
    {
        PdfPreviews::installHook([this](const PdfPreview &p) { previews.append(p); });
    }
    // Clears the hook so that a later preview cannot reach a destroyed catcher. No earlier hook is
    // put back, so catchers cannot be nested.
    ~PreviewCatcher() { PdfPreviews::installHook({}); }
    QList<PdfPreview> previews;
};

// Blocks until the coroutine is done, so that the tests can stay ordinary functions.
PrintOutcome finish(QCoro::Task<PrintOutcome> task)
{
    return QCoro::waitFor(task);
}

class PdfDocuments : public PdfFile
{
protected:
    // Width and height of a page, as pdfinfo reads them.
    QSizeF pageSize(const QString &path, int page = 1)
    {
        // Passing the page as both first and last limits the output to it, and makes pdfinfo print
        // its number in the size line, which the pattern below relies on.
        const QString out
            = run(u"pdfinfo"_s, { u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), path });
        // A line such as "Page 1 size: 595.28 x 841.89 pts" yields 595.28 and 841.89, both in
        // points.
        const QRegularExpressionMatch m
            = QRegularExpression(u"Page\\s+%1 size:\\s*([\\d.]+) x ([\\d.]+)"_s.arg(page)).match(out);
        // Without a match the size is invalid, -1 by -1, so a comparison with a real page size
        // fails.
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    // Reads the last row of the one shared service, or gives an empty text when there are no rows.
    QString lastMessage() const
    {
        MessageService *m = MessageService::instance();
        const int rows = m->rowCount();
        return rows ? m->data(m->index(rows - 1), MessageService::MessageRole).toString() : QString();
    }
};

} // namespace

TEST_F(PdfDocuments, AnOfficeOrderOnA4IsAnInvoiceInPageGroups)
{
    PreviewCatcher catcher;
    Printer printer = officePrinter(u"a4"_s);
    // 25 lines in groups of 10 make 10 + 10 + 5, hence the three pages expected below.
    printer.itemsPerPage = 10;
    const PrintOutcome outcome = finish(printer.printOrder(invoiceOrder(25)));
    EXPECT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome.sent) << "nothing goes to a receipt printer";
    ASSERT_EQ(catcher.previews.size(), 1);
    const PdfPreview &preview = catcher.previews.first();
    EXPECT_EQ(preview.initialFormat, u"A4"_s);
    EXPECT_TRUE(preview.formats.contains(u"Roll57"_s));

    const QString path = writeBytes(preview.bytes);
    EXPECT_EQ(info(path, u"Pages"_s).toInt(), 3);
    EXPECT_EQ(info(path, u"Title"_s), u"A-7 Jane Doe"_s);
    for (int page = 1; page <= 3; ++page) {
        const QSizeF size = pageSize(path, page);
        // 210 x 297 mm at 72 points to the inch: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 =
        // 841.89.
        EXPECT_NEAR(size.width(), 595.28, 0.01);
        EXPECT_NEAR(size.height(), 841.89, 0.01);
        const QString text = pageText(path, page);
        EXPECT_TRUE(text.contains(u"INVOICE"_s)) << page;
        EXPECT_TRUE(text.contains(u"(%1/3)"_s.arg(page))) << page;
        // Comparing with page == 3 checks both ways: the totals must be on the last page and
        // absent from the first two.
        EXPECT_EQ(text.contains(u"Sub Total:"_s), page == 3) << page;
        EXPECT_EQ(text.contains(u"Terms & Conditions"_s), page == 3) << page;
    }
    EXPECT_TRUE(pageText(path, 3).contains(u"Article 25"_s));
    EXPECT_FALSE(pageText(path, 3).contains(u"Article 20 "_s));
}

TEST_F(PdfDocuments, RollSizesGiveOneNarrowFlowingPage)
{
    struct Case
    {
        QString size;
        double width;
    };
    // The widths are in points: 161.57 is 57 mm, which is what mm58 gives, and 226.77 is 80 mm.
    for (const Case &c : { Case { u"mm58"_s, 161.57 }, Case { u"mm80"_s, 226.77 } }) {
        Printer printer = officePrinter(c.size);
        // Tall enough for the whole receipt; the 300 used further down is not, and makes the roll
        // continue on a second page.
        printer.pageHeight = 2000;
        printer.itemsPerPage = 0; // no effect on a roll
        printer.showQrcode = true;
        printer.showBarcode = true;
        Invoice invoice(invoiceOrder(3), printer);
        const PdfPreview built = invoice.build();
        const QString path = writeBytes(built.bytes);
        EXPECT_EQ(info(path, u"Pages"_s).toInt(), 1) << c.size.toStdString();
        EXPECT_NEAR(pageSize(path).width(), c.width, 0.01) << c.size.toStdString();
        const QString text = pageText(path, 1);
        EXPECT_TRUE(text.contains(u"INVOICE"_s));
        EXPECT_TRUE(text.contains(u"Summary"_s));
        // The list must hold an element equal to the whole text, a stricter check than finding a
        // part of the page text as above.
        const QStringList texts
            = pdf::layOut(invoice.document(), printdoc::documentFonts()).pages.first().texts();
        EXPECT_TRUE(texts.contains(u"Article 3"_s));
    }
    // A roll shorter than the receipt continues on pages of the same size.
    Printer shortRoll = officePrinter(u"mm58"_s);
    shortRoll.pageHeight = 300;
    const QString path = writeBytes(Invoice(invoiceOrder(8), shortRoll).build().bytes);
    EXPECT_GE(info(path, u"Pages"_s).toInt(), 2);
    EXPECT_NEAR(pageSize(path, 2).height(), 300, 0.01);
}

TEST_F(PdfDocuments, WhatTheRecordLeavesOpenStillGivesADocument)
{
    const auto pages = [this](const Printer &printer, const Order &order) {
        return info(writeBytes(Invoice(order, printer).build().bytes), u"Pages"_s).toInt();
    };
    Printer printer = officePrinter(u"a4"_s);
    // Neither value can divide the lines into groups, so all 12 stay in one page set. That set may
    // still flow over several sheets, which is why the page count has only a lower bound.
    for (const qint64 n : { qint64(0), qint64(-3) }) {
        printer.itemsPerPage = n;
        const Invoice invoice(invoiceOrder(12), printer);
        EXPECT_EQ(invoice.document().pageSets.size(), 1) << "every line in one group";
        EXPECT_GE(pages(printer, invoiceOrder(12)), 1);
    }

    // The loop above leaves itemsPerPage at -3, so it is set again before the next case.
    printer.itemsPerPage = 10;
    const QString path = writeBytes(Invoice(invoiceOrder(0), printer).build().bytes);
    EXPECT_EQ(info(path, u"Pages"_s).toInt(), 1) << "an order without lines is one sheet";
    EXPECT_TRUE(pageText(path, 1).contains(u"Sub Total:"_s));

    for (const qint64 share : { qint64(0), qint64(12), qint64(-4) }) {
        printer.tableTotalSize = share;
        EXPECT_EQ(pages(printer, invoiceOrder(3)), 1) << share;
    }
    // These settings are combined in one build: two colour texts that are no hex colours ("#12"
    // has two digits), a logo file that exists but holds no picture, and a template path with no
    // file behind it. The invoice must still come out as one page.
    printer.tableTotalSize = 5;
    printer.stripeColor = u"not a colour"_s;
    printer.pageColor = u"#12"_s;
    QFile broken(filePath(u"logo.png"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes out the buffered bytes before the invoice opens the file by its name.
    broken.close();
    printer.logo = broken.fileName();
    printer.template_ = filePath(u"missing.png"_s);
    EXPECT_EQ(pages(printer, invoiceOrder(3)), 1);
}

TEST_F(PdfDocuments, ADocumentOverTheTwentyPageLimitIsToldAndNotOpened)
{
    PreviewCatcher catcher;
    Printer printer = officePrinter(u"a4"_s);
    // 700 lines fit in one group of 1000, so the page count grows from the flow of the table and
    // not from grouping.
    printer.itemsPerPage = 1000;
    Invoice invoice(invoiceOrder(700), printer);
    QCoro::Task<bool> built = invoice.buildPdf();
    // Going over the limit is reported as false plus a message, not as an exception.
    EXPECT_FALSE(QCoro::waitFor(built));
    EXPECT_TRUE(catcher.previews.isEmpty());
    EXPECT_TRUE(lastMessage().contains(u"20 pages"_s)) << lastMessage().toStdString();
}

TEST_F(PdfDocuments, TheInvoiceTableAndTotalsFollowTheOrder)
{
    Printer printer = officePrinter(u"a4"_s);
    Order order = invoiceOrder(2);
    // The two zeros are treated differently: a reduction of 0 keeps its row, while a transport of
    // 0 drops the delivery fee.
    order.reduction = 0;
    order.transport = 0;
    order.advanced = true;
    order.orderTotal = 6000;
    Invoice invoice(order, printer);
    const pdf::LaidOutDocument laidOut = pdf::layOut(invoice.document(), printdoc::documentFonts());
    ASSERT_EQ(laidOut.pages.size(), 1);
    const QStringList texts = laidOut.pages.first().texts();
    EXPECT_TRUE(texts.contains(u"Discount:"_s)) << "a discount of 0 still shows";
    EXPECT_FALSE(texts.contains(u"Delivery fee:"_s));
    EXPECT_TRUE(texts.contains(u"Advanced:"_s)) << "nothing paid of 6000";
    EXPECT_TRUE(texts.contains(u"Bill To:"_s));
    EXPECT_TRUE(texts.contains(u"Jane Doe"_s));
    EXPECT_TRUE(texts.contains(u"Chez Awa"_s));
    EXPECT_FALSE(texts.join(u' ').contains(u"(1/1)"_s)) << "one sheet has no page text";

    // Product details: the title, the SKU, an empty line, then the stock's asset codes.
    printer.showProductDetails = true;
    // Works on a copy, so that the order with two lines is still there for the header check at the
    // end.
    Order detailed = order;
    OrderProduct withAssets(1, 500, 500);
    withAssets.stock = readJson<Stock>(QByteArrayLiteral(
        R"({"id": 9, "sku": "A1", "trackables": [{"id": 1, "code": "T1"}, {"id": 2, "code": "T2"}]})"));
    detailed.products = QList<OrderProduct> { withAssets };
    const QStringList details
        = pdf::layOut(Invoice(detailed, printer).document(), printdoc::documentFonts()).pages.first().texts();
    const OrderProduct &line = detailed.products->first();
    // With an empty SKU the expected text below would no longer prove that the SKU is printed.
    ASSERT_FALSE(line.getSku().isEmpty());
    EXPECT_TRUE(details.contains(line.getTitle() + u'\n' + line.getSku() + u"\n\nT1\nT2"_s))
        << details.join(u'|').toStdString();
    printer.showProductDetails = false;

    // Despite its name, this switch removes the head of the invoice, with its title and customer
    // block, and leaves the column titles of the table.
    printer.showTableHeader = false;
    const QStringList bare
        = pdf::layOut(Invoice(order, printer).document(), printdoc::documentFonts()).pages.first().texts();
    EXPECT_FALSE(bare.contains(u"INVOICE"_s));
    EXPECT_FALSE(bare.contains(u"Bill To:"_s));
    EXPECT_TRUE(bare.contains(u"Label"_s)) << "the table keeps its header row";
}

TEST_F(PdfDocuments, AnOfficeDeliveryIsASlipInPageGroups)
{
    PreviewCatcher catcher;
    Printer printer = officePrinter(u"a4"_s);
    Delivery delivery;
    delivery.reference = u"D-9"_s;
    delivery.customerName = u"Paul"_s;
    delivery.totalAmount = 4000;
    QList<DeliveryProduct> lines;
    // itemsPerPage is not set in this test, so three pages for 25 lines rest on the value an empty
    // record gives.
    for (int i = 1; i <= 25; ++i) {
        DeliveryProduct line;
        line.quantity = 1;
        line.productName = u"Colis %1"_s.arg(i);
        lines.append(line);
    }
    delivery.products = lines;
    const PrintOutcome outcome = finish(printer.printDeliveryLabel(delivery));
    EXPECT_TRUE(outcome.ok());
    ASSERT_EQ(catcher.previews.size(), 1);
    const QString path = writeBytes(catcher.previews.first().bytes);
    EXPECT_EQ(info(path, u"Pages"_s).toInt(), 3);
    EXPECT_EQ(info(path, u"Title"_s), u"D-9 Paul"_s);
    EXPECT_TRUE(pageText(path, 2).contains(u"DELIVERY SLIP"_s));
    EXPECT_TRUE(pageText(path, 2).contains(u"(2/3)"_s));
    EXPECT_FALSE(pageText(path, 2).contains(u"Total:"_s));
    EXPECT_TRUE(pageText(path, 3).contains(u"Total:"_s));

    // The same printer now prints on a roll, where the lines are not split into page groups.
    printer.size = u"mm80"_s;
    printer.pageHeight = 3000;
    const QString roll = writeBytes(DeliverySlip(delivery, printer).build().bytes);
    EXPECT_EQ(info(roll, u"Pages"_s).toInt(), 1);
    EXPECT_TRUE(pageText(roll, 1).contains(u"Colis 25"_s)) << "a roll lists every line";
}

TEST_F(PdfDocuments, StockLabelsFillAFourColumnGridOnA4Sheets)
{
    PreviewCatcher catcher;
    Printer printer = officePrinter(u"a5"_s);
    // Zero paddings keep the expected cell width independent of the defaults.
    printer.paddingLeft = printer.paddingRight = printer.paddingTop = 0;
    printer.paddingBottom = 0;
    printer.showCodeBarcode = true;
    printer.showSKUBarcode = true;
    printer.showStockTitle = true;
    QList<Stock> stocks;
    for (int i = 1; i <= 100; ++i) {
        Stock s;
        s.code = u"C-%1"_s.arg(i);
        // One SKU has lowercase letters, which Code 39 lacks. As the seventh label it falls on the
        // first sheet.
        s.sku = i == 7 ? u"lower-case"_s : u"SKU%1"_s.arg(i);
        stocks.append(s);
    }
    StockLabel labels(stocks, printer);
    EXPECT_NEAR(labels.cellWidth(), 114.47, 0.01);
    EXPECT_TRUE(QCoro::waitFor(labels.buildPdf()));
    ASSERT_EQ(catcher.previews.size(), 1);
    EXPECT_EQ(catcher.previews.first().initialFormat, u"A5"_s)
        << "only the preview's format follows the size";
    EXPECT_TRUE(catcher.previews.first().title.startsWith(u"stocks-"_s));
    const QString path = writeBytes(catcher.previews.first().bytes);
    EXPECT_EQ(info(path, u"Pages"_s).toInt(), 7);
    EXPECT_NEAR(pageSize(path).width(), 595.28, 0.01);
    EXPECT_TRUE(pageText(path, 1).contains(u"lower-case"_s)) << "a SKU Code 39 cannot hold prints as text";

    const pdf::LaidOutDocument laidOut = pdf::layOut(labels.document(), printdoc::documentFonts());
    ASSERT_EQ(laidOut.pages.size(), 7);
    // The anchored pattern counts codes and leaves out SKU texts. Four columns by four rows hold
    // 16 labels, so six sheets take 96 and the seventh gets the last 4.
    EXPECT_EQ(laidOut.pages.last().texts().filter(QRegularExpression(u"^C-\\d+$"_s)).size(), 4);

    printer.paddingLeft = printer.paddingRight = 400;
    // Here build() throws, unlike the page limit, which buildPdf() answers with false.
    EXPECT_THROW(StockLabel(stocks, printer).build(), PrintError);
}

TEST(PdfColours, HexTextsWithOptionalHashAndThreeSixOrEightDigits)
{
    struct Case
    {
        QString text;
        QColor color;
    };
    // Three digits are doubled, so "#abc" is aa, bb, cc. With eight digits alpha comes last:
    // 11223344 has alpha 0x44, whereas QColor's own eight-digit form puts alpha first. A colour
    // name such as "blue" gives the invalid colour, though QColor itself knows it.
    for (const Case &c :
        { Case { u"#abc"_s, QColor(0xaa, 0xbb, 0xcc) }, Case { u"f9d84b"_s, QColor(0xf9, 0xd8, 0x4b) },
            Case { u"11223344"_s, QColor(0x11, 0x22, 0x33, 0x44) }, Case { u""_s, QColor() },
            Case { u"#12345"_s, QColor() }, Case { u"blue"_s, QColor() } }) {
        EXPECT_EQ(printdoc::colorOf(c.text), c.color) << c.text.toStdString();
    }
    EXPECT_EQ(printdoc::colorOrBlack(u""_s), QColor(Qt::black));
}
