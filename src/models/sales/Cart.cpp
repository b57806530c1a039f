/*
 * Moves a cart between JSON and its plain value and works out its sums. Reading and writing share
 * one field table, so an entry flagged Read and Full there serves both directions. Amounts take
 * two steps: calCulate adds the lines up into the stored sums, and getTotal then derives the
 * amount due from those sums. getTotal does not look at the lines, so after a line changes
 * calCulate has to run first.
 */
#include "models/sales/Cart.h"

#include "models/sales/Code.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesTotals.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Cart);

namespace {
constexpr auto cartFields = FieldList {
    field<&Cart::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&Cart::status>(u"status", rd::Whole {}, Read | Full),
    field<&Cart::userId>(u"user_id", rd::Whole {}, Read | Full),
    field<&Cart::guestId>(u"guest_id", rd::Whole {}, Read | Full),
    field<&Cart::groupId>(u"group_id", rd::Whole {}, Read | Full),
    field<&Cart::codeId>(u"code_id", rd::Whole {}, Read | Full),
    field<&Cart::products>(u"products", rd::List<CartProduct> {}, Read | Full),
    field<&Cart::discounts>(u"discounts", rd::List<Discount> {}, Read | Full),
    field<&Cart::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&Cart::total>(u"total", rd::Decimal {}, Read | Full),
    field<&Cart::reductionType>(u"reduction_type", rd::Text {}, Read | Full),
    field<&Cart::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, Read | Full),
    field<&Cart::reduction>(u"reduction", rd::Decimal {}, Read | Full),
    field<&Cart::reductionPrice>(u"reduction_price", rd::Decimal {}, Read | Full),
    field<&Cart::shopId>(u"shop_id", rd::Whole {}, Read | Full),
    field<&Cart::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Cart::code>(u"code", rd::Nested<Code> {}, Read | Full),
};
} // namespace

Cart Cart::fromJson(const JsonIn &in)
{
    Cart c;
    readFields(c, in, cartFields);
    return c;
}

Json Cart::toJson() const
{
    return writeFields(*this, cartFields, Full);
}

// reductionPrice is not handed to amountDue, so it plays no part in the result; the cart's own
// reduction and its discounts do.
double Cart::getTotal() const
{
    return amountDue(total, reduction, reductionType, discounts);
}

void Cart::calCulate()
{
    // Adding up no lines would overwrite the received sums with zeros.
    if (!products || products->isEmpty())
        return;
    double lines = 0;
    double beforeReduction = 0;
    double reductions = 0;
    for (const CartProduct &line : std::as_const(*products)) {
        lines += line.totalPrice;
        beforeReduction += line.totalWithoutReductionPrice;
        reductions += line.reductionPrice;
    }
    // Lines with total prices 10 and 15, 12 and 15 before reduction, and reductions of 2 and 0
    // give 25, 27 and 2.
    total = lines;
    totalWithoutReductionPrice = beforeReduction;
    reductionPrice = reductions;
}

// Counts units, not lines: quantities 2 and 3 give 5, and null products give 0.
qint64 Cart::cartQuantity() const
{
    qint64 count = 0;
    if (products) {
        for (const CartProduct &line : *products)
            count += line.quantity;
    }
    return count;
}

#include "moc_Cart.cpp"
