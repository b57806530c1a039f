/*
 * Lets a row of the order form read and change one order line, addressed by its position among the
 * shown lines. lineAt turns that position into a pointer into the order, and the reading methods
 * answer empty or false when it finds none. The changing methods write through the pointer, then
 * putBack hands the line to the order and announces the change. The changed signal also relays the
 * controller's and the form's own signals, so rows is read again when the shown lines move. Until
 * setOrders or classBegin supplies a controller, no line is found.
 */
#include "features/orders/pages/OrderLineEdits.h"

#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderLineSlots.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/OrderProduct.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "widgets/tiles/HomeSections.h"

#include <QDebug>
#include <QVariantMap>

namespace {

// The asset of a picker row, as the stock holds it.
std::optional<Trackable> heldAsset(const OrderProduct &line, const QString &code)
{
    // Without a stock this is the line's own list again. With one, the line's list is still
    // searched first, so its entry wins when both hold the code.
    const std::optional<QList<Trackable>> &sources = line.stock ? line.stock->trackables : line.trackables;
    for (const std::optional<QList<Trackable>> *list : { &line.trackables, &sources })
        if (*list)
            for (const Trackable &asset : **list)
                if (asset.code == code)
                    return asset;
    return std::nullopt;
}

} // namespace

OrderLineEdits::OrderLineEdits(QObject *parent)
    : QObject(parent)
{
}

void OrderLineEdits::classBegin()
{
    // A controller already given through setOrders is kept.
    if (!m_orders)
        setOrders(ProgramServices::of(this).find<OrderController>());
}

void OrderLineEdits::setOrders(OrderController *orders)
{
    m_orders = orders;
    connectOrders();
    Q_EMIT changed();
}

void OrderLineEdits::setForm(OrderFormModel *form)
{
    if (form == m_form)
        return;
    // Without this, the former form's searches would still emit changed here.
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    m_form = form;
    // The rows count the shown lines, which the search text may change.
    if (m_form)
        connect(m_form, &OrderFormModel::shownLinesChanged, this, &OrderLineEdits::changed);
    Q_EMIT formChanged();
}

OrderController *OrderLineEdits::orders() const
{
    return m_orders.data();
}

void OrderLineEdits::connectOrders()
{
    OrderController *controller = orders();
    // Connecting the same controller again would emit changed twice for one shownChanged.
    // m_connected is kept apart from m_orders because setOrders has already replaced m_orders by
    // now, and the former controller must still be known to disconnect it.
    if (controller == m_connected)
        return;
    if (m_connected)
        disconnect(m_connected, nullptr, this, nullptr);
    m_connected = controller;
    if (!controller)
        return;
    connect(controller, &OrderController::shownChanged, this, &OrderLineEdits::changed);
}

// Maps a shown position to the order's full list: with shown indexes 0, 3 and 5, index 1 gives
// products[3]. The result points into that list, so use it at once and don't keep it across
// changes to the list.
OrderProduct *OrderLineEdits::lineAt(int index) const
{
    OrderController *controller = orders();
    if (!controller || index < 0)
        return nullptr;
    const QList<qsizetype> shown = controller->getOrderProductIndexes();
    if (index >= shown.size())
        return nullptr;
    return &(*controller->editOrder().products)[shown.at(index)];
}

// Expects a line already edited through lineAt. The total, when asked for, is computed once the
// order has taken the line and before the signals, so listeners read the new figure.
void OrderLineEdits::putBack(const OrderProduct &line, bool recalculate)
{
    OrderController *controller = orders();
    Order &order = controller->editOrder();
    order.addStockProduct(line);
    if (recalculate)
        order.calculateTotal();
    controller->notifyOrder();
    Q_EMIT controller->changed();
}

void OrderLineEdits::play(void (OrderFormModel::*sound)() const) const
{
    if (m_form)
        (m_form->*sound)();
    else
        qCDebug(lcPages).noquote() << QStringLiteral("order line: no form to play the sound");
}

// A row's place in this list is the index the other methods take, so it must follow the same order
// as the indexes lineAt reads.
QVariantList OrderLineEdits::rows() const
{
    QVariantList out;
    OrderController *controller = orders();
    if (!controller)
        return out;
    const QString &currency = controller->order().currencyCode;
    for (const OrderProduct &line : controller->getOrderProducts())
        out.append(QVariant::fromValue(orderLineInfoOf(line, currency)));
    return out;
}

QVariantList OrderLineEdits::stocksOf(int index) const
{
    QVariantList out;
    if (const OrderProduct *line = lineAt(index))
        for (const Stock &stock : line->getStocks())
            out.append(QVariant::fromValue(stock));
    return out;
}

QString OrderLineEdits::branchNameOf(const Stock &stock) const
{
    return stock.warehouse ? stock.warehouse->name : QString();
}

bool OrderLineEdits::isLineBranch(int index, const Stock &stock) const
{
    const OrderProduct *line = lineAt(index);
    // A line without a branch counts as branch 0.
    return line && line->warehouseId.value_or(0) == stock.warehouseId;
}

OrderStockFigures OrderLineEdits::pickerRowOf(const Stock &stock) const
{
    return { .title = branchNameOf(stock) + u' ' + stock.warehouseCode, .level = double(stock.level) };
}

void OrderLineEdits::openItem(QQuickItem *anchor, int index) const
{
    const OrderProduct *line = lineAt(index);
    if (!line)
        return;
    ListingClicks clicks;
    if (line->type == u"product" && line->product) {
        clicks.productClick(anchor, *line->product, Collection {});
    } else if (line->type == u"variant") {
        // A variant line opens its own product if it has one, else the product its variant belongs
        // to.
        if (line->product)
            clicks.productClick(anchor, *line->product, Collection {});
        else if (line->variant && line->variant->product)
            clicks.productClick(anchor, *line->variant->product, Collection {});
    } else if (line->type == u"collection" && line->collection) {
        clicks.collectionClick(*line->collection);
    }
}

bool OrderLineEdits::chooseStock(int index, const Stock &stock)
{
    OrderProduct *line = lineAt(index);
    if (!line || stock.level <= 0)
        return false;
    const OrderController *controller = orders();
    // The order keys its lines by stock: a stock that another line holds
    // would make two lines of one stock, and the next put-back would drop
    // one of them.
    const QList<OrderProduct> &all = *controller->order().products;
    // The line is told apart from the others by address, so this must walk the very list lineAt
    // points into. The const reference keeps the QList from detaching, which would move its
    // elements.
    for (const OrderProduct &other : all)
        if (&other != line && other.stockId == stock.id) {
            play(&OrderFormModel::denied);
            return false;
        }
    line->stockId = stock.id;
    line->warehouseId = stock.warehouseId;
    line->warehouse = stock.warehouse;
    putBack(*line, false);
    return true;
}

void OrderLineEdits::setUnitPrice(int index, double price)
{
    OrderProduct *line = lineAt(index);
    if (!line)
        return;
    line->price = std::max(price, 0.0);
    // With quantity 3, a price of 1500 gives 4500, and a price of -20 is stored as 0 and gives 0.
    line->totalPrice = line->price * double(line->quantity);
    putBack(*line, false);
}

QVariantList OrderLineEdits::assetsOf(int index) const
{
    QVariantList out;
    const OrderProduct *line = lineAt(index);
    if (!line)
        return out;
    // A line was found, so the controller is not null here.
    const bool closed = orders()->order().status > OrderStatus::Processed;
    const std::optional<QList<Trackable>> &assets
        = closed ? line->trackables : (line->stock ? line->stock->trackables : line->trackables);
    if (assets)
        for (const Trackable &asset : *assets)
            out.append(QVariant::fromValue(asset));
    return out;
}

bool OrderLineEdits::holdsAsset(int index, const QString &code) const
{
    const OrderProduct *line = lineAt(index);
    if (!line || !line->trackables)
        return false;
    return std::any_of(line->trackables->cbegin(), line->trackables->cend(),
        [&code](const Trackable &asset) { return asset.code == code; });
}

void OrderLineEdits::toggleAsset(int index, const Trackable &asset)
{
    OrderProduct *line = lineAt(index);
    OrderController *controller = orders();
    if (!line || controller->order().status >= OrderStatus::Sent)
        return;
    if (asset.status == TrackableStatus::Sold)
        return;
    // A copy, so the code stays valid while removeIf shifts the list, even if the asset passed in
    // lies in it.
    const QString code = asset.code;
    const bool counting = m_form && m_form->countTrackables();
    if (holdsAsset(index, code)) {
        line->trackables->removeIf([&code](const Trackable &held) { return held.code == code; });
        play(&OrderFormModel::removed);
    } else {
        const qsizetype held = line->trackables ? line->trackables->size() : 0;
        // The line doesn't hold the code on this branch, so a match can only come from the stock's
        // list; a line without a stock is denied.
        const std::optional<Trackable> found = heldAsset(*line, code);
        // Unless the form counts assets, the quantity is the limit: at quantity 3, a third asset
        // is added (2 < 3) and a fourth is denied.
        if (found && (counting || held < line->quantity)) {
            if (!line->trackables)
                line->trackables = QList<Trackable>();
            line->trackables->append(*found);
            play(&OrderFormModel::added);
        } else {
            play(&OrderFormModel::denied);
        }
    }
    // When counting, the quantity follows the assets instead of limiting them: adding a fourth at
    // a price of 1500 makes the quantity 4 and the total 6000, and removing the last one makes
    // both 0.
    if (counting) {
        line->quantity = line->trackables ? line->trackables->size() : 0;
        line->totalPrice = double(line->quantity) * line->price;
    }
    putBack(*line, true);
}

#include "moc_OrderLineEdits.cpp"
