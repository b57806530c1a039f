/*
 * Moves a variant between JSON and the store and works out its prices. One field table drives the
 * plain members in every direction, with flags that say which form a key belongs to; the code
 * around it handles what the table leaves out, such as the store key, the profit, the language
 * maps and the nested records. Storing puts the variant first and its related records after it,
 * and reading back looks those records up again by their ids. The price getters build on each
 * other, from reduction to commission to profit.
 */
#include "models/catalogue/Variant.h"
#include "models/stocks/Stock.h"

#include "database/objectbox/Attribute.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"
#include "models/support/Commission.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

// Placed in this file because the header only forward-declares the nested types, which are
// complete here.
RECORD_VALUE_MEMBERS_DEFAULT(Variant);

namespace {

using VariantEntity = objectbox::Variant;
// The full form's key order; the server form's keys that go elsewhere are declared again for it.
constexpr auto variantFields = FieldList {
    field<&Variant::id>(u"id", rd::Whole { 1 }),
    field<&Variant::uid>(u"uid", rd::Text {}, Read | Full),
    field<&Variant::currencyCode>(u"currency_code", rd::Text {}, Server),
    field<&Variant::sku>(u"sku", rd::Text {}).store<&VariantEntity::sku>(),
    field<&Variant::currencyCode>(u"currency_code", rd::Text {}, Read | Full)
        .store<&VariantEntity::currencyCode>(),
    field<&Variant::name>(u"name", rd::AnyText {}).store<&VariantEntity::name>(),
    field<&Variant::description>(u"description", rd::AnyText {}).store<&VariantEntity::description>(),
    field<&Variant::price>(u"price", rd::Decimal {}, Server).writes(wr::Number {}),
    field<&Variant::stock>(u"stock", rd::Whole {}).store<&VariantEntity::stock>(),
    field<&Variant::price>(u"price", rd::Decimal {}, Read | Full)
        .store<&VariantEntity::price>()
        .writes(wr::Number {}),
    field<&Variant::costPrice>(u"cost_price", rd::Decimal {}).store<&VariantEntity::costPrice>(),
    // No original price of its own: both forms send 0.
    field<&Variant::costPrice>(u"original_price", rd::Decimal {}, Full | Server).writes(wr::ZeroDecimal {}),
    field<&Variant::reduction>(u"reduction", rd::Decimal {}).store<&VariantEntity::reduction>(),
    field<&Variant::reductionType>(u"reduction_type", rd::TextFormOrNull {})
        .store<&VariantEntity::reductionType>(),
    field<&Variant::productId>(u"product_id", rd::Whole {}).store<&VariantEntity::productId>(),
    field<&Variant::shopId>(u"shop_id", rd::Whole {}).store<&VariantEntity::shopId>(),
    field<&Variant::fileId>(u"file_id", rd::Whole {}).store<&VariantEntity::fileId>(),
    field<&Variant::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Variant::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&Variant::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&Variant::label>(u"label", rd::LangMap { u"name" }),
    field<&Variant::info>(u"info", rd::LangMap { u"description" }),
    field<&Variant::stocks>(u"stocks", rd::List<Stock> {}, Read | Full),
    field<&Variant::attributes>(u"attributes", rd::List<Attribute> {}, Read | Full),
    field<&Variant::features>(u"features", rd::List<Feature> {}, Read | Full),
    field<&Variant::attributes>(u"attributes", rd::List<Attribute> {}, Server).writes(wr::ServerForms {}),
    field<&Variant::features>(u"features", rd::List<Feature> {}, Server).writes(wr::ServerForms {}),
    field<&Variant::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}).readOnly(),
};

} // namespace

// No profit key is in the table, so the profit is worked out after the prices have been read: a
// price of 1500 and a cost price of 1000 give 500.
Variant Variant::fromJson(const JsonIn &in)
{
    Variant variant;
    readFields(variant, in, variantFields);
    variant.profit = variant.price - variant.costPrice;
    return variant;
}

Json Variant::toJson() const
{
    return writeFields(*this, variantFields, Full);
}

// Uses the same table with the Server flag: the uid, shop, product, photo and stocks are left out,
// while the attributes and features go out through their own server forms.
Json Variant::toServerJson() const
{
    return writeFields(*this, variantFields, Server);
}

// A generated name is built on each call and never saved in the name member, so it follows later
// changes of the attributes.
QString Variant::getName() const
{
    return name.isEmpty() ? generateNameFromAttributes() : name;
}

// Attributes valued Red and XL give " Red XL"; an attribute without a value adds nothing, and an
// absent list gives an empty text.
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

// The commission is applied to the reduced price, not to the list price, so the order of the two
// steps matters.
double Variant::getCommission() const
{
    return priceAfterCommission(getPriceWithReduction());
}

// Not the same figure as the profit member, which the readers set to price minus cost price: here
// the reduction and the commission come off before the cost price does.
double Variant::getProfit() const
{
    return getCommission() - costPrice;
}

objectbox::Variant Variant::toObjectBox(objectstore::Store &store) const
{
    VariantEntity e;
    toStore(*this, e, variantFields);
    // The table maps no store member for the uid, and putByKey needs the key on the entity, so it
    // is set before the put.
    e.uid = storeKeyOf(id, uid);
    e.originalPrice = 0;
    // Neither the profit nor its type has a store mapping in the table, so both are set by hand
    // here.
    e.profit = storedMargin(price, costPrice, profit, profitType);
    e.profitType = profitType;
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    // The entity holds ids only; the attribute and feature records themselves are written further
    // down.
    e.attributes = idsOf(attributes);
    e.features = idsOf(features);
    e.stocks = idsOf(stocks);
    e = putByKey(store, std::move(e));
    // An absent list is not the same as an empty one, and must be tested before it is
    // dereferenced.
    if (attributes) {
        for (const Attribute &each : *attributes)
            each.toObjectBox(store);
    }
    if (features) {
        for (const Feature &each : *features)
            each.toObjectBox(store);
    }
    if (product)
        product->toObjectBox(store, false);
    if (shop)
        shop->toObjectBox(store);
    if (photo)
        photo->toObjectBox(store);
    return e;
}

namespace {

// Shared by both public readers. Only the product and the shop depend on `full`; attributes,
// features, stocks and the photo are looked up in both cases.
Variant readStoredVariant(objectstore::Store &store, const objectbox::Variant &e, bool full)
{
    Variant v;
    // The id comes from the key, as the table does not store it. The uid is kept as well, so that
    // a variant without a server id is stored again under the same key.
    v.id = idOfOwnKey(e.uid);
    v.uid = e.uid;
    fromStore(e, v, variantFields);
    v.attributes = readEach<Attribute>(storedByIds<objectbox::Attribute>(store, e.attributes),
        [&](const objectbox::Attribute &a) { return Attribute::fromObjectBox(store, a); });
    v.features = readEach<Feature>(storedByIds<objectbox::Feature>(store, e.features),
        [&](const objectbox::Feature &f) { return Feature::fromObjectBox(store, f); });
    v.stocks = Stock::listFromObjectBox(store, e.stocks);
    // Needs the name and description that fromStore has just filled in, so these two lines cannot
    // move above it.
    v.label = langMapFromStore(u"label", e.label, v.name);
    v.info = langMapFromStore(u"info", e.info, v.description);
    v.originalPrice = 0;
    // The type and the profit are set afresh instead of being taken from the entity, so the profit
    // is a plain amount that agrees with the two prices just read.
    v.profitType = QStringLiteral("amount");
    v.profit = v.price - v.costPrice;
    if (full) {
        // Uses the product id that fromStore copied into the variant; when no such product is
        // stored, the member keeps its initial state.
        if (const auto stored = storedById<objectbox::Product>(store, v.productId))
            v.product = Product::fromObjectBoxSimple(store, *stored);
        if (const auto stored = storedById<objectbox::Shop>(store, e.shopId))
            v.shop = Shop::fromObjectBoxSimple(store, *stored);
    }
    if (const auto stored = storedById<objectbox::Photo>(store, e.fileId))
        v.photo = Photo::fromObjectBox(*stored);
    return v;
}

} // namespace

Variant Variant::fromObjectBox(objectstore::Store &store, const objectbox::Variant &entity)
{
    return readStoredVariant(store, entity, true);
}

Variant Variant::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Variant &entity)
{
    return readStoredVariant(store, entity, false);
}

#include "moc_Variant.cpp"
