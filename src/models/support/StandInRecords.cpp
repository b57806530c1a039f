#include "models/support/CartProduct.h"
#include "models/support/City.h"
#include "models/support/Stock.h"

#include "core/json/JsonIn.h"

City City::fromJson(const JsonIn &in)
{
    return City { .id = in.wholeOpt(u"id"), .held = in.toJson() };
}

Stock Stock::fromJson(const JsonIn &in)
{
    return Stock { .id = in.whole(u"id"), .held = in.toJson() };
}

CartProduct CartProduct::fromJson(const JsonIn &in)
{
    return CartProduct { .productId = in.whole(u"product_id"), .held = in.toJson() };
}
