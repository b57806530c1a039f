#pragma once

#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/RecordListModel.h"
#include "models/Ordinal.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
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
class ExpenseController : public WorkflowController, public Singleton<ExpenseController>
{
    Q_OBJECT
    Q_PROPERTY(Expense expense READ expense NOTIFY expenseChanged)
    // A save, the step or the cancel waits for its reply.
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    // A server page of the list is on its way.
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool localLoading READ localLoading NOTIFY flagsChanged)
    Q_PROPERTY(double expensesTotal READ expensesTotal NOTIFY totalChanged)
    Q_PROPERTY(QString searchTerm READ search WRITE setSearch NOTIFY filtersChanged)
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

    const Expense &expense() const { return m_list->current(); }
    void setExpense(const Expense &record) { m_list->setCurrent(record); }

    bool busy() const { return m_list->loading(); }
    bool loading() const { return m_list->fetching(); }
    bool localLoading() const { return m_list->localFetching(); }
    double expensesTotal() const { return m_list->total(); }
    RecordListModelBase *expensesModel() { return &m_expenses; }
    int categoriesRevision() const { return m_categoriesRevision; }

    // ---- The list ----------------------------------------------------------------
    // The expenses of the shop that pass the filters, into `expenses`.
    void refresh(int shopId) override;
    // The hub's expense categories of the shop and of no shop.
    Q_INVOKABLE QVariantList expenseCategories(int shopId) const;
    // The shop's expense categories asked of the server again, into the hub.
    Q_INVOKABLE void refreshCategories(int shopId);
    // The categories of a page the category picker received, into the hub.
    Q_INVOKABLE void keepCategories(const QVariantList &rows);
    // The status a link to the list names: the one status chosen (its chip)
    // and the status of the figures.
    Q_INVOKABLE void chooseRouteStatus(int status);

    QCoro::Task<bool> searchShopExpensesFromServer(qint64 shopId) { return m_list->searchFromServer(shopId); }
    QList<Expense> getExpenses(qint64 shopId) const { return m_list->select(shopId); }
    QList<ExpenseCategory> getExpenseCategories(qint64 shopId) const;

    // ---- One expense ---------------------------------------------------------------
    // A fresh expense of the current shop, without a date yet, becomes `expense`.
    Q_INVOKABLE void newExpense();
    Q_INVOKABLE void edit(const Expense &record);
    Q_INVOKABLE void setCategory(const ExpenseCategory &category);
    // A category picker's row (a JSON map).
    Q_INVOKABLE void setCategoryRow(const QVariantMap &row);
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
    Q_INVOKABLE double categoryIdOf(const ExpenseCategory &category) const
    {
        return double(category.id.value_or(0));
    }

    // ---- Charts and exports ------------------------------------------------------------
    // The dashboard's periods, each with its expense and category charts.
    Q_INVOKABLE QVariantList tabsDashboard() const;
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
    void categoriesChanged();

private:
    qint64 currentShopId() const;

    std::unique_ptr<ListController<Expense>> m_list;
    RecordListModel<Expense, QString> m_expenses;
    int m_categoriesRevision = 0;
};
