/*
 * Works out what a buyer owes by taking the reduction and the discounts off the total.
 */
#include "models/support/SalesTotals.h"

#include "models/sales/Discount.h"

#include <cmath>

double discountsTakenOff(const std::optional<QList<Discount>> &discounts)
{
    double sum = 0;
    if (discounts) {
        for (const Discount &discount : *discounts)
            sum += discount.takenOff();
    }
    return sum;
}

double amountDue(double total, double reduction, const QString &reductionType,
    const std::optional<QList<Discount>> &discounts)
{
    const double takenOff = discountsTakenOff(discounts);
    // NaN fails the comparison, so the negated test catches it too.
    if (!(reduction > 0))
        return total - takenOff;
    if (reductionType == u"amount")
        return total - reduction - takenOff;
    // A total of 99 with a reduction of 15 gives 14.85, floored to 14, leaving 85.
    return total - std::floor((reduction / 100) * total) - takenOff;
}
