/*
 * Decides which order charts to show and fetches the points of one. The three tab methods give
 * each chart translated texts, a grouping and a period, and the fetch takes the same kind of pair
 * to build its query. The filters are read from the order lists at each call, so the charts follow
 * the selection made there.
 */
#include "features/orders/controllers/OrderStatistics.h"

#include "controllers/ChartFetch.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "features/orders/controllers/OrderLists.h"
#include "models/shop/Pagination.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "providers/OrderProvider.h"

#include <QLocale>
#include <QtDebug>

// The lists are held by reference, so they must outlive this object.
OrderStatistics::OrderStatistics(OrderDependencies uses, const OrderLists &lists)
    : m_uses(std::move(uses))
    , m_lists(lists)
{
}

QList<OrderStatistics::Chart> OrderStatistics::tabs(bool dashboard) const
{
    const OrderLists &lists = m_lists;
    QList<Chart> charts;
    if (!dashboard) {
        // One row per filter: how many values are chosen, the translation key of its label, and
        // the grouping sent to the server.
        const struct
        {
            qsizetype size;
            const char *label;
            const char *groupBy;
        } dimensions[] = {
            { lists.stocks.size(), "Products", "stock" },
            { lists.promotions.size(), "Promotions", "promotion" },
            { lists.mediums.size(), "Networks", "medium" },
            { lists.sources.size(), "Sources", "source" },
            { lists.campaigns.size(), "Campaigns", "campaign" },
            { lists.warehouses.size(), "Warehouses", "warehouse" },
            { lists.customers.size(), "Customers", "customer" },
            { lists.creators.size(), "Creators", "creator" },
            { lists.validators.size(), "Validators", "validator" },
            { lists.shippers.size(), "Shippers", "shipper" },
            { lists.processors.size(), "Processors", "processor" },
            { lists.statuses.size(), "Statuses", "status" },
            { lists.paymentMethods.size(), "Payment methods", "payment_method" },
        };
        for (const auto &d : dimensions) {
            // A filter gets its chart from two chosen values on: with three sources and one
            // campaign chosen, only Sources appears.
            if (d.size < 2)
                continue;
            const QString label = tr_(QString::fromLatin1(d.label));
            // A dimension chart covers today, as a day's takings.
            charts.append({ label, label, QString::fromLatin1(d.groupBy), QStringLiteral("day") });
        }
    }
    // The dashboard shows the four fixed periods even when a date range is set. Elsewhere a set
    // range replaces them with a single chart, placed after the dimension charts.
    if (dashboard || !m_lists.filterByDate) {
        charts.append({ tr_(QStringLiteral("Today")), tr_(QStringLiteral("Today Orders")),
            QStringLiteral("hour"), QStringLiteral("hour") });
        charts.append({ tr_(QStringLiteral("Week")), tr_(QStringLiteral("This Week Orders")),
            QStringLiteral("day_of_week"), QStringLiteral("day_of_week") });
        charts.append({ tr_(QStringLiteral("Month")), tr_(QStringLiteral("This Month Orders")),
            QStringLiteral("day_of_month"), QStringLiteral("day_of_month") });
        charts.append({ tr_(QStringLiteral("Year")), tr_(QStringLiteral("This Year Orders")),
            QStringLiteral("month"), QStringLiteral("month") });
        return charts;
    }
    charts.append(dateRangeChart(m_lists.dateStart, m_lists.dateEnd));
    return charts;
}

namespace {
// The English word is a translation key and the start of longer title keys; the second is the
// period the chart is grouped by. The row order is the tab order.
const char *const kPeriods[][2]
    = { { "Today", "hour" }, { "Week", "day_of_week" }, { "Month", "day_of_month" }, { "Year", "month" } };
}

QList<QPair<QString, QList<OrderStatistics::Chart>>> OrderStatistics::branchTabs() const
{
    // The leading space belongs to the title key: "Week" and " Top Source" join into "Week Top
    // Source".
    const char *const dimensions[][3]
        = { { "Branch", " Top Branch", "warehouse" }, { "Promotion", " Top Promotion", "promotion" },
              { "Customer", " Top Customer", "customer" }, { "Source", " Top Source", "source" },
              { "Network", " Top Network", "network" }, { "Campaign", " Top Campaign", "campaign" } };
    QList<QPair<QString, QList<Chart>>> out;
    for (const auto &period : kPeriods) {
        // The title's key is the English period's ("Today Top Branch"):
        // one made of the period already translated has no French text.
        const QString english = QString::fromLatin1(period[0]);
        QList<Chart> charts;
        for (const auto &d : dimensions)
            charts.append({ tr_(QString::fromLatin1(d[0])), tr_(english + QString::fromLatin1(d[1])),
                QString::fromLatin1(d[2]), QString::fromLatin1(period[1]) });
        out.append({ tr_(english), charts });
    }
    return out;
}

// A flat list with one chart per period, where branchTabs gives each period six.
QList<OrderStatistics::Chart> OrderStatistics::productTabs() const
{
    QList<Chart> out;
    for (const auto &period : kPeriods)
        out.append({ tr_(QString::fromLatin1(period[0])),
            tr_(QString::fromLatin1(period[0]) + QStringLiteral(" Top Product")), QStringLiteral("top_stock"),
            QString::fromLatin1(period[1]) });
    return out;
}

QueryMap OrderStatistics::statisticsQuery(
    const QString &groupBy, qint64 shopId, const QString &dateType) const
{
    QueryMap query;
    query.setAll(Pagination().toJson());
    // None leaves out an empty statuses key, which is added at the end, after the dates.
    m_lists.addFilterKeys(query, OrderLists::StatusesAt::None);
    query.set(QStringLiteral("shop"), shopId);
    query.set(QStringLiteral("shop_id"), shopId);
    query.set(QStringLiteral("group_by"), groupBy);
    // A set date range wins over the chart's own period, whatever dateType says.
    if (m_lists.filterByDate) {
        query.set(QStringLiteral("date_start"), DateText::of(m_lists.dateStart));
        query.set(QStringLiteral("date_end"), DateText::of(m_lists.dateEnd));
    } else {
        // With no dateType the grouping itself names the window. Grouping "stock" with "day"
        // covers the day, while grouping "month" alone uses "month".
        const QString period = dateType.isEmpty() ? groupBy : dateType;
        const QDateTime at = m_uses.currentTime();
        const QDateTime start = DateText::windowStart(period, at);
        // A period without a valid start sends neither date key, never just one of them.
        if (start.isValid()) {
            query.set(QStringLiteral("date_start"), DateText::of(start));
            query.set(QStringLiteral("date_end"), DateText::of(at));
        }
    }
    if (m_lists.statuses.isEmpty())
        query.set(QStringLiteral("statuses"), QStringLiteral("[]"));
    return query;
}

QCoro::Task<std::optional<QList<Ordinal>>> OrderStatistics::searchOrderProductsStatisticsFromServer(
    QString groupBy, qint64 shopId, QString dateType)
{
    // The payload and the currency are taken before the wait, and nothing after it touches a
    // member. The texts are by-value parameters for the same reason: a reference could dangle once
    // the coroutine suspends.
    const Json payload = statisticsQuery(groupBy, shopId, dateType).toJson();
    const QString currency = m_uses.shops ? m_uses.shops->currentShop().currencyCode : QString();
    // Reading the points is inside the try as well, so a malformed reply ends like a refused one.
    // The caller gets no value for a failure, which differs from an empty list of points.
    try {
        auto sending = Provider::send(endpoints::order::getOrderProducts, { .payload = payload });
        ApiReply reply = co_await sending;
        if (!reply.ok())
            co_return std::nullopt;
        co_return Ordinal::pointsOf(reply.json(), groupBy, currency);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("orders: statistics failed:") << e.what();
        co_return std::nullopt;
    }
}
