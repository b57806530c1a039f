/*
 * Keeps a shop's visit list and its filter, and turns visit statistics into chart points. Opening
 * a page or pulling it down leads to loadData, which starts a new search and hands over to
 * fetchShopViews for one page at a time. The list and the statistics read the same status and date
 * filter, while the search text and the paging record serve the list alone. The tabs methods only
 * describe charts; their points come from the coroutine that statisticsFetch wraps. Coroutines can
 * resume after the state has moved on, so the list's fetch checks both the controller and the
 * search number before it writes.
 */
#include "features/shop/controllers/ViewController.h"

#include "core/Required.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "providers/ViewProvider.h"

#include <QPointer>
#include <QVariantMap>
#include <QtDebug>

using namespace Qt::StringLiterals;

// The creation time stays as the text received and is read only in formatDate, so a visit with an
// unreadable date still enters the list.
Visit Visit::fromJson(const JsonIn &in)
{
    Visit v;
    v.id = in.whole(u"id");
    v.cityId = in.whole(u"city_id");
    v.typeId = in.whole(u"type_id");
    v.countryId = in.whole(u"country_id");
    v.type = in.anyText(u"type");
    v.latitude = in.coordOpt(u"latitude");
    v.longitude = in.coordOpt(u"longitude");
    v.createdAt = in.anyText(u"created_at");
    return v;
}

QString Visit::formatDate() const
{
    const std::optional<MicroDateTime> at = parseDateTime(createdAt);
    if (!at)
        return createdAt;
    // A time marked as UTC is moved to the local zone; one without that mark is shown with the
    // hour it came with.
    const QDateTime t = at->isUtc() ? at->dateTime.toLocalTime() : at->dateTime;
    return formatDateToShortLocale(t, currentLanguageCode());
}

namespace {

// Both the requests and filterKey write their dates through this helper, so the key and the query
// show a date in the same form.
QString viewDateText(const QDateTime &at)
{
    return dateTimeText(MicroDateTime(at));
}

// The ids travel as the text of a JSON array, not as an array value: the single status 3 becomes
// the string [3].
QString statusesText(const QList<qint64> &statuses)
{
    Json list = Json::array();
    for (qint64 s : statuses)
        list.append(Json(s));
    return QString::fromUtf8(list.dump());
}

Pagination firstVisitsPage(qint64 routeShopId, const QString &term)
{
    Pagination p;
    p.shopId = routeShopId;
    p.orderBy = u"updated_at"_s;
    p.term = term;
    return p;
}

} // namespace

// The list identifies a visit by its id, which is what lets fetchShopViews update a visit that
// arrives twice instead of adding it again.
ViewController::ViewController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_views([](const Visit &v) { return v.id; })
{
    required(m_uses.visits, "ViewController::visits");
    // now() reads m_uses, so this can run only once the dependencies are in place. Both ends start
    // equal, and the range has no effect until filterByDate is on.
    m_dateStart = this->now();
    m_dateEnd = m_dateStart;
}

ViewController::~ViewController() = default;

QDateTime ViewController::now() const
{
    return m_uses.now ? m_uses.now() : QDateTime::currentDateTime();
}

// Ids start at 1, so 0 means no current shop. With a current shop of 4 and a route shop of 7 the
// result is 4; with 0 and 7 it is 7.
qint64 ViewController::pageShopId(qint64 routeShopId) const
{
    const qint64 current = m_uses.currentShopId ? m_uses.currentShopId() : 0;
    return current >= 1 ? current : routeShopId;
}

bool ViewController::offline() const
{
    return m_uses.offline && m_uses.offline();
}

// The filter must be complete before loadData, because fetchShopViews builds its query from these
// members as soon as it starts.
void ViewController::openPage(const QVariantMap &params)
{
    bool ok = false;
    const qint64 routeShop = params.value(u"shop_id"_s).toString().toLongLong(&ok);
    // A missing or unreadable shop id becomes 0, and pageShopId can still replace it with the
    // current shop.
    const qint64 routeShopId = ok ? routeShop : 0;
    if (m_uses.loadStaff)
        m_uses.loadStaff(routeShopId);
    const QString status = params.value(u"status"_s).toString();
    if (!status.isEmpty()) {
        const qint64 n = status.toLongLong(&ok);
        if (ok)
            setStatuses({ n });
    }
    const std::optional<MicroDateTime> start = parseDateTime(params.value(u"date_start"_s).toString());
    // The end date is looked at only when the start date reads. A start alone moves dateStart but
    // does not switch the filter on.
    if (start) {
        setDateStart(start->dateTime.toLocalTime());
        const std::optional<MicroDateTime> end = parseDateTime(params.value(u"date_end"_s).toString());
        if (end) {
            setDateEnd(end->dateTime.toLocalTime());
            setFilterByDate(true);
        }
    }
    // Two ids go on from here: the route's shop seeds the paging record, while the visits and the
    // staff are asked for the shop that pageShopId chose.
    const qint64 shopId = pageShopId(routeShopId);
    loadData(routeShopId, shopId);
    if (m_uses.fetchStaff)
        m_uses.fetchStaff(shopId);
}

void ViewController::pullToRefresh(qint64 routeShopId, qint64 shopId)
{
    if (m_uses.refreshShop)
        m_uses.refreshShop();
    loadData(routeShopId, shopId);
}

void ViewController::setIsLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT changed();
}

void ViewController::setPagination(const Pagination &pagination)
{
    m_pagination = pagination;
    Q_EMIT changed();
}

void ViewController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT changed();
}

void ViewController::setFilterByDate(bool on)
{
    if (on == m_filterByDate)
        return;
    m_filterByDate = on;
    Q_EMIT changed();
}

void ViewController::setDateStart(const QDateTime &at)
{
    m_dateStart = at;
    Q_EMIT changed();
}

void ViewController::setDateEnd(const QDateTime &at)
{
    m_dateEnd = at;
    Q_EMIT changed();
}

void ViewController::setStatuses(const QList<qint64> &statuses)
{
    m_statuses = statuses;
    Q_EMIT changed();
}

// QML sees the statuses as a list of int, while the controller stores qint64; this pair of methods
// converts between them.
QList<int> ViewController::statusList() const
{
    return QList<int>(m_statuses.cbegin(), m_statuses.cend());
}

void ViewController::setStatusList(const QList<int> &statuses)
{
    setStatuses(QList<qint64>(statuses.cbegin(), statuses.cend()));
}

// Holds the statuses, and the dates only while the date filter is on, so moving a date with the
// filter off leaves the key as it was. The search text is left out because the statistics request
// does not send it.
QString ViewController::filterKey() const
{
    QString key = statusesText(m_statuses);
    if (m_filterByDate)
        key += u'|' + viewDateText(m_dateStart) + u'|' + viewDateText(m_dateEnd);
    return key;
}

void ViewController::searchShopViewsFromServer(qint64 shopId)
{
    startDetached(fetchShopViews(shopId), u"Loading the visits"_s);
}

void ViewController::loadData(qint64 routeShopId, qint64 shopId)
{
    // The number has to change before the new request starts: a reply still on its way carries the
    // old number and is recognised by it.
    ++m_search;
    m_views.clear();
    m_pagination = firstVisitsPage(routeShopId, m_searchText);
    // A page of the earlier search may still be awaited: it no longer holds
    // the list back, and is dropped when it comes.
    m_isLoading = false;
    Q_EMIT changed();
    searchShopViewsFromServer(shopId);
}

QCoro::Task<> ViewController::fetchShopViews(qint64 shopId)
{
    // A paging record whose `to` is 0 has no page left to ask for. The loading flag allows one
    // request at a time within a search.
    if (m_pagination.to == 0 || m_isLoading)
        co_return;
    QPointer<ViewController> self(this);
    // Copied into the coroutine's frame so that it can be compared with m_search after the wait.
    const int search = m_search;
    setIsLoading(true);
    Json query = m_pagination.toJson();
    query.set(u"api", Json(u"true"_s));
    // The shop comes from the argument, since the record of a first page holds the route's shop,
    // which may be another one.
    query.set(u"shop", Json(QString::number(shopId)));
    query.set(u"shop_id", Json(QString::number(shopId)));
    if (m_filterByDate) {
        query.set(u"date_start", Json(viewDateText(m_dateStart)));
        query.set(u"date_end", Json(viewDateText(m_dateEnd)));
    }
    query.set(u"statuses", Json(statusesText(m_statuses)));
    auto asking = m_uses.visits->getViews<Visit>(std::move(query));
    const ApiResult<Page<Visit>> reply = co_await asking;
    if (!self)
        co_return;
    // This test comes before the loading flag is cleared: by now the flag belongs to the newer
    // search, and clearing it would let a second request for the same page through.
    if (search != m_search) {
        // An earlier search's page: the new search's own request goes on.
        co_return;
    }
    setIsLoading(false);
    // A refused request leaves the list and the paging record as they were, so the next call asks
    // for the same page again.
    if (!reply.ok())
        co_return;
    if (reply->meta) {
        Pagination next = m_pagination.following(reply->meta);
        next.shopId = shopId;
        m_pagination = next;
    }
    for (const Visit &v : reply->data)
        m_views.upsert(v);
    Q_EMIT changed();
}

// Each range ends at `now` and starts at a midnight. On Wednesday the 15th, day_of_week gives 1 -
// 3 = -2 days, so Monday the 13th; week and day_of_month give the 1st of the month, and month
// gives 1 January. Groupings such as product match no period and get no range.
std::optional<std::pair<QDateTime, QDateTime>> ViewController::periodRange(
    const QString &period, const QDateTime &now)
{
    const QDate today = now.date();
    QDate from;
    if (period == u"hour" || period == u"day")
        from = today;
    else if (period == u"day_of_week")
        from = today.addDays(1 - today.dayOfWeek());
    else if (period == u"day_of_month" || period == u"week")
        from = QDate(today.year(), today.month(), 1);
    else if (period == u"month")
        from = QDate(today.year(), 1, 1);
    else
        return std::nullopt;
    return std::pair { QDateTime(from, QTime(0, 0), now.timeSpec()), now };
}

// The parameters are taken by value because groupBy is still needed after the wait. No member is
// touched once the reply is there, so this coroutine needs no guard on the controller.
QCoro::Task<std::optional<QList<Ordinal>>> ViewController::searchViewProductsStatisticsFromServer(
    QString groupBy, std::optional<qint64> shopId, QString dateType)
{
    // A new paging record keeps the statistics independent of how far the visit list has been
    // paged.
    Pagination fresh;
    Json query = fresh.toJson();
    if (!m_statuses.isEmpty())
        query.set(u"statuses", Json(statusesText(m_statuses)));
    if (shopId) {
        query.set(u"shop", Json(QString::number(*shopId)));
        query.set(u"shop_id", Json(QString::number(*shopId)));
    }
    query.set(u"group_by", Json(groupBy));
    // The user's date filter wins over the period. Without it, grouping by product with dateType
    // hour covers today, while grouping by hour with an empty dateType falls back to groupBy and
    // covers today too.
    std::optional<std::pair<QDateTime, QDateTime>> range;
    if (m_filterByDate)
        range = std::pair { m_dateStart, m_dateEnd };
    else
        range = periodRange(dateType.isEmpty() ? groupBy : dateType, now());
    if (range) {
        query.set(u"date_start", Json(viewDateText(range->first)));
        query.set(u"date_end", Json(viewDateText(range->second)));
    }
    if (m_statuses.isEmpty())
        query.set(u"statuses", Json(u"[]"_s));

    Provider::Request request;
    request.payload = std::move(query);
    auto asking = Provider::send(endpoints::view::getViewsStatistics, std::move(request));
    const ApiReply reply = co_await asking;
    if (!reply.ok()) {
        const std::optional<QList<Ordinal>> none;
        co_return none;
    }
    const JsonIn root = reply.json();
    if (!root.isArray())
        root.typeError(u"", u"expected a list of rows"_s);
    QList<Ordinal> points;
    for (qsizetype i = 0; i < root.size(); ++i) {
        const JsonIn row = root.at(i);
        const JsonIn count = row.member(u"count");
        if (count.kind() != Json::Kind::Integer)
            row.typeError(u"count", u"expected a whole number"_s);
        const QString countText = count.textForm();
        // Rows without visits give no point, so a chart can have fewer points than the reply has
        // rows.
        if (countText.toDouble() <= 0)
            continue;
        Ordinal p;
        p.label = Ordinal::getLabel(groupBy, row.member(u"label"));
        p.title = Ordinal::getLabel(groupBy, row.member(u"title"));
        p.total = countText.toDouble();
        // A title of Monday with a count of 12 reads "Monday - 12".
        p.formattedLabel = p.title + u" - "_s + countText;
        p.count = countText.toLongLong();
        points.append(p);
    }
    const std::optional<QList<Ordinal>> result(std::move(points));
    co_return result;
}

// filterKey goes into the key only; the request reads the filter in force when it runs. Callers
// should therefore pass the current filterKey. Grouping by hour for shop 7 with an empty dateType
// and the filter key [3] gives views_statistics|hour|7||[3].
ChartFetch ViewController::statisticsFetch(
    const QString &groupBy, qint64 shopId, const QString &dateType, const QString &filterKey) const
{
    ChartFetch fetch;
    fetch.key = u"views_statistics|"_s + groupBy + u'|' + QString::number(shopId) + u'|' + dateType + u'|'
        + filterKey;
    QPointer<ViewController> self(const_cast<ViewController *>(this));
    // The captures live in the lambda object, not in the coroutine's frame. They are read before
    // the wait only, and that has to stay so unless the lambda is sure to outlive the task.
    fetch.run = [self, groupBy, shopId, dateType]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
        if (!self) {
            const std::optional<QList<Ordinal>> none;
            co_return none;
        }
        auto asking = self->searchViewProductsStatisticsFromServer(groupBy, shopId, dateType);
        std::optional<QList<Ordinal>> points = co_await asking;
        co_return points;
    };
    return fetch;
}

QVariantList ViewController::tabsContents(
    const QString &periodName, const QString &groupBy, qint64 shopId) const
{
    Q_UNUSED(shopId)
    // Titled by the English period's key ("Today Shop Views"), translated
    // whole: the period translated first and an English suffix read
    // "Aujourd'hui Shop Views" in French.
    const auto chart = [&](const char *suffix, const QString &by, const QString &dateType) {
        return QVariant::fromValue(ChartTab {
            .title = tr_(periodName + QString::fromLatin1(suffix)), .groupBy = by, .dateType = dateType });
    };
    // The first chart is grouped by the period itself and needs no dateType. The other three are
    // grouped by item, so they pass the period as dateType for periodRange to find their dates.
    return {
        chart(" Shop Views", groupBy, QString()),
        chart(" Products Views", u"product"_s, groupBy),
        chart(" Collections Views", u"collection"_s, groupBy),
        chart(" Promotions Views", u"promotion"_s, groupBy),
    };
}

QVariantList ViewController::tabsDashboard(qint64 shopId) const
{
    const QString shop = QString::number(shopId);
    const auto period = [&](const char *name, const QString &groupBy, const QString &innerKey) {
        return QVariant::fromValue(ChartPeriod { .title = tr_(name),
            .groupBy = groupBy,
            .innerKey = innerKey,
            .charts = tabsContents(QString::fromLatin1(name), groupBy, shopId) });
    };
    // The second argument must be a name that periodRange knows, or the charts lose their date
    // range. For shop 7 the inner key of Today is hour7; the other periods have an empty one.
    return {
        period("Today", u"hour"_s, u"hour"_s + shop),
        period("Week", u"day_of_week"_s, QString()),
        period("Month", u"day_of_month"_s, QString()),
        period("Year", u"month"_s, QString()),
    };
}

#include "moc_ViewController.cpp"
