// The staff's days over the demo shop, as each person does them: the
// cashier and the stock keeper sign in on the sign-in screen and press only
// what the window shows, found by its text or accessible name, at a
// desktop's and a phone's width. Each sees the entries its rights give and
// no other; a page kept from it is refused with a message, even typed; the
// address book's question, once denied, is not asked again; and no page
// they open meets a refusal of the service, an error bar or a QML warning.

#include "roads/Looks.h"
#include "roads/Pressables.h"
#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StaffDaysRoad : public RoadTest, public testing::WithParamInterface<int>
{
protected:
    int width() const { return GetParam(); }

    // Whether a person sees the control: shown, enabled, drawn inside the
    // window and not under an open popup's shade.
    bool inView(QQuickItem *item) const
    {
        if (!item || !item->isVisible() || !item->isEnabled() || item->opacity() <= 0 || item->width() <= 0
            || item->height() <= 0)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return QRectF(0, 0, window->width(), window->height()).contains(centre);
    }
    static QQuickItem *itemOf(QObject *control)
    {
        QQuickItem *item = qobject_cast<QQuickItem *>(control);
        return item ? item : control->property("parent").value<QQuickItem *>();
    }
    static bool inPopup(const QQuickItem *item)
    {
        for (const QQuickItem *up = item; up; up = up->parentItem())
            if (up->inherits("QQuickPopupItem"))
                return true;
        return false;
    }
    // Whether a modal popup (a drawer, a sheet, a dialog) is shown: what
    // lies under its shade takes no press.
    bool modalShown() const
    {
        for (QObject *o : window->findChildren<QObject *>())
            if (o->inherits("QQuickPopup") && o->property("visible").toBool()
                && o->property("modal").toBool())
                return true;
        return false;
    }
    // The shown controls a person reads as `name` and can reach, topmost
    // (popups) last.
    QList<QQuickItem *> controlsNamed(const QString &name) const
    {
        QList<QQuickItem *> out;
        const bool shaded = modalShown();
        for (const pressables::Control &c : pressables::scan(window->contentItem()).live) {
            if (!c.object)
                continue;
            QQuickItem *item = itemOf(c.object);
            if (inView(item) && (!shaded || inPopup(item)) && looks::spokenName(c.object) == name)
                out.append(item);
        }
        // What an open popup shows lies over the page.
        std::stable_partition(out.begin(), out.end(), [](QQuickItem *item) { return !inPopup(item); });
        return out;
    }
    // What the screen offers to press, for a failure's message.
    QString shownNames() const
    {
        QStringList names;
        for (const pressables::Control &c : pressables::scan(window->contentItem()).live)
            if (c.object && inView(itemOf(c.object)))
                names.append(looks::spokenName(c.object));
        names.removeAll(QString());
        names.removeDuplicates();
        return names.join(u" | "_s);
    }
    // A press of the mouse on the control of that name, once it shows and
    // the page it is on has come to rest. The address book's question, when
    // it comes in the way, is answered "Deny" first, as a person would.
    bool press(const QString &name)
    {
        if (pressOnce(name))
            return true;
        if (name == u"Deny" || controlsNamed(u"Deny"_s).isEmpty())
            return false;
        denyIfAsked();
        return !testing::Test::HasFatalFailure() && pressOnce(name);
    }
    bool pressOnce(const QString &name)
    {
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        QQuickItem *target = nullptr;
        QPointF at;
        const bool ready = waits::until(
            [&] {
                if (stack && stack->property("busy").toBool())
                    return false;
                const QList<QQuickItem *> found = controlsNamed(name);
                QQuickItem *now = found.isEmpty() ? nullptr : found.last();
                if (!now || !popupEntered(now))
                    return false;
                // Still where it was a frame ago: not sliding in.
                const QPointF place = now->mapToScene(QPointF(now->width() / 2, now->height() / 2));
                const bool still = now == target && place == at;
                target = now;
                at = place;
                return still;
            },
            10000);
        if (!ready)
            return false;
        QTest::mouseMove(window, at.toPoint());
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint(), 20);
        return hands().settle();
    }
    // The shown text field whose hint reads `hint`, typed into.
    bool typeAt(const QString &hint, const QString &text)
    {
        QQuickItem *field = nullptr;
        const auto look = [&](const auto &self, QQuickItem *under) -> void {
            for (QQuickItem *child : under->childItems()) {
                if (!child->isVisible())
                    continue;
                if (child->property("placeholderText").toString() == hint && inView(child))
                    field = child;
                self(self, child);
            }
        };
        if (!waits::until(
                [&] {
                    look(look, window->contentItem());
                    return field != nullptr;
                },
                10000))
            return false;
        const QPoint centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre, 20);
        return hands().typeInto(field, text, false);
    }
    // The error bars shown since the last look.
    static QStringList errorsShown()
    {
        MessageService *bar = MessageService::instance();
        QStringList out;
        for (int i = 0; i < bar->rowCount(); ++i)
            if (bar->data(bar->index(i), MessageService::KindRole).toInt() == MessageService::Error)
                out.append(bar->data(bar->index(i), MessageService::MessageRole).toString());
        return out;
    }
    // The side menu's entries as shown, once it is open.
    QStringList menuShown() const
    {
        QStringList out;
        QQuickItem *menu = find(u"shopMenu"_s);
        if (!menu)
            return out;
        const auto walk = [&](const auto &self, QQuickItem *under) -> void {
            for (QQuickItem *child : under->childItems()) {
                if (!child->isVisible())
                    continue;
                if (child->objectName().startsWith(u"menu_") && child->objectName() != u"menu_language")
                    out.append(child->property("text").toString());
                self(self, child);
            }
        };
        walk(walk, menu);
        return out;
    }

    // Signs in as a person does, answering "Deny" to the address book's
    // question, and waits for the shop and the member's rights.
    void signInAs(const QString &user, const QString &password, qint64 memberId)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        window->setWidth(width());
        window->setHeight(width() > 600 ? 900 : 844);
        ASSERT_TRUE(typeAt(u"Username"_s, user)) << qPrintable(shownNames());
        ASSERT_TRUE(typeAt(u"Password"_s, password));
        ASSERT_TRUE(press(u"LOGIN"_s)) << qPrintable(shownNames());
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 1);
        WAIT_EQ(shops->currentAdministrator().id, memberId);
        ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    }
    // The address book's question, when it shows, answered "Deny"; it is
    // asked once in a run at most.
    void denyIfAsked()
    {
        ASSERT_TRUE(hands().settle());
        if (controlsNamed(u"Deny"_s).isEmpty())
            return;
        ++questionsAsked;
        EXPECT_EQ(questionsAsked, 1) << "the address book's question came back after \"Deny\"";
        ASSERT_TRUE(press(u"Deny"_s));
        WAIT_FOR(controlsNamed(u"Deny"_s).isEmpty());
    }
    bool drawerOpen() const
    {
        const QList<QQuickItem *> entries = controlsNamed(u"Market"_s);
        return std::any_of(entries.cbegin(), entries.cend(),
            [](QQuickItem *entry) { return inPopup(entry) && popupEntered(entry); });
    }
    // Opens the shop's side menu from the page shown: at a phone's width the
    // shop's own page is the profile tab.
    void openMenu()
    {
        if (controlsNamed(u"Menu"_s).isEmpty() && width() < 600) {
            ASSERT_TRUE(press(u"Profile"_s)) << qPrintable(shownNames());
        }
        ASSERT_TRUE(press(u"Menu"_s)) << qPrintable(shownNames());
        // Open once its entries have come to rest in the drawer.
        WAIT_FOR(drawerOpen());
        settle();
    }
    int questionsAsked = 0;
    void SetUp() override
    {
        RoadTest::SetUp();
        sandbox->forgetRefusals();
    }
    void TearDown() override
    {
        EXPECT_TRUE(sandbox->refusals().isEmpty())
            << "refused by the service:\n  " << sandbox->refusals().join(u"\n  "_s).toStdString();
        RoadTest::TearDown();
    }
};

// What the cashier's menu offers: the orders, the customers and what the
// counter reads (the catalogue and the stock), and none of the managers'
// pages (the shop's settings, its staff, its expenses).
const QStringList cashierMenu { u"Market"_s, u"Dashboard"_s, u"Orders"_s, u"Products"_s, u"Stocks"_s,
    u"History"_s, u"Assets"_s, u"Customers"_s, u"Reviews"_s, u"Returns"_s };

TEST_P(StaffDaysRoad, theCashierOpensTheOrdersAndTheCounterAndIsRefusedTheManagersPages)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"cashier"_s, u"demo-cashier"_s, 2));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    EXPECT_EQ(menuShown(), cashierMenu);
    for (const QString &kept : { u"Details"_s, u"Administrators"_s, u"Expenses"_s })
        EXPECT_TRUE(controlsNamed(kept).isEmpty()) << qPrintable(kept);

    ASSERT_TRUE(press(u"Orders"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Orders"_s);
    // The counter, from the list's own button: the address book's question,
    // denied once, is not asked again.
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->pageName(), u"OrderFormPage"_s);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_EQ(questionsAsked, 1);
    // The window made narrower, or wider, mid-sale: the counter lays its
    // customer's block out anew, and asks nothing again.
    window->setWidth(width() > 600 ? 390 : 1440);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    window->setWidth(width());
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));

    // The managers' pages, typed: refused, with a message, the counter kept.
    for (const QString &route : { u"/businesses/1/expenses"_s, u"/businesses/1/administrators"_s }) {
        MessageService::instance()->clear();
        startUp->router()->to(route);
        WAIT_EQ(errorsShown(), QStringList { u"You are not allowed to do this."_s });
        EXPECT_EQ(startUp->router()->pageName(), u"OrderFormPage"_s) << qPrintable(route);
    }
    MessageService::instance()->clear();
}

TEST_P(StaffDaysRoad, theCashierOpensTheShopsCustomers)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"cashier"_s, u"demo-cashier"_s, 2));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_TRUE(press(u"Customers"_s));
    WAIT_EQ(startUp->router()->pageName(), u"CustomersPage"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
}

// What the stock keeper's menu offers: the stock, the catalogue, the
// suppliers and their supplies, and no sales nor managers' pages.
const QStringList stockKeeperMenu { u"Market"_s, u"Dashboard"_s, u"Products"_s, u"Stocks"_s, u"History"_s,
    u"Assets"_s, u"Suppliers"_s, u"Supplies"_s, u"Reviews"_s };

TEST_P(StaffDaysRoad, theStockKeeperOpensTheStockListAndIsRefusedTheOrders)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"stockkeeper"_s, u"demo-stock"_s, 3));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    EXPECT_EQ(menuShown(), stockKeeperMenu);
    ASSERT_TRUE(press(u"Stocks"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Stocks"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/orders"_s);
    WAIT_EQ(errorsShown(), QStringList { u"You are not allowed to do this."_s });
    EXPECT_EQ(startUp->router()->pageName(), u"Stocks"_s);
    MessageService::instance()->clear();
}

TEST_P(StaffDaysRoad, theStockKeeperOpensTheSupplies)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"stockkeeper"_s, u"demo-stock"_s, 3));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_TRUE(press(u"Supplies"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Batches"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
}

// The next start, on a machine whose credential store keeps nothing past a
// run: the cashier is asked to sign in again, and nothing is asked of the
// service in her name before she does (each such request was refused).
TEST_P(StaffDaysRoad, theCashiersNextStartAsksNothingInHerNameUntilSheSignsIn)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"cashier"_s, u"demo-cashier"_s, 2));
    startUp.reset();
    const qsizetype before = sandbox->answered();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    window->setWidth(width());
    WAIT_FOR(!controlsNamed(u"LOGIN"_s).isEmpty());
    // Once the pages have asked what they ask at a start.
    WAIT_FOR(sandbox->answered() > before && sandbox->quietForMs() > 1500);
    EXPECT_FALSE(startUp->registry().find<AuthController>()->isLogged());
}

INSTANTIATE_TEST_SUITE_P(Widths, StaffDaysRoad, testing::Values(1440, 390),
    [](const testing::TestParamInfo<int> &info) { return "at" + std::to_string(info.param); });

} // namespace
