/*
 * Stands between a kind's pages and its ListFrame: filters, paging and chips live in the frame,
 * and calls from the pages are passed on to it or turned into lists of variants. Changes come back
 * through the frame's callback, which attach() turns into this object's signals. Pages of records
 * and shop figures are asked for in detached tasks, so those calls return before the answer is
 * there. Since frame() dereferences a plain pointer, attach() has to run before nearly everything
 * else here.
 */
#include "controllers/workflow/WorkflowController.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/RecordRows.h"
#include "core/messages/Detached.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"

#include <algorithm>

WorkflowController::WorkflowController(QObject *parent)
    : QObject(parent)
{
}

// The kind's list goes first, with its callback.
WorkflowController::~WorkflowController() = default;

void WorkflowController::attach(ListFrame &frame, std::function<void()> recordChanged)
{
    // The frame is pointed to, not owned, and its callback captures this object, so the frame must
    // not report a change once the controller is gone.
    m_frame = &frame;
    m_recordChanged = std::move(recordChanged);
    frame.changed = [this](ListFrame::Change change) {
        switch (change) {
        case ListFrame::Change::Record:
            // The callback may be empty, and calling an empty std::function would throw.
            if (m_recordChanged)
                m_recordChanged();
            break;
        case ListFrame::Change::Flags:
            Q_EMIT flagsChanged();
            break;
        case ListFrame::Change::Filters:
            Q_EMIT filtersChanged();
            break;
        case ListFrame::Change::List:
            Q_EMIT listChanged();
            break;
        case ListFrame::Change::Total:
            Q_EMIT totalChanged();
            break;
        case ListFrame::Change::Paging:
            Q_EMIT pagingChanged();
            break;
        }
    };
}

void WorkflowController::setFilterByDate(bool on)
{
    setFilter(&ListFrame::filterByDate, on);
}

void WorkflowController::setDateStart(const QDateTime &at)
{
    setFilter(&ListFrame::dateStart, at);
}

void WorkflowController::setDateEnd(const QDateTime &at)
{
    setFilter(&ListFrame::dateEnd, at);
}

void WorkflowController::setSearch(const QString &text)
{
    // Setting the same text again stays silent; the date and tab setters emit filtersChanged even
    // for an unchanged value.
    if (frame().search != text)
        setFilter(&ListFrame::search, text);
}

void WorkflowController::setStatusTab(int tab)
{
    setFilter(&ListFrame::statusTab, qint64(tab));
}

QVariantList WorkflowController::statuses() const
{
    QVariantList out;
    for (qint64 v : frame().statuses)
        out.append(double(v));
    return out;
}

QVariantList WorkflowController::chips() const
{
    QVariantList out;
    for (const ListFrame::Chip &c : frame().chips()) {
        FilterChip chip { .kind = c.key, .index = double(c.id), .label = c.text, .image = c.image };
        // Without a colour of its own the chip keeps the default FilterChip gives it.
        if (!c.color.isEmpty())
            chip.color = c.color;
        out.append(QVariant::fromValue(chip));
    }
    return out;
}

void WorkflowController::setOpenState(int state)
{
    if (m_openState == state)
        return;
    m_openState = state;
    Q_EMIT openStateChanged();
}

int WorkflowController::listShopId(int routeShop) const
{
    const ShopController *shops = frame().uses().shops;
    // A current shop with an id of 1 or more wins over the route: current 3 and route 7 give 3,
    // while current 0, or no shop controller, gives 7.
    const qint64 current = shops ? shops->currentShop().id : 0;
    return int(current >= 1 ? current : routeShop);
}

void WorkflowController::start(int shopId)
{
    // The paging is reset before more() asks for a page, so that the request does not go on from
    // where the earlier list stopped.
    frame().resetPaging();
    if (frame().startsFromSelection()) {
        frame().dropUnselected(shopId);
        // Calls the kind's own refresh(), so the list is filled from the records at hand before
        // more() has its answer.
        refresh(shopId);
    }
    more(shopId);
}

// Writes the frame's fields directly instead of through the setters, so the views are told once at
// the end however many presets the route holds, and not at all when none could be read.
void WorkflowController::applyRoute(const QVariantMap &params)
{
    ListFrame &list = frame();
    bool given = false;
    bool whole = false;
    // " 3 " gives status 3; a missing, empty or non-numeric value leaves `whole` false and the
    // chosen statuses as they were.
    const qint64 status = params.value(QStringLiteral("status")).toString().trimmed().toLongLong(&whole);
    if (whole) {
        list.statuses = { status };
        given = true;
    }
    const QDateTime start
        = QDateTime::fromString(params.value(QStringLiteral("date_start")).toString(), Qt::ISODate);
    if (start.isValid()) {
        list.dateStart = start;
        // The end is read only after a valid start. A start alone is kept but leaves filterByDate
        // untouched, and an end alone is ignored.
        const QDateTime end
            = QDateTime::fromString(params.value(QStringLiteral("date_end")).toString(), Qt::ISODate);
        if (end.isValid()) {
            list.dateEnd = end;
            list.filterByDate = true;
        }
        given = true;
    }
    if (given)
        Q_EMIT filtersChanged();
}

void WorkflowController::more(int shopId)
{
    DataController *hub = frame().uses().data;
    // Without a hub the page is asked from the server, as when online.
    if (hub && hub->isOffline())
        startDetached(frame().loadLocal(shopId), frame().many() + QStringLiteral(": reading a local page"));
    else
        startDetached(
            frame().searchFromServer(shopId), frame().many() + QStringLiteral(": asking for a page"));
}

void WorkflowController::resetFilters()
{
    frame().resetFilters();
}

void WorkflowController::addFigureFlags(ShopFetchQuery &query) const
{
    query.today = true;
    query.week = true;
    query.month = true;
    query.year = true;
}

void WorkflowController::refreshFigures(int shopId)
{
    ShopController *shops = frame().uses().shops;
    // Ids below 1 stand for no shop, as in listShopId(), so nothing is asked for.
    if (!shops || shopId < 1)
        return;
    ShopFetchQuery query;
    query.refresh = true;
    // Virtual, so a kind can ask for other figures than the four periods set by default.
    addFigureFlags(query);
    if (frame().filterByDate) {
        query.dateStart = frame().dateStart;
        query.dateEnd = frame().dateEnd;
    }
    startDetached(shops->getShop(QString::number(shopId), query),
        frame().many() + QStringLiteral(": the shop's figures"));
}

void WorkflowController::toggleFilter(const QString &key, double id, double sent, const QString &label)
{
    // The ids come from QML as double and are cut to whole numbers here, so that they compare
    // exactly with those in the frame.
    frame().toggle(key, FilterChoice { .id = qint64(id), .sent = qint64(sent), .label = label });
}

void WorkflowController::toggleStatus(int status)
{
    frame().toggleStatus(status);
}

QVariantList WorkflowController::chosen(const QString &key) const
{
    QVariantList out;
    for (const FilterChoice &c : frame().chosen.value(key))
        out.append(QVariant::fromValue(c));
    return out;
}

void WorkflowController::removeChip(const QString &key, double id)
{
    frame().removeChip(key, qint64(id));
}

bool WorkflowController::can(const QString &action) const
{
    return frame().uses().allows(action, frame().resource());
}

QVariantList WorkflowController::tabs() const
{
    QVariantList out;
    for (const ChartTab &tab : frame().tabs())
        out.append(QVariant::fromValue(tab));
    return out;
}

void WorkflowController::keepOrders(const QVariantList &rows, bool store)
{
    DataController *hub = frame().uses().data;
    if (!hub)
        return;
    // The rows join the hub before the write starts, so that what is stored includes them. The
    // lambda holds the bare hub pointer and is meant for use during this call only.
    takeRecordRows<Order>(rows, [hub](const Order &order) { hub->addOrder(order); });
    if (store)
        startDetached(hub->writeOrdersToDB(), QStringLiteral("Storing the picked orders"));
}

QVariantList WorkflowController::shopStaff(int shopId) const
{
    QVariantList out;
    // Without a hub the list is empty, so a staff picker starts with no rows.
    if (DataController *hub = frame().uses().data)
        for (const Administrator &member : hub->administrators())
            if (member.shopId == shopId)
                out.append(QVariant::fromValue(member));
    return out;
}

QVariantList WorkflowController::chosenBranchIds() const
{
    QVariantList out;
    // Checked before it is called, as the branches come from a callback that may not be set; the
    // result is then empty.
    if (frame().uses().chosenBranches)
        for (const qint64 id : frame().uses().chosenBranches())
            out.append(double(id));
    return out;
}

#include "moc_WorkflowController.cpp"
