/*
 * Runs a shop's deliveries on top of a generic ListController<Delivery>, which learns from a table
 * of traits how deliveries are fetched, stored, filtered, searched and moved along. Rows go from
 * that list to the cards in m_deliveries through refresh, while forms edit the list's current
 * delivery and announce it with deliveryChanged. Network work runs in detached coroutines that
 * hold a QPointer to the controller and test it before touching the controller again after a wait.
 * A step, a cancellation or a reception ends in the updated signal, and a form ends in formClosed.
 */
#include "features/deliveries/controllers/DeliveryController.h"

#include "controllers/data/ImportOutbox.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/StoreFilters.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/Required.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "features/deliveries/providers/DeliveryProvider.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Customer.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Quarter.h"
#include "models/people/User.h"
#include "models/sales/OrderProduct.h"
#include "models/stocks/Stock.h"
#include "platform/Log.h"
#include "providers/EndpointTable.h"
#include "services/RecordForms.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

// The list's member code for Delivery is generated here, from the template bodies that
// ListControllerImpl.h brings in.
template class ListController<Delivery>;

namespace {

// The first text of a row is the key the rest of this file looks choices up by, so a key renamed
// here must also be renamed in kDeliveryIdFields, deliverySelection, deliveryStoreFilter and the
// reset lists of the traits. The five staff filters share the same last text and are told apart by
// the letters before it.
const QList<FilterKey> kDeliveryFilters {
    { "cities", "Cities", "city", "", "city" },
    { "quarters", "Quarters", "quarter", "", "quarter" },
    { "warehouses", "Warehouses", "warehouse", "", "warehouse" },
    { "receivers", "Receivers", "receiver", "", "receiver" },
    { "stocks", "Stocks", "stock", "", "stock" },
    { "validators", "Validators", "validator", "V", "administrator" },
    { "creators", "Creators", "creator", "C", "administrator" },
    { "shippers", "Shippers", "shipper", "S", "administrator" },
    { "delivery_agents", "Agents", "deliveryAgent", "DA", "administrator" },
    { "processors", "Processors", "processor", "P", "administrator" },
    { "statuses", "Statuses", "status", "", "status" },
    { "payment_methods", "Payment methods", "payment_method", "", "payment_method" },
};

// The status tabs: "delayed", "upcoming" and "delivered" are asked for by
// name; "cancelled" and "pending" replace the chosen statuses.
void deliveryTabKeys(QueryMap &query, qint64 tab)
{
    // Other tabs add nothing to the query. Tab -10, today's, is one of them, because showTab
    // expresses it as a date range; tab -1 asks for statuses=[-1].
    if (tab == -12)
        query.set(u"delayed"_s, u"1"_s);
    else if (tab == -11)
        query.set(u"upcoming"_s, u"1"_s);
    else if (tab == -1 || tab == 0)
        query.set(u"statuses"_s, u"[%1]"_s.arg(tab));
    else if (tab == 3)
        query.set(u"delivered"_s, u"1"_s);
}

// A delivery is searched by its receiver's name, its reference, its
// contact phone and its search text, in that order.
QStringList deliveryTexts(const Delivery &d)
{
    // The order is a contract: deliverySelection reads these texts by position, 0 to 3. They are
    // lowered because the search term is lowered too, and a missing receiver or phone gives an
    // empty text so that the positions never shift.
    return { d.receiver ? d.receiver->name.toLower() : QString(), d.reference.toLower(),
        d.contactPhone.value_or(QString()).toLower(), d.getIndexes().toLower() };
}

// The field of a delivery each id filter compares, by filter key.
const std::pair<const char16_t *, qint64 Delivery::*> kDeliveryIdFields[] = {
    { u"cities", &Delivery::cityId },
    { u"quarters", &Delivery::quarterId },
    { u"receivers", &Delivery::receiverId },
    { u"creators", &Delivery::creatorId },
    { u"shippers", &Delivery::shipperId },
    { u"delivery_agents", &Delivery::deliveryAgentId },
    { u"validators", &Delivery::validatorId },
    { u"processors", &Delivery::processorId },
    { u"warehouses", &Delivery::warehouseId },
};

// Filters the rows held on the device: the choices are first gathered into one rule, then each row
// must pass every test of that rule to have its index kept.
QList<qsizetype> deliverySelection(const Selection<Delivery> &rows, const ListFilters &f)
{
    // What is worked out once for the whole pass, so that the test of a row does no lowering of
    // the term and no lookup by key.
    struct Rule
    {
        QString term = {};
        SearchWords words = {};
        qint64 tab = 0;
        // The chosen ids of each filter that has some, with the field they
        // compare; the statuses as a filter of the status.
        QList<std::pair<QList<qint64>, qint64 Delivery::*>> ids = {};
        // Payment methods are compared by label rather than by id, since a delivery and its
        // payments carry the method as text.
        QStringList methods = {};
        bool allBranches = true;
        qint64 ownBranch = 0;
    };
    Rule rule { .term = f.search.toLower(),
        .words = f.searchWords(),
        .tab = f.statusTab,
        .allBranches = f.allBranches,
        .ownBranch = f.ownBranch };
    if (!f.statuses.isEmpty())
        rule.ids.append({ f.statuses, &Delivery::status });
    // A filter with nothing chosen adds no entry, so it restricts nothing; an empty id list left
    // in the rule would refuse every row.
    for (const auto &[key, field] : kDeliveryIdFields)
        if (const QList<qint64> ids = f.ids(QString::fromUtf16(key)); !ids.isEmpty())
            rule.ids.append({ ids, field });
    for (const FilterChoice &c : f.chosen.value(u"payment_methods"_s))
        rule.methods.append(c.label);
    // The rule is captured by reference, which holds because keep hands back the finished indexes
    // before this function returns.
    return rows.keep([&rule](const Delivery &d, const SearchRow &texts) {
        const SearchText name = texts[0];
        const bool nameHas = rule.words.allIn(name);
        if (!(nameHas || rule.term == texts[1] || rule.term == name))
            return false;
        // Only tabs from -1 up are statuses to compare: tab 3 keeps the rows of status 3, while
        // tabs -10, -11 and -12 let every row through here.
        if (rule.tab >= -1 && d.status != rule.tab)
            return false;
        // Ids within one filter are alternatives, but all filters must agree. With cities 4 and 7
        // and creator 2 chosen, a delivery to city 7 by creator 2 stays and one to city 7 by
        // creator 5 goes.
        for (const auto &[ids, field] : rule.ids)
            if (!ids.contains(d.*field))
                return false;
        // The delivery's own method is enough; failing that, one payment made through a chosen
        // operator is enough, so a delivery paid in several ways is found under each of them.
        if (!rule.methods.isEmpty() && !rule.methods.contains(d.paymentMethod)) {
            bool paid = false;
            for (const Payment &payment : d.payments)
                paid = paid || rule.methods.contains(payment.operator_);
            if (!paid)
                return false;
        }
        if (!(nameHas || rule.term == name || rule.term == texts[2] || rule.words.allIn(texts[3])))
            return false;
        return ListFilters::seesBranch(rule.allBranches, rule.ownBranch, d.warehouseId);
    });
}

// Narrows what is read from the device's store. The page and its count both go through here, so
// they are asked with the same conditions; the four id lists are added to what the shared
// storeFilterOf fills in.
objectbox::DeliveryFilter deliveryStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    auto filter = storeFilterOf<objectbox::DeliveryFilter>(shopId, paging, f);
    filter.creators = f.ids(u"creators"_s);
    filter.validators = f.ids(u"validators"_s);
    filter.receivers = f.ids(u"receivers"_s);
    filter.warehouses = f.ids(u"warehouses"_s);
    return filter;
}

} // namespace

// The constructor calls this while m_list is still being made, so nothing here may depend on a
// member of the controller. The lambdas capture nothing and work only on what they are handed.
KindTraits<Delivery> DeliveryController::traits()
{
    KindTraits<Delivery> t;
    t.resource = u"Delivery"_s;
    t.one = u"delivery"_s;
    t.many = u"deliveries"_s;
    t.list = &endpoints::delivery::getDeliveries;
    t.get = &endpoints::delivery::getDelivery;
    t.statistics = &endpoints::delivery::getDeliveryProducts;
    t.save = &endpoints::delivery::postDelivery;
    t.action = &endpoints::delivery::postAction;
    t.cancelPath = u"/delivery/action/cancel/"_s;
    t.totalKey = u"deliveries_total"_s;
    t.exportPath = u"/deliveries"_s;
    t.figuresExportPath = u"/delivery_statistics"_s;
    t.container = u"deliveries"_s;
    t.containerKey = u"delivery"_s;
    t.filters = kDeliveryFilters;
    t.statusTabKeys = &deliveryTabKeys;
    t.searchTexts = &deliveryTexts;
    // Must equal the number of texts deliveryTexts returns, because the selector reads up to the
    // fourth.
    t.searchTextCount = 4;
    t.selector = &deliverySelection;
    t.statusLabel = &Delivery::getStatusTextByStatus;
    t.statusColor = &Delivery::getStatusColorByStatus;
    {
        using namespace filterpickers;
        t.pickers = { filterpickers::status(), namedBranch("Branch", "shop,shop_id,available=1"),
            receiver("shop_id,shop"), paymentMethod(), creator(),
            staff("processors", "Select a processor", "Tap here to select a processors"),
            staff("delivery_agents", "Select a delivery agent", "Tap here to select a delivery agent"),
            stock() };
        // The wide set is not the phone's set in another order: validators and shippers appear
        // only here, and delivery agents only in the phone's.
        t.widePickers = { filterpickers::status(), paymentMethod(), namedBranch("Branches", "shop,shop_id"),
            receiver("shop,available=1"), creator(), validator(),
            staff("processors", "Select a processor", "Tap here to select a processor"),
            staff("shippers", "Select a shipper", "Tap here to select a shipper"),
            stock("Select a product", "Tap here to select a product", "shop,per_page=50") };
    }
    // The phone's "Reset" keeps the delivery agents, payment methods,
    // branches and places chosen; the wide one keeps every list.
    t.dateChip = true;
    t.keptOnReset
        = { u"delivery_agents"_s, u"payment_methods"_s, u"warehouses"_s, u"cities"_s, u"quarters"_s };
    t.chipless = { u"cities"_s, u"quarters"_s };
    // Deliveries are told apart by reference and not by id, because one that was never sent has no
    // server id yet.
    t.key = [](const Delivery &d) { return d.reference; };
    t.serverId = [](const Delivery &d) { return d.id; };
    t.shopOf = [](const Delivery &d) { return d.shopId; };
    // A null list and an empty one both count as no lines; newDelivery relies on this to decide
    // whether the delivery being left is worth keeping.
    t.hasLines = [](const Delivery &d) { return d.products && !d.products->isEmpty(); };
    t.amount = [](const Delivery &d) { return d.totalAmount; };
    t.linesAmount = [](const Delivery &d) { return workflowlist::linesTotal(d.products); };
    t.stepPath = [](const Delivery &d) { return d.getActionUrl(); };
    // A next action whose text is a bare dash is not offered as a step, and canStep follows this
    // answer.
    t.hasStep = [](const Delivery &d) { return d.hasNextAction() && d.getActionText() != u"-"; };
    t.form = &deliveryForm;
    t.store = [](objectbox::ObjectBox &box, const Delivery &d) { d.toObjectBox(*box.store); };
    // The lines are removed before their delivery, found through its reference; a line without an
    // id is passed over because removal goes by id. The delivery is taken by value so that it
    // outlives the wait.
    t.forget = [](objectbox::ObjectBox &box, Delivery d) -> QCoro::Task<> {
        const std::vector<objectbox::DeliveryProduct> lines = box.getDeliveryProducts(d.reference);
        for (const objectbox::DeliveryProduct &line : lines)
            if (line.id)
                box.deliveryProductBox.remove(*line.id);
        auto deleting = box.deleteDelivery(d.reference);
        co_await deleting;
    };
    // The paging and the filters are taken by value because the coroutine may be suspended after
    // its caller's copies are gone. The hub is only referred to, so it has to outlive the load.
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging,
                      ListFilters f) -> QCoro::Task<std::optional<Pagination>> {
        auto loading = hub.loadDeliveries(shopId, paging, deliveryStoreFilter(shopId, paging, f));
        std::optional<Pagination> next = co_await loading;
        co_return next;
    };
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadDeliveriesCount(shopId, paging, deliveryStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    t.referenceStored = [](objectbox::ObjectBox &box, const QString &reference) {
        return box.getDelivery(reference).has_value();
    };
    t.reference = [](const Delivery &d) { return d.reference; };
    t.outboxKind = QString::fromUtf16(outboxkind::deliveries);
    t.pointLabel = &Ordinal::getDeliveryLabel;
    // A delivery chart counts deliveries: a bucket's figure is how many.
    t.countsPoints = true;
    t.periodTitles = { u"Today Deliveries"_s, u"This Week Deliveries"_s, u"This Month Deliveries"_s,
        u"This Year Deliveries"_s };
    t.placed = u"Delivery placed"_s;
    t.keepsUnsent = true;
    t.holdsRefused = true;
    t.unsentKept = u"No internet access. The delivery is kept on this device and will be sent again."_s;
    t.actionNotSent = u"No internet access. The delivery was not changed."_s;
    t.shareKind = u"deliveries"_s;
    t.chatType = u"delivery"_s;
    return t;
}

// The list is built from the traits and the dependencies, and the body then reads its translator
// from it. The second lambda turns a delivery into its card and uses this controller's own text
// methods.
DeliveryController::DeliveryController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Delivery>>(traits(), std::move(uses)))
    , m_deliveries([](const Delivery &d) { return d.reference; },
          [this](const Delivery &d) {
              return CardTexts { .key = d.reference,
                  .title = u"#"_s + d.reference,
                  .subtitle = receiverName(d),
                  .status = d.getStatusText(),
                  .color = d.getStatusColor(),
                  .amount = amountText(d) };
          })
{
    // Cards and charts hold texts already put in words, so a change of language has to rebuild
    // them.
    connect(required(m_list->uses().translator, "DeliveryController::translator"),
        &Translator::languageChanged, this, [this] {
            m_deliveries.retell();
            retellCharts();
        });
    // The tabs follow the filters and the places' counts as they come.
    connect(this, &WorkflowController::filtersChanged, this, &DeliveryController::retellCharts);
    connect(this, &DeliveryController::placesChanged, this, &DeliveryController::retellCharts);
    // Changes the list reports come out as deliveryChanged, and the next connection passes that on
    // as currentDeliveryChanged. Code in this class therefore emits only the first of the two.
    attach(*m_list, [this] { Q_EMIT deliveryChanged(); });
    connect(this, &DeliveryController::deliveryChanged, this, &DeliveryController::currentDeliveryChanged);
    retellCharts();
}

DeliveryController::~DeliveryController() = default;

// The stem is D, the shop's id and the date, with month and day unpadded: shop 12 on 5 March 2024
// gives D12202435. The list completes it from the given count, which callers pass as the number
// already there plus one.
QString DeliveryController::nextReference(qint64 shopId, const QDate &today, qint64 count) const
{
    const QString stem = u"D"_s + QString::number(shopId) + QString::number(today.year())
        + QString::number(today.month()) + QString::number(today.day());
    return m_list->freeReference(stem, count);
}

// deliveryOf knows nothing of the list, so the reference it writes comes from the order alone. It
// is replaced here by one obtained through the list, starting from the same number: 3 for an order
// that has two deliveries.
Delivery DeliveryController::deliveryFor(const Order &order, const Shop &shop, const QDate &today) const
{
    Delivery delivery = deliveryOf(order, shop, today);
    delivery.reference = nextReference(order.shopId, today, order.deliveries.size() + 1);
    return delivery;
}

// The delivery itself does not change; the signal is what makes the views read again with the new
// words.
void DeliveryController::setProductSearch(const QString &text)
{
    m_productSearch = text;
    Q_EMIT deliveryChanged();
}

// An absent result means nothing changed and leaves the cards alone, whereas an empty list is a
// real result and clears them.
void DeliveryController::refresh(int shopId)
{
    // The same rows of an unchanged hub (a keystroke that narrows nothing)
    // leave the list as it is.
    if (std::optional<QList<Delivery>> rows = m_list->shownIfChanged(shopId))
        m_deliveries.assign(*rows);
}

// Of a shop's deliveries with ids 81, 0 and none, only 81 is removed. Deliveries of other shops in
// the same hub stay.
void DeliveryController::dropServedDeliveries(int shopId)
{
    // Only what the server holds goes: a delivery never sent is kept.
    if (DataController *hub = m_list->uses().data)
        hub->deliveryList().removeIf(
            [shopId](const Delivery &d) { return d.shopId == shopId && d.id && *d.id > 0; });
}

// The statuses are named beside the chosen keys because they are held apart from them; without
// that the wide reset would lose them. The served rows are dropped before the refresh, since the
// refresh shows what the hub still holds.
void DeliveryController::resetFilters(int shopId, bool wide)
{
    if (wide)
        m_list->resetFiltersKeeping(m_list->chosen.keys() << u"statuses"_s);
    else
        m_list->resetFilters();
    dropServedDeliveries(shopId);
    refresh(shopId);
}

// Pressing the tab already shown clears it: 3 pressed twice ends at noStatus. A tab that is
// neither today nor a status card leaves the status as it was, but still turns the date range off
// and loads again.
void DeliveryController::showTab(int tab, int shopId)
{
    // Only the status and the date range the "Today" card stands for
    // change: the branches, receivers, staff and places chosen stay.
    constexpr qint64 today = -10;
    constexpr qint64 statusCards[] = { -12, -11, -1, 0, 3 };
    ListFrame &list = *m_list;
    // Read before anything is changed, because the toggles below compare against the tab that was
    // showing.
    const qint64 was = list.statusTab;
    list.filterByDate = false;
    if (tab == today) {
        // Today's deliveries are those from midnight to now: a range of one
        // instant would find none.
        const QDateTime now = list.uses().currentTime();
        list.dateStart = DateText::startOfDay(now);
        list.dateEnd = now;
        // The range is on only when the tab is being entered. Pressed at 14:30 it covers 00:00 to
        // 14:30; pressed again it leaves the dates set but unused.
        list.filterByDate = was != today;
        list.statusTab = was == today ? ListFrame::noStatus : today;
    } else if (std::find(std::begin(statusCards), std::end(statusCards), qint64(tab))
        != std::end(statusCards)) {
        list.statusTab = was == tab ? ListFrame::noStatus : tab;
    }
    // Rows served under the earlier filter leave the hub before the signal is sent and the list
    // starts again.
    dropServedDeliveries(shopId);
    Q_EMIT filtersChanged();
    start(shopId);
}

void DeliveryController::addFigureFlags(ShopFetchQuery &query) const
{
    WorkflowController::addFigureFlags(query);
    query.delivery = true;
}

void DeliveryController::open(const QString &reference, bool refresh)
{
    workflow::openRecord(*this, *m_list, reference, refresh);
}

QString DeliveryController::totalText(const Delivery &record) const
{
    return formatPrice(record.shop ? record.shop->currencyCode : QString(), record.totalAmount);
}

// Fetches a delivery again and writes it to the device's store. Nothing happens while another pull
// runs, or when the current delivery has no positive id, even if a reference is given; an empty
// reference means the current delivery's.
void DeliveryController::pull(const QString &reference)
{
    const Delivery &held = m_list->current();
    if (m_pulling || !held.id || *held.id <= 0)
        return;
    m_pulling = true;
    Q_EMIT flagsChanged();
    // Everything the coroutine needs is passed as a parameter and nothing is captured: parameters
    // are copied into its frame, while captures live in this local lambda, which is gone once pull
    // returns.
    auto pulling = [](QPointer<DeliveryController> self, ListController<Delivery> *list,
                       QString reference) -> QCoro::Task<> {
        auto getting = list->getOne(reference, true);
        const std::optional<Delivery> found = co_await getting;
        if (!self)
            co_return;
        // The flag is lowered before the result is looked at, so a failed fetch does not block
        // later pulls. The list belongs to the controller, so it too may be used only after the
        // test above.
        self->m_pulling = false;
        Q_EMIT self->flagsChanged();
        DataController *hub = list->uses().data;
        if (found && hub) {
            hub->addDelivery(*found);
            auto writing = hub->writeDeliveriesToDB();
            co_await writing;
        }
    };
    startDetached(pulling(QPointer<DeliveryController>(this), m_list.get(),
                      reference.isEmpty() ? held.reference : reference),
        u"deliveries: pulled again"_s);
}

// Starts an empty delivery for the current shop and makes it the current one. The held delivery is
// only a reference to the current record, so it must go to the hub before setCurrentDelivery
// replaces it.
void DeliveryController::newDelivery()
{
    const Delivery &held = m_list->current();
    // An unfinished delivery is not lost.
    if (DataController *hub = m_list->uses().data; hub && m_list->traits().hasLines(held))
        hub->addDelivery(held, true);
    Delivery fresh;
    const ShopController *shops = m_list->uses().shops;
    const qint64 shopId = shops ? shops->currentShop().id : 0;
    if (shops)
        fresh.shop = shops->currentShop();
    fresh.shopId = shopId;
    fresh.receiver = Receiver {};
    fresh.products = QList<DeliveryProduct> {};
    const QDate today = m_list->uses().currentTime().toLocalTime().date();
    // Numbering starts after the shop's rows in the list: with six of them it begins at 7. The
    // date is the local one, so the day in the reference is the user's own.
    fresh.reference = nextReference(shopId, today, m_list->selectRows(shopId).size() + 1);
    fresh.warehouseId = m_list->newRecordBranch();
    setCurrentDelivery(fresh);
}

// The callback receives the controller as an argument instead of capturing it, and announces the
// placed delivery with the same signal closeForm uses.
void DeliveryController::save()
{
    workflow::save<DeliveryController, Delivery>(*this, *m_list, u"deliveries: saving a delivery"_s,
        [](DeliveryController &self, const Delivery &placed) { Q_EMIT self.formClosed(true, placed); });
}

void DeliveryController::action(const Delivery &record, bool refreshDelivery)
{
    startDetached(
        tellUpdated(this, m_list->action(record, refreshDelivery)), u"deliveries: a workflow step"_s);
}

void DeliveryController::cancel(const Delivery &record)
{
    startDetached(tellUpdated(this, m_list->cancel(record)), u"deliveries: cancelling a delivery"_s);
}

// Shared by action and cancel: it waits for the posting they started and passes on the delivery
// that came back. An empty result emits nothing, so the listeners on updated, the order follow-ups
// among them, hear only of postings that returned a delivery.
QCoro::Task<> DeliveryController::tellUpdated(
    QPointer<DeliveryController> self, QCoro::Task<std::optional<Delivery>> posting)
{
    const std::optional<Delivery> updated = co_await posting;
    if (self && updated)
        Q_EMIT self->updated(*updated);
}

bool DeliveryController::canStep(const Delivery &record) const
{
    return m_list->traits().hasStep(record) && can(u"process"_s);
}

// The answer depends on where it is asked. On the delivery's own page the status must be below
// Shipped; elsewhere an unsent delivery can always be cancelled and a sent one from Pending up to
// and including Shipped. The comparisons rely on the numeric order of the statuses.
bool DeliveryController::canCancel(const Delivery &record, bool onItsPage) const
{
    if (!can(u"process"_s))
        return false;
    if (onItsPage)
        return record.status < DeliveryStatus::Shipped;
    const bool sent = record.id.value_or(0) > 0;
    return !sent || (record.status >= DeliveryStatus::Pending && record.status <= DeliveryStatus::Shipped);
}

// The id comes in as a double and is turned back into an integer, which is exact for whole numbers
// up to 2 to the power 53.
void DeliveryController::received(double id, const QString &comment)
{
    startDetached(receivedNow(qint64(id), comment), u"deliveries: a reception"_s);
}

// Posts the confirmation, takes the reply as the current delivery, then fetches that delivery
// again. Each failure shows a message and ends before updated is emitted.
QCoro::Task<> DeliveryController::receivedNow(qint64 id, QString comment)
{
    QPointer<DeliveryController> self(this);
    MessageService *bar = m_list->messages();
    Json body = Json::object();
    body.set(u"id", Json(id));
    body.set(u"comment", Json(comment));
    body.set(u"passcode", Json(QString()));
    LoaderHandle loader = bar->showLoader(true);
    auto sending = Provider::send(endpoints::delivery::markReceived, { .payload = body });
    ApiReply reply = co_await sending;
    // Closed before the test on the controller, so the loader goes away even if the controller was
    // destroyed during the wait.
    loader.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        bar->showError(ApiRefusal::of(reply).errorMessage());
        co_return;
    }
    // A reply that counts as ok can still carry an error in its body; the message inside the error
    // is preferred to the one beside it.
    const JsonIn root = reply.json();
    if (root.isObject() && root.has("error")) {
        const JsonIn error = root.member("error");
        if (error.isObject() && error.has("message"))
            bar->showError(error.text("message"));
        else if (root.has("message"))
            bar->showError(root.text("message"));
        co_return;
    }
    // Reading the reply can throw. It is read in full before setCurrentDelivery runs, so an
    // unreadable one leaves the current delivery as it was.
    try {
        setCurrentDelivery(Delivery::fromJson(root));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"deliveries: reception reply unreadable:"_s << e.what();
        bar->showError(tr_(workflowlist::kUnknownError));
        co_return;
    }
    bar->showSuccess(tr_(u"Reception confirmation saved successfully. Thanks for trusting us."_s));
    // The reference is that of the delivery just set from the reply, so this has to come after
    // setCurrentDelivery.
    auto again = m_list->getOne(m_list->current().reference, true);
    co_await again;
    // The server's copy once fetched again, else the reception's reply.
    if (self)
        Q_EMIT updated(m_list->current());
}

// The pointer and the route are moved into the returned task, so the caller need not keep either
// alive while the form is open.
QCoro::Task<std::optional<Delivery>> DeliveryController::openFormAndWait(
    QPointer<DeliveryController> deliveries, QString route)
{
    return workflow::openFormAndWait<DeliveryController, Delivery>(std::move(deliveries), std::move(route));
}

// Closing without a delivery sends an empty record along with false. The record is a copy, so a
// listener that changes the current delivery does not alter what the others receive.
void DeliveryController::closeForm(bool withDelivery)
{
    const Delivery record = withDelivery ? m_list->current() : Delivery {};
    Q_EMIT formClosed(withDelivery, record);
}

QString DeliveryController::receiverName(const Delivery &record) const
{
    return record.receiver ? record.receiver->name : QString();
}

// The delivery's contact phone comes before the receiver's own; with neither the text is empty.
QString DeliveryController::receiverPhone(const Delivery &record) const
{
    const QString contact = record.contactPhone.value_or(QString());
    return !contact.isEmpty() ? contact : (record.receiver ? record.receiver->phone : QString());
}

QString DeliveryController::orderReference(const Delivery &record) const
{
    return record.order ? record.order->reference : QString();
}

QVariantList DeliveryController::linesOf(const Delivery &record) const
{
    QVariantList out;
    for (const DeliveryProduct &line : record.products.value_or(QList<DeliveryProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

QString DeliveryController::createdText(const Delivery &record) const
{
    const QDateTime at = record.createdDate();
    return workflow::dateText(at);
}

// Zero means that nobody is signed in. Without that test a delivery whose user id is 0 would seem
// to belong to a signed-out user.
bool DeliveryController::isReceiver(const Delivery &record) const
{
    const qint64 signedIn = m_list->uses().signedInUserId ? m_list->uses().signedInUserId() : 0;
    return signedIn != 0 && record.userId == signedIn;
}

// Three things must hold: the delivery has an id, it is exactly at Shipped, and the user is its
// receiver or may process deliveries.
bool DeliveryController::showsReception(const Delivery &record) const
{
    return record.id && record.status == DeliveryStatus::Shipped && (isReceiver(record) || can(u"process"_s));
}

QVariantList DeliveryController::orderLinesOf(const Delivery &record) const
{
    QVariantList out;
    if (record.order && record.order->products)
        for (const OrderProduct &line : *record.order->products)
            out.append(QVariant::fromValue(line));
    return out;
}

// An order line is chosen when a delivery line carries its id. An id of 0 never matches, or lines
// without an id would all seem chosen as soon as one of them was.
bool DeliveryController::lineChosen(const Delivery &record, int orderLine) const
{
    if (!record.order || !record.order->products || orderLine < 0
        || orderLine >= record.order->products->size())
        return false;
    const qint64 id = record.order->products->at(orderLine).id;
    for (const DeliveryProduct &line : record.products.value_or(QList<DeliveryProduct> {}))
        if (line.orderProductId == id && id != 0)
            return true;
    return false;
}

void DeliveryController::toggleOrderLine(int orderLine)
{
    Delivery &d = m_list->editCurrent();
    if (!d.order || !d.order->products || orderLine < 0 || orderLine >= d.order->products->size())
        return;
    // Copied out first, because addOrderProduct changes the very delivery that holds this order
    // line.
    const OrderProduct line = d.order->products->at(orderLine);
    d.addOrderProduct(line);
    Q_EMIT deliveryChanged();
}

// With no unit price, 3 pieces for 4500 are shown as 3 x 1500. A quantity of 0 shows the whole
// amount instead of dividing by it.
QString DeliveryController::lineText(const DeliveryProduct &line) const
{
    const ShopController *shops = m_list->uses().shops;
    const QString currency = shops ? shops->currentShop().currencyCode : QString();
    // The unit price; a line that carries none is priced by its amount.
    const double unit = line.unitPrice > 0 ? line.unitPrice
        : line.quantity > 0                ? line.totalAmount / double(line.quantity)
                                           : line.totalAmount;
    return QString::number(line.quantity) + u" x "_s + formatPrice(currency, unit);
}

// An index outside the lines, or a delivery without lines, gives 0.
int DeliveryController::quantityAt(const Delivery &record, int index) const
{
    const QList<DeliveryProduct> lines = record.products.value_or(QList<DeliveryProduct> {});
    return index >= 0 && index < lines.size() ? int(lines.at(index).quantity) : 0;
}

// Drafts a delivery from an order using only its arguments, without the list or any stored state.
// The order may have no customer, so whatever is taken from one falls back to empty or 0.
Delivery DeliveryController::deliveryOf(const Order &order, const Shop &shop, const QDate &today)
{
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    Receiver receiver;
    receiver.typeId = customer ? customer->typeId : 0;
    receiver.type = customer ? customer->type : QString();
    receiver.name = customer ? customer->name : QString();
    const QString contact = order.contactPhone.value_or(QString());
    // The order's contact phone is preferred to the customer's, the same preference receiverPhone
    // applies to a delivery.
    receiver.phone = !contact.isEmpty() ? contact : (customer ? customer->phone : QString());
    receiver.email = customer ? customer->email : QString();
    receiver.user = order.user ? order.user : (customer ? customer->user : Nullable<User> {});
    receiver.address = customer ? customer->address : QString();
    // Quarter and city follow the order, while the country comes from the customer; the delivery's
    // own place fields below are filled the same way.
    receiver.quarterId = order.quarterId;
    receiver.cityId = order.cityId;
    receiver.countryId = customer ? customer->countryId : 0;
    receiver.city = order.city;

    QList<DeliveryProduct> lines;
    for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {})) {
        // A line already delivered in full is left out: 5 of 5 is skipped, 2 of 5 still gets a
        // delivery line.
        if (line.deliveryProductsCount >= line.quantity)
            continue;
        DeliveryProduct d;
        d.status = 1;
        // Called before the assignments below, so those have the last word on any field both of
        // them set.
        Delivery::takeFromOrderLine(d, line);
        d.orderId = line.orderId;
        d.stockId = line.stockId;
        // This is the link lineChosen looks for when it tells which order lines the delivery
        // holds.
        d.orderProductId = line.id;
        d.stock = line.stock;
        d.shopId = line.shopId;
        d.type = line.type;
        d.typeId = line.typeId;
        d.product = line.product;
        d.variant = line.variant;
        d.collection = line.collection;
        d.orderItem = line;
        d.uid = line.uid;
        lines.append(d);
    }

    Delivery delivery;
    // For shop 12 on 5 March 2024 and an order that already has two deliveries this gives
    // D122024353. deliveryFor puts its own reference in its place.
    delivery.reference = u"D%1%2%3%4%5"_s.arg(QString::number(order.shopId), QString::number(today.year()),
        QString::number(today.month()), QString::number(today.day()),
        QString::number(order.deliveries.size() + 1));
    delivery.receiver = receiver;
    // The receiver was put together above from the order and its customer, so there is no id to
    // refer to yet.
    delivery.receiverId = 0;
    delivery.order = order;
    delivery.orderId = order.id.value_or(0);
    delivery.shop = shop;
    delivery.shopId = shop.id;
    delivery.quarterId = order.quarterId;
    delivery.cityId = order.cityId;
    delivery.countryId = customer ? customer->countryId : 0;
    delivery.city = order.city;
    delivery.country = customer ? customer->country : Nullable<Country> {};
    delivery.products = lines;
    return delivery;
}

#include "moc_DeliveryController.cpp"
