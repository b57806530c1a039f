// Sheets whose rows change while they are shut, then laid out again: a page's
// sheet opened and put away, the language switched (every translated list of
// choices is made anew) and the window resized. Qt 6.4 crashed in the layout
// of such a sheet, which kept the rows the language change had deleted.

#include "services/LanguageService.h"
#include "support/BackOfficeProgram.h"

namespace {

class ClosedSheetsTest : public ExpenseProgramTest
{
};

TEST_F(ClosedSheetsTest, aSheetShutWhileItsRowsChangeIsLaidOutAgainAsTheWindowResizes)
{
    struct Case
    {
        const char *route;
        const char *opener;
        const char *sheet;
        // A row of the sheet, made from a translated list of choices.
        const char *row;
    };
    const Case cases[] = {
        { "/businesses/3/expenses?&shop_id=3", "expensesExport", "expenseExportSheet", "exportExpensesPdf" },
        { "/businesses/3/stocks", "stocksExport", "stockExportSheet", "exportStocksPdf" },
        { "/businesses/3/reports?&shop_id=3", "incomeStatementFilter", "incomeStatementFilterSheet",
            "incomeExportPdf" },
        // The side menu, whose own language entry switches the language.
        { "/businesses/3", "openShopDrawer", "shopDrawer", "menu_orders" },
    };
    int width = 390;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        startUp->languageService()->switchLanguage(u"en"_s);
        startUp->router()->offAll(QString::fromUtf8(c.route));
        WAIT_FOR(click(QString::fromLatin1(c.opener)));
        WAIT_FOR(openPopup(QString::fromLatin1(c.sheet)) != nullptr);
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(!popupShown(QString::fromLatin1(c.sheet)));

        startUp->languageService()->switchLanguage(u"fr"_s);
        // A person resizes a moment later: the rows the change let go are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        width = width == 390 ? 360 : 390;
        window->resize(width, 844);
        WAIT_EQ(window->contentItem()->width(), double(width));
        ASSERT_TRUE(nextFrame(window));

        // Opened again, the sheet shows its new rows across its new width.
        WAIT_FOR(click(QString::fromLatin1(c.opener)));
        WAIT_FOR(openPopup(QString::fromLatin1(c.sheet)) != nullptr);
        WAIT_FOR(find(QString::fromLatin1(c.row)));
        const double across = openPopup(QString::fromLatin1(c.sheet))->property("width").toDouble();
        WAIT_EQ(find(QString::fromLatin1(c.row))->width(), across);
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(!popupShown(QString::fromLatin1(c.sheet)));
    }
}

} // namespace
