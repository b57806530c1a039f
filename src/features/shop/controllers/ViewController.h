#pragma once

#include "controllers/ChartFetch.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class JsonIn;
class ViewProvider;

// One visit of a shop, a product, a collection or a promotion, as the visits
// list reads it.
struct Visit
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString createdAt MEMBER createdAt)

public:
    qint64 id = 0;
    qint64 cityId = 0;
    qint64 typeId = 0;
    qint64 countryId = 0;
    QString type;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString createdAt;

    static Visit fromJson(const JsonIn &in);
    // "5/3/2024 9:05": day/month/year hour:minute without leading zeros, or
    // the text as sent when it is no date.
    Q_INVOKABLE QString formatDate() const;

    bool operator==(const Visit &) const = default;
};

// A shop's visits: the paged list of visit records and the visit statistics
// that the dashboard charts by period and by viewed item.
class ViewController : public QObject, public Singleton<ViewController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *views READ viewsModel CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY changed)
    // The paging record's count of all visits, for the total line.
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(bool filterByDate READ filterByDate WRITE setFilterByDate NOTIFY changed)
    Q_PROPERTY(QDateTime dateStart READ dateStart WRITE setDateStart NOTIFY changed)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd WRITE setDateEnd NOTIFY changed)
    Q_PROPERTY(QList<int> statuses READ statusList WRITE setStatusList NOTIFY changed)
    // Names the date filter in force; charts hand it back with their fetch,
    // so that a change of the filter loads them again.
    Q_PROPERTY(QString filterKey READ filterKey NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    // What the controller reads of its neighbours, each asked anew at every
    // use; any but the visits' provider may be empty.
    struct Dependencies
    {
        // The current local time (the system's when empty).
        Clock now = {};
        // The current shop's id (0 when none).
        std::function<qint64()> currentShopId = {};
        // The data hub works from the local store alone.
        std::function<bool()> offline = {};
        // The visits page opens for a shop: the hub reloads its staff from
        // the store, then fetches the page's shop's staff from the server.
        std::function<void(qint64)> loadStaff = {};
        std::function<void(qint64)> fetchStaff = {};
        // A pull on the page: the current shop is asked for again with its
        // figures, not awaited.
        std::function<void()> refreshShop = {};
        // The server's visits; required.
        ViewProvider *visits = nullptr;
    };

    explicit ViewController(Dependencies uses, QObject *parent = nullptr);
    ~ViewController() override;

    RecordListModelBase *viewsModel() { return &m_views; }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool loading);
    Pagination pagination() const { return m_pagination; }
    double total() const { return double(m_pagination.total); }
    void setPagination(const Pagination &pagination);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool filterByDate() const { return m_filterByDate; }
    void setFilterByDate(bool on);
    QDateTime dateStart() const { return m_dateStart; }
    void setDateStart(const QDateTime &at);
    QDateTime dateEnd() const { return m_dateEnd; }
    void setDateEnd(const QDateTime &at);
    QList<qint64> statuses() const { return m_statuses; }
    void setStatuses(const QList<qint64> &statuses);
    QList<int> statusList() const;
    void setStatusList(const QList<int> &statuses);
    QString filterKey() const;

    // The visits page's shop: the current shop when there is one, else the
    // route's.
    Q_INVOKABLE qint64 pageShopId(qint64 routeShopId) const;
    // The total line shows only when the data hub is online.
    Q_INVOKABLE bool offline() const;
    // The visits page opened with its route: the staff of the route's shop
    // are reloaded, the route's status and dates become the filter (a date
    // filter only with both dates; texts that do not read are ignored), and
    // the first page is asked for.
    Q_INVOKABLE void openPage(const QVariantMap &params);

    // A copy of the visits, in arrival order.
    QList<Visit> getViews() const { return m_views.records(); }

    // Asks for the next page of the shop's visits and merges it into the
    // list; nothing while a page is awaited or when no page remains.
    Q_INVOKABLE void searchShopViewsFromServer(qint64 shopId);
    // The same, for callers that wait for the reply.
    QCoro::Task<> fetchShopViews(qint64 shopId);

    // A new search of the visits page: the list is emptied and the paging
    // record starts afresh (the route's shop, ordered by last change, the
    // search text), then the first page is asked for `shopId`. A page still
    // awaited for an earlier search is dropped when it comes.
    Q_INVOKABLE void loadData(qint64 routeShopId, qint64 shopId);
    // Pulled down: the current shop's record again, and the list afresh.
    Q_INVOKABLE void pullToRefresh(qint64 routeShopId, qint64 shopId);

    // The visit counts grouped by `groupBy`, as chart points: nothing when
    // the server refuses. `dateType` names the period whose date range
    // applies when no date filter is on (else `groupBy` does).
    QCoro::Task<std::optional<QList<Ordinal>>> searchViewProductsStatisticsFromServer(
        QString groupBy, std::optional<qint64> shopId, QString dateType = {});
    // That request as a chart's fetch.
    Q_INVOKABLE ChartFetch statisticsFetch(
        const QString &groupBy, qint64 shopId, const QString &dateType, const QString &filterKey) const;

    // The visits dashboard: four periods ("Today", "Week", "Month",
    // "Year", ChartPeriod values), each with its key, its inner key and four
    // charts.
    Q_INVOKABLE QVariantList tabsDashboard(qint64 shopId) const;
    // The four charts of one period (its English name, "Today"): shop,
    // product, collection and promotion visits.
    QVariantList tabsContents(const QString &periodName, const QString &groupBy, qint64 shopId) const;

    // The date range of a period at `now` (none for a period without one).
    static std::optional<std::pair<QDateTime, QDateTime>> periodRange(
        const QString &period, const QDateTime &now);

Q_SIGNALS:
    void changed();

private:
    QDateTime now() const;

    Dependencies m_uses;
    RecordListModel<Visit> m_views;
    QList<qint64> m_statuses;
    bool m_isLoading = false;
    Pagination m_pagination;
    QString m_searchText;
    bool m_filterByDate = false;
    QDateTime m_dateStart;
    QDateTime m_dateEnd;
    // Counts the searches; a page of an earlier one is not merged.
    int m_search = 0;
};
