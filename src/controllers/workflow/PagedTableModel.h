#pragma once

#include "core/messages/Detached.h"
#include "models/shop/Pagination.h"

#include <QAbstractTableModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <any>
#include <functional>
#include <optional>

// A table that shows one page of rows at a time, fetched through a callback
// given the page size, the sort and the page token. Rows are gadgets of one
// type (see `PagedTable<Row>`); a column shows the row's property named by
// its key. The cell's text is the value's text, or the `text` property of a
// value that is itself a gadget (a page's own cell reads the rest of it).
// Properties that no column names ride along with the row. The first
// `frozenColumns` columns stay in place while the rest scroll. Rows can be
// selected by position; a new page starts with none selected.
class PagedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY pageSizeChanged)
    Q_PROPERTY(QList<int> pageSizes READ pageSizes CONSTANT)
    Q_PROPERTY(int frozenColumns READ frozenColumns WRITE setFrozenColumns NOTIFY frozenColumnsChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(int sortOrder READ sortOrder NOTIFY sortChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY pageChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY pageChanged)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY pageChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY pageChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY selectionChanged)

public:
    enum SortOrder { None = 0, Ascending = 1, Descending = 2 };
    Q_ENUM(SortOrder)
    enum Roles { KeyRole = Qt::UserRole + 1, ValueRole, FrozenRole, SelectedRole };

    struct Column
    {
        QString key = {};
        QString title = {};
        bool sortable = true;
        // In logical pixels; 0: the view's default width.
        int width = 0;
        // A text cell edited in place (the row's property is a text).
        bool editable = false;
    };
    // The key of the column of check boxes that select rows.
    static QString selectionKey() { return QStringLiteral("_select"); }
    static Column selectionColumn() { return { selectionKey(), QString(), false, 80 }; }
    // A column whose title is `title` in the current language.
    static Column column(const char *key, const char *title, bool sortable, int width);
    // The language a table writes its dates in: the stored one, else "en".
    static QString language();
    // Where language() reads the stored language; start-up sets it once
    // the language service is built (none: "en").
    static void setLanguageSource(std::function<QString()> source);
    struct Sort
    {
        QString key = {}; // empty: unsorted
        SortOrder order = None;
    };

    // The paging record a table page asks the server for: `size` rows of
    // the page the token names (0 for the first), sorted by the sorted
    // column's key ("updated_at", newest first, when none is), with the
    // search words.
    static Pagination pagingFor(
        qint64 shopId, int size, const Sort &sort, const QString &token, const QString &term);

    void setColumns(QList<Column> columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int pageSize() const { return m_pageSize; }
    // Only 10, 20, 50 or 100; a change starts again from the first page.
    void setPageSize(int size);
    static QList<int> pageSizes() { return { 10, 20, 50, 100 }; }
    int frozenColumns() const { return m_frozen; }
    void setFrozenColumns(int count);
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }
    Sort sort() const;
    // The model's own sort(column, order) stays reachable beside the one above.
    using QAbstractTableModel::sort;
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool hasNext() const { return !m_nextToken.isEmpty(); }
    bool hasPrevious() const { return m_tokens.size() > 1; }
    int pageNumber() const { return int(m_tokens.size()); }
    qint64 total() const { return m_total; }

    Q_INVOKABLE QString columnTitle(int column) const;
    Q_INVOKABLE bool columnSortable(int column) const;
    Q_INVOKABLE QString columnKey(int column) const;
    Q_INVOKABLE int columnWidth(int column) const;
    Q_INVOKABLE bool columnEditable(int column) const;
    // A text typed into an editable cell: the row shows it at once and is
    // saved through the table's edit; a save refused puts the row back as
    // it was. Nothing happens without an edit or in a column not editable.
    Q_INVOKABLE void editCell(int row, int column, const QString &text);
    // Ascending, then descending, then unsorted; another column starts at
    // ascending. Reloads the first page.
    Q_INVOKABLE void cycleSort(int column);

    // Fetch the first, next or previous page. A call while a page is
    // loading is dropped.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    // Awaitable forms of the above, for callers that wait.
    QCoro::Task<> load(QString token);

    Q_INVOKABLE void removeRowAt(int row);
    // The first row whose property `key` equals `value`, -1 when none.
    Q_INVOKABLE int findRow(const QString &key, const QVariant &value) const;
    // A row chosen at random; -1 when there is none.
    Q_INVOKABLE int randomRow() const;

    Q_INVOKABLE bool isRowSelected(int row) const { return m_selected.contains(row); }
    Q_INVOKABLE void setRowSelected(int row, bool on);
    // Every shown row, or none.
    Q_INVOKABLE void setAllSelected(bool on);
    // The selected positions, in row order.
    Q_INVOKABLE QList<int> selectedRows() const;
    int selectedCount() const { return int(m_selected.size()); }
    bool allSelected() const { return rowCount() > 0 && m_selected.size() == rowCount(); }

Q_SIGNALS:
    void pageSizeChanged();
    void frozenColumnsChanged();
    void sortChanged();
    void loadingChanged();
    void errorChanged();
    void pageChanged();
    void selectionChanged();

protected:
    // A page whose rows are a QList of the table's row type.
    struct TypedPage
    {
        std::any rows = {};
        QString nextToken = {};
        qint64 total = 0;
    };
    using PageFetch = std::function<QCoro::Task<TypedPage>(int size, Sort sort, QString token)>;

    PagedTableModel(const QMetaObject &row, QObject *parent);
    void setPageFetch(PageFetch fetch) { m_fetch = std::move(fetch); }
    // Redraws every cell of `row`.
    void rowReplaced(int row);

    virtual qsizetype rowsHeld() const = 0;
    virtual QVariant read(qsizetype row, const QMetaProperty &property) const = 0;
    // Takes the rows of a fetched page in place of those held.
    virtual void takeRows(std::any &&rows) = 0;
    virtual void eraseRow(qsizetype row) = 0;
    // `property` of the row takes `text`, and the row is saved.
    virtual void editRow(int row, const QMetaProperty &property, const QString &key, const QString &text) = 0;
    // Rises with every page taken: an edit that comes back to another page
    // changes nothing.
    quint64 pageGeneration() const { return m_generation; }

private:
    void setLoading(bool loading);
    void setError(const QString &error);
    QVariant cell(int row, int column) const;

    const QMetaObject &m_row;
    QList<Column> m_columns;
    // The row's property each column shows; invalid for a column no
    // property backs (the selection).
    QList<QMetaProperty> m_cells;
    PageFetch m_fetch;
    int m_pageSize = 20;
    int m_frozen = 0;
    int m_sortColumn = -1;
    SortOrder m_sortOrder = None;
    bool m_loading = false;
    QString m_error;
    // The token of every page shown so far, the current page's last.
    QStringList m_tokens;
    QString m_nextToken;
    qint64 m_total = 0;
    QSet<int> m_selected;
    quint64 m_generation = 0;
};

// The paged table of one row type, a gadget whose properties the columns
// name.
template<class Row> class PagedTable final : public PagedTableModel
{
public:
    struct Page
    {
        QList<Row> rows = {};
        // The token of the next page; empty when this page is the last.
        QString nextToken = {};
        qint64 total = 0;
    };
    // Asked for the page after `token` ("" for the first page).
    using Fetch = std::function<QCoro::Task<Page>(int size, Sort sort, QString token)>;

    explicit PagedTable(QObject *parent = nullptr)
        : PagedTableModel(Row::staticMetaObject, parent)
    {
    }

    void setFetch(Fetch fetch)
    {
        setPageFetch([fetch = std::move(fetch)](int size, Sort sort, QString token) {
            return typed(fetch, size, std::move(sort), std::move(token));
        });
    }
    const QList<Row> &rows() const { return m_rows; }

    // How an edited cell's row is saved: given the row as it was, the
    // column's key and the text; what to show once saved, else none (the
    // row goes back).
    using Edit = std::function<QCoro::Task<std::optional<Row>>(Row before, QString key, QString text)>;
    void setEdit(Edit edit) { m_edit = std::move(edit); }

    void replaceRow(int row, const Row &values)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        m_rows[row] = values;
        rowReplaced(row);
    }

private:
    // The fetch is copied into the frame: a new fetch given while a page
    // loads leaves the running one whole.
    static QCoro::Task<TypedPage> typed(Fetch fetch, int size, Sort sort, QString token)
    {
        auto fetching = fetch(size, std::move(sort), std::move(token));
        Page page = co_await fetching;
        TypedPage out { std::move(page.rows), page.nextToken, page.total };
        co_return out;
    }

    qsizetype rowsHeld() const override { return m_rows.size(); }
    QVariant read(qsizetype row, const QMetaProperty &property) const override
    {
        return property.readOnGadget(&m_rows.at(row));
    }
    void takeRows(std::any &&rows) override { m_rows = std::any_cast<QList<Row>>(std::move(rows)); }
    void eraseRow(qsizetype row) override { m_rows.removeAt(row); }
    void editRow(int row, const QMetaProperty &property, const QString &key, const QString &text) override
    {
        if (!m_edit)
            return;
        const Row before = m_rows.at(row);
        property.writeOnGadget(&m_rows[row], text);
        rowReplaced(row);
        startDetached(saveRow(QPointer<PagedTable>(this), m_edit, row, pageGeneration(), before, key, text),
            QStringLiteral("table: saving a cell"));
    }
    static QCoro::Task<> saveRow(QPointer<PagedTable> self, Edit edit, int row, quint64 generation,
        Row before, QString key, QString text)
    {
        auto saving = edit(before, key, text);
        const std::optional<Row> saved = co_await saving;
        if (!self || self->pageGeneration() != generation || row >= self->m_rows.size())
            co_return;
        self->m_rows[row] = saved ? *saved : before;
        self->rowReplaced(row);
    }

    QList<Row> m_rows;
    Edit m_edit;
};
