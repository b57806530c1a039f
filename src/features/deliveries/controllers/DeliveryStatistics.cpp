/*
 * Holds a shop's cities and quarters with their delivery counts and feeds both the place filter
 * and the place charts from those two lists. The lists are filled by the controller's own requests
 * or by rows handed to keepPlaces(). tabs() mixes the list's chart tabs with place tabs, whose
 * groupBy starts with a prefix of its own. chart() reads that prefix to choose between points
 * counted here and a request to the server, so a place chart has no points until its list is
 * filled. retellCharts() compares the tabs with those last announced before it signals.
 */
#include "features/deliveries/controllers/DeliveryController.h"

#include "controllers/workflow/PlaceRows.h"
#include "core/RecordRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "features/deliveries/providers/DeliveriesEndpoints.h"
#include "features/deliveries/providers/DeliveryProvider.h"
#include "features/location/providers/LocationEndpoints.h"
#include "models/delivery/City.h"
#include "models/delivery/Quarter.h"
#include "platform/Log.h"
#include "providers/EndpointTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The deliveries' places and statistics: the shop's cities and quarters
// with their counts, the list's statistics tabs and charts, and the
// dashboard's figures.

namespace {

// The count travels as text in detail and placePoints() parses it back, so it has to stay a plain
// integer: no grouping and no unit.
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

// Both requests run detached. Each replaces its own list and emits placesChanged() when it
// returns, so they may finish in either order.
void DeliveryController::loadPlaces(int shopId)
{
    startDetached(getCities(shopId), u"deliveries: the cities"_s);
    startDetached(getQuarters(shopId), u"deliveries: the quarters"_s);
}

namespace {
// A failed reply gives nullopt, while a good reply without places gives an empty list. Callers
// depend on the difference: the first keeps their old places, the second clears them.
template<class Place> QCoro::Task<std::optional<QList<Place>>> placesOf(const Endpoint &row, QueryMap query)
{
    // One page of up to 500 places is read, and no further page is asked for.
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

// A shopId of 0 or less falls back on the list's current shop: 7 asks for shop 7, 0 for
// current().shopId.
QCoro::Task<> DeliveryController::getCities(qint64 shopId)
{
    // The controller can be destroyed while the request is waiting, so this pointer is checked
    // before a member is touched again.
    QPointer<DeliveryController> self(this);
    QueryMap query = m_list->filterQuery();
    query.set(u"shop"_s, shopId > 0 ? shopId : m_list->current().shopId);
    auto fetching = placesOf<City>(endpoints::location::getCities, query);
    const std::optional<QList<City>> cities = co_await fetching;
    // After a failure the cities held before stay and no signal goes out.
    if (!self || !cities)
        co_return;
    m_cities = placeChoices(*cities);
    Q_EMIT placesChanged();
}

// Runs the same steps as getCities() on the quarters, with the same shop fallback and the same
// check after the wait.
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

// Gives the query of getCities() and getQuarters() as a map, without sending it. The count flag
// and page size are set both here and in placesOf(), so a change to one belongs in the other too.
QVariantMap DeliveryController::placesQuery(int shopId) const
{
    QueryMap query = m_list->filterQuery();
    query.set(u"shop"_s, shopId > 0 ? qint64(shopId) : m_list->current().shopId);
    query.set(u"with_deliveries_count"_s, u"1"_s);
    query.set(u"per_page"_s, u"500"_s);
    return query.toJson().toVariant().toMap();
}

// Merges rows into the held list instead of replacing it. A known id is overwritten where it
// stands, a new one goes to the end, and places missing from rows stay. With ids 3 and 5 held,
// rows 5 and 9 leave 3, the new 5, then 9.
void DeliveryController::keepPlaces(const QString &kind, const QVariantList &rows)
{
    // A kind other than "quarters" is taken as cities.
    QVariantList &held = kind == u"quarters" ? m_quarters : m_cities;
    const auto add = [&held](const auto &place) {
        const QVariantList one = placeChoices(QList { place });
        const qint64 id = place.id.value_or(0);
        for (QVariant &row : held)
            if (row.value<FilterChoice>().id == id) {
                row = one.first();
                return;
            }
        held.append(one.first());
    };
    // Quarters can come bare or wrapped in a QuarterRow, so both types are taken, the second
    // through its record.
    if (kind == u"quarters") {
        takeRecordRows<Quarter>(rows, add);
        takeRecordRows<QuarterRow>(rows, [&add](const QuarterRow &row) { add(row.record); });
    } else
        takeRecordRows<City>(rows, add);
    Q_EMIT placesChanged();
}

// The type stored in the variant picks the branch, since a place can arrive as a record, a wrapped
// quarter or a FilterChoice. Ids are passed as double, which is exact for whole numbers up to
// 2^53.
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
        // Other types are read as a FilterChoice; a variant that cannot be converted gives a
        // default-constructed one.
        const FilterChoice choice = place.value<FilterChoice>();
        toggleFilter(kind, double(choice.id), double(choice.id), choice.label);
    }
}

// Finds the id by the same type rules as togglePlace(), so a new place type has to be added to
// both. Only ids are compared, not labels.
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

namespace {

// Marks a groupBy that is answered from the held lists. What follows is the kind and the scope, as
// in "places:cities:chosen", and placePoints() splits it at the colons.
const QString kPlaces = u"places:"_s;

// A chart of the shop's cities or quarters, of the chosen ones only or of
// all of them.
ChartTab placesTab(const QString &title, const QString &kind, bool chosenOnly)
{
    const QString text = tr_(title);
    return { text, text, kPlaces + kind + (chosenOnly ? u":chosen"_s : u":all"_s), QString() };
}

} // namespace

// Drops the list's own city, quarter and payment_method dimensions and puts place charts in for
// the first two, between the remaining dimensions and the periods.
QVariantList DeliveryController::tabs() const
{
    const QList<ChartTab> listed = m_list->tabs();
    // Counts on the list to put its period tabs last: one with a date filter, four without. Seven
    // tabs without a date filter are three dimensions and four periods. The max() below keeps a
    // shorter list from giving a negative number.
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
        // The chart of all places needs at least two places to compare and fewer than two chosen:
        // 5 cities held with 1 chosen adds it, with 2 chosen it is left out.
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
            QString drawn;
            // The two control characters end the label and the point, so that neighbouring texts
            // do not run into each other before hashing.
            for (const Ordinal &point : placePoints(tab.groupBy))
                drawn += point.label.value_or(QString()) + u'\x1f' + point.formattedLabel + u'\x1e';
            // The hash becomes a fourth part, as in "places:cities:all:1f". placePoints() reads
            // only the kind and the scope, so the tab still finds its points.
            tab.groupBy += u':' + QString::number(qHash(drawn), 16);
        }
        shown.append(QVariant::fromValue(tab));
    }
    return shown;
}

// The new tabs are stored before the signal, so a slot that reads m_charts already sees them.
void DeliveryController::retellCharts()
{
    const QVariantList now = tabs();
    if (now == m_charts)
        return;
    m_charts = now;
    Q_EMIT chartsChanged();
}

// Reads the kind and scope out of the group: "places:quarters:chosen:1f" means the chosen
// quarters, and a scope other than "chosen" means all. Places without deliveries are left out even
// when chosen, so the result can be empty.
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
        // Text that is not a number parses as 0, and the place is then skipped like one without
        // deliveries.
        const qint64 count = place.detail.toLongLong();
        if (count <= 0)
            continue;
        if (chosenOnly && std::none_of(chosen.cbegin(), chosen.cend(), [&place](const FilterChoice &c) {
                return c.id == place.id;
            }))
            continue;
        // A city named Douala with code DLA and 12 deliveries gets the label "DLA", the title
        // "Douala" and the formatted label "Douala - 12".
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

// Takes the list's statistics query without the city, quarter and payment method filters, so the
// charts loaded with it do not narrow by those three.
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

// Returns a key that tells one chart from another and a function that gives its points when
// called. Nothing is requested until run is called.
ChartFetch DeliveryController::chart(const QString &group, int shopId, const QString &dateType) const
{
    ChartFetch fetch;
    if (group.startsWith(kPlaces)) {
        // The points are taken now and copied into run, which then needs neither the controller
        // nor the held lists.
        const QList<Ordinal> points = placePoints(group);
        fetch.key = group;
        // The formatted labels contain the counts, so a changed count gives another key.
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
    if (!m_list->filterByDate && asked.contains(u"date_end"_s))
        asked.set(u"date_end"_s, QString());
    fetch.key = QString::fromUtf8(asked.toJson().dump());
    // This method is const but statisticsPoints() takes a non-const pointer. Only the const
    // statisticsQuery() is called through it.
    QPointer<DeliveryController> self(const_cast<DeliveryController *>(this));
    // The query is built again when run is called, so the request carries the real date_end and
    // not the blank one used for the key.
    fetch.run = [self, group, shopId, dateType]() { return statisticsPoints(self, group, shopId, dateType); };
    return fetch;
}

// The pointer and the strings come by value, which keeps them alive in the coroutine while the
// request waits. self is used only before that wait, to build the payload.
QCoro::Task<std::optional<QList<Ordinal>>> DeliveryController::statisticsPoints(
    QPointer<DeliveryController> self, QString group, qint64 shopId, QString dateType)
{
    if (!self)
        co_return std::nullopt;
    const Json payload = self->statisticsQuery(group, shopId, dateType).toJson();
    // A refused reply and an exception while sending or reading both end as nullopt, but only the
    // exception is logged.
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

// The number in each card is matched with statusTab to mark the selected one: 3 selects Delivered,
// and a number that is not in the table selects none.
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
