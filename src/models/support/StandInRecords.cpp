#include "models/support/CartProduct.h"
#include "models/support/Stock.h"

#include "core/json/JsonIn.h"

Stock Stock::fromJson(const JsonIn &in)
{
    return Stock { .id = in.whole(u"id"), .held = in.toJson() };
}

CartProduct CartProduct::fromJson(const JsonIn &in)
{
    return CartProduct { .productId = in.whole(u"product_id"), .held = in.toJson() };
}
