/*
 * Keeps the payment methods, the printer list, the order status table and the stored settings in
 * memory, and ties them to the server and the containers. Printers enter singly through
 * putPrinter() or in batches through mergePrinters(); both keep m_printers and its code index
 * m_printerRows in step and hold the list to maxPrinters. Each such change emits printersChanged,
 * which the constructor connects to keepPrinters(), so the list is written without the caller
 * asking. Long lists are encoded on a worker, and a ticket count decides whether the finished text
 * may still be written.
 */
#include "controllers/SettingController.h"

#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "models/sales/Order.h"
#include "models/support/StatusColours.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"

#include <QDebug>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kPrintersKey = u"printers"_s;
const QString kWalletCode = u"QUORMONEY"_s;

// A printer row as stored under "printers": a template keeps no picture
// path, only paths picked on this machine may be read into a document.
struct StoredPrinterRow
{
    Printer printer;
    static StoredPrinterRow fromJson(const JsonIn &in) { return { Printer::fromTemplate(in) }; }
};

// Each code of a batch once, in the order it first came, with the row of its
// last printer: what putting the rows in turn leaves of the batch.
struct BatchCodes
{
    // codes and lastRow grow together: the same index in both stands for one code, and slots finds
    // that index.
    QStringList codes;
    QList<qsizetype> lastRow;
    QHash<QString, qsizetype> slots; // code -> index in codes

    // For rows A, B, A the codes are A, B and lastRow is 2, 1: A keeps its first place but takes
    // its last printer.
    void add(const QString &code, qsizetype row)
    {
        // The size is taken before operator[], which inserts a missing code with slot 0. Only an
        // unchanged size tells a known code from a new one, since 0 is also a valid slot.
        const qsizetype known = slots.size();
        qsizetype &slot = slots[code];
        if (slots.size() == known) {
            lastRow[slot] = row;
            return;
        }
        slot = codes.size();
        codes.append(code);
        lastRow.append(row);
    }
};

// Also runs on a worker thread, so it may read nothing but its argument.
QByteArray printersText(const QList<Printer> &printers)
{
    Json list = Json::array();
    for (const Printer &printer : printers)
        list.append(printer.toJson());
    return list.dump();
}

// From this many printers on, the list is encoded on a worker thread; a
// short list is written at once.
constexpr qsizetype encodeOffThreadFrom = 100;

QVariantMap statusEntry(qint64 id, const char *label, const QString &color)
{
    // The label is translated when the entry is built and stays as it is in the map, so a language
    // switch needs the table built again.
    return { { u"id"_s, id }, { u"label"_s, tr_(label) }, { u"color"_s, color } };
}

// The primary shades of the palette, in the status table's order.
QVariantList buildOrderStatuses()
{
    return {
        statusEntry(OrderStatus::Placed, "Placed", u"#FF000000"_s),
        statusEntry(OrderStatus::Cancelled, "Canceled", statusColour::red()),
        statusEntry(OrderStatus::Unpaid, "Unpaid", u"#FFFF5722"_s),
        statusEntry(OrderStatus::PaymentConfirmation, "Payment confirmation", statusColour::orange()),
        statusEntry(OrderStatus::Paid, "Paid", statusColour::purple()),
        statusEntry(OrderStatus::Validated, "Validated", statusColour::blue()),
        statusEntry(OrderStatus::Processed, "Processed", statusColour::lime()),
        statusEntry(OrderStatus::Sent, "Sent", u"#FFB2FF59"_s),
        statusEntry(OrderStatus::Delivered, "Delivered", statusColour::lightGreen()),
        statusEntry(OrderStatus::Completed, "Completed", statusColour::green()),
    };
}

} // namespace

SettingController::SettingController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_printersBox(uses.printers)
    , m_home(uses.home)
    , m_orderStatuses(buildOrderStatuses())
{
    // Restoring goes through putPrinter() and emits nothing; a list that had to be shortened is
    // written back by restorePrinters() itself, not through the connection below.
    restorePrinters();
    // Every change of the printer list is written back, whoever made it.
    connect(this, &SettingController::printersChanged, this, &SettingController::keepPrinters);
}

// The printers container must outlive the controller, because this last write still uses it.
SettingController::~SettingController()
{
    // A write still being encoded lands now, so the next run reads it.
    if (m_printersBox && m_printersWritten != m_printersWrite)
        m_printersBox->write(kPrintersKey, printersText(m_printers));
}

namespace {
const QString kProfitType = QStringLiteral("profit_type");
const QString kReductionType = QStringLiteral("reduction_type");
const QString kSettingKey = QStringLiteral("setting");
} // namespace

// With a null container the values held stay as they are and later changes are no longer written.
// Each key is read on its own, so one bad entry does not stop the others.
void SettingController::setSettingsContainer(KvContainer *settings)
{
    m_settingsBox = settings;
    if (!settings)
        return;
    const auto restore = [settings](const QString &key, QString &type) {
        const QByteArray stored = settings->read(key);
        if (stored.isNull())
            return;
        try {
            const JsonDoc doc = JsonDoc::parse(stored);
            // A stored value that is not a string, or is an empty one, leaves the type already
            // held.
            if (doc.root().isString() && !doc.root().textForm().isEmpty())
                type = doc.root().textForm();
        } catch (const std::exception &error) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("stored %1 not read:").arg(key) << error.what();
        }
    };
    restore(kProfitType, m_profitType);
    restore(kReductionType, m_reductionType);
    // An unreadable setting leaves the one the program starts from.
    const QByteArray stored = settings->read(kSettingKey);
    if (stored.isNull())
        return;
    try {
        // The assignment happens only after parsing and reading succeed, so a throw leaves
        // m_setting whole.
        m_setting = Setting::fromJson(JsonDoc::parse(stored).root());
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << QStringLiteral("stored setting not read:") << error.what();
    }
}

void SettingController::setSetting(const Setting &setting)
{
    m_setting = setting;
    if (m_settingsBox)
        m_settingsBox->write(kSettingKey, setting.toJson().dump());
}

QString SettingController::chosenType(const QString &key) const
{
    // Any key other than "reduction_type" reads the profit type, while keepChosenType() ignores
    // keys it does not know.
    return key == kReductionType ? m_reductionType : m_profitType;
}

void SettingController::keepChosenType(const QString &key, const QString &type)
{
    if (key != kProfitType && key != kReductionType)
        return;
    (key == kProfitType ? m_profitType : m_reductionType) = type;
    // Written as a JSON string, quotes included, because the restore step accepts only that form.
    if (m_settingsBox)
        m_settingsBox->write(key, Json(type).dump());
}

QVariantList SettingController::paymentMethodList() const
{
    QVariantList out;
    out.reserve(m_paymentMethods.size());
    for (const PaymentMethod &method : m_paymentMethods)
        out.append(QVariant::fromValue(method));
    return out;
}

QVariantList SettingController::shopPaymentMethods() const
{
    QVariantList out;
    for (const PaymentMethod &method : m_paymentMethods)
        if (method.code != kWalletCode)
            out.append(QVariant::fromValue(method));
    return out;
}

QCoro::Task<> SettingController::searchPaymentMethodsFromServer()
{
    // The flag is set before the first suspension, so a second call made while the request is out
    // returns here and sends nothing.
    if (m_loadingPaymentMethods || !m_home)
        co_return;
    m_loadingPaymentMethods = true;
    Q_EMIT paymentMethodsChanged();
    // The controller may be destroyed while the reply is awaited; after co_await no member may be
    // touched until this pointer has been checked.
    QPointer<SettingController> self(this);
    Json query = m_paymentMethodsPaging.toJson();
    query.set(u"with_counts", Json(1));
    auto request = m_home->getData<Page<PaymentMethod>>(u"/payment-methods"_s, std::move(query));
    const ApiResult<Page<PaymentMethod>> reply = co_await request;
    if (!self)
        co_return;
    // Cleared for a failed reply too, or no later load could start. A failure leaves the methods
    // and the paging record unchanged.
    m_loadingPaymentMethods = false;
    if (reply.ok()) {
        if (reply->meta)
            m_paymentMethodsPaging = *reply->meta;
        // addPaymentMethod() emits for each method, so a reply with three methods gives four
        // signals from here on, counting the last one below.
        for (const PaymentMethod &method : reply->data)
            addPaymentMethod(method);
    }
    Q_EMIT paymentMethodsChanged();
}

void SettingController::loadPaymentMethods()
{
    startDetached(searchPaymentMethodsFromServer(), u"settings: the payment methods"_s);
}

void SettingController::addPaymentMethod(const PaymentMethod &method)
{
    auto same = std::find_if(m_paymentMethods.begin(), m_paymentMethods.end(),
        [&method](const PaymentMethod &held) { return held.id == method.id; });
    if (same != m_paymentMethods.end())
        *same = method;
    else
        m_paymentMethods.append(method);
    Q_EMIT paymentMethodsChanged();
}

QVariantList SettingController::printerList() const
{
    QVariantList out;
    out.reserve(m_printers.size());
    for (const Printer &printer : m_printers)
        out.append(QVariant::fromValue(printer));
    return out;
}

// Emits nothing and applies no bound; callers do both once their rows are in.
void SettingController::putPrinter(const Printer &printer)
{
    if (const auto at = m_printerRows.constFind(printer.code); at != m_printerRows.constEnd()) {
        m_printers[*at] = printer;
        return;
    }
    // The index entry comes first because the size before the append is the new printer's row.
    m_printerRows.insert(printer.code, m_printers.size());
    m_printers.append(printer);
}

void SettingController::boundPrinters()
{
    if (m_printers.size() <= maxPrinters)
        return;
    // The oldest go: what was fetched last is what a page just showed.
    m_printers.remove(0, m_printers.size() - maxPrinters);
    // Removing from the front shifts every remaining row: with 2 printers dropped, the one at row
    // 5 is now at row 3, so the whole index is rebuilt.
    m_printerRows.clear();
    for (qsizetype i = 0; i < m_printers.size(); ++i)
        m_printerRows.insert(m_printers.at(i).code, i);
}

void SettingController::addPrinter(const Printer &printer)
{
    // The signal comes last, since keepPrinters() answers it by writing the list as it then
    // stands.
    putPrinter(printer);
    boundPrinters();
    qCDebug(lcControllers).noquote() << u"settings: printer"_s << printer.code;
    Q_EMIT printersChanged();
}

// Reads "data" twice: first only the codes, to learn which row is the last for each code, then
// whole templates for the rows that can matter.
PrinterTemplatePage PrinterTemplatePage::fromJson(const JsonIn &root)
{
    PrinterTemplatePage page;
    page.bound = SettingController::maxPrinters;
    BatchCodes batch;
    qsizetype rows = 0;
    if (!root.forEachListed(u"data", [&](const JsonIn &row) { batch.add(row.text(u"code"), rows++); }))
        root.typeError(u"data", u"missing"_s);
    // Twice the bound is enough: a new code that stays has fewer than `bound` new codes and at
    // most `bound` held codes after it. With a bound of 1000 and 2500 codes, whole is 2000 and
    // first is 500. The inner min keeps the doubling from overflowing for a huge bound.
    const qsizetype whole = std::min(batch.codes.size(), 2 * std::min(page.bound, batch.codes.size()));
    const qsizetype first = batch.codes.size() - whole;
    QList<qsizetype> placeOf(rows, -1); // row -> index in newest, for the rows read whole
    for (qsizetype i = first; i < batch.codes.size(); ++i)
        placeOf[batch.lastRow.at(i)] = i - first;
    page.newest.resize(whole);
    qsizetype row = 0;
    root.forEachListed(u"data", [&](const JsonIn &in) {
        // Rows are counted as in the first pass, so placeOf fits them. Earlier duplicates and
        // codes before `first` hold -1 and are passed over unread.
        if (const qsizetype at = placeOf.at(row++); at >= 0)
            page.newest[at] = Printer::fromTemplate(in);
    });
    page.codes = std::move(batch.codes);
    if (const std::optional<JsonIn> meta = root.object(u"meta"))
        page.meta = Pagination::fromJson(*meta);
    return page;
}

template<class RecordOf>
void SettingController::mergePrinters(const QStringList &codes, const RecordOf &recordOf)
{
    // As putPrinter() for each and then the bound, without copying rows that
    // the bound drops: a held code takes its printer where it stands, a new
    // code goes after the kept rows, then only the last `maxPrinters` are
    // made.
    QList<qsizetype> replacedBy(m_printers.size(), -1);
    // Holds indexes into codes, not rows of the list.
    QList<qsizetype> added; // the new codes
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (const auto at = m_printerRows.constFind(codes.at(i)); at != m_printerRows.constEnd())
            replacedBy[*at] = i;
        else
            added.append(i);
    }
    // With a bound of 3, held A, B, C and a batch B, D, one code is new and one row is dropped: A
    // goes, leaving the new B, then C, D.
    const qsizetype dropped = std::max<qsizetype>(0, m_printers.size() + added.size() - maxPrinters);
    QList<Printer> kept;
    kept.reserve(m_printers.size() + added.size() - dropped);
    for (qsizetype row = std::min(dropped, m_printers.size()); row < m_printers.size(); ++row)
        kept.append(replacedBy[row] >= 0 ? recordOf(replacedBy[row]) : std::move(m_printers[row]));
    // When more is dropped than was held, the rest comes off the oldest new codes: 2 held, 5 new
    // and a bound of 3 drop 4, so the first 2 new ones are skipped.
    for (qsizetype n = std::max<qsizetype>(0, dropped - m_printers.size()); n < added.size(); ++n)
        kept.append(recordOf(added[n]));
    // Kept rows were moved out of the old list, so it must be replaced before the index or a
    // listener reads it.
    m_printers = std::move(kept);
    m_printerRows.clear();
    for (qsizetype i = 0; i < m_printers.size(); ++i)
        m_printerRows.insert(m_printers.at(i).code, i);
    // Emitted for an empty batch as well, which therefore also causes a write.
    Q_EMIT printersChanged();
}

void SettingController::addPrinters(const QList<Printer> &printers)
{
    BatchCodes batch;
    for (qsizetype i = 0; i < printers.size(); ++i)
        batch.add(printers.at(i).code, i);
    mergePrinters(
        batch.codes, [&](qsizetype i) -> const Printer & { return printers.at(batch.lastRow.at(i)); });
}

bool SettingController::addPrinters(const PrinterTemplatePage &page)
{
    // The page holds every template the merge can keep while neither the
    // bound nor the list is past the bound it was read for.
    const qsizetype first = page.codes.size() - page.newest.size();
    // When first is 0 the page carries a template for every code and fits any bound.
    if (first > 0 && (maxPrinters > page.bound || m_printers.size() > page.bound)) {
        qCWarning(lcControllers).noquote()
            << u"settings: a page of templates read for a bound of"_s << page.bound
            << u"is left out of a list bounded at"_s << maxPrinters;
        return false;
    }
    // Codes before `first` have no template; the check above ensures that the merge asks only for
    // later ones. With first at 500, code 500 is newest row 0.
    mergePrinters(page.codes, [&](qsizetype i) -> const Printer & { return page.newest.at(i - first); });
    return true;
}

void SettingController::restorePrinters()
{
    if (!m_printersBox || !m_printersBox->hasData(kPrintersKey))
        return;
    qsizetype listed = 0;
    try {
        const JsonDoc doc = JsonDoc::parse(m_printersBox->read(kPrintersKey));
        const JsonIn root = doc.root();
        if (!root.isArray())
            return;
        // A list kept before it was bounded: only the last rows are read.
        listed = root.size();
        // 1200 stored rows and a bound of 1000 skip the first 200 without building printers from
        // them.
        const qsizetype skip = std::max<qsizetype>(0, listed - maxPrinters);
        qsizetype row = 0;
        root.forEach([&](const JsonIn &item) {
            if (row++ >= skip)
                putPrinter(StoredPrinterRow::fromJson(item).printer);
        });
    } catch (const JsonError &error) {
        // Rows put before the error are dropped too, so no partial list remains. Nothing is
        // written here, so the stored text stays until the next change.
        m_printers.clear();
        m_printerRows.clear();
        qCWarning(lcControllers).noquote()
            << u"settings: the stored printers cannot be read:"_s << error.what();
        return;
    }
    if (listed > maxPrinters)
        keepPrinters();
}

void SettingController::keepPrinters()
{
    if (!m_printersBox)
        return;
    // Each call takes a new ticket, which outdates any encoding still running: if ticket 5 is on a
    // worker when a change takes 6, the text of 5 is discarded.
    const quint64 ticket = ++m_printersWrite;
    // 99 printers are written before this returns; 100 go to the worker.
    if (m_printers.size() < encodeOffThreadFrom) {
        m_printersBox->write(kPrintersKey, printersText(m_printers));
        m_printersWritten = ticket;
        return;
    }
    // Pointer, list and ticket are passed as parameters, which the coroutine copies into its own
    // frame. Captures would live in this local lambda, which is gone when the worker answers.
    auto keeping
        = [](QPointer<SettingController> self, QList<Printer> printers, quint64 ticket) -> QCoro::Task<> {
        QCoro::Task<QByteArray> encoding
            = onWorker([printers = std::move(printers)] { return printersText(printers); });
        const QByteArray text = co_await std::move(encoding);
        // Only the newest write lands; a controller gone has written its list.
        if (self && self->m_printersWrite == ticket) {
            self->m_printersBox->write(kPrintersKey, text);
            self->m_printersWritten = ticket;
        }
    };
    startDetached(
        keeping(QPointer<SettingController>(this), m_printers, ticket), u"settings: keeping the printers"_s);
}

#include "moc_SettingController.cpp"
