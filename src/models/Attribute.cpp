/*
 * Carries a product attribute between JSON, with a full and a server form, and the object store. A
 * field table does most of the copying; what it cannot express, such as the profit, the language
 * maps and the store keys, is set by hand around it. In the store an attribute has a row of its
 * own, plus a link row for each product and variant that records the chosen value and photo.
 * toObjectBox() writes both, and fromObjectBox() lays the link over the attribute when given a
 * product.
 */
#include "models/Attribute.h"

#include "models/Photo.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Variant.h"
#include "database/objectbox/Attribute.h"
#include "database/objectbox/AttributeValue.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/ProductAttributeValue.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/Reduction.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Attribute);

namespace {

using A = Attribute;
using E = objectbox::Attribute;
// The flags choose where an entry takes part. Those marked Read | Full, the value list and nested
// records, are left out of toServerJson(); original_price lacks Read, so an incoming one is
// ignored. Entries without a store<>() link, such as id, code, label and info, are not copied by
// toStore() or fromStore() and need handling there by hand.
constexpr auto fields = FieldList {
    field<&A::id>(u"id", rd::Whole { 1 }),
    field<&A::currencyCode>(u"currency_code", rd::Text {}).store<&E::currencyCode>(),
    field<&A::name>(u"name", rd::AnyText {}).store<&E::name>(),
    field<&A::code>(u"code", rd::AnyText {}),
    field<&A::description>(u"description", rd::AnyText {}).store<&E::description>(),
    field<&A::type>(u"type", rd::Text {}).store<&E::type>(),
    // A "values" text must decode to an array: the text "null" is refused.
    field<&A::values>(u"values", rd::List<AttributeValue> { ListRule::NullTextFails }, Read | Full),
    field<&A::price>(u"price", rd::Decimal {}).store<&E::price>().writes(wr::Number {}),
    field<&A::costPrice>(u"cost_price", rd::Decimal {}).store<&E::costPrice>(),
    // No original price of its own: both forms send 0.
    field<&A::originalPrice>(u"original_price", rd::Decimal {}, Full | Server).writes(wr::ZeroDecimal {}),
    field<&A::reduction>(u"reduction", rd::Decimal {}).store<&E::reduction>(),
    field<&A::reductionType>(u"reduction_type", rd::TextFormOrNull {}).store<&E::reductionType>(),
    field<&A::quantity>(u"quantity", rd::Whole {}).store<&E::quantity>(),
    field<&A::productId>(u"product_id", rd::Whole {}).store<&E::productId>(),
    field<&A::productAttributeId>(u"product_attribute_id", rd::Whole {}).store<&E::productAttributeId>(),
    field<&A::variantId>(u"variant_id", rd::Whole {}).store<&E::variantId>(),
    field<&A::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    field<&A::valueId>(u"value_id", rd::Whole {}).store<&E::valueId>(),
    field<&A::fileId>(u"file_id", rd::Whole {}).store<&E::fileId>(),
    field<&A::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&A::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&A::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&A::value>(u"value", rd::Nested<AttributeValue> {}, Read | Full),
    field<&A::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&A::label>(u"label", rd::LangMap { u"name" }),
    field<&A::info>(u"info", rd::LangMap { u"description" }),
    field<&A::attribute>(u"attribute", rd::Nested<Attribute> {}).readOnly(),
};

} // namespace

Attribute Attribute::fromJson(const JsonIn &in)
{
    Attribute attribute;
    readFields(attribute, in, fields);
    // A product-attribute row names its definition: the definition's name, description and type
    // win, while the maps built from the row's own keys stay.
    if (attribute.attribute) {
        attribute.name = attribute.attribute->name;
        attribute.description = attribute.attribute->description;
        attribute.type = attribute.attribute->type;
    }
    // Derived, as the table reads no profit key, so it must follow readFields(). A price of 120
    // with a cost price of 80 gives 40; the reduction is not taken into account.
    attribute.profit = attribute.price - attribute.costPrice;
    return attribute;
}

Json Attribute::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Attribute::toServerJson() const
{
    return writeFields(*this, fields, Server);
}

double Attribute::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

namespace {

// All three ids must match. A variantId of 0 stands for the product itself, without a variant, and
// is matched like any other number.
std::optional<objectbox::ProductAttributeValue> attributeLink(
    objectstore::Store &store, qint64 attributeId, qint64 productId, qint64 variantId)
{
    using L = objectbox::ProductAttributeValue_;
    return store.box<objectbox::ProductAttributeValue>()
        .query(L::attributeId.equals(attributeId) && L::productId.equals(productId) && L::variantId.equals(variantId))
        .findFirst();
}

} // namespace

objectbox::Attribute Attribute::toObjectBox(objectstore::Store &store) const
{
    E e;
    toStore(*this, e, fields);
    e.uid = storeKeyOf(id);
    e.attributeId = id;
    e.originalPrice = 0;
    // Profit, its type and the lines below have no entry in the table, so a new member of this
    // kind must be added here as well as in fromObjectBox().
    e.profit = storedMargin(price, costPrice, profit, profitType);
    e.profitType = profitType;
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    e.values = idsOf(values);
    e = putByKey(store, std::move(e));
    // Each value gets its own row; the attribute's row holds only their ids.
    for (const AttributeValue &each : values)
        each.toObjectBox(store);
    if (photo)
        photo->toObjectBox(store);
    if (value)
        value->toObjectBox(store);
    // Only an attribute with both a product and a chosen value gets a link row; a bare definition,
    // with productId 0, stops at its own row.
    if (productId > 0 && valueId > 0) {
        objectbox::ProductAttributeValue link;
        const std::optional<objectbox::ProductAttributeValue> found = attributeLink(store, id, productId, variantId);
        // Reusing the found row's id makes put() replace it. Its uid is kept too unless a server
        // id is known: productAttributeId 31 gives "31" even over an earlier local key. With
        // neither, attribute 5 on product 12 without a variant gets
        // "local:attribute:5:product:12:variant:0".
        if (found) {
            link.id = found->id;
            link.uid = found->uid;
        }
        // A row without a server id of its own is keyed by what finds it, so that it is never
        // taken for another attribute's row.
        if (productAttributeId > 0)
            link.uid = QString::number(productAttributeId);
        else if (!found)
            link.uid = QStringLiteral("local:attribute:%1:product:%2:variant:%3").arg(id).arg(productId).arg(variantId);
        link.productId = productId;
        link.variantId = variantId;
        link.valueId = valueId;
        link.fileId = fileId;
        link.attributeId = id;
        link.profitType = QStringLiteral("amount");
        link.reductionType = QStringLiteral("amount");
        store.box<objectbox::ProductAttributeValue>().put(link);
    }
    return e;
}

// With pid 0 the result is the attribute as its own row has it; a positive pid replaces its value,
// photo and link ids with those of that product's link row, if there is one.
Attribute Attribute::fromObjectBox(objectstore::Store &store, const objectbox::Attribute &e, qint64 pid)
{
    Attribute a;
    if (const auto stored = storedById<objectbox::AttributeValue>(store, e.valueId))
        a.value = AttributeValue::fromObjectBox(*stored);
    if (const auto stored = storedById<objectbox::Photo>(store, e.fileId))
        a.photo = Photo::fromObjectBox(*stored);
    // Must come before the query below and attributeLink(), which both search by a.id.
    a.id = idOfStoreKey(e.uid);
    // Values are found by their own attributeId, not through the id list in e.values.
    a.values = readEach<AttributeValue>(store.box<objectbox::AttributeValue>()
                                            .query(objectbox::AttributeValue_::attributeId.equals(a.id))
                                            .find(),
        &AttributeValue::fromObjectBox);
    fromStore(e, a, fields);
    a.code.clear();
    a.originalPrice = 0;
    a.profitType = QStringLiteral("amount");
    // Worked out afresh from the two prices as an amount; the stored e.profit and e.profitType are
    // not read.
    a.profit = a.price - a.costPrice;
    // Both maps are given the plain name and description, so they have to follow fromStore(),
    // which fills those.
    a.label = langMapFromStore(u"label", e.label, a.name);
    a.info = langMapFromStore(u"info", e.info, a.description);
    if (pid > 0) {
        // Looks only for the product's link without a variant: a row stored with variantId 4 is
        // not matched, and the attribute's own value and photo then stay.
        if (const auto link = attributeLink(store, a.id, pid, 0)) {
            // Cleared before the lookup, so a link whose photo is not stored shows none rather
            // than the photo of the attribute's own row. The value below is treated the same way.
            a.photo = nullptr;
            if (const auto stored = storedById<objectbox::Photo>(store, link->fileId))
                a.photo = Photo::fromObjectBox(*stored);
            a.value = nullptr;
            if (const auto stored = storedById<objectbox::AttributeValue>(store, link->valueId))
                a.value = AttributeValue::fromObjectBox(*stored);
            a.productId = pid;
            a.variantId = 0;
            a.valueId = link->valueId;
            a.fileId = link->fileId;
            // This uid may be a server id such as "31" or a "local:" key, as toObjectBox() wrote
            // it.
            a.productAttributeId = idOfOwnKey(link->uid);
        }
    }
    return a;
}
