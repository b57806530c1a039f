/*
 * Turns the calls of a partner list's pages into work on the shared list frame and on hooks that
 * each record kind overrides. The filters live in the frame, so methods that write its fields
 * directly emit the change signals themselves.
 */
#include "controllers/PartnerController.h"

#include "controllers/ChartFetch.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "models/shop/Shop.h"

PartnerController::PartnerController(QObject *parent)
    : WorkflowController(parent)
{
    // Connected in the constructor, ahead of outside listeners, so a binding woken by the same
    // signal already reads the raised number.
    connect(this, &PartnerController::recordChanged, this, [this] { ++m_revision; });
}

PartnerController::~PartnerController() = default;

void PartnerController::setFilterByStatus(bool on)
{
    setFilter(&ListFrame::filterByStatus, on);
}

void PartnerController::loadData(int shopId, bool withCounters)
{
    if (withCounters)
        refreshCounters(shopId);
    start(shopId);
}

void PartnerController::showResult(int shopId)
{
    // Paging and term are cleared before the search is started, as it would otherwise begin from
    // the old ones.
    frame().resetPaging();
    frame().pagination.term.clear();
    startDetached(
        frame().searchFromServer(shopId), frame().many() + QStringLiteral(": showing the filters' result"));
}

void PartnerController::resetAndShow(int shopId)
{
    frame().statusTab = ListFrame::noStatus;
    frame().filterByDate = false;
    Q_EMIT filtersChanged();
    showResult(shopId);
}

void PartnerController::forgetShop(int shopId)
{
    // The records go first, so rows rebuilt on either signal below no longer find them.
    forgetRecordsOf(shopId);
    frame().statusTab = ListFrame::noStatus;
    frame().filterByDate = false;
    Q_EMIT filtersChanged();
    Q_EMIT listChanged();
}

void PartnerController::refreshCounters(int shopId)
{
    refreshFigures(shopId);
}

void PartnerController::addFigureFlags(ShopFetchQuery &query) const
{
    addCounterFlags(query);
}

QVariantList PartnerController::counters() const
{
    return countersOf();
}

QString PartnerController::exportUrl(int shopId, bool pdf) const
{
    const QString url = frame().listExportUrl(shopId);
    // The flag is joined with "&", so the list's address must already carry a query.
    return pdf ? url + QStringLiteral("&pdf=1") : url;
}

QString PartnerController::statusText(int status) const
{
    return statusTextOf(status);
}

QString PartnerController::statusColor(int status) const
{
    return statusColorOf(status);
}

QString PartnerController::question(const QString &name, const QString &question) const
{
    const QString key = one();
    // With the key "customer" and no question, this gives "Are you sure to update @customer"; a
    // question passed in needs that same placeholder to show the name.
    const QString asked = question.isEmpty() ? QStringLiteral("Are you sure to update @") + key : question;
    return tr_(asked, { { key, name } });
}

QString PartnerController::dateRangeText() const
{
    const QString language = PagedTableModel::language();
    return formatDateToLocale(frame().dateStart, language, false) + QStringLiteral(" - ")
        + formatDateToLocale(frame().dateEnd, language, false);
}

#include "moc_PartnerController.cpp"
