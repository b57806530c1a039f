#include "models/support/CartProduct.h"
#include "models/support/City.h"
#include "models/support/Friend.h"
#include "models/support/Stock.h"
#include "models/support/User.h"
#include "models/support/Wish.h"

#include "core/json/JsonIn.h"
#include "models/Collection.h"
#include "models/Product.h"

City City::fromJson(const JsonIn &in)
{
    return City { .id = in.wholeOpt(u"id"), .held = in.toJson() };
}

User User::fromJson(const JsonIn &in)
{
    return User { .id = in.whole(u"id"), .held = in.toJson() };
}

Friend Friend::fromJson(const JsonIn &in)
{
    return Friend { .id = in.wholeRequired(u"id"), .held = in.toJson() };
}

Stock Stock::fromJson(const JsonIn &in)
{
    return Stock { .id = in.whole(u"id"), .held = in.toJson() };
}

CartProduct CartProduct::fromJson(const JsonIn &in)
{
    return CartProduct { .productId = in.whole(u"product_id"), .held = in.toJson() };
}

Wish Wish::fromJson(const JsonIn &in)
{
    Wish wish;
    wish.type = in.text(u"type");
    if (wish.type == u"product")
        wish.product = in.nested<Product>(u"wishable");
    else if (wish.type == u"collection")
        wish.collection = in.nested<Collection>(u"wishable");
    wish.held = in.toJson();
    return wish;
}
