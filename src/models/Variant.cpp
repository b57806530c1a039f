#include "models/Variant.h"

#include "models/Attribute.h"
#include "models/Collection.h"
#include "models/Feature.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/support/Commission.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Variant);

namespace {

using V = Variant;
// The full form's key order; the server form's keys that go elsewhere are declared again for it.
constexpr auto fields = std::tuple {
    field<&V::id>(u"id", rd::Whole { 1 }),
    field<&V::uid>(u"uid", rd::Text {}, Read | Full),
    field<&V::currencyCode>(u"currency_code", rd::Text {}, Server),
    field<&V::sku>(u"sku", rd::Text {}),
    field<&V::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&V::name>(u"name", rd::AnyText {}),
    field<&V::description>(u"description", rd::AnyText {}),
    field<&V::price>(u"price", rd::Decimal {}, Server).writes(wr::Number {}),
    field<&V::stock>(u"stock", rd::Whole {}),
    field<&V::price>(u"price", rd::Decimal {}, Read | Full).writes(wr::Number {}),
    field<&V::costPrice>(u"cost_price", rd::Decimal {}),
    // No original price of its own: both forms send 0.
    field<&V::costPrice>(u"original_price", rd::Decimal {}, Full | Server).writes(wr::ZeroDecimal {}),
    field<&V::reduction>(u"reduction", rd::Decimal {}),
    field<&V::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&V::productId>(u"product_id", rd::Whole {}),
    field<&V::shopId>(u"shop_id", rd::Whole {}),
    field<&V::fileId>(u"file_id", rd::Whole {}),
    field<&V::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&V::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&V::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&V::label>(u"label", rd::LangMap { u"name" }),
    field<&V::info>(u"info", rd::LangMap { u"description" }),
    field<&V::stocks>(u"stocks", rd::List<Stock> {}, Read | Full),
    field<&V::attributes>(u"attributes", rd::List<Attribute> {}, Read | Full),
    field<&V::features>(u"features", rd::List<Feature> {}, Read | Full),
    field<&V::attributes>(u"attributes", rd::List<Attribute> {}, Server).writes(wr::ServerForms {}),
    field<&V::features>(u"features", rd::List<Feature> {}, Server).writes(wr::ServerForms {}),
    field<&V::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}).readOnly(),
};

} // namespace

Variant Variant::fromJson(const JsonIn &in)
{
    Variant variant;
    readFields(variant, in, fields);
    variant.profit = variant.price - variant.costPrice;
    return variant;
}

Json Variant::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Variant::toServerJson() const
{
    return writeFields(*this, fields, Server);
}

QString Variant::getName() const
{
    return name.isEmpty() ? generateNameFromAttributes() : name;
}

QString Variant::generateNameFromAttributes() const
{
    // Not trimmed: a generated name starts with a space, as the pages expect.
    QString generated;
    if (!attributes)
        return generated;
    for (const Attribute &attribute : *attributes) {
        if (attribute.value)
            generated += u' ' + attribute.value->name;
    }
    return generated;
}

double Variant::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

double Variant::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

double Variant::getCommission() const
{
    return priceAfterCommission(getPriceWithReduction());
}

double Variant::getProfit() const
{
    return getCommission() - costPrice;
}
