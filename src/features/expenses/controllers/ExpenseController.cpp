/*
 * Runs the shop's expenses on the generic list controller, which learns from traits() which
 * endpoints, filters, store calls and texts belong to an expense. The expense being edited is the
 * list's current record: the setters change it through editCurrent() and then emit expenseChanged,
 * so that what is bound to it reads it again. Saves, steps, cancels and category requests run as
 * detached coroutines, so those calls return before the server has answered. Categories are held
 * by the data hub, and a revision number tells the interface when to read them again.
 */
#include "features/expenses/controllers/ExpenseController.h"

#include "controllers/PickedRows.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/StoreFilters.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/format/Format.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "providers/EndpointTable.h"
#include "services/RecordForms.h"

using namespace Qt::StringLiterals;

// Instantiates the whole template in this translation unit, which includes ListControllerImpl.h;
// code that sees only the declarations links against this.
template class ListController<Expense>;

namespace {

// The first text of each row is the name its choice is looked up by: expenseSelection(),
// expenseStoreFilter() and keptOnReset spell the same names, so a rename has to reach them all.
const QList<FilterKey> kExpenseFilters {
    { "categories", "Categories", "expense_category", "", "expense_category" },
    { "sells", "Products", "sell", "", "sell" },
    { "validators", "Validators", "validator", "V", "administrator" },
    { "creators", "Creators", "creator", "C", "administrator" },
    { "shippers", "Shippers", "shipper", "S", "administrator" },
    { "rejectors", "Invalidators", "rejector", "I", "administrator" },
    { "statuses", "Statuses", "status", "", "status" },
};

// The search finds the category's name or the description; the chosen
// statuses and categories narrow it.
// An expense is searched by its category's name, its description and its
// reference.
QStringList expenseTexts(const Expense &e)
{
    // The order and the number of these texts are fixed: expenseSelection() reads positions 0 to 2
    // and traits() declares a count of 3. They are lowercased because the search term is too. An
    // expense without a category keeps an empty text in place, so the other two do not shift.
    return { e.category ? e.category->name.toLower() : QString(), e.description.toLower(),
        e.reference_number.toLower() };
}

QList<qsizetype> expenseSelection(const Selection<Expense> &rows, const ListFilters &f)
{
    // The filter values are taken once, before the rows are walked. The conditions add up: with
    // the term "rent" and one status chosen, an expense called "Office Rent" is kept only if it
    // also has that status. An empty term or an empty choice narrows nothing.
    return rows.keep([term = f.search.toLower(), statuses = f.statuses, categories = f.ids(u"categories"_s)](
                         const Expense &e, const SearchRow &texts) {
        if (!term.isEmpty() && !texts[0].contains(term) && !texts[1].contains(term)
            && !texts[2].contains(term))
            return false;
        if (!statuses.isEmpty() && !statuses.contains(e.status))
            return false;
        return categories.isEmpty() || categories.contains(e.categoryId);
    });
}

objectbox::ExpenseFilter expenseStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    // The shop, the paging and the list's filters give the base; the four picked lists are then
    // added by name. The local page and the local count both build their filter here, so the count
    // is of the same rows the pages are cut from.
    auto filter = storeFilterOf<objectbox::ExpenseFilter>(shopId, paging, f);
    filter.categories = f.ids(u"categories"_s);
    filter.creators = f.ids(u"creators"_s);
    filter.validators = f.ids(u"validators"_s);
    filter.rejectors = f.ids(u"rejectors"_s);
    return filter;
}

} // namespace

// The constructor hands this table to the list controller. The function is static and uses no
// controller state, so the lambdas in it work only on the arguments they are given.
KindTraits<Expense> ExpenseController::traits()
{
    KindTraits<Expense> t;
    t.resource = u"Expense"_s;
    t.one = u"expense"_s;
    t.many = u"expenses"_s;
    t.list = &endpoints::expense::getExpenses;
    t.statistics = &endpoints::expense::getExpenseStatistics;
    t.save = &endpoints::expense::postExpense;
    t.action = &endpoints::expense::postAction;
    t.cancelPath = u"/expense/action/cancel/"_s;
    t.totalKey = u"expenses_total"_s;
    t.exportPath = u"/expenses"_s;
    t.container = u"expenses"_s;
    t.containerKey = u"expense"_s;
    // A fresh start shows only the rows the filters keep while the first page comes.
    t.startsFromSelection = true;
    t.filters = kExpenseFilters;
    {
        using namespace filterpickers;
        // Each list under a tab of its own: the statuses, the categories
        // (the shop's and those every shop shares, offline from the store),
        // then the staff.
        const auto underTab = [](FilterPicker p, const char *tab) {
            // The picker arrives by value, so the tab is set on a copy and the helper's own result
            // can be passed in directly.
            p.tab = tab;
            return p;
        };
        // Spelled out here, with its tab as the last value, while the other pickers come from the
        // shared helpers and get their tab from underTab.
        const FilterPicker category { "categories", "expense_category", "Select a category",
            "Tap here to select a category", "/expense_categories", "shop,shop_id,with_count=1,available=1",
            true, false, FilterPicker::Tile::First, "", "Categories" };
        t.pickers = { underTab(filterpickers::status(), "Statuses"), category,
            underTab(creator(), "Administrators"), underTab(validator(), "Administrators"),
            underTab(staff("rejectors", "Select a invalidator", "Tap here to select a invalidator"),
                "Administrators") };
    }
    // "Reset" ends the date range and the route's status; what was picked
    // stays chosen, each chip giving its choice up.
    t.keptOnReset = { u"categories"_s, u"sells"_s, u"validators"_s, u"creators"_s, u"shippers"_s,
        u"rejectors"_s, u"statuses"_s };
    t.dateChip = true;
    t.searchTexts = &expenseTexts;
    t.searchTextCount = 3;
    t.selector = &expenseSelection;
    t.amount = [](const Expense &e) { return e.amount; };
    t.statusLabel = &Expense::getStatusTextByStatus;
    t.statusColor = &Expense::getStatusColorByStatus;
    // An expense the server has numbered is known by that id, one not yet sent by its reference:
    // id 57 gives "57", no id gives the reference. The key therefore changes once a saved expense
    // comes back with an id. The constructor gives m_expenses the same rule, and the two have to
    // stay alike.
    t.key = [](const Expense &e) { return e.id ? QString::number(*e.id) : e.reference_number; };
    t.serverId = [](const Expense &e) { return e.id; };
    t.shopOf = [](const Expense &e) { return e.shopId; };
    t.hasLines = [](const Expense &) { return true; };
    t.stepPath = [](const Expense &e) { return e.getActionUrl(); };
    t.hasStep = [](const Expense &e) { return e.status == ExpenseStatus::Created; };
    t.form = [](const Expense &e) { return recordForm(e.toServerJson(), e.photos); };
    t.store = [](objectbox::ObjectBox &box, const Expense &e) { e.toObjectBox(*box.store); };
    // The row is found by reference, since an unsent expense has no server id, and removed by the
    // id the store itself returned. A reference the store does not hold leaves it untouched.
    // Nothing is awaited; the co_return is what makes the lambda a coroutine.
    t.forget = [](objectbox::ObjectBox &box, Expense e) -> QCoro::Task<> {
        if (const std::optional<objectbox::Expense> stored = box.getExpense(e.reference_number);
            stored && stored->id)
            box.expenseBox.remove(*stored->id);
        co_return;
    };
    // The paging and the filters are taken by value, so they live in the coroutine's frame across
    // the wait. The hub is only a reference and has to outlive the task.
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging,
                      ListFilters f) -> QCoro::Task<std::optional<Pagination>> {
        auto loading = hub.loadExpenses(shopId, paging, expenseStoreFilter(shopId, paging, f));
        const Pagination next = co_await loading;
        co_return next;
    };
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadExpensesCount(shopId, paging, expenseStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    t.referenceStored = [](objectbox::ObjectBox &box, const QString &reference) {
        return box.getExpense(reference).has_value();
    };
    t.reference = [](const Expense &e) { return e.reference_number; };
    t.outboxKind = QString::fromUtf16(outboxkind::expenses);
    t.pointLabel = &Ordinal::getExpenseLabel;
    t.periodTitles
        = { u"Today Expenses"_s, u"This Week Expenses"_s, u"This Month Expenses"_s, u"This Year Expenses"_s };
    t.placed = u"Expense placed"_s;
    t.keepsUnsent = true;
    t.holdsRefused = true;
    t.unsentKept = u"Connection error. Saved locally."_s;
    t.actionNotSent = u"No internet access. The expense was not changed."_s;
    t.shareKind = u"expenses"_s;
    return t;
}

ExpenseController::ExpenseController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Expense>>(traits(), std::move(uses)))
    , m_expenses([](const Expense &e) { return e.id ? QString::number(*e.id) : e.reference_number; })
{
    attach(*m_list, [this] { Q_EMIT expenseChanged(); });
    Expense blank;
    // A null date makes check() refuse this blank expense until a date is set.
    blank.date = Json();
    m_list->setCurrent(blank);
}

ExpenseController::~ExpenseController() = default;

qint64 ExpenseController::currentShopId() const
{
    const ShopController *shops = m_list->uses().shops;
    // Without a shop service the id is 0.
    return shops ? shops->currentShop().id : 0;
}

void ExpenseController::refresh(int shopId)
{
    // As the other lists: the rows shown also make the total shown offline.
    if (std::optional<QList<Expense>> rows = m_list->shownIfChanged(shopId))
        m_expenses.assign(*rows);
}

// Reads only what the hub already holds, and gives an empty list without a hub;
// refreshCategories() is what brings in new ones.
QList<ExpenseCategory> ExpenseController::getExpenseCategories(qint64 shopId) const
{
    QList<ExpenseCategory> out;
    if (DataController *hub = m_list->uses().data)
        for (const ExpenseCategory &c : hub->list<ExpenseCategory>().records())
            if (c.offeredTo(shopId))
                out.append(c);
    return out;
}

QVariantList ExpenseController::expenseCategories(int shopId) const
{
    QVariantList out;
    for (const ExpenseCategory &c : getExpenseCategories(shopId))
        out.append(QVariant::fromValue(c));
    return out;
}

void ExpenseController::refreshCategories(int shopId)
{
    DataController *hub = m_list->uses().data;
    if (!hub)
        return;
    // The controller may be gone before the reply arrives, so the task holds a guarded pointer and
    // tests it after the wait.
    QPointer<ExpenseController> self(this);
    // Everything the coroutine needs is passed as a parameter, because parameters are copied into
    // its frame. Captures would stay in the lambda object, which is destroyed when this function
    // returns while the task may still be waiting.
    auto asking = [](QPointer<ExpenseController> self, DataController *hub, qint64 shopId) -> QCoro::Task<> {
        // Offline, the store's: the server is not asked.
        auto pulling = hub->isOffline() ? hub->loadExpenseCategories(shopId)
                                        : hub->getExpensesCategoriesFromServer(shopId);
        co_await pulling;
        if (self) {
            // Raised before the signal, so a binding woken by it reads the new number.
            // expenseCategories() is a plain call with no change signal of its own, so a binding
            // that also reads the revision is evaluated again.
            ++self->m_categoriesRevision;
            Q_EMIT self->categoriesChanged();
        }
    };
    startDetached(asking(self, hub, shopId), u"expenses: asking for the categories"_s);
}

void ExpenseController::keepCategories(const QVariantList &rows)
{
    keepRows<ExpenseCategory>(m_list->uses().data, rows,
        [](DataController &hub, const ExpenseCategory &c) { hub.addExpenseCategory(c); });
    ++m_categoriesRevision;
    Q_EMIT categoriesChanged();
}

void ExpenseController::chooseRouteStatus(int status)
{
    // Replaces whatever statuses were chosen by this single one. It is written before setFilter(),
    // so anything that call sets off already finds the new choice.
    frame().statuses = { qint64(status) };
    setFilter(&ListFrame::statusTab, qint64(status));
}

void ExpenseController::setCategoryRow(const QVariantMap &row)
{
    // A row that cannot be read as a category leaves the expense as it was.
    if (const std::optional<ExpenseCategory> category = recordOfRow<ExpenseCategory>(row))
        setCategory(*category);
}

void ExpenseController::newExpense()
{
    Expense fresh;
    // The shop record, its id and its currency are set together: the id goes into the reference
    // made on saving, and the currency formats the amount in the confirmation. Without a shop
    // service the defaults stay.
    if (const ShopController *shops = m_list->uses().shops) {
        fresh.shop = shops->currentShop();
        fresh.shopId = shops->currentShop().id;
        fresh.currencyCode = shops->currentShop().currencyCode;
    }
    fresh.photos = QList<Photo> {};
    m_list->setCurrent(fresh);
}

void ExpenseController::edit(const Expense &record)
{
    m_list->setCurrent(record);
}

void ExpenseController::setCategory(const ExpenseCategory &category)
{
    Expense &e = m_list->editCurrent();
    e.category = category;
    // Kept in step with the record: the list filter compares the id, while the search and the
    // cards read the name from the record. A category without an id yields 0, and check() still
    // accepts it because the record is there.
    e.categoryId = category.id.value_or(0);
    Q_EMIT expenseChanged();
}

void ExpenseController::setDate(const QDate &date)
{
    Expense &e = m_list->editCurrent();
    // The day is stored as local midnight in ISO form with milliseconds, so the ninth of May ends
    // in "05-09T00:00:00.000". An invalid date becomes null, which check() reports as missing.
    e.date = date.isValid() ? Json(QDateTime(date, QTime(0, 0)).toString(Qt::ISODateWithMs)) : Json();
    Q_EMIT expenseChanged();
}

void ExpenseController::setAmountText(const QString &text)
{
    // Read as every amount is: "inf" and "nan" are no amount.
    const std::optional<double> amount = decimalFromText(text);
    // Leaves before the signal as well, so nothing bound is refreshed for an unreadable text. Zero
    // and negative numbers do pass here; check() is what refuses them.
    if (!amount)
        return;
    m_list->editCurrent().amount = *amount;
    Q_EMIT expenseChanged();
}

void ExpenseController::setReference(const QString &text)
{
    m_list->editCurrent().reference_number = text;
    Q_EMIT expenseChanged();
}

void ExpenseController::setDescription(const QString &text)
{
    m_list->editCurrent().description = text;
    Q_EMIT expenseChanged();
}

void ExpenseController::setPhotos(const QVariantList &photos)
{
    workflow::setPhotos(m_list->editCurrent(), photos);
    Q_EMIT expenseChanged();
}

QString ExpenseController::check() const
{
    const Expense &e = m_list->current();
    // Either the record or a nonzero id is enough, so an expense that carries only the category's
    // id passes. The first failure wins: with a category, an amount of 0 and no date, the amount
    // is asked for.
    if (!e.category && e.categoryId == 0)
        return tr_(u"Please select the expense category"_s);
    if (e.amount <= 0)
        return tr_(u"Please enter the expense amount"_s);
    if (e.date.isNull())
        return tr_(u"Please enter the expense date"_s);
    return {};
}

QString ExpenseController::confirmText() const
{
    const Expense &e = m_list->current();
    // Translations have to keep both placeholders. The category's name goes in last, so a name
    // that happens to contain "@amount" is not replaced in turn. With only a category id, its
    // place stays empty.
    return tr_(u"Do you want to proceed to store the expense of @amount for @cat?"_s)
        .replace(u"@amount"_s, formatPrice(e.currencyCode, e.amount))
        .replace(u"@cat"_s, e.category ? e.category->name : QString());
}

QString ExpenseController::nextReference(qint64 shopId, qint64 count) const
{
    // For shop 12 at two in the afternoon on the ninth of May, the stem is "E12", the year, then
    // "050914-". Expenses of one shop made within the same hour share it, so only the number after
    // the dash tells them apart.
    const QString stem
        = u"E"_s + QString::number(shopId) + m_list->uses().currentTime().toString(u"yyyyMMddHH"_s) + u'-';
    return m_list->freeReference(stem, count);
}

QCoro::Task<std::optional<Expense>> ExpenseController::saveNow()
{
    Expense &e = m_list->editCurrent();
    // A reference made here keeps an unsent expense one stored entry however
    // often it is saved again.
    if (e.reference_number.isEmpty())
        e.reference_number = nextReference(e.shopId, m_list->select(e.shopId).size() + 1);
    // Sent before the save is awaited, so the form shows the new reference while the request is
    // still under way.
    Q_EMIT expenseChanged();
    auto saving = m_list->save();
    std::optional<Expense> placed = co_await saving;
    co_return placed;
}

void ExpenseController::save()
{
    // Returns at once and drops the saved record; code that needs the result awaits saveNow().
    // Neither of the two calls check(), so its refusal texts appear only if the caller asks for
    // them first.
    startDetached(saveNow(), u"expenses: saving an expense"_s);
}

void ExpenseController::action(const Expense &record)
{
    // Tested again here, because this can be called from QML whether or not the button was
    // offered.
    if (!canStep(record))
        return;
    startDetached(m_list->action(record, false), u"expenses: validating an expense"_s);
}

void ExpenseController::cancel(const Expense &record)
{
    if (!canCancel(record))
        return;
    startDetached(m_list->cancel(record), u"expenses: cancelling an expense"_s);
}

bool ExpenseController::canStep(const Expense &record) const
{
    // Both the state and the right count: a created expense is refused to a user who may not
    // validate, and a cancelled one to everybody.
    return record.status == ExpenseStatus::Created && can(u"validate"_s);
}

bool ExpenseController::canCancel(const Expense &record) const
{
    return record.status == ExpenseStatus::Created && can(u"validate"_s);
}

bool ExpenseController::canEdit(const Expense &record) const
{
    // Unlike the step and the cancel, this looks at the status alone and asks for no right. A
    // cancelled expense can be edited although it can no longer be validated or cancelled.
    return record.status == ExpenseStatus::Created || record.status == ExpenseStatus::Cancelled;
}

QString ExpenseController::amountText(const Expense &record) const
{
    return formatPrice(record.currencyCode, record.amount);
}

QString ExpenseController::dateText(const Expense &record) const
{
    return formatDateToLocale(record.datePassed(), currentLanguageCode());
}

QString ExpenseController::categoryName(const Expense &record) const
{
    return record.category ? record.category->name : QString();
}

QString ExpenseController::personName(const Expense &record, const QString &role) const
{
    // Every role other than "validator" and "rejector" falls through to the creator. A missing
    // person gives an empty text, a person without a first name a dash, so the two cases look
    // different on a card.
    const Nullable<User> &person = role == u"validator" ? record.validator
        : role == u"rejector"                           ? record.rejector
                                                        : record.creator;
    if (!person)
        return {};
    return person->firstname.isEmpty() ? u"-"_s : person->firstname;
}

QVariantList ExpenseController::photoUrls(const Expense &record) const
{
    QVariantList out;
    for (const Photo &p : record.photos.value_or(QList<Photo> {}))
        out.append(p.url.value_or(QString()));
    return out;
}

QVariantList ExpenseController::photosOf(const Expense &record) const
{
    return workflow::photosOf(record);
}

QVariantList ExpenseController::tabsDashboard() const
{
    QVariantList out;
    // Each pair is the period's title and the unit its time axis is grouped by.
    const char *const periods[][2] = { { "Today", "hour" }, { "Week", "day_of_week" },
        { "Month", "day_of_month" }, { "Year", "month" } };
    for (const auto &period : periods) {
        // The titles' keys are made of the English period: the translated
        // one made keys no table holds ("Aujourd'hui Expenses").
        const QString english = QString::fromLatin1(period[0]);
        const QString group = QString::fromLatin1(period[1]);
        ChartPeriod p;
        p.title = tr_(english);
        p.groupBy = group;
        // The time unit sits in a different place in the two charts. For "Week", "Week Expenses"
        // is grouped by day_of_week itself, while "Week Top Expense Categories" is grouped by
        // expense_category and carries day_of_week as its last value.
        p.charts = {
            QVariant::fromValue(
                ChartTab { tr_(u"Expenses"_s), tr_(english + u" Expenses"_s), group, QString() }),
            QVariant::fromValue(ChartTab { tr_(u"Categories"_s), tr_(english + u" Top Expense Categories"_s),
                u"expense_category"_s, group }),
        };
        out.append(QVariant::fromValue(p));
    }
    return out;
}

QVariantList ExpenseController::figureCards() const
{
    const ShopController *shops = m_list->uses().shops;
    // The figures come from the shop's own record, not from the listed expenses, so filters and
    // paging do not change them. Without a shop service a default shop stands in and the four
    // cards are still returned.
    const Shop shop = shops ? shops->currentShop() : Shop {};
    const std::pair<const char *, double> figures[]
        = { { "Today Expenses", shop.todayExpenses }, { "This Week Expenses", shop.weekExpenses },
              { "This Month Exp.", shop.monthExpenses }, { "This Year Exp.", shop.yearExpenses } };
    QVariantList out;
    for (const auto &[caption, value] : figures)
        out.append(QVariant::fromValue(FigureCard {
            .caption = tr_(QString::fromLatin1(caption)), .text = formatPrice(shop.currencyCode, value) }));
    return out;
}

#include "moc_ExpenseController.cpp"
