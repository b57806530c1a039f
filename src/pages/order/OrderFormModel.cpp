/*
 * Backs the screen that edits one order: getters read the order held by OrderController, and
 * setters change it in place, then make the controller signal. connectOrders() brings those
 * signals back as this model's own, so no second copy of the order is kept here. Typed and scanned
 * codes go through findStock(), which tries the order's lines, the hub's loaded stock, then the
 * local database or the server. checkSave() has to come back empty before proceed() saves, and
 * closeForm(), or failing that the destructor, reports the end of the form.
 */
#include "pages/order/OrderFormModel.h"

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/SettingController.h"
#include "controllers/ShopController.h"
#include "controllers/StockController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Warehouse.h"
#include "pages/order/OrderMarketing.h"
#include "platform/media/SoundPlayer.h"
#include "providers/HomeProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

// Letter case is ignored, so "ab12" finds "AB12". Two empty texts are equal as well, so an empty
// search would match a product without a SKU; submitSearchNow(), scannedNow() and
// searchProductNow() turn empty text away before it gets here.
bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// An unsold asset of this code, the only kind a code may name.
std::optional<Trackable> usableAssetOf(const std::optional<QList<Trackable>> &assets, const QString &code)
{
    if (!assets)
        return std::nullopt;
    // The first unsold match wins. An asset of the same code in another status is passed over and
    // does not end the search.
    for (const Trackable &asset : *assets)
        if (asset.status == TrackableStatus::Unsold && sameCode(asset.code, code))
            return asset;
    return std::nullopt;
}

// An absent list and an empty one count the same: the line has no assets.
bool lineHasAssets(const OrderProduct &line)
{
    return line.trackables && !line.trackables->isEmpty();
}

// The whole text as a number; anything else counts as 0, so the order keeps a number.
double orderFormNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// These method codes are compared exactly, letter case included, unlike the product codes above.
const QString kWallet = QStringLiteral("QUORMONEY");
const QString kCash = QStringLiteral("CASH");

} // namespace

OrderFormModel::OrderFormModel(QObject *parent)
    : QObject(parent)
{
    // There may be no controller yet. startNow(), refresh() and the entry row's setters call this
    // again, so a later one is still picked up.
    connectOrders();
}

// A form destroyed without closeForm() still reports its end, as a close without an order, so a
// listener waiting for formClosed gets its answer. m_closed keeps a form that was already closed
// from reporting twice.
OrderFormModel::~OrderFormModel()
{
    if (!m_closed && m_connected)
        Q_EMIT m_connected->formClosed(false, Order {});
}

// The getters read through these services, so the views have to read again after a swap. changed()
// is therefore sent here, even when the controller is the same and connectOrders() returns early.
void OrderFormModel::setServices(Services services)
{
    m_services = services;
    connectOrders();
    Q_EMIT changed();
}

// Follows whichever controller orders() gives now. It is called from several places, so an
// unchanged controller returns at once; connecting again would double the signals. On a swap the
// old controller is cut off first, or its changes would go on redrawing this form.
void OrderFormModel::connectOrders()
{
    OrderController *controller = orders();
    if (controller == m_connected)
        return;
    if (m_connected)
        disconnect(m_connected, nullptr, this, nullptr);
    m_connected = controller;
    if (!controller)
        return;
    connect(controller, &OrderController::orderChanged, this, &OrderFormModel::changed);
    connect(controller, &OrderController::changed, this, &OrderFormModel::changed);
    connect(controller, &OrderController::itemNameChanged, this, &OrderFormModel::changed);
    connect(controller, &OrderController::entryChanged, this, &OrderFormModel::entryChanged);
    // The entry row shows what this controller holds.
    Q_EMIT entryChanged();
    connect(controller, &OrderController::processingChanged, this, &OrderFormModel::busyChanged);
    // Loading stock counts as busy too, so the hub's signal feeds busyChanged beside the
    // controller's; busy() reads both.
    if (DataController *hub = data())
        connect(hub, &DataController::loadingStocksChanged, this, &OrderFormModel::busyChanged);
}

// A service given through setServices() wins over the shared instance. The result can be null and
// can differ from one call to the next, so methods ask for it anew.
OrderController *OrderFormModel::orders() const
{
    return m_services.orders ? m_services.orders : OrderController::instance();
}

// Without a hub of its own the model uses the controller's, so the order and the stock looked up
// for it come from the same data.
DataController *OrderFormModel::data() const
{
    if (m_services.data)
        return m_services.data;
    OrderController *controller = orders();
    return controller ? controller->data() : nullptr;
}

MessageService *OrderFormModel::messages() const
{
    return m_services.messages ? m_services.messages : MessageService::instance();
}

SoundPlayer *OrderFormModel::sounds() const
{
    return m_services.sounds ? m_services.sounds : SoundPlayer::instance();
}

StockController *OrderFormModel::stocks() const
{
    return m_services.stocks ? m_services.stocks : StockController::instance();
}

// The usual last step of an edit. The controller's signals reach its other listeners and come back
// to this model through connectOrders(); an edit without this step would leave the views showing
// old values.
void OrderFormModel::refresh()
{
    // The controller may have been made after this model (a view made alone).
    connectOrders();
    if (OrderController *controller = orders()) {
        controller->notifyOrder();
        Q_EMIT controller->changed();
    }
}

// ---- State --------------------------------------------------------------

const Order &OrderFormModel::order() const
{
    // Static, so the returned reference outlives the call. Getters can read this empty order
    // without first checking for a controller.
    static const Order none;
    OrderController *controller = orders();
    return controller ? controller->order() : none;
}

// The lines go out as copies: a view cannot change the order through them, and edits come back by
// row index through lineAt().
QVariantList OrderFormModel::lines() const
{
    QVariantList out;
    if (OrderController *controller = orders())
        for (const OrderProduct &line : controller->getOrderProducts())
            out.append(QVariant::fromValue(line));
    return out;
}

// Counts the order's whole list. lines() and lineAt() follow the controller's choice of lines, so
// this number need not equal the rows shown and is no bound for a row index.
int OrderFormModel::itemCount() const
{
    return order().products ? int(order().products->size()) : 0;
}

bool OrderFormModel::hasLines() const
{
    return itemCount() > 0;
}

bool OrderFormModel::editable() const
{
    return order().isEditable();
}

bool OrderFormModel::busy() const
{
    const OrderController *controller = orders();
    const DataController *hub = data();
    return (controller && controller->processing()) || (hub && hub->loadingStocks());
}

QString OrderFormModel::itemName() const
{
    const OrderController *controller = orders();
    return controller ? controller->itemName() : QString();
}

void OrderFormModel::setItemName(const QString &name)
{
    if (OrderController *controller = orders()) {
        controller->setItemName(name);
        Q_EMIT controller->changed();
    }
}

bool OrderFormModel::countTrackables() const
{
    const OrderController *controller = orders();
    return controller && controller->countTrackables();
}

// Rules cases out one by one: an advanced order waits until its payment is complete, and an order
// without an id, still unpaid or without an action has no step to offer.
bool OrderFormModel::showWorkflow() const
{
    const Order &o = order();
    if (o.advanced && !o.paymentCompleted)
        return false;
    if (!o.id || *o.id == 0 || o.status == OrderStatus::Unpaid)
        return false;
    // Only a step the order can take gets a button: never one that reads "-".
    if (!o.hasAction())
        return false;
    if (o.status == OrderStatus::Placed) {
        // A placed order needs a branch or a stock on each line. With stockId 12 on one line and
        // neither on the next, the button stays hidden; with no product list there is nothing to
        // check and it shows.
        if (!o.products)
            return true;
        for (const OrderProduct &line : *o.products)
            if (line.warehouseId.value_or(0) == 0 && line.stockId == 0)
                return false;
        return true;
    }
    // Depends on the declared order of OrderStatus: a status inserted between Cancelled and Sent
    // would get the button as well.
    return o.status >= OrderStatus::Cancelled && o.status <= OrderStatus::Sent;
}

QString OrderFormModel::actionText() const
{
    return order().getActionText();
}

QString OrderFormModel::actionDescription() const
{
    return order().getActionTextDescription();
}

QVariantList OrderFormModel::paymentMethods() const
{
    const SettingController *settings = SettingController::instance();
    return settings ? settings->shopPaymentMethods() : QVariantList {};
}

bool OrderFormModel::showPaymentNumber() const
{
    // Only these two codes hide the number; an order with another method, or with none yet, shows
    // it.
    const QString &code = order().paymentMethod;
    return code != kWallet && code != kCash;
}

bool OrderFormModel::hasCustomer() const
{
    return order().customer || order().user;
}

QString OrderFormModel::customerTitle() const
{
    // Trimmed first, so a title made of blanks gives the prompt and not a row that looks empty.
    const QString title = order().getTitle().trimmed();
    return title.isEmpty() ? tr_(QStringLiteral("Select customer")) : title;
}

QString OrderFormModel::customerSubTitle() const
{
    const QString subTitle = order().getSubTitle();
    return subTitle.isEmpty() ? tr_(QStringLiteral("Tap here to select an existing customer")) : subTitle;
}

QString OrderFormModel::contactPhone() const
{
    return order().contactPhone.value_or(QString());
}

// Negative while the cash falls short: on a total of 3200, 5000 received gives 1800 and 3000 gives
// -200. showCashReturned() is true only above the total, so a view that follows it shows neither a
// shortfall nor a zero.
double OrderFormModel::cashReturned() const
{
    return order().cashReceived - order().orderTotal;
}

bool OrderFormModel::showCashReturned() const
{
    return order().cashReceived > order().orderTotal;
}

// ---- Entry row and side panel ----------------------------------------------

QString OrderFormModel::entryText(QString CounterOrder::*field) const
{
    // field names one text of the controller's CounterOrder, so different entry properties can
    // share this getter and setEntryText().
    OrderController *controller = orders();
    return controller ? controller->counter().*field : QString();
}

void OrderFormModel::setEntryText(QString CounterOrder::*field, const QString &text)
{
    // The controller may have been made after this model (a view made alone).
    connectOrders();
    OrderController *controller = orders();
    // Equal text stops here. A field bound both ways would otherwise write back what the signal
    // has just given it and cause the next signal.
    if (!controller || controller->counter().*field == text)
        return;
    controller->counter().*field = text;
    Q_EMIT controller->entryChanged();
}

int OrderFormModel::pageController() const
{
    const OrderController *controller = orders();
    return controller ? controller->pageController : 0;
}

void OrderFormModel::setPageController(int page)
{
    connectOrders();
    OrderController *controller = orders();
    // Pages run from 0 to 2. Another number is ignored and the current page stays.
    if (!controller || page < 0 || page > 2 || controller->pageController == page)
        return;
    controller->pageController = page;
    Q_EMIT controller->entryChanged();
}

QDateTime OrderFormModel::createdDate() const
{
    return order().createdDate().dateTime;
}

QDateTime OrderFormModel::firstDate()
{
    // 18250 days are 50 times 365, a few days short of 50 years because of leap days, and the
    // result is then moved back to 1 January. From 15 June 2025 this gives 28 June 1975 and so 1
    // January 1975; from late December it can land on the January after, as 25 December 2025 gives
    // 1976.
    const QDate past = QDate::currentDate().addDays(-18250);
    return QDateTime(QDate(past.year(), 1, 1), QTime(0, 0));
}

int OrderFormModel::currentShopId() const
{
    const ShopController *shops = ShopController::instance();
    return shops ? int(shops->currentShopId()) : 0;
}

// ---- First frame ----------------------------------------------------------

void OrderFormModel::start(const QString &shopIdText)
{
    // Detached, so the view is not held up by the loading. startNow() is the same work for a
    // caller that wants to wait for it.
    startDetached(startNow(shopIdText), QStringLiteral("order form: first loading"));
}

void OrderFormModel::loadSounds() const
{
    if (SoundPlayer *player = sounds())
        player->load({ SoundPlayer::addSound(), SoundPlayer::removeSound(), SoundPlayer::errorSound() });
}

// The text comes by value because the coroutine can outlive the caller's string. The hub's loads
// are started side by side and not waited for; only the payment methods are awaited, so the end of
// this task does not mean that stock or customers have arrived.
QCoro::Task<> OrderFormModel::startNow(QString shopIdText)
{
    QPointer<OrderFormModel> self(this);
    connectOrders();
    loadSounds();
    DataController *hub = data();
    const qint64 shopId = shopIdText.toLongLong();
    // A route without a shop gives 0 in shopId, and the server requests then use the order's own
    // shop. On an order of shop 7, no text gives 0 and 7, while "12" gives 12 for both.
    const qint64 serverShop = shopIdText.isEmpty() ? order().shopId : shopId;
    loadShop(shopIdText);
    if (hub) {
        startDetached(hub->loadWarehouses(shopId), QStringLiteral("order form: branches"));
        startDetached(hub->loadOrders(shopId), QStringLiteral("order form: orders"));
        startDetached(hub->loadCustomers(shopId), QStringLiteral("order form: customers"));
        startDetached(hub->getWarehousesFromServer(serverShop), QStringLiteral("order form: branches"));
        startDetached(hub->getCustomersFromServer(serverShop), QStringLiteral("order form: customers"));
        startDetached(hub->getAdministratorsFromServer(serverShop), QStringLiteral("order form: staff"));
        // The branch stock the codes are first looked up in.
        if (StockController *branchStock = stocks())
            startDetached(branchStock->loadData(serverShop), QStringLiteral("order form: stock"));
    }
    // The loads above can run code before they first wait, so the form is checked for before its
    // members are used again.
    if (!self)
        co_return;
    auto loading = loadPaymentMethods();
    co_await loading;
}

QCoro::Task<> OrderFormModel::loadPaymentMethods()
{
    // The setting controller holds the service's methods for every screen.
    SettingController *settings = SettingController::instance();
    if (!settings)
        co_return;
    // start() can run more than once, and without UniqueConnection each run would add a connection
    // and repeat the signal. Connecting comes before the request so that its answer is not missed.
    connect(settings, &SettingController::paymentMethodsChanged, this, &OrderFormModel::paymentMethodsChanged,
        Qt::UniqueConnection);
    auto loading = settings->searchPaymentMethodsFromServer();
    co_await loading;
}

void OrderFormModel::loadShop(const QString &shopIdText) const
{
    DataController *hub = data();
    ShopController *shops = hub ? hub->shopController() : nullptr;
    // Without the route's shop the current one stays: a blank shop would
    // leave the counter without its currency.
    if (!shops || shopIdText.isEmpty())
        return;
    ShopFetchQuery query;
    query.refresh = query.today = query.week = query.month = query.year = true;
    if (OrderController *controller = orders()) {
        if (controller->filterByDate()) {
            query.dateStart = controller->dateStart();
            query.dateEnd = controller->dateEnd();
        }
        // noStatus means that the list is not filtered by status, so it is left out of the query
        // and not sent as a number. The dates above follow the same rule.
        if (controller->status != OrderController::noStatus)
            query.orderStatus = QString::number(controller->status);
    }
    startDetached(shops->getShop(shopIdText, query), QStringLiteral("order form: the shop's figures"));
    startDetached(shops->loadAdmin(shopIdText.toLongLong()), QStringLiteral("order form: the staff record"));
}

// ---- Sounds -------------------------------------------------------------------

void OrderFormModel::added() const
{
    if (SoundPlayer *player = sounds())
        player->playAdd();
}

void OrderFormModel::removed() const
{
    if (SoundPlayer *player = sounds())
        player->playRemove();
}

void OrderFormModel::denied() const
{
    if (SoundPlayer *player = sounds())
        player->playError();
}

// ---- Lines ----------------------------------------------------------------------

void OrderFormModel::submitSearch(const QString &text)
{
    startDetached(submitSearchNow(text), QStringLiteral("order form: a code"));
}

// True whenever findStock() gave a line, which includes one that was on the order before. Only
// then is the typed text cleared; after a miss it stays in the field. An empty text, or an order
// that can't be edited, starts no lookup.
QCoro::Task<bool> OrderFormModel::submitSearchNow(QString text)
{
    // The lookup can outlast the form. self turns null when the form is destroyed, and is checked
    // after the wait before a member is touched.
    QPointer<OrderFormModel> self(this);
    if (text.isEmpty() || !editable())
        co_return false;
    auto finding = findStock(text);
    const std::optional<OrderProduct> line = co_await finding;
    if (!self)
        co_return false;
    // The lookup has already told the cashier by its own sound (the add
    // sound, or the error sound for a code already on the order); a second
    // sound here would replace that one.
    if (line) {
        setItemName(QString());
        Q_EMIT searchCleared();
    }
    refresh();
    co_return line.has_value();
}

void OrderFormModel::scanned(const QString &code)
{
    startDetached(scannedNow(code), QStringLiteral("order form: a scan"));
}

// Unlike a typed search, a scan that finds nothing still gives a line, a free one made by
// addItem(). Empty text and "-1" are not taken as codes and are dropped before anything changes.
QCoro::Task<> OrderFormModel::scannedNow(QString code)
{
    QPointer<OrderFormModel> self(this);
    if (code.isEmpty() || code == QStringLiteral("-1"))
        co_return;
    // Set before the lookup for two reasons: an order that can't be edited still shows the scanned
    // code, and addItem() below takes the new line's name from here.
    setItemName(code);
    if (!editable())
        co_return;
    auto finding = findStock(code);
    const std::optional<OrderProduct> line = co_await finding;
    if (!self)
        co_return;
    if (line) {
        setItemName(QString());
        Q_EMIT searchCleared();
    } else {
        addItem();
    }
    refresh();
}

// Order::addStock() decides whether the stock may join the order. On a refusal there is no add
// sound and the result is empty, which is how loadFromOnline() knows to try the next stock. The
// line returned is a copy, so changing it leaves the order as it is.
std::optional<OrderProduct> OrderFormModel::addToOrder(const Stock &stock, const std::optional<Trackable> &asset)
{
    OrderController *controller = orders();
    if (!controller)
        return std::nullopt;
    Order &o = controller->editOrder();
    const bool accepted = o.addStock(stock, asset);
    if (accepted)
        added();
    o.calculateTotal();
    refresh();
    if (!accepted || !o.products)
        return std::nullopt;
    // addStock() answers only yes or no, so the line is found again by its stock id.
    for (const OrderProduct &line : *o.products)
        if (line.stockId == stock.id)
            return line;
    return std::nullopt;
}

// Searches what the hub already holds, without a wait, and gives the first match by code, SKU or
// unsold asset. Stock outside the branches the filter allows is a miss here, and findStock() goes
// on to the database or the server.
std::optional<Stock> OrderFormModel::hubStock(const QString &code) const
{
    DataController *hub = data();
    if (!hub)
        return std::nullopt;
    const qint64 shopId = order().shopId;
    const StockController *filter = stocks();
    for (const Stock &stock : hub->stockList().records()) {
        // A stock without a shop counts as shop -1, so it isn't taken for the shop of an order
        // whose shopId is still 0.
        if (stock.level <= 0 || stock.shopId.value_or(-1) != shopId)
            continue;
        if (filter && !filter->allowsBranchOf(stock))
            continue;
        if (sameCode(stock.code, code) || sameCode(stock.sku, code) || usableAssetOf(stock.trackables, code))
            return stock;
    }
    return std::nullopt;
}

// Works in stages: a code already on the order, then the hub's stock, then a loader chosen by the
// data mode. The result is the line concerned, whether it was added, extended or merely found, and
// is empty when no line came of the code. Callers clear their field whenever they get a line.
QCoro::Task<std::optional<OrderProduct>> OrderFormModel::findStock(QString code)
{
    QPointer<OrderFormModel> self(this);
    OrderController *controller = orders();
    if (!controller)
        co_return std::nullopt;
    {
        const Order &o = controller->order();
        if (o.products) {
            for (const OrderProduct &line : *o.products) {
                // A line without stock is compared by name as well. addItem() hands the scanned
                // code to newOrderProduct() as the name, so a second scan of an unknown code can
                // be caught here.
                const bool freeMatch
                    = !line.stock && (sameCode(line.productSku, code) || sameCode(line.productName, code));
                const bool stockMatch = line.stock && (sameCode(line.stock->code, code) || sameCode(line.stock->sku, code));
                const bool assetMatch = usableAssetOf(line.trackables, code).has_value();
                if (!freeMatch && !stockMatch && !assetMatch)
                    continue;
                // The asset is already on the order, or the stock is: its
                // quantity changes in the line list, not by a code.
                if (assetMatch || !lineHasAssets(line)) {
                    denied();
                    co_return line;
                }
                // The code names this line's stock and not one of its assets. Such a line can
                // still take another asset, so the search goes on to the hub and does not refuse.
                break;
            }
        }
    }
    const std::optional<Stock> stock = hubStock(code);
    if (!stock) {
        DataController *hub = data();
        // No hub counts as online. An unknown mode is logged and then handled as offline, which
        // looks in the local database first and asks the server when nothing is found there.
        const int mode = hub ? hub->mode() : DataController::Online;
        if (mode == DataController::Online) {
            auto online = loadFromOnline(code);
            // Both loaders check for themselves whether the form still exists. Nothing here
            // touches a member after the wait, so the line is passed on without another check.
            std::optional<OrderProduct> line = co_await online;
            co_return line;
        }
        if (mode != DataController::Offline)
            qInfo().noquote() << QStringLiteral("order form: unknown data mode") << mode;
        auto local = loadFromLocal(code);
        std::optional<OrderProduct> line = co_await local;
        co_return line;
    }
    const std::optional<Trackable> asset = usableAssetOf(stock->trackables, code);
    // No wait follows from here on, so another lookup can't change the order while it is held by
    // reference.
    Order &o = controller->editOrder();
    if (o.products) {
        for (OrderProduct &line : *o.products) {
            if (line.stockId != stock->id)
                continue;
            if (asset) {
                if (!line.trackables)
                    line.trackables = QList<Trackable>();
                line.trackables->append(*asset);
                // When assets are counted, the quantity follows their list: two assets and this
                // third one give 3, which at a price of 500 makes 1500. Otherwise the quantity
                // grows by one, from 5 to 6 whatever the list holds.
                line.quantity = countTrackables() ? line.trackables->size() : line.quantity + 1;
                line.totalPrice = double(line.quantity) * line.price;
                // Copied before the next call, because line refers into the product list that
                // addStockProduct() works on.
                const OrderProduct changedLine = line;
                o.addStockProduct(changedLine);
                o.calculateTotal();
                refresh();
                added();
                co_return changedLine;
            }
            // The stock is on the order and the code named no asset, so nothing is added and no
            // sound plays. The line is still returned, which makes the callers clear their field.
            const OrderProduct held = line;
            co_return held;
        }
    }
    co_return addToOrder(*stock, asset);
}

// Asks the local database, within the chosen branches if there are any and in the whole shop
// otherwise. A failed lookup is logged and counts as a miss, and a miss goes on to the server, so
// a database error doesn't end the search.
QCoro::Task<std::optional<OrderProduct>> OrderFormModel::loadFromLocal(QString code)
{
    QPointer<OrderFormModel> self(this);
    DataController *hub = data();
    std::optional<Stock> found;
    if (hub && hub->objects()) {
        try {
            const StockController *filter = stocks();
            const QList<qint64> branches = filter ? filter->chosenBranchIds() : QList<qint64>();
            std::optional<objectbox::Stock> entity;
            if (branches.isEmpty()) {
                auto looking = hub->objects()->getStockByShopAndSKU(order().shopId, code);
                entity = co_await looking;
            } else {
                auto looking = hub->objects()->getStockByShopSKUAndWarehouse(order().shopId, code, branches);
                entity = co_await looking;
            }
            // The conversion is given the store as well, so it stays inside the try with the
            // lookup.
            if (entity)
                found = Stock::fromObjectBox(*hub->objects()->store, *entity);
        } catch (const std::exception &e) {
            qWarning().noquote() << QStringLiteral("order form: the local stock lookup failed:") << e.what();
        }
    }
    if (!self)
        co_return std::nullopt;
    if (!found) {
        auto online = loadFromOnline(code);
        std::optional<OrderProduct> line = co_await online;
        co_return line;
    }
    const std::optional<Trackable> asset = usableAssetOf(found->trackables, code);
    std::optional<OrderProduct> line = addToOrder(*found, asset);
    // The hub gets the stock even when the order refused it, so that hubStock() can find it for a
    // later code without another lookup.
    hub->addStock(*found);
    co_return line;
}

// Tries the server's stocks in the order they came and stops at the first one the order accepts.
// With levels 0, 4 and 9 the first is skipped, the second is tried, and the third only if the
// second is refused. If none is accepted, or there is no hub to ask, the error sound plays.
QCoro::Task<std::optional<OrderProduct>> OrderFormModel::loadFromOnline(QString code)
{
    QPointer<OrderFormModel> self(this);
    DataController *hub = data();
    QList<Stock> found;
    if (hub) {
        const StockController *filter = stocks();
        const QList<Warehouse> branches = filter ? filter->chosenBranches() : QList<Warehouse>();
        auto asking = hub->getStocksFromServer(order().shopId, code, branches);
        found = co_await asking;
    }
    if (!self)
        co_return std::nullopt;
    for (const Stock &stock : std::as_const(found)) {
        if (stock.level < 1)
            continue;
        const std::optional<Trackable> asset = usableAssetOf(stock.trackables, code);
        std::optional<OrderProduct> line = addToOrder(stock, asset);
        hub->addStock(stock);
        if (line)
            co_return line;
    }
    qInfo().noquote() << QStringLiteral("order form: no stock for the code") << code;
    denied();
    co_return std::nullopt;
}

void OrderFormModel::searchProduct()
{
    startDetached(searchProductNow(), QStringLiteral("order form: the entry row"));
}

QCoro::Task<bool> OrderFormModel::searchProductNow()
{
    QPointer<OrderFormModel> self(this);
    const QString code = codeController();
    if (code.isEmpty() || !editable())
        co_return false;
    // The typed quantity and price reach the new line through the order's
    // add-stock rule, which reads these fields while the code is there.
    auto finding = findStock(code);
    const std::optional<OrderProduct> line = co_await finding;
    if (!self || !line)
        co_return false;
    OrderController *controller = orders();
    if (!controller)
        co_return true;
    // Reset only after a line was found, so a code that failed stays in the row to be corrected.
    // Writing the three fields directly sends one entryChanged; setEntryText() would send one for
    // each field it changed.
    controller->codeController.clear();
    controller->quantityController = QStringLiteral("1");
    controller->priceController = QStringLiteral("0");
    Q_EMIT controller->entryChanged();
    refresh();
    co_return true;
}

void OrderFormModel::addItem()
{
    OrderController *controller = orders();
    if (!controller)
        return;
    // Has to come before setItemName() below, which empties the name read here.
    controller->editOrder().newOrderProduct(controller->itemName());
    added();
    setItemName(QString());
    Q_EMIT searchCleared();
    refresh();
}

// index counts the rows shown, and getOrderProductIndexes() turns it into a place in the full
// list: with places 0 and 3 shown, row 1 is products[3]. A row out of range gives null. The
// pointer leads into the order itself, so writing through it edits the order, and it holds only
// until lines are added or removed.
OrderProduct *OrderFormModel::lineAt(int index)
{
    OrderController *controller = orders();
    if (!controller || index < 0)
        return nullptr;
    const QList<qsizetype> shown = controller->getOrderProductIndexes();
    if (index >= shown.size())
        return nullptr;
    // Relies on getOrderProductIndexes() giving no places when the order has no product list.
    return &(*controller->editOrder().products)[shown.at(index)];
}

const OrderProduct *OrderFormModel::lineAt(int index) const
{
    // The cast keeps the row mapping in one place. The result is const again, so a caller can read
    // the line but not change it.
    return const_cast<OrderFormModel *>(this)->lineAt(index);
}

void OrderFormModel::removeLine(int index)
{
    const OrderProduct *at = lineAt(index);
    if (!at)
        return;
    // Copied first: removeIf() moves lines within the list, so a pointer into it could show a
    // different line while the rest are still being compared.
    const OrderProduct given = *at;
    Order &o = orders()->editOrder();
    o.products->removeIf([&given](const OrderProduct &line) {
        // Lines of the same stock go together. The two guards protect free lines: these have
        // stockId 0, and without the > 0 removing one would remove them all; the same goes for
        // lines with no uid.
        return (line.stockId > 0 && line.stockId == given.stockId) || (!line.uid.isEmpty() && line.uid == given.uid);
    });
    o.calculateTotal();
    refresh();
    removed();
}

// The stock's level is the limit, so level 7 allows 7. A line without stock, or whose stock level
// is under 1, is held to 1000.
int OrderFormModel::maximumOf(int index) const
{
    const OrderProduct *line = lineAt(index);
    if (line && line->stock && line->stock->level >= 1)
        return int(line->stock->level);
    return 1000;
}

// line has to be one of the order's own, as lineAt() gives it. A new quantity puts the order back
// to Unpaid whatever its status was, and sets the line's total from its price: 3 at 500 make 1500.
// The order is totalled last, once the line's figures stand.
void OrderFormModel::setQuantity(OrderProduct &line, qint64 value)
{
    line.quantity = value;
    line.totalPrice = double(value) * line.price;
    Order &o = orders()->editOrder();
    o.status = OrderStatus::Unpaid;
    o.calculateTotal();
    refresh();
}

// value is the quantity wanted, not the step to add.
void OrderFormModel::increment(int index, int value)
{
    OrderProduct *line = lineAt(index);
    if (!line)
        return;
    if (value > maximumOf(index)) {
        denied();
        // Nothing was changed, but the views read again, so a field that already shows the refused
        // number can return to the quantity held.
        refresh();
        return;
    }
    setQuantity(*line, value);
}

void OrderFormModel::decrement(int index, int value)
{
    OrderProduct *line = lineAt(index);
    if (!line)
        return;
    // value is the quantity wanted here too. The line goes only if it already stands at 1; from 5,
    // a value of 0 leaves 1.
    if (line->quantity <= 1 && value <= 1) {
        removeLine(index);
        return;
    }
    setQuantity(*line, std::max(value, 1));
}

void OrderFormModel::typeQuantity(int index, int value, bool submitted)
{
    OrderProduct *line = lineAt(index);
    if (!line)
        return;
    qInfo().noquote() << QStringLiteral("order form: quantity typed") << value;
    // This also runs while the user is still typing, so a number under 1 may be half an entry and
    // is dropped in silence. One above the limit sounds only when submitted, and a refusal sends
    // no refresh, unlike in increment().
    if (value < 1)
        return;
    if (value > maximumOf(index)) {
        if (submitted)
            denied();
        return;
    }
    setQuantity(*line, value);
}

void OrderFormModel::setLineName(int index, const QString &name)
{
    if (OrderProduct *line = lineAt(index)) {
        line->productName = name;
        refresh();
    }
}

QVariantList OrderFormModel::branchRows() const
{
    QVariantList rows;
    if (DataController *hub = data())
        for (const Warehouse &w : hub->warehouses())
            rows.append(QVariantMap { { QStringLiteral("id"), double(w.id.value_or(0)) }, { QStringLiteral("name"), w.name }, { QStringLiteral("code"), w.code } });
    return rows;
}

QString OrderFormModel::branchLabelOf(int index, bool wide) const
{
    const OrderProduct *line = lineAt(index);
    if (!line || line->warehouseId.value_or(0) == 0)
        return tr_(QStringLiteral("Branch"));
    // A line with a branch id but no branch record shows a dash for the code. Code N1 gives
    // "B-N1", or "B-N1:" when wide; without the record it is "B--".
    const QString code = line->warehouse ? line->warehouse->code : QStringLiteral("-");
    return tr_(QStringLiteral("B-") + code + (wide ? QStringLiteral(":") : QString()));
}

double OrderFormModel::lineBranchId(int index) const
{
    const OrderProduct *line = lineAt(index);
    return line ? double(line->warehouseId.value_or(0)) : 0;
}

void OrderFormModel::setLineBranch(int index, double warehouseId)
{
    OrderProduct *line = lineAt(index);
    DataController *hub = data();
    if (!line || !hub)
        return;
    for (const Warehouse &w : hub->warehouses()) {
        // branchRows() gives the ids out as double, and a double holds whole numbers exactly up to
        // 2^53, so the exact comparison finds them again. An id that isn't in the hub's list
        // changes nothing.
        if (double(w.id.value_or(0)) != warehouseId)
            continue;
        // Id and branch are set together, because branchLabelOf() tests the one and shows the code
        // of the other.
        line->warehouseId = w.id;
        line->warehouse = w;
        // A branch changes no figure of the order: the editor is redrawn,
        // the totals are left as they are.
        orders()->notifyOrder();
        return;
    }
}

void OrderFormModel::setLinePrice(int index, double price)
{
    if (OrderProduct *line = lineAt(index)) {
        // A negative price becomes 0. The line total follows at once, 4 at 250 making 1000, before
        // the order is totalled again.
        line->price = std::max(price, 0.0);
        line->totalPrice = double(line->quantity) * line->price;
        orders()->editOrder().calculateTotal();
        refresh();
    }
}

void OrderFormModel::setLineStockLevel(int index, int level)
{
    if (OrderProduct *line = lineAt(index)) {
        // Never under 1. availableOf() reads this level only for a line without stock; with stock,
        // the stock's own level counts.
        line->stockLevel = std::max(level, 1);
        refresh();
    }
}

int OrderFormModel::availableOf(int index) const
{
    const OrderProduct *line = lineAt(index);
    if (!line)
        return 1;
    if (line->stock)
        return int(line->stock->level);
    return int(std::max<qint64>(line->stockLevel, 1));
}

QString OrderFormModel::stockCaptionOf(int index) const
{
    const OrderProduct *line = lineAt(index);
    if (!line || !line->stock)
        return QString();
    // Code AB12 at level 7 reads "AB12(7)".
    return line->stock->code + u'(' + QString::number(line->stock->level) + u')';
}

// ---- Details ------------------------------------------------------------------------

void OrderFormModel::setTransportText(const QString &text)
{
    if (OrderController *controller = orders()) {
        Order &o = controller->editOrder();
        o.transport = orderFormNumber(text);
        o.calculateTotal();
        refresh();
    }
}

void OrderFormModel::setDiscountText(const QString &text)
{
    if (OrderController *controller = orders()) {
        Order &o = controller->editOrder();
        // The type is set along with the number, so that the number is not read under whatever
        // type the order had before.
        o.reductionType = QStringLiteral("amount");
        o.reduction = orderFormNumber(text);
        o.calculateTotal();
        refresh();
    }
}

void OrderFormModel::setCashReceivedText(const QString &text)
{
    if (OrderController *controller = orders()) {
        Order &o = controller->editOrder();
        o.cashReceived = orderFormNumber(text);
        o.calculateTotal();
        refresh();
    }
}

void OrderFormModel::setAdvanced(bool on)
{
    if (OrderController *controller = orders()) {
        // No total is worked out again: in this model the flag matters to showWorkflow(), which
        // hides the next step of an advanced order until it is paid.
        controller->editOrder().advanced = on;
        refresh();
    }
}

void OrderFormModel::setDescription(const QString &text)
{
    if (OrderController *controller = orders()) {
        controller->editOrder().description = text;
        // The text changes no figure, so the order is announced alone, without the wider changed()
        // that refresh() adds.
        controller->notifyOrder();
    }
}

bool OrderFormModel::setCreatedAt(const QDateTime &at, bool desktop)
{
    OrderController *controller = orders();
    if (!controller)
        return false;
    // The date can move only before the order is validated. The result tells the caller whether it
    // was taken; on desktop the views are refreshed even after a refusal, so they read the held
    // date again.
    const bool taken = order().status < OrderStatus::Validated && at.isValid();
    if (taken)
        controller->editOrder().createdAt = HeldDate(MicroDateTime(at));
    if (taken || desktop)
        refresh();
    return taken;
}

// ---- Marketing pickers ------------------------------------------------------------

QVariantList OrderFormModel::marketingItems(const QString &kind) const
{
    const DataController *hub = data();
    if (!hub || !orderMarketing::isKind(kind))
        return {};
    return orderMarketing::items(*hub, kind, order().shopId);
}

QVariantList OrderFormModel::marketingSelected(const QString &kind) const
{
    const OrderController *controller = orders();
    if (!controller || !orderMarketing::isKind(kind))
        return {};
    return orderMarketing::filterSelection(*controller, kind);
}

QString OrderFormModel::marketingName(const QString &kind) const
{
    return orderMarketing::chosenName(order(), kind);
}

double OrderFormModel::marketingId(const QString &kind) const
{
    return double(orderMarketing::chosenId(order(), kind));
}

void OrderFormModel::pickMarketing(const QString &kind, const QVariantMap &row)
{
    OrderController *controller = orders();
    if (!controller || !orderMarketing::isKind(kind))
        return;
    // choose() tells whether the pick was applied; if not, the views have nothing new to read.
    if (orderMarketing::choose(controller->editOrder(), kind, row))
        refresh();
}

void OrderFormModel::mergeMarketing(const QString &kind, const QVariantList &rows)
{
    DataController *hub = data();
    if (!hub || !orderMarketing::isKind(kind))
        return;
    orderMarketing::merge(*hub, kind, rows);
    // The rows went to the hub and not into the order, so the views are told through the
    // controller to read the lists again.
    if (OrderController *controller = orders())
        Q_EMIT controller->changed();
}

QVariantMap OrderFormModel::marketingQuery() const
{
    return {
        { QStringLiteral("shop"), QString::number(order().shopId) },
        { QStringLiteral("per_page"), QStringLiteral("10") },
        { QStringLiteral("simple"), QStringLiteral("1") },
        { QStringLiteral("my"), QStringLiteral("1") },
    };
}

LocalPageSource *OrderFormModel::marketingSource(const QString &kind)
{
    DataController *hub = data();
    // Only an offline hub gets a local source; online, or for an unknown kind, the caller gets
    // null.
    if (!hub || !hub->isOffline() || !orderMarketing::isKind(kind))
        return nullptr;
    // The key holds the shop as well as the kind, such as kind + "/12", because a source is built
    // for one shop. With the kind alone, an order of another shop would be given the first shop's
    // source.
    const QString key = kind + QLatin1Char('/') + QString::number(order().shopId);
    if (LocalPageSource *held = m_marketingSources.value(key))
        return held;
    // The model is the parent and deletes the source with itself. Callers borrow the pointer and
    // must not delete it.
    auto *source = new OrderMarketingSource(hub, kind, order().shopId, this);
    m_marketingSources.insert(key, source);
    return source;
}

// ---- Payment and customer -------------------------------------------------------------

void OrderFormModel::choosePaymentMethod(const QString &code)
{
    OrderController *controller = orders();
    // The wallet can't be chosen here, though an order may already carry it, and from Validated on
    // the method is fixed.
    if (!controller || order().status >= OrderStatus::Validated || code == kWallet)
        return;
    Order &o = controller->editOrder();
    o.paymentMethod = code;
    o.calculateTotals(o.cityId);
    refresh();
}

void OrderFormModel::setPaymentPhone(const QString &phone)
{
    OrderController *controller = orders();
    // The phone stays open up to and including PaymentConfirmation.
    if (!controller || order().status > OrderStatus::PaymentConfirmation)
        return;
    Order &o = controller->editOrder();
    o.paymentPhone = phone;
    o.calculateTotals(o.cityId);
    refresh();
}

void OrderFormModel::pickCustomer(const Customer &customer)
{
    OrderController *controller = orders();
    if (!controller || order().status >= OrderStatus::Sent)
        return;
    Order &o = controller->editOrder();
    o.customerId = customer.id;
    o.customer = customer;
    // The contact data is copied onto the order. A later setCustomerPhone() or
    // setCustomerAddress() changes the order's own fields and leaves the picked customer record as
    // it was.
    o.contactPhone = customer.phone;
    o.address = customer.address;
    o.cityId = customer.cityId;
    o.city = customer.city;
    o.quarterId = customer.quarterId;
    refresh();
}

void OrderFormModel::pickUser(const User &user)
{
    OrderController *controller = orders();
    if (!controller || order().status >= OrderStatus::Sent)
        return;
    Order &o = controller->editOrder();
    o.userId = user.id;
    o.user = user;
    o.contactPhone = user.phone;
    // A user may have no city or quarter; the order stores 0 for either.
    o.cityId = user.cityId.value_or(0);
    o.city = user.city;
    o.quarterId = user.quarterId.value_or(0);
    refresh();
}

void OrderFormModel::removeCustomer()
{
    OrderController *controller = orders();
    if (!controller || order().status >= OrderStatus::Sent)
        return;
    Order &o = controller->editOrder();
    // Both the customer and the user are cleared, since hasCustomer() is true with either one.
    // City, quarter and address stay on the order.
    o.user = {};
    o.userId = 0;
    o.customer = {};
    o.customerName.clear();
    o.contactPhone = QString();
    o.customerId = 0;
    refresh();
}

void OrderFormModel::setCustomerName(const QString &name)
{
    if (OrderController *controller = orders()) {
        controller->editOrder().customerName = name;
        refresh();
    }
}

void OrderFormModel::setCustomerPhone(const QString &phone)
{
    if (OrderController *controller = orders()) {
        controller->editOrder().contactPhone = phone;
        refresh();
    }
}

void OrderFormModel::setCustomerAddress(const QString &address)
{
    if (OrderController *controller = orders()) {
        controller->editOrder().address = address;
        refresh();
    }
}

QString OrderFormModel::cityName() const
{
    return order().city ? order().city->name : QString();
}

bool OrderFormModel::offersHome() const
{
    return order().city && order().city->homeDeliveries == 1;
}

bool OrderFormModel::offersRelay() const
{
    return order().city && !order().city->relays.isEmpty();
}

QString OrderFormModel::relayName() const
{
    return order().relay ? order().relay->name : QString();
}

QVariantList OrderFormModel::relays() const
{
    QVariantList out;
    // pickRelay() takes a position in this list, so the order of the city's relays must be kept
    // and none left out.
    if (order().city)
        for (const Relay &relay : order().city->relays)
            out.append(QVariantMap { { QStringLiteral("name"), relay.name }, { QStringLiteral("code"), relay.code } });
    return out;
}

void OrderFormModel::pickCity(const QVariantMap &row)
{
    OrderController *controller = orders();
    if (!controller || order().status >= OrderStatus::Validated)
        return;
    City city;
    try {
        // The row is read in full before the order is touched, so one that can't be read leaves
        // the city and the delivery as they were.
        city = readJson<City>(Json::fromVariant(row).dump());
    } catch (const JsonError &e) {
        qWarning().noquote() << QStringLiteral("order form: a city row could not be read:") << e.what();
        return;
    }
    Order &o = controller->editOrder();
    // What can be offered depends on the city, as offersHome() and offersRelay() show, so the
    // earlier delivery choice is dropped.
    o.deliveryType.clear();
    o.cityId = city.id.value_or(0);
    o.city = city;
    // A relay belongs to a city. Moving from city 3 to city 5 drops a relay of city 3, while
    // picking city 3 again keeps it.
    if (o.relay && o.relay->cityId != o.cityId) {
        o.relayId = 0;
        o.relay = {};
    }
    refresh();
}

void OrderFormModel::setDeliveryType(const QString &type)
{
    OrderController *controller = orders();
    if (!controller || order().status >= OrderStatus::Validated)
        return;
    controller->editOrder().deliveryType = type;
    refresh();
}

void OrderFormModel::pickRelay(int index)
{
    OrderController *controller = orders();
    // The city is tested before its relays are counted, and index must be a position in the list
    // that relays() gives.
    if (!controller || order().status >= OrderStatus::Validated || !order().city || index < 0
        || index >= order().city->relays.size())
        return;
    Order &o = controller->editOrder();
    const Relay relay = o.city->relays.at(index);
    o.relayId = relay.id.value_or(0);
    o.relay = relay;
    refresh();
}

void OrderFormModel::setDeliveryPosition(double latitude, double longitude)
{
    OrderController *controller = orders();
    if (!controller)
        return;
    Order &o = controller->editOrder();
    o.latitude = latitude;
    o.longitude = longitude;
    refresh();
}

void OrderFormModel::setDeliveryPlace(double latitude, double longitude, const Address &place)
{
    OrderController *controller = orders();
    if (!controller)
        return;
    Order &o = controller->editOrder();
    o.latitude = latitude;
    o.longitude = longitude;
    // The place's name replaces the address text, and a place without a name empties it. The full
    // place is kept beside it in deliveryAddress.
    o.address = place.name.value_or(QString());
    o.deliveryAddress = place;
    refresh();
}

// ---- Save and workflow --------------------------------------------------------------------

QString OrderFormModel::checkSave()
{
    // The checks run in a fixed order and the first failure is both shown and returned: lines,
    // then assets when they are counted, then branches. An empty result means no objection, and is
    // also what comes back without a controller.
    OrderController *controller = orders();
    if (!controller)
        return QString();
    Order &o = controller->editOrder();
    QString error;
    if (!o.products || o.products->isEmpty()) {
        error = tr_(QStringLiteral("Please add order items to order"));
    } else if (countTrackables()) {
        // Every line follows its assets or none does, and the totals the
        // confirmation shows are those of the lines as they will be sent.
        if (const std::optional<QString> missing = OrderController::applyTrackableCounts(o))
            error = tr_(QStringLiteral("Please add assets for @name"), { { QStringLiteral("name"), missing->trimmed() } });
        else
            refresh();
    }
    if (error.isEmpty()) {
        DataController *hub = data();
        // A branch is asked for only when the shop has any, and only on lines that don't come from
        // stock. The list can be read here because an order without lines has already set the
        // error.
        const bool hasBranches = hub && hub->warehousesCount() > 0;
        if (hasBranches) {
            for (const OrderProduct &line : *o.products) {
                if (line.warehouseId.value_or(0) == 0 && line.stockId == 0) {
                    error = tr_(QStringLiteral("Please set the branch where the products are order from"));
                    break;
                }
            }
        }
    }
    if (!error.isEmpty())
        messages()->showError(error);
    return error;
}

void OrderFormModel::fillShopId(const QString &shopIdText)
{
    OrderController *controller = orders();
    // Fills a gap only: an order that already has a shop keeps it, whatever the route says.
    if (!controller || controller->order().shopId != 0)
        return;
    controller->editOrder().shopId = shopIdText.toLongLong();
    controller->notifyOrder();
}

QString OrderFormModel::confirmText() const
{
    const Order &o = order();
    return tr_(QStringLiteral("Do you want to proceed with your order of @amount?"),
        { { QStringLiteral("amount"), formatPrice(o.currencyCode, o.orderTotal) } });
}

void OrderFormModel::proceed()
{
    // Nothing is checked here, so checkSave() has to run first; besides finding gaps it brings
    // quantities in line with the assets.
    if (OrderController *controller = orders())
        controller->save();
}

void OrderFormModel::closeForm(bool withOrder)
{
    OrderController *controller = orders();
    if (m_closed || !controller)
        return;
    // Set before the signal, so a listener that closes the form again, or the destructor later,
    // can't report a second time.
    m_closed = true;
    // Copied before the signal, so listeners get the order as it stood at closing even if one of
    // them makes the controller start a new one.
    const Order current = controller->order();
    Q_EMIT controller->formClosed(withOrder, withOrder ? current : Order {});
}

void OrderFormModel::runAction()
{
    if (OrderController *controller = orders())
        controller->action(controller->order(), true);
}
