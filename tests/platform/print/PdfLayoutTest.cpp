/*
 * Lays out small documents with layOut and checks the outcome at three depths: the LaidOutDocument
 * in memory, the written PDF as poppler's tools read it back, and page pixels decoded by ZXing.
 * Tests on the PdfFile fixture write real files into its temporary folder, while the plain
 * PdfLayout tests stay in memory. A document is written or painted with the same Fonts it was laid
 * out with. The table documents come from tableSet, whose footer is a callback that receives the
 * page number and page count.
 */
#include "platform/print/PdfLayout.h"

#include "platform/print/PdfTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

// Has to stand before the ZXing include: the header reads it to make Result::text() return a UTF-8
// std::string, which the barcode test hands to QString::fromStdString.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

using namespace Qt::StringLiterals;
using namespace pdf;

namespace {

const Fonts &roboto()
{
    // Loaded on the first call and kept for the whole process, so later tests share the same
    // faces.
    static const Fonts fonts = Fonts::load();
    return fonts;
}

NodePtr text(const QString &t, double size = 10)
{
    return make(TextNode { t, { .size = size } });
}

// A table of `rows` lines under a footer holding the page text when there is more than one page.
PageSet tableSet(const PageFormat &format, int rows)
{
    PageSet set { .format = format };
    set.footer = [](const PageContext &c) {
        // The node is made even for a single page, only with an empty string; page 2 of 3 gives
        // "(2/3)".
        const QString t = c.pageCount > 1 ? u"(%1/%2)"_s.arg(c.pageNumber).arg(c.pageCount) : QString();
        return make(TextNode { t, {}, Align::Center, 0, true });
    };
    TableNode table { .header = { u"Label"_s, u"QTY"_s, u"Price"_s, u"Total"_s },
        .widths = { 300, 100, 200, 200 } };
    for (int i = 0; i < rows; ++i)
        table.rows.append({ u"Line %1"_s.arg(i + 1), u"2"_s, u"1 500 F"_s, u"3 000 F"_s });
    set.content = { make(GapNode { 0, 40 }), make(table) };
    return set;
}

} // namespace

TEST_F(PdfFile, PageSizesAreExact)
{
    struct Case
    {
        PageFormat format;
        double width;
        double height;
    };
    // Expected sizes are in points, 72 to the inch: 57 mm is 57 / 25.4 * 72 = 161.57, and 80 mm is
    // 226.77. The rolls take their height as an argument, already in points.
    for (const Case &c : { Case { PageFormat::a4(), 595.28, 841.89 },
             Case { PageFormat::roll57(300), 161.57, 300 }, Case { PageFormat::roll80(120), 226.77, 120 },
             Case { PageFormat::letter(), 612, 792 }, Case { PageFormat::a5(), 419.53, 595.28 } }) {
        PageSet set { .format = c.format.withMargins({}) };
        set.content = { text(u"x"_s) };
        const LaidOutDocument doc = layOut({ u"Sizes"_s, { set } }, roboto());
        const QString size = info(write(doc, roboto()), u"Page size"_s); // "595.276 x 841.89 pts (A4)"
        // Split at spaces, the value gives width, "x" and height, hence parts 0 and 2. A field
        // that pdfinfo did not print comes back empty and splits into one part, which stops the
        // test at the assertion before an index goes out of range.
        const QStringList parts = size.split(u' ');
        ASSERT_GE(parts.size(), 3) << size.toStdString();
        EXPECT_NEAR(parts.at(0).toDouble(), c.width, 0.01) << size.toStdString();
        EXPECT_NEAR(parts.at(2).toDouble(), c.height, 0.01) << size.toStdString();
    }
}

TEST_F(PdfFile, TableFlowsOverPagesRepeatingItsHeaderAndNumbersTheWholeDocument)
{
    const LaidOutDocument doc = layOut({ u"A-7 Jane Doe"_s, { tableSet(PageFormat::a4(), 60) } }, roboto());
    ASSERT_GE(doc.pages.size(), 2);
    int rows = 0;
    for (const LaidOutPage &page : doc.pages) {
        const QStringList texts = page.texts();
        // An exact match on the header cell, so a page without the repeated header gives 0 and a
        // doubled one gives 2.
        EXPECT_EQ(texts.count(u"Label"_s), 1) << "page " << page.number;
        // The anchored pattern picks out the row labels alone, not the header or footer; the sum
        // over the pages is compared with the 60 rows put in.
        rows += int(texts.filter(QRegularExpression(u"^Line \\d+$"_s)).size());
    }
    EXPECT_EQ(rows, 60) << "every line once";

    const QString path = write(doc, roboto());
    EXPECT_EQ(info(path, u"Pages"_s).toInt(), doc.pages.size());
    EXPECT_EQ(info(path, u"Title"_s), u"A-7 Jane Doe"_s);
    const QString count = QString::number(doc.pages.size());
    // Page 2 is known to exist from the assertion on the page count above. The total in the footer
    // must be that of the finished document, so it has to be known before footers are made final.
    EXPECT_TRUE(pageText(path, 2).contains(u"(2/"_s + count + u")"_s));
    EXPECT_TRUE(pageText(path, 2).contains(u"Label"_s));
}

TEST_F(PdfFile, PageTextCountsAcrossPageSetsAndOnePageHasNone)
{
    // Three page sets of one page each read (1/3), (2/3), (3/3).
    const PageSet one = tableSet(PageFormat::a4(), 3);
    // The same page set three times over: numbering has to run on through the document and not
    // start again at each set.
    const LaidOutDocument three = layOut({ u"t"_s, { one, one, one } }, roboto());
    ASSERT_EQ(three.pages.size(), 3);
    const QString path = write(three, roboto());
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pageText(path, page).contains(u"(%1/3)"_s.arg(page))) << page;

    const LaidOutDocument single = layOut({ u"t"_s, { one } }, roboto());
    EXPECT_FALSE(single.pages.first().texts().join(u' ').contains(u"(1/1)"_s));
}

TEST_F(PdfFile, MissingFontFacesFallBackToHelvetica)
{
    // Points into the fixture's temporary folder at a name this test never creates, so there are
    // no font files to find.
    const Fonts none = Fonts::load(filePath(u"no-fonts"_s));
    EXPECT_FALSE(none.allLoaded());
    EXPECT_EQ(none.family(true, false), u"Helvetica"_s);
    EXPECT_TRUE(roboto().allLoaded()) << "fonts-roboto is installed";
    const LaidOutDocument doc = layOut({ u"t"_s, { tableSet(PageFormat::a4(), 3) } }, none);
    // The fallback has to carry real text too: the last row must be extractable from the written
    // file.
    EXPECT_TRUE(pageText(write(doc, none), 1).contains(u"Line 3"_s));
}

TEST(PdfLayout, DocumentsThatCannotBeLaidOutSayWhy)
{
    // Over twenty pages in one page set.
    EXPECT_THROW(
        {
            try {
                layOut({ u"t"_s, { tableSet(PageFormat::a6(), 600) } }, roboto());
            } catch (const PrintError &e) {
                // The inner catch looks at kind and detail, then rethrows, because EXPECT_THROW
                // must see the exception leave the block. If layOut did not throw, these checks
                // would be passed over and EXPECT_THROW would fail instead.
                EXPECT_EQ(e.kind(), PrintError::Kind::TooLong);
                EXPECT_TRUE(e.detail().contains(u"20"_s));
                throw;
            }
        },
        PrintError);
    // An element taller than the page.
    PageSet roll { .format = PageFormat::roll57(100) };
    roll.content = { make(BoxNode { .height = 400 }) };
    EXPECT_THROW(layOut({ u"t"_s, { roll } }, roboto()), PrintError);
    // No page at all.
    EXPECT_THROW(writePdf({}, roboto()), PrintError);
}

TEST(PdfLayout, BreakableColumnContinuesOnPagesOfTheSameSize)
{
    PageSet roll { .format = PageFormat::roll57(200) };
    ColumnNode column { .breakable = true };
    // Thirty lines of 10 point text need more than the 200 points of one roll page, which forces
    // the column to break.
    for (int i = 0; i < 30; ++i)
        column.children.append(text(u"item %1"_s.arg(i)));
    roll.content = { make(column) };
    const LaidOutDocument doc = layOut({ u"t"_s, { roll } }, roboto());
    ASSERT_GT(doc.pages.size(), 1);
    for (const LaidOutPage &page : doc.pages)
        EXPECT_EQ(page.format, roll.format);
    // The last text being the last child shows that the tail of the column was not dropped at a
    // break.
    EXPECT_EQ(doc.pages.last().texts().last(), u"item 29"_s);
}

TEST(PdfLayout, PositionedChildrenStandByTheirEdgeDistances)
{
    const QRectF area(10, 20, 500, 100);
    const QSizeF natural(100, 40);
    struct Case
    {
        Positioned at;
        QRectF expected;
    };
    // The numbers after the child are left, right, top and bottom. With right 50 alone, x = 10 +
    // 500 - 50 - 100 = 360; with bottom 0, y = 20 + 100 - 0 - 40 = 80. When both opposite edges
    // are given the natural size gives way: width 500 - 10 - 20 = 470, height 100 - 5 - 15 = 80.
    // With no edges the child stands at the area's top left in its natural size.
    for (const Case &c : {
             Case { { {}, 50, std::nullopt, 0, std::nullopt }, { 60, 20, 100, 40 } },
             Case { { {}, std::nullopt, 50, 0, std::nullopt }, { 360, 20, 100, 40 } },
             Case { { {}, std::nullopt, 50, std::nullopt, 0 }, { 360, 80, 100, 40 } },
             Case { { {}, 10, 20, 5, 15 }, { 20, 25, 470, 80 } },
             Case { { {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt }, { 10, 20, 100, 40 } },
         }) {
        EXPECT_EQ(positionedRect(c.at, area, natural), c.expected);
    }
}

TEST(PdfLayout, BarcodesAreDrawnReadably)
{
    struct Case
    {
        Symbology symbology;
        QString data;
        ZXing::BarcodeFormat format;
        QSizeF size;
    };
    for (const Case &c : {
             Case {
                 Symbology::Qr, u"/businesses/12/orders/R-7"_s, ZXing::BarcodeFormat::QRCode, { 100, 100 } },
             Case { Symbology::Code39, u"1234"_s, ZXing::BarcodeFormat::Code39, { 200, 42 } },
             Case { Symbology::Code128, u"A-7"_s, ZXing::BarcodeFormat::Code128, { 200, 50 } },
         }) {
        // Margins of 20 leave 260 by 160 points, enough for each of the boxes below.
        PageSet set { .format = { 300, 200, Edges::all(20) } };
        set.content = { make(
            BoxNode { .child = make(BarcodeNode { c.symbology, c.data, Qt::black, true, { .size = 10 } }),
                .width = c.size.width(),
                .height = c.size.height() }) };
        const LaidOutDocument doc = layOut({ u"t"_s, { set } }, roboto());
        // Painted four times the size, on white.
        QImage image(1200, 800, QImage::Format_Grayscale8);
        // A new QImage holds undefined pixels, so the white ground has to be laid before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(4, 4);
        paintPage(painter, doc.pages.first(), roboto());
        painter.end();
        // The view only points at the image's pixels, so the image must outlive the read. The row
        // stride is passed because QImage may pad its rows.
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
            int(image.bytesPerLine()));
        // Only the expected format is looked for, so a symbol drawn in another symbology does not
        // pass.
        const ZXing::Result read = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(c.format));
        ASSERT_TRUE(read.isValid()) << c.data.toStdString();
        EXPECT_EQ(QString::fromStdString(read.text()), c.data);
    }
}
