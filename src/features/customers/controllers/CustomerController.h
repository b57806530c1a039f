#pragma once

#include "controllers/PartnerKind.h"
#include "models/Ordinal.h"
#include "models/delivery/Customer.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// The shop's customers: the customer being shown or edited, the lists'
// search, status filter, date range and paging, and the server work, on
// the workflow list frame. The names below are the pages'.
//
//   name                                  what the frame holds / does
//   customer                              the list's current record (a copy: the hub's
//                                         list changes only with what was saved or stored)
//   busy, loading, loadingLocal           the frame's loading, fetching, localFetching
//   pagination, localPagination           the frame's paging records
//   searchText, statusFilter              the frame's search and status tab (-100: all)
//   filterByStatus, filterByDate, dateStart, dateEnd   the frame's filters
//   searchCustomersFromServer(shopId)     searchFromServer
//   loadData(paging), loadLocalData       tablePage (the server's, offline the store's)
//   getCustomers()                        select(0): the hub's that the search keeps
//   getCustomer(id, shopId)               open(): partner::open over getOne
//   save(silent)                          save(silent), a JSON body
//   delete(id)                            remove(id)
//   action(customer, path)                action(record, refresh, path)
//   tabs(), chart(group, shopId)          tabs(), chart()
//   searchCustomerProductsStatisticsFromServer   points(), counted
//   getCustomersUrl(shopId)               listExportUrl
// moc is shown the shared base its views take as the prototype; the
// template between them adds no meta-object of its own.
#ifdef Q_MOC_RUN
class CustomerController : public PartnerController
#else
class CustomerController : public partner::PartnerOf<CustomerController, Customer>,
                           public Singleton<CustomerController>
#endif
{
    Q_OBJECT
    Q_PROPERTY(Customer customer READ customer NOTIFY recordChanged)

public:
    explicit CustomerController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~CustomerController() override;

    static KindTraits<Customer> traits();
    static const partner::TextFields<Customer> &textFields();
    static QString uploadFolder() { return QStringLiteral("/customers/"); }
    static QString emptyName() { return QStringLiteral("Please add customer name"); }

    const Customer &customer() const { return current(); }

    QCoro::Task<bool> searchCustomersFromServer(qint64 shopId) { return list().searchFromServer(shopId); }
    // A customer kept here sent again: true on a 2xx.
    QCoro::Task<bool> saveOld(Customer customer) { return list().saveOld(std::move(customer)); }
    QList<Customer> getCustomers() const { return list().select(0); }
    Q_INVOKABLE QString getCustomersUrl(int shopId) const { return list().listExportUrl(shopId); }
    QCoro::Task<std::optional<QList<Ordinal>>> searchCustomerProductsStatisticsFromServer(
        QString group, qint64 shopId)
    {
        return list().points(std::move(group), shopId);
    }
    Q_INVOKABLE void getCustomer(const QString &id, const QString &shopId) { open(id, shopId); }

    // A customer not yet on the server gets, at its first save, the key it
    // is kept under here and sent with, the same for every attempt after.
    void save(bool silent) override;

    // The customer a page opens becomes current (a copy).
    Q_INVOKABLE void edit(const Customer &record) { list().setCurrent(record); }
    // The shop's orders of this customer, whatever their status.
    Q_INVOKABLE void openOrders(const Customer &record);
    // The linked party, for a chat with it.
    Q_INVOKABLE QVariant partyOf(const Customer &record) const { return partner::partyOf(record); }
    // The status action at `path` + the customer's id, once confirmed.
    Q_INVOKABLE void action(const Customer &record, const QString &path) { runAction(record, path); }

protected:
    void addCounterFlags(ShopFetchQuery &query) const override;
    QString one() const override { return QStringLiteral("customer"); }
    QString statusTextOf(qint64 status) const override { return Customer::getStatusTextByStatus(status); }
    QString statusColorOf(qint64 status) const override { return Customer::getStatusColorByStatus(status); }
};
