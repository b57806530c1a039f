#pragma once

#include "controllers/PartnerKind.h"
#include "models/Ordinal.h"
#include "models/procurement/Supplier.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The shop's suppliers, the twin of the customers' controller: the supplier
// being shown or edited, the lists' search, status filter, date range and
// paging, and the server work, on the workflow list frame. The names below
// are the pages'. A save is kept neither in the store nor, without a reply,
// in the hub's list.
//
//   name                                  what the frame holds / does
//   supplier                              the list's current record (a copy: the hub's
//                                         list changes only with what was saved or stored)
//   busy, loading, loadingLocal           the frame's loading, fetching, localFetching
//   pagination, localPagination           the frame's paging records
//   searchText, statusFilter              the frame's search and status tab (-100: all)
//   filterByStatus, filterByDate, dateStart, dateEnd   the frame's filters
//   searchSuppliersFromServer(shopId)     searchFromServer
//   loadData(paging), loadLocalData       tablePage (the server's, offline the store's)
//   getSuppliers()                        select(0): the hub's that the search keeps
//   getSupplier(id, shopId)               open(): partner::open over getOne
//   save(silent)                          save(silent), a JSON body
//   delete(id)                            remove(id)
//   action(supplier, path)                action(record, refresh, path)
//   tabs(), chart(group, shopId)          tabs(), chart()
//   searchSupplierProductsStatisticsFromServer   points(), counted
//   getSuppliersUrl(shopId)               listExportUrl
// moc is shown the shared base its views take as the prototype; the
// template between them adds no meta-object of its own.
#ifdef Q_MOC_RUN
class SupplierController : public PartnerController
#else
class SupplierController : public partner::PartnerOf<SupplierController, Supplier>,
                           public Singleton<SupplierController>
#endif
{
    Q_OBJECT
    Q_PROPERTY(Supplier supplier READ supplier NOTIFY recordChanged)

public:
    explicit SupplierController(ListDependencies uses, QObject *parent = nullptr);
    ~SupplierController() override;

    // Sets the purchases page's filter to one supplier (the purchase
    // controller's); none: the page opens on the filters it had.
    void setPurchaseFilter(std::function<void(const Supplier &)> filter)
    {
        m_purchaseFilter = std::move(filter);
    }

    static KindTraits<Supplier> traits();
    static const partner::TextFields<Supplier> &textFields();
    static QString uploadFolder() { return QStringLiteral("/suppliers/"); }
    static QString emptyName() { return QStringLiteral("Please add supplier name"); }

    const Supplier &supplier() const { return current(); }

    QCoro::Task<bool> searchSuppliersFromServer(qint64 shopId) { return list().searchFromServer(shopId); }
    QList<Supplier> getSuppliers() const { return list().select(0); }
    Q_INVOKABLE QString getSuppliersUrl(int shopId) const { return list().listExportUrl(shopId); }
    QCoro::Task<std::optional<QList<Ordinal>>> searchSupplierProductsStatisticsFromServer(
        QString group, qint64 shopId)
    {
        return list().points(std::move(group), shopId);
    }
    Q_INVOKABLE void getSupplier(const QString &id, const QString &shopId) { open(id, shopId); }

    // The supplier a page opens becomes current (a copy).
    Q_INVOKABLE void edit(const Supplier &record) { list().setCurrent(record); }
    // The shop's purchases from this supplier, whatever their status.
    Q_INVOKABLE void openPurchases(const Supplier &record);
    // The linked party, for a chat with it.
    Q_INVOKABLE QVariant partyOf(const Supplier &record) const { return partner::partyOf(record); }
    // The status action at `path` + the supplier's id, once confirmed.
    Q_INVOKABLE void action(const Supplier &record, const QString &path) { runAction(record, path); }

protected:
    void addCounterFlags(ShopFetchQuery &query) const override;
    QString one() const override { return QStringLiteral("supplier"); }
    QString statusTextOf(qint64 status) const override { return Supplier::getStatusTextByStatus(status); }
    QString statusColorOf(qint64 status) const override { return Supplier::getStatusColorByStatus(status); }

private:
    std::function<void(const Supplier &)> m_purchaseFilter;
};
