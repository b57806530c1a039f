#pragma once

#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/QueryMap.h"
#include "controllers/workflow/TablePageRows.h"
#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// What every kind's wide table (purchases, supplies, deliveries, expenses,
// promotions) holds the same: the paged table, the shop, the search field's
// text (the term of every page asked for), the top bar's page and total,
// and the fetch of a page through the kind's list (`tablePage`), each record
// a row, 20 rows at first, the newest update first when none is sorted. A
// kind's model keeps its row type, its columns and its row menu.
class WorkflowTableModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PagedTableModel *table READ pagedTable CONSTANT)
    Q_PROPERTY(int shopId READ shopIdInt WRITE setShopIdInt NOTIFY shopIdChanged)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)
    // The top bar: "Total: @count/@total".
    Q_PROPERTY(double currentPage READ currentPageNumber NOTIFY pagingChanged)
    Q_PROPERTY(double total READ totalNumber NOTIFY pagingChanged)

public:
    explicit WorkflowTableModel(QObject *parent = nullptr);
    ~WorkflowTableModel() override;

    PagedTableModel *pagedTable() const { return m_pagedTable; }
    int shopIdInt() const { return int(m_shopId); }
    void setShopIdInt(int id);
    double currentPageNumber() const { return double(m_paging.currentPage); }
    double totalNumber() const { return double(m_paging.total); }
    const Pagination &paging() const { return m_paging; }

    // From the first page again.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void shopIdChanged();
    void searchTextChanged();
    void pagingChanged();

protected:
    // Keys this table's every page adds to its query (a staff member's
    // table); none by default.
    virtual QueryMap preset() const { return {}; }

    // `table` shows `columns`, the first three frozen, its pages read
    // through `controller`'s list, each record made a row by
    // `rowOf(record, language)`.
    template<class Row, class Controller, class MakeRow>
    void install(PagedTable<Row> &table, QPointer<Controller> controller,
        QList<PagedTableModel::Column> columns, MakeRow rowOf)
    {
        m_pagedTable = &table;
        table.setColumns(std::move(columns));
        table.setFrozenColumns(3);
        table.setFetch([this, controller, rowOf](int size, PagedTableModel::Sort sort, QString token) {
            return fetchRows<Row>(controller, rowOf, size, std::move(sort), std::move(token));
        });
    }

private:
    template<class Row, class Controller, class MakeRow>
    QCoro::Task<typename PagedTable<Row>::Page> fetchRows(
        QPointer<Controller> controller, MakeRow rowOf, int size, PagedTableModel::Sort sort, QString token)
    {
        const Pagination paging = PagedTableModel::pagingFor(m_shopId, size, sort, token, m_searchText);
        typename PagedTable<Row>::Page page;
        if (!controller)
            co_return page;
        QPointer<WorkflowTableModel> self(this);
        auto loading = controller->list().tablePage(paging, m_shopId, preset());
        const auto result = co_await loading;
        if (!self)
            co_return page;
        const QString language = PagedTableModel::language();
        page = tablePageRows<Row>(
            result, m_paging, [&](const auto &record) { return rowOf(record, language); });
        if (result)
            Q_EMIT pagingChanged();
        co_return page;
    }

    PagedTableModel *m_pagedTable = nullptr;
    qint64 m_shopId = 0;
    QString m_searchText;
    Pagination m_paging;
};
