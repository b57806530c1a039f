/*
 * Deducts a percentage commission without rounding: at rate 15, 200 becomes 170.
 */
#include "models/support/Commission.h"

#include "models/support/RecordContext.h"

double priceAfterCommission(double price)
{
    const double rate = RecordContext::current().remoteDouble(QStringLiteral("product_commission"));
    return price - (rate / 100) * price;
}
