// The counter sale, walked through the running program over the sandbox
// service: the owner signs in, rings up three lines (one by a scanned
// code), takes cash, prints the receipt; the figures on the screen are the
// ones the service holds, the store holds and the receipt names.

#include "roads/RoadFixture.h"

#include "app/bindings/Registry.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/LoopbackPrinter.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/sales/Order.h"
#include "platform/print/EscPosInterpreter.h"
#include "support/BarLook.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CounterSaleRoad : public RoadTest
{
};

TEST_F(CounterSaleRoad, threeLinesForCashAgreeOnTheScreenTheServiceTheStoreAndTheReceipt)
{
    LoopbackPrinter printer;
    ASSERT_TRUE(printer.server.isListening());
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    // The receipt printer is set up on this machine.
    PrinterSettings::instance()->store(printer.kept());
    ShopController *shops = startUp->registry().find<ShopController>();

    // The dashboard before the sale: today's sales as the service counts them.
    const double salesBefore = heldTodaySales();
    const QString before = formatPrice(u"XAF"_s, salesBefore);
    EXPECT_EQ(todayOrdersCard(before), before);
    EXPECT_DOUBLE_EQ(shops->currentShop().todaySales, salesBefore);

    // The shop's order list from the menu, then "Add": the counter form.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Orders"_s));
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/1/new_order"_s));
    WAIT_FOR(find(u"searchField"_s) != nullptr);
    DataController *hub = startUp->registry().find<DataController>();
    OrderController *orders = OrderController::instance();
    WAIT_FOR(hub->stockList().size() > 0);
    const QString reference = orders->order().reference;

    // Three codes of the first branch: the first from the scanner (it types
    // the code and Enter), the others typed; the third taken twice.
    const QJsonArray stocks = sandbox->records(u"stocks"_s);
    const auto stockOf = [&](const QString &code) {
        for (const QJsonValue &s : stocks)
            if (s[u"code"_s].toString() == code)
                return s.toObject();
        return QJsonObject {};
    };
    const QStringList codes { u"20000011"_s, u"20000031"_s, u"20000071"_s };
    for (const QString &code : codes) {
        ASSERT_FALSE(stockOf(code).isEmpty()) << qPrintable(code);
        const qsizetype before = orders->order().products.value_or(QList<OrderProduct>()).size();
        ASSERT_TRUE(typeInto(u"searchField"_s, code, true));
        WAIT_EQ(orders->order().products.value_or(QList<OrderProduct>()).size(), before + 1);
    }
    // The newest line is on top: its stepper's plus makes it two.
    QQuickItem *top = find(u"line_0"_s);
    QQuickItem *stepper = top ? shownItemUnder(top, u"quantityStepper"_s) : nullptr;
    QQuickItem *plus = stepper ? shownItemUnder(stepper, u"stepperPlus"_s) : nullptr;
    ASSERT_NE(plus, nullptr);
    QMetaObject::invokeMethod(plus, "clicked");
    settle();
    WAIT_EQ(orders->order().products->first().quantity, 2);
    const Order composed = orders->order();
    ASSERT_EQ(composed.products->size(), 3);
    double expected = 0;
    for (const OrderProduct &line : *composed.products)
        expected += line.quantity * line.price;
    ASSERT_GT(expected, 0);
    EXPECT_DOUBLE_EQ(composed.getTotal(), expected);
    const QString shownTotal = textOf(u"value_total"_s);
    EXPECT_EQ(shownTotal, formatPrice(u"XAF"_s, expected));

    // Cash: a round sum over the total, and the change on the screen.
    const double cash = std::ceil(expected / 5000) * 5000 + 5000;
    ASSERT_TRUE(press(u"Order details"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"receivedField"_s) != nullptr);
    ASSERT_TRUE(typeInto(u"receivedField"_s, QString::number(qint64(cash)), false));
    WAIT_FOR(find(u"value_cashReturned"_s) != nullptr);
    const QString shownChange = textOf(u"value_cashReturned"_s);
    EXPECT_EQ(shownChange, formatPrice(u"XAF"_s, cash - expected));

    // Save: "Confirm order", then "Proceed". The bar says so in dark text
    // on the success green, on which white would not read.
    ASSERT_TRUE(closeSheet());
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Order placed"_s);
    WAIT_FOR(orders->order().id.value_or(0) > 0);
    WAIT_FOR(find(u"messageBar"_s) != nullptr);
    WAIT_EQ(barLook(window, find(u"messageBar"_s)).background.name(), u"#4caf50"_s);
    EXPECT_EQ(barLook(window, find(u"messageBar"_s)).text.name(), u"#212121"_s);

    // Print: the receipt reaches the printer on loopback. The printer's
    // row is pressed by the name it shows, that of the printer set up.
    ASSERT_TRUE(press(u"Print"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"printer_order_pos"_s) != nullptr);
    ASSERT_TRUE(press(textOf(u"printer_order_pos"_s))) << qPrintable(shownNames());
    WAIT_FOR(printer.received.contains(reference.toUtf8()));
    ASSERT_TRUE(closeSheet());

    // The service: the order once, with the screen's lines, total and change.
    const std::optional<QJsonObject> held = sandbox->record(u"orders"_s, u"reference"_s, reference);
    ASSERT_TRUE(held.has_value());
    const QJsonArray lines = (*held)[u"products"_s].toArray();
    ASSERT_EQ(lines.size(), 3);
    for (const QJsonValue &l : lines) {
        const QJsonObject line = l.toObject();
        const QJsonObject stock = [&] {
            for (const QString &code : codes)
                if (stockOf(code)[u"id"_s].toInteger() == line[u"stock_id"_s].toInteger())
                    return stockOf(code);
            return QJsonObject {};
        }();
        ASSERT_FALSE(stock.isEmpty());
        const qint64 q = stock[u"code"_s].toString() == u"20000071"_s ? 2 : 1;
        EXPECT_EQ(line[u"quantity"_s].toInteger(), q);
    }
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"order_total"_s]), expected);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"cash_received"_s]), cash);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"cash_returned"_s]), cash - expected);
    EXPECT_EQ((*held)[u"status"_s].toInteger(), 2) << "cash that covers the sale pays it";
    qsizetype copies = 0;
    for (const QJsonValue &o : sandbox->records(u"orders"_s))
        copies += o[u"reference"_s].toString() == reference;
    EXPECT_EQ(copies, 1);
    // The branch's stock went down by the quantities.
    for (const QString &code : codes) {
        const qint64 q = code == u"20000071"_s ? 2 : 1;
        const std::optional<QJsonObject> after = sandbox->record(u"stocks"_s, u"code"_s, code);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ((*after)[u"level"_s].toInteger(), stockOf(code)[u"level"_s].toInteger() - q)
            << qPrintable(code);
    }

    // The store: the same figures under the same reference.
    const std::optional<objectbox::SaleOrder> entity = startUp->objectBox()->getOrder(reference);
    ASSERT_TRUE(entity.has_value());
    const std::optional<Order> stored = Order::fromObjectBox(*startUp->objectBox()->store, *entity);
    EXPECT_EQ(stored->id.value_or(0), (*held)[u"id"_s].toInteger());
    EXPECT_DOUBLE_EQ(stored->orderTotal, expected);
    EXPECT_DOUBLE_EQ(stored->cashReturned, cash - expected);
    EXPECT_EQ(stored->products.value_or(QList<OrderProduct>()).size(), 3);

    // The receipt: each line's title and figures, the total and the change.
    const QStringList receipt = escLines(interpretEscPos(printer.received, 48));
    for (const OrderProduct &line : *composed.products) {
        const qsizetype at = receipt.indexOf(line.getTitle().trimmed());
        ASSERT_GE(at, 0) << qPrintable(line.getTitle()) << "\n" << qPrintable(receipt.join(u'\n'));
        const QStringList figures = receipt.value(at + 1).simplified().split(u' ');
        EXPECT_EQ(figures,
            (QStringList { QString::number(line.quantity), u"x"_s, digits(formatPrice(u"XAF"_s, line.price)),
                digits(formatPrice(u"XAF"_s, line.totalPrice)) }));
    }
    const auto amountOn = [&](const QString &label) {
        for (const QString &l : receipt)
            if (l.startsWith(label + u' '))
                return l.mid(label.size()).trimmed();
        return QString();
    };
    EXPECT_EQ(amountOn(u"Total"_s), digits(shownTotal));
    EXPECT_EQ(amountOn(u"Cash received"_s), QString::number(qint64(cash)));
    EXPECT_EQ(amountOn(u"Cash returned"_s), digits(shownChange));

    // Back on the order list under the form, not opened again, then on the
    // dashboard: their figure cards, the service and the program (its record
    // and the stored copy) all hold the sale.
    const double salesAfter = heldTodaySales();
    EXPECT_DOUBLE_EQ(salesAfter, salesBefore + expected);
    const QString after = formatPrice(u"XAF"_s, salesAfter);
    const QString weekAfter = formatPrice(u"XAF"_s, heldWeekSales());
    ASSERT_NO_FATAL_FAILURE(goBack());
    WAIT_FOR(startUp->router()->location().startsWith(u"/businesses/1/orders"_s));
    WAIT_EQ(shownFigure(u"todayOrders"_s, u"figure"_s), after);
    WAIT_EQ(shownFigure(u"weekOrders"_s, u"figure"_s), weekAfter);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    WAIT_EQ(shownFigure(u"card_todayOrders"_s, u"cardValue"_s), after);
    EXPECT_DOUBLE_EQ(shops->currentShop().todaySales, salesAfter);
    const std::optional<objectbox::Shop> storedShop = startUp->objectBox()->getShop(u"1"_s);
    ASSERT_TRUE(storedShop.has_value());
    EXPECT_DOUBLE_EQ(storedShop->todaySales, salesAfter);
}

} // namespace
