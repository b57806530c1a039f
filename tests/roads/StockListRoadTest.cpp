// The owner's stock table at a desk, over the sandbox service: signed in on
// the sign-in screen, "Stocks" taken from the shop's menu, one branch
// chosen with the "Branch" button, then a product searched by its name. The
// table shows that branch's rows only, and its total counts what it shows.

#include "roads/Looks.h"
#include "roads/Pressables.h"
#include "roads/RoadFixture.h"

#include "features/stocks/widgets/StockTable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StockListRoad : public RoadTest
{
protected:
    // The one of the title bar, above the table's column of that name.
    QQuickItem *topmost(const QString &name) const
    {
        QQuickItem *found = nullptr;
        for (const pressables::Control &c : pressables::scan(window->contentItem()).live) {
            QQuickItem *item = qobject_cast<QQuickItem *>(c.object.data());
            if (inView(item) && looks::spokenName(c.object) == name
                && (!found || item->mapToScene({}).y() < found->mapToScene({}).y()))
                found = item;
        }
        return found;
    }
    void quiet()
    {
        WAIT_FOR(sandbox->quietForMs() > 1000);
        settle();
    }
    // The table's rows as the page holds them: each row's branch code.
    QStringList rowBranches() const
    {
        QStringList out;
        for (const StockTable *table : window->findChildren<StockTable *>())
            for (const Stock &row : table->rows())
                out << (row.warehouse ? row.warehouse->code : row.warehouseCode);
        return out;
    }
};

TEST_F(StockListRoad, aBranchChosenAtTheDeskNarrowsTheTableAndItsTotalCountsItsRows)
{
    sandbox->forgetRefusals();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    window->resize(1440, 900);
    ASSERT_NO_FATAL_FAILURE(signInAsPerson(u"owner"_s, u"demo-owner"_s, 1440));
    WAIT_EQ(startUp->registry().find<ShopController>()->currentAdministrator().userId, 1);
    ASSERT_NO_FATAL_FAILURE(quiet());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Stocks"_s));
    WAIT_FOR(!rowBranches().isEmpty()) << qPrintable(startUp->router()->location());
    ASSERT_NO_FATAL_FAILURE(quiet());

    // "Bonapriso" (B2) alone: any other branch chosen (the owner's own,
    // chosen for her) taken out first.
    WAIT_FOR(topmost(u"Branch"_s) != nullptr);
    ASSERT_TRUE(pressAtCentre(topmost(u"Branch"_s)));
    WAIT_FOR(control(u"Bonapriso"_s) != nullptr);
    settle();
    for (const QString &other : { u"Akwa"_s, u"Deido"_s })
        if (QQuickItem *row = control(other); row && row->property("highlighted").toBool())
            ASSERT_TRUE(pressAtCentre(row)) << qPrintable(other);
    ASSERT_TRUE(press(u"Bonapriso"_s)) << qPrintable(shownNames());
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(quiet());
    const auto onlyB2 = [this] {
        const QStringList shown = rowBranches();
        return !shown.isEmpty() && shown.count(u"B2"_s) == shown.size();
    };
    WAIT_FOR(onlyB2()) << qPrintable(rowBranches().join(u' '));
    const QString total = find(u"stocksTableTotal"_s)->property("text").toString();
    EXPECT_TRUE(total.startsWith(u"Total: %1/"_s.arg(rowBranches().size()))) << qPrintable(total);

    // Rice, by its name: the one stock of it in B2, counted once.
    ASSERT_TRUE(typeAt(u"Search..."_s, u"Rice"_s)) << qPrintable(shownNames());
    ASSERT_NO_FATAL_FAILURE(quiet());
    WAIT_EQ(rowBranches(), QStringList { u"B2"_s });
    WAIT_EQ(find(u"stocksTableTotal"_s)->property("text").toString().toStdString(), "Total: 1/1");
    EXPECT_TRUE(sandbox->refusals().isEmpty()) << qPrintable(sandbox->refusals().join(u"\n"_s));
}

} // namespace
