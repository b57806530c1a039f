/*
 * Reads and writes a product vendor through one table of keys, members and readers, which fromJson
 * and toJson share.
 */
#include "models/ProductVendor.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = ProductVendor;
// The id and price rows use the required readers, while the others accept a fallback, which is 1
// for status.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeRequired {}),
    field<&C::price>(u"price", rd::DecimalRequired {}),
    field<&C::status>(u"status", rd::Whole { 1 }),
    field<&C::userId>(u"user_id", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::Whole {}),
    field<&C::productId>(u"product_id", rd::Whole {}),
};

} // namespace

ProductVendor ProductVendor::fromJson(const JsonIn &in)
{
    ProductVendor vendor;
    readFields(vendor, in, fields);
    return vendor;
}

Json ProductVendor::toJson() const
{
    return writeFields(*this, fields, Full);
}
