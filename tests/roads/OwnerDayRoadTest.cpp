// The owner's day over the demo shop, as a person does it: signs in on the
// sign-in screen, opens each entry of the shop's drawer and comes back to the
// dashboard by what the page shows (and once by Escape, once by Alt+Left at
// a desktop), at a desktop and at a phone width; edits the shop's details
// and saves them.
// Every control is found by what it shows or says (its text or accessible
// name), shown, enabled and on screen, and pressed with the mouse. The road
// fails on an error message it did not expect and on a request the sandbox
// refused.

#include "roads/Looks.h"
#include "roads/RoadFixture.h"

#include "features/orders/controllers/OrderController.h"
#include "features/stocks/controllers/StockController.h"

#include "support/WindowHands.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OwnerDayRoad : public RoadTest
{
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        sandbox->forgetRefusals();
    }
    void TearDown() override
    {
        EXPECT_TRUE(sandbox->refusals().isEmpty())
            << "refused by the sandbox:\n  " << sandbox->refusals().join(u"\n  "_s).toStdString();
        RoadTest::TearDown();
    }

    // Whether an error message is on the bar.
    static bool errorOnBar()
    {
        MessageService *bar = MessageService::instance();
        for (int i = 0; i < bar->rowCount(); ++i)
            if (bar->data(bar->index(i), MessageService::KindRole).toInt() == MessageService::Error)
                return true;
        return false;
    }
    // The error messages shown since the last look, each once.
    QStringList errorsShown()
    {
        MessageService *bar = MessageService::instance();
        QStringList out;
        for (int i = 0; i < bar->rowCount(); ++i) {
            const QModelIndex at = bar->index(i);
            if (bar->data(at, MessageService::KindRole).toInt() == MessageService::Error)
                out << bar->data(at, MessageService::MessageRole).toString();
        }
        bar->clear();
        return out;
    }

    // The owner signs in on the sign-in screen the program opens with, the
    // window `width` wide, and lands on the shop's dashboard.
    void signInAsOwner(int width)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(signInAsPerson(u"owner"_s, u"demo-owner"_s, width));
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentAdministrator().userId, 1);
        // On a phone the dashboard is the home screen's profile tab.
        // A first sign-in on this machine asks whether the program may
        // read the address book, over what the person sees.
        std::ignore = shows(u"Deny"_s, nullptr, 5000);
        ASSERT_NO_FATAL_FAILURE(denyIfAsked());
        if (width < 720) {
            WAIT_EQ(startUp->router()->location(), dashboard(width));
            settle();
            ASSERT_TRUE(press(u"Profile"_s));
            // The home screen's pages slide to the tab.
            WAIT_FOR(pagesStill());
        }
        ASSERT_TRUE(shows(u"Menu"_s));
    }
    // Whether the home screen's pages stand still on the chosen tab.
    bool pagesStill() const
    {
        const QQuickItem *pages = find(u"homePages"_s);
        const QQuickItem *view = pages ? pages->property("contentItem").value<QQuickItem *>() : nullptr;
        return view
            && qFuzzyCompare(1 + view->property("contentX").toReal(),
                1 + pages->property("currentIndex").toInt() * pages->width());
    }
    QString dashboard(int width) const { return width >= 720 ? u"/businesses/1"_s : u"/"_s; }
    bool atDashboard(int width) const
    {
        return startUp->router()->location() == dashboard(width) && startUp->router()->depth() == 1
            && control(u"Menu"_s) != nullptr && find(u"businessHomePage"_s) != nullptr;
    }
    // The entries of the shop's drawer as it shows them, opened by "Menu".
    QStringList drawerEntries()
    {
        if (!openMenu())
            return {};
        const QStringList out = menuEntries();
        QTest::keyClick(window, Qt::Key_Escape);
        std::ignore = waits::until([this] { return find(u"shopMenu"_s) == nullptr; }, 5000);
        return out;
    }

    // Each entry of the drawer, opened from the dashboard, and the way
    // back from it: the first page by Escape, the second by Alt+Left at a
    // desktop, the others by the back control each page shows. Every page
    // shows one.
    void walkTheDrawer(int width)
    {
        QStringList entries = drawerEntries();
        ASSERT_GE(entries.size(), 15) << entries.join(u", "_s).toStdString();
        // The dashboard is where the walk stands; the language is no page.
        entries.removeAll(u"Dashboard"_s);
        entries.removeAll(u"Language"_s);
        QStringList wrong;
        int pagesWalked = 0;
        for (const QString &entry : std::as_const(entries)) {
            const QString where = entry + u" at "_s + QString::number(width);
            QQuickItem *menu = openMenu();
            ASSERT_NE(menu, nullptr) << qPrintable(where);
            ASSERT_TRUE(press(entry, menu)) << qPrintable(where);
            // The entry's page, its sheets and requests settled.
            if (!waits::until([&] { return find(u"shopMenu"_s) == nullptr && !atDashboard(width); }, 10000)) {
                wrong << where + u": opened nothing"_s;
                continue;
            }
            settle();
            std::ignore = waits::until([] { return false; }, 300);
            ASSERT_NO_FATAL_FAILURE(denyIfAsked());
            const QString opened = startUp->router()->location();
            for (const QString &e : errorsShown())
                wrong << where + u": error \""_s + e + u"\""_s;
            if (width < 720 && entry == u"Market") {
                // On a phone the market is the home screen's first tab and
                // the dashboard its last: the way back is the "Profile" tab.
                if (!waits::until(
                        [&] {
                            return pagesStill()
                                && find(u"homePages"_s)->property("currentIndex").toInt() == 0;
                        },
                        5000))
                    wrong << where + u": the market's tab is not shown"_s;
                ASSERT_TRUE(press(u"Profile"_s)) << qPrintable(where);
                WAIT_FOR(pagesStill());
            } else {
                // The page's own way back, shown on screen. A phone has no
                // Alt key: there Escape once, the arrow after.
                const bool shown = shows(u"Back"_s, nullptr, 5000);
                if (!shown)
                    wrong << where + u": no back control on "_s + opened;
                if (pagesWalked == 0)
                    QTest::keyClick(window, Qt::Key_Escape);
                else if (pagesWalked == 1 && width >= 720)
                    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
                else if (shown)
                    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(where);
                else
                    startUp->router()->offAll(dashboard(width)); // to walk on; already reported
                ++pagesWalked;
            }
            // The address book's question may come first on the way back.
            std::ignore = shows(u"Menu"_s);
            if (!waits::until([&] { return atDashboard(width); }, 10000)) {
                wrong << where + u": back led to "_s + startUp->router()->location()
                        + u", not the dashboard"_s;
                startUp->router()->offAll(dashboard(width));
                WAIT_FOR(atDashboard(width)) << qPrintable(shownNames());
            }
            settle();
        }
        for (const QString &e : errorsShown())
            wrong << u"error \""_s + e + u"\""_s;
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
    }

    // The drawer's Edit, the shop's description typed in the About sheet,
    // the sheet closed by Escape, Save; the service then holds the text.
    void editTheShopsDetails(const QString &about)
    {
        ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Edit"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(shows(u"Save"_s)) << qPrintable(shownNames()) << "; save bar "
                                      << (find(u"shopSaveBar"_s) ? find(u"shopSaveBar"_s)->isVisible() : -1)
                                      << ", loading " << (find(u"shopDetailsLoading"_s) != nullptr);
        // The menu gone, and its shade with it: a press while the shade
        // fades out lands on the shade.
        WAIT_FOR(find(u"shopMenu"_s) == nullptr || !find(u"shopMenu"_s)->isVisible());
        ASSERT_TRUE(press(u"About"_s));
        QQuickItem *text = nullptr;
        WAIT_FOR((text = fieldShown(u"About"_s)) != nullptr && popupEntered(text));
        ASSERT_TRUE(hands().typeInto(text, about, false));
        // Escape closes the sheet, and only the sheet.
        const QString details = startUp->router()->location();
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(fieldShown(u"About"_s) == nullptr);
        settle();
        EXPECT_EQ(startUp->router()->location(), details);
        ASSERT_TRUE(press(u"Save"_s));
        WAIT_FOR(messageShown(u"Shop successfully saved"_s) || errorOnBar());
        const QStringList errors = errorsShown();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u"; "_s).toStdString();
        std::optional<QJsonObject> held;
        WAIT_FOR((held = sandbox->record(u"shops"_s, u"id"_s, 1)).has_value()
            && (*held)[u"description"_s].toString() == about);
        EXPECT_EQ((*held)[u"country_id"_s].toInteger(), 1);
    }
};

class OwnerDayRoadAtWidths : public OwnerDayRoad, public testing::WithParamInterface<int>
{
};

TEST_P(OwnerDayRoadAtWidths, everyDrawerEntryLeadsBackAndTheShopSaves)
{
    const int width = GetParam();
    ASSERT_NO_FATAL_FAILURE(signInAsOwner(width));
    ASSERT_NO_FATAL_FAILURE(walkTheDrawer(width));
    ASSERT_NO_FATAL_FAILURE(editTheShopsDetails(u"Fresh food every morning at "_s + QString::number(width)));
    // The mouse's back button leads back as the arrow does.
    settle();
    QTest::mouseClick(window, Qt::BackButton, {}, QPoint(window->width() / 2, window->height() / 2));
    WAIT_FOR(atDashboard(width));
}

INSTANTIATE_TEST_SUITE_P(Widths, OwnerDayRoadAtWidths, testing::Values(1440, 390),
    [](const testing::TestParamInfo<int> &info) { return "at" + std::to_string(info.param); });

// A branch's orders and a branch's stocks, opened from the branches page,
// are that branch's, on the phone list and in the wide table alike; the
// order list and the stock list opened afterwards from the shop's menu show
// the whole shop's, with no branch chosen on them.
class OwnerBranchRoad : public OwnerDayRoad, public testing::WithParamInterface<int>
{
};

TEST_P(OwnerBranchRoad, aBranchsOrdersAndStocksLeaveTheMenusListsWhole)
{
    const int width = GetParam();
    ASSERT_NO_FATAL_FAILURE(signInAsOwner(width));
    // Back to the dashboard as a person goes.
    const auto backToDashboard = [&] {
        while (!atDashboard(width)) {
            ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
            WAIT_FOR(!popupMoving());
            settle();
        }
    };
    // The first branch's "Orders, <its sum>" or "Stocks, <its count>",
    // pressed from the branches page.
    const auto openTheBranchs = [&](const QString &what) {
        ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Branches"_s));
        // The first branch's, where several show.
        const auto first = [&]() -> QQuickItem * {
            const QList<QQuickItem *> found
                = controlsWhere([&](const QString &read) { return read.startsWith(what + u", "_s); });
            return found.isEmpty() ? nullptr : found.first();
        };
        WAIT_FOR(first() != nullptr) << qPrintable(shownNames());
        ASSERT_TRUE(pressAtCentre(standingStill(first)));
        WAIT_FOR(startUp->router()->location().contains(u"warehouse="_s));
    };
    const auto routeBranch = [&] {
        return QUrlQuery(QUrl(startUp->router()->location()).query())
            .queryItemValue(u"warehouse"_s)
            .toLongLong();
    };
    // The count the list shows: "Total: 10/67" reads 67.
    const auto shownTotal = [&] {
        static const QRegularExpression total(u"^Total ?: (?:\\d+/)?(\\d+)$"_s);
        qint64 out = -1;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            const QRegularExpressionMatch m = total.match(item->property("text").toString().trimmed());
            if (item->inherits("QQuickText") && m.hasMatch())
                out = m.captured(1).toLongLong();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return out;
    };
    const auto heldOrders = [](qint64 branch) {
        qint64 n = 0;
        for (const QJsonValue &v : sandbox->records(u"orders"_s))
            n += v[u"shop_id"_s].toInteger() == 1 && (!branch || v[u"warehouse_id"_s].toInteger() == branch);
        return n;
    };

    ASSERT_NO_FATAL_FAILURE(openTheBranchs(u"Orders"_s));
    const qint64 ofBranch = heldOrders(routeBranch());
    const qint64 ofShop = heldOrders(0);
    ASSERT_LT(ofBranch, ofShop) << "the demo's branch " << routeBranch() << " holds every order";
    WAIT_EQ(shownTotal(), ofBranch);
    ASSERT_NO_FATAL_FAILURE(backToDashboard());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Orders"_s));
    WAIT_FOR(startUp->router()->location().contains(u"/orders"_s));
    WAIT_EQ(shownTotal(), ofShop);
    EXPECT_TRUE(startUp->registry().find<OrderController>()->warehouses.isEmpty());

    // The stock list opens on the member's own branch: that choice stays,
    // the other branch's goes.
    StockController *stocks = startUp->registry().find<StockController>();
    const auto chosenIds = [&] {
        QList<qint64> ids;
        for (const Warehouse &w : stocks->chosenBranches())
            ids.append(w.id.value_or(0));
        return ids;
    };
    ASSERT_NO_FATAL_FAILURE(backToDashboard());
    const QList<qint64> own = chosenIds();
    ASSERT_NO_FATAL_FAILURE(openTheBranchs(u"Stocks"_s));
    WAIT_FOR(chosenIds().contains(routeBranch()));
    const qint64 stocksBranch = routeBranch();
    ASSERT_FALSE(own.contains(stocksBranch)) << "the demo's first branch is the owner's own";
    ASSERT_NO_FATAL_FAILURE(backToDashboard());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Stocks"_s));
    WAIT_FOR(startUp->router()->location().contains(u"/stocks"_s));
    settle();
    EXPECT_EQ(chosenIds(), own);
    EXPECT_TRUE(errorsShown().isEmpty());
}

// The phone list and, at a desktop, the wide table.
INSTANTIATE_TEST_SUITE_P(Widths, OwnerBranchRoad, testing::Values(390, 1280),
    [](const testing::TestParamInfo<int> &info) { return "at" + std::to_string(info.param); });

// On a phone the market opens under its floating bar (search, photo
// search, gifts, the cart): the first row of sections and their names
// show whole below it.
TEST_F(OwnerDayRoad, atAPhoneWidthTheMarketsFirstRowShowsBelowItsFloatingBar)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsPerson(u"owner"_s, u"demo-owner"_s));
    ASSERT_TRUE(shows(u"Search"_s));
    QQuickItem *sections = nullptr;
    WAIT_FOR((sections = find(u"landingSections"_s)) != nullptr && !sections->childItems().isEmpty());
    settle();
    const QQuickItem *bar = find(u"feedTools"_s);
    ASSERT_NE(bar, nullptr);
    const qreal barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
    QStringList covered;
    for (const QQuickItem *section : find(u"landingSections"_s)->childItems()) {
        const QRectF box = section->mapRectToScene(QRectF(0, 0, section->width(), section->height()));
        if (section->isVisible() && box.height() > 0 && box.top() < barBottom)
            covered
                << u"%1 at %2"_s.arg(QString::fromLatin1(section->metaObject()->className())).arg(box.top());
    }
    EXPECT_TRUE(covered.isEmpty()) << "under the bar ending at " << barBottom << ": "
                                   << covered.join(u", "_s).toStdString();
}

} // namespace
