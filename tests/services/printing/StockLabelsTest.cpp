/*
 * Builds label bytes for stocks and for a trackable item, then decodes them with the ESC/POS
 * interpreter, so that printed lines and barcodes are compared instead of raw bytes. Switches on
 * the printer record decide which of title, code and barcodes appear. Text that cannot be printed
 * must throw, and overlong text must be cut.
 */
#include "services/printing/StockLabels.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/Printer.h"

#include "platform/print/EscPosInterpreter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = EscEvent::Kind;

TEST(StockLabels, EachStockGetsItsBlockByTheSwitches)
{
    Printer p;
    p.textSize = u"3"_s;
    p.showStockTitle = true;
    p.showSKUBarcode = true;
    const QList<LabelItem> stocks { { u"C-1"_s, u"SKU1"_s, u"Savon"_s }, { u"C-2"_s, QString(), QString() } };

    const QList<EscEvent> asText = interpretEscPos(buildStockLabels(p, stocks), 32);
    // Four lines per stock: title, code, a rule of 32 dashes and a blank. An empty title still
    // takes its line, as the fifth entry shows.
    EXPECT_EQ(escLines(asText),
        (QStringList { u"  Savon"_s, u"   C-1"_s, QString(32, u'-'), QString(), u""_s, u"   C-2"_s,
            QString(32, u'-'), QString() }))
        << escLines(asText).join(u'|').toStdString();
    int barcodes = 0;
    for (const EscEvent &e : asText)
        if (e.kind == Kind::Code39) {
            ++barcodes;
            EXPECT_EQ(e.text, u"SKU1"_s);
            EXPECT_EQ(e.moduleWidth, 4);
            EXPECT_EQ(e.barcodeHeight, 0);
        }
    // Two stocks give one barcode, since the second has no SKU.
    EXPECT_EQ(barcodes, 1);

    p.showCodeBarcode = true;
    const QList<EscEvent> asBarcode = interpretEscPos(buildStockLabels(p, stocks), 32);
    EXPECT_FALSE(escLines(asBarcode).contains(u"   C-1"_s));
    // The code's barcode replaces its text line and comes before everything else.
    ASSERT_EQ(asBarcode.first().kind, Kind::Code39);
    EXPECT_EQ(asBarcode.first().text, u"C-1"_s);
    EXPECT_EQ(asBarcode.first().barcodeHeight, 50);
    EXPECT_EQ(asBarcode.first().textFont, 98);

    EXPECT_TRUE(buildStockLabels(p, {}).isEmpty());
}

TEST(StockLabels, AssetTitleOnlyWhenItsStockHasOneAndBadCodesFail)
{
    Printer p;
    p.showStockTitle = true;
    p.textSize = u"1"_s;
    // Here an empty title leaves no line at all, unlike in a stock label.
    EXPECT_EQ(escLines(interpretEscPos(buildTrackableLabel(p, { u"T1"_s, u"ID9"_s, QString() }), 32)),
        (QStringList { u"               T1"_s, QString(32, u'-'), QString() }));

    p.showCodeBarcode = true;
    // Code 39 has no lower-case letters, so t1 cannot become a barcode.
    EXPECT_THROW(buildTrackableLabel(p, { u"t1"_s, QString(), QString() }), PrintError);
    p.showCodeBarcode = false;
    EXPECT_THROW(buildStockLabels(p, { { u"C"_s, QString(), u"Crème €"_s } }), PrintError);
}

// A product named by an imported spreadsheet's cell may be any length: its
// label prints the title and the code on a few lines, never the whole cell.
TEST(StockLabels, ALongTitleOrCodePrintsBounded)
{
    Printer p;
    p.textSize = u"3"_s;
    p.showStockTitle = true;
    const QList<LabelItem> stocks { { QString(50000, u'C'), QString(), u"Savon "_s.repeated(20000) } };
    const QByteArray bytes = buildStockLabels(p, stocks);
    EXPECT_LT(bytes.size(), 2000);
    const QString all = escLines(interpretEscPos(bytes, 32)).join(u'\n');
    // "Savon " is six characters long, which bounds how many fit in the title.
    EXPECT_LE(all.count(u"Savon"_s), receiptBounds::titleChars / 6);
    // One ellipsis for the cut title and one for the cut code.
    EXPECT_EQ(all.count(u"..."_s), 2);
}
