// Scrolling the phone order list over 10,000 orders (100,000 with
// QUORVEL_BENCH_AT_SCALE) offscreen: the orders page as the route opens it,
// beside as many one-line text rows, the two in turns in one run. A frame's
// cost is the thread's processor time from a scroll step to the rendered
// frame (polish, sync and render of the software scene graph), a step's
// least over the rounds; the run reports the 95th percentile of each and
// their ratio.
#include "common/Scale.h"
#include "core/messages/MessageService.h"
#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Customer.h"
#include "models/sales/Order.h"
#include "orderlist/BenchShop.h"
#include "orderlist/ScrollScene.h"

#include <memory>

namespace {

const int kOrders = benchscale::atScale(10000);

QList<Order> shopOrders()
{
    QList<Order> out;
    out.reserve(kOrders);
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 1; i <= kOrders; ++i) {
        Order o;
        o.id = i;
        o.reference = QStringLiteral("O2024%1").arg(i);
        o.shopId = 3;
        o.status = i % 9 - 2;
        o.currencyCode = QStringLiteral("XAF");
        o.orderTotal = 1500 + (i % 41) * 250;
        o.customerName = QStringLiteral("Client %1").arg(i);
        Customer customer;
        customer.id = i;
        customer.name = QStringLiteral("Client %1").arg(i);
        o.customer = customer;
        o.contactPhone = QStringLiteral("6770%1").arg(i, 5, 10, QChar(u'0'));
        o.address = i % 3 == 0 ? QStringLiteral("Rue %1, Bonapriso, Douala").arg(i) : QString();
        o.createdAt = HeldDate(MicroDateTime(start.addSecs(qint64(kOrders - i) * 60)));
        out.append(o);
    }
    return out;
}

using namespace scrollscene;

// The shop's orders, held by its data hub, and the controller the orders
// page finds.
struct Orders
{
    BenchShop shop;
    std::unique_ptr<OrderController> orders;

    Orders()
    {
        OrderController::Dependencies uses;
        uses.data = shop.data.get();
        uses.shops = &shop.shops;
        uses.messages = MessageService::instance();
        uses.isShopAdmin = [] { return true; };
        orders = std::make_unique<OrderController>(std::move(uses));
        // The last page is held: the page asks the server for nothing more.
        shop.data->orderList().reset(shopOrders());
        OrderController::setInstance(orders.get());
    }
    ~Orders() { OrderController::setInstance(nullptr); }
};

} // namespace

int main(int argc, char **argv)
{
    ListBench bench(argc, argv);
    Orders held;
    PlainRows rows(QStringLiteral(QUORVEL_BENCH_DIR "/PlainList.qml"), QStringLiteral("Order"), kOrders);
    ScrollSide plain { "plain", [&rows] { return rows.make(); } };
    ScrollSide orders = pageSide("orders", "qrc:/Quorvel/Orders/Orders.qml", "ordersList");
    ListBench::registerScrolls("OrderList/scrolls_in_turns", { &plain, &orders });
    ListBench::run();
    ListBench::printRatio("order list", orders, plain);
    return 0;
}
