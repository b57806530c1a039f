// Merging records into the hub's lists: the match rule of each kind decides
// which entry is the same record; only the first matching entry is replaced.

#include "controllers/DataController.h"
#include "platform/Log.h"

#include <QtDebug>

template<class T> void DataController::add(const T &record, bool start)
{
    using K = hub::Kind<T>;
    HubList<T> &entries = list<T>();
    const qsizetype row = entries.indexWhere([&record](const T &entry) { return K::same(entry, record); });
    if (row >= 0)
        entries.replaceAt(row, record);
    else if (start)
        entries.insertAt(0, record);
    else
        entries.append(record);
    if constexpr (requires { K::logged(record); }) {
        if (row >= 0) {
            qCDebug(lcControllers).noquote()
                << QStringLiteral("updated %1 ").arg(QLatin1String(K::one)) + K::logged(record);
        } else {
            qCDebug(lcControllers).noquote()
                << (start ? QStringLiteral("inserted %1 ") : QStringLiteral("added %1 "))
                        .arg(QLatin1String(K::one))
                    + K::logged(record);
            qCDebug(lcControllers).noquote()
                << QLatin1String(K::many) + u' ' + QString::number(entries.size());
        }
    }
    if constexpr (K::tell == hub::Tell::Hub || K::tell == hub::Tell::HubAndList)
        notifyListeners();
    if constexpr (K::tell == hub::Tell::List || K::tell == hub::Tell::HubAndList)
        entries.refresh();
}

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
