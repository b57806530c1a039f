// Merging records into the hub's lists: the match rule of each kind decides
// which entry is the same record; only the first matching entry is replaced.

#include "controllers/data/HubMerge.h"

#define QUORVEL_HUB_ADD(T, one, many, One, Many) template void DataController::add<T>(const T &, bool);
QUORVEL_HUB_KINDS(QUORVEL_HUB_ADD)
#undef QUORVEL_HUB_ADD

namespace {
bool sameBranch(const Warehouse &entry, const Warehouse &record)
{
    if (entry.id || record.id)
        return entry.id == record.id;
    return entry.localKey == record.localKey;
}
} // namespace

void DataController::mergeWarehouse(const Warehouse &warehouse)
{
    const qsizetype row = m_warehouses.indexWhere(
        [&warehouse](const Warehouse &entry) { return sameBranch(entry, warehouse); });
    if (row >= 0)
        m_warehouses.replaceAt(row, warehouse);
    else
        m_warehouses.append(warehouse);
}

void DataController::removeWarehouse(const Warehouse &warehouse)
{
    m_warehouses.removeIf([&warehouse](const Warehouse &entry) { return sameBranch(entry, warehouse); });
    notifyListeners();
    Q_EMIT warehousesChanged();
}

void DataController::removeAdministrator(qint64 id)
{
    m_administrators.removeIf([id](const Administrator &member) { return member.id == id; });
}

void DataController::addWarehouse(const Warehouse &warehouse)
{
    mergeWarehouse(warehouse);
    notifyListeners();
    Q_EMIT warehousesChanged();
}
