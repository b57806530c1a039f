/*
 * Fills an offline world with one order, one delivery and one return for each row of a fixed
 * table. open() walks the table, has both records built from the row, its index and the order,
 * puts them in the object store and in the data hub, and makes the first pair current in the
 * controllers. Ids, references and dates come from constants and the index, never from the clock.
 * The world sits in the holder that ShipmentShotWorld::held() returns, so the first call alone
 * decides the shop.
 */
#include "features/deliveries/pages/shots/ShipmentShots.h"

#include "core/messages/MessageService.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/pages/shots/ShotHub.h"
#include "features/returns/controllers/ReturnController.h"
#include "models/catalogue/Product.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"
#include "models/support/HeldDate.h"
#include "support/ShotWorld.h"

#include <QQmlEngine>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using ShipmentShotWorld = ShotWorld<ShotHub, ReturnController, DeliveryController>;

// Names the QML module and the singleton under which the QML files import the class, so both
// strings must match those files.
void registerShipmentShots()
{
    registerShots<ShipmentShots>("QuorvelShipmentShots", "ShipmentShots");
}
// Qt runs the function while the binary loads, before main, so the type is known before an engine
// reads QML that imports it.
Q_CONSTRUCTOR_FUNCTION(registerShipmentShots)

// Where the order shots' customers receive their deliveries, and how far
// each delivery went.
struct ShipmentShot
{
    const char *city;
    const char *quarter;
    qint64 status;
};

// The row index is the n of the functions below, so moving a row changes its ids, reference and
// dates. City names may repeat; the repeats share one city id.
constexpr ShipmentShot shipmentShots[] = {
    { "Douala", "Akwa", 0 },
    { "Douala", "Bonapriso", 1 },
    { "Yaoundé", "Bastos", 2 },
    { "Douala", "Deido", 3 },
    { "Bafoussam", "Tamdja", 4 },
    { "Douala", "Bali", -1 },
    { "Douala", "Makepe", 0 },
    { "Limbe", "Down Beach", 2 },
};

// Each row is 90 minutes older than the one before: row 0 is at 18:00 and row 7, 630 minutes
// earlier, at 07:30 of the same day.
QDateTime shipmentShotTime(int n)
{
    return QDateTime(QDate(2024, 5, 12), QTime(18, 0)).addSecs(-5400 * n);
}

QString shipmentShotDate(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The order must hold its products, since they are dereferenced unchecked. Each order line becomes
// a delivery line, and the delivery's total grows by the line totals.
Delivery shipmentShotDelivery(int n, const ShipmentShot &s, const Order &order)
{
    Delivery d;
    d.id = 6100 + n;
    // The last two digits count down as the rows get older: 12 for row 0, 05 for row 7.
    d.reference = u'D' + QString::number(order.shopId) + QStringLiteral("202405")
        + QStringLiteral("%1").arg(12 - n, 2, 10, QChar(u'0'));
    d.shopId = order.shopId;
    d.status = s.status;
    d.currencyCode = order.currencyCode;
    d.paymentMethod = order.paymentMethod;
    d.createdAt = Json(shipmentShotDate(shipmentShotTime(n)));
    d.expectedDeliveryDate = Json(shipmentShotDate(shipmentShotTime(n).addDays(2)));
    // Only the row with status 3 has a delivered date, one day after its creation and so a day
    // before the expected one.
    if (s.status == 3)
        d.deliveredDate = Json(shipmentShotDate(shipmentShotTime(n).addDays(1)));
    QList<DeliveryProduct> lines;
    for (const OrderProduct &item : *order.products) {
        DeliveryProduct line;
        line.quantity = item.quantity;
        line.totalAmount = item.totalPrice;
        line.productName = item.productName;
        d.totalAmount += line.totalAmount;
        lines.append(line);
    }
    d.products = lines;
    Receiver receiver;
    receiver.id = 300 + n;
    receiver.name = order.customerName;
    receiver.phone = QStringLiteral("+2376770000%1").arg(n, 2, 10, QChar(u'0'));
    City city;
    // The id is 70 plus the index of the first row naming the same city, so each Douala row gets
    // 70 and Limbe gets 77. The names are compared by content, not by pointer.
    city.id = 70
        + qint64(std::find_if(std::begin(shipmentShots), std::end(shipmentShots),
                     [&s](const ShipmentShot &o) { return qstrcmp(o.city, s.city) == 0; })
            - std::begin(shipmentShots));
    city.name = QString::fromUtf8(s.city);
    receiver.city = city;
    receiver.cityId = *city.id;
    Quarter quarter;
    quarter.id = 80 + n;
    quarter.name = QString::fromUtf8(s.quarter);
    quarter.cityId = *city.id;
    receiver.quarter = quarter;
    receiver.quarterId = *quarter.id;
    Country country;
    country.name = QStringLiteral("Cameroon");
    receiver.country = country;
    d.receiver = receiver;
    d.receiverId = receiver.id;
    // Brought to the receiver's door.
    d.deliveryType = QStringLiteral("home");
    d.city = city;
    d.cityId = *city.id;
    d.quarter = quarter;
    d.quarterId = *quarter.id;
    d.country = country;
    d.address = QStringLiteral("Rue %1, %2").arg(10 + n).arg(QString::fromUtf8(s.quarter));
    return d;
}

Return shipmentShotReturn(int n, const ShipmentShot &s, const Order &order)
{
    Return r;
    r.id = 5100 + n;
    r.shopId = order.shopId;
    // The remainder folds the delivery statuses into -1 to 2: 3 becomes 0, 4 becomes 1, and -1
    // stays -1 because C++ keeps the sign.
    r.status = std::max<qint64>(s.status, -1) % 3;
    r.reasonId = 1 + n % 3;
    r.actionId = 1 + n % 2;
    r.description = QStringLiteral("Returned at the counter");
    r.createdAt = HeldDate(MicroDateTime(shipmentShotTime(n)));
    r.order = order;
    r.orderId = *order.id;
    QList<ReturnProduct> lines;
    for (const OrderProduct &item : *order.products) {
        ReturnProduct line;
        // One unit of each order line comes back, so the amount is the line's unit price, not its
        // total.
        line.quantity = 1;
        line.orderItemId = item.id;
        line.orderItem = item;
        // What was returned, as the form takes it from the order's line.
        line.type = item.type;
        line.typeId = item.typeId;
        line.product = item.product;
        line.totalAmount = item.price;
        r.totalAmount += line.totalAmount;
        lines.append(line);
    }
    r.products = lines;
    return r;
}

} // namespace

ShipmentShots::~ShipmentShots() = default;

void ShipmentShots::open(double shopId, const QString &title)
{
    // The reference matters: assigning to it below fills the holder itself, which is how a later
    // call finds the world and returns early, ignoring its arguments.
    auto &world = ShipmentShotWorld::held();
    if (world)
        return;
    Shop shop = shotShop(shopId, title);
    // Equals the number of table rows with status 0.
    shop.pendingDeliveriesCount = 2;
    world = std::make_unique<ShipmentShotWorld>(shop);
    ShotHub &hub = world->hub;
    int n = 0;
    for (const ShipmentShot &s : shipmentShots) {
        const Order order = shotOrder(n, shop.id);
        const Delivery d = shipmentShotDelivery(n, s, order);
        const Return r = shipmentShotReturn(n, s, order);
        world->get<DeliveryController>()->list().traits().store(*hub.objects, d);
        world->get<ReturnController>()->list().traits().store(*hub.objects, r);
        hub.data->add(d, false);
        hub.data->add(r, false);
        hub.data->addOrder(order);
        if (n == 0) {
            world->get<DeliveryController>()->setCurrentDelivery(d);
            world->get<ReturnController>()->setCurrentReturn(r);
        }
        ++n;
    }
}

#include "moc_ShipmentShots.cpp"
