/*
 * Reads and writes a cart as JSON and works out its amounts. The totals are plain fields: reading
 * fills them from JSON, and calCulate replaces three of them with sums over the product lines.
 * getTotal starts from the held total, so after a change to the lines calCulate has to run first
 * for the result to follow.
 */
#include "models/Cart.h"

#include "models/Code.h"
#include "models/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SalesTotals.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Cart);

namespace {
using C = Cart;
constexpr auto cartFields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&C::status>(u"status", rd::Whole {}, Read | Full),
    field<&C::userId>(u"user_id", rd::Whole {}, Read | Full),
    field<&C::guestId>(u"guest_id", rd::Whole {}, Read | Full),
    field<&C::groupId>(u"group_id", rd::Whole {}, Read | Full),
    field<&C::codeId>(u"code_id", rd::Whole {}, Read | Full),
    field<&C::products>(u"products", rd::List<CartProduct> {}, Read | Full),
    field<&C::discounts>(u"discounts", rd::List<Discount> {}, Read | Full),
    field<&C::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&C::total>(u"total", rd::Decimal {}, Read | Full),
    field<&C::reductionType>(u"reduction_type", rd::Text {}, Read | Full),
    field<&C::totalWithoutReductionPrice>(u"total_without_reduction_price", rd::Decimal {}, Read | Full),
    field<&C::reduction>(u"reduction", rd::Decimal {}, Read | Full),
    field<&C::reductionPrice>(u"reduction_price", rd::Decimal {}, Read | Full),
    field<&C::shopId>(u"shop_id", rd::Whole {}, Read | Full),
    field<&C::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&C::code>(u"code", rd::Nested<Code> {}, Read | Full),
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

double Cart::getTotal() const
{
    // Works from the held total, not from the lines, and applies the cart's own reduction and
    // discounts, which calCulate leaves out.
    return amountDue(total, reduction, reductionType, discounts);
}

void Cart::calCulate()
{
    // Without lines the held amounts stay as they were instead of dropping to zero.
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
    // Lines with totalPrice 20 and 15, totalWithoutReductionPrice 25 and 15, and reductionPrice 5
    // and 0 give 35, 40 and 5.
    total = lines;
    totalWithoutReductionPrice = beforeReduction;
    reductionPrice = reductions;
}

// Adds up quantities, not lines: two lines of 2 and 3 give 5. An absent list counts as 0.
qint64 Cart::cartQuantity() const
{
    qint64 count = 0;
    if (products) {
        for (const CartProduct &line : *products)
            count += line.quantity;
    }
    return count;
}
