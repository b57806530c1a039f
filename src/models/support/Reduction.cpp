/*
 * Computes reduced prices, reduction percentages and margins as plain functions without shared
 * state.
 */
#include "models/support/Reduction.h"

#include "core/Numbers.h"

double priceAfterReduction(double price, double reduction, const QString &reductionType)
{
    if (!(reduction > 0))
        return price;
    if (reductionType == u"percentage")
        return price - (reduction / 100) * price;
    return price - reduction;
}

double reductionPercentage(double price, double reduction, const QString &reductionType, int digits)
{
    if (!(reduction > 0))
        return 0;
    if (reductionType == u"percentage")
        return reduction;
    // Turns away zero, negative and NaN prices before the division below.
    if (!(price > 0))
        return 0;
    // An amount of 20 off 80 leaves 60, so (80 - 60) / 80 * 100 gives 25.
    return roundTo((price - priceAfterReduction(price, reduction, reductionType)) / price * 100, digits);
}

double storedMargin(double price, double costPrice, double profit, const QString &profitType)
{
    if (profitType == u"amount")
        return price - costPrice;
    // Cost 40 and price 50 give 25; a zero cost cannot be divided by.
    if (costPrice > 0)
        return roundTo((price - costPrice) / costPrice * 100, 1);
    return profit;
}
