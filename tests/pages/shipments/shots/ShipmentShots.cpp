/*
 * Gives QML a singleton whose open() sets up a small offline shop with sample orders, deliveries
 * and returns. The database and the controllers live in one static world shared by the whole
 * process, and are built in dependency order: database, shop, data, then the two lists. Each row
 * of a constant table, together with its index, yields a delivery, a return and an order that
 * agree with one another. No clock or random source is used for the records, so they come out the
 * same on every run.
 */
#include "pages/shipments/shots/ShipmentShots.h"

#include "controllers/DataController.h"
#include "controllers/DeliveryController.h"
#include "controllers/ReturnController.h"
#include "controllers/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "models/City.h"
#include "models/Country.h"
#include "models/Delivery.h"
#include "models/DeliveryProduct.h"
#include "models/Order.h"
#include "models/OrderProduct.h"
#include "models/Quarter.h"
#include "models/Receiver.h"
#include "models/Return.h"
#include "models/ReturnProduct.h"
#include "models/Shop.h"
#include "models/support/HeldDate.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// Member order matters: destruction runs from the bottom up, so the lists go before the data and
// shop controllers they point to, and the temporary folder goes last, after the database handle
// kept here.
struct ShipmentShotWorld
{
    QTemporaryDir folder;
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<ShopController> shops;
    std::unique_ptr<DataController> data;
    std::unique_ptr<ReturnController> returns;
    std::unique_ptr<DeliveryController> deliveries;
};

// Returned by reference so that open() can fill the empty pointer; being static, the world then
// lasts until the program ends.
std::unique_ptr<ShipmentShotWorld> &shipmentShotWorld()
{
    static std::unique_ptr<ShipmentShotWorld> world;
    return world;
}

void registerShipmentShots()
{
    // The factory runs once for each engine that uses the singleton, and that engine owns the
    // object. Several objects still share one world.
    qmlRegisterSingletonType<ShipmentShots>("QuorvelShipmentShots", 1, 0, "ShipmentShots",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ShipmentShots; });
}
// Runs during static initialisation, before main(), so the type is registered before an engine can
// import it.
Q_CONSTRUCTOR_FUNCTION(registerShipmentShots)

struct ShipmentShot
{
    // Plain char pointers keep the table constexpr. The text is UTF-8, as in "Yaoundé", and has to
    // be read with QString::fromUtf8.
    const char *person;
    const char *city;
    const char *quarter;
    qint64 status;
    int lines;
};

// Receivers and customers of a market shop in Douala, newest first.
constexpr ShipmentShot shipmentShots[] = {
    { "Amina Njoya", "Douala", "Akwa", 0, 2 },
    { "Paul Ekambi", "Douala", "Bonapriso", 1, 1 },
    { "Chantal Mbarga", "Yaoundé", "Bastos", 2, 3 },
    { "Eric Fotso", "Douala", "Deido", 3, 1 },
    { "Grace Tchoua", "Bafoussam", "Tamdja", 4, 2 },
    { "Samuel Ewane", "Limbe", "Down Beach", -1, 1 },
    { "Brigitte Essomba", "Douala", "Bonanjo", 0, 2 },
    { "Luc Manga", "Kribi", "Centre", 2, 1 },
};

// The builders pick from here with (n + i) % 3, so a change in the number of items needs the same
// change there.
constexpr struct
{
    const char *title;
    double price;
} shipmentShotItems[] = { { "Wax print, 6 yards", 12500 }, { "Kola nuts, 1 kg", 3000 }, { "Shea butter jar", 4500 } };

// Each step goes back 90 minutes from 18:00, so a higher index is older: row 2 is at 15:00 and row
// 7 at 07:30, still the same day.
QDateTime shipmentShotTime(int n)
{
    return QDateTime(QDate(2024, 5, 12), QTime(18, 0)).addSecs(-5400 * n);
}

Order shipmentShotOrder(int n, const ShipmentShot &s, qint64 shopId)
{
    Order order;
    order.id = 4100 + n;
    order.reference = QStringLiteral("O2024051%1").arg(12 - n, 2, 10, QChar(u'0'));
    order.shopId = shopId;
    order.status = 5;
    order.currencyCode = QStringLiteral("XAF");
    order.customerName = QString::fromUtf8(s.person);
    QList<OrderProduct> lines;
    for (int i = 0; i < s.lines; ++i) {
        const auto &item = shipmentShotItems[(n + i) % 3];
        OrderProduct line;
        line.id = 9000 + 10 * n + i;
        line.orderId = *order.id;
        // Item and quantity shift with the row. For n = 2 and i = 0 that is three jars at 4500, so
        // a line total of 13500.
        line.quantity = 1 + (n + i) % 3;
        line.price = item.price;
        line.totalPrice = double(line.quantity) * item.price;
        line.productName = QString::fromUtf8(item.title);
        lines.append(line);
    }
    order.products = lines;
    return order;
}

Delivery shipmentShotDelivery(int n, const ShipmentShot &s, qint64 shopId)
{
    Delivery d;
    d.id = 6100 + n;
    // The shop id is part of the reference: shop 7 and row 3 give D720240509.
    d.reference = u'D' + QString::number(shopId) + QStringLiteral("202405") + QStringLiteral("%1").arg(12 - n, 2, 10, QChar(u'0'));
    d.shopId = shopId;
    d.status = s.status;
    d.currencyCode = QStringLiteral("XAF");
    d.paymentMethod = n % 2 ? QStringLiteral("MTNMOMO") : QStringLiteral("CASH");
    d.createdAt = Json(shipmentShotTime(n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    d.expectedDeliveryDate = Json(shipmentShotTime(n).addDays(2).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Other statuses leave the delivered date unset. When set, it falls one day after creation and
    // one day before the expected date.
    if (s.status == 3)
        d.deliveredDate = Json(shipmentShotTime(n).addDays(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QList<DeliveryProduct> lines;
    // Summed from the lines so that the two cannot disagree: row 0 has one item at 12500 and two
    // at 3000, which makes 18500. The order builder uses the same item and quantity formulas, so
    // both records list the same goods.
    double total = 0;
    for (int i = 0; i < s.lines; ++i) {
        const auto &item = shipmentShotItems[(n + i) % 3];
        DeliveryProduct line;
        line.quantity = 1 + (n + i) % 3;
        line.totalAmount = double(line.quantity) * item.price;
        line.productName = QString::fromUtf8(item.title);
        total += line.totalAmount;
        lines.append(line);
    }
    d.products = lines;
    d.totalAmount = total;
    Receiver receiver;
    receiver.id = 300 + n;
    receiver.name = QString::fromUtf8(s.person);
    receiver.phone = QStringLiteral("+2376770000%1").arg(n, 2, 10, QChar(u'0'));
    City city;
    city.name = QString::fromUtf8(s.city);
    receiver.city = city;
    Quarter quarter;
    quarter.name = QString::fromUtf8(s.quarter);
    receiver.quarter = quarter;
    Country country;
    country.name = QStringLiteral("Cameroon");
    receiver.country = country;
    d.receiver = receiver;
    d.receiverId = receiver.id;
    d.address = QStringLiteral("Rue %1, %2").arg(10 + n).arg(QString::fromUtf8(s.quarter));
    return d;
}

Return shipmentShotReturn(int n, const ShipmentShot &s, qint64 shopId)
{
    Return r;
    r.id = 5100 + n;
    r.shopId = shopId;
    // Folds the table's status into -1 to 2. The remainder keeps its sign in C++, so -1 stays -1,
    // while 3 becomes 0 and 4 becomes 1.
    r.status = std::max<qint64>(s.status, -1) % 3;
    r.reasonId = 1 + n % 3;
    r.actionId = 1 + n % 2;
    r.description = QStringLiteral("Returned at the counter");
    r.createdAt = HeldDate(MicroDateTime(shipmentShotTime(n)));
    // Built from the same arguments as the order that open() adds, so the order id and the line
    // ids here match that one.
    const Order order = shipmentShotOrder(n, s, shopId);
    r.order = order;
    r.orderId = *order.id;
    QList<ReturnProduct> lines;
    double total = 0;
    for (const OrderProduct &item : *order.products) {
        ReturnProduct line;
        // One unit of each line comes back whatever was ordered, so row 0 totals 15500 against
        // 18500 for its order.
        line.quantity = 1;
        line.orderItemId = item.id;
        line.orderItem = item;
        line.totalAmount = item.price;
        total += line.totalAmount;
        lines.append(line);
    }
    r.products = lines;
    r.totalAmount = total;
    return r;
}

} // namespace

// The world is not a member, so the records and controllers outlive this object.
ShipmentShots::~ShipmentShots() = default;

void ShipmentShots::open(double shopId, const QString &title)
{
    auto &world = shipmentShotWorld();
    // Only the first call builds anything; a later one keeps the first shop, even with another id
    // or title.
    if (world)
        return;
    world = std::make_unique<ShipmentShotWorld>();
    // Creation is asynchronous. waitFor runs an event loop until the database is there, so the
    // controllers below get a finished one.
    world->objects = QCoro::waitFor(
        objectbox::ObjectBox::create(QDir(world->folder.path()).filePath(QStringLiteral("quorvel.db"))));
    world->shops = std::make_unique<ShopController>();
    Shop shop;
    shop.id = qint64(shopId);
    shop.title = title;
    shop.currencyCode = QStringLiteral("XAF");
    // A fixed figure, not counted from the table; changing the rows does not change it.
    shop.pendingDeliveriesCount = 2;
    world->shops->setCurrentShop(shop);
    ShopController::setInstance(world->shops.get());
    world->data = std::make_unique<DataController>(
        DataController::Dependencies { .objects = world->objects, .shops = world->shops.get() });
    // Switched offline before the controller is published as the instance and before the lists
    // that use it exist.
    world->data->setMode(DataController::Offline);
    DataController::setInstance(world->data.get());
    // Makes a fresh set of dependencies for each list controller. It reads the data and shop
    // pointers when called, so both must be in place by then. The viewer always counts as an
    // administrator of the shop.
    const auto uses = [&world] {
        ListDependencies out;
        out.data = world->data.get();
        out.shops = world->shops.get();
        out.objects = world->objects;
        out.messages = MessageService::instance();
        out.isShopAdmin = [] { return true; };
        return out;
    };
    world->returns = std::make_unique<ReturnController>(uses());
    ReturnController::setInstance(world->returns.get());
    world->deliveries = std::make_unique<DeliveryController>(uses());
    DeliveryController::setInstance(world->deliveries.get());
    int n = 0;
    for (const ShipmentShot &s : shipmentShots) {
        const Delivery d = shipmentShotDelivery(n, s, shop.id);
        const Return r = shipmentShotReturn(n, s, shop.id);
        const Order order = shipmentShotOrder(n, s, shop.id);
        // Each record goes into the database through its own list's traits and also into the data
        // controller below.
        world->deliveries->list().traits().store(*world->objects, d);
        world->returns->list().traits().store(*world->objects, r);
        world->data->add(d, false);
        world->data->add(r, false);
        world->data->addOrder(order);
        // The first row, the newest, becomes the current delivery and the current return, so both
        // are set without anything being picked.
        if (n == 0) {
            world->deliveries->setCurrentDelivery(d);
            world->returns->setCurrentReturn(r);
        }
        ++n;
    }
}
