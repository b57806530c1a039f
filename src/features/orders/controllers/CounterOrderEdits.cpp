// The counter order's edit rules: what the order form's codes, steppers,
// details, customer, payment and delivery fields do to the current order.

#include "features/orders/controllers/CounterOrder.h"

#include "core/i18n/Translator.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "platform/Log.h"

#include <QtDebug>

#include <algorithm>

namespace {

// A missing list and an empty one both count as no assets, so lineOfCode hands such a line back
// instead of letting a code add to it.
bool lineHasAssets(const OrderProduct &line)
{
    return line.trackables && !line.trackables->isEmpty();
}

// The credit wallet pays buyers' orders, never one taken at the counter.
const QString kWallet = QStringLiteral("QUORMONEY");

} // namespace

// Nothing is trimmed, so a code with a trailing space differs from the same code without it, and
// two empty strings match.
bool CounterOrder::sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives a copy of the first match. An asset with the right code but another status is passed over,
// and the search goes on to the next one.
std::optional<Trackable> CounterOrder::assetOfCode(
    const std::optional<QList<Trackable>> &assets, const QString &code)
{
    if (!assets)
        return std::nullopt;
    for (const Trackable &asset : *assets)
        if (asset.status == TrackableStatus::Unsold && sameCode(asset.code, code))
            return asset;
    return std::nullopt;
}

// Computes nothing itself: a method that changes a quantity or a price calls calculateTotal first,
// or the views would rebuild on the old totals.
void CounterOrder::edited()
{
    announceWhole();
}

// ---- Codes -----------------------------------------------------------------------

std::optional<OrderProduct> CounterOrder::lineOfCode(const QString &code) const
{
    if (!m_order.products)
        return std::nullopt;
    // The first line that matches in any way settles the answer. With a line holding the unsold
    // asset A1, the code A1 gives that line back, while the stock's own code gives nothing, which
    // leaves the caller free to take another asset of that stock.
    for (const OrderProduct &line : *m_order.products) {
        const bool freeMatch
            = !line.stock && (sameCode(line.productSku, code) || sameCode(line.productName, code));
        const bool stockMatch
            = line.stock && (sameCode(line.stock->code, code) || sameCode(line.stock->sku, code));
        const bool assetMatch = assetOfCode(line.trackables, code).has_value();
        if (!freeMatch && !stockMatch && !assetMatch)
            continue;
        // The asset is already on the order, or the stock is: its quantity
        // changes in the line list, not by a code. A tracked stock takes
        // another of its assets.
        if (assetMatch || !lineHasAssets(line))
            return line;
        return std::nullopt;
    }
    return std::nullopt;
}

// Does not check whether the line already holds the asset. lineOfCode returns the line for such a
// code, so it has to be asked first or the asset would be listed twice.
CounterOrder::Taken CounterOrder::takeStock(const Stock &stock, const QString &code)
{
    const std::optional<Trackable> asset = assetOfCode(stock.trackables, code);
    if (m_order.products) {
        for (OrderProduct &line : *m_order.products) {
            if (line.stockId != stock.id)
                continue;
            // The stock is on the order and the code names no unsold asset of it: the line is
            // returned untouched, with no new total and no signal.
            if (!asset)
                return { .line = line, .added = false };
            // The list is optional and must exist before the append below dereferences it.
            if (!line.trackables)
                line.trackables = QList<Trackable>();
            line.trackables->append(*asset);
            // With counting on, the quantity is the number of assets; otherwise it grows by one. A
            // line of quantity 3 with one asset becomes 2 in the first case and 4 in the second.
            line.quantity = countTrackables() ? line.trackables->size() : line.quantity + 1;
            line.totalPrice = double(line.quantity) * line.price;
            // A copy, because `line` refers into the order's own list and the next call works on
            // that same order; the copy stays valid whatever happens to the list. For the same
            // reason the loop is left by returning, not continued.
            const OrderProduct changedLine = line;
            m_order.addStockProduct(changedLine);
            m_order.calculateTotal();
            edited();
            return { .line = changedLine, .added = true };
        }
    }
    return addStock(stock, asset);
}

// The total is computed and the views are told even when the order refuses the stock; only `added`
// tells the two outcomes apart.
CounterOrder::Taken CounterOrder::addStock(const Stock &stock, const std::optional<Trackable> &asset)
{
    const bool accepted = m_order.addStock(stock, asset);
    m_order.calculateTotal();
    edited();
    Taken taken { .line = std::nullopt, .added = accepted };
    // The line is looked up again by stock id after the order has changed. On a refusal it stays
    // empty, even if the order already has a line of this stock.
    if (accepted && m_order.products) {
        for (const OrderProduct &line : *m_order.products) {
            if (line.stockId == stock.id) {
                taken.line = line;
                break;
            }
        }
    }
    return taken;
}

void CounterOrder::addFreeLine()
{
    m_order.newOrderProduct(itemName);
}

// ---- Lines --------------------------------------------------------------------------

OrderProduct *CounterOrder::shownLine(int index)
{
    if (index < 0)
        return nullptr;
    const QList<qsizetype> shown = getOrderProductIndexes();
    if (index >= shown.size())
        return nullptr;
    return &(*m_order.products)[shown.at(index)];
}

// The cast lets both versions share one lookup; the caller still gets a pointer to const.
const OrderProduct *CounterOrder::shownLine(int index) const
{
    return const_cast<CounterOrder *>(this)->shownLine(index);
}

bool CounterOrder::removeLine(int index)
{
    const OrderProduct *at = shownLine(index);
    if (!at)
        return false;
    // Copied because `at` points into the list that removeIf is about to shift, and the predicate
    // needs the ids until the end.
    const OrderProduct given = *at;
    // The checks for a positive stock id and a non-empty uid matter: free lines share stock id 0,
    // so without the first, removing one free line would remove them all.
    m_order.products->removeIf([&given](const OrderProduct &line) {
        return (line.stockId > 0 && line.stockId == given.stockId)
            || (!line.uid.isEmpty() && line.uid == given.uid);
    });
    m_order.calculateTotal();
    edited();
    return true;
}

// A stock at level 5 gives 5. A stock at level 0, a free line and an index that shows no line all
// give 1000.
int CounterOrder::maximumOf(int index) const
{
    const OrderProduct *line = shownLine(index);
    if (line && line->stock && line->stock->level >= 1)
        return int(line->stock->level);
    return 1000;
}

// A free line answers with its own stockLevel, at least 1, whereas maximumOf gives 1000 for it. A
// missing line gives 1.
int CounterOrder::availableOf(int index) const
{
    const OrderProduct *line = shownLine(index);
    if (!line)
        return 1;
    // A stock line is bound as its phone stepper is: by its level, or not
    // at all when the stock shows none (a service is sold at level 0).
    if (line->stock)
        return maximumOf(index);
    return int(std::max<qint64>(line->stockLevel, 1));
}

// `line` must belong to the current order, since the total is computed from the order's lines. No
// range is checked here; the callers do that first.
void CounterOrder::setQuantity(OrderProduct &line, qint64 value)
{
    line.quantity = value;
    line.totalPrice = double(value) * line.price;
    // A changed quantity is to be paid again.
    m_order.status = OrderStatus::Unpaid;
    m_order.calculateTotal();
    edited();
}

// `value` is the quantity wanted, not the step. With a stock level of 5, asking for 6 changes
// nothing, so the order also keeps its status.
CounterOrder::QuantityChange CounterOrder::increment(int index, int value)
{
    OrderProduct *line = shownLine(index);
    if (!line)
        return QuantityChange::None;
    if (value > maximumOf(index))
        return QuantityChange::AboveMaximum;
    setQuantity(*line, value);
    return QuantityChange::Set;
}

// Here too `value` is the new quantity. The line is removed only if it already stands at one or
// less: from 3, a value of 0 sets it to 1, while from 1 the same value removes it. After the
// removal `line` is no longer valid, so the method returns at once.
CounterOrder::QuantityChange CounterOrder::decrement(int index, int value)
{
    OrderProduct *line = shownLine(index);
    if (!line)
        return QuantityChange::None;
    // Below one the line goes.
    if (line->quantity <= 1 && value <= 1)
        return removeLine(index) ? QuantityChange::Removed : QuantityChange::None;
    setQuantity(*line, std::max(value, 1));
    return QuantityChange::Set;
}

// Unlike a step down, a typed 0 never removes the line, and a refused number leaves the quantity
// and the status as they were.
CounterOrder::QuantityChange CounterOrder::typeQuantity(int index, int value)
{
    OrderProduct *line = shownLine(index);
    if (!line)
        return QuantityChange::None;
    qCDebug(lcControllers).noquote() << QStringLiteral("order form: quantity typed") << value;
    if (value < 1)
        return QuantityChange::None;
    if (value > maximumOf(index))
        return QuantityChange::AboveMaximum;
    setQuantity(*line, value);
    return QuantityChange::Set;
}

// For a free line the name also serves as a code: lineOfCode finds it by the new name from now on.
void CounterOrder::setLineName(int index, const QString &name)
{
    if (OrderProduct *line = shownLine(index)) {
        line->productName = name;
        edited();
    }
}

// Only the price and the totals move: at quantity 3, a price of 2.5 gives 7.5. The status is kept,
// unlike after a change of quantity.
void CounterOrder::setLinePrice(int index, double price)
{
    if (OrderProduct *line = shownLine(index)) {
        line->price = std::max(price, 0.0);
        line->totalPrice = double(line->quantity) * line->price;
        m_order.calculateTotal();
        edited();
    }
}

// This is the figure availableOf reports for a free line; it enters no total, so none is computed.
void CounterOrder::setLineStockLevel(int index, int level)
{
    if (OrderProduct *line = shownLine(index)) {
        line->stockLevel = std::max(level, 1);
        edited();
    }
}

void CounterOrder::setLineBranch(int index, const Warehouse &branch)
{
    if (OrderProduct *line = shownLine(index)) {
        // The id and the branch are set together: offersStep and saveRefusal judge the line by the
        // id alone.
        line->warehouseId = branch.id;
        line->warehouse = branch;
        // A branch changes no figure of the order: the editor is redrawn,
        // the totals are left as they are.
        Q_EMIT orderChanged();
    }
}

// ---- Details ----------------------------------------------------------------------------

void CounterOrder::setTransport(double amount)
{
    m_order.transport = amount;
    m_order.calculateTotal();
    edited();
}

void CounterOrder::setDiscount(double amount)
{
    // The type is set along with the figure, so that the reduction reads as an amount whatever
    // type the order had before.
    m_order.reductionType = QStringLiteral("amount");
    m_order.reduction = amount;
    m_order.calculateTotal();
    edited();
}

// The change to give back is part of the reckoning, so the totals are computed again although no
// price moved.
void CounterOrder::setCashReceived(double amount)
{
    m_order.cashReceived = amount;
    m_order.calculateTotal();
    edited();
}

// While this is on and the payment is not complete, offersStep offers no step.
void CounterOrder::setAdvanced(bool on)
{
    m_order.advanced = on;
    edited();
}

// The text touches no figure, so `orderChanged` goes out alone, without `changed`.
void CounterOrder::setDescription(const QString &text)
{
    m_order.description = text;
    Q_EMIT orderChanged();
}

// Compares positions in the OrderStatus enumeration, as customerOpen, setPaymentPhone and
// offersStep do; reordering its values would move all these limits.
bool CounterOrder::detailsOpen() const
{
    return m_order.status < OrderStatus::Validated;
}

bool CounterOrder::customerOpen() const
{
    return m_order.status < OrderStatus::Sent;
}

bool CounterOrder::setCreatedAt(const QDateTime &at)
{
    // An invalid date is refused just like a closed order: the old date stays and no signal goes
    // out.
    if (!detailsOpen() || !at.isValid())
        return false;
    m_order.createdAt = HeldDate(MicroDateTime(at));
    edited();
    return true;
}

void CounterOrder::fillShopId(qint64 shopId)
{
    // 0 stands for no shop. Once one is set, later calls change nothing and emit nothing.
    if (m_order.shopId != 0)
        return;
    m_order.shopId = shopId;
    Q_EMIT orderChanged();
}

// ---- Payment and customer -----------------------------------------------------------------

void CounterOrder::choosePaymentMethod(const QString &code)
{
    // The wallet is refused silently: the method chosen before stays and the views are not told.
    if (!detailsOpen() || code == kWallet)
        return;
    m_order.paymentMethod = code;
    // The whole reckoning, so the change to give back follows a new total.
    m_order.calculateTotal();
    edited();
}

// The limit is inclusive: at PaymentConfirmation itself the number can still be changed.
void CounterOrder::setPaymentPhone(const QString &phone)
{
    // The number is the one asked for the payment: fixed once it is paid.
    if (m_order.status > OrderStatus::PaymentConfirmation)
        return;
    m_order.paymentPhone = phone;
    m_order.calculateTotal();
    edited();
}

// The contact, address, city and quarter are copied into the order's own fields, where they can
// then be edited without touching the customer.
void CounterOrder::pickCustomer(const Customer &customer)
{
    if (!customerOpen())
        return;
    m_order.customerId = customer.id;
    m_order.customer = customer;
    m_order.contactPhone = customer.phone;
    m_order.address = customer.address;
    m_order.cityId = customer.cityId;
    m_order.city = customer.city;
    m_order.quarterId = customer.quarterId;
    edited();
}

// Unlike pickCustomer, this leaves the order's address as it is. A user without a city or quarter
// gives id 0 for it.
void CounterOrder::pickUser(const User &user)
{
    if (!customerOpen())
        return;
    m_order.userId = user.id;
    m_order.user = user;
    m_order.contactPhone = user.phone;
    m_order.cityId = user.cityId.value_or(0);
    m_order.city = user.city;
    m_order.quarterId = user.quarterId.value_or(0);
    edited();
}

// Clears both the user and the customer, because picking one does not empty the other. The
// address, city and quarter stay on the order.
void CounterOrder::removeCustomer()
{
    if (!customerOpen())
        return;
    m_order.user = {};
    m_order.userId = 0;
    m_order.customer = {};
    m_order.customerName.clear();
    m_order.contactPhone = QString();
    m_order.customerId = 0;
    edited();
}

void CounterOrder::setCustomerName(const QString &name)
{
    m_order.customerName = name;
    edited();
}

// The same field that pickCustomer and pickUser fill, so a later pick overwrites what was typed
// here.
void CounterOrder::setCustomerPhone(const QString &phone)
{
    m_order.contactPhone = phone;
    edited();
}

void CounterOrder::setCustomerAddress(const QString &address)
{
    m_order.address = address;
    edited();
}

// ---- Delivery ---------------------------------------------------------------------------------

void CounterOrder::pickCity(const City &city)
{
    if (!detailsOpen())
        return;
    m_order.deliveryType.clear();
    // The city id is set before the pickup point is compared with it. A point of city 4 survives
    // when city 4 is picked again and is dropped when city 7 is.
    m_order.cityId = city.id.value_or(0);
    m_order.city = city;
    // A pickup point of another city no longer serves the order.
    if (m_order.relay && m_order.relay->cityId != m_order.cityId) {
        m_order.relayId = 0;
        m_order.relay = {};
    }
    edited();
}

void CounterOrder::setDeliveryType(const QString &type)
{
    if (!detailsOpen())
        return;
    m_order.deliveryType = type;
    edited();
}

// The index refers to the pickup points of the city copied into the order, not to the known
// cities, so a city must be set first.
void CounterOrder::pickRelay(int index)
{
    if (!detailsOpen() || !m_order.city || index < 0 || index >= m_order.city->relays.size())
        return;
    const Relay relay = m_order.city->relays.at(index);
    m_order.relayId = relay.id.value_or(0);
    m_order.relay = relay;
    edited();
}

// Moves the point alone; the address text and the delivery address are not derived from it.
void CounterOrder::setDeliveryPosition(double latitude, double longitude)
{
    m_order.latitude = latitude;
    m_order.longitude = longitude;
    edited();
}

void CounterOrder::setDeliveryPlace(double latitude, double longitude, const Address &place)
{
    m_order.latitude = latitude;
    m_order.longitude = longitude;
    // The present address is passed in while it is being replaced, so pickedLine can take it into
    // account.
    m_order.address = place.pickedLine(m_order.address);
    m_order.deliveryAddress = place;
    // The place found names its city (a map pick gives no city code): the
    // fee follows it; a city the machine does not know leaves it as it was.
    if (const std::optional<City> city = City::ofPlace(m_cities, place.cityName)) {
        m_order.cityId = city->id.value_or(0);
        m_order.city = *city;
    }
    edited();
}

// The position comes from the saved address itself. Its city code only decides whether a city is
// looked for; the match is made by name, and when no known city has that name the order keeps its
// city.
void CounterOrder::pickSavedAddress(const Address &place)
{
    m_order.address = place.line();
    m_order.deliveryAddress = place;
    m_order.longitude = place.longitude;
    m_order.latitude = place.latitude;
    if (!place.cityCode.isEmpty()) {
        for (const City &city : std::as_const(m_cities))
            if (city.name.compare(place.cityName, Qt::CaseInsensitive) == 0) {
                m_order.cityId = city.id.value_or(0);
                m_order.city = city;
                break;
            }
    }
    edited();
}

// A known city is replaced where it stands and a new one goes to the end, so the order of the list
// holds, which matters because the lookups by name take the first match. Two cities without an id
// compare equal, so the later replaces the earlier.
void CounterOrder::keepCities(const QList<City> &cities)
{
    for (const City &city : cities) {
        auto held = std::find_if(
            m_cities.begin(), m_cities.end(), [&city](const City &c) { return c.id == city.id; });
        if (held != m_cities.end())
            *held = city;
        else
            m_cities.append(city);
    }
}

// ---- Workflow -------------------------------------------------------------------------------------

bool CounterOrder::offersStep() const
{
    const Order &o = m_order;
    // An advanced order waits for its payment whatever its status, so this comes before the other
    // checks.
    if (o.advanced && !o.paymentCompleted)
        return false;
    if (!o.id || *o.id == 0 || o.status == OrderStatus::Unpaid)
        return false;
    // Only a step the order can take gets a button: never one that reads "-".
    if (!o.hasAction())
        return false;
    // A line counts as settled with either a branch or a stock: one with stock id 12 and no branch
    // passes, one with neither holds the step back. An order without a line list passes.
    if (o.status == OrderStatus::Placed) {
        if (!o.products)
            return true;
        for (const OrderProduct &line : *o.products)
            if (line.warehouseId.value_or(0) == 0 && line.stockId == 0)
                return false;
        return true;
    }
    return o.status >= OrderStatus::Cancelled && o.status <= OrderStatus::Sent;
}

// ---- Save ----------------------------------------------------------------------------------------

QString CounterOrder::saveRefusal(bool hasBranches)
{
    // Comes first because the branch check below dereferences the line list without testing it
    // again.
    if (!m_order.products || m_order.products->isEmpty())
        return tr_(QStringLiteral("Please add order items to order"));
    if (countTrackables()) {
        // Every line follows its assets or none does, and the totals the
        // confirmation shows are those of the lines as they will be sent.
        if (const std::optional<QString> missing = applyTrackableCounts(m_order))
            return tr_(QStringLiteral("Please add assets for @name"),
                { { QStringLiteral("name"), missing->trimmed() } });
        edited();
    }
    // Lines with a stock pass without a branch of their own; a shop without branches skips the
    // check.
    if (hasBranches) {
        for (const OrderProduct &line : *m_order.products)
            if (line.warehouseId.value_or(0) == 0 && line.stockId == 0)
                return tr_(QStringLiteral("Please set the branch where the products are order from"));
    }
    return QString();
}

// Puts back the values the fields start with and keeps `itemName`. These are plain fields, so no
// signal tells a view to read them again.
void CounterOrder::resetEntry()
{
    codeController.clear();
    quantityController = QStringLiteral("1");
    priceController = QStringLiteral("0");
}
