// A day at the counter over the demo shop, walked as a person walks it at
// the wide layout: each account signs in on the sign-in screen and presses
// only what the window shows, found by what it says; the cashier's sale is
// delivered to a place picked on the map.

#include "roads/RoadFixture.h"

#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "features/location/pages/MapView.h"
#include "features/orders/controllers/OrderController.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CounterDayRoad : public RoadTest
{
protected:
    // What the shop's dashboard shows: each figure card's value and each
    // order chart's title with its sum, by name.
    struct Board
    {
        QMap<QString, QString> cards;
        QMap<QString, QString> charts;
    };
    // A sale rung up at the counter: its total, the one branch of its lines
    // and the level each line's stock is left at once it is sold.
    struct Sale
    {
        double total = 0;
        qint64 branch = 0;
        QList<std::pair<QString, qint64>> levels;
    };

    // The program at 1440 × 900, on its sign-in screen; its store in the
    // case's folder or in `folder` there. Every error bar it shows is kept.
    void startWide(const QString &folder = {})
    {
        ASSERT_NO_FATAL_FAILURE(startProgram({}, folder));
        window->setWidth(1440);
        window->setHeight(900);
        watchErrorBars();
        WAIT_FOR(find(u"usernameField"_s) != nullptr);
        settle();
    }
    // No error bar shown, and no request of the program's refused since
    // the sign-in.
    void checkNoRefusal()
    {
        EXPECT_TRUE(errorBars.isEmpty()) << qPrintable(errorBars.join(u"\n"_s));
        EXPECT_TRUE(sandbox->refusals().isEmpty()) << qPrintable(sandbox->refusals().join(u"\n"_s));
        sandbox->forgetRefusals();
    }
    QStringList shownTexts(const QString &name) const
    {
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        QStringList out;
        for (QQuickItem *item : shownItemsUnder(root, name))
            out.append(item->property("text").toString());
        return out;
    }
    // An amount as shown ("XAF 12,500", "Today Orders - 93,350"): its
    // digits after the last " - " or the currency.
    static double amountOf(const QString &shown)
    {
        return digits(shown.contains(u" - "_s) ? shown.section(u" - "_s, -1) : shown).toDouble();
    }
    static QString described(const QMap<QString, QString> &shown)
    {
        QStringList out;
        for (auto i = shown.cbegin(); i != shown.cend(); ++i)
            out.append(i.key() + u": "_s + i.value());
        return out.join(u"; "_s);
    }
    // The dashboard once its order charts have loaded and its "Today
    // Orders" card shows the sales the service holds for today.
    Board board() const
    {
        Board out;
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        const QString today = formatPrice(u"XAF"_s, heldTodaySales());
        std::ignore = waits::until(
            [&] { return shownFigure(u"card_todayOrders"_s, u"cardValue"_s) == today; }, 10000);
        const QStringList panels { u"ordersPanel"_s, u"topProductsPanel"_s, u"topBranchesPanel"_s };
        std::ignore = waits::until(
            [&] {
                for (const QString &name : panels) {
                    QQuickItem *panel = find(name);
                    QQuickItem *title = panel ? shownItemUnder(panel, u"chartTitle"_s) : nullptr;
                    if (!panel || shownItemUnder(panel, u"chartLoading"_s) || !title
                        || !title->property("text").toString().contains(u" - "_s))
                        return false;
                }
                return true;
            },
            10000);
        for (const QString &name : panels)
            if (QQuickItem *panel = find(name))
                if (QQuickItem *title = shownItemUnder(panel, u"chartTitle"_s))
                    out.charts.insert(name, title->property("text").toString());
        QList<QQuickItem *> todo { root };
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName().startsWith(u"card_"_s))
                if (QQuickItem *value = shownItemUnder(item, u"cardValue"_s))
                    out.cards.insert(item->objectName(), value->property("text").toString());
            todo.append(item->childItems());
        }
        return out;
    }
    // Each code typed in "Stock Code:" and taken with "Add"; the codes are
    // of one branch of the service's stock.
    Sale ringUpWide(const QStringList &codes)
    {
        Sale sale;
        OrderController *orders = OrderController::instance();
        for (const QString &code : codes) {
            const std::optional<QJsonObject> stock = sandbox->record(u"stocks"_s, u"code"_s, code);
            EXPECT_TRUE(stock.has_value()) << qPrintable(code);
            if (!stock)
                return {};
            const qint64 branch = (*stock)[u"warehouse_id"_s].toInteger();
            EXPECT_TRUE(sale.branch == 0 || sale.branch == branch) << "the codes are of one branch";
            sale.branch = branch;
            sale.levels.append({ code, (*stock)[u"level"_s].toInteger() - 1 });
            const qsizetype before = orders->order().products.value_or(QList<OrderProduct>()).size();
            EXPECT_TRUE(hands().typeInto(fieldBroughtUp(u"A123"_s), code, false));
            EXPECT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
            if (!waits::until(
                    [&] {
                        return orders->order().products.value_or(QList<OrderProduct>()).size() == before + 1;
                    },
                    8000)) {
                ADD_FAILURE() << "no line for " << qPrintable(code);
                return {};
            }
        }
        sale.total = orders->order().orderTotal;
        return sale;
    }
    // `cash` typed in "Cash received": the change to give back shows in
    // the totals. Then "💾" and "Proceed": the order is placed.
    void payCashAndSave(const Sale &sale, double cash)
    {
        ASSERT_TRUE(
            hands().typeInto(fieldBroughtUp(u"Cash received"_s), QString::number(qint64(cash)), false));
        WAIT_EQ(textOf(u"totals_cashReturned"_s), formatPrice(u"XAF"_s, cash - sale.total));
        ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
        WAIT_EQ(lastMessage(), u"Order placed"_s);
        WAIT_FOR(OrderController::instance()->order().id.value_or(0) > 0);
    }
    // "⚙" on the counter, the printer settings of this machine: the
    // demo's network receipt printer chosen among the service's printers,
    // its source "NETWORK" at the address the demo printed; "Back".
    void setUpReceiptPrinter()
    {
        const QString printerName = u"Receipt printer (network)"_s;
        const QString address = sandbox->printerAddress();
        ASSERT_TRUE(press(u"Printer settings"_s)) << qPrintable(shownNames());
        WAIT_FOR(startUp->router()->location() == u"/printer_settings/order"_s);
        // Once the service's printers are in: the rows stand still.
        WAIT_FOR(control(u"Counter"_s) != nullptr && control(printerName) != nullptr)
            << qPrintable(shownNames());
        ASSERT_TRUE(press(printerName)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"BLUETOOTH"_s)) << qPrintable(shownNames());
        ASSERT_TRUE(press(u"NETWORK"_s)) << qPrintable(shownNames());
        WAIT_FOR(fieldShown(u"Printer Address"_s) != nullptr) << qPrintable(shownNames());
        ASSERT_TRUE(
            hands().typeInto(fieldBroughtUp(u"Printer Address"_s), address.section(u':', 0, 0), false));
        ASSERT_TRUE(hands().typeInto(fieldBroughtUp(u"Port"_s), address.section(u':', 1), false));
        ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
        WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/1/"_s));
        ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    }
    // "Print", then the demo's network receipt printer: the receipt of
    // `reference` reaches it; Escape puts the sheet away.
    void printReceipt(const QString &reference)
    {
        const QString printerName = u"Receipt printer (network)"_s;
        // Escape puts the sheet away as it opens, before any press in it.
        ASSERT_TRUE(press(u"Print"_s)) << qPrintable(shownNames());
        WAIT_FOR(control(printerName) != nullptr) << qPrintable(shownNames());
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(control(printerName) == nullptr);
        ASSERT_TRUE(press(u"Print"_s)) << qPrintable(shownNames());
        // Once the service's printers are in: the rows stand still.
        WAIT_FOR(control(u"Counter"_s) != nullptr && control(printerName) != nullptr)
            << qPrintable(shownNames());
        ASSERT_TRUE(press(printerName)) << qPrintable(shownNames());
        WAIT_FOR(sandbox->printed().contains(reference.toUtf8()));
        QTest::keyClick(window, Qt::Key_Escape);
        WAIT_FOR(control(printerName) == nullptr);
    }
    // The list holding the shown control `name` turned by the wheel until
    // the control stands in the upper half of the list's view, clear of
    // the bars at the window's foot (or the list can turn no further).
    bool bringUp(const QString &name)
    {
        const auto anywhere = [&]() -> QQuickItem * {
            const QList<QQuickItem *> found = controlsWhere(named(name), nullptr, true);
            return found.isEmpty() ? nullptr : found.last();
        };
        QQuickItem *item = nullptr;
        if (!waits::until([&] { return (item = anywhere()) != nullptr; }, 8000))
            return false;
        QQuickItem *list = item->parentItem();
        while (list && !list->inherits("QQuickFlickable"))
            list = list->parentItem();
        for (int turn = 0; list && turn < 20; ++turn) {
            item = anywhere();
            if (!item)
                return false;
            const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                                    .intersected(QRectF(0, 0, window->width(), window->height()));
            const qreal y = item->mapToScene(QPointF(0, item->height() / 2)).y();
            if (y <= view.center().y() || list->property("atYEnd").toBool())
                break;
            wheelOver(window, list, 2);
            if (!waits::until([list] { return !list->property("moving").toBool(); }, 3000)
                || !hands().settle())
                return false;
        }
        return control(name) != nullptr;
    }
    // A sale to be taken to the customer's door: "City/town" and the shop's
    // city, "Delivery type" and "Home delivery", then "Address" and "Pick on
    // map". The address sheet steps aside for the map; a press on the map
    // finds the place there, and the place pressed comes back to the sale.
    // Gives the place's line.
    QString deliverToAPlacePickedOnTheMap()
    {
        OrderController *orders = OrderController::instance();
        const std::optional<QJsonObject> city = sandbox->record(u"cities"_s, u"id"_s, 1);
        EXPECT_TRUE(city.has_value());
        const QString cityName = city ? (*city)[u"name"_s].toString() : QString();
        EXPECT_TRUE(bringUp(u"City/town"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(press(u"City/town"_s)) << qPrintable(shownNames());
        QQuickItem *root = window->contentItem();
        // The city's row, by the name it starts with.
        if (!pressWhere(startingWith(cityName + u" ("_s))) {
            ADD_FAILURE() << "no row of " << qPrintable(cityName) << " in " << qPrintable(shownNames());
            return {};
        }
        if (!waits::until([&] { return orders->order().cityId == 1; }, 8000)) {
            ADD_FAILURE() << "the city was not taken";
            return {};
        }
        EXPECT_TRUE(bringUp(u"Delivery type"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(press(u"Delivery type"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(press(u"Home delivery"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(bringUp(u"Address"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(press(u"Address"_s)) << qPrintable(shownNames());
        EXPECT_TRUE(press(u"Pick on map"_s)) << qPrintable(shownNames());
        // The map, with no sheet over it.
        MapView *map = nullptr;
        if (!waits::until(
                [&] {
                    map = qobject_cast<MapView *>(find(u"mapView"_s));
                    return map && map->isReady() && control(u"Pick on map"_s) == nullptr && !popupMoving();
                },
                10000)) {
            ADD_FAILURE() << "the map is not shown alone: " << qPrintable(shownNames());
            return {};
        }
        settle();
        EXPECT_TRUE(pressAtCentre(map));
        // The place found there, by the line it shows.
        QString line;
        const auto placeLine = [&] {
            QQuickItem *place = find(u"pickedPlace_0"_s);
            for (QQuickItem *item : place ? place->findChildren<QQuickItem *>() : QList<QQuickItem *>())
                if (item->inherits("QQuickText") && item->isVisible()
                    && !item->property("text").toString().trimmed().isEmpty())
                    return item->property("text").toString();
            return QString();
        };
        if (!waits::until([&] { return !(line = placeLine()).isEmpty(); }, 10000)) {
            ADD_FAILURE() << "no place found on the map";
            return {};
        }
        EXPECT_TRUE(waits::until([&] { return textShown(root, line) != nullptr; }, 5000));
        EXPECT_TRUE(pressAtCentre(textShown(root, line)));
        if (!waits::until([&] { return find(u"searchMapPage"_s) == nullptr; }, 8000)) {
            ADD_FAILURE() << "the map stayed";
            return {};
        }
        EXPECT_TRUE(waits::until(
            [&] { return orders->order().latitude.value_or(0) != 0 && !orders->order().address.isEmpty(); },
            8000))
            << "the place picked did not reach the sale";
        // The "Address" row shows it.
        EXPECT_TRUE(bringUp(u"Address"_s));
        EXPECT_TRUE(waits::until([&] { return textShown(root, orders->order().address) != nullptr; }, 5000))
            << "the address row does not show " << qPrintable(orders->order().address);
        return line;
    }
    // The sign-in screen's two fields, then "LOGIN".
    void signInAs(const QString &username, const QString &password)
    {
        ASSERT_NO_FATAL_FAILURE(signIn(username, password));
        ShopController *shops = startUp->registry().find<ShopController>();
        WAIT_EQ(shops->currentShop().id, 1);
        WAIT_FOR(startUp->router()->location() == u"/businesses/1"_s);
        settle();
        ASSERT_NO_FATAL_FAILURE(answerContactsQuestion());
        // What the program asks before anyone signed in is not this road's.
        sandbox->forgetRefusals();
    }
};

TEST_F(CounterDayRoad, theOwnerSellsWithChangePrintsAndTheDashboardFollows)
{
    ASSERT_NO_FATAL_FAILURE(startWide());
    ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
    const Board before = board();
    ASSERT_FALSE(before.charts.isEmpty()) << qPrintable(shownNames());

    // "New Order": two codes of one branch typed in "Stock Code:", each
    // taken with "Add"; "Branch" is left as it is.
    ASSERT_TRUE(press(u"New Order"_s));
    WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/1/new_order"_s));
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    OrderController *orders = OrderController::instance();
    const QString reference = orders->order().reference;
    const Sale sale = ringUpWide({ u"20000011"_s, u"20000031"_s });
    ASSERT_GT(sale.total, 0);
    EXPECT_EQ(textOf(u"totals_total"_s), formatPrice(u"XAF"_s, sale.total));

    // Cash over the total: the change to give back shows beside it.
    const double cash = std::ceil(sale.total / 5000) * 5000 + 5000;
    ASSERT_NO_FATAL_FAILURE(payCashAndSave(sale, cash));
    // The lines now say the stock left after the sale.
    for (const auto &left : sale.levels) {
        const QString caption = left.first + u'(' + QString::number(left.second) + u')';
        WAIT_FOR(shownTexts(u"stockCaption"_s).contains(caption))
            << qPrintable(caption) << " in " << qPrintable(shownTexts(u"stockCaption"_s).join(u", "_s));
    }
    // So does the stock grid of the side panel, "Products" ("🛒").
    ASSERT_TRUE(press(u"Products"_s)) << qPrintable(shownNames());
    for (const auto &left : sale.levels) {
        const QString tile = u"stockTile_"_s + left.first;
        WAIT_FOR(find(tile) != nullptr && shownItemUnder(find(tile), u"stockLevel"_s)
            && shownItemUnder(find(tile), u"stockLevel"_s)->property("text").toString()
                == QString::number(left.second))
            << qPrintable(tile);
    }

    // "Print", the demo's network printer: the receipt reaches it; Escape
    // puts the sheet away.
    // "Counter", the demo's Bluetooth printer, on a machine without
    // Bluetooth: its picker says so; Escape puts it away, and the print
    // sheet under it.
    ASSERT_TRUE(press(u"Print"_s)) << qPrintable(shownNames());
    WAIT_FOR(control(u"Counter"_s) != nullptr && control(u"Receipt printer (network)"_s) != nullptr);
    ASSERT_TRUE(press(u"Counter"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"bluetoothNoAdapter"_s) != nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(find(u"bluetoothNoAdapter"_s) == nullptr);
    WAIT_FOR(messageShown(u"Select a bluetooth printer"_s));
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(control(u"Counter"_s) == nullptr) << qPrintable(shownNames());
    errorBars.removeAll(u"Select a bluetooth printer"_s);

    ASSERT_NO_FATAL_FAILURE(setUpReceiptPrinter());
    ASSERT_NO_FATAL_FAILURE(printReceipt(reference));

    // The money, three ways: the service and the store hold what the page
    // showed, in the lines' one branch.
    const std::optional<QJsonObject> held = sandbox->record(u"orders"_s, u"reference"_s, reference);
    ASSERT_TRUE(held.has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"order_total"_s]), sale.total);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"cash_received"_s]), cash);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"cash_returned"_s]), cash - sale.total);
    EXPECT_EQ((*held)[u"warehouse_id"_s].toInteger(), sale.branch);
    EXPECT_EQ(heldCopies(reference), 1);
    const std::optional<objectbox::SaleOrder> entity = startUp->objectBox()->getOrder(reference);
    ASSERT_TRUE(entity.has_value());
    EXPECT_DOUBLE_EQ(entity->orderTotal, sale.total);
    EXPECT_DOUBLE_EQ(entity->cashReturned, cash - sale.total);
    EXPECT_EQ(qint64(entity->warehouseId), sale.branch);

    // "Back": the dashboard, not opened afresh. Its order cards and charts
    // count the sale, and every card and chart reads as after a restart.
    ASSERT_TRUE(press(u"Back"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->location(), u"/businesses/1"_s);
    const double todayAfter = heldTodaySales();
    EXPECT_DOUBLE_EQ(todayAfter, amountOf(before.cards.value(u"card_todayOrders"_s)) + sale.total);
    WAIT_EQ(board().cards.value(u"card_todayOrders"_s), formatPrice(u"XAF"_s, todayAfter));
    for (auto chart = before.charts.cbegin(); chart != before.charts.cend(); ++chart) {
        const double was = amountOf(chart.value());
        WAIT_FOR(amountOf(board().charts.value(chart.key())) == was + sale.total)
            << qPrintable(chart.key()) << ": " << qPrintable(board().charts.value(chart.key())) << " was "
            << qPrintable(chart.value());
    }
    const Board shown = board();
    ASSERT_NO_FATAL_FAILURE(checkNoRefusal());

    // A restart, on a machine of its own: what it shows is what was shown.
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startWide(u"restart"_s));
    ASSERT_NO_FATAL_FAILURE(signInAs(u"owner"_s, u"demo-owner"_s));
    const Board restarted = board();
    EXPECT_EQ(described(shown.cards).toStdString(), described(restarted.cards).toStdString());
    EXPECT_EQ(described(shown.charts).toStdString(), described(restarted.charts).toStdString());
}

TEST_F(CounterDayRoad, theCashierSellsForCashToAPlacePickedOnTheMapAndPrints)
{
    ASSERT_NO_FATAL_FAILURE(startWide());
    ASSERT_NO_FATAL_FAILURE(signInAs(u"cashier"_s, u"demo-cashier"_s));
    ASSERT_TRUE(press(u"New Order"_s)) << qPrintable(shownNames());
    WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/1/new_order"_s));
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));
    OrderController *orders = OrderController::instance();
    const QString reference = orders->order().reference;
    const Sale sale = ringUpWide({ u"20000011"_s });
    ASSERT_GT(sale.total, 0);
    // The customer has it taken home: its address picked on the map.
    const QString place = deliverToAPlacePickedOnTheMap();
    ASSERT_FALSE(place.isEmpty());
    const Order picked = orders->order();
    const double cash = std::ceil(picked.orderTotal / 1000) * 1000 + 1000;
    ASSERT_NO_FATAL_FAILURE(payCashAndSave({ .total = picked.orderTotal, .branch = sale.branch }, cash));
    ASSERT_NO_FATAL_FAILURE(setUpReceiptPrinter());
    ASSERT_NO_FATAL_FAILURE(printReceipt(reference));

    // The service holds the sale to be delivered where the map was pressed.
    const std::optional<QJsonObject> held = sandbox->record(u"orders"_s, u"reference"_s, reference);
    ASSERT_TRUE(held.has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"order_total"_s]), picked.orderTotal);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"cash_returned"_s]), cash - picked.orderTotal);
    EXPECT_EQ((*held)[u"warehouse_id"_s].toInteger(), sale.branch);
    EXPECT_EQ((*held)[u"delivery_type"_s].toString(), u"home"_s);
    EXPECT_EQ((*held)[u"city_id"_s].toInteger(), 1);
    EXPECT_EQ((*held)[u"address"_s].toString(), picked.address);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"latitude"_s]), picked.latitude.value_or(0));
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"longitude"_s]), picked.longitude.value_or(0));
    const std::optional<objectbox::SaleOrder> entity = startUp->objectBox()->getOrder(reference);
    ASSERT_TRUE(entity.has_value());
    EXPECT_DOUBLE_EQ(entity->orderTotal, picked.orderTotal);
    EXPECT_DOUBLE_EQ(entity->cashReturned, cash - picked.orderTotal);
    EXPECT_EQ(entity->address, picked.address);
    EXPECT_DOUBLE_EQ(entity->latitude.value_or(0), picked.latitude.value_or(0));
    ASSERT_NO_FATAL_FAILURE(checkNoRefusal());
}

} // namespace
