// The totals, lines, status texts and next steps of an order.

#include "models/sales/Order.h"

#include "core/Numbers.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Point.h"
#include "models/delivery/Relay.h"
#include "models/people/User.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "models/support/SalesTotals.h"
#include "models/support/StatusColours.h"

#include <QDateTime>

// Qt reads eight hex digits as alpha first, so both colours are fully opaque. The theme is asked
// for at each call.
QString statusColour::neutral()
{
    return RecordContext::current().isDarkTheme() ? QStringLiteral("#FFFFFFFF") : QStringLiteral("#FF000000");
}

namespace {

// A missing coordinate becomes the word "null" and not an empty text, so the route key keeps its
// four parts.
QString coordinateText(const std::optional<double> &value)
{
    return value ? decimalText(*value) : QStringLiteral("null");
}

// A whole number typed in a form field; an empty field counts as 0.
qint64 typedWhole(const QString &text, const char *field)
{
    // Blank counts as 0 and does not reach the parser. " 3 " gives 3, while "2.5" or "3x" throws
    // with the field's name and the text as typed.
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw JsonFormatError(QString::fromLatin1(field), QStringLiteral("not a whole number: ") + text);
    return value;
}

double typedDecimal(const QString &text, const char *field)
{
    if (text.trimmed().isEmpty())
        return 0;
    // Read as every amount is: "inf" would price the line at infinity.
    const std::optional<double> value = decimalFromText(text);
    if (!value)
        throw JsonFormatError(QString::fromLatin1(field), QStringLiteral("not a number: ") + text);
    return *value;
}

bool productMayBePaidOnDelivery(const Product &product, qint64 quantity, qint64 cityId)
{
    return product.canCod(quantity, cityId);
}

} // namespace

// Works from the sum last put in total, so calculateTotal has to run after a line changes.
// Transport is not in the result; calculateTotals adds it where it applies.
double Order::getTotal() const
{
    return amountDue(total, reduction, reductionType, discounts);
}

double Order::getTotalPayments() const
{
    double paid = 0;
    for (const Payment &payment : payments) {
        if (payment.isPaid())
            paid += payment.amount;
    }
    return paid;
}

// The steps depend on each other: the line totals make total, calculateTotals turns that into
// orderTotal, and the change is taken from orderTotal. With 10000 received and 7500 due the change
// is 2500; with 12000 due it is 0. An order with no list of lines sums to 0.
void Order::calculateTotal()
{
    double sum = 0;
    if (products) {
        for (const OrderProduct &line : std::as_const(*products))
            sum += line.totalPrice;
    }
    total = sum;
    calculateTotals(cityId);
    // The change follows the total both ways: once the cash no longer
    // covers more than the total there is none to give back, and a stale
    // figure would reach the receipt and the server.
    cashReturned = std::max(0.0, cashReceived - orderTotal);
}

// The first case that applies decides. For the shop's own people, before validation, transport is
// added as it stands. From PaymentConfirmation on the figure is frozen. Without a shop or a
// delivery address transport is left out; in the shop's own city it is added; elsewhere it is set
// to 0. With 5000 due and transport 1000 that makes 6000, no change, 5000, 6000 and 5000.
void Order::calculateTotals(qint64 forCityId)
{
    if (isAdmin() && status < OrderStatus::Validated) {
        orderTotal = getTotal() + transport;
        return;
    }
    if (status >= OrderStatus::PaymentConfirmation)
        return;
    // A shop found in the cache is kept on the order, so later calls and the titles that show the
    // shop use it too.
    if (!shop) {
        const QList<Shop> cached = RecordContext::current().cachedShops();
        for (const Shop &candidate : cached) {
            if (candidate.id == shopId) {
                shop = candidate;
                break;
            }
        }
    }
    if (!shop || !deliveryAddress) {
        orderTotal = getTotal();
        return;
    }
    if (shop->cityId && *shop->cityId == forCityId) {
        orderTotal = getTotal() + transport;
        return;
    }
    // The route from the shop to the delivery place, by its key.
    const QString routeKey = coordinateText(shop->latitude) + u'-' + coordinateText(shop->longitude) + u'-'
        + coordinateText(latitude) + u'-' + coordinateText(longitude);
    QList<Point> route;
    if (points) {
        for (const Point &point : std::as_const(*points)) {
            if (point.pid == routeKey)
                route.append(point);
        }
    }
    // Three points give two legs and a single point gives 0. With no point under this key the
    // distance held before stays as it is.
    if (!route.isEmpty()) {
        distance = 0;
        for (qsizetype i = 1; i < route.size(); ++i)
            distance += calculateDistance(
                route[i - 1].latitude, route[i - 1].longitude, route[i].latitude, route[i].longitude);
    }
    // On this path the distance is recorded but does not price the transport.
    transport_per_km_fee = 0;
    transport = 0;
    orderTotal = getTotal() + transport;
}

// Means that the order's shop is among the shops of the signed-in person; no role is looked at.
// Signed out gives false before the shops are asked for.
bool Order::isAdmin() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return false;
    const QList<Shop> owned = context.signedInUserShops();
    return std::any_of(owned.cbegin(), owned.cend(), [this](const Shop &s) { return s.id == shopId; });
}

// False means the order cannot be edited. True does not promise that a unit was added, since a
// line already at the stock level stays as it is. A tracked unit opens a line of its own even when
// the stock item is already on the order.
bool Order::addStock(const Stock &stock, const std::optional<Trackable> &trackable)
{
    if (!isEditable())
        return false;
    OrderProduct *same = nullptr;
    if (products) {
        for (OrderProduct &line : *products) {
            if (line.stockId == stock.id) {
                same = &line;
                break;
            }
        }
    }
    if (same && !trackable) {
        const qint64 quantity = same->quantity + 1;
        // With a level of 5 a line of 4 goes to 5, and its total follows from the line's own
        // price, not from the stock's present one; at 5 the line does not change.
        if (quantity <= stock.level) {
            same->quantity = quantity;
            same->totalPrice = double(quantity) * same->price;
        }
    } else {
        double price = stock.getPrice();
        qint64 quantity = 1;
        const RecordContext &context = RecordContext::current();
        // The typed quantity and price count when the form's code is this item's, whatever the
        // letter case. Both texts are read before the lines are touched, so a bad number throws
        // and leaves them as they were.
        if (context.orderFormCode().compare(stock.code, Qt::CaseInsensitive) == 0) {
            quantity = typedWhole(context.orderFormQuantity(), "quantity");
            // Out of range falls back to 1, not to the nearest bound: with 5 in stock, 8 typed
            // gives 1. An empty field reads as 0 and also gives 1.
            if (quantity < 1 || quantity > stock.level)
                quantity = 1;
            const double typedPrice = typedDecimal(context.orderFormPrice(), "price");
            if (typedPrice > 0)
                price = typedPrice;
        }
        OrderProduct line(quantity, price, price * double(quantity));
        line.stock = stock;
        line.stockId = stock.id;
        line.typeId = stock.stockableId;
        line.type = stock.stockableType;
        line.variant = stock.variant;
        line.product = stock.product;
        line.collection = stock.collection;
        line.variantId = stock.variant ? stock.variant->id : 0;
        line.productId = stock.product ? stock.product->id : 0;
        line.collectionId = stock.collection ? stock.collection->id.value_or(0) : 0;
        line.warehouseId = stock.warehouseId;
        line.trackables = QList<Trackable>();
        if (trackable)
            line.trackables->append(*trackable);
        if (!products)
            products = QList<OrderProduct>();
        products->prepend(line);
    }
    // Comes before the totals because calculateTotals can leave orderTotal untouched from
    // PaymentConfirmation on.
    status = OrderStatus::Unpaid;
    calculateTotal();
    return true;
}

void Order::addStockProduct(const OrderProduct &line)
{
    if (!isEditable())
        return;
    if (products) {
        // A match is replaced whole and the quantities are not added: 2 held and 3 given ends at
        // 3.
        auto same = std::find_if(products->begin(), products->end(),
            [&line](const OrderProduct &held) { return held.stockId == line.stockId; });
        if (same != products->end())
            *same = line;
        else
            products->append(line);
    }
    status = OrderStatus::Unpaid;
    calculateTotal();
}

// Adds a free line: no stock id and no type, which is what OrderProduct::isFreeLine tests. It
// enters at quantity 1 and price 0, so it adds nothing to the sum until it is priced.
void Order::newOrderProduct(const QString &text)
{
    if (!isEditable())
        return;
    if (!products)
        products = QList<OrderProduct>();
    const RecordContext &context = RecordContext::current();
    // The order's own branch comes first, then the data hub's warehouse if there is exactly one,
    // then the staff member's. With none or several in the hub there is no single choice to take.
    Nullable<Warehouse> branch = warehouse;
    if (!branch) {
        const QList<Warehouse> hub = context.dataHubWarehouses();
        if (hub.size() == 1)
            branch = hub.first();
        else
            branch = context.currentStaffWarehouse();
    }
    OrderProduct line(1, 0, 0);
    const qint64 micros = QDateTime::currentMSecsSinceEpoch() * 1000;
    // A free line has no stock id to be told apart by, so it gets a key of its own. The count
    // alone would repeat after a line is removed; the clock part keeps the two keys apart.
    line.uid = reference + u'-' + QString::number(products->size()) + u'-' + QString::number(micros);
    line.productName = text;
    line.productSku = text;
    line.warehouseId = branch ? branch->id : std::nullopt;
    line.warehouse = branch;
    line.trackables = QList<Trackable>();
    products->append(line);
}

// One product that refuses payment on delivery refuses it for the whole order. An order with no
// list of lines passes, and so do variant lines and free lines, which are not tested.
bool Order::canCOD(qint64 forCityId) const
{
    if (!products)
        return true;
    for (const OrderProduct &line : *products) {
        if (line.type == u"collection") {
            if (!line.collection)
                throw JsonTypeError(
                    QStringLiteral("collection"), QStringLiteral("a collection line without its collection"));
            // Each product is tested with its own quantity inside the collection, not with the
            // line's.
            for (const Product &product : line.collection->products) {
                if (!productMayBePaidOnDelivery(product, product.quantity, forCityId))
                    return false;
            }
        } else if (line.type == u"product") {
            if (!line.product)
                throw JsonTypeError(
                    QStringLiteral("product"), QStringLiteral("a product line without its product"));
            if (!productMayBePaidOnDelivery(*line.product, line.quantity, forCityId))
                return false;
        }
    }
    return true;
}

QString Order::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case OrderStatus::Unpaid:
        return tr_("Unpaid");
    case OrderStatus::PaymentConfirmation:
        return tr_("Payment confirmation");
    case OrderStatus::Paid:
        return tr_("Paid");
    case OrderStatus::Validated:
        return tr_("Validated");
    case OrderStatus::Processed:
        return tr_("Processed");
    case OrderStatus::Sent:
        return tr_("Sent");
    case OrderStatus::Delivered:
        return tr_("Delivered");
    case OrderStatus::Completed:
        return tr_("Completed");
    case OrderStatus::Cancelled:
        return tr_("Canceled");
    case OrderStatus::Placed:
        return tr_("Placed");
    default:
        return tr_("-");
    }
}

// An unpaid order with no id, or with id 0, reads "Not saved", and two statuses are worded
// differently from getStatusTextByStatus. The rest use the shared names.
QString Order::getStatusText() const
{
    if (id.value_or(0) == 0 && status == OrderStatus::Unpaid)
        return tr_("Not saved");
    switch (status) {
    case OrderStatus::PaymentConfirmation:
        return tr_("Paying");
    case OrderStatus::Sent:
        return tr_("Shipped");
    default:
        return getStatusTextByStatus(status);
    }
}

QString Order::getStatusColorByStatus(qint64 status)
{
    namespace shade = statusColour::shade;
    static constexpr statusColour::Entry colours[] = {
        { OrderStatus::Unpaid, shade::orange },
        { OrderStatus::PaymentConfirmation, shade::orange },
        { OrderStatus::Paid, shade::purple },
        { OrderStatus::Validated, shade::blue },
        { OrderStatus::Processed, shade::lime },
        { OrderStatus::Sent, shade::lightGreen },
        { OrderStatus::Delivered, shade::green },
        { OrderStatus::Completed, shade::green },
        { OrderStatus::Cancelled, shade::red },
    };
    return statusColour::of(colours, status);
}

QString Order::getStatusColor() const
{
    // Only an order never given an id is red; one rebuilt from the store (id 0) is not.
    if (!id && status == OrderStatus::Unpaid)
        return statusColour::red();
    return getStatusColorByStatus(status);
}

QString Order::getStatusDescription() const
{
    switch (status) {
    case OrderStatus::Unpaid:
        return tr_("This order has not been paid yet.");
    case OrderStatus::PaymentConfirmation:
        return tr_("This order is awaiting a payment confirmation.");
    case OrderStatus::Paid:
        return tr_("This order has been placed and is currently awaiting validation.");
    case OrderStatus::Validated:
        return tr_("This order has been validated.");
    case OrderStatus::Processed:
        return tr_("This order has been processed");
    case OrderStatus::Sent:
        return tr_("This order has been shipped and it's on it way.");
    case OrderStatus::Delivered:
        return tr_("This order has been delivered.");
    case OrderStatus::Completed:
        return tr_("The order is completed.");
    case OrderStatus::Cancelled:
        return tr_("The order has been canceled");
    default:
        return tr_("-");
    }
}

namespace {

// The text and the question are English literals that the callers translate for display. The verb
// goes into the URL as it is and must stay untranslated.
struct OrderStep
{
    const char *text;
    const char *question;
    const char *verb;
};

// The action methods below all ask this one function, so the button text, the question and the URL
// agree on the step. Statuses not listed, such as Completed and Cancelled, have none.
std::optional<OrderStep> orderStepOf(qint64 status)
{
    switch (status) {
    case OrderStatus::Unpaid:
    case OrderStatus::Paid:
    case OrderStatus::Placed:
        return OrderStep { "Validate", "Are you sure to validate to this order?", "validate" };
    case OrderStatus::Validated:
        return OrderStep { "Process", "Are you sure to set the order as processed?", "process" };
    case OrderStatus::Processed:
        return OrderStep { "Sent", "Are you sure to set the order as shipped?", "ship" };
    case OrderStatus::Sent:
        return OrderStep { "Delivered", "Are you sure to set the order as delivered?", "deliver" };
    default:
        return std::nullopt;
    }
}

} // namespace

bool Order::hasAction() const
{
    return orderStepOf(status).has_value();
}

QString Order::getActionText() const
{
    const std::optional<OrderStep> step = orderStepOf(status);
    return step ? tr_(step->text) : QStringLiteral("-");
}

QString Order::getActionTextDescription() const
{
    const std::optional<OrderStep> step = orderStepOf(status);
    return step ? tr_(step->question) : QStringLiteral("-");
}

// Order 42 in Validated gives "/order/action/process/42". Without an id the last part is "null",
// and without a next step the result is "-", so check hasAction first.
QString Order::getActionUrl() const
{
    const std::optional<OrderStep> step = orderStepOf(status);
    if (!step)
        return QStringLiteral("-");
    return QStringLiteral("/order/action/") + QString::fromLatin1(step->verb) + u'/'
        + (id ? QString::number(*id) : QStringLiteral("null"));
}

bool Order::isOwnPurchase() const
{
    return userId == RecordContext::current().signedInUserId();
}

QString Order::buyerLabel() const
{
    if (user && !user->name.isEmpty())
        return user->name;
    if (contactPhone)
        return *contactPhone;
    return paymentPhone;
}

// A customer record comes before everything, then an order without an id. A buyer sees the shop
// and others see the buyer: reference A12 at a shop titled Corner gives its buyer "#A12 - Corner
// ", with the trailing space.
QString Order::getTitle() const
{
    if (customer)
        return customer->name;
    if (!id)
        return tr_("Customer");
    if (isOwnPurchase())
        return u'#' + reference + QStringLiteral(" - ") + (shop ? shop->title : QString()) + u' ';
    return u'#' + reference + QStringLiteral(" - ") + buyerLabel() + u' ';
}

QString Order::getSubTitle() const
{
    if (customer)
        return customer->phone;
    if (isOwnPurchase())
        return shop ? shop->phone : QString();
    if (user && !user->phone.isEmpty())
        return user->phone;
    if (contactPhone)
        return *contactPhone;
    return paymentPhone;
}

QString Order::getPhoto() const
{
    if (customer)
        return customer->getPhoto();
    if (isOwnPurchase())
        return shop ? shop->getPhotoUrl() : QString();
    return user ? user->avatar : QString();
}

// For a home delivery the first part that is set is returned, even if it is an empty text; with no
// address record the plain address field is used. Other deliveries name the city and the relay, so
// an order with neither gives " - ".
QString Order::getAddress() const
{
    if (deliveryType == u"home") {
        if (!deliveryAddress)
            return address;
        for (const std::optional<QString> &part :
            { deliveryAddress->formattedAddress, deliveryAddress->name, deliveryAddress->adrAddress }) {
            if (part)
                return *part;
        }
        return QString();
    }
    return (city ? city->name : QString()) + QStringLiteral(" - ") + (relay ? relay->name : QString());
}

QString Order::getDeliveryType() const
{
    if (deliveryType == u"home")
        return tr_("Home delivery");
    if (deliveryType == u"site")
        return tr_("Picked in shop");
    if (deliveryType == u"relay")
        return tr_("Picked a relay point");
    return QStringLiteral("-");
}

// Knows two codes and gives "-" for others; it does not ask PaymentMethod::nameOf, as
// getPaymentMethodFromCode does.
QString Order::getPaymentMethod() const
{
    if (paymentMethod == u"MTNMOMO")
        return tr_("MTN Mobile Money");
    if (paymentMethod == u"ORANGEMONEY")
        return tr_("Orange Money");
    return QStringLiteral("-");
}

QString Order::getPaymentMethodFromCode(const QString &code)
{
    return PaymentMethod::nameOf(code);
}

MicroDateTime Order::createdDate() const
{
    return createdAt.orNow();
}
