/*
 * Turns a server-computed income statement and its lines from JSON into records and back, with one
 * field table per record serving both directions. Figures stay text in the records; the amount
 * methods parse that text on each call through amountOf, and the text methods hand the parsed
 * number to formatFigure.
 */
#include "models/sales/IncomeStatement.h"

#include "core/format/Format.h"
#include "core/json/JsonIn.h"
#include "models/support/Fields.h"

#include <QRegularExpression>

#include <cmath>

using namespace record;

namespace {

constexpr auto lineFields = FieldList {
    field<&Record::to>(u"to", rd::AnyText {}, Read | Full),
    field<&Record::type>(u"type", rd::AnyText {}, Read | Full),
    field<&Record::title>(u"title", rd::AnyText {}, Read | Full),
    field<&Record::value>(u"value", rd::AnyText { u"0" }, Read | Full),
    field<&Record::titleColor>(u"title_color", rd::AnyText {}, Read | Full),
    field<&Record::valueColor>(u"value_color", rd::AnyText {}, Read | Full),
};

constexpr auto statementFields = FieldList {
    field<&IncomeStatement::period>(u"period", rd::Text {}, Read | Full),
    field<&IncomeStatement::periodStart>(u"period_start", rd::Raw {}, Read | Full),
    field<&IncomeStatement::periodEnd>(u"period_end", rd::Raw {}, Read | Full),
    field<&IncomeStatement::netProfit>(u"net_profit", rd::AnyText { u"0" }, Read | Full),
    field<&IncomeStatement::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&IncomeStatement::records>(u"records", rd::List<Record> {}, Read | Full),
};

// Parses a bound only when it is asked for. A bound that is no string, or a string that does not
// parse, gives the time of the call, so two calls on a missing bound can return different times.
MicroDateTime boundDate(const Json &bound)
{
    if (bound.isString()) {
        if (const std::optional<MicroDateTime> at = parseDateTime(bound.toText()))
            return *at;
    }
    return MicroDateTime::currentLocal();
}

} // namespace

double IncomeStatement::amountOf(const QString &text)
{
    // Commas go only when the whole text is grouped in threes: "1,234.50" becomes "1234.50", while
    // "12,34" does not match and reaches the parser with its comma.
    static const QRegularExpression grouped(QStringLiteral("^\\s*[-+]?\\d{1,3}(,\\d{3})+(\\.\\d*)?\\s*$"));
    QString plain = text;
    if (grouped.match(plain).hasMatch())
        plain.remove(u',');
    // Unparsed text counts as 0, and so does an infinite or NaN result, so sums and formatting
    // receive a finite number.
    const double amount = decimalFromText(plain).value_or(0);
    return std::isfinite(amount) ? amount : 0;
}

double Record::amount() const
{
    return IncomeStatement::amountOf(value);
}

QString Record::amountText(const QString &currencyCode) const
{
    return formatFigure(currencyCode, amount());
}

QString IncomeStatement::netProfitText() const
{
    return formatFigure(currencyCode, netProfitAmount());
}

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

#include "moc_IncomeStatement.cpp"
