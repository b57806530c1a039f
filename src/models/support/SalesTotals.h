#pragma once

#include <QList>
#include <QString>

#include <optional>

struct Discount;

// What a cart or an order asks of its buyer before transport: the total less the reduction and
// less what the accepted discount proposals take off. A reduction that is not above 0 (NaN
// included) takes nothing; the type "amount" takes the reduction as money; any other type, the
// empty text included, takes floor((reduction / 100) x total), the quotient taken first. Not
// clamped: the result may be negative.
double amountDue(double total, double reduction, const QString &reductionType,
    const std::optional<QList<Discount>> &discounts);

// The sum over the proposals of originalPrice - price, in list order; 0 for none.
double discountsTakenOff(const std::optional<QList<Discount>> &discounts);
