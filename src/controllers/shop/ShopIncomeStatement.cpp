// The current shop's income statement: its filters, its request and its
// export address.

#include "controllers/shop/ShopController.h"

#include "controllers/DataController.h"
#include "controllers/PickedRows.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/QueryMap.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "providers/EndpointTable.h"
#include "providers/Provider.h"

#include <QLocale>
#include <QPointer>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {

// Builds the text of a JSON array holding the ids in list order, the form in which the categories
// and warehouses filters travel in the query. A record without an id goes in as 0 and is not
// skipped, so the array is as long as the list.
template<class T> QString idsOf(const QList<T> &records)
{
    Json out = Json::array();
    for (const T &r : records)
        out.append(Json(r.id.value_or(0)));
    return QString::fromUtf8(out.dump());
}

template<class T> QVariantList valuesOf(const QList<T> &records)
{
    QVariantList out;
    for (const T &r : records)
        out.append(QVariant::fromValue(r));
    return out;
}

// The statement's shop id, or 0 when the text is none or no number.
qint64 shopNumber(const QString &shopId)
{
    // The number has to fill the trimmed text: " 12 " gives 12, while "12a" and "" give 0. A minus
    // sign is accepted, so "-3" gives -3; the request and the export address therefore test for
    // ids below 1 and not just for 0.
    bool ok = false;
    const qint64 id = shopId.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// Adds `record`, or takes out the entry of its id.
template<class T> void toggleById(QList<T> &list, const T &record)
{
    // The size before the removal tells the two cases apart: if nothing went, the record was not
    // in the list and is added. With ids 4 and 9 held, toggling 9 leaves 4, and toggling 7 gives
    // 4, 9, 7. Two records that both lack an id compare equal here.
    const qsizetype before = list.size();
    list.removeIf([&record](const T &held) { return held.id == record.id; });
    if (list.size() == before)
        list.append(record);
}

template<class T> QVariantList rowsOf(const QList<T> &records)
{
    QVariantList out;
    for (const T &r : records)
        out.append(r.toJson().toVariant());
    return out;
}

} // namespace

QVariantList ShopController::incomeCategoryRows(const QString &shopId) const
{
    QList<ExpenseCategory> own;
    if (DataController *hub = data()) {
        // Text that is no number becomes shop 0, which matches the categories that carry no shop
        // id.
        const qint64 shop = shopNumber(shopId);
        for (const ExpenseCategory &c : hub->list<ExpenseCategory>().records())
            if (c.shopId.value_or(0) == shop)
                own.append(c);
    }
    return rowsOf(own);
}

QVariantList ShopController::incomeWarehouseRows() const
{
    DataController *hub = data();
    // These are all the warehouses the hub holds; unlike the categories, they are not narrowed to
    // a shop.
    return hub ? rowsOf(hub->warehouses()) : QVariantList();
}

void ShopController::keepIncomeCategoryRows(const QVariantList &rows)
{
    keepRows<ExpenseCategory>(
        data(), rows, [](DataController &hub, const ExpenseCategory &c) { hub.addExpenseCategory(c); });
    // The signal goes out whatever the rows held, so views read the hub's records again even after
    // an empty list.
    Q_EMIT incomeStatementChanged();
}

void ShopController::keepIncomeWarehouseRows(const QVariantList &rows)
{
    keepRows<Warehouse>(data(), rows, [](DataController &hub, const Warehouse &w) { hub.addWarehouse(w); });
    Q_EMIT incomeStatementChanged();
}

void ShopController::toggleIncomeCategoryRow(const QVariantMap &row)
{
    // A row that yields no record is dropped silently: the selection stays as it was and no signal
    // is sent.
    if (const std::optional<ExpenseCategory> c = recordOfRow<ExpenseCategory>(row))
        toggleIncomeCategory(*c);
}

void ShopController::toggleIncomeWarehouseRow(const QVariantMap &row)
{
    if (const std::optional<Warehouse> w = recordOfRow<Warehouse>(row))
        toggleIncomeWarehouse(*w);
}

QString ShopController::incomeCategoryTitle() const
{
    // Several categories can be chosen, but the title and the subtitle describe only the one
    // chosen first.
    return m_incomeCategories.isEmpty() ? tr_(u"Select a category"_s) : m_incomeCategories.first().name;
}

QString ShopController::incomeCategorySubtitle() const
{
    return m_incomeCategories.isEmpty() ? tr_(u"Tap here to select a category"_s)
                                        : m_incomeCategories.first().description;
}

QString ShopController::incomeWarehouseSubtitle() const
{
    if (m_incomeWarehouses.isEmpty())
        return tr_(u"Tap here to select a branch"_s);
    QStringList codes;
    for (const Warehouse &w : m_incomeWarehouses)
        codes.append(w.code);
    return codes.join(u", "_s);
}

void ShopController::setFilterByDate(bool on)
{
    // Only the switch changes. The two dates stay held, so turning the filter on again brings back
    // the period picked earlier.
    m_incomeByDate = on;
    Q_EMIT incomeStatementChanged();
}

void ShopController::setDateStart(const QDateTime &at)
{
    m_incomeStart = at;
    // Picking either end of the period also turns the date filter on, since the dates are left out
    // of the request while it is off.
    m_incomeByDate = true;
    Q_EMIT incomeStatementChanged();
}

void ShopController::setDateEnd(const QDateTime &at)
{
    m_incomeEnd = at;
    m_incomeByDate = true;
    Q_EMIT incomeStatementChanged();
}

QVariantList ShopController::incomeRecords() const
{
    return valuesOf(m_incomeStatement.records);
}

QVariantList ShopController::categoriesList() const
{
    return valuesOf(m_incomeCategories);
}

QVariantList ShopController::warehousesList() const
{
    return valuesOf(m_incomeWarehouses);
}

void ShopController::toggleIncomeCategory(const ExpenseCategory &category)
{
    // Changing the selection sends no request. The filters are read when the statement is next
    // loaded or its export address is built.
    toggleById(m_incomeCategories, category);
    Q_EMIT incomeStatementChanged();
}

void ShopController::toggleIncomeWarehouse(const Warehouse &warehouse)
{
    toggleById(m_incomeWarehouses, warehouse);
    Q_EMIT incomeStatementChanged();
}

bool ShopController::incomeCategoryChosen(double id) const
{
    for (const ExpenseCategory &c : m_incomeCategories)
        if (c.id.value_or(0) == qint64(id))
            return true;
    return false;
}

bool ShopController::incomeWarehouseChosen(double id) const
{
    for (const Warehouse &w : m_incomeWarehouses)
        if (w.id.value_or(0) == qint64(id))
            return true;
    return false;
}

void ShopController::resetIncomeFilters()
{
    m_incomeCategories.clear();
    // The dates themselves are left in place and merely stop being sent.
    m_incomeByDate = false;
    Q_EMIT incomeStatementChanged();
}

QCoro::Task<std::optional<IncomeStatement>> ShopController::getShopIncomeStatement(QString shopId)
{
    const qint64 id = shopNumber(shopId);
    // Without a usable shop id no request is made: the held statement is replaced by a blank one,
    // which is also returned, so the caller sees a result and not a failure.
    if (id < 1) {
        m_incomeStatement = IncomeStatement {};
        Q_EMIT incomeStatementChanged();
        const IncomeStatement blank = m_incomeStatement;
        co_return blank;
    }
    QueryMap query;
    // Both ends of the period are sent together or not at all.
    if (m_incomeByDate) {
        query.set(u"date_start"_s, DateText::of(m_incomeStart));
        query.set(u"date_end"_s, DateText::of(m_incomeEnd));
    }
    if (!m_incomeCategories.isEmpty())
        query.set(u"categories"_s, idsOf(m_incomeCategories));
    m_incomeStatementLoading = true;
    m_incomeStatementFailed = false;
    Q_EMIT incomeStatementChanged();
    // The controller may be destroyed while the reply is awaited. The pointer then turns null, and
    // no member may be touched after the wait before it has been tested.
    QPointer<ShopController> self(this);
    std::optional<IncomeStatement> out;
    try {
        auto fetching = Provider::fetch<IncomeStatement>(endpoints::shop::getShopIncomeStatement,
            { .ids = { QString::number(id) }, .payload = query.toJson() });
        const ApiResult<IncomeStatement> result = co_await fetching;
        if (!self)
            co_return std::nullopt;
        // There are three outcomes: a statement is kept and returned, a refusal by the server is
        // shown to the user, and a missing reply is only logged. In the last two the statement
        // held before stays in place.
        if (result.ok()) {
            m_incomeStatement = result.value();
            out = m_incomeStatement;
        } else if (!result.offline()) {
            const ApiRefusal &refusal = result.refusal();
            // The refusal's own message comes first, then its body text, and a plain "Error" when
            // that text is empty.
            const QString text = refusal.message ? *refusal.message : refusal.bodyText();
            m_uses.messages->showError(text.isEmpty() ? tr_(u"Error"_s) : text);
        } else {
            qCDebug(lcControllers).noquote() << u"income statement: no reply"_s;
        }
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << u"income statement failed:"_s << e.what();
        // The exception can surface from the wait itself, so the controller may be gone here as
        // well.
        if (!self)
            co_return std::nullopt;
    }
    // Success, refusal, no reply and a caught exception all meet here, which is what keeps the
    // loading flag from staying up. An empty result is what marks the load as failed.
    m_incomeStatementLoading = false;
    m_incomeStatementFailed = !out;
    Q_EMIT incomeStatementChanged();
    Q_EMIT changed();
    co_return out;
}

void ShopController::loadIncomeStatement(const QString &shopId)
{
    startDetached(getShopIncomeStatement(shopId), u"shops: loading the income statement"_s);
}

QString ShopController::getShopIncomeStatementUrl(const QString &shopId) const
{
    const qint64 id = shopNumber(shopId);
    // An empty address tells the caller there is nothing to export.
    if (id < 1)
        return {};
    QueryMap query;
    if (m_incomeByDate) {
        query.set(u"date_start"_s, DateText::of(m_incomeStart));
        query.set(u"date_end"_s, DateText::of(m_incomeEnd));
    }
    if (!m_incomeCategories.isEmpty())
        query.set(u"categories"_s, idsOf(m_incomeCategories));
    if (!m_incomeWarehouses.isEmpty())
        query.set(u"warehouses"_s, idsOf(m_incomeWarehouses));
    // For shop 12 the path is /api/income_statement/12, and download=1 is sent whichever filters
    // are set.
    query.set(u"download"_s, u"1"_s);
    return ExportUrl::build(m_serviceBase, u"/api/income_statement/"_s + QString::number(id), query);
}

QString ShopController::incomePeriodText() const
{
    // The period comes from the statement last loaded, not from the dates picked in the filter, so
    // it changes only once a new statement has arrived.
    const QString language = currentLanguageCode();
    return formatDateToLocale(m_incomeStatement.startDate().dateTime, language, false) + u" - "_s
        + formatDateToLocale(m_incomeStatement.endDate().dateTime, language, false);
}
