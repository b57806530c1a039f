#pragma once

#include "controllers/workflow/QueryMap.h"
#include "features/orders/controllers/OrderDependencies.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"
#include "models/shop/Source.h"
#include "models/staff/Administrator.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The order lists: the filters, paging and date range of the shop's order
// lists, which outlive the pages that show them (the statistics read the
// same filters), the shop's orders fetched into the data hub or filtered on
// the machine, the two exports, and the signed-in buyer's own orders.
class OrderLists : public QObject
{
    Q_OBJECT

public:
    explicit OrderLists(OrderDependencies uses, QObject *parent = nullptr);

    // ---- The filters -------------------------------------------------------------
    QList<Stock> stocks;
    QList<Customer> customers;
    QList<Promotion> promotions;
    QList<Warehouse> warehouses;
    QList<Administrator> validators;
    QList<Administrator> creators;
    QList<Administrator> shippers;
    QList<Administrator> processors;
    QList<Medium> mediums;
    QList<Source> sources;
    QList<Campaign> campaigns;
    QList<qint64> statuses;
    QStringList paymentMethods;
    bool filterByDate = false;
    bool filterByStatus = false;
    QDateTime dateStart;
    QDateTime dateEnd;
    // The single status of the shop summary, or noStatus.
    static constexpr qint64 noStatus = -100;
    qint64 status = noStatus;
    // The search words of the shop order list, and how its cards show.
    QString searchText;
    QString viewMode = QStringLiteral("orders");

    Pagination myPagination;
    Pagination shopPagination;
    Pagination localPagination;

    // ---- The loading flags and the total ---------------------------------------
    bool loadingMyOrders() const { return m_loadingMyOrders; }
    bool loadingShopOrders() const { return m_loadingShopOrders; }
    void setLoadingShopOrders(bool on);
    bool loadingLocalOrders() const { return m_loadingLocalOrders; }
    double ordersTotal() const { return m_ordersTotal; }

    // ---- The shop's orders --------------------------------------------------------
    // The next page of the shop's orders, merged into the hub's list and
    // sorted newest first; true at once, the merge follows the reply.
    QCoro::Task<bool> searchShopOrdersFromServer(qint64 shopId);
    // The hub's orders that pass the filters, the search words and the
    // user's branch rights; no shop id: every shop.
    QList<Order> getOrders(std::optional<qint64> shopId = std::nullopt) const;
    // The signed-in user holds the shop's administrator role.
    bool isShopAdmin() const { return m_uses.isShopAdmin && m_uses.isShopAdmin(); }
    // Which of the shop's orders the signed-in user may see: a shop
    // administrator every one; anyone else those of their own branch and
    // those of no branch. Every list of the shop's orders keeps to it, at
    // every width, whatever the service sends.
    struct BranchRights
    {
        bool allBranches = true;
        qint64 ownBranch = 0;
        bool sees(const Order &order) const;
    };
    BranchRights branchRights() const;
    QString getOrdersUrl(qint64 shopId) const;
    QString getOrdersProductsUrl(qint64 shopId) const;
    // A page of the shop's orders from the server, or from the store in the
    // "Offline" data mode: "orders" and the next "pagination".
    QCoro::Task<QVariantMap> loadData(Pagination paging);
    QCoro::Task<QVariantMap> loadLocalData(Pagination paging);

    // The filter keys; "statuses" placed as the caller says.
    enum class StatusesAt { AfterPaymentMethods, InPlace, None };
    void addFilterKeys(QueryMap &query, StatusesAt emptyStatuses) const;
    QueryMap listQuery(const Pagination &paging, qint64 shopId) const;

    // ---- The shop's figures -------------------------------------------------------
    // Asks for the shop again with its sales of today, this week, this month
    // and this year, narrowed by the lists' status and date filters, and its
    // goods in and out; every
    // figure card reads them from the current shop. Not awaited.
    void refreshFigures(qint64 shopId) const;

    // ---- The buyer's own orders ---------------------------------------------------
    const QList<Order> &myOrders() const { return m_myOrders; }
    // The next page of the buyer's orders, merged by id, highest id first.
    QCoro::Task<bool> searchOrdersFromServer();
    // Replaces the same order (reference, else id) or appends it.
    void keepMine(const Order &order);
    // Sign-out: the buyer's orders and their paging go with the person.
    void forgetMine();

Q_SIGNALS:
    void changed();
    void loadingChanged();
    void ordersTotalChanged();
    void myOrdersChanged();

private:
    OrderDependencies m_uses;
    QList<Order> m_myOrders;
    // Counts sign-outs: a page of the buyer's orders asked for before one
    // is not the next person's.
    quint64 m_mineTurn = 0;
    bool m_loadingMyOrders = false;
    bool m_loadingShopOrders = false;
    bool m_loadingLocalOrders = false;
    double m_ordersTotal = 0;
};
