/*
 * Gathers the printers a document can go to and sends the document to the tapped one. Handing over
 * a delivery or stocks sets the group that load filters by, so the document has to be given before
 * load runs. Rows known to PrinterSettings appear at once, and fetched pages are merged in below
 * them. The indexes taken by the size and print methods point into m_rows, which a new load
 * clears. printNow joins the tapped row, the record stored under its code and the typed sizes into
 * one record to print with. Coroutines here can outlive the sheet, so members are used after a
 * wait only behind a QPointer check.
 */
#include "features/printing/pages/PrintOrderModel.h"
#include "core/json/JsonIn.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/print/PrintError.h"
#include "services/LanguageService.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/SendByMode.h"
#include "services/printing/StockLabel.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString kDeliveryGroup = QStringLiteral("delivery");
const QString kStockGroup = QStringLiteral("stock");

// An empty document and one of 18 lines (216, below the floor of 220) both get 420, the value
// m_pageHeight starts with; 30 lines give 360 + 200 = 560.
double pageHeightOfLines(qsizetype lines)
{
    return std::max(12.0 * double(lines), 220.0) + 200.0;
}

std::optional<double> printSizeOf(const QString &text)
{
    return decimalFromText(text);
}

QString printLanguage(const QObject *context)
{
    LanguageService *language = ProgramServices::findFor<LanguageService>(context);
    return language ? language->loadLanguageFromBox() : QStringLiteral("en");
}

} // namespace

PrintOrderModel::PrintOrderModel(QObject *parent)
    : QObject(parent)
{
    m_paging.perPage = 100;
}

// Replaces the whole set, so a service found earlier by classBegin is dropped unless it is given
// again here.
void PrintOrderModel::setServices(Services services)
{
    m_services = std::move(services);
}

// QML calls this before it sets any property. Only the services still null are looked up, so given
// ones win; the message service is looked up later, on use, in messages().
void PrintOrderModel::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_services.settings)
        m_services.settings = set.find<PrinterSettings>();
    if (!m_services.prompt)
        m_services.prompt = set.find<BluetoothPrompt>();
}

PrinterSettings *PrintOrderModel::settings() const
{
    return m_services.settings;
}

MessageService *PrintOrderModel::messages() const
{
    return m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
}

double PrintOrderModel::pageHeightFor(const Order &order)
{
    return pageHeightOfLines(order.products ? order.products->size() : 0);
}

double PrintOrderModel::pageHeightFor(const Delivery &delivery)
{
    return pageHeightOfLines(delivery.products ? delivery.products->size() : 0);
}

// Only the first document sets the page height. Giving a changed order later keeps a height the
// person has typed, while orderChanged still goes out.
void PrintOrderModel::setDocument(double pageHeight)
{
    if (!m_orderGiven) {
        m_orderGiven = true;
        m_pageHeight = pageHeight;
        Q_EMIT sizesChanged();
    }
    Q_EMIT orderChanged();
}

void PrintOrderModel::setOrder(const Order &order)
{
    m_order = order;
    setDocument(pageHeightFor(order));
}

void PrintOrderModel::setDelivery(const Delivery &delivery)
{
    m_delivery = delivery;
    // Set before setDocument, because orderChanged is also the notify signal of the group property
    // and its readers must find the new value.
    m_group = kDeliveryGroup;
    setDocument(pageHeightFor(delivery));
}

void PrintOrderModel::setStocks(const QList<Stock> &stocks)
{
    m_stocks = stocks;
    m_group = kStockGroup;
    if (!m_orderGiven) {
        m_orderGiven = true;
        // Zero stands for unset: printNow applies a typed size only when it is above zero, so the
        // record's own sizes hold until something is typed.
        m_fontSize = 0;
        m_pageHeight = 0;
        Q_EMIT sizesChanged();
    }
    Q_EMIT orderChanged();
}

QVariantList PrintOrderModel::stockValues() const
{
    QVariantList out;
    for (const Stock &stock : m_stocks)
        out.append(QVariant::fromValue(stock));
    return out;
}

void PrintOrderModel::setStockValues(const QVariantList &stocks)
{
    QList<Stock> kept;
    // The type is checked first because value() on a variant that cannot convert gives a
    // default-made Stock, which would become a blank entry in the list.
    for (const QVariant &value : stocks)
        if (value.metaType() == QMetaType::fromType<Stock>())
            kept.append(value.value<Stock>());
    setStocks(kept);
}

// The group is matched as a substring at any place in the code, so a code like "my-order-2"
// belongs to the group "order".
bool PrintOrderModel::inGroup(const Printer &printer) const
{
    return printer.code.contains(m_group);
}

QVariantList PrintOrderModel::rows() const
{
    QVariantList out;
    for (const Printer &row : m_rows)
        out.append(QVariant::fromValue(row));
    return out;
}

// A row whose code is already listed is dropped, so the copy held here, with any typed sizes, wins
// over the fetched one. If a page brings two rows of another group into an empty list, only the
// first goes in.
void PrintOrderModel::merge(const Printer &row)
{
    // A row of another group stands in only while nothing else is shown.
    const bool shown = inGroup(row) ? std::any_of(m_rows.cbegin(), m_rows.cend(),
                           [&row](const Printer &held) { return held.code == row.code; })
                                    : !m_rows.isEmpty();
    if (!shown)
        m_rows.append(row);
}

void PrintOrderModel::load()
{
    startDetached(loadNow(), QStringLiteral("print sheet: the printers"));
}

QCoro::Task<> PrintOrderModel::loadNow()
{
    QPointer<PrintOrderModel> self(this);
    PrinterSettings *known = settings();
    m_rows.clear();
    if (known)
        for (const Printer &printer : known->templates())
            if (inGroup(printer))
                m_rows.append(printer);
    // Sent before the fetch, so the known printers can be picked while the request is still
    // running.
    Q_EMIT rowsChanged();
    if (!known)
        co_return;
    m_paging = Pagination {};
    auto fetching = fetchPage();
    co_await fetching;
}

QCoro::Task<> PrintOrderModel::fetchPage()
{
    QPointer<PrintOrderModel> self(this);
    PrinterSettings *known = settings();
    if (!known)
        co_return;
    const Pagination paging = m_paging;
    auto fetching = known->fetchGroupTemplates(m_group, paging);
    const PrinterSettings::TemplatePage page = co_await fetching;
    // A failed page leaves the rows and m_paging as they were, so loadMore can ask again from the
    // same state.
    if (!self || !page.ok)
        co_return;
    // The returned paging is what the next fetch starts from, and its `to` decides whether
    // canLoadMore stays true.
    if (page.meta)
        m_paging = *page.meta;
    for (const Printer &row : page.rows)
        merge(row);
    Q_EMIT rowsChanged();
}

void PrintOrderModel::loadMore()
{
    startDetached(loadMoreNow(), QStringLiteral("print sheet: more printers"));
}

QCoro::Task<> PrintOrderModel::loadMoreNow()
{
    // canLoadMore is also false while m_loadingMore is set, so a second call during a fetch ends
    // here and no page is asked for twice.
    if (!canLoadMore())
        co_return;
    QPointer<PrintOrderModel> self(this);
    m_loadingMore = true;
    Q_EMIT rowsChanged();
    auto fetching = fetchPage();
    co_await fetching;
    if (!self)
        co_return;
    m_loadingMore = false;
    Q_EMIT rowsChanged();
}

// The index is not checked here; callers must have tested it against m_rows first.
void PrintOrderModel::registerRow(int index)
{
    if (PrinterSettings *known = settings())
        known->addTemplates({ m_rows.at(index) });
}

bool PrintOrderModel::showsSizes(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return false;
    const Printer &row = m_rows.at(index);
    return row.type != QStringLiteral("POS") && row.size != QStringLiteral("a4");
}

double PrintOrderModel::bodySizeOf(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).bodySize : 0;
}

double PrintOrderModel::pageHeightOf(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).pageHeight : 0;
}

void PrintOrderModel::setFontSizeText(int index, const QString &text)
{
    const std::optional<double> value = printSizeOf(text);
    if (!value || index < 0 || index >= m_rows.size())
        return;
    // The typed value is held twice: m_fontSize is one value for the whole sheet and is what
    // printNow applies, while the row's copy feeds bodySizeOf and the known printers.
    m_fontSize = *value;
    m_rows[index].bodySize = *value;
    registerRow(index);
    // Not `rowsChanged`: the sheet would make its rows again under the field
    // being typed in, and the field would lose the person's keys.
    Q_EMIT sizesChanged();
}

void PrintOrderModel::setPageHeightText(int index, const QString &text)
{
    const std::optional<double> value = printSizeOf(text);
    if (!value || index < 0 || index >= m_rows.size())
        return;
    m_pageHeight = *value;
    m_rows[index].pageHeight = *value;
    registerRow(index);
    Q_EMIT sizesChanged();
}

void PrintOrderModel::print(int index)
{
    // The lambda takes its values as parameters, which are copied into the coroutine's frame.
    // Captures would live in the temporary lambda object and be gone after the first suspension.
    startDetached(
        [](QPointer<PrintOrderModel> self, int at) -> QCoro::Task<> {
            if (!self)
                co_return;
            auto printing = self->printNow(at);
            const bool ok = co_await printing;
            if (self)
                Q_EMIT self->printed(ok);
        }(QPointer<PrintOrderModel>(this), index),
        QStringLiteral("print sheet: printing an order"));
}

QCoro::Task<bool> PrintOrderModel::printNow(int index)
{
    if (index < 0 || index >= m_rows.size())
        co_return false;
    QPointer<PrintOrderModel> self(this);
    const bool delivery = m_group == kDeliveryGroup;
    const bool labels = m_group == kStockGroup;
    // Stock labels need no saved document. A delivery counts as saved with an id other than 0; an
    // order does so too, or when saleOrder is set.
    const bool saved = labels
        || (delivery ? m_delivery.id.value_or(0) != 0
                     : (m_order.id && *m_order.id != 0) || m_order.saleOrder);
    if (!saved)
        messages()->showError(tr_(QStringLiteral("Please save the order")));
    // A copy, because a load during the print may clear m_rows and the row is needed again after
    // the wait.
    Printer row = m_rows.at(index);
    PrinterSettings *known = settings();
    std::optional<Printer> stored = known ? known->stored(row.code) : std::nullopt;
    const bool office = row.type == QStringLiteral("OFFICE");
    // The tapped row decides the document and, without settings of this
    // machine, is the record printed with. Settings stored here carry the
    // printer's connection as this machine knows it, so every print goes out
    // through them; the typed sizes apply to roll paper.
    Printer used = row;
    if (!stored) {
        if (office) {
            if (m_fontSize > 0)
                used.bodySize = m_fontSize;
            if (m_pageHeight > 0)
                used.pageHeight = m_pageHeight;
        }
    } else {
        used = *stored;
        // The tapped row's paper size decides, not the stored one's. With 9 typed and 7 stored, a
        // row of size "80mm" prints at 9 and an "a4" row at 7.
        if (row.size.contains(QStringLiteral("mm"))) {
            if (m_fontSize > 0)
                used.bodySize = m_fontSize;
            if (m_pageHeight > 0)
                used.pageHeight = m_pageHeight;
        }
    }
    // The document kind is the row's, whatever the stored record says.
    used.type = row.type;
    m_printing = true;
    Q_EMIT printingChanged();
    // The sheet may be closed while the job goes out: what the print says
    // afterwards goes to the message bar, never through this object.
    QPointer<MessageService> messenger(messages());
    bool ok = false;
    try {
        // Copies: the sheet's records may change while the job goes out.
        const Order toPrint = m_order;
        const Delivery toShip = m_delivery;
        const QList<Stock> toLabel = m_stocks;
        // A Bluetooth printer without a device asks for one over this sheet.
        const PrintOptions options { .service = m_services.printing,
            .pick = m_services.prompt ? m_services.prompt->pickerFor(this) : PickBluetoothPrinter(),
            .language = printLanguage(this) };
        if (labels && office) {
            // The PDF labels open in the preview; nothing is sent.
            const StockLabel sheet(toLabel, used);
            auto building = sheet.buildPdf();
            ok = co_await building;
        } else {
            // The task works on `used`, `options` and the copied documents, which are locals of
            // this coroutine and so last until the wait ends.
            auto printing = labels ? used.printStock(toLabel, options)
                : delivery         ? used.printDeliveryLabel(toShip, options)
                                   : used.printOrder(toPrint, options);
            const PrintOutcome outcome = co_await printing;
            ok = outcome.ok();
            // The record handed over is the stored one, or the tapped row when none is stored, not
            // `used` with its overrides for this print. The sheet must still exist, since
            // settings() reads a member.
            if (outcome.sent && self && settings())
                settings()->keepPickedPrinter(stored.value_or(row), *outcome.sent);
            // A job can also fail without throwing; the error then comes inside the result and is
            // shown here, while the catch below handles thrown ones.
            if (outcome.sent && !outcome.sent->result.ok() && outcome.sent->result.error && messenger)
                messenger->showError(printErrorMessage(*outcome.sent->result.error));
        }
    } catch (const PrintError &error) {
        qCWarning(lcPages).noquote() << QStringLiteral("print sheet: the order was not printed:")
                                     << error.what();
        if (messenger)
            messenger->showError(printErrorMessage(error));
    }
    // With the sheet gone, the outcome is still returned to the caller, but no member may be
    // touched and no signal sent.
    if (!self)
        co_return ok;
    m_printing = false;
    Q_EMIT printingChanged();
    co_return ok;
}

#include "moc_PrintOrderModel.cpp"
