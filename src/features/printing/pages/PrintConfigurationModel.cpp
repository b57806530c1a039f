/*
 * Lists the printer templates of one group and edits the record of the chosen one. setGroup()
 * fills the list from PrinterSettings, and start() and loadMore() append pages from the server.
 * choose() waits briefly before setup() copies the stored record or the template into m_printer.
 * Edits of single fields go through change(), which sets the field, stores the record and
 * announces it. Beside the record the model keeps the text as typed and the keys whose text could
 * not be read, so a field can show input that the record does not hold.
 */
#include "features/printing/pages/PrintConfigurationModel.h"

#include "controllers/shop/ShopController.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QDebug>
#include <QLocale>
#include <QPrinterInfo>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Fields that must hold a number: an emptied one is refused and the record keeps its last value.
const QSet<QString> &numberKeys()
{
    static const QSet<QString> keys { u"bodySize"_s, u"h1Size"_s, u"h2Size"_s, u"h3Size"_s,
        u"invoiceLabelSize"_s, u"pageHeight"_s, u"shopLogoWidth"_s, u"headerHeight"_s, u"footerHeight"_s };
    return keys;
}

// Fields where emptying means 0, so clearing marginLeft stores 0.0 and is not an error.
const QSet<QString> &numberOrZeroKeys()
{
    static const QSet<QString> keys { u"marginLeft"_s, u"marginRight"_s, u"marginTop"_s, u"marginBottom"_s,
        u"paddingLeft"_s, u"paddingRight"_s, u"paddingTop"_s, u"paddingBottom"_s };
    return keys;
}

// Integer fields: they show without a fraction, and a text such as "12.5" is refused.
const QSet<QString> &wholeKeys()
{
    static const QSet<QString> keys { u"itemsPerPage"_s, u"tableTotalSize"_s };
    return keys;
}

// Matches by prefix, so whatever follows the container's name in the key is covered. These are the
// fields that can be unset.
bool isPositionKey(const QString &key)
{
    return key.startsWith(u"shopLogoContainer") || key.startsWith(u"shopNameContainer")
        || key.startsWith(u"invoiceLabelContainer") || key.startsWith(u"orderReferenceContainer");
}

// "50" shows as "50.0": the shortest form, with at least one fractional digit.
QString decimalText(double v)
{
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // A text with an exponent, such as "1e+20", is left alone, since ".0" after it would not be a
    // number.
    if (!t.contains(u'.') && !t.contains(u'e') && !t.contains(u"inf") && !t.contains(u"nan"))
        t += u".0"_s;
    return t;
}

// An emptied field clears an optional number; "null", which earlier
// versions showed in such fields, still reads as none.
bool meansNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == u"null";
}

std::optional<double> decimalOf(const QString &text)
{
    bool ok = false;
    // The C locale reads "2.5" the same in whatever language the machine runs. It also accepts
    // "inf" and "nan", which the finite check turns away.
    const double v = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// One switch of the receipt settings: its label, the printer field it sets, and the groups that
// offer it.
struct SwitchRow
{
    const char16_t *label;
    const char16_t *key;
    QStringList groups;
};

} // namespace

// Leaves both services null, for classBegin() to find.
PrintConfigurationModel::PrintConfigurationModel(QObject *parent)
    : PrintConfigurationModel(nullptr, nullptr, parent)
{
}

PrintConfigurationModel::PrintConfigurationModel(
    PrinterSettings *settings, ShopController *shops, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_shops(shops)
{
    m_setupDelay.setSingleShot(true);
    m_setupDelay.setInterval(200);
    // The template is looked up again by its code when the timer fires, because the list may have
    // changed in the meantime. A code no longer listed just ends the loading state.
    connect(&m_setupDelay, &QTimer::timeout, this, [this] {
        for (const Printer &listed : std::as_const(m_listed))
            if (listed.code == m_pendingCode)
                return setup(listed);
        setLoading(false);
    });
    connectSettings();
}

void PrintConfigurationModel::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_shops)
        m_shops = set.find<ShopController>();
    // Settings given to the constructor were connected there; connecting them again would run each
    // handler twice.
    if (!m_settings) {
        m_settings = set.find<PrinterSettings>();
        connectSettings();
    }
}

void PrintConfigurationModel::connectSettings()
{
    if (!m_settings)
        return;
    connect(m_settings, &PrinterSettings::loadingChanged, this,
        &PrintConfigurationModel::templatesLoadingChanged);
    // Rebuilding clears the list, and with it the rows fetched from the server, so it is done here
    // just for an empty list.
    connect(m_settings, &PrinterSettings::templatesChanged, this, [this] {
        // The settings' list joins the picker's only when the page builds.
        if (m_listed.isEmpty())
            setGroup(m_group);
    });
}

PrintConfigurationModel::~PrintConfigurationModel() = default;

// Rebuilds the list even when the group stays the same, which the templatesChanged handler relies
// on. The group is matched as a part of the code, and an empty group lists nothing, although every
// code contains the empty string.
void PrintConfigurationModel::setGroup(const QString &group)
{
    const bool changed = group != m_group;
    m_group = group;
    m_listed.clear();
    if (m_settings)
        for (const Printer &listed : m_settings->templates())
            if (!group.isEmpty() && listed.code.contains(group))
                m_listed.append(listed);
    if (changed)
        Q_EMIT groupChanged();
    Q_EMIT templatesChanged();
}

bool PrintConfigurationModel::templatesLoading() const
{
    return m_settings && m_settings->loading();
}

QVariantList PrintConfigurationModel::templates() const
{
    // The search narrows what is returned and not m_listed, so clearing it brings the other
    // templates back without a new fetch.
    QVariantList out;
    for (const Printer &listed : m_listed)
        if (m_search.isEmpty() || listed.name.contains(m_search, Qt::CaseInsensitive))
            out.append(QVariant::fromValue(listed));
    return out;
}

void PrintConfigurationModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT templatesChanged();
}

bool PrintConfigurationModel::canLoadMore() const
{
    return m_morePages;
}

bool PrintConfigurationModel::receiptGroup() const
{
    return m_group == u"order" || m_group == u"delivery";
}

bool PrintConfigurationModel::labelGroup() const
{
    return m_group == u"stock" || m_group == u"trackable";
}

QVariantList PrintConfigurationModel::receiptSwitches() const
{
    static const QList<SwitchRow> rows {
        { u"Show customer on receipts", u"showCustomer", { u"order"_s } },
        { u"Show delivery information on receipts", u"showDelivery", { u"order"_s } },
        { u"Show creator on receipts", u"showCreator", { u"order"_s } },
        { u"Show cashier on receipts", u"showCashier", { u"order"_s } },
        { u"Show payment status on receipts", u"showDeliveryPaymentStatus", { u"delivery"_s } },
        { u"Show Qrcode on receipts", u"showQrcode", { u"order"_s, u"delivery"_s } },
        { u"Show Barcode on receipts", u"showBarcode", { u"order"_s, u"delivery"_s } },
        { u"Auto cut receipt", u"canCut", { u"order"_s, u"delivery"_s } },
        { u"Dark mode", u"theme", { u"order"_s, u"delivery"_s } },
    };
    QVariantList out;
    // The group "order" gets eight of these rows, "delivery" five and any other group none.
    for (const SwitchRow &row : rows)
        if (row.groups.contains(m_group))
            out.append(QVariant::fromValue(ReceiptSwitch {
                .label = QString::fromUtf16(row.label), .key = QString::fromUtf16(row.key) }));
    return out;
}

void PrintConfigurationModel::start()
{
    if (m_settings)
        startDetached(m_settings->searchPrintersTemplatesFromServer(), u"refreshing the printer templates"_s);
    // Starts again from the first page. The refresh above runs on its own, and loadMore() does not
    // wait for it.
    m_paging = Pagination {};
    loadMore();
}

void PrintConfigurationModel::loadMore()
{
    if (!m_settings)
        return;
    QPointer<PrintConfigurationModel> self(this);
    const Pagination paging = m_paging;
    // The coroutine outlives this call and the lambda object, so what it needs comes in as
    // parameters, which are copied into its frame; captures would be gone after the first
    // suspension.
    auto fetch = [](QPointer<PrintConfigurationModel> model, QPointer<PrinterSettings> settings,
                     QString group, Pagination page) -> QCoro::Task<> {
        if (!settings)
            co_return;
        auto fetching = settings->fetchGroupTemplates(group, page);
        const PrinterSettings::TemplatePage got = co_await fetching;
        // The page may have closed during the fetch. After a failed fetch the paging stays as it
        // was, so the next loadMore() asks for the same page again.
        if (!model || !got.ok)
            co_return;
        if (got.meta) {
            // The reply's paging becomes the next request's, moved on by one page. After page 1 of
            // 3 there is more and page 2 comes next; after page 3, 3 < 3 is false and loading
            // ends. A page with no rows, where "to" is 0, ends it too.
            model->m_paging = *got.meta;
            model->m_morePages = got.meta->to > 0 && got.meta->currentPage < got.meta->lastPage;
            model->m_paging.page = got.meta->currentPage + 1;
        } else {
            model->m_morePages = false;
        }
        // Called after m_morePages is set, because its templatesChanged is what announces the new
        // value as well.
        model->addFetched(got.rows);
    };
    startDetached(fetch(self, m_settings, m_group, paging), u"fetching printer templates"_s);
}

void PrintConfigurationModel::addFetched(const QList<Printer> &rows)
{
    for (const Printer &row : rows) {
        // The group may have changed since the request went out; rows that do not belong to the
        // present one are left out.
        if (!row.code.contains(m_group))
            continue;
        // A template already listed, from the settings or an earlier page, keeps its entry and
        // place.
        const bool listed = std::any_of(
            m_listed.cbegin(), m_listed.cend(), [&](const Printer &p) { return p.code == row.code; });
        if (!listed)
            m_listed.append(row);
    }
    Q_EMIT templatesChanged();
}

void PrintConfigurationModel::choose(const QString &code)
{
    setLoading(true);
    m_pendingCode = code;
    // Starting a running timer begins its 200 ms anew, so of several quick choices just the last
    // is set up: with choices at 0 and 150 ms, setup() runs once, at about 350 ms.
    m_setupDelay.start();
}

// Makes the chosen template the edited record. A record stored under its code wins over the
// template, which keeps earlier edits. Nothing is written here; the first change stores the
// record.
void PrintConfigurationModel::setup(const Printer &chosenTemplate)
{
    const std::optional<Printer> stored = m_settings ? m_settings->stored(chosenTemplate.code) : std::nullopt;
    if (stored) {
        m_printer = *stored;
    } else {
        // A template gives the layout; how and where to print stays what this
        // machine set for the group, else what the page showed.
        const std::optional<Printer> group = m_settings ? m_settings->stored(m_group) : std::nullopt;
        // Copied before m_printer is overwritten, since without a group record the device settings
        // come from it.
        const Printer device = group ? *group : m_printer;
        m_printer = chosenTemplate;
        m_printer.takeDeviceOf(device);
    }
    if (m_shops) {
        // The shop's details fill just the blank fields, so texts already set for this printer
        // stay. With a phone "111" and a WhatsApp number "222" the phone field becomes "111 -
        // 222".
        const Shop &shop = m_shops->currentShop();
        if (m_printer.shopName.isEmpty())
            m_printer.shopName = shop.title;
        if (m_printer.shopAddress.isEmpty())
            m_printer.shopAddress = shop.address;
        if (m_printer.shopPhone.isEmpty())
            m_printer.shopPhone
                = shop.whatsapp.isEmpty() ? shop.phone : shop.phone + u" - "_s + shop.whatsapp;
        if (m_printer.currency.isEmpty())
            m_printer.currency = shop.currencyCode;
    }
    // Typed texts and error marks belong to the previous record, and fieldText() would show them
    // in place of the new values.
    m_typed.clear();
    m_invalid.clear();
    ++m_revision;
    Q_EMIT printerChanged();
    Q_EMIT revisionChanged();
    setLoading(false);
}

// Decides how a field's text is read and shown. A key found in no set and with no position prefix
// is Text, which accepts any input.
PrintConfigurationModel::Kind PrintConfigurationModel::kindOf(const QString &key)
{
    if (numberKeys().contains(key))
        return Kind::Number;
    if (numberOrZeroKeys().contains(key))
        return Kind::NumberOrZero;
    if (wholeKeys().contains(key))
        return Kind::Whole;
    if (isPositionKey(key))
        return Kind::OptionalNumber;
    return Kind::Text;
}

QString PrintConfigurationModel::fieldText(const QString &key) const
{
    // The typed text comes first, so a field is not rewritten during typing: "50" stays "50", and
    // turns into "50.0" only after setup() has cleared the typed texts. Refused input stays
    // visible in the same way.
    if (const auto typed = m_typed.constFind(key); typed != m_typed.constEnd())
        return *typed;
    const Json value = m_printer.toJson().value(key);
    switch (value.kind()) {
    case Json::Kind::Null:
        // An unset position shows as an empty field, never as the word.
        return QString();
    case Json::Kind::Float:
        return decimalText(value.toDouble());
    case Json::Kind::Integer:
        // A JSON integer 5 shows as "5" for a whole or text field, but as "5.0" for a decimal one.
        return kindOf(key) == Kind::Whole || kindOf(key) == Kind::Text ? QString::number(value.toWhole())
                                                                       : decimalText(double(value.toWhole()));
    default:
        return value.textForm();
    }
}

// Reads the text by the field's kind and stores the value. On text it cannot read it returns
// false, and the record keeps its last good value: "abc" for bodySize is remembered as typed and
// marked invalid, but not stored.
bool PrintConfigurationModel::setFieldText(const QString &key, const QString &text)
{
    m_typed.insert(key, text);
    // Stays empty when the text is refused. That differs from a JSON null, which is a valid value
    // and clears a position.
    std::optional<Json> value;
    switch (kindOf(key)) {
    case Kind::Text:
        value = Json(text);
        break;
    case Kind::Number:
        if (const std::optional<double> v = decimalOf(text))
            value = Json(*v);
        break;
    case Kind::NumberOrZero:
        if (meansNone(text))
            value = Json(0.0);
        else if (const std::optional<double> v = decimalOf(text))
            value = Json(*v);
        break;
    case Kind::OptionalNumber:
        if (meansNone(text))
            value = Json(nullptr);
        else if (const std::optional<double> v = decimalOf(text))
            value = Json(*v);
        break;
    case Kind::Whole: {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            value = Json(v);
        break;
    }
    }
    // The first refusal is announced so that the error can show; further bad input in the same
    // field changes nothing but the typed text.
    const bool wasInvalid = m_invalid.contains(key);
    if (!value) {
        m_invalid.insert(key);
        if (!wasInvalid)
            Q_EMIT printerChanged();
        return false;
    }
    // Unmarked before change(), so that whoever hears its printerChanged already finds the field
    // valid.
    m_invalid.remove(key);
    if (key == u"shopSlogan" || key == u"shopAddress")
        qCDebug(lcPages).noquote() << m_group + u" -- "_s + text;
    change(key, *value);
    // A field that always has a value takes 0 for "null".
    if (value->isNull() && !m_printer.toJson().value(key).isNull())
        change(key, Json(0.0));
    return true;
}

bool PrintConfigurationModel::flag(const QString &key) const
{
    return m_printer.toJson().value(key).toBool();
}

void PrintConfigurationModel::setFlag(const QString &key, bool on)
{
    change(key, Json(on));
}

void PrintConfigurationModel::setChoice(const QString &key, const QString &choice)
{
    if (key == u"mode")
        qCDebug(lcPages).noquote() << u"Mode "_s + choice;
    change(key, Json(choice));
}

void PrintConfigurationModel::setImage(const QString &key, const QString &path)
{
    change(key, Json(path));
}

void PrintConfigurationModel::scanned(const QString &text)
{
    // Neither an empty text nor "-1" is taken as a code; the printer keeps the one it has.
    if (text.isEmpty() || text == u"-1")
        return;
    // Replaces any text typed earlier, which fieldText() would otherwise go on showing over the
    // scanned code.
    m_typed.insert(u"printerCode"_s, text);
    ++m_revision;
    change(u"printerCode"_s, Json(text));
    Q_EMIT revisionChanged();
}

QStringList PrintConfigurationModel::systemPrinters() const
{
    return QPrinterInfo::availablePrinterNames();
}

void PrintConfigurationModel::chooseSystemPrinter(const QString &name)
{
    m_typed.insert(u"printerName"_s, name);
    // Raised because the model, not the field, changed the text; setFieldText() leaves the
    // revision alone.
    ++m_revision;
    change(u"printerName"_s, Json(name));
    Q_EMIT revisionChanged();
}

void PrintConfigurationModel::removePrinterCode()
{
    m_typed.insert(u"printerCode"_s, QString());
    ++m_revision;
    change(u"printerCode"_s, Json(QString()));
    Q_EMIT revisionChanged();
}

void PrintConfigurationModel::chooseBluetooth(const QString &address, const QString &name)
{
    // Both fields are set before the single write and signal, so the new address is never stored
    // with the old name.
    m_printer.bluetoothAddress = address;
    m_printer.bluetoothName = name;
    write();
    Q_EMIT printerChanged();
}

void PrintConfigurationModel::change(const QString &key, const Json &value)
{
    // With no printer chosen there is no record to edit, so nothing is stored or announced.
    if (!chosen())
        return;
    m_printer.setField(key, value);
    write();
    Q_EMIT printerChanged();
}

void PrintConfigurationModel::write()
{
    if (!m_settings)
        return;
    m_settings->store(m_printer);
    // The prints that choose no template (an asset's label, a pushed order
    // or stock) read the record stored under the group's own code: the one
    // last set up here is the group's printer.
    if (m_printer.code != m_group) {
        // A copy, so the edited record keeps its own code. With the group "order" and a template
        // "order-a4", the same settings are stored under both codes, and setup() later takes the
        // device settings for a new template from "order".
        Printer forGroup = m_printer;
        forGroup.code = m_group;
        m_settings->store(forGroup);
    }
}

void PrintConfigurationModel::setLoading(bool loading)
{
    // Choosing again while a choice is still waiting sends no second signal.
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

#include "moc_PrintConfigurationModel.cpp"
