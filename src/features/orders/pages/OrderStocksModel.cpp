/*
 * Works out what the order form's stock grid shows and carries a tap on a tile into the current
 * order. Services come from `classBegin` or `setServices`; both end in `connectServices`, which
 * turns the services' signals into `changed`, so that QML reads the properties again. The lists,
 * the query and the ids are computed afresh from the hub, the stock controller and the current
 * order at each read; just the offline page source is kept between reads. `tap` is the one method
 * here that writes to the order, through the order controller, which then announces the change.
 */
#include "features/orders/pages/OrderStocksModel.h"

#include "controllers/DataController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderFormModel.h"
#include "features/stocks/StockApp.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "widgets/paging/PagingFilter.h"
#include "widgets/paging/StorePageSource.h"
#include "widgets/tiles/HomeSections.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace {

// The grid's search, asked of the stocks model for each held stock.
class OrderStocksFilter final : public PagingFilterOf<Stock>
{
public:
    // The filter holds a plain reference to the model, so it must not outlive it. The model passes
    // itself while still under construction, and this constructor's own code does no more than
    // bind the reference.
    explicit OrderStocksFilter(OrderStocksModel *stocks)
        : PagingFilterOf<Stock>(stocks)
        , m_stocks(*stocks)
    {
    }
    bool shows(const Stock &stock, const QString &term) const override { return m_stocks.shows(stock, term); }

private:
    const OrderStocksModel &m_stocks;
};

} // namespace

OrderStocksModel::OrderStocksModel(QObject *parent)
    : QObject(parent)
    , m_filter(new OrderStocksFilter(this))
{
}

// QML calls this before it sets the element's properties, so the services are in place when the
// first bindings are read. Just the empty places are filled: a service handed over earlier through
// `setServices` stays.
void OrderStocksModel::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_services.orders)
        m_services.orders = set.find<OrderController>();
    // The hub is looked up on its own only when there is no order controller. Otherwise `data()`
    // falls back to the controller's hub, and the grid and the order read the same records.
    if (!m_services.data && !m_services.orders)
        m_services.data = set.find<DataController>();
    if (!m_services.stocks)
        m_services.stocks = set.find<StockController>();
    connectServices();
}

OrderStocksModel::~OrderStocksModel() = default;

// Replaces the whole set: a service left null here clears the one held before. The connections
// move to the new services before `changed` is emitted, as each property that depends on them may
// now read differently.
void OrderStocksModel::setServices(Services services)
{
    m_services = services;
    connectServices();
    Q_EMIT changed();
}

void OrderStocksModel::setForm(OrderFormModel *form)
{
    // Setting the same form again emits nothing, which keeps a QML binding from being evaluated
    // for no change.
    if (form == m_form)
        return;
    m_form = form;
    Q_EMIT formChanged();
}

OrderController *OrderStocksModel::orders() const
{
    return m_services.orders;
}

// A hub given explicitly wins over the order controller's. The result is null when neither exists,
// so the callers test it each time.
DataController *OrderStocksModel::data() const
{
    if (m_services.data)
        return m_services.data;
    OrderController *controller = orders();
    return controller ? controller->data() : nullptr;
}

StockController *OrderStocksModel::stocks() const
{
    return m_services.stocks;
}

// May run more than once, so the former services are let go first; otherwise one signal would emit
// `changed` twice after a second call. The held pointers turn null when a service is destroyed,
// which is why each is tested before the disconnect.
void OrderStocksModel::connectServices()
{
    for (const QPointer<QObject> &held : std::as_const(m_connected))
        if (held)
            disconnect(held, nullptr, this, nullptr);
    m_connected.clear();
    if (OrderController *controller = orders()) {
        connect(controller, &OrderController::shownChanged, this, &OrderStocksModel::changed);
        m_connected.append(controller);
    }
    if (StockController *branches = stocks()) {
        // The branch choice is part of the search rule, so the filter is told as well as the
        // properties' readers. The model is the context object, so the general disconnect above
        // removes this lambda too.
        connect(branches, &StockController::chosenBranchesChanged, this, [this] {
            Q_EMIT m_filter->changed();
            Q_EMIT changed();
        });
        m_connected.append(branches);
    }
    if (DataController *hub = data()) {
        // The mode decides whether `pageSource` gives a store or null.
        connect(hub, &DataController::modeChanged, this, &OrderStocksModel::changed);
        m_connected.append(hub);
    }
}

qint64 OrderStocksModel::shopId() const
{
    OrderController *controller = orders();
    return controller ? controller->order().shopId : 0;
}

// Two tests apply to each stock, the shop and then the branch. With an order of shop 7, stocks of
// shops 7 and 9 and one with no shop give just the first, and that one only if its branch is
// allowed. Without a stock controller no branch is held back.
QVariantList OrderStocksModel::firstItems() const
{
    QVariantList out;
    DataController *hub = data();
    if (!hub)
        return out;
    const qint64 shop = shopId();
    StockController *branches = stocks();
    for (const Stock &stock : hub->stockList().records()) {
        // A stock without a shop id belongs to no shop's grid.
        if (!stock.shopId || *stock.shopId != shop)
            continue;
        if (branches && !branches->allowsBranchOf(stock))
            continue;
        out.append(QVariant::fromValue(stock));
    }
    return out;
}

// The stocks come in the order of the order's lines. Lines without a stock are skipped, and a
// stock held by two lines appears twice.
QVariantList OrderStocksModel::selectedItems() const
{
    QVariantList out;
    OrderController *controller = orders();
    if (!controller || !controller->order().products)
        return out;
    for (const OrderProduct &line : *controller->order().products)
        if (line.stock)
            out.append(QVariant::fromValue(*line.stock));
    return out;
}

QVariantMap OrderStocksModel::query() const
{
    QJsonArray ids;
    if (StockController *branches = stocks())
        for (qint64 id : branches->chosenBranchIds())
            ids.append(id);
    // Each value goes out as text, the branches as a compact JSON array: chosen branches 3 and 8
    // give "[3,8]", and no choice gives "[]".
    return {
        { QStringLiteral("shop_id"), QString::number(shopId()) },
        { QStringLiteral("available"), QStringLiteral("1") },
        { QStringLiteral("per_page"), QStringLiteral("50") },
        { QStringLiteral("warehouses"),
            QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)) },
    };
}

LocalPageSource *OrderStocksModel::pageSource() const
{
    DataController *hub = data();
    if (!hub || !hub->isOffline())
        return nullptr;
    // The getter is const for the property system but makes the source on the first offline read,
    // hence the cast. The model is the source's parent argument, and later reads give the same
    // object.
    auto *self = const_cast<OrderStocksModel *>(this);
    if (!m_store)
        self->m_store = new StorePageSource(hub, QStringLiteral("stock"), shopId(), self);
    // Set at each read, since the order's shop may have changed after the source was made.
    m_store->setShopId(double(shopId()));
    return m_store;
}

// Applies the same branch rule as `firstItems`, so that a stock cannot pass the search and yet be
// left out of the first list for its branch.
bool OrderStocksModel::shows(const Stock &stock, const QString &text) const
{
    if (!stock.matchesSearch(text))
        return false;
    StockController *branches = stocks();
    return !branches || branches->allowsBranchOf(stock);
}

void OrderStocksModel::keep(const QVariantList &rows) const
{
    DataController *hub = data();
    if (!hub)
        return;
    takeRecordRows<Stock>(rows, [hub](const Stock &stock) { hub->addStock(stock); });
}

QVariantList OrderStocksModel::orderStockIds() const
{
    QVariantList ids;
    OrderController *controller = orders();
    if (!controller || !controller->order().products)
        return ids;
    for (const OrderProduct &line : *controller->order().products)
        if (line.stock)
            ids.append(double(line.stock->id));
    return ids;
}

// The colour follows the stock's own level state and not the number: "OUT" is red, "LOW" is amber,
// and any other state falls through to green.
OrderStockFigures OrderStocksModel::tileOf(const Stock &stock) const
{
    const QString state = stock.levelState();
    const QString color = state == u"OUT" ? QStringLiteral("red")
        : state == u"LOW"                 ? QStringLiteral("#FFA000")
                                          : QStringLiteral("green");
    return { .id = double(stock.id), .level = double(stock.level), .levelColor = color };
}

void OrderStocksModel::openDetails(QQuickItem *anchor, const Stock &stock) const
{
    ListingClicks clicks;
    clicks.stockClick(anchor, stock);
}

// Takes the sound as a pointer to a form method, so the callers need no test for the form. A
// missing form costs the sound alone.
void OrderStocksModel::play(void (OrderFormModel::*sound)() const) const
{
    if (m_form)
        (m_form->*sound)();
    else
        qCDebug(lcPages).noquote() << QStringLiteral("stock grid: no form to play the sound");
}

void OrderStocksModel::tap(const Stock &stock)
{
    StockController *branches = stocks();
    // A stock outside the chosen branches was listed for a reason: it is
    // not refused for its level.
    const bool outsideFilter = branches && branches->hasBranchFilter() && !branches->allowsBranchOf(stock);
    // A stock at level 0 in an allowed branch is refused and the order stays untouched. With
    // branches 3 and 8 chosen, the same stock in a branch that is not allowed goes on to
    // `addStock`; so does a service at any level.
    if (!stock.isService() && stock.level <= 0 && !outsideFilter) {
        play(&OrderFormModel::denied);
        return;
    }
    OrderController *controller = orders();
    if (!controller)
        return;
    // This is called from QML, and an exception must not travel through Qt's event handling, so it
    // ends here as a warning. The total is worked out again whether or not the order took the
    // stock.
    try {
        Order &order = controller->editOrder();
        const bool accepted = order.addStock(stock);
        order.calculateTotal();
        play(accepted ? &OrderFormModel::added : &OrderFormModel::removed);
    } catch (const std::exception &e) {
        qCWarning(lcPages).noquote() << QStringLiteral("stock grid: the stock could not be added:")
                                     << e.what();
    }
    // Runs after a failure too, so that whatever part of the order had changed before the
    // exception is still announced.
    controller->notifyOrder();
    Q_EMIT controller->changed();
}

#include "moc_OrderStocksModel.cpp"
