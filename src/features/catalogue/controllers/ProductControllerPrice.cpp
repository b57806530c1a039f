/*
 * Keeps cost, profit, selling price and reduction in step while a person edits them. A setter
 * parses the text, stores the number and the text as typed, then recomputes what depends on it: a
 * new cost, price or profit type moves the profit, a new profit moves the price. redrawn() goes
 * out before valuesChanged(), and refused text returns before any state is touched.
 */
#include "features/catalogue/controllers/ProductControllerPrice.h"

#include "controllers/SettingController.h"
#include "core/Numbers.h"
#include "platform/ProgramServices.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// An empty field counts as 0; anything but a plain decimal number is refused.
std::optional<double> fieldNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One decimal, fixed notation, halves away from zero.
QString oneDecimal(double value)
{
    return QString::number(roundTo(value, 1), 'f', 1);
}

} // namespace

PriceCalculator::PriceCalculator(QObject *parent)
    : QObject(parent)
    // The settings of the engine that made the calculator keep the types
    // the person chose last.
    , m_typeChosen([this](const QString &key, const QString &type) {
        // Looked up at each choice, not at construction; with no settings controller found, the
        // choice is not kept.
        if (SettingController *settings = ProgramServices::of(this).find<SettingController>())
            settings->keepChosenType(key, type);
    })
{
}

void PriceCalculator::start(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    m_price = price;
    m_cost = costPrice;
    m_profit = profit;
    m_reduction = reduction;
    m_profitType = profitType;
    m_reductionType = reductionType;
    m_costText = decimalText(m_cost);
    m_profitText = decimalText(m_profit);
    m_priceText = decimalText(m_price);
    m_reductionText = decimalText(m_reduction);
    // Runs last, as it overwrites the profit and its text set above. The given profit survives
    // only as a percentage with a cost of 0 or less.
    calculateProfit();
}

void PriceCalculator::calculateProfit()
{
    // Cost 80 and price 100 give 20 as an amount, 25 as a percentage. The percentage needs a cost
    // above 0 to divide by; otherwise the former profit stays.
    if (profitIsAmount())
        m_profit = m_price - m_cost;
    else if (m_cost > 0)
        m_profit = roundTo((m_price - m_cost) / m_cost * 100, 1);
    m_profitText = decimalText(m_profit);
    Q_EMIT redrawn();
}

void PriceCalculator::calculatePrice()
{
    if (profitIsAmount()) {
        m_price = m_cost + m_profit;
        m_priceText = decimalText(m_price);
    } else {
        m_price = m_cost + m_profit / 100 * m_cost;
        // Only the text is rounded: cost 9.99 with 15 percent gives 11.4885 in m_price and "11.5"
        // on show.
        m_priceText = oneDecimal(m_price);
    }
    Q_EMIT redrawn();
}

void PriceCalculator::update()
{
    Q_EMIT valuesChanged(m_price, m_cost, m_profit, m_reduction, m_profitType, m_reductionType);
}

bool PriceCalculator::setCostText(const QString &text)
{
    const std::optional<double> value = fieldNumber(text);
    if (!value)
        return false;
    m_cost = *value;
    m_costText = text;
    calculateProfit();
    update();
    return true;
}

bool PriceCalculator::setProfitText(const QString &text)
{
    const std::optional<double> value = fieldNumber(text);
    if (!value)
        return false;
    m_profit = *value;
    m_profitText = text;
    calculatePrice();
    update();
    return true;
}

bool PriceCalculator::setPriceText(const QString &text)
{
    const std::optional<double> value = fieldNumber(text);
    if (!value)
        return false;
    m_price = *value;
    m_priceText = text;
    calculateProfit();
    update();
    return true;
}

bool PriceCalculator::setReductionText(const QString &text)
{
    const std::optional<double> value = fieldNumber(text);
    if (!value)
        return false;
    m_reduction = *value;
    m_reductionText = text;
    Q_EMIT redrawn();
    update();
    return true;
}

void PriceCalculator::setProfitType(const QString &type)
{
    m_profitType = type;
    // setTypeChosen() can leave an empty function here, and calling one throws.
    if (m_typeChosen)
        m_typeChosen(QStringLiteral("profit_type"), type);
    calculateProfit();
    update();
}

void PriceCalculator::setReductionType(const QString &type)
{
    m_reductionType = type;
    if (m_typeChosen)
        m_typeChosen(QStringLiteral("reduction_type"), type);
    Q_EMIT redrawn();
    update();
}

#include "moc_ProductControllerPrice.cpp"
