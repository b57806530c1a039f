#include "features/import/controllers/DataImport.h"

#include "controllers/data/StoreRecords.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonError.h"
#include "core/messages/Detached.h"
#include "database/objectbox/Attribute.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/ExpenseCategory.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/ShopType.h"
#include "database/objectbox/Supplier.h"
#include "features/import/controllers/DataImportIds.h"
#include "features/import/controllers/DataImportKinds.h"
#include "models/Attribute.h"
#include "models/Category.h"
#include "models/City.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Customer.h"
#include "models/ExpenseCategory.h"
#include "models/Feature.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/ShopType.h"
#include "models/Supplier.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/EndpointTable.h"
#include "providers/Provider.h"

#include <QPointer>
#include <QtDebug>

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace dataimport;

namespace {

// A server that keeps announcing a next page cannot keep a step going for ever.
constexpr int kImportMostPages = 10000;

// Page 1 of the step, its page size and the shop; the rest as a fresh
// paging record has it ("to" 1, by id, newest first).
Pagination importFirstPage(int step, qint64 shopId)
{
    Pagination p;
    p.perPage = DataImport::stepRow(step).perPage;
    p.shopId = shopId;
    return p;
}

ImportModel importRowOf(int step, qint64 shopId)
{
    ImportModel row;
    row.title = QString::fromLatin1(DataImport::stepRow(step).title);
    row.meta = importFirstPage(step, shopId);
    row.tappable = DataImport::stepRow(step).tappable;
    return row;
}

// The reply's paging record: read from "meta", or from the top level for the
// categories; none at all ends the step.
template<class P> Pagination importNextPage(const P &page)
{
    Pagination next;
    if (page.meta)
        next = *page.meta;
    else
        next.to = 0;
    next.my = true;
    return next;
}

// Of a page's records, the keys of those whose stored row waits to be sent
// (marked, or in the outbox's `marks`): no server copy is written over them.
// A row this run delivered lost its mark then, unless it was changed again
// here since. Read in the transaction that writes the page, so a row saved
// while the step ran is seen.
template<class E, class R>
QSet<QString> importWaitingAmong(
    objectstore::Store &store, std::int64_t shopId, const QList<R> &records, const QSet<QString> &marks)
{
    using K = Kind<E>;
    QSet<QString> waiting;
    QStringList keys;
    keys.reserve(records.size());
    for (const R &record : records)
        keys.append(K::keyOf(record));
    if (keys.isEmpty())
        return waiting;
    // Of each stored row only the fields its checks look at are read.
    objectstore::Box<E> &rows = store.box<E>();
    rows.raw().find(rows.query(K::ofShop(shopId) && K::withKeys(keys)).spec(),
        [&](std::int64_t, const objectstore::RecordView &v) {
            const typename K::Row row(v);
            const QString key = K::key(row);
            if (K::marked(row) || marks.contains(key))
                waiting.insert(key);
        });
    return waiting;
}

QSet<QString> importMarks(const ImportOutbox &outbox, const QString &kind)
{
    const QStringList keys = outbox.keys(kind);
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// The stored lines of the orders under `references`: an order from the
// server brings all its lines, and a removed order leaves none.
void importDropLines(objectstore::Store &store, const QStringList &references)
{
    // The reference's index names them: nothing of the stored lines is held
    // in memory, however large the shop.
    store.box<objectbox::OrderProduct>()
        .query(objectbox::OrderProduct_::reference.oneOf(references))
        .remove();
}

// The shop's products and collections kept here under keys of their own
// that no stored listing of the shop offers any more: the listing that
// offered one was delivered and the server's copy, under the server's id,
// took its place. Those a waiting listing still offers stay.
void importDropKeptOffered(objectstore::Store &store, std::int64_t shopId)
{
    QSet<QString> offered;
    for (const objectbox::Sell &row :
        store.box<objectbox::Sell>().query(objectbox::Sell_::shopId.equals(shopId)).find())
        if (row.typeId < 1)
            offered.insert(row.uid);
    const auto dropKept = [&](auto &box, const auto &rows) {
        std::vector<std::int64_t> gone;
        for (const auto &row : rows)
            if (row.id && !row.uid.isEmpty() && idOfOwnKey(row.uid) == 0 && !offered.contains(row.uid))
                gone.push_back(*row.id);
        for (const std::int64_t id : gone)
            box.remove(id);
    };
    auto &products = store.box<objectbox::Product>();
    dropKept(products, products.query(objectbox::Product_::shopId.equals(shopId)).find());
    auto &collections = store.box<objectbox::Collection>();
    dropKept(collections, collections.query(objectbox::Collection_::shopId.equals(shopId)).find());
}

// What the worker made of one page: the next page to ask, the store ids of
// the records written, or why nothing was written.
struct ImportPageWritten
{
    std::optional<QString> unreadable; // the reply does not read as a page
    bool stalled = false; // its next page does not move on
    Pagination next;
    std::vector<std::int64_t> ids;
};

QString importEndpointName(const Endpoint &row)
{
    return QString::fromLatin1(row.provider) + u'.' + QString::fromLatin1(row.operation);
}

QString importRefusalText(const ApiRefusal &refusal)
{
    if (refusal.offline())
        return tr_(QStringLiteral("The server could not be reached."));
    return refusal.errorMessage();
}

} // namespace

// ---- The rows ---------------------------------------------------------------

int ImportRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ImportRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ImportModel &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Title:
        return tr_(row.title);
    case Loading:
        return row.loading;
    case Done:
        return row.done;
    case To:
        return double(row.meta.to);
    case Total:
        return double(row.meta.total);
    case Progress:
        return row.meta.total > 0 ? std::min(1.0, double(row.meta.to) / double(row.meta.total)) : 0.0;
    case Tappable:
        return row.tappable;
    case Message:
        return row.message.isEmpty() ? QStringLiteral(" ") : row.message;
    default:
        return {};
    }
}

QHash<int, QByteArray> ImportRows::roleNames() const
{
    return { { Title, "title" }, { Loading, "loading" }, { Done, "done" }, { To, "to" }, { Total, "total" },
        { Progress, "progress" }, { Tappable, "tappable" }, { Message, "message" } };
}

void ImportRows::reset(QList<ImportModel> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ImportRows::update(int i, const std::function<void(ImportModel &)> &change)
{
    if (i < 0 || i >= m_rows.size())
        return;
    change(m_rows[i]);
    Q_EMIT dataChanged(index(i), index(i));
}

// ---- The run ----------------------------------------------------------------

DataImport::DataImport(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_outbox(m_uses.outbox)
{
}

DataImport::~DataImport()
{
    *m_alive = false;
}

void DataImport::open(int shopId)
{
    // This shop's page again: it shows the run under way.
    if (m_busy && shopId == m_shopId)
        return;
    if (m_busy) {
        // Another shop's page: the run under way ends at its next safe point
        // (after the record being sent or the page being written, never in
        // the middle of one, so what it leaves unsent stays marked and goes
        // with the next run of that shop), and this shop's starts afresh.
        *m_alive = false;
        m_alive = std::make_shared<bool>(true);
        m_busy = false;
        m_running = false;
        m_saving.clear();
        m_delivered.clear();
    }
    m_shopId = shopId;
    QList<ImportModel> rows;
    for (int i = 0; i < StepCount; ++i)
        rows.append(importRowOf(i, m_shopId));
    m_rows.reset(std::move(rows));
    m_summary.clear();
    Q_EMIT changed();
    start();
}

void DataImport::start()
{
    if (m_busy || m_shopId <= 0 || !m_uses.store)
        return;
    startDetached(run(), QStringLiteral("The data import"));
}

void DataImport::stop()
{
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT changed();
}

void DataImport::tap(int index)
{
    if (m_busy || index < 0 || index >= m_rows.rows().size() || !m_rows.at(index).tappable)
        return;
    qCDebug(lcImport).noquote() << QStringLiteral("on tap ") + QString::number(index);
    startDetached(retry(index), QStringLiteral("The data import's retry"));
}

void DataImport::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT changed();
}

void DataImport::setSaving(const QString &text)
{
    m_saving = text;
    Q_EMIT changed();
}

void DataImport::resetRow(int step)
{
    m_rows.update(step, [&](ImportModel &row) {
        row.loading = false;
        row.done = false;
        row.meta = importFirstPage(step, m_shopId);
        row.message.clear();
        row.sent = 0;
        row.refused = 0;
        row.pulled = 0;
    });
}

QCoro::Task<> DataImport::run()
{
    if (m_busy)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    m_delivered.clear();
    m_summary.clear();
    for (int i = 0; i < StepCount; ++i)
        resetRow(i);
    co_await saveData();
    if (!*alive)
        co_return;
    co_await loadData();
    if (!*alive)
        co_return;
    summarise();
    setBusy(false);
    Q_EMIT finished();
}

QCoro::Task<> DataImport::retry(int index)
{
    if (m_busy)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    m_delivered.remove(index);
    // Products go on from the page that failed; after a whole step, and for
    // stocks and orders, the step starts again from its first page.
    if (index != Products || m_rows.at(index).message.isEmpty())
        resetRow(index);
    m_rows.update(index, [](ImportModel &row) {
        row.meta.to = 1;
        row.loading = true;
        row.done = false;
        row.message.clear();
        row.sent = 0;
        row.refused = 0;
    });
    co_await pushKind(index);
    if (!*alive)
        co_return;
    co_await pullStep(index);
    if (!*alive)
        co_return;
    m_rows.update(index, [](ImportModel &row) {
        row.loading = false;
        row.done = true;
    });
    summarise();
    setBusy(false);
    Q_EMIT finished();
}

void DataImport::summarise()
{
    int sent = 0;
    int refused = 0;
    int pulled = 0;
    for (const ImportModel &row : m_rows.rows()) {
        sent += row.sent;
        refused += row.refused;
        pulled += row.pulled;
    }
    m_summary = tr_("Sent: @sent, refused: @refused, pulled: @pulled",
        { { QStringLiteral("sent"), sent }, { QStringLiteral("refused"), refused },
            { QStringLiteral("pulled"), pulled } });
    Q_EMIT changed();
}

// ---- The steps --------------------------------------------------------------

const DataImport::StepRow &DataImport::stepRow(int step)
{
    using D = DataImport;
    // In step order, which is the pull's: parents before the kinds that name
    // them. A kept kind is keyed (its stored form given), so that a record
    // changed here and waiting to be sent is not written over.
    static const StepRow rows[StepCount] = {
        { "Shop", "", 20, false, [](D &d, int) { return d.pullShop(); } },
        { "Attributes", "/attributes", 500, false,
            [](D &d, int s) { return d.pullPages<Attribute, void>(s, false); } },
        { "Features", "/features", 500, false,
            [](D &d, int s) { return d.pullPages<Feature, void>(s, false); } },
        { "Categories", "/categories", 50, false,
            [](D &d, int s) { return d.pullPages<Category, void>(s, false); } },
        { "Shop Categories", "/types", 50, false,
            [](D &d, int s) { return d.pullPages<ShopType, void>(s, false); } },
        { "Countries", "/countries", 50, false,
            [](D &d, int s) { return d.pullPages<Country, void>(s, false); } },
        { "Cities", "/cities", 50, false, [](D &d, int s) { return d.pullPages<City, void>(s, false); } },
        // Nothing is cleared.
        { "Customers", "/customers", 50, false,
            [](D &d, int s) { return d.pullPages<Customer, objectbox::Customer>(s, false); },
            [](D &d, int s) { return d.pushEach<Customer, objectbox::Customer>(s, d.m_uses.sendCustomer); },
            "Saving customer", 1 },
        { "Suppliers", "/suppliers", 50, false,
            [](D &d, int s) { return d.pullPages<Supplier, void>(s, false); } },
        // A tap on the row goes on from the page that failed, clearing nothing.
        // Listings send their product or collection (texts of their own).
        { "Products", "", 25, true,
            [](D &d, int s) { return d.pullPages<Sell, objectbox::Sell>(s, d.m_running); },
            [](D &d, int s) { return d.pushEach<Sell, objectbox::Sell>(s, {}); }, "", 8 },
        { "Stocks", "/shop/stocks", 25, true,
            [](D &d, int s) { return d.pullPages<Stock, objectbox::Stock>(s, true); },
            [](D &d, int s) { return d.pushEach<Stock, objectbox::Stock>(s, d.m_uses.sendStock); },
            "Saving stock", 7 },
        { "Orders", "/orders", 30, true,
            [](D &d, int s) { return d.pullPages<Order, objectbox::SaleOrder>(s, true); },
            [](D &d, int s) { return d.pushEach<Order, objectbox::SaleOrder>(s, d.m_uses.sendOrder); },
            "Saving order", 3 },
        { "Purchases", "/purchases", 30, false,
            [](D &d, int s) { return d.pullPages<Purchase, objectbox::Purchase>(s, true); },
            [](D &d, int s) { return d.pushEach<Purchase, objectbox::Purchase>(s, d.m_uses.sendPurchase); },
            "Saving purchase", 5 },
        { "Supplies", "/batches", 30, false,
            [](D &d, int s) { return d.pullPages<Batch, objectbox::Batch>(s, true); },
            [](D &d, int s) { return d.pushEach<Batch, objectbox::Batch>(s, d.m_uses.sendSupply); },
            "Saving supply", 9 },
        { "Expense Categories", "/expense_categories", 30, false,
            [](D &d, int s) { return d.pullPages<ExpenseCategory, void>(s, false); } },
        { "Expenses", "/expenses", 30, false,
            [](D &d, int s) { return d.pullPages<Expense, objectbox::Expense>(s, true); },
            [](D &d, int s) { return d.pushEach<Expense, objectbox::Expense>(s, d.m_uses.sendExpense); },
            "Saving expense", 6 },
        { "Administrators", "/administrators", 30, false,
            [](D &d, int s) {
                qCDebug(lcImport, "Administrators");
                return d.pullPages<Administrator, objectbox::Administrator>(s, true);
            } },
        { "Branches", "/warehouses", 30, false,
            [](D &d, int s) {
                qCDebug(lcImport, "Warehouses");
                return d.pullPages<Warehouse, objectbox::Warehouse>(s, true);
            },
            [](D &d, int s) { return d.pushEach<Warehouse, objectbox::Warehouse>(s, d.m_uses.sendBranch); },
            "Saving branch", 2 },
        { "Promotions", "/promotions", 30, false,
            [](D &d, int s) { return d.pullPages<Promotion, objectbox::Promotion>(s, true); },
            [](D &d, int s) {
                return d.pushEach<Promotion, objectbox::Promotion>(s, d.m_uses.sendPromotion);
            },
            "Saving promotion", 10 },
        { "Deliveries", "/deliveries", 30, false,
            [](D &d, int s) { return d.pullPages<Delivery, objectbox::Delivery>(s, true); },
            [](D &d, int s) { return d.pushEach<Delivery, objectbox::Delivery>(s, d.m_uses.sendDelivery); },
            "Saving deliveries", 4 },
    };
    return rows[step];
}

// ---- The push ---------------------------------------------------------------

QCoro::Task<> DataImport::saveData()
{
    const std::shared_ptr<bool> alive = m_alive;
    // In the rows' push order: customers and branches first, as the records
    // that follow may name them.
    std::vector<int> order;
    for (int step = 0; step < StepCount; ++step)
        if (stepRow(step).push)
            order.push_back(step);
    std::ranges::stable_sort(order, {}, [](int step) { return stepRow(step).pushRank; });
    for (const int step : order) {
        co_await pushKind(step);
        if (!*alive)
            co_return;
    }
}

QCoro::Task<> DataImport::pushKind(int step)
{
    const std::shared_ptr<bool> alive = m_alive;
    const auto push = stepRow(step).push;
    if (!push)
        co_return;
    const Tally tally = co_await push(*this, step);
    if (!*alive || (tally.sent == 0 && tally.refused == 0))
        co_return;
    m_rows.update(step, [&](ImportModel &row) {
        row.sent += tally.sent;
        row.refused += tally.refused;
        if (row.refused > 0)
            row.message = tr_(
                "@count not sent, kept for the next import", { { QStringLiteral("count"), row.refused } });
    });
}

template<class R, class E>
QCoro::Task<DataImport::Tally> DataImport::pushEach(int step, std::function<QCoro::Task<bool>(R)> send)
{
    using K = Kind<E>;
    Tally tally;
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const QString kind = QString::fromUtf16(K::name);
    // The rows that wait, found on a worker from the few fields that tell:
    // every row of a large shop is looked at, and only those are read whole.
    auto finding = onWorker([store, shopId = m_shopId, marks = importMarks(m_outbox, kind)] {
        std::vector<std::int64_t> waiting;
        objectstore::Box<E> &rows = store->box<E>();
        rows.raw().find(
            rows.query(K::ofShop(shopId)).spec(), [&](std::int64_t id, const objectstore::RecordView &v) {
                const typename K::Row row(v);
                if (K::marked(row) || marks.contains(K::key(row)))
                    waiting.push_back(id);
            });
        return waiting;
    });
    const std::vector<std::int64_t> waiting = co_await std::move(finding);
    if (!*alive)
        co_return tally;
    for (const std::int64_t id : waiting) {
        // As it stands when its turn comes: a row removed since is not sent.
        const std::optional<E> stored = store->box<E>().get(id);
        if (!stored)
            continue;
        const E &row = *stored;
        const QString key = K::key(row);
        if (!K::marked(row) && !m_outbox.contains(kind, key))
            continue;
        bool delivered = false;
        try {
            R record = [&] {
                if constexpr (std::is_same_v<R, Warehouse>)
                    return R::fromObjectBox(row);
                else
                    return R::fromObjectBox(*store, row);
            }();
            std::function<QCoro::Task<bool>()> sendIt;
            if constexpr (std::is_same_v<R, Sell>) {
                // Only listings that carry their product or collection are sent.
                if (record.type == u"product" && record.product && m_uses.sendProduct) {
                    setSaving(tr_("Saving product"));
                    sendIt = [send = m_uses.sendProduct, product = *record.product] { return send(product); };
                } else if (record.type == u"collection" && record.collection && m_uses.sendCollection) {
                    setSaving(tr_("Saving collection"));
                    sendIt = [send = m_uses.sendCollection, collection = *record.collection] {
                        return send(collection);
                    };
                } else {
                    continue;
                }
            } else {
                if (!send)
                    continue;
                setSaving(tr_(stepRow(step).saving));
                sendIt = [send, record] { return send(record); };
            }
            QCoro::Task<bool> sending = sendIt();
            const bool taken = co_await std::move(sending);
            if (!*alive)
                co_return tally;
            if (taken) {
                if constexpr (K::staysMarked) {
                    // The mark follows what the server confirmed: the row as
                    // it was sent loses it; a row changed since (or replaced
                    // by the server's copy) is left as it stands, so a second
                    // change made here stays waiting and no pull writes over it.
                    store->inOneTransaction([&] {
                        std::optional<E> after = store->box<E>().get(*row.id);
                        if (after && *after == row) {
                            after->unsaved = 0;
                            store->box<E>().put(*after);
                        }
                    });
                    delivered = true;
                } else {
                    // Taken: the stored copy is the server's now, under the
                    // same store id, unless the kind's send put it elsewhere.
                    const std::optional<E> after = store->box<E>().get(*row.id);
                    delivered = !after || !K::marked(*after);
                }
            }
        } catch (const std::exception &e) {
            qCWarning(lcImport).noquote()
                << QStringLiteral("import: sending") << kind << QStringLiteral("failed:") << e.what();
            if (!*alive)
                co_return tally;
        }
        setSaving(QString());
        if (delivered) {
            ++tally.sent;
            m_outbox.clear(kind, key);
            if (K::staysMarked)
                m_delivered[step].insert(key);
        } else {
            ++tally.refused;
            // Marked, so that it is sent again even when its own marker
            // cannot tell (an edit of a record the server knows).
            m_outbox.mark(kind, key);
        }
    }
    co_return tally;
}

// ---- The pull ---------------------------------------------------------------

QCoro::Task<> DataImport::loadData()
{
    const std::shared_ptr<bool> alive = m_alive;
    m_running = true;
    Q_EMIT changed();
    for (int step = 0; step < StepCount; ++step) {
        if (!m_running)
            break;
        m_rows.update(step, [](ImportModel &row) {
            row.loading = true;
            row.done = false;
        });
        co_await pullStep(step);
        if (!*alive)
            co_return;
        m_rows.update(step, [](ImportModel &row) {
            row.loading = false;
            row.done = true;
        });
    }
    m_running = false;
    Q_EMIT changed();
}

QCoro::Task<> DataImport::pullStep(int step)
{
    try {
        co_await stepRow(step).pull(*this, step);
    } catch (const std::exception &e) {
        // A reply or a stored record that does not read: the step ends, says
        // so, and the run goes on with the next.
        qCWarning(lcImport).noquote()
            << QStringLiteral("import: step") << QString::fromLatin1(stepRow(step).title)
            << QStringLiteral("failed:") << e.what();
        m_rows.update(step, [](ImportModel &row) {
            row.message = tr_(QStringLiteral("An unknown error occurred. Please try again."));
        });
    }
}

QCoro::Task<> DataImport::pullShop()
{
    const std::shared_ptr<bool> alive = m_alive;
    auto asking = Provider::fetch<Shop>(endpoints::shop::getShop, { .ids = { QString::number(m_shopId) } });
    const ApiResult<Shop> reply = co_await std::move(asking);
    if (!*alive)
        co_return;
    if (!reply.ok()) {
        const QString why = importRefusalText(reply.refusal());
        m_rows.update(ShopStep, [&](ImportModel &row) { row.message = why; });
        co_return;
    }
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const Shop shop = reply.value();
    auto writing = onWorker([store, shop] {
        shop.toObjectBox(*store);
        return true;
    });
    co_await std::move(writing);
    qCDebug(lcImport, "shop save");
    if (*alive)
        m_rows.update(ShopStep, [](ImportModel &row) { ++row.pulled; });
}

template<class R, class E> QCoro::Task<> DataImport::pullPages(int step, bool clears)
{
    constexpr bool keyed = !std::is_void_v<E>;
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    QString kind;
    if constexpr (keyed)
        kind = QString::fromUtf16(Kind<E>::name);
    ReceivedIds received;
    bool complete = false;
    bool unsure = false;
    const auto refuse = [this, step](const ApiRefusal &refusal) {
        qCDebug(lcImport).noquote() << QStringLiteral("error getting") << refusal.statusText;
        const QString why = importRefusalText(refusal);
        m_rows.update(step, [&](ImportModel &row) {
            // After what the push said of the same kind.
            row.message = row.message.isEmpty() ? why : row.message + u'\n' + why;
        });
    };
    for (int n = 0; n < kImportMostPages; ++n) {
        const Pagination asked = m_rows.at(step).meta;
        if (asked.to == 0) {
            complete = true;
            break;
        }
        Json query = asked.toJson();
        const QString shop = QString::number(m_shopId);
        query.set(u"shop", Json(shop));
        query.set(u"shop_id", Json(shop));
        query.set(u"my", Json(QStringLiteral("true")));
        // The reply is decoded on the worker that writes it: one hop a page,
        // the records read and written while they are still warm.
        using Reply = std::conditional_t<std::is_same_v<R, Category>, FlatPage<R>, Page<R>>;
        const Endpoint &endpoint
            = std::is_same_v<R, Sell> ? endpoints::sell::getSells : endpoints::home::getData;
        Provider::Request request { .payload = query };
        if constexpr (!std::is_same_v<R, Sell>)
            request.path = QString::fromLatin1(stepRow(step).path);
        auto asking = Provider::send(endpoint, std::move(request));
        const ApiReply reply = co_await std::move(asking);
        if (!*alive)
            co_return;
        std::optional<ApiRefusal> refusal;
        if (!reply.ok())
            refusal = ApiRefusal::of(reply);
        else if (!reply.doc)
            refusal = unreadableReply(reply, importEndpointName(endpoint), QStringLiteral("not JSON"));
        if (refusal) {
            refuse(*refusal);
            break;
        }
        // One page is written on a worker in one transaction, record after
        // record in the reply's order, past the rows that wait to be sent.
        QSet<QString> marks;
        if constexpr (keyed)
            marks = importMarks(m_outbox, kind);
        const qsizetype most = pageBounds::mostFor(query);
        auto writing = onWorker([store, reply, asked, shopId = m_shopId, marks, most]() {
            (void)shopId; // read only for a kind kept by key
            ImportPageWritten out;
            Page<R> page;
            try {
                page = ReplyReader<Reply>::read(reply.json(), most);
            } catch (const JsonError &e) {
                out.unreadable = QString::fromUtf8(e.what());
                return out;
            }
            out.next = importNextPage(page);
            // A next page that does not move on would be asked for ever.
            if (out.next.to != 0 && out.next.page <= asked.page && asked.currentPage > 0) {
                out.stalled = true;
                return out;
            }
            std::vector<std::int64_t> &ids = out.ids;
            store->inOneTransaction([&] {
                // Run again from the start when the store had to grow, on the
                // same records: the one change a write makes to its record (an
                // order's new local keys) holds as well for the second try.
                ids.clear();
                QSet<QString> waiting;
                if constexpr (keyed)
                    waiting = importWaitingAmong<E>(*store, shopId, page.data, marks);
                for (R &record : page.data) {
                    if constexpr (keyed) {
                        if (waiting.contains(Kind<E>::keyOf(record)))
                            continue;
                    }
                    if constexpr (std::is_same_v<R, Administrator>) {
                        hub::storeMember(*store, record);
                        ids.push_back(record.id);
                    } else if constexpr (keyed) {
                        if constexpr (std::is_same_v<R, Order>)
                            importDropLines(*store, { record.reference });
                        // The server's copy waits for nothing here, whatever
                        // it echoes of the mark a change was sent with.
                        if constexpr (Kind<E>::staysMarked)
                            record.unsaved = 0;
                        // A row not stored (none: its write failed) leaves the
                        // old copy, which the clearing must then keep.
                        const E written = record.toObjectBox(*store);
                        ids.push_back(written.id.value_or(-1));
                    } else {
                        record.toObjectBox(*store);
                        ids.push_back(0);
                    }
                }
            });
            return out;
        });
        ImportPageWritten done = co_await std::move(writing);
        if (!*alive)
            co_return;
        if (done.unreadable) {
            refuse(unreadableReply(reply, importEndpointName(endpoint), *done.unreadable));
            break;
        }
        if (done.stalled) {
            m_rows.update(step, [](ImportModel &row) {
                row.message = tr_(QStringLiteral("An unknown error occurred. Please try again."));
            });
            break;
        }
        const Pagination next = done.next;
        const std::vector<std::int64_t> &written = done.ids;
        if (!*alive)
            co_return;
        for (const std::int64_t id : written) {
            if (id < 0)
                unsure = true;
            received.insert(id);
        }
        m_rows.update(step, [&](ImportModel &row) {
            row.meta = next;
            row.pulled += int(written.size());
        });
    }
    if constexpr (keyed) {
        if (clears && complete && !unsure) {
            received.seal();
            co_await clearUnreceived<E>(step, std::move(received));
        }
    }
}

template<class E> QCoro::Task<> DataImport::clearUnreceived(int step, ReceivedIds received)
{
    using K = Kind<E>;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const QString kind = QString::fromUtf16(K::name);
    // The outbox is read right before the worker reads the rows, in the one
    // transaction that removes them: a row marked since the step began is
    // seen as waiting and kept.
    auto clearing = onWorker([store, received = std::move(received), marks = importMarks(m_outbox, kind),
                                 delivered = m_delivered.value(step), shopId = m_shopId] {
        std::uint64_t removed = 0;
        store->inOneTransaction([&] {
            removed = 0;
            std::vector<std::int64_t> gone;
            QStringList goneKeys;
            // The shop's rows one at a time: a large shop is never held whole,
            // and a row the pull wrote is passed over before it is read.
            objectstore::Box<E> &rows = store->box<E>();
            rows.raw().find(
                rows.query(K::ofShop(shopId)).spec(), [&](std::int64_t id, const objectstore::RecordView &v) {
                    if (received.contains(id))
                        return;
                    const typename K::Row row(v);
                    const QString key = K::key(row);
                    const bool waits = K::marked(row) || marks.contains(key);
                    // A row this run delivered and not changed since goes too:
                    // the server's copy came under the server's key. So does a
                    // row whose mark went with an earlier run's delivery, when
                    // that run's pull failed or the program stopped before it.
                    if (!waits && (K::known(row) || delivered.contains(key) || K::staysMarked)) {
                        gone.push_back(id);
                        goneKeys.append(key);
                    }
                });
            if (!gone.empty()) {
                constexpr auto id = objectstore::queryProperty<&E::id>();
                removed = store->box<E>().query(id.oneOf(std::span<const std::int64_t>(gone))).remove();
                // An order goes with its lines.
                if constexpr (std::is_same_v<E, objectbox::SaleOrder>)
                    importDropLines(*store, goneKeys);
            }
            if constexpr (std::is_same_v<E, objectbox::Sell>)
                importDropKeptOffered(*store, shopId);
        });
        return removed;
    });
    const std::uint64_t removed = co_await std::move(clearing);
    if (removed > 0)
        qCDebug(lcImport).noquote()
            << QStringLiteral("import: %1 %2 no longer on the server removed").arg(removed).arg(kind);
}

#include "moc_DataImport.cpp"
