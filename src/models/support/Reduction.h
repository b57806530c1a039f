#pragma once

#include <QString>

// The price rules shared by shop entries and listings: a reduction is a
// percentage when its type is "percentage" and an amount otherwise.

// price less the reduction; a reduction that is not above 0 (NaN included)
// leaves the price. Neither rounded nor clamped: an amount above the price
// gives a negative result.
double priceAfterReduction(double price, double reduction, const QString &reductionType);

// The reduction in percent of the price, rounded to `digits` decimals (2 for
// shops and listings); a percentage reduction is returned as it is. 0 when
// there is no reduction or no price.
double reductionPercentage(double price, double reduction, const QString &reductionType, int digits = 2);

// The stored margin of an attribute or a variant: the amount price − cost when `profitType` is
// "amount"; else that amount in percent of a positive cost, to one decimal; else `profit` itself.
double storedMargin(double price, double costPrice, double profit, const QString &profitType);

// What the price calculator reports, written into a priced record (a product, an attribute
// value, a variant).
template<class Priced>
void setCalculatedPrices(Priced &record, double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    record.price = price;
    record.costPrice = costPrice;
    record.profit = profit;
    record.reduction = reduction;
    record.profitType = profitType;
    record.reductionType = reductionType;
}
