/*
 * Reads and writes a payment method as JSON through one field table, and turns method codes into
 * names for display. The wallet's name comes from a single method, which both nameOf and the
 * class's cardText call, so a change to it reaches both.
 */
#include "models/sales/PaymentMethod.h"

#include "core/i18n/Translator.h"
#include "models/support/Fields.h"

using namespace record;

namespace {
// The full form's key order differs from the reading order only in where "status" stands.
constexpr auto methodFields = FieldList {
    field<&PaymentMethod::id>(u"id", rd::Whole { 1 }, Read | Full),
    field<&PaymentMethod::code>(u"code", rd::AnyText {}, Read | Full),
    field<&PaymentMethod::title>(u"title", rd::AnyText {}, Read | Full),
    field<&PaymentMethod::description>(u"description", rd::AnyText {}, Read | Full),
    field<&PaymentMethod::status>(u"status", rd::Whole { 1 }, Read | Full),
    field<&PaymentMethod::image>(u"image", rd::AnyText {}, Read | Full),
    field<&PaymentMethod::website>(u"website", rd::AnyText {}, Read | Full),
    field<&PaymentMethod::terms>(u"terms", rd::AnyText {}, Read | Full),
};
} // namespace

PaymentMethod PaymentMethod::fromJson(const JsonIn &in)
{
    PaymentMethod m;
    readFields(m, in, methodFields);
    return m;
}

Json PaymentMethod::toJson() const
{
    return writeFields(*this, methodFields, Full);
}

QString PaymentMethod::walletName()
{
    return tr_(QStringLiteral("Ostrel Credit"));
}

QString PaymentMethod::nameOf(const QString &code)
{
    // Codes are compared exactly, case included: "CASH" gives the cash name, while "cash" falls
    // through to "-". The operator of a payment comes here unchanged from
    // Payment::getPaymentMethod.
    if (code == u"MTNMOMO")
        return tr_(QStringLiteral("MTN Mobile Money"));
    if (code == u"ORANGEMONEY")
        return tr_(QStringLiteral("Orange Money"));
    if (code == u"CASH")
        return tr_(QStringLiteral("CASH"));
    if (code == walletCode)
        return walletName();
    return QStringLiteral("-");
}

#include "moc_PaymentMethod.cpp"
