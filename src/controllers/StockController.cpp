#include "controllers/StockController.h"

#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "core/messages/Detached.h"

#include <QVariantMap>

#include <algorithm>

StockController::StockController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_data(uses.data)
    , m_shops(uses.shops)
{
    setInstance(this);
    connect(this, &StockController::chosenBranchesChanged, this, &StockController::branchChoicesChanged);
    if (DataController *hub = data())
        connect(hub, &DataController::warehousesChanged, this, &StockController::branchChoicesChanged);
    if (m_shops)
        connect(m_shops, &ShopController::changed, this, &StockController::branchChoicesChanged);
}

StockController::~StockController() = default;

DataController *StockController::data() const
{
    return m_data ? m_data.data() : DataController::instance();
}

QVariantList StockController::chosenBranchesValue() const
{
    QVariantList out;
    for (const Warehouse &branch : m_chosen)
        out.append(QVariant::fromValue(BranchChoice { .id = double(branch.id.value_or(0)),
            .shopId = double(branch.shopId.value_or(0)),
            .name = branch.name,
            .code = branch.code,
            .chosen = true }));
    return out;
}

QVariantList StockController::branchChoices() const
{
    QVariantList out;
    DataController *hub = data();
    if (!hub)
        return out;
    for (const Warehouse &branch : hub->warehouses()) {
        const double id = double(branch.id.value_or(0));
        out.append(QVariant::fromValue(BranchChoice { .id = id,
            .shopId = double(branch.shopId.value_or(0)),
            .name = branch.name,
            .code = branch.code,
            .chosen = isChosen(id) }));
    }
    return out;
}

QString StockController::ownBranchName() const
{
    DataController *hub = data();
    if (!m_shops || !hub)
        return {};
    const qint64 own = m_shops->currentAdministrator().warehouseId;
    for (const Warehouse &branch : hub->warehouses())
        if (branch.id.value_or(0) == own)
            return branch.name;
    return {};
}

QList<qint64> StockController::chosenBranchIds() const
{
    QList<qint64> ids;
    for (const Warehouse &branch : m_chosen)
        ids.append(branch.id.value_or(0));
    return ids;
}

void StockController::setChosenBranches(QList<Warehouse> branches)
{
    if (branches == m_chosen)
        return;
    m_chosen = std::move(branches);
    Q_EMIT chosenBranchesChanged();
}

void StockController::chooseBranch(const Warehouse &branch)
{
    if (isChosen(double(branch.id.value_or(0))))
        return;
    m_chosen.append(branch);
    Q_EMIT chosenBranchesChanged();
}

void StockController::toggleBranch(double id)
{
    const qint64 wanted = qint64(id);
    const auto held = std::find_if(m_chosen.begin(), m_chosen.end(),
        [wanted](const Warehouse &branch) { return branch.id.value_or(0) == wanted; });
    if (held != m_chosen.end()) {
        m_chosen.erase(held);
        Q_EMIT chosenBranchesChanged();
        return;
    }
    DataController *hub = data();
    if (!hub)
        return;
    for (const Warehouse &branch : hub->warehouses())
        if (branch.id.value_or(0) == wanted) {
            m_chosen.append(branch);
            Q_EMIT chosenBranchesChanged();
            return;
        }
}

bool StockController::isChosen(double id) const
{
    const qint64 wanted = qint64(id);
    return std::any_of(m_chosen.cbegin(), m_chosen.cend(),
        [wanted](const Warehouse &branch) { return branch.id.value_or(0) == wanted; });
}

bool StockController::allowsBranchOf(const Stock &stock) const
{
    return m_chosen.isEmpty() || isChosen(double(stock.warehouseId));
}

void StockController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchChanged();
}

void StockController::setLevelChoice(const QString &state)
{
    if (state == m_levelChoice)
        return;
    m_levelChoice = state;
    Q_EMIT searchChanged();
}

void StockController::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    Q_EMIT loadingChanged();
}

QCoro::Task<> StockController::loadData(qint64 shopId)
{
    QPointer<StockController> self(this);
    const qsizetype before = m_chosen.size();
    m_chosen.removeIf([shopId](const Warehouse &branch) { return branch.shopId.value_or(0) != shopId; });
    if (m_chosen.size() != before)
        Q_EMIT chosenBranchesChanged();
    m_paging = Pagination {};
    m_paging.perPage = 50;
    m_paging.orderBy = QStringLiteral("updated_at");
    m_paging.direction = QStringLiteral("DESC");
    m_paging.term = m_searchText;
    QPointer<DataController> hub(data());
    if (!hub)
        co_return;
    setLoading(true);
    if (hub->isOffline()) {
        auto reading = hub->loadStocks(shopId, m_paging);
        const std::optional<Pagination> next = co_await reading;
        if (self && next)
            m_paging = *next;
    } else {
        const QList<Warehouse> branches = m_chosen;
        const QString term = m_searchText;
        auto asking = hub->getStocksFromServer(shopId, term, branches);
        co_await asking;
    }
    if (self)
        setLoading(false);
}

void StockController::load(double shopId)
{
    startDetached(loadData(qint64(shopId)), QStringLiteral("Loading the shop's stock"));
}

QList<Stock> StockController::getStocks(qint64 shopId) const
{
    QList<Stock> out;
    DataController *hub = data();
    if (!hub)
        return out;
    for (const Stock &stock : hub->stockList().records()) {
        if (stock.shopId.value_or(0) != shopId || !allowsBranchOf(stock))
            continue;
        if (!m_levelChoice.isEmpty() && stock.levelState() != m_levelChoice)
            continue;
        if (!stock.matchesSearch(m_searchText))
            continue;
        out.append(stock);
    }
    return out;
}

QVariantList StockController::stocksOf(double shopId) const
{
    QVariantList out;
    for (const Stock &stock : getStocks(qint64(shopId)))
        out.append(QVariant::fromValue(stock));
    return out;
}
