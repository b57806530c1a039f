#pragma once

#include "controllers/ChartFetch.h"
#include "controllers/workflow/ListController.h"
#include "models/shop/Pagination.h"
#include "models/staff/Administrator.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

struct ShopFetchQuery;

// What every workflow controller (returns, deliveries, purchases, supplies,
// expenses, promotions) shows and does the same over its kind's list: the
// paging records, the date range, the status and filter chips, the page's
// record state, the start and the next page, the filter toggles, the rights,
// the charts; and the signals of the list's changes. A kind's controller
// derives from it, hands it its list (attach) and keeps, in its own mapping
// table, the names its pages give to the rest (`busy`, `loading`, `total`…).
class WorkflowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY pagingChanged)
    Q_PROPERTY(Pagination localPagination READ localPagination NOTIFY pagingChanged)
    // How many records the list counts (the local store's offline).
    Q_PROPERTY(double shownTotal READ shownTotal NOTIFY pagingChanged)
    Q_PROPERTY(bool filterByDate READ filterByDate WRITE setFilterByDate NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateStart READ dateStart WRITE setDateStart NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd WRITE setDateEnd NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList statuses READ statuses NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY filtersChanged)
    // The page's record: 0 loading, 1 shown, 2 not found (open()).
    Q_PROPERTY(int openState READ openState NOTIFY openStateChanged)

public:
    explicit WorkflowController(QObject *parent = nullptr);
    ~WorkflowController() override;

    void onInit() { frame().restore(); }

    Pagination pagination() const { return frame().pagination; }
    Pagination localPagination() const { return frame().localPagination; }
    double shownTotal() const { return double(frame().shownTotal()); }
    bool filterByDate() const { return frame().filterByDate; }
    void setFilterByDate(bool on);
    QDateTime dateStart() const { return frame().dateStart; }
    void setDateStart(const QDateTime &at);
    QDateTime dateEnd() const { return frame().dateEnd; }
    void setDateEnd(const QDateTime &at);
    QVariantList statuses() const;
    QVariantList chips() const;
    int openState() const { return m_openState; }
    void setOpenState(int state);

    // The list's search and status tab, under the names each kind's table
    // gives them.
    QString search() const { return frame().search; }
    void setSearch(const QString &text);
    int statusTab() const { return int(frame().statusTab); }
    void setStatusTab(int tab);

    // ---- The list ----------------------------------------------------------------
    // The shop the lists show: the current shop, else the route's.
    Q_INVOKABLE int listShopId(int routeShop) const;
    // Starts the list of `shopId` again from its first page.
    Q_INVOKABLE void start(int shopId);
    // The route's presets, before the list first starts: "status" makes
    // that status the one chosen, "date_start" (with "date_end" the range
    // on) the dates.
    Q_INVOKABLE void applyRoute(const QVariantMap &params);
    // The next page: from the store in the offline mode, else the server.
    Q_INVOKABLE void more(int shopId);
    // The records of the shop that pass the filters, into the kind's list model.
    Q_INVOKABLE virtual void refresh(int shopId) = 0;
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void toggleFilter(const QString &key, double id, double sent, const QString &label);
    Q_INVOKABLE void toggleStatus(int status);
    Q_INVOKABLE QVariantList chosen(const QString &key) const;
    Q_INVOKABLE void removeChip(const QString &key, double id);
    Q_INVOKABLE bool can(const QString &action) const;
    // Asks the server for the shop's figures the list's cards show (those
    // addFigureFlags names), in the date range while it is on; the page
    // does not wait for them.
    Q_INVOKABLE void refreshFigures(int shopId);
    // The orders a form's order picker paged in from the server join the
    // hub's orders (merged as the hub merges); with `store` the hub then
    // writes its orders to the store.
    Q_INVOKABLE void keepOrders(const QVariantList &rows, bool store = false);
    // The ids of the branches chosen on the stock pages, which the forms'
    // pickers read the store for offline.
    Q_INVOKABLE QVariantList chosenBranchIds() const;
    // The hub's staff of the shop, which the staff pickers start from.
    Q_INVOKABLE QVariantList shopStaff(int shopId) const;

    // ---- The filter sheet's pickers ----------------------------------------------
    // The pickers of the sheet (of the wide layout's with `wide`), in order
    // (PickerRow values).
    Q_INVOKABLE QVariantList pickers(int shopId, bool wide = false) const;
    // The rows a picker starts with: the hub's records of the shop.
    Q_INVOKABLE QVariantList pickerRows(const QString &key, int shopId) const;
    // A server page of a picker joins the hub.
    Q_INVOKABLE void keepPicked(const QString &key, const QVariantList &rows);
    // A row chosen or given up under the filter `key`; whether it is chosen.
    Q_INVOKABLE void pick(const QString &key, const QVariant &row);
    Q_INVOKABLE bool picked(const QString &key, const QVariant &row) const;
    // The picker's tile: "title", "subtitle" and "image" of what is chosen,
    // else its title and hint.
    Q_INVOKABLE QVariantMap pickerTile(const QString &key, bool wide = false) const;

    // ---- Charts ------------------------------------------------------------------
    Q_INVOKABLE QVariantList tabs() const;
    Q_INVOKABLE ChartFetch chart(const QString &group, int shopId, const QString &dateType = {}) const
    {
        return frame().chart(group, shopId, dateType);
    }

Q_SIGNALS:
    void flagsChanged();
    void totalChanged();
    void pagingChanged();
    void filtersChanged();
    void listChanged();
    void openStateChanged();

protected:
    // What the kind's cards read of the shop: by default the figures of
    // today, the week, the month and the year.
    virtual void addFigureFlags(ShopFetchQuery &query) const;
    // The kind's list, whose changes become this object's signals; a change
    // of its current record calls `recordChanged` (the kind's own signal).
    void attach(ListFrame &frame, std::function<void()> recordChanged);
    ListFrame &frame() { return *m_frame; }
    const ListFrame &frame() const { return *m_frame; }
    // One filter of the list set, and the views told.
    template<class V> void setFilter(V ListFrame::*field, const V &value)
    {
        frame().*field = value;
        Q_EMIT filtersChanged();
    }

private:
    std::optional<FilterPicker> pickerOf(const QString &key) const;
    // The value `row` of the picker `kind` stands for in a filter; none
    // when the row is not of that kind.
    std::optional<FilterChoice> choiceOf(const QString &kind, const QVariant &row) const;

    ListFrame *m_frame = nullptr;
    std::function<void()> m_recordChanged;
    int m_openState = 0;
};
