/*
 * Builds a one-product invoice, catches the route that the build opens, and feeds the document
 * number in that route to the print preview. The fixture's SetUp does the build, so each test
 * starts with one opened location and its number. One test drives the preview model directly
 * through formats, page images, sharing and saving. The other loads the page itself, once with the
 * built document and once with number 0.
 */
#include "support/QmlHarness.h"
#include "support/TempDir.h"

#include "core/messages/Navigation.h"
#include "features/printing/pages/PrintPreviewModel.h"
#include "services/printing/Invoice.h"
#include "services/printing/PdfPreview.h"

#include <QFile>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A built invoice handed to the preview route, and the route it opened.
class PrintPreviewTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // The hook has to be in place before buildPdf runs, because the location it records is the
        // sole source of the document number.
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &location) { opened.append(location); };
        Navigation::install(hooks);
        Printer printer;
        printer.size = u"a4"_s;
        Order order;
        order.reference = u"A-7"_s;
        order.products = QList<OrderProduct> { OrderProduct(1, 500, 500) };
        Invoice invoice(order, printer);
        QCoro::waitFor(invoice.buildPdf());
        // A fatal failure here makes gtest skip the test body, so the tests can call
        // opened.first() without checking for an empty list.
        ASSERT_EQ(opened.size(), 1);
        number = QUrlQuery(QUrl(opened.first()).query()).queryItemValue(u"document"_s).toInt();
    }
    void TearDown() override
    {
        // The installed hook captures this fixture, so it is replaced before the fixture is
        // destroyed.
        Navigation::install({});
        TempDir::TearDown();
    }

    QStringList opened;
    int number = 0;
};

} // namespace

TEST_F(PrintPreviewTest, TheRouteCarriesTheBuiltDocumentToThePreview)
{
    EXPECT_TRUE(opened.first().startsWith(u"/print_preview?document="_s));
    {
        // The inner scope destroys the preview before the lookup below it, which expects the
        // document to be gone.
        PrintPreviewModel preview;
        preview.setDocument(number);
        ASSERT_TRUE(preview.ready());
        EXPECT_EQ(preview.title(), u"A-7 "_s);
        EXPECT_EQ(preview.format(), u"A4"_s);
        EXPECT_EQ(preview.formats(), documentPreviewFormats());
        QFile shown(preview.source().toLocalFile());
        ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
        EXPECT_TRUE(shown.readAll().startsWith("%PDF"));
        ASSERT_EQ(preview.pages().size(), 1);
        const QImage first(QUrl(preview.pages().first()).toLocalFile());
        // A4 is about 595.28 points wide; doubled that is 1190.55, which rounds to 1191.
        EXPECT_EQ(first.width(), 1191) << "A4 drawn at twice its width in points";

        preview.setFormat(u"Roll80"_s);
        EXPECT_EQ(preview.format(), u"Roll80"_s);
        preview.setFormat(u"Tabloid"_s);
        EXPECT_EQ(preview.format(), u"Roll80"_s) << "only offered formats";
        // 80 mm / 25.4 * 72 gives 226.77 points. A roll has a fixed width only, so the height
        // stays that of the page passed in, 842.
        EXPECT_NEAR(PrintPreviewModel::formatSize(u"Roll80"_s, { 595, 842 }).width(), 226.77, 0.01);
        EXPECT_EQ(PrintPreviewModel::formatSize(u"Roll80"_s, { 595, 842 }).height(), 842);

        EXPECT_TRUE(preview.sharedFile().toLocalFile().endsWith(u"/document.pdf"_s));
        const QString copy = filePath(u"kept.pdf"_s);
        EXPECT_TRUE(preview.saveTo(QUrl::fromLocalFile(copy)));
        EXPECT_GT(QFileInfo(copy).size(), 0);
    }
    EXPECT_FALSE(PdfPreviews::find(number)) << "the document goes with its preview";
}

TEST_F(PrintPreviewTest, ThePreviewPageLoadsTheDocument)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Printing/PrintPreviewPage.qml"_s),
        { { u"params"_s, QVariantMap { { u"document"_s, QString::number(number) } } } }))
        << qPrintable(h.errors());
    EXPECT_TRUE(h.item(u"printPreviewShare"_s)->isVisible());
    EXPECT_TRUE(h.item(u"printPreviewFormat"_s));
    EXPECT_TRUE(h.item(u"printPreviewBack"_s));
    EXPECT_EQ(h.item(u"printPreviewFormat"_s)->property("currentText").toString(), u"A4"_s);

    // No document built: nothing to print or share is offered.
    QmlHarness none;
    ASSERT_TRUE(none.load(QmlHarness::module(u"Printing/PrintPreviewPage.qml"_s),
        { { u"params"_s, QVariantMap { { u"document"_s, u"0"_s } } } }))
        << qPrintable(none.errors());
    EXPECT_FALSE(none.item(u"printPreviewShare"_s)->isVisible());
    EXPECT_FALSE(none.item(u"printPreviewPrint"_s)->isVisible());
}
