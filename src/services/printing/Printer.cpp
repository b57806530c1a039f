/*
 * Reads and writes the printer record as JSON, driven by one table that ties each key to a member
 * and to the rule for its value. fromJson and toJson both walk that table, and the other
 * operations build on them: a template is read and then stripped, a stored entry is parsed and
 * read, and a single field is changed by a round trip through the JSON form. What has no entry in
 * the table, such as the last printed order, does not survive that trip by itself.
 */
#include "services/printing/Printer.h"

#include "core/json/JsonDoc.h"
#include "models/support/Fields.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

#include <QCoroTask>

using namespace record;
using namespace Qt::StringLiterals;

namespace {

// A decimal with a default: any JSON number, a whole one widened.
struct DecimalOr
{
    double def = 0;
    double operator()(const JsonIn &in, Key k) const
    {
        // A missing key and a null both end here as Null and give the default. DecimalOrNone has
        // to tell the two apart, so it asks for the key first.
        const Json::Kind kind = in.member(k).kind();
        if (kind == Json::Kind::Null)
            return def;
        if (kind != Json::Kind::Integer && kind != Json::Kind::Float)
            in.typeError(k, u"expected a number"_s);
        return in.decimal(k);
    }
    static void write(JsonOut &out, Key k, double v) { out.decimalNumber(k, v); }
};

// A decimal that may be none: missing gives the default, null gives none.
struct DecimalOrNone
{
    std::optional<double> def;
    std::optional<double> operator()(const JsonIn &in, Key k) const
    {
        if (!in.contains(k))
            return def;
        if (in.member(k).kind() == Json::Kind::Null)
            return std::nullopt;
        return DecimalOr {}(in, k);
    }
    static void write(JsonOut &out, Key k, const std::optional<double> &v)
    {
        // None is written as an explicit null and not left out. Without the key, a cleared
        // shopLogoContainerLeft would come back as its default 50.
        if (v)
            out.decimalNumber(k, *v);
        else
            out.null(k);
    }
};

// A JSON boolean with a default.
struct FlagOr
{
    bool def = false;
    bool operator()(const JsonIn &in, Key k) const { return in.has(k) ? in.boolRequired(k) : def; }
    static void write(JsonOut &out, Key k, bool v) { out.boolean(k, v); }
};

// A key whose bad value is reported and replaced by the fresh record's.
template<class R> struct Guarded
{
    // `rule` carries the default for a missing key, `fresh` the text for a value that cannot be
    // read, and the two may differ. A missing printerPort gives "9100", but a bad one gives an
    // empty text, as its `fresh` is null.
    R rule;
    const char16_t *fresh = nullptr;
    auto operator()(const JsonIn &in, Key k) const -> decltype(rule(in, k))
    {
        using V = decltype(rule(in, k));
        try {
            return rule(in, k);
        } catch (const JsonError &error) {
            qCWarning(lcServices).noquote() << "A printer setting cannot be read:" << error.what();
            // `fresh` counts only for plain texts. An optional text falls back to none.
            if constexpr (std::is_same_v<V, QString>)
                return fresh ? QString::fromUtf16(fresh) : QString();
            else
                return V {};
        }
    }
};

// Has two fallbacks: a text that names no known mode becomes NETWORK through printModeFromName,
// while a value that is not a text is logged and becomes BLUETOOTH, the mode of a fresh record.
struct ModeRule
{
    PrintMode operator()(const JsonIn &in, Key k) const
    {
        try {
            return printModeFromName(in.text(k));
        } catch (const JsonError &error) {
            qCWarning(lcServices).noquote() << "A printer's mode cannot be read:" << error.what();
            return PrintMode::BLUETOOTH;
        }
    }
    static void write(JsonOut &out, Key k, PrintMode v) { out.text(k, printModeName(v)); }
};

using P = Printer;
// The keys are the stored form, so renaming one loses the values already saved under it. A new
// setting needs an entry here as well as a member: without it toJson drops the value, and setField
// ignores its key and resets the member whenever another field changes. The rule has to suit the
// member's type. orderReferenceContainerRight is a plain double, for example, so it uses DecimalOr
// and a null reads as 50, where its optional neighbours read null as none.
constexpr auto fields = FieldList {
    field<&P::code>(u"code", rd::Text {}),
    field<&P::name>(u"name", rd::Text {}),
    field<&P::printerCode>(u"printerCode", rd::Text {}),
    field<&P::headerNotes>(u"headerNotes", rd::Text {}),
    field<&P::footerNotes>(u"footerNotes", rd::Text {}),
    field<&P::shopName>(u"shopName", rd::Text {}),
    field<&P::shopSlogan>(u"shopSlogan", rd::Text {}),
    field<&P::logo>(u"logo", rd::Text {}),
    field<&P::template_>(u"template", rd::Text {}),
    field<&P::headerTemplate>(u"headerTemplate", rd::Text {}),
    field<&P::footerTemplate>(u"footerTemplate", rd::Text {}),
    field<&P::shopAddress>(u"shopAddress", rd::Text {}),
    field<&P::shopPhone>(u"shopPhone", rd::Text {}),
    field<&P::bluetoothAddress>(u"bluetoothAddress", Guarded<rd::TextOpt> {}),
    field<&P::bluetoothName>(u"bluetoothName", Guarded<rd::TextOpt> {}),
    field<&P::printerName>(u"printerName", Guarded<rd::Text> { { nullptr } }),
    field<&P::printerAddress>(u"printerAddress", Guarded<rd::Text> { { nullptr } }),
    field<&P::printerPort>(u"printerPort", Guarded<rd::Text> { { u"9100" } }),
    field<&P::pageColor>(u"pageColor", rd::Text { u"242424" }),
    field<&P::h1Color>(u"h1Color", rd::Text { u"eeeeee" }),
    field<&P::h2Color>(u"h2Color", rd::Text { u"eeeeee" }),
    field<&P::customerNameColor>(u"customerNameColor", rd::Text { u"f9d84b" }),
    field<&P::invoiceLabelColor>(u"invoiceLabelColor", rd::Text { u"f9d84b" }),
    field<&P::h3Color>(u"h3Color", rd::Text { u"eeeeee" }),
    field<&P::bodyColor>(u"bodyColor", rd::Text { u"eeeeee" }),
    field<&P::tableHeaderBGColor>(u"tableHeaderBGColor", rd::Text { u"f9d84b" }),
    field<&P::tableHeaderColor>(u"tableHeaderColor", rd::Text { u"242424" }),
    field<&P::tableCellColor>(u"tableCellColor", rd::Text { u"eeeeee" }),
    field<&P::tableBorderColor>(u"tableBorderColor", rd::Text { u"eeeeee" }),
    field<&P::stripeColor>(u"stripeColor", rd::Text { u"505050" }),
    field<&P::invoiceLabelSize>(u"invoiceLabelSize", DecimalOr { 40 }),
    field<&P::h1Size>(u"h1Size", DecimalOr { 20 }),
    field<&P::h2Size>(u"h2Size", DecimalOr { 16 }),
    field<&P::h3Size>(u"h3Size", DecimalOr { 14 }),
    field<&P::bodySize>(u"bodySize", DecimalOr { 14 }),
    field<&P::tableTotalSize>(u"tableTotalSize", rd::Whole { 5 }),
    field<&P::shopLogoContainerLeft>(u"shopLogoContainerLeft", DecimalOrNone { 50 }),
    field<&P::shopLogoContainerRight>(u"shopLogoContainerRight", DecimalOrNone {}),
    field<&P::shopLogoContainerTop>(u"shopLogoContainerTop", DecimalOrNone { 0 }),
    field<&P::shopLogoContainerBottom>(u"shopLogoContainerBottom", DecimalOrNone {}),
    field<&P::shopNameContainerLeft>(u"shopNameContainerLeft", DecimalOrNone { 0 }),
    field<&P::shopNameContainerRight>(u"shopNameContainerRight", DecimalOrNone {}),
    field<&P::shopNameContainerTop>(u"shopNameContainerTop", DecimalOrNone {}),
    field<&P::shopNameContainerBottom>(u"shopNameContainerBottom", DecimalOrNone { 0 }),
    field<&P::invoiceLabelContainerLeft>(u"invoiceLabelContainerLeft", DecimalOrNone {}),
    field<&P::invoiceLabelContainerRight>(u"invoiceLabelContainerRight", DecimalOrNone { 50 }),
    field<&P::invoiceLabelContainerTop>(u"invoiceLabelContainerTop", DecimalOrNone { 0 }),
    field<&P::invoiceLabelContainerBottom>(u"invoiceLabelContainerBottom", DecimalOrNone {}),
    field<&P::orderReferenceContainerLeft>(u"orderReferenceContainerLeft", DecimalOrNone {}),
    field<&P::orderReferenceContainerRight>(u"orderReferenceContainerRight", DecimalOr { 50 }),
    field<&P::orderReferenceContainerTop>(u"orderReferenceContainerTop", DecimalOrNone {}),
    field<&P::orderReferenceContainerBottom>(u"orderReferenceContainerBottom", DecimalOr { 0 }),
    field<&P::shopLogoWidth>(u"shopLogoWidth", DecimalOr { 100 }),
    field<&P::pageHeight>(u"pageHeight", DecimalOr { 100 }),
    field<&P::headerHeight>(u"headerHeight", DecimalOr { 100 }),
    field<&P::footerHeight>(u"footerHeight", DecimalOr { 150 }),
    field<&P::marginTop>(u"marginTop", DecimalOr { 50 }),
    field<&P::marginLeft>(u"marginLeft", DecimalOr { 0 }),
    field<&P::marginRight>(u"marginRight", DecimalOr { 0 }),
    field<&P::marginBottom>(u"marginBottom", DecimalOr { 0 }),
    field<&P::paddingTop>(u"paddingTop", DecimalOr { 0 }),
    field<&P::paddingLeft>(u"paddingLeft", DecimalOr { 50 }),
    field<&P::paddingRight>(u"paddingRight", DecimalOr { 50 }),
    field<&P::paddingBottom>(u"paddingBottom", DecimalOrNone { 0 }),
    field<&P::showTableHeader>(u"showTableHeader", FlagOr { true }),
    field<&P::showTableBorder>(u"showTableBorder", FlagOr { false }),
    field<&P::showProducts>(u"showProducts", FlagOr { true }),
    field<&P::showProductDetails>(u"showProductDetails", FlagOr { false }),
    field<&P::itemsPerPage>(u"itemsPerPage", rd::Whole { 10 }),
    field<&P::showQrcode>(u"showQrcode", FlagOr { false }),
    field<&P::canCut>(u"canCut", FlagOr { false }),
    field<&P::theme>(u"theme", FlagOr { false }),
    field<&P::showDeliveryPaymentStatus>(u"showDeliveryPaymentStatus", FlagOr { false }),
    field<&P::showBarcode>(u"showBarcode", FlagOr { false }),
    field<&P::showCreator>(u"showCreator", FlagOr { false }),
    field<&P::showCashier>(u"showCashier", FlagOr { false }),
    field<&P::showCustomer>(u"showCustomer", FlagOr { false }),
    field<&P::showDelivery>(u"showDelivery", FlagOr { false }),
    field<&P::showStockTitle>(u"showStockTitle", FlagOr { false }),
    field<&P::showCodeBarcode>(u"showCodeBarcode", FlagOr { false }),
    field<&P::showSKUBarcode>(u"showSKUBarcode", FlagOr { false }),
    field<&P::currency>(u"currency", rd::Text { u"F" }),
    field<&P::mode>(u"mode", ModeRule {}),
    field<&P::type>(u"type", rd::Text { u"POS" }),
    field<&P::size>(u"size", Guarded<rd::Text> { { u"mm58" }, u"mm58" }),
    field<&P::textSize>(u"textSize", rd::Text { u"4" }),
};

} // namespace

// Starts from a fresh record, so `order`, which has no key, is empty in the result.
Printer Printer::fromJson(const JsonIn &in)
{
    Printer printer;
    readFields(printer, in, fields);
    return printer;
}

// setField takes its set of known keys from this form, so a key missing here could not be changed
// there.
Json Printer::toJson() const
{
    return writeFields(*this, fields, Full);
}

Printer Printer::fromTemplate(const JsonIn &in)
{
    Printer printer = fromJson(in);
    // Cuts by UTF-16 units: notes of 5000 units keep the first 4000, shorter ones stay whole.
    for (QString *notes : { &printer.headerNotes, &printer.footerNotes })
        notes->truncate(mostNoteChars);
    printer.logo.clear();
    printer.template_.clear();
    printer.headerTemplate.clear();
    printer.footerTemplate.clear();
    // Must come after the read, which has already filled these members from the template. The port
    // ends up empty, not "9100", because a fresh record does not have the read defaults.
    printer.takeDeviceOf(Printer {});
    return printer;
}

// Replaces all six connection settings together, those of the unused modes included, so no address
// of the old device stays behind. A new connection setting must be added here, or fromTemplate
// will keep the template's value for it.
void Printer::takeDeviceOf(const Printer &machine)
{
    mode = machine.mode;
    printerName = machine.printerName;
    printerAddress = machine.printerAddress;
    printerPort = machine.printerPort;
    bluetoothAddress = machine.bluetoothAddress;
    bluetoothName = machine.bluetoothName;
}

// A null container and an unknown code both give none. The result's own `code` comes from the
// stored JSON, not from the argument. A JsonError is kept in the task and thrown to whoever awaits
// it.
QCoro::Task<std::optional<Printer>> Printer::fromName(KvContainer *box, QString code)
{
    if (!box || !box->hasData(code))
        co_return std::nullopt;
    const JsonDoc doc = JsonDoc::parse(box->read(code));
    const std::optional<Printer> printer = fromJson(doc.root());
    co_return printer;
}

// A value of the wrong kind follows the read rules of its key: a text for `h1Size` throws
// JsonError, while a number for `printerPort` is logged and leaves the port empty.
void Printer::setField(const QString &key, const Json &value)
{
    Json form = toJson();
    // Without this test `set` would run for a key that the table does not know.
    if (!form.contains(key))
        return;
    form.set(key, value);
    const JsonDoc doc = JsonDoc::parse(form.dump());
    // The assignment below replaces the whole record, and the JSON has no `order`, so it is set
    // aside and put back. It is copied, not moved, because fromJson may throw; the record is then
    // left as it was.
    LastOrder kept = order;
    *this = fromJson(doc.root());
    order = std::move(kept);
}

int Printer::getTextSize() const
{
    bool ok = false;
    const int n = textSize.toInt(&ok);
    // Comparing with the number's own text rejects spellings that toInt accepts: "4" gives 4, but
    // "04" and " 4" also parse as 4 and still give 8. Empty text, "0" and "9" give 8 too.
    return ok && n >= 1 && n <= 7 && textSize == QString::number(n) ? n : 8;
}

#include "moc_Printer.cpp"
