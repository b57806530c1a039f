/*
 * Backs the order form: it reads the current order through the order controller, hands edits to
 * that controller's CounterOrder, and splits the controller's signals into narrower ones for the
 * views. Services come from the program's set unless they were handed in, and the form follows a
 * controller only once connectOrders has run, so several methods call it again. A code is looked
 * up on the order's lines, then in the hub's stock, then in the local store or on the server.
 * Coroutines that touch the model after waiting first check that it still exists.
 */
#include "features/orders/pages/OrderFormModel.h"
#include "core/json/JsonIn.h"

#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderRows.h"
#include "features/orders/pages/StockCodes.h"
#include "features/stocks/StockApp.h"
#include "models/procurement/Warehouse.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/media/SoundPlayer.h"
#include "providers/HomeProvider.h"
#include "widgets/paging/StorePageSource.h"

#include <QDebug>
#include <QPointer>

namespace {

// The whole text as a number; anything else counts as 0, so the order keeps a number.
double orderFormNumber(const QString &text)
{
    // Read as every amount is: "inf" and "nan" are no number.
    return decimalFromText(text).value_or(0);
}

const QString kWallet = QStringLiteral("QUORMONEY");
const QString kCash = QStringLiteral("CASH");

// True when any of the typed words occurs in any of the texts; no words
// keep every record.
bool orderFormAnyWord(const QString &typed, std::initializer_list<QString> texts)
{
    // Empty parts are skipped, so a text of spaces alone has no words and keeps every record. One
    // hit is enough: "ann 77" keeps Anna whatever her phone number is.
    const QStringList words = typed.toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    for (const QString &word : words)
        for (const QString &text : texts)
            if (text.toLower().contains(word))
                return true;
    return false;
}

// The customer picker's search looks in the name, the phone and the address.
class OrderFormCustomerWords final : public PagingFilterOf<Customer>
{
public:
    using PagingFilterOf::PagingFilterOf;
    bool shows(const Customer &c, const QString &term) const override
    {
        return orderFormAnyWord(term, { c.name, c.phone, c.address });
    }
};

// The user picker's search looks in the first name where the customer's looks in the address.
class OrderFormUserWords final : public PagingFilterOf<User>
{
public:
    using PagingFilterOf::PagingFilterOf;
    bool shows(const User &u, const QString &term) const override
    {
        return orderFormAnyWord(term, { u.name, u.phone, u.firstname });
    }
};

} // namespace

OrderFormModel::OrderFormModel(QObject *parent)
    : QObject(parent)
    , m_customerFilter(new OrderFormCustomerWords(this))
    , m_userFilter(new OrderFormUserWords(this))
    , m_lineSlots(new OrderLineSlots(this))
    , m_stockCodes(new StockCodes(this))
{
    // Slots run in the order they were connected: on changed, linesChanged goes out first, then
    // the rows are placed, then the figures are compared. A change of the shown lines alone skips
    // the figures.
    connect(this, &OrderFormModel::changed, this, &OrderFormModel::linesChanged);
    connect(this, &OrderFormModel::shownLinesChanged, this, &OrderFormModel::linesChanged);
    // The lines' rows follow the order; a key typed changes only which of
    // them are shown, and where.
    connect(this, &OrderFormModel::changed, this, &OrderFormModel::placeLines);
    connect(this, &OrderFormModel::shownLinesChanged, this, &OrderFormModel::showLines);
    connect(this, &OrderFormModel::changed, this, &OrderFormModel::tellFigures);
}

void OrderFormModel::classBegin()
{
    // The order matters: the services have to be there before connectOrders can find the
    // controller, and the rows are placed last, from that controller's order, because nothing has
    // emitted changed yet.
    takeServices();
    connectOrders();
    placeLines();
}

void OrderFormModel::takeServices()
{
    const ProgramServices &set = ProgramServices::of(this);
    // A service is looked up only while its place is empty, so one handed in through setServices
    // is kept. The hub and the message service are not taken here: data() falls back to the
    // controller's hub, and messages() asks the program's set when needed.
    if (!m_services.orders)
        m_services.orders = set.find<OrderController>();
    if (!m_services.sounds)
        m_services.sounds = set.find<SoundPlayer>();
    if (!m_services.stocks)
        m_services.stocks = set.find<StockController>();
    if (!m_services.settings)
        m_services.settings = set.find<SettingController>();
    if (!m_services.shops)
        m_services.shops = set.find<ShopController>();
}

OrderFormModel::~OrderFormModel()
{
    // A form destroyed without closeForm still reports its closing, as one without an order. After
    // closeForm the flag is set, so the controller is not told twice.
    if (!m_closed && m_connected)
        Q_EMIT m_connected->formClosed(false, Order {});
}

void OrderFormModel::setServices(Services services)
{
    // Replaces the whole set. If it has no order controller, connectOrders fills its empty places
    // from the program's set; if it has one, the other empty places stay empty.
    m_services = services;
    connectOrders();
    Q_EMIT changed();
}

void OrderFormModel::connectOrders()
{
    // The controller may have been made after this model (a view made alone).
    if (!m_services.orders)
        takeServices();
    OrderController *controller = orders();
    // With the same controller nothing is connected again. That makes the method cheap to repeat
    // and keeps each signal from arriving twice.
    if (controller == m_connected)
        return;
    // The earlier controller is dropped first, or its changes would still rebuild a form that
    // shows another order.
    if (m_connected)
        disconnect(m_connected, nullptr, this, nullptr);
    m_connected = controller;
    if (!controller)
        return;
    // This link drives the form: each shownChanged becomes changed, which places the rows and
    // compares the figures.
    connect(controller, &OrderController::shownChanged, this, &OrderFormModel::changed);
    connect(controller, &OrderController::itemNameChanged, this, &OrderFormModel::searchEdited);
    connect(controller, &OrderController::entryChanged, this, &OrderFormModel::entryChanged);
    // The entry row shows what this controller holds.
    Q_EMIT entryChanged();
    connect(controller, &OrderController::processingChanged, this, &OrderFormModel::busyChanged);
    if (DataController *hub = data()) {
        connect(hub, &DataController::loadingStocksChanged, this, &OrderFormModel::busyChanged);
        // A line's branch label reads its code from the hub's branches,
        // which may come in after the line.
        connect(hub, &DataController::warehousesChanged, this, &OrderFormModel::changed);
    }
}

OrderController *OrderFormModel::orders() const
{
    return m_services.orders;
}

DataController *OrderFormModel::data() const
{
    // A hub handed in goes before the controller's own; with neither the result is null, which
    // callers check.
    if (m_services.data)
        return m_services.data;
    OrderController *controller = orders();
    return controller ? controller->data() : nullptr;
}

MessageService *OrderFormModel::messages() const
{
    return m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
}

SoundPlayer *OrderFormModel::sounds() const
{
    return m_services.sounds;
}

StockController *OrderFormModel::stocks() const
{
    return m_services.stocks;
}

void OrderFormModel::refresh()
{
    // The controller may have been made after this model (a view made alone).
    connectOrders();
    // The refresh goes through the counter order instead of emitting changed here, so without a
    // controller nothing is told.
    if (CounterOrder *current = counter())
        current->edited();
}

CounterOrder *OrderFormModel::counter() const
{
    OrderController *controller = orders();
    return controller ? &controller->counter() : nullptr;
}

// ---- State --------------------------------------------------------------

const Order &OrderFormModel::order() const
{
    // A shared blank order stands in when there is no controller, so the getters need no null
    // check. Otherwise the reference is to the live order and shows later edits; copy it to keep a
    // state.
    static const Order none;
    OrderController *controller = orders();
    return controller ? controller->order() : none;
}

void OrderFormModel::searchEdited()
{
    Q_EMIT itemNameChanged();
    const OrderController *controller = orders();
    const QList<qsizetype> shown = controller ? controller->getOrderProductIndexes() : QList<qsizetype>();
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownLinesChanged();
    }
}

QList<OrderProduct> OrderFormModel::shownLines() const
{
    QList<OrderProduct> out;
    // Although const, this brings m_shown up to date, so searchEdited compares with what was last
    // read here.
    m_shown.clear();
    if (OrderController *controller = orders()) {
        m_shown = controller->getOrderProductIndexes();
        // The positions index the order's whole product list. The optional list is opened only
        // inside the loop, so an order without products never reaches it as long as no positions
        // are given.
        for (const qsizetype at : std::as_const(m_shown))
            out.append(controller->order().products->at(at));
    }
    return out;
}

void OrderFormModel::placeLines()
{
    const OrderController *controller = orders();
    m_shown = controller ? controller->getOrderProductIndexes() : QList<qsizetype>();
    // The slots receive all the lines together with the shown positions. That is why showLines can
    // later pass new positions alone when only the search has changed.
    m_lineSlots->take(order().products.value_or(QList<OrderProduct>()), m_shown, order().currencyCode);
    tellShownCount();
}

void OrderFormModel::showLines()
{
    m_lineSlots->show(m_shown);
    tellShownCount();
}

void OrderFormModel::tellShownCount()
{
    // Told only when the number differs from the one last told. The new number is stored before
    // the signal, so a slot that leads back here finds nothing more to tell.
    if (m_toldShown != int(m_shown.size())) {
        m_toldShown = int(m_shown.size());
        Q_EMIT shownCountChanged();
    }
}

// Runs on every changed. If the discount goes from 0 to 50, amountsChanged goes out, and
// totalChanged as well if the total's text differs, while the customer and delivery bindings stay
// quiet.
void OrderFormModel::tellFigures()
{
    // Each group as the views read it; a group whose figures are all as
    // last told tells nothing, so a scan sets off only the bindings of the
    // count and the totals.
    const std::array<QVariantList, 10> now = {
        QVariantList { itemCount() },
        QVariantList { subTotalText() },
        QVariantList { totalText() },
        QVariantList { cashReturned(), cashReturnedText() },
        QVariantList { deliveryFee(), deliveryFeeText(), discount(), cashReceived(), cashReceivedText() },
        // An order not yet dated reads as made now: it tells once it has a
        // date, not at every edit as the clock moves.
        QVariantList { editable(), countTrackables(), advanced(), status(), statusText(), statusColor(),
            reference(), showWorkflow(), actionText(), actionDescription(),
            order().createdAt.isNone() ? QVariant() : QVariant(createdDate()), currentShopId() },
        QVariantList { paymentMethod(), paymentPhone(), showPaymentNumber() },
        QVariantList { hasCustomer(), customerId(), userId(), customerTitle(), customerSubTitle(),
            customerPhoto(), customerName(), contactPhone(), address() },
        QVariantList { cityId(), cityName(), deliveryType(), description(), offersHome(), offersRelay(),
            relayName(), relays() },
        QVariantList { marketingNames() },
    };
    using Signal = void (OrderFormModel::*)();
    // Paired with the list above by position: the signal at place n speaks for group n. A new
    // group needs an entry at the same place in both and a larger size for both and for m_told.
    static constexpr std::array<Signal, 10> tell = { &OrderFormModel::countChanged,
        &OrderFormModel::subTotalChanged, &OrderFormModel::totalChanged, &OrderFormModel::cashReturnedChanged,
        &OrderFormModel::amountsChanged, &OrderFormModel::statusChanged, &OrderFormModel::paymentChanged,
        &OrderFormModel::customerChanged, &OrderFormModel::deliveryChanged,
        &OrderFormModel::marketingChanged };
    for (size_t group = 0; group < now.size(); ++group) {
        if (now[group] == m_told[group])
            continue;
        // Stored before the signal goes out, so a slot that changes the order and comes back here
        // compares with the new figures and does not tell the same change again.
        m_told[group] = now[group];
        Q_EMIT(this->*tell[group])();
    }
}

int OrderFormModel::shownCount() const
{
    const OrderController *controller = orders();
    // Asks the controller afresh instead of reading m_shown, so the answer does not depend on the
    // rows having been placed.
    return controller ? int(controller->getOrderProductIndexes().size()) : 0;
}

QString OrderFormModel::subTotalText() const
{
    // The subtotal is worked out by the order at each call, while totalText shows the total stored
    // in orderTotal.
    return formatPrice(order().currencyCode, order().getTotal());
}

QString OrderFormModel::totalText() const
{
    return formatPrice(order().currencyCode, order().orderTotal);
}

QString OrderFormModel::cashReturnedText() const
{
    return formatPrice(order().currencyCode, cashReturned());
}

QString OrderFormModel::deliveryFeeText() const
{
    return formatPrice(order().currencyCode, order().transport);
}

QString OrderFormModel::cashReceivedText() const
{
    return formatPrice(order().currencyCode, order().cashReceived);
}

QVariantList OrderFormModel::lines() const
{
    QVariantList out;
    for (const OrderProduct &line : shownLines())
        out.append(QVariant::fromValue(line));
    return out;
}

int OrderFormModel::itemCount() const
{
    // Counts every line of the order, including those the search hides; shownCount gives the
    // visible ones.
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
    // Either cause makes the form busy, and connectOrders ties the signals of both to busyChanged.
    // A further cause would need its own link there.
    return (controller && controller->processing()) || (hub && hub->loadingStocks());
}

bool OrderFormModel::saving() const
{
    const OrderController *controller = orders();
    return controller && controller->saving();
}

QString OrderFormModel::itemName() const
{
    const OrderController *controller = orders();
    return controller ? controller->itemName() : QString();
}

void OrderFormModel::setItemName(const QString &name)
{
    // Nothing is emitted here: the controller's itemNameChanged comes back through searchEdited,
    // which tells the views and filters the lines.
    if (OrderController *controller = orders())
        controller->setItemName(name);
}

bool OrderFormModel::countTrackables() const
{
    const OrderController *controller = orders();
    return controller && controller->countTrackables();
}

bool OrderFormModel::showWorkflow() const
{
    const CounterOrder *current = counter();
    return current && current->offersStep();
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
    const SettingController *settings = m_services.settings;
    return settings ? settings->shopPaymentMethods() : QVariantList {};
}

bool OrderFormModel::showPaymentNumber() const
{
    const QString &code = order().paymentMethod;
    // Only these two codes hide the payment number. An empty method equals neither, so the number
    // also shows before a method is chosen.
    return code != kWallet && code != kCash;
}

bool OrderFormModel::hasCustomer() const
{
    return order().customer || order().user;
}

QString OrderFormModel::customerTitle() const
{
    // Trimmed, so a title of blanks alone gives way to the prompt.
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

double OrderFormModel::cashReturned() const
{
    return order().cashReturned;
}

bool OrderFormModel::showCashReturned() const
{
    return order().cashReturned > 0;
}

// ---- Entry row and side panel ----------------------------------------------

QString OrderFormModel::entryText(QString CounterOrder::*field) const
{
    // The field is named by a pointer to member, so this one getter and the setter below serve
    // every text of the entry row.
    OrderController *controller = orders();
    return controller ? controller->counter().*field : QString();
}

void OrderFormModel::setEntryText(QString CounterOrder::*field, const QString &text)
{
    // The controller may have been made after this model (a view made alone).
    connectOrders();
    OrderController *controller = orders();
    // An unchanged text ends here, so a field that writes back the text it was just given starts
    // no loop of signals.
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
    // Pages run from 0 to 2. Another number, or the page already open, changes nothing and tells
    // nothing.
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
    // 18250 days is 50 times 365, so leap days make it fall a little short of 50 years. From 15
    // June 2024 it reaches 28 June 1974, and the result is 1 January 1974 at midnight.
    const QDate past = QDate::currentDate().addDays(-18250);
    return QDateTime(QDate(past.year(), 1, 1), QTime(0, 0));
}

int OrderFormModel::currentShopId() const
{
    const ShopController *shops = m_services.shops;
    return shops ? int(shops->currentShopId()) : 0;
}

// ---- First frame ----------------------------------------------------------

void OrderFormModel::start(const QString &shopIdText)
{
    startDetached(startNow(shopIdText), QStringLiteral("order form: first loading"));
}

void OrderFormModel::loadSounds() const
{
    // Loaded when the form starts, ahead of the first added, removed or refused line.
    if (SoundPlayer *player = sounds())
        player->load({ SoundPlayer::addSound(), SoundPlayer::removeSound(), SoundPlayer::errorSound() });
}

QCoro::Task<> OrderFormModel::startNow(QString shopIdText)
{
    QPointer<OrderFormModel> self(this);
    connectOrders();
    loadSounds();
    DataController *hub = data();
    const qint64 shopId = shopIdText.toLongLong();
    // With the route's shop "12" both ids are 12. With an empty route the text converts to 0: the
    // local loads get 0, while the server is asked for the shop on the order.
    const qint64 serverShop = shopIdText.isEmpty() ? order().shopId : shopId;
    loadShop(shopIdText);
    if (hub) {
        // None of these loads is waited for, so a slow or failing one does not hold up the others
        // or the payment methods below.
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
    // A QCoro task runs at once up to its first wait, so the calls above may already have set off
    // other code. The model is checked before its members are used again.
    if (!self)
        co_return;
    auto loading = loadPaymentMethods();
    co_await loading;
}

QCoro::Task<> OrderFormModel::loadPaymentMethods()
{
    // The setting controller holds the service's methods for every screen.
    SettingController *settings = m_services.settings;
    if (!settings)
        co_return;
    // The unique connection lets the form start more than once without telling
    // paymentMethodsChanged twice per change. It is made before the request, so the answer cannot
    // arrive unheard.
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
    // The figures are refreshed for the route's shop, which may differ from the shop on the order.
    if (OrderController *controller = orders())
        controller->refreshFigures(shopIdText.toLongLong());
    startDetached(shops->loadAdmin(shopIdText.toLongLong()), QStringLiteral("order form: the staff record"));
}

// ---- Sounds -------------------------------------------------------------------

void OrderFormModel::added() const
{
    // Without a sound player the three sounds are skipped silently, and the edits they go with are
    // not affected.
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

QCoro::Task<bool> OrderFormModel::submitSearchNow(QString text)
{
    QPointer<OrderFormModel> self(this);
    // An empty text, or an order that can no longer be edited, is turned away before any lookup.
    if (text.isEmpty() || !editable())
        co_return false;
    auto finding = findStock(text);
    const std::optional<OrderProduct> line = co_await finding;
    if (!self)
        co_return false;
    // The lookup has already told the cashier by its own sound (the add
    // sound, or the error sound for a code already on the order); a second
    // sound here would replace that one. A line it added or changed has
    // been announced with it: the form is not rebuilt a second time.
    if (line) {
        // Cleared only after a hit, so a text that matched nothing stays in the field to be
        // corrected.
        setItemName(QString());
        Q_EMIT searchCleared();
    }
    co_return line.has_value();
}

void OrderFormModel::scanned(const QString &code)
{
    startDetached(scannedNow(code), QStringLiteral("order form: a scan"));
}

QCoro::Task<> OrderFormModel::scannedNow(QString code)
{
    QPointer<OrderFormModel> self(this);
    // An empty code and "-1" are dropped before they reach the search field.
    if (code.isEmpty() || code == QStringLiteral("-1"))
        co_return;
    // Set before the editable check, so a scan on a locked order still filters its lines by the
    // code although it adds none.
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
        // Nothing matched, so a free line is added. The code is still the item name at this point;
        // addItem clears it only after the line is made.
        addItem();
    }
    refresh();
}

std::optional<OrderProduct> OrderFormModel::announce(const CounterOrder::Taken &taken) const
{
    // The add sound belongs to a new line only. The line is returned either way, because callers
    // take a missing line as a failed lookup.
    if (taken.added)
        added();
    return taken.line;
}

std::optional<OrderProduct> OrderFormModel::addFound(const Stock &stock, const QString &code)
{
    CounterOrder *current = counter();
    if (!current)
        return std::nullopt;
    // The code may also name one trackable item of the stock, which is then passed along;
    // otherwise the asset is empty and the stock is added without one.
    return announce(current->addStock(stock, CounterOrder::assetOfCode(stock.trackables, code)));
}

std::optional<Stock> OrderFormModel::hubStock(const QString &code) const
{
    DataController *hub = data();
    if (!hub)
        return std::nullopt;
    const qint64 shopId = order().shopId;
    const StockController *filter = stocks();
    // A match must be in stock, belong to the order's shop and pass the branch choice, and only
    // then is its code, SKU or trackable items compared. A stock without a shop id counts as -1,
    // so it matches no shop with a positive id.
    return m_stockCodes->find(hub->stockList(), code, [&code, shopId, filter](const Stock &stock) {
        if (stock.level <= 0 || stock.shopId.value_or(-1) != shopId)
            return false;
        if (filter && !filter->allowsBranchOf(stock))
            return false;
        return CounterOrder::sameCode(stock.code, code) || CounterOrder::sameCode(stock.sku, code)
            || CounterOrder::assetOfCode(stock.trackables, code).has_value();
    });
}

QCoro::Task<std::optional<OrderProduct>> OrderFormModel::findStock(QString code)
{
    QPointer<OrderFormModel> self(this);
    CounterOrder *current = counter();
    if (!current)
        co_return std::nullopt;
    // A code already on the order sounds the error but still returns its line. The callers
    // therefore count it as found: the search is cleared, and a scan does not add a free line for
    // it.
    if (const std::optional<OrderProduct> held = current->lineOfCode(code)) {
        denied();
        co_return held;
    }
    const std::optional<Stock> stock = hubStock(code);
    if (!stock) {
        DataController *hub = data();
        // Without a hub the mode counts as online. An unknown mode is logged and handled like the
        // offline one, which itself turns to the server when the local store has nothing.
        const int mode = hub ? hub->mode() : DataController::Online;
        if (mode == DataController::Online) {
            auto online = loadFromOnline(code);
            std::optional<OrderProduct> line = co_await online;
            co_return line;
        }
        if (mode != DataController::Offline)
            qCDebug(lcPages).noquote() << QStringLiteral("order form: unknown data mode") << mode;
        auto local = loadFromLocal(code);
        std::optional<OrderProduct> line = co_await local;
        co_return line;
    }
    co_return announce(current->takeStock(*stock, code));
}

QCoro::Task<std::optional<OrderProduct>> OrderFormModel::loadFromLocal(QString code)
{
    DataController *hub = data();
    std::optional<Stock> found;
    if (hub && hub->objects()) {
        // An exception from the local store is logged and leaves nothing found, so a failing store
        // has the same outcome as an unknown code.
        try {
            const StockController *filter = stocks();
            const QList<qint64> branches = filter ? filter->chosenBranchIds() : QList<qint64>();
            // With no branch chosen the whole shop is searched; otherwise only the chosen branches
            // are.
            const std::optional<objectbox::Stock> entity = branches.isEmpty()
                ? hub->objects()->getStockByShopAndSKU(order().shopId, code)
                : hub->objects()->getStockByShopSKUAndWarehouse(order().shopId, code, branches);
            if (entity)
                found = Stock::fromObjectBox(*hub->objects()->store, *entity);
        } catch (const std::exception &e) {
            qCWarning(lcPages).noquote()
                << QStringLiteral("order form: the local stock lookup failed:") << e.what();
        }
    }
    // The server is asked out here and not in the handler above, because C++ allows no co_await
    // inside a catch block.
    if (!found) {
        auto online = loadFromOnline(code);
        std::optional<OrderProduct> line = co_await online;
        co_return line;
    }
    std::optional<OrderProduct> line = addFound(*found, code);
    // The hub is known to exist here, since only its store can have set the found stock. Adding
    // the stock to its list lets hubStock meet the code next time without another lookup in the
    // store.
    hub->addStock(*found);
    co_return line;
}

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
    // The answer may come after the form was closed and destroyed. No member is touched before
    // this check.
    if (!self)
        co_return std::nullopt;
    for (const Stock &stock : std::as_const(found)) {
        // Results that are out of stock are passed over. With levels 0, 3 and 5 the second makes
        // the line and the loop ends there, so the third is neither added nor kept in the hub.
        if (stock.level < 1)
            continue;
        std::optional<OrderProduct> line = addFound(stock, code);
        hub->addStock(stock);
        if (line)
            co_return line;
    }
    qCDebug(lcPages).noquote() << QStringLiteral("order form: no stock for the code") << code;
    // Reached only when no result gave a line, so a refused code sounds the error once and not
    // once per result.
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
    // When nothing was found the typed code, quantity and price stay in the entry row for another
    // try.
    if (!self || !line)
        co_return false;
    OrderController *controller = orders();
    if (!controller)
        co_return true;
    // The entry is emptied after the lookup, not before. A code already on the order counts as
    // found, so it empties the row too.
    controller->counter().resetEntry();
    Q_EMIT controller->entryChanged();
    refresh();
    co_return true;
}

void OrderFormModel::addItem()
{
    CounterOrder *current = counter();
    if (!current)
        return;
    current->addFreeLine();
    added();
    // Cleared after the line is added, so the searched text is still the item name while
    // addFreeLine runs.
    setItemName(QString());
    Q_EMIT searchCleared();
    refresh();
}

const OrderProduct *OrderFormModel::lineAt(int index) const
{
    const CounterOrder *current = counter();
    // The index counts the shown lines, not all the lines of the order. The pointer leads to a
    // line of the live order, so read it before the next edit; it is null when there is no
    // controller.
    return current ? current->shownLine(index) : nullptr;
}

void OrderFormModel::removeLine(int index)
{
    CounterOrder *current = counter();
    // The sound plays only when a line was really removed.
    if (current && current->removeLine(index))
        removed();
}

int OrderFormModel::maximumOf(int index) const
{
    const CounterOrder *current = counter();
    // Without a controller the maximum is given as 1000.
    return current ? current->maximumOf(index) : 1000;
}

void OrderFormModel::increment(int index, int value)
{
    CounterOrder *current = counter();
    // A refused step sounds the error and refreshes the form, so the views read the order's own
    // quantity again.
    if (current && current->increment(index, value) == CounterOrder::QuantityChange::AboveMaximum) {
        denied();
        refresh();
    }
}

void OrderFormModel::decrement(int index, int value)
{
    CounterOrder *current = counter();
    // Stepping down can take the line off the order, and only then does the remove sound play.
    if (current && current->decrement(index, value) == CounterOrder::QuantityChange::Removed)
        removed();
}

void OrderFormModel::typeQuantity(int index, int value, bool submitted)
{
    CounterOrder *current = counter();
    // The quantity has to be applied before submitted is tested: with the conditions swapped,
    // numbers still being typed would not reach the order. The error sounds only once the value is
    // submitted.
    if (current && current->typeQuantity(index, value) == CounterOrder::QuantityChange::AboveMaximum
        && submitted)
        denied();
}

void OrderFormModel::setLineName(int index, const QString &name)
{
    if (CounterOrder *current = counter())
        current->setLineName(index, name);
}

QVariantList OrderFormModel::branchRows() const
{
    QVariantList rows;
    if (DataController *hub = data())
        for (const Warehouse &w : hub->warehouses())
            rows.append(QVariantMap { { QStringLiteral("id"), double(w.id.value_or(0)) },
                { QStringLiteral("name"), w.name }, { QStringLiteral("code"), w.code } });
    return rows;
}

QString OrderFormModel::branchLabelOf(int index, bool wide) const
{
    const OrderProduct *line = lineAt(index);
    // A missing branch id and an id of 0 both mean that no branch is set. Past this check the id
    // has a value, which the loop below relies on.
    if (!line || line->warehouseId.value_or(0) == 0)
        return tr_(QStringLiteral("Branch"));
    // A line scanned at the counter names its branch by id alone: its code
    // is the hub's. Without a code the label says nothing rather than "B--".
    QString code = line->branchCode();
    if (DataController *hub = data(); code.isEmpty() && hub)
        for (const Warehouse &w : hub->warehouses())
            if (w.id.value_or(0) == *line->warehouseId)
                code = w.code;
    if (code.isEmpty())
        return QString();
    // The code "03" gives "B-03", and "B-03:" in the wide form.
    return tr_(QStringLiteral("B-") + code + (wide ? QStringLiteral(":") : QString()));
}

double OrderFormModel::lineBranchId(int index) const
{
    const OrderProduct *line = lineAt(index);
    return line ? double(line->warehouseId.value_or(0)) : 0;
}

void OrderFormModel::setLineBranch(int index, double warehouseId)
{
    CounterOrder *current = counter();
    DataController *hub = data();
    // The index must name a shown line and the id a branch the hub knows; otherwise the line keeps
    // the branch it has.
    if (!current || !hub || !current->shownLine(index))
        return;
    for (const Warehouse &w : hub->warehouses()) {
        if (double(w.id.value_or(0)) == warehouseId) {
            current->setLineBranch(index, w);
            return;
        }
    }
}

void OrderFormModel::setLinePrice(int index, double price)
{
    if (CounterOrder *current = counter())
        current->setLinePrice(index, price);
}

void OrderFormModel::setLineStockLevel(int index, int level)
{
    if (CounterOrder *current = counter())
        current->setLineStockLevel(index, level);
}

int OrderFormModel::availableOf(int index) const
{
    const CounterOrder *current = counter();
    return current ? current->availableOf(index) : 1;
}

QString OrderFormModel::stockCaptionOf(const QVariant &line) const
{
    // The row arrives from QML as a variant; one that holds no order line gives an empty caption.
    if (line.metaType() != QMetaType::fromType<OrderProduct>())
        return QString();
    const OrderProduct held = line.value<OrderProduct>();
    if (!held.stock)
        return QString();
    // A stock with the code "A12" and a level of 4 reads "A12(4)".
    return held.stock->code + u'(' + QString::number(held.stock->level) + u')';
}

// ---- Details ------------------------------------------------------------------------

void OrderFormModel::setTransportText(const QString &text)
{
    // A text that is no number sets the fee to 0 instead of leaving the earlier one; the discount
    // and the cash received behave the same.
    if (CounterOrder *current = counter())
        current->setTransport(orderFormNumber(text));
}

void OrderFormModel::setDiscountText(const QString &text)
{
    if (CounterOrder *current = counter())
        current->setDiscount(orderFormNumber(text));
}

void OrderFormModel::setCashReceivedText(const QString &text)
{
    if (CounterOrder *current = counter())
        current->setCashReceived(orderFormNumber(text));
}

void OrderFormModel::setAdvanced(bool on)
{
    if (CounterOrder *current = counter())
        current->setAdvanced(on);
}

void OrderFormModel::setDescription(const QString &text)
{
    if (CounterOrder *current = counter())
        current->setDescription(text);
}

bool OrderFormModel::setCreatedAt(const QDateTime &at, bool desktop)
{
    CounterOrder *current = counter();
    if (!current)
        return false;
    const bool taken = current->setCreatedAt(at);
    // The desktop page rebuilds even when the date was refused.
    if (!taken && desktop)
        refresh();
    return taken;
}

// ---- Save and workflow --------------------------------------------------------------------

QString OrderFormModel::checkSave()
{
    CounterOrder *current = counter();
    if (!current)
        return QString();
    const DataController *hub = data();
    // The check is told whether the hub knows any branches. An empty answer means no refusal; a
    // refusal is shown to the user and also returned, so the caller can stop.
    const QString error = current->saveRefusal(hub && hub->warehousesCount() > 0);
    if (!error.isEmpty())
        messages()->showError(error);
    return error;
}

void OrderFormModel::fillShopId(const QString &shopIdText)
{
    if (CounterOrder *current = counter())
        current->fillShopId(shopIdText.toLongLong());
}

QString OrderFormModel::confirmText() const
{
    const Order &o = order();
    return tr_(QStringLiteral("Do you want to proceed with your order of @amount?"),
        { { QStringLiteral("amount"), formatPrice(o.currencyCode, o.orderTotal) } });
}

void OrderFormModel::proceed()
{
    // Saves without running checkSave again, so a caller that wants the refusal has to ask for it
    // first.
    if (OrderController *controller = orders())
        controller->save();
}

void OrderFormModel::closeForm(bool withOrder)
{
    OrderController *controller = orders();
    if (m_closed || !controller)
        return;
    // Set before the signal, so a slot that destroys the form does not make the destructor report
    // the closing a second time.
    m_closed = true;
    // A copy, because a slot may replace or clear the controller's order while the signal is still
    // being delivered.
    const Order current = controller->order();
    Q_EMIT controller->formClosed(withOrder, withOrder ? current : Order {});
}

void OrderFormModel::runAction()
{
    if (OrderController *controller = orders())
        controller->action(controller->order(), true);
}

#include "moc_OrderFormModel.cpp"
