// Merging records into the hub's lists: the match rule of each kind decides
// which entry is the same record; only the first matching entry is replaced.

#include "controllers/DataController.h"

#include <QtDebug>

namespace {

enum class Placed { Replaced, Inserted, Appended };

// Replaces the first entry that `same` matches, else adds the record (at the
// top with `start`).
template<class T, class Same> Placed mergeRecord(HubList<T> &list, const T &record, bool start, Same same)
{
    const qsizetype row = list.indexWhere(same);
    if (row >= 0) {
        list.replaceAt(row, record);
        return Placed::Replaced;
    }
    if (start) {
        list.insertAt(0, record);
        return Placed::Inserted;
    }
    list.append(record);
    return Placed::Appended;
}

// A reference that is not empty and equal, or a server id that both have
// and that is equal. A record stored before the server knew it comes back
// from the store with id 0: 0 is no server id, or every such record would
// take the place of the first.
template<class T> auto sameReferenceOrId(const T &record, QString T::*reference)
{
    return [&record, reference](const T &entry) {
        return (!(entry.*reference).isEmpty() && entry.*reference == record.*reference)
            || (entry.id.has_value() && *entry.id > 0 && entry.id == record.id);
    };
}

template<class T> auto sameId(const T &record)
{
    return [&record](const T &entry) { return entry.id == record.id; };
}

} // namespace

void DataController::addOrder(const Order &order, bool start)
{
    switch (mergeRecord(m_orders, order, start, sameReferenceOrId(order, &Order::reference))) {
    case Placed::Replaced:
        qInfo().noquote() << QStringLiteral("updated order ") + order.reference;
        break;
    case Placed::Inserted:
    case Placed::Appended:
        qInfo().noquote() << (start ? QStringLiteral("inserted order ") : QStringLiteral("added order "))
                + order.reference;
        qInfo().noquote() << QStringLiteral("orders ") + QString::number(m_orders.size());
        break;
    }
    notifyListeners();
}

void DataController::addDelivery(const Delivery &delivery, bool start)
{
    mergeRecord(m_deliveries, delivery, start, sameReferenceOrId(delivery, &Delivery::reference));
    m_deliveries.refresh();
}

void DataController::addExpense(const Expense &expense, bool start)
{
    mergeRecord(m_expenses, expense, start, sameReferenceOrId(expense, &Expense::reference_number));
    m_expenses.refresh();
}

void DataController::addReturn(const Return &record, bool start)
{
    // Without an id a return is never the same as another.
    mergeRecord(m_returns, record, start,
        [&record](const Return &entry) { return entry.id.has_value() && entry.id == record.id; });
    m_returns.refresh();
}

void DataController::addPromotion(const Promotion &promotion)
{
    // A promotion with id 0 or below is not yet known: always added.
    mergeRecord(m_promotions, promotion, false,
        [&promotion](const Promotion &entry) { return entry.id > 0 && entry.id == promotion.id; });
}

void DataController::addCustomer(const Customer &customer)
{
    mergeRecord(m_customers, customer, false, sameId(customer));
}

void DataController::addSupplier(const Supplier &supplier)
{
    mergeRecord(m_suppliers, supplier, false, sameId(supplier));
    notifyListeners();
    m_suppliers.refresh();
}

void DataController::addReceiver(const Receiver &receiver)
{
    mergeRecord(m_receivers, receiver, false, sameId(receiver));
    notifyListeners();
    m_receivers.refresh();
}

void DataController::addSell(const Sell &sell)
{
    mergeRecord(m_sells, sell, false, sameId(sell));
    m_sells.refresh();
}

void DataController::addMedium(const Medium &medium)
{
    mergeRecord(m_mediums, medium, false, sameId(medium));
    m_mediums.refresh();
}

void DataController::addSource(const Source &source)
{
    mergeRecord(m_sources, source, false, sameId(source));
    m_sources.refresh();
}

void DataController::addCampaign(const Campaign &campaign)
{
    mergeRecord(m_campaigns, campaign, false, sameId(campaign));
    m_campaigns.refresh();
}

void DataController::addFeature(const Feature &feature)
{
    mergeRecord(m_features, feature, false, sameId(feature));
    m_features.refresh();
}

void DataController::addAttribute(const Attribute &attribute)
{
    mergeRecord(m_attributes, attribute, false, sameId(attribute));
    m_attributes.refresh();
}

void DataController::addProductCategory(const Category &category)
{
    mergeRecord(m_productCategories, category, false, sameId(category));
}

void DataController::addExpenseCategory(const ExpenseCategory &category)
{
    mergeRecord(m_expenseCategories, category, false, sameId(category));
}

void DataController::addAdministrator(const Administrator &administrator)
{
    mergeRecord(m_administrators, administrator, false, sameId(administrator));
}

void DataController::mergeWarehouse(const Warehouse &warehouse)
{
    for (Warehouse &entry : m_warehouses) {
        if (entry.id == warehouse.id) {
            entry = warehouse;
            return;
        }
    }
    m_warehouses.append(warehouse);
}

void DataController::addWarehouse(const Warehouse &warehouse)
{
    mergeWarehouse(warehouse);
    notifyListeners();
    Q_EMIT warehousesChanged();
}

void DataController::addPurchase(const Purchase &purchase, bool start)
{
    mergeRecord(m_purchases, purchase, start, sameReferenceOrId(purchase, &Purchase::reference));
    m_purchases.refresh();
}

void DataController::addBatch(const Batch &batch, bool start)
{
    mergeRecord(m_batches, batch, start, sameReferenceOrId(batch, &Batch::reference));
    m_batches.refresh();
}

void DataController::addStock(const Stock &stock)
{
    mergeRecord(m_stocks, stock, false, sameId(stock));
}

void DataController::addTrackable(const Trackable &trackable)
{
    // Two assets that both lack an id are the same one.
    mergeRecord(m_trackables, trackable, false, sameId(trackable));
}
