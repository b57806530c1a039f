// ListFrame: the work of a workflow list that reads no record of its kind
// (filters, chips, queries, charts, exports, paging), compiled once rather
// than in every kind's ListController.

#include "controllers/workflow/ListController.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "models/Ordinal.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "providers/Provider.h"

#include <QtDebug>

namespace workflowlist {
// Shown by tellRefused when a refusal brings no message of its own and is not an offline one. The
// English text doubles as the translation key, since it goes through tr_ there.
const QString kUnknownError = QStringLiteral("An unknown error occurred. Please try again.");

namespace {
// Compared whole and with its case against a reply body, so any other wording does not count.
const QByteArray kInsufficient = QByteArrayLiteral("INSUFFICIENT_FUNDS");

// Builds the filter value as JSON array text in the order the choices were made. With texts set it
// takes each choice's label, otherwise its sent value; an empty list gives an empty array, which
// filterQuery avoids by leaving such keys out.
QString idArray(const QList<FilterChoice> &choices, bool texts)
{
    Json out = Json::array();
    for (const FilterChoice &c : choices)
        out.append(texts ? Json(c.label) : Json(c.sent));
    return QString::fromUtf8(out.dump());
}

QString numberArray(const QList<qint64> &values)
{
    Json out = Json::array();
    for (qint64 v : values)
        out.append(Json(v));
    return QString::fromUtf8(out.dump());
}

// Payment methods travel as their codes, kept as the choice's label.
bool sendsTexts(const FilterKey &key)
{
    // The test is on the filter's picker, not its key, so a filter under another key that uses
    // this picker also sends labels.
    return QLatin1String(key.picker) == QLatin1String("payment_method");
}
} // namespace

// Recognises a refusal that arrived with a success status: a 200 whose body is the bare code, with
// or without surrounding whitespace, matches, while a 402 with the same body does not. A refusal
// without a status is never a match.
bool insufficientFunds(const ApiRefusal &refusal)
{
    return refusal.status && *refusal.status >= 200 && *refusal.status <= 299
        && refusal.bytes.trimmed() == kInsufficient;
}
} // namespace workflowlist

ListFrame::ListFrame(ListDependencies uses)
    : m_uses(std::move(uses))
{
    // The clock is called without a check, so currentTime must be supplied. Both ends take one
    // reading and so start out equal; they only narrow a query once filterByDate is set.
    dateStart = m_uses.currentTime();
    dateEnd = dateStart;
}

ListFrame::~ListFrame() = default;

// Offline, the total comes from the local paging, as the server's count does not describe what is
// on screen. Without a data controller the frame counts as online.
qint64 ListFrame::shownTotal() const
{
    return m_uses.data && m_uses.data->isOffline() ? localPagination.total : pagination.total;
}

// The callback is optional, so a frame nobody listens to still works.
void ListFrame::tell(Change change) const
{
    if (changed)
        changed(change);
}

// Takes a reference to one of the frame's own flags and announces only a real change, so setting a
// flag twice does not notify twice.
void ListFrame::setFlag(bool &flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    tell(Change::Flags);
}

MessageService *ListFrame::messages() const
{
    return m_uses.messages ? m_uses.messages : MessageService::instance();
}

QString ListFrame::currency() const
{
    return m_uses.shops ? m_uses.shops->currentShop().currencyCode : QString();
}

// Copies the filters with the person's branch rights into a value that later edits to the frame do
// not touch. Without isShopAdmin every branch is allowed, and without a shop controller the own
// branch is 0.
ListFilters ListFrame::snapshot() const
{
    ListFilters f;
    f.search = search;
    f.statuses = statuses;
    f.chosen = chosen;
    f.filterByDate = filterByDate;
    f.dateStart = dateStart;
    f.dateEnd = dateEnd;
    f.statusTab = statusTab;
    f.allBranches = m_uses.isShopAdmin ? m_uses.isShopAdmin() : true;
    f.ownBranch = m_uses.shops ? m_uses.shops->currentAdministrator().warehouseId : 0;
    if (m_uses.chosenBranches)
        f.chosenBranches = m_uses.chosenBranches();
    return f;
}

// 0 stands for no fixed branch and is given to those who may see all of them; the others get their
// own branch.
qint64 ListFrame::newRecordBranch() const
{
    const ListFilters f = snapshot();
    return f.allBranches ? 0 : f.ownBranch;
}

// Replaces the server's and the local paging together, so both go back to their first state with
// the same order and search term. The term is copied from search, so a caller that changes the
// search must do so before this call.
void ListFrame::resetPaging()
{
    pagination = Pagination();
    pagination.perPage = rules().serverPageSize;
    pagination.orderBy = QStringLiteral("updated_at");
    pagination.term = search;
    localPagination = Pagination();
    localPagination.perPage = rules().localPageSize;
    localPagination.orderBy = QStringLiteral("updated_at");
    localPagination.term = search;
    tell(Change::Paging);
}

void ListFrame::resetFilters()
{
    resetFiltersKeeping(rules().keptOnReset);
}

// The kept keys protect the chosen filters and the statuses. The status tab and the date switch
// are cleared whatever the list holds, and the search follows its own rule, resetKeepsSearch.
void ListFrame::resetFiltersKeeping(const QStringList &kept)
{
    chosen.removeIf([&kept](const auto &entry) { return !kept.contains(entry.key()); });
    // The statuses live in their own list rather than in chosen, so they need their own check
    // against the kept keys.
    if (!kept.contains(u"statuses"))
        statuses.clear();
    if (!rules().resetKeepsSearch)
        search.clear();
    statusTab = noStatus;
    filterByDate = false;
    filterByStatus = false;
    // A reset also ends a page request that never came back.
    setFlag(m_fetching, false);
    // Must come after the search was cleared, or the new paging would carry the old term.
    resetPaging();
    tell(Change::Filters);
}

void ListFrame::toggle(const QString &key, const FilterChoice &choice)
{
    // The lookup creates an entry for a new key. It is dropped again below if the list ends up
    // empty, so chosen holds no empty lists after a toggle.
    QList<FilterChoice> &list = chosen[key];
    const qsizetype at = list.indexOf(choice);
    if (at >= 0)
        list.removeAt(at);
    else {
        // A choice can differ in a field such as its image and still be the same one. Matching on
        // id and label takes it off instead of adding a second copy.
        bool removed = false;
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list.at(i).id == choice.id && list.at(i).label == choice.label) {
                list.removeAt(i);
                removed = true;
                break;
            }
        if (!removed)
            list.append(choice);
    }
    if (list.isEmpty())
        chosen.remove(key);
    tell(Change::Filters);
}

// Choosing a status twice takes it off again: from an empty list, 3 gives {3} and another 3 gives
// an empty list. Paging is left alone here, while removeChip resets it.
void ListFrame::toggleStatus(qint64 status)
{
    if (statuses.contains(status))
        statuses.removeAll(status);
    else
        statuses.append(status);
    tell(Change::Filters);
}

QList<ListFrame::Chip> ListFrame::chips() const
{
    QList<Chip> out;
    // Tabs below -1 get no status chip, so the "Today" tab, -10, is shown through the date range
    // instead, where the kind has a date chip.
    if (rules().singleStatus && statusTab >= -1)
        out.append({ QStringLiteral("status"),
            rules().statusLabel ? rules().statusLabel(statusTab) : QString::number(statusTab), statusTab,
            rules().statusColor ? rules().statusColor(statusTab) : QString() });
    // The chosen statuses in their colours, then the date range, then the
    // other filters in the kind's order.
    for (qint64 status : statuses)
        out.append({ QStringLiteral("statuses"),
            rules().statusLabel ? rules().statusLabel(status) : QString::number(status), status,
            rules().statusColor ? rules().statusColor(status) : QString() });
    if (rules().dateChip && filterByDate) {
        const QString language = m_uses.language ? m_uses.language() : QStringLiteral("en");
        out.append({ QStringLiteral("date"),
            formatDateToLocale(dateStart, language, false) + QStringLiteral(" - ")
                + formatDateToLocale(dateEnd, language, false),
            0 });
    }
    for (const FilterKey &key : rules().filters) {
        const QString name = QString::fromLatin1(key.key);
        // The statuses already have their chips from above. A chipless filter is only hidden here;
        // filterQuery still sends it.
        if (name == u"statuses" || rules().chipless.contains(name))
            continue;
        // A filter with a chip title shows it translated before the label, joined by a hyphen; one
        // without shows the label alone.
        const QString prefix = QLatin1String(key.chip).isEmpty()
            ? QString()
            : tr_(QString::fromLatin1(key.chip)) + QStringLiteral("-");
        for (const FilterChoice &c : chosen.value(name))
            out.append({ name, prefix + c.label, c.id, QString(), c.image });
    }
    return out;
}

// Takes the key and id that chips() put on the chip. Every choice of that filter with the same id
// goes, and paging starts over because the result set has changed. The id is ignored for the
// status and date chips.
void ListFrame::removeChip(const QString &key, qint64 id)
{
    if (key == u"status")
        statusTab = noStatus;
    else if (key == u"date") {
        // The dates stay, for the next one chosen; "Today" goes with them.
        filterByDate = false;
        if (statusTab == -10)
            statusTab = noStatus;
    } else if (key == u"statuses")
        statuses.removeAll(id);
    else {
        // Indexing with an unknown key adds an empty list, which the check below removes again.
        QList<FilterChoice> &list = chosen[key];
        list.removeIf([id](const FilterChoice &c) { return c.id == id; });
        if (list.isEmpty())
            chosen.remove(key);
    }
    resetPaging();
    tell(Change::Filters);
}

// Turns the filters into query keys. An unused filter is left out, except for the statuses of a
// kind without a single status, which go out as an empty array.
QueryMap ListFrame::filterQuery() const
{
    QueryMap query;
    if (filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(dateEnd));
    }
    for (const FilterKey &key : rules().filters) {
        const QString name = QString::fromLatin1(key.key);
        if (name == u"statuses") {
            if (!statuses.isEmpty())
                query.set(name, workflowlist::numberArray(statuses));
            continue;
        }
        const QList<FilterChoice> list = chosen.value(name);
        if (!list.isEmpty())
            query.set(name, workflowlist::idArray(list, workflowlist::sendsTexts(key)));
    }
    if (rules().singleStatus) {
        if (statusTab != noStatus)
            query.set(QStringLiteral("status"), statusTab);
    } else if (statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    // The kind's own hooks run last, so they see the common keys already in place and can add to
    // them.
    if (rules().statusTabKeys)
        rules().statusTabKeys(query, statusTab);
    if (rules().moreKeys)
        rules().moreKeys(query, snapshot());
    return query;
}

// The filters are set after the paging and shop keys, so they have the last word on a shared name.
// The shop travels under two names.
QueryMap ListFrame::listQuery(const Pagination &paging, qint64 shopId) const
{
    QueryMap query;
    query.setAll(paging.toJson());
    query.set(QStringLiteral("api"), QStringLiteral("true"));
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    const QueryMap filters = filterQuery();
    for (const auto &item : filters.items())
        query.set(item.first, item.second);
    return query;
}

QCoro::Task<bool> ListFrame::remove(qint64 id)
{
    if (!rules().remove)
        co_return false;
    // The flag is shared and copied before the wait, because the frame may be gone when the reply
    // arrives. From then on only locals are read, and a dead frame yields false even if the
    // deletion succeeded.
    const std::shared_ptr<bool> alive = m_alive;
    LoaderHandle loader = messages()->showLoader(true);
    auto deleting = Provider::send(*rules().remove, { .ids = { QString::number(id) } });
    const ApiReply reply = co_await deleting;
    loader.close();
    co_return *alive &&reply.ok();
}

// The server's own message comes first, then the offline notice, then the general text.
void ListFrame::tellRefused(const ApiRefusal &refusal) const
{
    MessageService *bar = messages();
    if (refusal.message)
        bar->showError(*refusal.message);
    else if (refusal.offline())
        // Nothing is queued: the step was not taken and the person says so.
        bar->showError(tr_(rules().actionNotSent));
    else
        bar->showError(tr_(workflowlist::kUnknownError));
}

QList<ChartTab> ListFrame::tabs() const
{
    QList<ChartTab> charts;
    for (const FilterKey &key : rules().filters) {
        const QString name = QString::fromLatin1(key.key);
        const qsizetype size = name == u"statuses" ? statuses.size() : chosen.value(name).size();
        // A breakdown needs at least two values to compare: one chosen value gives no tab, two
        // give one. Filters without a group have nothing to break down by.
        if (size < 2 || QLatin1String(key.group).isEmpty())
            continue;
        const QString title = tr_(QString::fromLatin1(key.title));
        charts.append({ title, title, QString::fromLatin1(key.group), QString() });
    }
    // A chosen range replaces the four fixed periods, since the range itself sets the window.
    if (filterByDate) {
        charts.append(dateRangeChart(dateStart, dateEnd));
        return charts;
    }
    const char *const periods[][2] = { { "Today", "hour" }, { "Week", "day_of_week" },
        { "Month", "day_of_month" }, { "Year", "month" } };
    for (int i = 0; i < 4; ++i)
        charts.append({ tr_(QString::fromLatin1(periods[i][0])), tr_(rules().periodTitles.value(i)),
            QString::fromLatin1(periods[i][1]), QString() });
    return charts;
}

// Uses a fresh Pagination, so the list's current page and search term do not reach the figures. A
// chosen date range wins over the window; otherwise dateType, or group when that is empty, sets
// where the window starts.
QueryMap ListFrame::statisticsQuery(const QString &group, qint64 shopId, const QString &dateType) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    for (const FilterKey &key : rules().filters) {
        const QString name = QString::fromLatin1(key.key);
        if (name == u"statuses") {
            if (!statuses.isEmpty())
                query.set(name, workflowlist::numberArray(statuses));
        } else if (!chosen.value(name).isEmpty()) {
            query.set(name, workflowlist::idArray(chosen.value(name), workflowlist::sendsTexts(key)));
        }
    }
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("group_by"), group);
    if (filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(dateEnd));
    } else {
        const QDateTime at = m_uses.currentTime();
        const QDateTime start = DateText::windowStart(dateType.isEmpty() ? group : dateType, at);
        // A group without a window gives an invalid start, and then no dates are sent at all.
        if (start.isValid()) {
            query.set(QStringLiteral("date_start"), DateText::of(start));
            query.set(QStringLiteral("date_end"), DateText::of(at));
        }
    }
    if (rules().singleStatus) {
        if (statusTab != noStatus)
            query.set(QStringLiteral("status"), statusTab);
    } else if (statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    return query;
}

// The texts are taken by value, so they stay valid while the coroutine waits. No value means the
// request failed, which differs from a list without points.
QCoro::Task<std::optional<QList<Ordinal>>> ListFrame::points(
    QString group, qint64 shopId, QString dateType) const
{
    // All that is needed from the frame and its rules is read before the wait; after it only these
    // locals are used.
    const Json payload = statisticsQuery(group, shopId, dateType).toJson();
    const QString code = currency();
    const auto label = rules().pointLabel ? rules().pointLabel : Ordinal::LabelOf(&Ordinal::getLabel);
    const bool counts = rules().countsPoints;
    try {
        auto sending = Provider::send(*rules().statistics, { .payload = payload });
        ApiReply reply = co_await sending;
        if (!reply.ok())
            co_return std::nullopt;
        co_return counts ? Ordinal::countsOf(reply.json(), group, label)
                         : Ordinal::pointsOf(reply.json(), group, code, label);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("statistics failed:") << e.what();
        co_return std::nullopt;
    }
}

// Pairs a key that identifies the request with a function that performs it later. For a running
// window, calls at 10:00:05 and 10:00:06 share a key as long as the start is the same. With a
// chosen range the end stays in the key, because there it is part of the question.
ChartFetch ListFrame::chart(const QString &group, qint64 shopId, const QString &dateType) const
{
    ChartFetch fetch;
    // A window that ends now is the same ask a moment later: its end, the
    // clock's second, is no part of the key (else every rebuild of a chart
    // would load it again).
    QueryMap asked = statisticsQuery(group, shopId, dateType);
    if (!filterByDate && asked.contains(QStringLiteral("date_end")))
        asked.set(QStringLiteral("date_end"), QString());
    fetch.key = QString::fromUtf8(asked.toJson().dump());
    const std::shared_ptr<bool> alive = m_alive;
    fetch.run = [this, alive, group, shopId, dateType]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
        // The fetch can be run long after it was made, so the flag is checked before the frame is
        // touched. The query is then built anew from the filters of that moment.
        if (!*alive)
            co_return std::nullopt;
        auto loading = points(group, shopId, dateType);
        std::optional<QList<Ordinal>> result = co_await loading;
        co_return result;
    };
    return fetch;
}

// The export follows the list on screen: the same filters, order and server paging, plus the
// download mark.
QString ListFrame::listExportUrl(qint64 shopId) const
{
    QueryMap query = listQuery(pagination, shopId);
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api") + rules().exportPath, query);
}

QString ListFrame::figuresExportUrl(qint64 shopId) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    // Grouped by day and given no dateType, so without a chosen range "day" also decides the
    // window.
    const QueryMap figures = statisticsQuery(QStringLiteral("day"), shopId);
    for (const auto &item : figures.items())
        query.set(item.first, item.second);
    query.set(QStringLiteral("download"), QStringLiteral("1"));
    return ExportUrl::build(m_uses.serviceBase, QStringLiteral("/api") + rules().figuresExportPath, query);
}
