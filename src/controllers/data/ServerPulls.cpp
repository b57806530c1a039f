// The shop's reference lists pulled from the server, every page of them.

#include "controllers/DataController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/PullLimits.h"
#include "controllers/data/StoreRecords.h"
#include "core/i18n/Translator.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/StaffStore.h"
#include "platform/Log.h"
#include "providers/AdministratorProvider.h"
#include "providers/CustomerProvider.h"
#include "providers/ExpenseProvider.h"
#include "providers/SellProvider.h"
#include "providers/StockProvider.h"
#include "providers/WarehouseProvider.h"

#include <QPointer>
#include <QtDebug>
#include <algorithm>

#include <functional>
#include <utility>

namespace {

using pulls::morePagesAfter;
using pulls::mostPages;
using pulls::rowsPerPage;

using Pair = std::pair<const char *, QString>;

// Builds a fresh query for one page, with the page number sent as text like the other values. The
// keys are bare pointers that are not copied when a Pair is, so they must be string literals or
// live as long as the pull.
Json queryOf(const QList<Pair> &pairs, qint64 page)
{
    Json query = Json::object();
    for (const auto &[key, value] : pairs)
        query.set(QLatin1String(key), Json(value));
    query.set(u"page", Json(QString::number(page)));
    return query;
}

// Every row of every page, in the server's order; none when a page is
// refused (no status, outside 2xx, or a body that does not read), so that a
// failed pull changes no list.
template<class R>
QCoro::Task<std::optional<QList<R>>> pullAll(
    std::function<QCoro::Task<ApiResult<Page<R>>>(Json)> ask, QList<Pair> pairs, QString what)
{
    QList<R> rows;
    qint64 page = 1;
    // One turn asks one page. The loop ends early on the last page; its bound only matters to a
    // server that keeps announcing more.
    for (int n = 0; n < mostPages; ++n) {
        const Json query = queryOf(pairs, page);
        QCoro::Task<ApiResult<Page<R>>> asking = ask(query);
        const ApiResult<Page<R>> reply = co_await std::move(asking);
        if (!reply.ok()) {
            qCInfo(lcControllers).noquote()
                << QStringLiteral("Pulling %1 stopped at page %2").arg(what).arg(page);
            co_return std::nullopt;
        }
        rows.append(reply->data);
        // The row count passed is this page's, not the total, so an empty page ends the pull even
        // when its paging record names a next one.
        if (!morePagesAfter(reply->meta, page, reply->data.size()))
            break;
        // The server's own number is followed, not page + 1. After asking page 1, a record naming
        // page 2 leads to 2; after asking 3, one still naming 3 has ended the loop above. The
        // record is present here, as morePagesAfter is false without it.
        page = reply->meta->page;
        // Reached only when a further page is due. At n = 999 the thousandth page has been read,
        // so its rows and all before it are given up. A list of exactly 1000 pages leaves through
        // the break above and is kept.
        if (n + 1 == mostPages) {
            // Not the whole list: like a failed page, it changes no list.
            qCWarning(lcControllers).noquote()
                << QStringLiteral("Pulling %1 stopped after %2 pages: the server announces more")
                       .arg(what)
                       .arg(mostPages);
            co_return std::nullopt;
        }
    }
    co_return rows;
}

// Runs pullAll with the list's loading and error state set around it. The rows are not put into
// the list: the caller does that. nullopt means a refused pull or a hub that is gone, and the
// caller tells the two apart by its own QPointer.
template<class R>
QCoro::Task<std::optional<QList<R>>> pullInto(QPointer<DataController> hub, HubList<R> *list,
    std::function<QCoro::Task<ApiResult<Page<R>>>(Json)> ask, QList<Pair> pairs, QString what)
{
    list->setLoading(true);
    QCoro::Task<std::optional<QList<R>>> pulling = pullAll<R>(std::move(ask), std::move(pairs), what);
    std::optional<QList<R>> rows = co_await std::move(pulling);
    // The list is a member of the hub, so this check must come before any use of the pointer after
    // the wait.
    if (!hub)
        co_return std::nullopt;
    list->setLoading(false);
    // A pull that succeeds also clears the error an earlier one left.
    list->setError(rows ? QString() : tr_(QStringLiteral("An unknown error occurred. Please try again.")));
    co_return rows;
}

} // namespace

// Pulls the staff in a fixed order: missing roles first, then the hub's list, then, when saving,
// the store, and last the removal of members the server did not list. A refused pull stops before
// any of these.
QCoro::Task<> DataController::getAdministratorsFromServer(qint64 shopId, bool save)
{
    QPointer<DataController> self(this);
    const QString shop = QString::number(shopId);
    // The lambda captures a copy of the server handle, not this, because pullAll goes on asking
    // for pages even when the hub is destroyed meanwhile.
    QCoro::Task<std::optional<QList<Administrator>>> pulling = pullInto<Administrator>(
        self, &m_administrators,
        [server = m_servers.staff](Json q) { return server->getAdministrators(std::move(q)); },
        { { "shop_id", shop }, { "per_page", QString::number(rowsPerPage) } }, QStringLiteral("staff"));
    const std::optional<QList<Administrator>> rows = co_await std::move(pulling);
    if (!self || !rows)
        co_return;
    // The roles the members carry that the staff roles list lacks join it,
    // so that members read back from the store keep their roles.
    for (const Administrator &a : *rows)
        for (const Role &role : a.roles)
            if (std::none_of(m_staffRoles.cbegin(), m_staffRoles.cend(),
                    [&](const Role &r) { return r.id == role.id; }))
                m_staffRoles.append(role);
    for (const Administrator &a : *rows)
        addAdministrator(a);
    if (save) {
        // Storing is awaited before anything is removed: a failed write throws out of here, so no
        // stored member is dropped after it.
        QCoro::Task<> storing = hub::storeEach(m_store, *rows);
        co_await std::move(storing);
        if (!self)
            co_return;
        // These ids must cover the whole staff, as a member missing here is deleted from the
        // store. That is why pullAll gives no rows at all rather than the pages it got before a
        // refusal.
        QList<qint64> listed;
        for (const Administrator &a : *rows)
            listed.append(a.id);
        QCoro::Task<> dropping = dropStaffNotListed(shopId, std::move(listed));
        co_await std::move(dropping);
    }
}

// Removes the shop's stored members whose ids are not in `listed`, first from the store, then from
// the hub. With 4, 8 and one without an id stored and [4, 9] listed, only 8 goes. An empty
// `listed` removes every stored member of the shop that has a positive id.
QCoro::Task<> DataController::dropStaffNotListed(qint64 shopId, QList<qint64> listed)
{
    QPointer<DataController> self(this);
    std::shared_ptr<objectstore::Store> store = m_store;
    if (!store)
        co_return;
    // Everything is captured by value, so the worker needs nothing from the hub. It returns only
    // the ids the store really removed, and the hub's list is changed after the wait, off the
    // worker.
    auto drop = [store, shopId, listed] {
        QList<qint64> dropped;
        for (const objectbox::Administrator &member : objectbox::getShopAdministrators(*store, shopId)) {
            const qint64 id = member.id.value_or(0);
            // A member without a server id is not the server's to list.
            if (id > 0 && !listed.contains(id) && store->box<objectbox::Administrator>().remove(id))
                dropped.append(id);
        }
        return dropped;
    };
    QCoro::Task<QList<qint64>> dropping = hub::onWorker(std::move(drop));
    const QList<qint64> dropped = co_await std::move(dropping);
    if (!self || dropped.isEmpty())
        co_return;
    // Only the stored members go from the hub's list too: the signed-in
    // person's own record (an owner is no listed member) stays.
    for (const qint64 id : dropped)
        removeAdministrator(id);
    qCInfo(lcControllers).noquote() << QStringLiteral(
        "staff: %1 members the server no longer lists were removed here")
                                           .arg(dropped.size());
}

// Calls pullAll directly, not pullInto, so no loading flag or error is set for the branches: a
// refused pull shows only in the log.
QCoro::Task<> DataController::getWarehousesFromServer(qint64 shopId, bool save)
{
    QPointer<DataController> self(this);
    const QString shop = QString::number(shopId);
    std::function<QCoro::Task<ApiResult<Page<Warehouse>>>(Json)> ask
        = [server = m_servers.branches](Json q) { return server->getWarehouses<Warehouse>(std::move(q)); };
    QCoro::Task<std::optional<QList<Warehouse>>> pulling = pullAll<Warehouse>(std::move(ask),
        { { "shop_id", shop }, { "per_page", QString::number(rowsPerPage) } }, QStringLiteral("branches"));
    const std::optional<QList<Warehouse>> rows = co_await std::move(pulling);
    if (!self || !rows)
        co_return;
    for (const Warehouse &w : *rows)
        addWarehouse(w);
    // Unlike the staff pull, saving here removes no stored branch that the server has stopped
    // listing.
    if (save) {
        QCoro::Task<> storing = hub::storeEach(m_store, *rows);
        co_await std::move(storing);
    }
}

// Adds the pulled listings to the hub without emptying the list first, and has no save step of its
// own.
QCoro::Task<> DataController::getSellsFromServer(qint64 shopId)
{
    QPointer<DataController> self(this);
    QCoro::Task<std::optional<QList<Sell>>> pulling = pullInto<Sell>(
        self, &m_sells, [server = m_servers.sells](Json q) { return server->getSells(std::move(q)); },
        { { "shop_id", QString::number(shopId) }, { "available", QStringLiteral("1") },
            { "per_page", QString::number(rowsPerPage) } },
        QStringLiteral("listings"));
    const std::optional<QList<Sell>> rows = co_await std::move(pulling);
    if (!self || !rows)
        co_return;
    for (const Sell &s : *rows)
        addSell(s);
}

// This request names the shop "shop", where the staff, branch, listing and stock pulls send
// "shop_id".
QCoro::Task<> DataController::getCustomersFromServer(qint64 shopId)
{
    QPointer<DataController> self(this);
    QCoro::Task<std::optional<QList<Customer>>> pulling = pullInto<Customer>(
        self, &m_customers,
        [server = m_servers.customers](Json q) { return server->getCustomers<Customer>(std::move(q)); },
        { { "shop", QString::number(shopId) }, { "available", QStringLiteral("1") },
            { "per_page", QString::number(rowsPerPage) } },
        QStringLiteral("customers"));
    const std::optional<QList<Customer>> rows = co_await std::move(pulling);
    if (!self || !rows)
        co_return;
    for (const Customer &c : *rows)
        addCustomer(c);
    // Comes after the loop, so it runs once for the whole pull and not for each customer.
    m_customers.refresh();
}

// The same shop id goes out under both names, "shop_id" and "shop".
QCoro::Task<> DataController::getExpensesCategoriesFromServer(qint64 shopId)
{
    QPointer<DataController> self(this);
    const QString shop = QString::number(shopId);
    QCoro::Task<std::optional<QList<ExpenseCategory>>> pulling = pullInto<ExpenseCategory>(
        self, &m_expenseCategories,
        [server = m_servers.expenses](
            Json q) { return server->getCategories<ExpenseCategory>(std::move(q)); },
        { { "shop_id", shop }, { "shop", shop }, { "available", QStringLiteral("1") },
            { "with_count", QStringLiteral("1") }, { "per_page", QString::number(rowsPerPage) } },
        QStringLiteral("expense categories"));
    const std::optional<QList<ExpenseCategory>> rows = co_await std::move(pulling);
    if (!self || !rows)
        co_return;
    for (const ExpenseCategory &c : *rows)
        addExpenseCategory(c);
}

namespace {

// The branches' ids as a JSON array without spaces: [3,7].
QString branchIdsText(const QList<Warehouse> &branches)
{
    // A branch without an id is written as null and keeps its place: ids 3, none and 7 give
    // [3,null,7].
    QStringList ids;
    for (const Warehouse &w : branches)
        ids.append(w.id ? QString::number(*w.id) : QStringLiteral("null"));
    return u'[' + ids.join(u',') + u']';
}

} // namespace

// Pulls the stocks matching `term`, adds them to the hub and returns the same rows. An empty
// result can mean no match, a refused pull or a hub that is gone; the caller cannot tell which.
QCoro::Task<QList<Stock>> DataController::getStocksFromServer(
    qint64 shopId, QString term, QList<Warehouse> branches)
{
    QPointer<DataController> self(this);
    QList<Pair> pairs { { "term", term }, { "shop_id", QString::number(shopId) },
        { "available", QStringLiteral("1") }, { "per_page", QString::number(rowsPerPage) } };
    // Without branches the parameter is left out altogether, not sent as an empty array.
    if (!branches.isEmpty())
        pairs.append({ "warehouses", branchIdsText(branches) });
    // From here on every way out must clear this flag while the hub lives. pullInto is not used,
    // so this method does it itself.
    setLoadingStocks(true);
    std::function<QCoro::Task<ApiResult<Page<Stock>>>(Json)> ask
        = [server = m_servers.stocks](Json q) { return server->getStocks(std::move(q)); };
    QCoro::Task<std::optional<QList<Stock>>> pulling
        = pullAll<Stock>(std::move(ask), std::move(pairs), QStringLiteral("stocks"));
    std::optional<QList<Stock>> rows;
    // An exception from the request would skip the reset below and leave the stocks shown as
    // loading; the flag is cleared first and the exception then passed on.
    try {
        rows = co_await std::move(pulling);
    } catch (...) {
        if (self)
            setLoadingStocks(false);
        throw;
    }
    if (!self)
        co_return QList<Stock>();
    // Comes before the check of the rows, so that a refused pull ends the loading state too.
    setLoadingStocks(false);
    if (!rows)
        co_return QList<Stock>();
    for (const Stock &st : *rows)
        addStock(st);
    const QList<Stock> out = *rows;
    co_return out;
}
