// The staff's days over the demo shop, as each person does them: the
// cashier and the stock keeper sign in on the sign-in screen and press only
// what the window shows, found by its text or accessible name, at a
// desktop's and a phone's width. Each sees the entries its rights give and
// no other; a page kept from it is refused with a message, even typed; the
// address book's question, once denied, is not asked again; and no page
// they open meets a refusal of the service, an error bar or a QML warning.

#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StaffDaysRoad : public RoadTest, public testing::WithParamInterface<int>
{
protected:
    int width() const { return GetParam(); }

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
    // The side menu's entries as shown, once it is open, but the language.
    QStringList menuShown() const
    {
        QStringList out = menuEntries();
        out.removeAll(u"Language"_s);
        return out;
    }

    // Signs in as a person does, answering "Deny" to the address book's
    // question, and waits for the shop and the member's rights.
    void signInAs(const QString &user, const QString &password, qint64 memberId)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(signInAsPerson(user, password, width()));
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 1);
        WAIT_EQ(shops->currentAdministrator().id, memberId);
        ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    }
    void SetUp() override
    {
        RoadTest::SetUp();
        sandbox->forgetRefusals();
    }
    void TearDown() override
    {
        EXPECT_TRUE(sandbox->refusals().isEmpty())
            << "refused by the service:\n  " << sandbox->refusals().join(u"\n  "_s).toStdString();
        // The address book's question is asked once in a run at most.
        EXPECT_LE(questionsAsked, 1) << "the address book's question came back after \"Deny\"";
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
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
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
    // Her menu does not offer them (above); an address typed or a link
    // followed is the one way left to ask for them, and that refusal is
    // what this part is about, so here the road types the route.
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
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Customers"_s));
    WAIT_EQ(startUp->router()->pageName(), u"CustomersPage"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
}

// The cashier's orders at either width: those of her own branch (Akwa) and
// those of no branch, as her rights give, though the service answers her
// every branch's.
TEST_P(StaffDaysRoad, theCashierSeesHerBranchsOrdersAtEitherWidth)
{
    const QJsonArray held = sandbox->records(u"orders"_s);
    const auto ofAnotherBranch = [](qint64 branch) { return branch != 0 && branch != 1; };
    ASSERT_TRUE(std::any_of(held.begin(), held.end(),
        [&](const QJsonValue &o) { return ofAnotherBranch(o[u"warehouse_id"_s].toInteger()); }));
    ASSERT_NO_FATAL_FAILURE(signInAs(u"cashier"_s, u"demo-cashier"_s, 2));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_TRUE(press(u"Orders"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Orders"_s);
    // The rows the page shows: the table's at a desktop's width, the cards'
    // at a phone's.
    QList<Order> shown;
    const auto readShown = [&] {
        shown.clear();
        if (width() > 600) {
            QObject *model = window->findChild<QObject *>(u"ordersTableModel"_s);
            const auto *table = model ? model->property("table").value<QAbstractItemModel *>() : nullptr;
            for (int row = 0; table && row < table->rowCount(); ++row) {
                Order order;
                QMetaObject::invokeMethod(model, "rowOrder", Q_RETURN_ARG(Order, order), Q_ARG(int, row));
                shown.append(order);
            }
        } else if (QObject *model = window->findChild<QObject *>(u"ordersModel"_s)) {
            const auto *cards = model->property("cards").value<QObject *>();
            for (const QVariant &card : cards ? cards->property("values").toList() : QVariantList())
                shown.append(card.value<Order>());
        }
        return !shown.isEmpty();
    };
    WAIT_FOR(readShown());
    settle();
    readShown();
    QStringList others;
    for (const Order &order : shown)
        if (ofAnotherBranch(order.warehouseId))
            others.append(order.reference + u" (branch "_s + QString::number(order.warehouseId) + u")"_s);
    EXPECT_TRUE(others.isEmpty()) << shown.size()
                                  << " shown, of other branches: " << qPrintable(others.join(u", "_s));
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
}

// What the stock keeper's menu offers: the stock, the catalogue, the
// suppliers and their supplies, and no sales nor managers' pages.
const QStringList stockKeeperMenu { u"Market"_s, u"Dashboard"_s, u"Products"_s, u"Stocks"_s, u"History"_s,
    u"Assets"_s, u"Suppliers"_s, u"Supplies"_s, u"Reviews"_s };

TEST_P(StaffDaysRoad, theStockKeeperOpensTheStockListAndIsRefusedTheOrders)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"stockkeeper"_s, u"demo-stock"_s, 3));
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    EXPECT_EQ(menuShown(), stockKeeperMenu);
    // The phone's dashboard under the menu names her role as the staff list
    // does: its display name, not the end of its key ("keeper"). The wide
    // dashboard has no staff header.
    const QString role
        = sandbox->record(u"roles"_s, u"name"_s, u"stock_keeper"_s)->value(u"display_name"_s).toString();
    ASSERT_FALSE(role.isEmpty());
    const auto shown = [this](const QString &text) {
        std::function<bool(QQuickItem *)> in = [&](QQuickItem *item) {
            if (!item->isVisible())
                return false;
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.cbegin(), children.cend(), in);
        };
        return in(window->contentItem());
    };
    if (width() < 600) {
        WAIT_FOR(shown(role));
        // Its cards open what she may see: the suppliers, not the
        // customers (a press said only that she is not allowed).
        EXPECT_NE(find(u"card_suppliers"_s), nullptr);
        EXPECT_EQ(find(u"card_customers"_s), nullptr);
    }
    ASSERT_TRUE(press(u"Stocks"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Stocks"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
    // The orders, typed: her menu has no such entry (above), so an address
    // typed or a link followed is the one way to ask for them, and its
    // refusal is what is checked here.
    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/orders"_s);
    WAIT_EQ(errorsShown(), QStringList { u"You are not allowed to do this."_s });
    EXPECT_EQ(startUp->router()->pageName(), u"Stocks"_s);
    MessageService::instance()->clear();
}

TEST_P(StaffDaysRoad, theStockKeeperOpensTheSupplies)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"stockkeeper"_s, u"demo-stock"_s, 3));
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Supplies"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Batches"_s);
    settle();
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    EXPECT_TRUE(errorsShown().isEmpty()) << qPrintable(errorsShown().join(u"\n"_s));
}

// The stock keeper receives the rest of a line of a validated purchase: she
// picks the purchase and the line on the supply form (the line shows its
// product's name), saves it, takes it through its steps on its page, and
// the goods are in her branch's stock, as the service holds it and as the
// stock list shows it when she opens it next, with no restart.
TEST_P(StaffDaysRoad, theStockKeeperRecordsASupplyAndSeesItsStockRise)
{
    ASSERT_NO_FATAL_FAILURE(signInAs(u"stockkeeper"_s, u"demo-stock"_s, 3));
    const qint64 branch = startUp->registry().find<ShopController>()->currentAdministrator().warehouseId;
    const std::optional<QJsonObject> purchase = sandbox->record(u"purchases"_s, u"reference"_s, u"PU00002"_s);
    ASSERT_TRUE(purchase.has_value());
    // The first line of it with goods still to come (a case before may
    // have received the others).
    QJsonObject ordered;
    for (const QJsonValue &line : (*purchase)[u"products"_s].toArray())
        if (ordered.isEmpty() && line[u"quantity"_s].toInteger() > line[u"batch_items_count"_s].toInteger())
            ordered = line.toObject();
    ASSERT_FALSE(ordered.isEmpty());
    const qint64 productId = ordered[u"type_id"_s].toInteger();
    const qint64 quantity = ordered[u"quantity"_s].toInteger() - ordered[u"batch_items_count"_s].toInteger();
    const QString title = sandbox->record(u"products"_s, u"id"_s, productId)->value(u"title"_s).toString();
    const auto stockHeld = [&] {
        for (const QJsonValue &s : sandbox->records(u"stocks"_s))
            if (s[u"stockable_id"_s].toInteger() == productId && s[u"warehouse_id"_s].toInteger() == branch)
                return s.toObject();
        return QJsonObject {};
    };
    const qint64 stockId = stockHeld()[u"id"_s].toInteger();
    const qint64 before = stockHeld()[u"level"_s].toInteger();
    ASSERT_GT(stockId, 0);
    const qsizetype supplies = sandbox->records(u"batches"_s).size();

    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Supplies"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Batches"_s);
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->pageName(), u"BatchFormPage"_s);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked());
    // On a phone the form's details open in a sheet of their own.
    if (width() < 600)
        ASSERT_TRUE(press(u"Details"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(pressHolding(u"Select a purchase"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(pressHolding(u"#PU00002"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Add item"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(title + u"  ("_s + QString::number(quantity) + u")"_s)) << qPrintable(shownNames());
    // The sheet closed by its own button: "Save" lies under its shade; on
    // a phone so does the details' sheet, which has none: Escape.
    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
    if (width() < 600) {
        WAIT_FOR(!popupMoving());
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(!modalShown());
    }
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(sandbox->records(u"batches"_s).size(), supplies + 1);
    const QJsonObject saved = sandbox->records(u"batches"_s).last().toObject();
    const QString reference = saved[u"reference"_s].toString();
    ASSERT_EQ(saved[u"products"_s].toArray().size(), 1);
    const QJsonObject line = saved[u"products"_s].toArray().first().toObject();
    EXPECT_EQ(line[u"type_id"_s].toInteger(), productId);
    EXPECT_EQ(line[u"quantity"_s].toInteger(), quantity);
    EXPECT_EQ(line[u"warehouse_id"_s].toInteger(), branch);

    // Its steps, on its page, from the list.
    // A phone folds the rows into tiles: the supply's own tile unfolds
    // its actions.
    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
    ASSERT_NO_FATAL_FAILURE(openSupply(reference));
    int status = 0;
    for (const QString &step : { u"Validate"_s, u"Process"_s, u"Delivered"_s }) {
        ASSERT_TRUE(press(step)) << qPrintable(step) << qPrintable(shownNames());
        ASSERT_TRUE(press(step)) << "confirming " << qPrintable(step) << qPrintable(shownNames());
        ++status;
        WAIT_EQ(
            sandbox->record(u"batches"_s, u"reference"_s, reference)->value(u"status"_s).toInteger(), status);
    }
    const qint64 after = before + quantity;
    EXPECT_EQ(stockHeld()[u"level"_s].toInteger(), after);

    // The stock list, from the menu, with no restart (back to the supplies,
    // back to the shop's page): the stock just moved shows the level the
    // service holds.
    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->pageName(), u"Batches"_s);
    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->depth(), 1);
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Stocks"_s));
    WAIT_EQ(startUp->router()->pageName(), u"Stocks"_s);
    if (width() < 600) {
        // A tile says its product and its level.
        const QString tile = u"stockTile_"_s + QString::number(stockId);
        const QString says = title + u", "_s + QString::number(after);
        std::ignore = waits::until(
            [&] { return find(tile) && looks::spokenName(find(tile)) == says; }, waits::patienceMs);
        ASSERT_NE(find(tile), nullptr) << qPrintable(shownNames());
        EXPECT_EQ(looks::spokenName(find(tile)), says);
    } else {
        WAIT_FOR(find(u"stockRow_"_s + QString::number(stockId)) != nullptr);
        QQuickItem *row = find(u"stockRow_"_s + QString::number(stockId));
        WAIT_FOR(textShown(row, QString::number(after)) != nullptr);
    }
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
