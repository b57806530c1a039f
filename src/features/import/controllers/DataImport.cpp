/*
 * Exchanges a shop's records with the server as a table of steps. run() first sends what waits
 * here, kind by kind in push rank order, then pulls every step in table order. Each step has one
 * row in ImportRows under the same index, which carries its paging, counts and message to the
 * view. The busy flag lets one run or retry go at a time. run(), retry() and the two loops hold a
 * copy of the shared alive flag and check it after their waits, because open() for another shop or
 * the destructor may have ended them meanwhile.
 */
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
#include "features/import/controllers/DataImportSteps.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Product.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Customer.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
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

// Page 1 of the step, its page size and the shop; the rest as a fresh
// paging record has it ("to" 1, by id, newest first).
Pagination importFirstPage(const DataImport::StepRow &step, qint64 shopId)
{
    Pagination p;
    p.perPage = step.perPage;
    p.shopId = shopId;
    return p;
}

// The title is kept untranslated; ImportRows::data() translates it each time it is read.
ImportModel importRowOf(const DataImport::StepRow &step, qint64 shopId)
{
    ImportModel row;
    row.title = QString::fromLatin1(step.title);
    row.meta = importFirstPage(step, shopId);
    row.tappable = step.tappable;
    return row;
}

} // namespace

namespace dataimport {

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
    // The keys that waiting listings, those with a type id below 1, still offer. One set serves
    // both products and collections.
    QSet<QString> offered;
    for (const objectbox::Sell &row :
        store.box<objectbox::Sell>().query(objectbox::Sell_::shopId.equals(shopId)).find())
        if (row.typeId < 1)
            offered.insert(row.uid);
    // A row goes only when it has a store id, has a key, idOfOwnKey() gives 0 for that key and no
    // waiting listing offers it. With "a" and "b" offered and such rows "a" and "c" stored, only
    // "c" is removed. The ids are gathered first and removed afterwards.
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

// The feed's endpoint row, for example, becomes "FeedProvider.getFeeds".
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

// The list is empty when the path has no place for the shop. stepPath() relies on that to decide
// whether to call arg(), which warns when a string has no place marker.
QStringList importIdsOf(const Endpoint &row, const QString &shopId)
{
    return QByteArrayView(row.path).contains("%1") ? QStringList { shopId } : QStringList {};
}

} // namespace dataimport

// ---- The rows ---------------------------------------------------------------

int ImportRows::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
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
    // The counts go out as double, the number type of QML's JavaScript.
    case To:
        return double(row.meta.to);
    case Total:
        return double(row.meta.total);
    case Progress:
        // 50 of 200 gives 0.25. A `to` beyond the total is held at 1, and a total of 0 gives 0
        // instead of a division by zero.
        return row.meta.total > 0 ? std::min(1.0, double(row.meta.to) / double(row.meta.total)) : 0.0;
    case Tappable:
        return row.tappable;
    case Message:
        // An empty message is given as one space, so this role does not return an empty text for a
        // row.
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
    // The swap must stay between the two calls, or attached views would go on using indexes of the
    // old rows.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The one way a single row is changed, so that views hear of it. The change runs before this
// returns, which is why callers may capture their locals by reference. An index out of range does
// nothing.
void ImportRows::update(int i, const std::function<void(ImportModel &)> &change)
{
    if (i < 0 || i >= m_rows.size())
        return;
    change(m_rows[i]);
    // No roles are named, which tells views that all of them may have changed, such as the
    // progress that follows from the paging record.
    Q_EMIT dataChanged(index(i), index(i));
}

// ---- The run ----------------------------------------------------------------

DataImport::DataImport(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_outbox(m_uses.outbox)
{
    // The shared rows come first, so a step's number is its place in the shared table and
    // constants such as Products stay right. Steps brought by the dependencies follow from number
    // StepCount on.
    const StepRow *shared = sharedSteps();
    m_steps = QList<StepRow>(shared, shared + StepCount);
    m_steps.append(m_uses.steps);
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
        // The overtaken coroutines keep the old flag, now false, and a new one is made for this
        // shop. Setting the old one back to true would bring them to life again.
        m_alive = std::make_shared<bool>(true);
        // The overtaken run leaves without calling setBusy(false), so its state is cleared here;
        // otherwise start() below would refuse.
        m_busy = false;
        m_running = false;
        m_saving.clear();
        m_delivered.clear();
    }
    m_shopId = shopId;
    QList<ImportModel> rows;
    for (const StepRow &step : m_steps)
        rows.append(importRowOf(step, m_shopId));
    // The rows are replaced before start(), since the run addresses them by step number.
    m_rows.reset(std::move(rows));
    m_summary.clear();
    Q_EMIT changed();
    start();
}

void DataImport::start()
{
    // Without a shop or a store the page still shows its rows, but nothing runs.
    if (m_busy || m_shopId <= 0 || !m_uses.store)
        return;
    startDetached(run(), QStringLiteral("The data import"));
}

void DataImport::stop()
{
    // Running is set only while a whole run pulls, so a stop during the push or during a retry has
    // no effect.
    if (!m_running)
        return;
    // loadData() reads this before each step and begins no further one. The run still ends in the
    // usual way, with its summary and finished().
    m_running = false;
    Q_EMIT changed();
}

void DataImport::tap(int index)
{
    // The range is checked before at() is reached. Rows such as "Customers" are not tappable and
    // start nothing.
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

// Puts the row back to its first page and zeroes its three counts, so that summarise() does not
// add an earlier run's numbers to the new ones.
void DataImport::resetRow(int step)
{
    m_rows.update(step, [&](ImportModel &row) {
        row.loading = false;
        row.done = false;
        row.meta = importFirstPage(stepRow(step), m_shopId);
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
    // This copy lives in the coroutine's frame, so it can be read after a wait even when the
    // object is gone. Once it is false, no member may be touched.
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    m_delivered.clear();
    m_summary.clear();
    for (int i = 0; i < stepCount(); ++i)
        resetRow(i);
    // Sending comes before pulling, so the server is asked for its records after it was offered
    // those waiting here.
    co_await saveData();
    if (!*alive)
        co_return;
    co_await loadData();
    if (!*alive)
        co_return;
    summarise();
    // Busy is dropped before the signal, so a slot of finished() may start an import or a retry at
    // once.
    setBusy(false);
    Q_EMIT finished();
}

QCoro::Task<> DataImport::retry(int index)
{
    if (m_busy)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    setBusy(true);
    // Only this step's entry is forgotten; those of the other steps stay.
    m_delivered.remove(index);
    // Products go on from the page that failed; after a whole step, and for
    // stocks and orders, the step starts again from its first page.
    if (index != Products || m_rows.at(index).message.isEmpty())
        resetRow(index);
    // For products that go on, this clears the row without resetRow(), so the page to ask for and
    // the pulled count stay as they were.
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
    // Running stays false during a retry. The Products row passes that flag to its pull, which is
    // how a retry differs from a whole run there.
    co_await pullStep(index);
    if (!*alive)
        co_return;
    // Done means that the step has ended, not that it succeeded: pullStep() turns a standard
    // exception into the row's message and returns normally.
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
    // All rows are added up, also after a retry of one. Products with 3 sent and 1 refused and
    // orders with 2 sent and 40 pulled give 5, 1 and 40.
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

QString DataImport::stepPath(int step, qint64 shopId) const
{
    // The shop and products rows have an empty path in the table, so their addresses come from the
    // endpoint table. Any other step uses its endpoint when it has one, else its own path: stocks
    // give "/shop/stocks" unchanged.
    const QString shop = QString::number(shopId);
    if (step == ShopStep)
        return QString::fromLatin1(endpoints::shop::getShop.path).arg(shop);
    if (step == Products)
        return QString::fromLatin1(endpoints::sell::getSells.path);
    const StepRow &row = stepRow(step);
    if (row.endpoint) {
        QString path = QString::fromLatin1(row.endpoint->path);
        return importIdsOf(*row.endpoint, shop).isEmpty() ? path : path.arg(shop);
    }
    return QString::fromLatin1(row.path);
}

// A row holds the title, path, page size, whether a tap retries it and its pull; kinds that are
// also sent add a push, its text and its rank. A row's place is its step number, so moving one
// must keep ShopStep and Products pointing at theirs. The functions take the controller as an
// argument and capture nothing, so one static table serves every instance.
const DataImport::StepRow *DataImport::sharedSteps()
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
    return rows;
}

// ---- The push ---------------------------------------------------------------

QCoro::Task<> DataImport::saveData()
{
    const std::shared_ptr<bool> alive = m_alive;
    // In the rows' push order: customers and branches first, as the records
    // that follow may name them.
    std::vector<int> order;
    // Steps without a push, such as "Attributes", are left out here.
    for (int step = 0; step < stepCount(); ++step)
        if (stepRow(step).push)
            order.push_back(step);
    // Ranks put customers (1), branches (2), orders (3) and deliveries (4) first, although
    // branches and deliveries stand near the end of the table. The stable sort keeps table order
    // between equal ranks.
    std::ranges::stable_sort(order, {}, [this](int step) { return stepRow(step).pushRank; });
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
    // retry() comes here for any tapped row, so a step that only pulls has to pass through
    // quietly.
    if (!push)
        co_return;
    const Tally tally = co_await push(*this, step);
    // With nothing sent or refused the row is left as it is, without a signal to the view.
    if (!*alive || (tally.sent == 0 && tally.refused == 0))
        co_return;
    m_rows.update(step, [&](ImportModel &row) {
        // The counts add to the row's, which run() and retry() set to zero beforehand. The message
        // shows the row's sum: 2 refused reads "2 not sent, kept for the next import".
        row.sent += tally.sent;
        row.refused += tally.refused;
        if (row.refused > 0)
            row.message = tr_(
                "@count not sent, kept for the next import", { { QStringLiteral("count"), row.refused } });
    });
}

// ---- The pull ---------------------------------------------------------------

QCoro::Task<> DataImport::loadData()
{
    const std::shared_ptr<bool> alive = m_alive;
    // Raised only now, after the push: stop() acts on it, and the Products row reads it when its
    // pull starts.
    m_running = true;
    Q_EMIT changed();
    for (int step = 0; step < stepCount(); ++step) {
        if (!m_running)
            break;
        m_rows.update(step, [](ImportModel &row) {
            row.loading = true;
            row.done = false;
        });
        // Waited for one by one, because later kinds may name records that earlier steps bring.
        co_await pullStep(step);
        if (!*alive)
            co_return;
        m_rows.update(step, [](ImportModel &row) {
            row.loading = false;
            row.done = true;
        });
    }
    // Reached after the last step and after a stop alike; an overtaken run has returned above and
    // leaves the newer run's flag alone.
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
        // The paging record is not touched. A message on the Products row also makes retry() go on
        // from the page reached instead of resetting the row.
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
    // A refusal is not an exception: its reason goes to the row, nothing is written and the run
    // goes on with the next step.
    if (!reply.ok()) {
        const QString why = importRefusalText(reply.refusal());
        m_rows.update(ShopStep, [&](ImportModel &row) { row.message = why; });
        co_return;
    }
    // The worker gets its own hold on the store and a copy of the shop, not this object, which may
    // be gone before the write ends.
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const Shop shop = reply.value();
    auto writing = onWorker([store, shop] {
        shop.toObjectBox(*store);
        return true;
    });
    co_await std::move(writing);
    qCDebug(lcImport, "shop save");
    // The write is finished even when the page was left meanwhile; only the count on the row is
    // skipped then.
    if (*alive)
        m_rows.update(ShopStep, [](ImportModel &row) { ++row.pulled; });
}

#include "moc_DataImport.cpp"
