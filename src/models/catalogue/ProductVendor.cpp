#include "models/catalogue/ProductVendor.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto productVendorFields = FieldList {
    field<&ProductVendor::id>(u"id", rd::WholeRequired {}),
    field<&ProductVendor::price>(u"price", rd::DecimalRequired {}),
    field<&ProductVendor::status>(u"status", rd::Whole { 1 }),
    field<&ProductVendor::userId>(u"user_id", rd::Whole {}),
    field<&ProductVendor::shopId>(u"shop_id", rd::Whole {}),
    field<&ProductVendor::productId>(u"product_id", rd::Whole {}),
};

} // namespace

ProductVendor ProductVendor::fromJson(const JsonIn &in)
{
    ProductVendor vendor;
    readFields(vendor, in, productVendorFields);
    return vendor;
}

Json ProductVendor::toJson() const
{
    return writeFields(*this, productVendorFields, Full);
}
