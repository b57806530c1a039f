/*
 * Builds a small offline shop with made-up orders, for QML pages that are to be shown without a
 * server. Loading the code registers the OrderShots singleton; its open() then creates one shared
 * world, installs that world's controllers as the program's instances and writes the orders into a
 * local store. storedOrder() and receiptLines() read back from that store, so they give nothing
 * until open() has run. The values all follow from an order's position in the table, so each run
 * shows the same data.
 */
#include "features/orders/pages/shots/OrderShots.h"

#include "controllers/data/HubServers.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/SalesStore.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/shots/ShotHub.h"
#include "models/catalogue/Product.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Quarter.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Payment.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "models/support/HeldDate.h"
#include "platform/print/EscPosInterpreter.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/Printer.h"
#include "support/ControllerUses.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QQmlEngine>

#include <memory>

namespace {

// The order controller holds plain pointers to the hub's data and shop controllers. Declared last,
// it is destroyed first, while those still exist.
struct ShotWorld
{
    explicit ShotWorld(const Shop &shop)
        : hub(shop)
    {
    }
    ShotHub hub;
    std::unique_ptr<OrderController> orders;
};

// One world for the whole process, shared by all OrderShots objects. It is returned by reference
// so that open() can fill it, and it stays null until then.
std::unique_ptr<ShotWorld> &shotWorld()
{
    static std::unique_ptr<ShotWorld> world;
    return world;
}

void registerOrderShots()
{
    qmlRegisterSingletonType<OrderShots>("QuorvelOrderShots", 1, 0, "OrderShots",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new OrderShots; });
}
// Runs the registration while the program or library is being loaded, so the type is known before
// QML imports it and nobody has to call it.
Q_CONSTRUCTOR_FUNCTION(registerOrderShots)

struct ShotOrder
{
    const char *customer;
    const char *city;
    const char *quarter;
    qint64 status;
    const char *method;
    bool advanced;
    double paid; // the part of the total already paid
    const char *branch;
    int lines;
};

// A dozen orders of a market shop in Douala, newest first.
constexpr ShotOrder shotOrders[] = {
    { "Amina Njoya", "Douala", "Akwa", 0, "CASH", false, 0, "AKW", 2 },
    { "Paul Ekambi", "Douala", "Bonapriso", 2, "MTNMOMO", true, 0.5, "AKW", 1 },
    { "Chantal Mbarga", "Yaoundé", "Bastos", 3, "ORANGEMONEY", true, 1, "BNJ", 3 },
    { "Eric Fotso", "Douala", "Deido", 4, "CASH", false, 0, "AKW", 1 },
    { "Grace Tchoua", "Bafoussam", "Tamdja", 5, "MTNMOMO", true, 1, "", 2 },
    { "Jean Kamga", "Douala", "Bali", 6, "CASH", false, 0, "BNJ", 1 },
    { "Mireille Ndam", "Douala", "Makepe", 7, "ORANGEMONEY", false, 0, "AKW", 2 },
    { "Samuel Ewane", "Limbe", "Down Beach", -1, "CASH", false, 0, "", 1 },
    { "Brigitte Essomba", "Douala", "Bonanjo", 1, "MTNMOMO", true, 0, "BNJ", 2 },
    { "Luc Manga", "Kribi", "Centre", 3, "CASH", true, 0.3, "AKW", 1 },
    { "Nadège Fouda", "Douala", "Akwa", 2, "QUORMONEY", false, 0, "", 3 },
    { "Walk-in customer", "", "", 0, "CASH", false, 0, "", 1 },
};

// The goods that the order lines take in turn; prices are in the order's currency, XAF.
constexpr struct
{
    const char *title;
    double price;
} shotItems[] = { { "Wax print, 6 yards", 12500 }, { "Kola nuts, 1 kg", 3000 }, { "Shea butter jar", 4500 } };

// Turns a table row into a full order, with n setting its ids, reference, time and goods. Row 1,
// for example, has one line: item 1 at 3000, quantity 2, so 6000. Its status 2 adds no transport,
// and its paid share of 0.5 gives a payment of 3000.
Order shotOrderOf(int n, const ShotOrder &o, qint64 shopId)
{
    Order order;
    order.id = 4100 + n;
    // Counts down as n goes up, so that the newest order has the highest reference: n = 0 ends in
    // 12 and n = 11 ends in 01, padded to two digits.
    order.reference = QStringLiteral("O2024051%1").arg(12 - n, 2, 10, QChar(u'0'));
    order.shopId = shopId;
    order.status = o.status;
    order.paymentMethod = QString::fromLatin1(o.method);
    order.advanced = o.advanced;
    order.currencyCode = QStringLiteral("XAF");
    // Each order is 5400 seconds, or 90 minutes, older than the one before: n = 0 is at 18:00, n =
    // 2 at 15:00 and n = 11 at 01:30 on the same day.
    order.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 12), QTime(18, 0)).addSecs(-5400 * n)));
    QList<OrderProduct> lines;
    double total = 0;
    for (int i = 0; i < o.lines; ++i) {
        // Starting at n and wrapping after three gives neighbouring orders different goods. The
        // type id and the quantity use the same remainder, so an item has the same id and quantity
        // wherever it appears.
        const auto &item = shotItems[(n + i) % 3];
        OrderProduct line;
        // Leaves ten ids for each order, so line ids stay unique as long as a row has at most ten
        // lines.
        line.id = 9000 + 10 * n + i;
        line.uid = QStringLiteral("shot-%1-%2").arg(n).arg(i);
        line.type = QStringLiteral("product");
        line.typeId = 500 + (n + i) % 3;
        line.productId = line.typeId;
        line.quantity = 1 + (n + i) % 3;
        line.price = item.price;
        line.totalPrice = double(line.quantity) * item.price;
        Product product;
        product.id = line.typeId;
        product.title = QString::fromUtf8(item.title);
        product.price = item.price;
        line.product = product;
        // A stocked line as the server gives it: titled by its item, not by a typed name.
        Stock stock;
        stock.id = 1200 + line.typeId;
        stock.stockableType = line.type;
        stock.stockableId = line.typeId;
        stock.code = QStringLiteral("ST-%1").arg(line.typeId);
        stock.createdAt = Json(QStringLiteral("2024-05-01T08:00:00.000000Z"));
        line.stockId = stock.id;
        line.stock = stock;
        total += line.totalPrice;
        lines.append(line);
    }
    order.products = lines;
    order.total = total;
    // From status 4 on, 1500 of transport is added to the goods. Row 4 has goods for 19500, so its
    // order total is 21000.
    order.transport = o.status >= 4 ? 1500 : 0;
    order.orderTotal = total + order.transport;
    // Both conditions are needed: a row can be marked as advanced with nothing paid yet, and it
    // then gets no payment record.
    if (o.advanced && o.paid > 0) {
        Payment payment;
        payment.id = 7000 + n;
        // The share is taken from the total with transport, so a share of 1 pays the order in
        // full.
        payment.amount = order.orderTotal * o.paid;
        payment.status = 2;
        payment.operator_ = order.paymentMethod;
        payment.createdAt = order.createdAt.date;
        order.payments = { payment };
    }
    const QString name = QString::fromUtf8(o.customer);
    order.customerName = name;
    // A row without a city is a walk-in sale: it keeps the customer's name on the order but has no
    // customer record.
    if (*o.city) {
        Customer customer;
        customer.id = 300 + n;
        customer.name = name;
        customer.phone = QStringLiteral("+2376770000%1").arg(n, 2, 10, QChar(u'0'));
        customer.address = QStringLiteral("Rue %1").arg(10 + n);
        City city;
        city.name = QString::fromUtf8(o.city);
        customer.city = city;
        Quarter quarter;
        quarter.name = QString::fromUtf8(o.quarter);
        customer.quarter = quarter;
        Country country;
        country.name = QStringLiteral("Cameroon");
        customer.country = country;
        order.customer = customer;
        order.customerId = customer.id;
    }
    // Who took the order at the counter and who validated it.
    const auto staffMember = [](qint64 id, const char *firstname, const char *name) {
        User member;
        member.id = id;
        member.firstname = QString::fromUtf8(firstname);
        member.name = QString::fromUtf8(name);
        return member;
    };
    order.creator = staffMember(12, "Awa", "Awa Diop");
    order.creatorId = 12;
    order.validator = staffMember(13, "Moussa", "Moussa Kamga");
    order.validatorId = 13;
    if (*o.branch) {
        Warehouse branch;
        // The first letter is enough to tell the two branch codes in the table apart. Another code
        // would need an id of its own here.
        branch.id = o.branch[0] == 'A' ? 21 : 22;
        branch.code = QString::fromLatin1(o.branch);
        branch.name = branch.code;
        order.warehouse = branch;
        order.warehouseId = *branch.id;
    }
    return order;
}

} // namespace

// The order of the steps matters: the data controller is given both the store and the shop
// controller, so they come first, and the current shop is set before either controller is
// installed for the program.
ShotHub::ShotHub(const Shop &shop)
{
    objects = QCoro::waitFor(
        objectbox::ObjectBox::create(QDir(folder.path()).filePath(QStringLiteral("quorvel.db"))));
    shops = std::make_unique<ShopController>(shopUses());
    shops->setCurrentShop(shop);
    ShopController::setInstance(shops.get());
    data = std::make_unique<DataController>(DataController::Dependencies {
        .objects = objects, .shops = shops.get(), .servers = programHubServers() });
    // Set before the controller is installed, so code that picks up the instance finds it offline
    // from the start.
    data->setMode(DataController::Offline);
    DataController::setInstance(data.get());
}

// QML numbers arrive as doubles, so the id is converted to the integer that the model uses.
Shop shotShop(double shopId, const QString &title)
{
    Shop shop;
    shop.id = qint64(shopId);
    shop.title = title;
    shop.currencyCode = QStringLiteral("XAF");
    return shop;
}

Order shotOrder(int n, qint64 shopId)
{
    // An n past the end of the table starts again at its first row for the texts and status, while
    // the ids, reference and time still follow n itself.
    return shotOrderOf(n, shotOrders[n % std::size(shotOrders)], shopId);
}

OrderShots::~OrderShots() = default;

void OrderShots::open(double shopId, const QString &title)
{
    auto &world = shotWorld();
    // Only the first call builds the world. Later calls return at once, even with another shop id
    // or title.
    if (world)
        return;
    world = std::make_unique<ShotWorld>(shotShop(shopId, title));
    ShotHub &hub = world->hub;
    OrderController::Dependencies uses;
    uses.data = hub.data.get();
    uses.shops = hub.shops.get();
    uses.objects = hub.objects;
    uses.messages = MessageService::instance();
    // Answers yes for any user, so the pages show what a shop's administrator sees.
    uses.isShopAdmin = [] { return true; };
    world->orders = std::make_unique<OrderController>(std::move(uses));
    OrderController::setInstance(world->orders.get());
    // The orders are written straight into the store, without passing through the controller or a
    // server.
    for (int n = 0; n < int(std::size(shotOrders)); ++n)
        shotOrder(n, qint64(shopId)).toObjectBox(*hub.objects->store);
}

// Gives an invalid QVariant both before open() and for a reference that is not in the store;
// receiptLines() relies on this to return an empty list.
QVariant OrderShots::storedOrder(const QString &reference) const
{
    const auto &world = shotWorld();
    if (!world)
        return {};
    objectstore::Store &store = *world->hub.objects->store;
    if (const std::optional<objectbox::SaleOrder> e = objectbox::getOrder(store, reference))
        return QVariant::fromValue(Order::fromObjectBox(store, *e));
    return {};
}

QStringList OrderShots::receiptLines(const QString &reference) const
{
    const QVariant stored = storedOrder(reference);
    if (!stored.isValid())
        return {};
    Printer printer;
    printer.showCreator = true;
    printer.showCashier = true;
    printer.showCustomer = true;
    // The receipt is built as real printer bytes and then interpreted back into text, so the lines
    // shown are what those bytes would print and not a separate layout.
    const QByteArray bytes
        = buildOrderReceipt(printer, receiptOrderFrom(stored.value<Order>()), QStringLiteral("en"));
    return escLines(interpretEscPos(bytes, 32));
}

#include "moc_OrderShots.cpp"
