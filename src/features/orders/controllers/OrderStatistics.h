#pragma once

#include "controllers/ChartFetch.h"
#include "controllers/workflow/QueryMap.h"
#include "features/orders/controllers/OrderDependencies.h"
#include "models/Ordinal.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class OrderLists;

// The order statistics: the charts of the statistics tabs, built from the
// order lists' filters and date range at the moment they are asked for, and
// the server's grouped figures behind each chart.
class OrderStatistics
{
public:
    // The statistics read the filters and the date range of `lists`.
    OrderStatistics(OrderDependencies uses, const OrderLists &lists);

    using Chart = ChartTab;
    // The charts of the order statistics tabs, in tab order.
    QList<Chart> tabs(bool dashboard = false) const;
    // The charts of the branch and product panels: periods, each with its
    // charts.
    QList<QPair<QString, QList<Chart>>> branchTabs() const;
    QList<Chart> productTabs() const;
    // The chart points of one grouping; none when the server refused or the
    // request failed.
    QCoro::Task<std::optional<QList<Ordinal>>> searchOrderProductsStatisticsFromServer(
        QString groupBy, qint64 shopId, QString dateType = QStringLiteral("day"));
    QueryMap statisticsQuery(const QString &groupBy, qint64 shopId, const QString &dateType) const;

private:
    OrderDependencies m_uses;
    const OrderLists &m_lists;
};
