#include "models/ProductVendor.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

ProductVendor ProductVendor::fromJson(const JsonIn &in)
{
    ProductVendor vendor;
    vendor.id = in.wholeRequired(u"id");
    vendor.price = in.decimalRequired(u"price");
    vendor.status = in.whole(u"status", 1);
    vendor.userId = in.whole(u"user_id");
    vendor.shopId = in.whole(u"shop_id");
    vendor.productId = in.whole(u"product_id");
    return vendor;
}

Json ProductVendor::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .decimal(u"price", price)
        .whole(u"status", status)
        .whole(u"user_id", userId)
        .whole(u"shop_id", shopId)
        .whole(u"product_id", productId);
    return out.take();
}
