#pragma once

#include "controllers/workflow/ListController.h"
#include "core/RecordListModel.h"
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Ordinal.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <memory>
#include <optional>

// The shop's expenses: the expense of the form (`expense`), the expense
// lists' filters, search, dates and paging, the listed total, and the server
// work (pages, saves, the validation step, the cancel, charts, exports), all
// on the workflow list frame.
class ExpenseController : public QObject, public Singleton<ExpenseController>
{
    Q_OBJECT
    Q_PROPERTY(Expense expense READ expense NOTIFY expenseChanged)
    // A save, the step or the cancel waits for its reply.
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    // A server page of the list is on its way.
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool localLoading READ localLoading NOTIFY flagsChanged)
    Q_PROPERTY(double expensesTotal READ expensesTotal NOTIFY totalChanged)
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY pagingChanged)
    Q_PROPERTY(Pagination localPagination READ localPagination NOTIFY pagingChanged)
    Q_PROPERTY(double shownTotal READ shownTotal NOTIFY pagingChanged)
    Q_PROPERTY(QString searchTerm READ searchTerm WRITE setSearchTerm NOTIFY filtersChanged)
    Q_PROPERTY(bool filterByDate READ filterByDate WRITE setFilterByDate NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateStart READ dateStart WRITE setDateStart NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd WRITE setDateEnd NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList statuses READ statuses NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY filtersChanged)
    // The expenses the phone list shows (refresh()).
    Q_PROPERTY(RecordListModelBase *expenses READ expensesModel CONSTANT)
    // Rises each time the hub's expense categories were asked again.
    Q_PROPERTY(int categoriesRevision READ categoriesRevision NOTIFY categoriesChanged)

public:
    explicit ExpenseController(ListDependencies uses = {}, QObject *parent = nullptr);
    ~ExpenseController() override;

    static KindTraits<Expense> traits();

    ListController<Expense> &list() { return *m_list; }
    const ListController<Expense> &list() const { return *m_list; }

    void onInit() { m_list->restore(); }

    const Expense &expense() const { return m_list->current(); }
    void setExpense(const Expense &record) { m_list->setCurrent(record); }

    bool busy() const { return m_list->loading(); }
    bool loading() const { return m_list->fetching(); }
    bool localLoading() const { return m_list->localFetching(); }
    double expensesTotal() const { return m_list->total(); }
    Pagination pagination() const { return m_list->pagination; }
    Pagination localPagination() const { return m_list->localPagination; }
    double shownTotal() const { return double(m_list->shownTotal()); }
    QString searchTerm() const { return m_list->search; }
    void setSearchTerm(const QString &text)
    {
        if (m_list->search != text)
            setFilter(&ListController<Expense>::search, text);
    }
    bool filterByDate() const { return m_list->filterByDate; }
    void setFilterByDate(bool on) { setFilter(&ListController<Expense>::filterByDate, on); }
    QDateTime dateStart() const { return m_list->dateStart; }
    void setDateStart(const QDateTime &at) { setFilter(&ListController<Expense>::dateStart, at); }
    QDateTime dateEnd() const { return m_list->dateEnd; }
    void setDateEnd(const QDateTime &at) { setFilter(&ListController<Expense>::dateEnd, at); }
    QVariantList statuses() const;
    QVariantList chips() const;
    RecordListModelBase *expensesModel() { return &m_expenses; }
    int categoriesRevision() const { return m_categoriesRevision; }

    // ---- The list ----------------------------------------------------------------
    // Starts the list of `shopId` again from its first page (a filter
    // change: only matching rows are shown, the list asks from page 1).
    Q_INVOKABLE void start(int shopId);
    // The next page: from the store in the offline mode, else the server.
    Q_INVOKABLE void more(int shopId);
    // The expenses of the shop that pass the filters, into `expenses`.
    Q_INVOKABLE void refresh(int shopId);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void toggleFilter(const QString &key, double id, double sent, const QString &label);
    Q_INVOKABLE void toggleStatus(int status);
    Q_INVOKABLE QVariantList chosen(const QString &key) const;
    Q_INVOKABLE void removeChip(const QString &key, double id);
    // The hub's expense categories of the shop and of no shop.
    Q_INVOKABLE QVariantList expenseCategories(int shopId) const;
    // The shop's expense categories asked of the server again, into the hub.
    Q_INVOKABLE void refreshCategories(int shopId);

    QCoro::Task<bool> searchShopExpensesFromServer(qint64 shopId) { return m_list->searchFromServer(shopId); }
    QList<Expense> getExpenses(qint64 shopId) const { return m_list->select(shopId); }
    QList<ExpenseCategory> getExpenseCategories(qint64 shopId) const;

    // ---- One expense ---------------------------------------------------------------
    // A fresh expense of the current shop, dated now, becomes `expense`.
    Q_INVOKABLE void newExpense();
    Q_INVOKABLE void edit(const Expense &record);
    Q_INVOKABLE void setCategory(const ExpenseCategory &category);
    Q_INVOKABLE void setDate(const QDate &date);
    // A text that does not read as a number leaves the amount as it was.
    Q_INVOKABLE void setAmountText(const QString &text);
    Q_INVOKABLE void setReference(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setPhotos(const QVariantList &photos);
    // What the form refuses first ("" when it may be saved): no category,
    // then no amount, then no date.
    Q_INVOKABLE QString check() const;
    // "Do you want to proceed to store the expense of … for …?"
    Q_INVOKABLE QString confirmText() const;
    // Saves `expense`; an expense without a reference gets one of its own,
    // held by nothing else here, first.
    Q_INVOKABLE void save();
    QCoro::Task<std::optional<Expense>> saveNow();
    // Sends an expense kept on this machine once more; true when taken.
    QCoro::Task<bool> saveOld(Expense record) { return m_list->saveOld(std::move(record)); }
    Q_INVOKABLE void action(const Expense &record);
    Q_INVOKABLE void cancel(const Expense &record);
    Q_INVOKABLE bool can(const QString &action) const;
    // The validation: an expense at Created, for one who may validate.
    Q_INVOKABLE bool canStep(const Expense &record) const;
    // Cancelling a created expense needs the same right as validating it.
    Q_INVOKABLE bool canCancel(const Expense &record) const;
    Q_INVOKABLE bool canEdit(const Expense &record) const;
    // "E<shop><yyyyMMddHH>-<n>", the first n from `count` that neither the
    // hub nor the store holds.
    QString nextReference(qint64 shopId, qint64 count) const;

    // ---- What the cards and the table show ----------------------------------------------
    Q_INVOKABLE QString amountText(const Expense &record) const;
    Q_INVOKABLE QString dateText(const Expense &record) const;
    Q_INVOKABLE QString categoryName(const Expense &record) const;
    Q_INVOKABLE QString personName(const Expense &record, const QString &role) const;
    Q_INVOKABLE QVariantList photoUrls(const Expense &record) const;
    // The form's photos (Photo values).
    Q_INVOKABLE QVariantList photosOf(const Expense &record) const;
    // The form's date field: the expense's date, else today.
    Q_INVOKABLE QDateTime formDate(const Expense &record) const { return record.datePassed(); }
    Q_INVOKABLE double idOf(const Expense &record) const { return double(record.id.value_or(0)); }
    Q_INVOKABLE int shopIdOf(const Expense &record) const { return int(record.shopId); }
    Q_INVOKABLE double categoryIdOfExpense(const Expense &record) const { return double(record.categoryId); }
    Q_INVOKABLE double categoryIdOf(const ExpenseCategory &category) const { return double(category.id.value_or(0)); }
    // Whether the list's category filter holds the category of `id`.
    Q_INVOKABLE bool categoryChosen(double id) const;

    // ---- Charts and exports ------------------------------------------------------------
    Q_INVOKABLE QVariantList tabs() const;
    // The dashboard's periods, each with its expense and category charts.
    Q_INVOKABLE QVariantList tabsDashboard() const;
    Q_INVOKABLE ChartFetch chart(const QString &group, int shopId, const QString &dateType = {}) const
    {
        return m_list->chart(group, shopId, dateType);
    }
    QCoro::Task<std::optional<QList<Ordinal>>> searchExpenseProductsStatisticsFromServer(
        QString group, qint64 shopId, QString dateType = {})
    {
        return m_list->points(std::move(group), shopId, std::move(dateType));
    }
    Q_INVOKABLE QString getExpenseUrl(int shopId) const { return m_list->listExportUrl(shopId); }
    // The four figure cards of the current shop.
    Q_INVOKABLE QVariantList figureCards() const;

Q_SIGNALS:
    void expenseChanged();
    void flagsChanged();
    void totalChanged();
    void pagingChanged();
    void filtersChanged();
    void listChanged();
    void categoriesChanged();

private:
    // One filter of the list set, and the views told.
    template<class V> void setFilter(V ListController<Expense>::*field, const V &value)
    {
        (*m_list).*field = value;
        Q_EMIT filtersChanged();
    }
    qint64 currentShopId() const;

    std::unique_ptr<ListController<Expense>> m_list;
    RecordListModel<Expense, QString> m_expenses;
    int m_categoriesRevision = 0;
};
