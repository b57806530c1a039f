/*
 * Reads and writes an income statement and its lines as JSON through two field tables, and turns
 * the period's bounds into dates on request. The bounds are held just as received, so writing the
 * statement again does not depend on whether they could be parsed.
 */
#include "models/IncomeStatement.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using R = Record;
constexpr auto lineFields = FieldList {
    field<&R::to>(u"to", rd::AnyText {}, Read | Full),
    field<&R::type>(u"type", rd::AnyText {}, Read | Full),
    field<&R::title>(u"title", rd::AnyText {}, Read | Full),
    field<&R::value>(u"value", rd::AnyText { u"0" }, Read | Full),
    field<&R::titleColor>(u"title_color", rd::AnyText {}, Read | Full),
    field<&R::valueColor>(u"value_color", rd::AnyText {}, Read | Full),
};

using S = IncomeStatement;
constexpr auto statementFields = FieldList {
    field<&S::period>(u"period", rd::Text {}, Read | Full),
    field<&S::periodStart>(u"period_start", rd::Raw {}, Read | Full),
    field<&S::periodEnd>(u"period_end", rd::Raw {}, Read | Full),
    field<&S::netProfit>(u"net_profit", rd::AnyText { u"0" }, Read | Full),
    field<&S::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&S::records>(u"records", rd::List<Record> {}, Read | Full),
};

// Gives the date of a bound held as raw JSON. Only a text that parses as a date is used; null, a
// number or an unreadable text falls through to the current local time. A statement with neither
// bound therefore starts and ends at about now, so callers cannot tell a missing bound from the
// result.
MicroDateTime boundDate(const Json &bound)
{
    if (bound.isString()) {
        if (const std::optional<MicroDateTime> at = parseDateTime(bound.toText()))
            return *at;
    }
    return MicroDateTime::currentLocal();
}

} // namespace

Record Record::fromJson(const JsonIn &in)
{
    Record r;
    readFields(r, in, lineFields);
    return r;
}

Json Record::toJson() const
{
    return writeFields(*this, lineFields, Full);
}

IncomeStatement IncomeStatement::fromJson(const JsonIn &in)
{
    IncomeStatement s;
    readFields(s, in, statementFields);
    return s;
}

Json IncomeStatement::toJson() const
{
    return writeFields(*this, statementFields, Full);
}

MicroDateTime IncomeStatement::startDate() const
{
    return boundDate(periodStart);
}

MicroDateTime IncomeStatement::endDate() const
{
    return boundDate(periodEnd);
}
