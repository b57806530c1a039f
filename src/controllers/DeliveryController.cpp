/*
 * Runs the delivery screens: the filtered list, the delivery being edited, the workflow steps on
 * it and the charts beside them. What is particular to deliveries goes into one table of traits
 * handed to a shared ListController<Delivery>; rows then pass from the hub through the selection
 * function into m_deliveries as card texts. Editing methods read the held record with current(),
 * change it through editCurrent() and emit deliveryChanged so that views read it again. City and
 * quarter counts are kept as FilterChoice values and drawn into charts locally, while the other
 * charts ask the statistics endpoint. Network work runs in coroutines that hold a QPointer and
 * test it after a wait before touching the controller.
 */
#include "controllers/DeliveryController.h"

#include "controllers/AuthController.h"

#include "controllers/ImportOutbox.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/PlaceRows.h"
#include "controllers/workflow/StoreFilters.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/RecordRows.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "models/City.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Customer.h"
#include "models/DeliveryProduct.h"
#include "models/OrderProduct.h"
#include "models/Product.h"
#include "models/Quarter.h"
#include "models/Stock.h"
#include "models/User.h"
#include "models/Variant.h"
#include "models/support/HeldTimes.h"
#include "platform/Log.h"
#include "providers/DeliveryProvider.h"
#include "providers/EndpointTable.h"
#include "services/RecordForms.h"

#include <QUuid>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

// Explicit instantiation: the member definitions brought in by the Impl header are compiled here
// for Delivery, so code that sees just the declaration of the template can link against them.
template class ListController<Delivery>;

namespace {

// The first text of an entry is the key under which choices are looked up elsewhere, as in
// f.ids(u"creators") or chosen.value(u"cities"). Renaming one here means renaming it in
// deliverySelection, deliveryStoreFilter, kDeliveryIdFields and the place methods too.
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
    // A tab with no branch here leaves the query as it was. Tab -10 (today) is one of these,
    // because showTab expresses it as a date range instead. Tab 0 sends statuses as "[0]", tab -1
    // as "[-1]".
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
    // The positions matter: deliverySelection reads these as texts[0] to texts[3], and
    // searchTextCount in the traits gives their number. They are lowered here because the search
    // term is lowered as well, so a plain comparison ignores case.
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

// Picks the rows the list shows. The filters are first boiled down to a Rule, then each row is
// tested against it. Different filters must all agree, while the ids within one filter are
// alternatives: with cities 3 and 5 and creator 7 chosen, a delivery to city 5 by creator 7 stays,
// and one to city 5 by creator 8 goes.
QList<qsizetype> deliverySelection(const Selection<Delivery> &rows, const ListFilters &f)
{
    // Holds the filters in the form the row test needs, so that the test, which runs once per row,
    // does no key lookups or lowering of the term.
    struct Rule
    {
        QString term = {};
        SearchWords words = {};
        qint64 tab = 0;
        // The chosen ids of each filter that has some, with the field they
        // compare; the statuses as a filter of the status.
        QList<std::pair<QList<qint64>, qint64 Delivery::*>> ids = {};
        // Payment methods are compared by their label and not by an id, because a delivery and its
        // payments name the method as text.
        QStringList methods = {};
        bool allBranches = true;
        qint64 ownBranch = 0;
    };
    Rule rule { .term = f.search.toLower(),
        .words = f.searchWords(),
        .tab = f.statusTab,
        .allBranches = f.allBranches,
        .ownBranch = f.ownBranch };
    // A filter with nothing chosen is left out of the rule. Were it added with an empty list,
    // contains() would be false for every row and the list would come out empty. The statuses join
    // the same list, so one loop tests them with the other ids.
    if (!f.statuses.isEmpty())
        rule.ids.append({ f.statuses, &Delivery::status });
    for (const auto &[key, field] : kDeliveryIdFields)
        if (const QList<qint64> ids = f.ids(QString::fromUtf16(key)); !ids.isEmpty())
            rule.ids.append({ ids, field });
    for (const FilterChoice &c : f.chosen.value(u"payment_methods"_s))
        rule.methods.append(c.label);
    return rows.keep([&rule](const Delivery &d, const SearchRow &texts) {
        const SearchText name = texts[0];
        const bool nameHas = rule.words.allIn(name);
        if (!(nameHas || rule.term == texts[1] || rule.term == name))
            return false;
        // Tabs below -1 stand for a day or a group of deliveries (-10, -11, -12) and not for a
        // status, so the status is not compared for them. From -1 up the tab number is the status
        // itself: tab 3 keeps rows whose status is 3.
        if (rule.tab >= -1 && d.status != rule.tab)
            return false;
        for (const auto &[ids, field] : rule.ids)
            if (!ids.contains(d.*field))
                return false;
        // A delivery matches a chosen method through its own paymentMethod or through the operator
        // of at least one of its payments. One marked "Cash" that also has a payment by "Card" is
        // therefore found under either label.
        if (!rule.methods.isEmpty() && !rule.methods.contains(d.paymentMethod)) {
            bool paid = false;
            for (const Payment &payment : d.payments)
                paid = paid || rule.methods.contains(payment.operator_);
            if (!paid)
                return false;
        }
        if (!(nameHas || rule.term == name || rule.term == texts[2] || rule.words.allIn(texts[3])))
            return false;
        // Last test: unless all branches are shown, the delivery must belong to the user's own
        // branch, whatever warehouses were chosen above.
        return rule.allBranches || d.warehouseId == rule.ownBranch;
    });
}

// Turns the list's filters into the form the local store understands: storeFilterOf fills the
// shared part and four id lists are added. Both localPage and localCount build their filter here,
// so that a page and its total speak of the same rows.
objectbox::DeliveryFilter deliveryStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    auto filter = storeFilterOf<objectbox::DeliveryFilter>(shopId, paging, f);
    filter.creators = f.ids(u"creators"_s);
    filter.validators = f.ids(u"validators"_s);
    filter.receivers = f.ids(u"receivers"_s);
    filter.warehouses = f.ids(u"warehouses"_s);
    return filter;
}

// Converts cities or quarters into the one form that the filters and the charts share. The count
// of deliveries travels as text in detail, and placePoints turns it back into a number; the code
// in item becomes the point's short label. A place without an id gets id 0.
template<class Place> QVariantList placeChoices(const QList<Place> &places)
{
    QVariantList out;
    for (const Place &p : places) {
        const qint64 id = p.id.value_or(0);
        out.append(QVariant::fromValue(FilterChoice { .id = id,
            .sent = id,
            .label = p.name,
            .item = p.code,
            .detail = QString::number(p.deliveriesCount) }));
    }
    return out;
}

} // namespace

// Gathers what the shared list controller has to know about deliveries. The constructor calls this
// while m_list is still being made, so nothing in here may use m_list directly; the lambdas work
// from the arguments they are given.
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
    // Must equal the number of texts deliveryTexts returns, as the selection reads up to texts[3].
    t.searchTextCount = 4;
    t.selector = &deliverySelection;
    t.statusLabel = &Delivery::getStatusTextByStatus;
    t.statusColor = &Delivery::getStatusColorByStatus;
    {
        using namespace filterpickers;
        // The two picker sets differ in more than order. This one offers delivery agents and asks
        // for available branches; the wide one offers validators and shippers instead of agents,
        // and asks for available receivers rather than branches. A new picker may have to be added
        // to both.
        t.pickers = { filterpickers::status(), namedBranch("Branch", "shop,shop_id,available=1"),
            receiver("shop_id,shop"), paymentMethod(), creator(),
            staff("processors", "Select a processor", "Tap here to select a processors"),
            staff("delivery_agents", "Select a delivery agent", "Tap here to select a delivery agent"),
            stock() };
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
    // The reference, not the server id, identifies a delivery, because one made on this device has
    // a reference before the server gives it an id. The card list in the constructor uses the same
    // key.
    t.key = [](const Delivery &d) { return d.reference; };
    t.serverId = [](const Delivery &d) { return d.id; };
    t.shopOf = [](const Delivery &d) { return d.shopId; };
    // False both when there is no line list and when it is empty. newDelivery relies on this to
    // decide whether the delivery being left is worth keeping.
    t.hasLines = [](const Delivery &d) { return d.products && !d.products->isEmpty(); };
    t.amount = [](const Delivery &d) { return d.totalAmount; };
    t.linesAmount = [](const Delivery &d) { return workflowlist::linesTotal(d.products); };
    t.stepPath = [](const Delivery &d) { return d.getActionUrl(); };
    // An action whose text is just "-" counts as no step. canStep adds the user's permission to
    // this test.
    t.hasStep = [](const Delivery &d) { return d.hasNextAction() && d.getActionText() != u"-"; };
    t.form = &deliveryForm;
    t.store = [](objectbox::ObjectBox &box, const Delivery &d) { d.toObjectBox(*box.store); };
    // Removes a delivery from the device together with its lines. The lines are found by the
    // delivery's reference and removed one by one before the delivery itself, so none are left
    // behind pointing at a reference that is gone. A line without an id has nothing to be removed
    // by and is passed over. The record is taken by value so that it lives in the coroutine for as
    // long as the work does.
    t.forget = [](objectbox::ObjectBox &box, Delivery d) -> QCoro::Task<> {
        const std::vector<objectbox::DeliveryProduct> lines = box.getDeliveryProducts(d.reference);
        for (const objectbox::DeliveryProduct &line : lines)
            if (line.id)
                box.deliveryProductBox.remove(*line.id);
        auto deleting = box.deleteDelivery(d.reference);
        co_await deleting;
    };
    // Reads one page from the device. The result carries the paging that follows, or nothing; the
    // arguments are by value because the coroutine may go on after its caller has returned.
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
    // The same constant is the name of the import's Kind<objectbox::Delivery>, so the list and the
    // import speak of waiting deliveries under one name.
    t.outboxKind = QString::fromUtf16(outboxkind::deliveries);
    t.pointLabel = &Ordinal::getDeliveryLabel;
    // A delivery chart counts deliveries: a bucket's figure is how many.
    t.countsPoints = true;
    t.periodTitles = { u"Today Deliveries"_s, u"This Week Deliveries"_s, u"This Month Deliveries"_s,
        u"This Year Deliveries"_s };
    t.placed = u"Delivery placed"_s;
    t.keepsUnsent = true;
    t.holdsRefused = true;
    // The two texts tell the user of a real difference: a delivery saved without a connection
    // waits on the device to be sent, while a workflow step without a connection leaves the
    // delivery as it was.
    t.unsentKept = u"No internet access. The delivery is kept on this device and will be sent again."_s;
    t.actionNotSent = u"No internet access. The delivery was not changed."_s;
    t.shareKind = u"deliveries"_s;
    t.chatType = u"delivery"_s;
    return t;
}

// Makes the list controller from the traits, gives m_deliveries a key and a builder of card texts,
// then connects the signals. Since deliveryChanged is passed on as currentDeliveryChanged, the
// editing methods need to emit just the first. The charts are built once at the end, so m_charts
// is filled before a signal arrives.
DeliveryController::DeliveryController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Delivery>>(traits(), std::move(uses)))
    , m_deliveries([](const Delivery &d) { return d.reference; },
          [this](const Delivery &d) {
              // The key must be the same value the key function above returns, or a card could not
              // be matched to its delivery.
              return CardTexts { .key = d.reference,
                  .title = u"#"_s + d.reference,
                  .subtitle = receiverName(d),
                  .status = d.getStatusText(),
                  .color = d.getStatusColor(),
                  .amount = amountText(d) };
          })
{
    // Card texts and chart titles are held as finished, translated strings, so a change of
    // language does not reach them by itself; both have to be built again.
    connect(Translator::instance(), &Translator::languageChanged, this, [this] {
        m_deliveries.retell();
        retellCharts();
    });
    // The tabs follow the filters and the places' counts as they come.
    connect(this, &WorkflowController::filtersChanged, this, &DeliveryController::retellCharts);
    connect(this, &DeliveryController::placesChanged, this, &DeliveryController::retellCharts);
    attach(*m_list, [this] { Q_EMIT deliveryChanged(); });
    connect(this, &DeliveryController::deliveryChanged, this, &DeliveryController::currentDeliveryChanged);
    retellCharts();
}

// Defined here, where ListController<Delivery> is a complete type, which the unique_ptr in m_list
// needs in order to delete it.
DeliveryController::~DeliveryController() = default;

// Builds the fixed part of a reference from the shop and the day, and lets the list controller
// complete it starting from count. Month and day are written without leading zeros: shop 12 in
// year 2030, month 3, day 5 gives the stem "D12203035".
QString DeliveryController::nextReference(qint64 shopId, const QDate &today, qint64 count) const
{
    const QString stem = u"D"_s + QString::number(shopId) + QString::number(today.year())
        + QString::number(today.month()) + QString::number(today.day());
    return m_list->freeReference(stem, count);
}

// Builds the delivery with deliveryOf, then replaces the reference that function composed by plain
// counting with one from nextReference, which goes through the list controller. The count starts
// at one more than the deliveries the order already has.
Delivery DeliveryController::deliveryFor(const Order &order, const Shop &shop, const QDate &today) const
{
    Delivery delivery = deliveryOf(order, shop, today);
    delivery.reference = nextReference(order.shopId, today, order.deliveries.size() + 1);
    return delivery;
}

// The search narrows what lines() returns and leaves the delivery itself alone; deliveryChanged is
// emitted so that the views ask for the lines again.
void DeliveryController::setProductSearch(const QString &text)
{
    m_productSearch = text;
    Q_EMIT deliveryChanged();
}

void DeliveryController::refresh(int shopId)
{
    // The same rows of an unchanged hub (a keystroke that narrows nothing)
    // leave the list as it is.
    if (std::optional<QList<Delivery>> rows = m_list->shownIfChanged(shopId))
        m_deliveries.assign(*rows);
}

void DeliveryController::dropServedDeliveries(int shopId)
{
    // Only what the server holds goes: a delivery never sent is kept.
    if (DataController *hub = m_list->uses().data)
        hub->deliveryList().removeIf(
            [shopId](const Delivery &d) { return d.shopId == shopId && d.id && *d.id > 0; });
}

// The wide reset passes every key with a choice to the list controller as one to keep. The
// statuses are named separately because the filters hold them in a list of their own, outside
// chosen. Served rows are dropped before the refresh, so the list is rebuilt without them.
void DeliveryController::resetFilters(int shopId, bool wide)
{
    if (wide)
        m_list->resetFiltersKeeping(m_list->chosen.keys() << u"statuses"_s);
    else
        m_list->resetFilters();
    dropServedDeliveries(shopId);
    refresh(shopId);
}

// Selects a status card, or clears it when it is tapped a second time, and loads the list again. A
// tab that is neither today nor one of the cards leaves the status as it is, but still switches
// the date range off and reloads.
void DeliveryController::showTab(int tab, int shopId)
{
    // Only the status and the date range the "Today" card stands for
    // change: the branches, receivers, staff and places chosen stay.
    constexpr qint64 today = -10;
    // Together with today these are the values dashboardFigures gives its cards. A card added
    // there needs its value here, and in deliveryTabKeys if the server has to be told of it.
    constexpr qint64 statusCards[] = { -12, -11, -1, 0, 3 };
    ListFrame &list = *m_list;
    // The former tab is read before anything changes, because whether the tap selects or clears
    // depends on it.
    const qint64 was = list.statusTab;
    // Switched off for every tab first, so that going from today to another card takes today's
    // range away with it. The branch below switches it on again when today is newly chosen.
    list.filterByDate = false;
    if (tab == today) {
        // Today's deliveries are those from midnight to now: a range of one
        // instant would find none.
        const QDateTime now = list.uses().currentTime();
        list.dateStart = DateText::startOfDay(now);
        list.dateEnd = now;
        list.filterByDate = was != today;
        list.statusTab = was == today ? ListFrame::noStatus : today;
    } else if (std::find(std::begin(statusCards), std::end(statusCards), qint64(tab))
        != std::end(statusCards)) {
        list.statusTab = was == tab ? ListFrame::noStatus : tab;
    }
    // Rows from the server go before the new load starts, so the list does not mix answers to two
    // different filters. Deliveries that were not sent yet stay in the hub.
    dropServedDeliveries(shopId);
    Q_EMIT filtersChanged();
    start(shopId);
}

void DeliveryController::addFigureFlags(ShopFetchQuery &query) const
{
    WorkflowController::addFigureFlags(query);
    query.delivery = true;
}

// Starts two requests that do not wait for each other. Each announces its own result, so the
// charts may be rebuilt twice, in either order.
void DeliveryController::loadPlaces(int shopId)
{
    startDetached(getCities(shopId), u"deliveries: the cities"_s);
    startDetached(getQuarters(shopId), u"deliveries: the quarters"_s);
}

namespace {
// Fetches one page of up to 500 places with their delivery counts. A failed request gives nullopt,
// which is not the same as an empty list: on failure the callers keep the counts they had, while
// an empty answer replaces them. The query is a copy because this function adds to it and must own
// it across the wait.
template<class Place> QCoro::Task<std::optional<QList<Place>>> placesOf(const Endpoint &row, QueryMap query)
{
    query.set(u"per_page"_s, u"500"_s);
    query.set(u"with_deliveries_count"_s, u"1"_s);
    auto fetching = Provider::fetch<Page<Place>>(row, { .payload = query.toJson() });
    ApiResult<Page<Place>> result = co_await fetching;
    if (!result.ok())
        co_return std::nullopt;
    const QList<Place> places = result.value().data;
    co_return places;
}
} // namespace

// Loads the cities with counts that follow the current filters. A shopId of 0 or below means the
// shop of the delivery now held. The controller may be destroyed while the request is out, hence
// the test of self before m_cities is touched.
QCoro::Task<> DeliveryController::getCities(qint64 shopId)
{
    QPointer<DeliveryController> self(this);
    QueryMap query = m_list->filterQuery();
    query.set(u"shop"_s, shopId > 0 ? shopId : m_list->current().shopId);
    auto fetching = placesOf<City>(endpoints::location::getCities, query);
    const std::optional<QList<City>> cities = co_await fetching;
    if (!self || !cities)
        co_return;
    m_cities = placeChoices(*cities);
    Q_EMIT placesChanged();
}

// Follows the same path as getCities but is a request of its own, so that one failing leaves the
// other's counts updated.
QCoro::Task<> DeliveryController::getQuarters(qint64 shopId)
{
    QPointer<DeliveryController> self(this);
    QueryMap query = m_list->filterQuery();
    query.set(u"shop"_s, shopId > 0 ? shopId : m_list->current().shopId);
    auto fetching = placesOf<Quarter>(endpoints::location::getQuarters, query);
    const std::optional<QList<Quarter>> quarters = co_await fetching;
    if (!self || !quarters)
        co_return;
    m_quarters = placeChoices(*quarters);
    Q_EMIT placesChanged();
}

// Gives the same question as getCities and getQuarters as a plain map, for callers that do the
// request themselves and hand the rows to keepPlaces. The page size and the count flag should stay
// equal to those in placesOf.
QVariantMap DeliveryController::placesQuery(int shopId) const
{
    QueryMap query = m_list->filterQuery();
    query.set(u"shop"_s, shopId > 0 ? qint64(shopId) : m_list->current().shopId);
    query.set(u"with_deliveries_count"_s, u"1"_s);
    query.set(u"per_page"_s, u"500"_s);
    return query.toJson().toVariant().toMap();
}

// Merges fetched rows into the held cities or quarters; a kind other than "quarters" means cities.
// Nothing is removed here, so several pages can be handed in one after another. The charts are
// told once, after all rows are in.
void DeliveryController::keepPlaces(const QString &kind, const QVariantList &rows)
{
    QVariantList &held = kind == u"quarters" ? m_quarters : m_cities;
    const auto add = [&held](const auto &place) {
        // The one place goes through placeChoices as a list of one, so that a merged row looks
        // just like a row loaded by getCities.
        const QVariantList one = placeChoices(QList { place });
        const qint64 id = place.id.value_or(0);
        for (QVariant &row : held)
            if (row.value<FilterChoice>().id == id) {
                // A place already held is replaced where it stands: its count is renewed and the
                // order of the chart's points does not change.
                row = one.first();
                return;
            }
        held.append(one.first());
    };
    // Quarters may arrive bare or wrapped in a QuarterRow, so the rows are gone through once for
    // each type; both end in the same add.
    if (kind == u"quarters") {
        takeRecordRows<Quarter>(rows, add);
        takeRecordRows<QuarterRow>(rows, [&add](const QuarterRow &row) { add(row.record); });
    } else
        takeRecordRows<City>(rows, add);
    Q_EMIT placesChanged();
}

// Takes a place in whichever form the view has it: a City, a Quarter, a QuarterRow or a
// FilterChoice. Each is reduced to an id and a name for toggleFilter, with the id given both as
// the choice and as the value to send. The type is tested first because QVariant::value would
// otherwise quietly return a default object.
void DeliveryController::togglePlace(const QString &kind, const QVariant &place)
{
    if (place.metaType() == QMetaType::fromType<City>()) {
        const City city = place.value<City>();
        toggleFilter(kind, double(city.id.value_or(0)), double(city.id.value_or(0)), city.name);
    } else if (place.metaType() == QMetaType::fromType<QuarterRow>()
        || place.metaType() == QMetaType::fromType<Quarter>()) {
        const Quarter quarter = place.metaType() == QMetaType::fromType<Quarter>()
            ? place.value<Quarter>()
            : place.value<QuarterRow>().record;
        toggleFilter(kind, double(quarter.id.value_or(0)), double(quarter.id.value_or(0)), quarter.name);
    } else {
        const FilterChoice choice = place.value<FilterChoice>();
        toggleFilter(kind, double(choice.id), double(choice.id), choice.label);
    }
}

// Unwraps the same four forms as togglePlace, and the two must go on accepting the same types. The
// comparison is by id alone, so a place stays chosen even if its name or count has changed since.
bool DeliveryController::placeChosen(const QString &kind, const QVariant &place) const
{
    qint64 id = 0;
    if (place.metaType() == QMetaType::fromType<City>())
        id = place.value<City>().id.value_or(0);
    else if (place.metaType() == QMetaType::fromType<Quarter>())
        id = place.value<Quarter>().id.value_or(0);
    else if (place.metaType() == QMetaType::fromType<QuarterRow>())
        id = place.value<QuarterRow>().record.id.value_or(0);
    else
        id = place.value<FilterChoice>().id;
    const QList<FilterChoice> held = m_list->chosen.value(kind);
    return std::any_of(held.cbegin(), held.cend(), [id](const FilterChoice &c) { return c.id == id; });
}

void DeliveryController::open(const QString &reference, bool refresh)
{
    workflow::openRecord(*this, *m_list, reference, refresh);
}

namespace {

// Marks a chart whose points are counted here and not asked of the server. A group reads
// "places:cities:chosen" or "places:quarters:all"; tabs() adds a hash as a further part.
// placePoints reads the first two parts after the prefix, so the hash does not disturb it.
const QString kPlaces = u"places:"_s;

// A chart of the shop's cities or quarters, of the chosen ones only or of
// all of them.
ChartTab placesTab(const QString &title, const QString &kind, bool chosenOnly)
{
    const QString text = tr_(title);
    return { text, text, kPlaces + kind + (chosenOnly ? u":chosen"_s : u":all"_s), QString() };
}

} // namespace

// Rearranges the tabs of the list controller. They are taken as dimensions first and periods last;
// city and quarter dimensions are replaced by charts counted here, and the payment method one is
// left out. The result runs: remaining dimensions, chosen places, periods, then all places.
QVariantList DeliveryController::tabs() const
{
    const QList<ChartTab> listed = m_list->tabs();
    // The number of period tabs at the end of the list: one for a date range, else four, matching
    // the four periodTitles. With 9 tabs and no range, the first 5 are dimensions and the last 4
    // periods. The lower bound of 0 covers a list shorter than that.
    const qsizetype periods = m_list->filterByDate ? 1 : 4;
    const qsizetype dimensions = std::max<qsizetype>(0, listed.size() - periods);
    QList<ChartTab> out;
    bool cities = false;
    bool quarters = false;
    for (qsizetype i = 0; i < dimensions; ++i) {
        const QString &group = listed.at(i).groupBy;
        if (group == u"city")
            cities = true;
        else if (group == u"quarter")
            quarters = true;
        else if (group != u"payment_method")
            out.append(listed.at(i));
    }
    // The chosen places come last among the dimensions, counted here.
    if (cities)
        out.append(placesTab(u"Cities"_s, u"cities"_s, true));
    if (quarters)
        out.append(placesTab(u"Quarters"_s, u"quarters"_s, true));
    out.append(listed.mid(dimensions));
    if (!m_list->filterByDate) {
        // A chart of all cities needs at least two to compare, and gives way once two or more are
        // chosen. The same holds for quarters.
        if (m_cities.size() > 1 && m_list->chosen.value(u"cities"_s).size() < 2)
            out.append(placesTab(u"Cities"_s, u"cities"_s, false));
        if (m_quarters.size() > 1 && m_list->chosen.value(u"quarters"_s).size() < 2)
            out.append(placesTab(u"Quarters"_s, u"quarters"_s, false));
    }
    QVariantList shown;
    for (ChartTab &tab : out) {
        // A places chart draws what was counted here: new counts make it
        // another chart, even where its tab reads the same.
        if (tab.groupBy.startsWith(kPlaces)) {
            // Joins what the chart would show into one text. The control characters keep the parts
            // apart, so that "ab" followed by "c" does not read the same as "a" followed by "bc".
            QString drawn;
            for (const Ordinal &point : placePoints(tab.groupBy))
                drawn += point.label.value_or(QString()) + u'\x1f' + point.formattedLabel + u'\x1e';
            // The hash of the drawn text becomes part of the group, so a count going from 12 to 13
            // yields a different tab, and the comparison in retellCharts notices it.
            tab.groupBy += u':' + QString::number(qHash(drawn), 16);
        }
        shown.append(QVariant::fromValue(tab));
    }
    return shown;
}

// Runs on every change of filters, places or language, many of which leave the tabs alike.
// Comparing with the tabs last told keeps the views from rebuilding their charts for nothing.
void DeliveryController::retellCharts()
{
    const QVariantList now = tabs();
    if (now == m_charts)
        return;
    m_charts = now;
    Q_EMIT chartsChanged();
}

// Makes the points of a places chart from the held counts. A held place "Centre" with code "CT"
// and detail "12" becomes a point labelled "CT", with total 12 and the text "Centre - 12". Places
// without deliveries are left out, as is one whose detail is not a number, since that reads as 0.
QList<Ordinal> DeliveryController::placePoints(const QString &group) const
{
    const QStringList parts = group.mid(kPlaces.size()).split(u':');
    const QString kind = parts.value(0);
    const bool chosenOnly = parts.value(1) == u"chosen";
    const QVariantList &places = kind == u"quarters" ? m_quarters : m_cities;
    const QList<FilterChoice> chosen = m_list->chosen.value(kind);
    QList<Ordinal> points;
    for (const QVariant &entry : places) {
        const FilterChoice place = entry.value<FilterChoice>();
        const qint64 count = place.detail.toLongLong();
        if (count <= 0)
            continue;
        if (chosenOnly && std::none_of(chosen.cbegin(), chosen.cend(), [&place](const FilterChoice &c) {
                return c.id == place.id;
            }))
            continue;
        Ordinal point;
        point.label = place.item;
        point.title = place.label;
        point.total = double(count);
        point.count = count;
        point.formattedLabel = place.label + u" - "_s + QString::number(count);
        points.append(point);
    }
    return points;
}

// Takes the list controller's statistics query and leaves out the city, quarter and payment method
// choices, so the request carries none of them. chart() builds its key from this same query, which
// keeps the key in line with what is asked.
QueryMap DeliveryController::statisticsQuery(
    const QString &group, qint64 shopId, const QString &dateType) const
{
    static const QStringList kNotSent { u"cities"_s, u"quarters"_s, u"payment_methods"_s };
    QueryMap out;
    const QueryMap all = m_list->statisticsQuery(group, shopId, dateType);
    for (const auto &item : all.items())
        if (!kNotSent.contains(item.first))
            out.set(item.first, item.second);
    return out;
}

// Returns a key and a function that loads the points. Equal keys stand for the same chart, so the
// key has to contain whatever changes the drawing and nothing that changes by itself. Place charts
// are answered at once from the points counted now; the others go to the server when run is
// called.
ChartFetch DeliveryController::chart(const QString &group, int shopId, const QString &dateType) const
{
    ChartFetch fetch;
    if (group.startsWith(kPlaces)) {
        const QList<Ordinal> points = placePoints(group);
        fetch.key = group;
        // The counts go into the key, as in "Centre - 12": a new count gives a new key, and with
        // it a fresh drawing.
        for (const Ordinal &p : points)
            fetch.key += u'|' + p.formattedLabel;
        fetch.run = [points]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
            std::optional<QList<Ordinal>> out = points;
            co_return out;
        };
        return fetch;
    }
    // A window that ends now is the same ask a moment later: its end is no
    // part of the key, else every rebuild would load the chart again.
    QueryMap asked = statisticsQuery(group, shopId, dateType);
    // With a range chosen by the user the end is a real part of the question, so it is blanked
    // just when no range is set. This touches the copy used for the key; the request itself is
    // built anew in statisticsPoints and carries its end.
    if (!m_list->filterByDate && asked.contains(u"date_end"_s))
        asked.set(u"date_end"_s, QString());
    fetch.key = QString::fromUtf8(asked.toJson().dump());
    QPointer<DeliveryController> self(const_cast<DeliveryController *>(this));
    // Hands copies and a guarded pointer to statisticsPoints, so the load can be started after
    // this call has returned, even when the controller is gone by then.
    fetch.run = [self, group, shopId, dateType]() { return statisticsPoints(self, group, shopId, dateType); };
    return fetch;
}

// Asks the server for the points of one chart. The controller is needed just to build the payload,
// before the first wait; after that the function works on the reply alone. It gives nullopt when
// the controller is gone, the server refuses or the reply cannot be read, which differs from a
// chart that has no points.
QCoro::Task<std::optional<QList<Ordinal>>> DeliveryController::statisticsPoints(
    QPointer<DeliveryController> self, QString group, qint64 shopId, QString dateType)
{
    if (!self)
        co_return std::nullopt;
    const Json payload = self->statisticsQuery(group, shopId, dateType).toJson();
    try {
        auto sending = Provider::send(endpoints::delivery::getDeliveryProducts, { .payload = payload });
        ApiReply reply = co_await sending;
        if (!reply.ok())
            co_return std::nullopt;
        co_return Ordinal::countsOf(reply.json(), group, &Ordinal::getDeliveryLabel);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"deliveries: statistics failed:"_s << e.what();
        co_return std::nullopt;
    }
}

QString DeliveryController::totalText(const Delivery &record) const
{
    return formatPrice(record.shop ? record.shop->currencyCode : QString(), record.totalAmount);
}

// Fetches the held delivery again and stores the fresh copy. It does nothing while an earlier pull
// is running, or when the server has no id for the delivery. An empty reference means the one
// held.
void DeliveryController::pull(const QString &reference)
{
    const Delivery &held = m_list->current();
    if (m_pulling || !held.id || *held.id <= 0)
        return;
    // Set before the coroutine starts, so a second tap is turned away at once. It is cleared after
    // the fetch whether a delivery was found or not; otherwise a failed pull would block all later
    // ones.
    m_pulling = true;
    Q_EMIT flagsChanged();
    // This lambda captures nothing and takes all it needs as parameters. Parameters are kept in
    // the coroutine's own frame, whereas captures would live in the lambda object, which is gone
    // once pull() returns while the fetch is still under way.
    auto pulling = [](QPointer<DeliveryController> self, ListController<Delivery> *list,
                       QString reference) -> QCoro::Task<> {
        auto getting = list->getOne(reference, true);
        const std::optional<Delivery> found = co_await getting;
        if (!self)
            co_return;
        self->m_pulling = false;
        Q_EMIT self->flagsChanged();
        DataController *hub = list->uses().data;
        if (found && hub) {
            // The hub takes the delivery first and is then told to write, so the write includes
            // it.
            hub->addDelivery(*found);
            auto writing = hub->writeDeliveriesToDB();
            co_await writing;
        }
    };
    startDetached(pulling(QPointer<DeliveryController>(this), m_list.get(),
                      reference.isEmpty() ? held.reference : reference),
        u"deliveries: pulled again"_s);
}

void DeliveryController::newDelivery()
{
    // This is a reference to the current delivery and not a copy, so the old one has to be handed
    // to the hub before setCurrentDelivery replaces it at the end.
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
    // An empty receiver and an empty line list are set, and not left null, so the form has
    // something to fill in from the start.
    fresh.receiver = Receiver {};
    fresh.products = QList<DeliveryProduct> {};
    const QDate today = m_list->uses().currentTime().toLocalTime().date();
    // Counts the shop's rows in the list and proposes the next number. The date is the user's
    // local day, which near midnight can differ from the day in UTC.
    fresh.reference = nextReference(shopId, today, m_list->selectRows(shopId).size() + 1);
    setCurrentDelivery(fresh);
}

// On success emits formClosed with the saved delivery, the same signal closeForm uses when the
// form is left another way, so a listener hears of both through one signal.
void DeliveryController::save()
{
    workflow::save<DeliveryController, Delivery>(*this, *m_list, u"deliveries: saving a delivery"_s,
        [](DeliveryController &self, const Delivery &placed) { Q_EMIT self.formClosed(true, placed); });
}

void DeliveryController::action(const Delivery &record, bool refreshDelivery)
{
    startDetached(m_list->action(record, refreshDelivery), u"deliveries: a workflow step"_s);
}

void DeliveryController::cancel(const Delivery &record)
{
    startDetached(m_list->cancel(record), u"deliveries: cancelling a delivery"_s);
}

bool DeliveryController::canStep(const Delivery &record) const
{
    return m_list->traits().hasStep(record) && can(u"update"_s);
}

// Without the update permission nothing can be cancelled. On its own page a delivery can be
// cancelled until it is shipped. From the list, one the server has no id for can be cancelled
// whatever its status, and one the server knows from Pending up to and including Shipped.
bool DeliveryController::canCancel(const Delivery &record, bool onItsPage) const
{
    if (!can(u"update"_s))
        return false;
    if (onItsPage)
        return record.status < DeliveryStatus::Shipped;
    const bool sent = record.id.value_or(0) > 0;
    return !sent || (record.status >= DeliveryStatus::Pending && record.status <= DeliveryStatus::Shipped);
}

void DeliveryController::received(double id, const QString &comment)
{
    startDetached(receivedNow(qint64(id), comment), u"deliveries: a reception"_s);
}

// Confirms a reception. Each way it can fail ends before the current delivery is replaced, so a
// refusal or an unreadable reply leaves the held record as it was. On success the reply becomes
// the current delivery, and it is then fetched once more by its reference.
QCoro::Task<> DeliveryController::receivedNow(qint64 id, QString comment)
{
    QPointer<DeliveryController> self(this);
    // The message service given to the list is preferred; the shared one stands in when none was
    // given.
    MessageService *bar = MessageService::instance();
    if (m_list->uses().messages)
        bar = m_list->uses().messages;
    Json body = Json::object();
    body.set(u"id", Json(id));
    body.set(u"comment", Json(comment));
    body.set(u"passcode", Json(QString()));
    LoaderHandle loader = bar->showLoader(true);
    auto sending = Provider::send(endpoints::delivery::markReceived, { .payload = body });
    ApiReply reply = co_await sending;
    // Closed before the test of self, so the loader goes away even when the controller was
    // destroyed during the request.
    loader.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        bar->showError(ApiRefusal::of(reply).errorMessage());
        co_return;
    }
    const JsonIn root = reply.json();
    // A reply can count as ok and still carry an "error" member. Its own message is shown if there
    // is one, else the message beside it; either way the delivery is not touched.
    if (root.isObject() && root.has("error")) {
        const JsonIn error = root.member("error");
        if (error.isObject() && error.has("message"))
            bar->showError(error.text("message"));
        else if (root.has("message"))
            bar->showError(root.text("message"));
        co_return;
    }
    try {
        setCurrentDelivery(Delivery::fromJson(root));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"deliveries: reception reply unreadable:"_s << e.what();
        bar->showError(tr_(workflowlist::kUnknownError));
        co_return;
    }
    bar->showSuccess(tr_(u"Reception confirmation saved successfully. Thanks for trusting us."_s));
    auto again = m_list->getOne(m_list->current().reference, true);
    co_await again;
}

// Attaches an order to the delivery being edited. Receiver, city, quarter and lines come from the
// order, while a reference and a shop already set are kept, so that a delivery known by its
// reference does not turn into another.
void DeliveryController::chooseOrder(const Order &order)
{
    const ShopController *shops = m_list->uses().shops;
    const Shop shop = shops ? shops->currentShop() : Shop();
    const QDate today = m_list->uses().currentTime().toLocalTime().date();
    Delivery made = deliveryOf(order, shop, today);
    Delivery &d = m_list->editCurrent();
    if (d.reference.isEmpty())
        d.reference = deliveryFor(order, shop, today).reference;
    d.order = made.order;
    d.orderId = made.orderId;
    d.receiver = made.receiver;
    d.cityId = made.cityId;
    d.quarterId = made.quarterId;
    d.city = made.city;
    if (d.shopId == 0)
        d.shopId = order.shopId;
    QList<DeliveryProduct> lines = d.products.value_or(QList<DeliveryProduct> {});
    lines.removeIf([](const DeliveryProduct &line) { return line.orderProductId != 0; });
    lines.append(made.products.value_or(QList<DeliveryProduct> {}));
    d.products = lines;
    Q_EMIT deliveryChanged();
}

// Adds a line that belongs to no order. The quantity is at least 1: a quantity of 0 at a price of
// 500 becomes one unit with a total of 500.
void DeliveryController::addFreeLine(const QString &name, int quantity, double price)
{
    Delivery &d = m_list->editCurrent();
    DeliveryProduct line;
    line.status = 1;
    line.productName = name;
    line.quantity = std::max(1, quantity);
    line.unitPrice = price;
    line.totalAmount = price * double(line.quantity);
    line.shopId = d.shopId;
    // A line typed by hand has no id from an order to be known by, so it gets a key of its own.
    // removeLine finds it by this key.
    line.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!d.products)
        d.products = QList<DeliveryProduct> {};
    d.products->append(line);
    Q_EMIT deliveryChanged();
}

// The index is a position in the delivery's full list of lines, whereas lines() may return fewer
// of them while a product search is set. An index out of range is ignored.
void DeliveryController::removeLine(int index)
{
    Delivery &d = m_list->editCurrent();
    if (!d.products || index < 0 || index >= d.products->size())
        return;
    // A free line goes with every line of its key, and only those.
    const DeliveryProduct gone = d.products->at(index);
    // The line was copied out first, since it is still compared with while the list it came from
    // is being changed.
    if (gone.typeId == 0 && !gone.uid.isEmpty())
        d.products->removeIf([&gone](const DeliveryProduct &line) { return line.uid == gone.uid; });
    else
        d.products->removeAt(index);
    Q_EMIT deliveryChanged();
}

// Changes a line's quantity within its bounds and brings its total in step. A line that has a type
// but no order line keeps its total, as there is no price here to work from.
void DeliveryController::setLineQuantity(int index, int quantity)
{
    Delivery &d = m_list->editCurrent();
    if (!d.products || index < 0 || index >= d.products->size())
        return;
    DeliveryProduct &line = (*d.products)[index];
    // What the order still has to deliver. Of 10 ordered with 4 already in deliveries, 6 remain:
    // asking for 8 gives 6, and asking for 0 gives 1. Without an order line this is 0, and just
    // the lower bound of 1 applies.
    const qint64 most = line.orderItem ? line.orderItem->quantity - line.orderItem->deliveryProductsCount : 0;
    line.quantity = most > 0 ? std::clamp<qint64>(quantity, 1, most) : std::max(1, quantity);
    // A line from an order costs its order line's unit price per unit; a
    // line typed in by hand keeps its own.
    if (line.orderItem)
        line.totalAmount = line.orderItem->price * double(line.quantity);
    else if (line.typeId == 0)
        line.totalAmount = line.unitPrice * double(line.quantity);
    Q_EMIT deliveryChanged();
}

// The lines that fit the product search. A title fits if it contains the term, but a sku has to
// equal it, both without regard to case. An empty term is tested first and lets every line
// through.
QVariantList DeliveryController::lines() const
{
    QVariantList out;
    const QString term = m_productSearch.toLower();
    for (const DeliveryProduct &line : m_list->current().products.value_or(QList<DeliveryProduct> {})) {
        const QString sku = line.stock ? line.stock->sku.toLower() : QString();
        if (term.isEmpty() || line.getTitle().toLower().contains(term) || line.productSku.toLower() == term
            || sku == term)
            out.append(QVariant::fromValue(line));
    }
    return out;
}

namespace {

// A receiver record for a user of the service: it names the person as the
// contact and leaves its own name empty.
Receiver deliveryUserReceiver(const QString &contactName, const User &from, qint64 typeId)
{
    Receiver receiver;
    receiver.contactName = contactName;
    receiver.phone = from.phone;
    receiver.whatsapp = from.whatsapp;
    receiver.email = from.email;
    receiver.country = from.country;
    receiver.countryId = from.countryId;
    receiver.city = from.city;
    receiver.cityId = from.cityId.value_or(0);
    receiver.quarter = from.quarter;
    receiver.quarterId = from.quarterId.value_or(0);
    receiver.type = QStringLiteral("user");
    receiver.typeId = typeId;
    return receiver;
}

// Where a user lives, as the delivery's destination (ids 0 when unknown).
void deliveryTakePlaceOf(Delivery &d, const User &from)
{
    d.countryId = from.countryId;
    d.cityId = from.cityId.value_or(0);
    d.quarterId = from.quarterId.value_or(0);
    d.country = from.country;
    d.city = from.city;
}

} // namespace

// The one gate for choosing or removing a receiver: once the parcel is shipped, nothing is changed
// and no signal is sent. The edit runs before this returns, so callers may capture their arguments
// by reference.
template<class Edit> void DeliveryController::editReceiver(Edit edit)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    edit(m_list->editCurrent());
    Q_EMIT deliveryChanged();
}

// The receiver's phone, address and city are copied onto the delivery, which can then be changed
// for this one parcel without looking to the receiver's record.
void DeliveryController::chooseReceiver(const Receiver &receiver)
{
    editReceiver([&receiver](Delivery &d) {
        d.receiverId = receiver.id;
        d.receiver = receiver;
        d.contactPhone = receiver.phone;
        d.address = receiver.address;
        d.cityId = receiver.cityId;
        d.city = receiver.city;
        d.quarterId = receiver.quarterId;
    });
}

// Each record is cleared together with its id, so neither is left pointing at someone who is no
// longer chosen. The contact phone, the address and the city stay on the delivery.
void DeliveryController::removeReceiver()
{
    editReceiver([](Delivery &d) {
        d.user = nullptr;
        d.userId = 0;
        d.receiver = nullptr;
        d.receiverId = 0;
    });
}

void DeliveryController::chooseUser(const User &user)
{
    editReceiver([&user](Delivery &d) {
        d.userId = user.id;
        d.user = user;
        d.contactPhone = user.phone;
        deliveryTakePlaceOf(d, user);
        d.receiver = deliveryUserReceiver(user.name, user, user.id);
    });
}

// Handles three cases: a contact who is no user of the service, a user whose record the contact
// carries, and a user known just by id, name and phone.
void DeliveryController::chooseContact(const Friend &contact)
{
    editReceiver([&contact](Delivery &d) {
        // No user stands behind this contact, so the name and phone are taken and the delivery's
        // place is left as it is.
        if (contact.friendId < 1) {
            d.customerName = contact.name;
            d.contactPhone = contact.phone;
            Receiver receiver;
            receiver.name = contact.name;
            receiver.contactName = contact.name;
            receiver.phone = contact.phone;
            d.receiver = receiver;
            return;
        }
        d.user = contact.asUser();
        d.userId = contact.friendId;
        // The book's own record of the person, when it has one, says where
        // they live; without it the contact's name and phone are all there is.
        if (contact.friend_) {
            deliveryTakePlaceOf(d, *contact.friend_);
            d.receiver = deliveryUserReceiver(contact.friend_->name, *contact.friend_, contact.friendId);
        } else {
            // An otherwise empty user stands in for the missing record. Taking its place resets
            // the delivery's city, quarter and country, so those of a receiver chosen earlier do
            // not remain with the new person.
            User phoneOnly;
            phoneOnly.phone = contact.phone;
            deliveryTakePlaceOf(d, phoneOnly);
            d.receiver = deliveryUserReceiver(contact.name, phoneOnly, contact.friendId);
        }
    });
}

QVariantList DeliveryController::shopReceivers(const Delivery &record) const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Receiver &r : hub->receiverList().records())
            if (r.shopId == record.shopId)
                out.append(QVariant::fromValue(r));
    return out;
}

// Puts fetched receivers into the hub, where shopReceivers reads them. deliveryChanged is emitted
// although the delivery is the same, so that the views ask for the receivers again.
void DeliveryController::keepReceivers(const QVariantList &rows)
{
    DataController *hub = m_list->uses().data;
    if (!hub)
        return;
    takeRecordRows<Receiver>(rows, [hub](const Receiver &r) { hub->addReceiver(r); });
    Q_EMIT deliveryChanged();
}

QString DeliveryController::deliveriesSumOf(const Receiver &receiver) const
{
    return formatPrice(receiver.shop ? receiver.shop->currencyCode : QString(), receiver.deliveriesSum);
}

void DeliveryController::setReceiverName(const QString &name)
{
    Delivery &d = m_list->editCurrent();
    if (!d.receiver)
        d.receiver = Receiver {};
    d.receiver->name = name;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setReceiverPhone(const QString &phone)
{
    Delivery &d = m_list->editCurrent();
    if (!d.receiver)
        d.receiver = Receiver {};
    d.receiver->phone = phone;
    Q_EMIT deliveryChanged();
}

// Writes the address to the delivery and, when there is one, to its receiver, so the two do not
// drift apart. Unlike the name and phone setters it does not create a receiver.
void DeliveryController::setAddress(const QString &address)
{
    Delivery &d = m_list->editCurrent();
    d.address = address;
    if (d.receiver)
        d.receiver->address = address;
    Q_EMIT deliveryChanged();
}

// The address card's choices hold while the parcel is not shipped.
void DeliveryController::chooseCity(const City &city)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    chooseCityOf(m_list->editCurrent(), city);
    Q_EMIT deliveryChanged();
}

void DeliveryController::chooseCountry(const Country &country)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.currencyCode = country.currency;
    d.countryId = country.id.value_or(0);
    d.country = country;
    // The city is dropped when it is known to lie in another country. Codes are compared without
    // regard to case, so "cm" and "CM" agree, while "cm" and "FR" clear the city and its id. A
    // city that does not say its country is kept.
    if (d.city && d.city->country && d.city->country->code.toLower() != country.code.toLower()) {
        d.city = nullptr;
        d.cityId = 0;
    }
    Q_EMIT deliveryChanged();
}

Country DeliveryController::countryOf(const Delivery &record) const
{
    return record.country ? *record.country : Country {};
}

QVariantList DeliveryController::photosOf(const Delivery &record) const
{
    return workflow::photosOf(record);
}

void DeliveryController::setPhotos(const QVariantList &photos)
{
    workflow::setPhotos(m_list->editCurrent(), photos);
    Q_EMIT deliveryChanged();
}

// Also empties the delivery type, so after any choice of quarter the type has to be set again.
void DeliveryController::chooseQuarter(const QuarterRow &quarter)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.deliveryType.clear();
    d.quarterId = quarter.record.id.value_or(0);
    d.quarter = quarter.record;
    Q_EMIT deliveryChanged();
}

// Moves just the point on the map; the address text and the stored address stay. setDeliveryPlace
// is the one that changes all of them together.
void DeliveryController::setDeliveryPosition(double latitude, double longitude)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.latitude = latitude;
    d.longitude = longitude;
    Q_EMIT deliveryChanged();
}

// Sets the coordinates, the address text and the address record in one step, so they describe the
// same place. A place without a name leaves the address text empty.
void DeliveryController::setDeliveryPlace(double latitude, double longitude, const Address &place)
{
    if (m_list->current().status >= DeliveryStatus::Shipped)
        return;
    Delivery &d = m_list->editCurrent();
    d.latitude = latitude;
    d.longitude = longitude;
    d.address = place.name.value_or(QString());
    d.deliveryAddress = place;
    Q_EMIT deliveryChanged();
}

QVariantList DeliveryController::savedAddresses(const Delivery &record) const
{
    QVariantList out;
    if (record.receiver)
        for (const Address &a : record.receiver->addresses)
            out.append(QVariant::fromValue(a));
    return out;
}

// The index counts in the order savedAddresses returns them. An index out of range, a missing
// receiver or a shipped parcel makes this a no-op.
void DeliveryController::pickSavedAddress(int index)
{
    const Delivery &held = m_list->current();
    if (held.status >= DeliveryStatus::Shipped || !held.receiver || index < 0
        || index >= held.receiver->addresses.size())
        return;
    // Copied before editCurrent, because held refers to the very record that is changed next.
    const Address place = held.receiver->addresses.at(index);
    Delivery &d = m_list->editCurrent();
    d.address = place.name.value_or(QString());
    d.deliveryAddress = place;
    d.latitude = place.latitude;
    d.longitude = place.longitude;
    Q_EMIT deliveryChanged();
}

bool DeliveryController::hasNamedAddress(const Delivery &record) const
{
    return record.deliveryAddress && record.deliveryAddress->name.has_value();
}

QString DeliveryController::cityName(const Delivery &record) const
{
    return record.city ? record.city->name : QString();
}

QString DeliveryController::quarterName(const Delivery &record) const
{
    return record.quarter ? record.quarter->name : QString();
}

// Wraps each quarter in a QuarterRow, the type chooseQuarter takes back.
QVariantList DeliveryController::cityQuarters(const Delivery &record) const
{
    QVariantList out;
    if (record.city)
        for (const Quarter &q : record.city->quarters)
            out.append(QVariant::fromValue(QuarterRow { .record = q }));
    return out;
}

QVariantMap DeliveryController::placeQuery(const Delivery &record, bool quarters) const
{
    QVariantMap query { { u"shop_id"_s, QString::number(record.shopId) }, { u"available"_s, u"1"_s },
        { u"per_page"_s, u"500"_s } };
    if (quarters)
        query.insert(u"city_id"_s, QString::number(record.cityId));
    return query;
}

// Text that is no number, zero and negative amounts all become 0. The text is read with a point as
// the decimal sign whatever the user's locale: " 1500.5 " gives 1500.5 and "-3" gives 0.
void DeliveryController::setAmount(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    m_list->editCurrent().totalAmount = ok && value > 0 ? value : 0;
    Q_EMIT deliveryChanged();
}

void DeliveryController::setExpectedDate(const QDateTime &at)
{
    m_list->editCurrent().expectedDeliveryDate = heldTimeOf(at);
    Q_EMIT deliveryChanged();
}

void DeliveryController::setDescription(const QString &text)
{
    m_list->editCurrent().description = text;
    Q_EMIT deliveryChanged();
}

// Answers whether the scanned code belongs to this delivery. A line already present is enough for
// true and nothing changes; otherwise the first order line that fits is added. Codes are looked
// for inside the sku, so "123" finds "A123-4". An empty code is turned away first, as it would be
// found in every sku.
bool DeliveryController::scanLine(const QString &code)
{
    const Delivery &d = m_list->current();
    if (code.isEmpty() || code == u"-1")
        return false;
    for (const DeliveryProduct &line : d.products.value_or(QList<DeliveryProduct> {}))
        if (line.stock && line.stock->sku.contains(code))
            return true;
    if (!d.order || !d.order->products)
        return false;
    for (const OrderProduct &line : *d.order->products)
        if (line.stock && (line.stock->sku.contains(code) || line.stock->code.contains(code))) {
            m_list->editCurrent().addOrderProduct(line);
            Q_EMIT deliveryChanged();
            return true;
        }
    return false;
}

QCoro::Task<std::optional<Delivery>> DeliveryController::openFormAndWait(
    QPointer<DeliveryController> deliveries, QString route)
{
    return workflow::openFormAndWait<DeliveryController, Delivery>(std::move(deliveries), std::move(route));
}

// When the form is closed without a delivery the signal still carries a record, but an empty one;
// listeners should go by the flag.
void DeliveryController::closeForm(bool withDelivery)
{
    const Delivery record = withDelivery ? m_list->current() : Delivery {};
    Q_EMIT formClosed(withDelivery, record);
}

QString DeliveryController::receiverName(const Delivery &record) const
{
    return record.receiver ? record.receiver->name : QString();
}

// The phone given for this delivery goes before the one in the receiver's record, which may be a
// more general one.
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
    return at.isValid() ? QLocale().toString(at, QLocale::ShortFormat) : u"-"_s;
}

// A delivery with no user has userId 0. That value is excluded before the comparison, so it cannot
// match a session whose user id is 0 too.
bool DeliveryController::isReceiver(const Delivery &record) const
{
    const AuthController *session = AuthController::instance();
    return session && session->isLogged() && record.userId != 0 && record.userId == session->user().id;
}

bool DeliveryController::showsReception(const Delivery &record) const
{
    return record.id && record.status == DeliveryStatus::Shipped && (isReceiver(record) || can(u"update"_s));
}

QVariantList DeliveryController::orderLinesOf(const Delivery &record) const
{
    QVariantList out;
    if (record.order && record.order->products)
        for (const OrderProduct &line : *record.order->products)
            out.append(QVariant::fromValue(line));
    return out;
}

// Tells whether an order line is already in the delivery, by the id of the order line. An id of 0
// does not count, since every line typed by hand carries 0 and would match it.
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
    // Copied because addOrderProduct changes the delivery in whose order this line sits.
    const OrderProduct line = d.order->products->at(orderLine);
    d.addOrderProduct(line);
    Q_EMIT deliveryChanged();
}

// Writes quantity and unit price. Without a unit price the total is shared out: 3 units for 4500
// show a price of 1500. With no quantity either, the total itself is shown, which avoids a
// division by zero. The currency is that of the current shop.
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

int DeliveryController::quantityAt(const Delivery &record, int index) const
{
    const QList<DeliveryProduct> lines = record.products.value_or(QList<DeliveryProduct> {});
    return index >= 0 && index < lines.size() ? int(lines.at(index).quantity) : 0;
}

// Builds the cards above the list. Each value is the tab number showTab expects, and the card
// whose value equals statusTab is shown as selected: -11 selects "Upcoming".
QVariantList DeliveryController::dashboardFigures(const Shop &shop, int statusTab) const
{
    const struct
    {
        const char *name;
        const char *caption;
        int value;
        qint64 count;
    } cards[] = {
        { "todayDeliveries", "Today", -10, shop.todayDeliveriesCount },
        { "pendingDeliveries", "Pending", 0, shop.pendingDeliveriesCount },
        { "upcomingDeliveries", "Upcoming", -11, shop.upcomingDeliveriesCount },
        { "deliveredDeliveries", "Delivered", 3, shop.completedDeliveriesCount },
        { "delayedDeliveries", "Delayed", -12, shop.delayedDeliveriesCount },
        { "cancelledDeliveries", "Cancelled", -1, shop.cancelledDeliveriesCount },
    };
    QVariantList out;
    for (const auto &c : cards)
        out.append(QVariant::fromValue(FigureCard { .name = QString::fromLatin1(c.name),
            .caption = tr_(c.caption),
            .text = QString::number(c.count),
            .value = c.value,
            .selected = c.value == statusTab }));
    return out;
}

// Builds a delivery from an order using just its arguments, with no look at the list or the store.
// An order without a customer gives a receiver with empty texts and country 0, while city and
// quarter still come from the order.
Delivery DeliveryController::deliveryOf(const Order &order, const Shop &shop, const QDate &today)
{
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    Receiver receiver;
    receiver.typeId = customer ? customer->typeId : 0;
    receiver.type = customer ? customer->type : QString();
    receiver.name = customer ? customer->name : QString();
    const QString contact = order.contactPhone.value_or(QString());
    // The phone given with the order wins over the one on the customer's record, as the order is
    // the more specific of the two. The user below is chosen in the same way.
    receiver.phone = !contact.isEmpty() ? contact : (customer ? customer->phone : QString());
    receiver.email = customer ? customer->email : QString();
    receiver.user = order.user ? order.user : (customer ? customer->user : Nullable<User> {});
    receiver.address = customer ? customer->address : QString();
    receiver.quarterId = order.quarterId;
    receiver.cityId = order.cityId;
    receiver.countryId = customer ? customer->countryId : 0;
    receiver.city = order.city;

    QList<DeliveryProduct> lines;
    for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {})) {
        // A line whose whole quantity is already in deliveries is skipped: 5 of 5 goes, 2 of 5
        // stays. An order delivered in full therefore gives a delivery without lines.
        if (line.deliveryProductsCount >= line.quantity)
            continue;
        DeliveryProduct d;
        d.status = 1;
        // Called before the assignments that follow, so where both set a field, the value assigned
        // here is the one that remains.
        Delivery::takeFromOrderLine(d, line);
        d.orderId = line.orderId;
        d.stockId = line.stockId;
        d.orderProductId = line.id;
        d.stock = line.stock;
        d.shopId = line.shopId;
        d.type = line.type;
        d.typeId = line.typeId;
        d.product = line.product;
        d.variant = line.variant;
        d.collection = line.collection;
        // The order line travels with the delivery line: setLineQuantity needs it for the
        // remaining quantity and the price. Together with orderProductId it sets this line apart
        // from one typed by hand.
        d.orderItem = line;
        d.uid = line.uid;
        lines.append(d);
    }

    Delivery delivery;
    // Shop 12 in year 2030, month 3, day 5, with 2 deliveries on the order, gives "D122030353".
    // This number comes from counting alone; deliveryFor replaces it. All values go into one arg()
    // call, which fills the markers in a single pass.
    delivery.reference = u"D%1%2%3%4%5"_s.arg(QString::number(order.shopId), QString::number(today.year()),
        QString::number(today.month()), QString::number(today.day()),
        QString::number(order.deliveries.size() + 1));
    delivery.receiver = receiver;
    // The receiver was put together from the order just now and is no stored record, so it has no
    // id to refer to.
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
