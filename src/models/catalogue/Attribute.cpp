/*
 * Converts an attribute between JSON, its stored rows and memory. One field table drives the plain
 * fields, and the code around it fills what a table cannot: the profit, the language maps, the
 * list of values and the chosen value and picture. Saving may also write a link row that ties the
 * attribute to a product and variant, and loading with a product id lets that link override the
 * attribute's own choice. Both sides find the link through the same query, so its three ids must
 * keep the same meaning in each.
 */
#include "models/catalogue/Attribute.h"

#include "database/objectbox/Attribute.h"
#include "database/objectbox/AttributeValue.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/ProductAttributeValue.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

// The header only forward-declares Shop, Product, Variant and Photo, while their full definitions
// are included above this line.
RECORD_VALUE_MEMBERS_DEFAULT(Attribute);

namespace {

using AttributeEntity = objectbox::Attribute;
// Read, Full and Server say which forms a field takes part in, and a store column is named only
// where the row holds the field as it is. The id and code have no column: the id goes through the
// uid, and the code is not stored. The entries marked Read | Full are nested records and lists
// that toServerJson leaves out.
constexpr auto attributeFields = FieldList {
    field<&Attribute::id>(u"id", rd::Whole { 1 }),
    field<&Attribute::currencyCode>(u"currency_code", rd::Text {}).store<&AttributeEntity::currencyCode>(),
    field<&Attribute::name>(u"name", rd::AnyText {}).store<&AttributeEntity::name>(),
    field<&Attribute::code>(u"code", rd::AnyText {}),
    field<&Attribute::description>(u"description", rd::AnyText {}).store<&AttributeEntity::description>(),
    field<&Attribute::type>(u"type", rd::Text {}).store<&AttributeEntity::type>(),
    // A "values" text must decode to an array: the text "null" is refused.
    field<&Attribute::values>(u"values", rd::List<AttributeValue> { ListRule::NullTextFails }, Read | Full),
    field<&Attribute::price>(u"price", rd::Decimal {}).store<&AttributeEntity::price>().writes(wr::Number {}),
    field<&Attribute::costPrice>(u"cost_price", rd::Decimal {}).store<&AttributeEntity::costPrice>(),
    // No original price of its own: both forms send 0.
    field<&Attribute::originalPrice>(u"original_price", rd::Decimal {}, Full | Server)
        .writes(wr::ZeroDecimal {}),
    field<&Attribute::reduction>(u"reduction", rd::Decimal {}).store<&AttributeEntity::reduction>(),
    field<&Attribute::reductionType>(u"reduction_type", rd::TextFormOrNull {})
        .store<&AttributeEntity::reductionType>(),
    field<&Attribute::quantity>(u"quantity", rd::Whole {}).store<&AttributeEntity::quantity>(),
    field<&Attribute::productId>(u"product_id", rd::Whole {}).store<&AttributeEntity::productId>(),
    field<&Attribute::productAttributeId>(u"product_attribute_id", rd::Whole {})
        .store<&AttributeEntity::productAttributeId>(),
    field<&Attribute::variantId>(u"variant_id", rd::Whole {}).store<&AttributeEntity::variantId>(),
    field<&Attribute::shopId>(u"shop_id", rd::Whole {}).store<&AttributeEntity::shopId>(),
    field<&Attribute::valueId>(u"value_id", rd::Whole {}).store<&AttributeEntity::valueId>(),
    field<&Attribute::fileId>(u"file_id", rd::Whole {}).store<&AttributeEntity::fileId>(),
    field<&Attribute::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Attribute::product>(u"product", rd::Nested<Product> {}, Read | Full),
    field<&Attribute::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&Attribute::value>(u"value", rd::Nested<AttributeValue> {}, Read | Full),
    field<&Attribute::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&Attribute::label>(u"label", rd::LangMap { u"name" }),
    field<&Attribute::info>(u"info", rd::LangMap { u"description" }),
    field<&Attribute::attribute>(u"attribute", rd::Nested<Attribute> {}).readOnly(),
};

} // namespace

Attribute Attribute::fromJson(const JsonIn &in)
{
    Attribute attribute;
    readFields(attribute, in, attributeFields);
    // A product-attribute row names its definition: the definition's name, description and type
    // win, while the maps built from the row's own keys stay.
    if (attribute.attribute) {
        // Happens after the table has run, so label and info were already built from the row's own
        // name and description. A definition with an empty name replaces the row's name too.
        attribute.name = attribute.attribute->name;
        attribute.description = attribute.attribute->description;
        attribute.type = attribute.attribute->type;
    }
    // Computed, not read from a key, and taken from the price before reduction: a price of 120
    // with a cost of 90 gives 30, whatever the reduction.
    attribute.profit = attribute.price - attribute.costPrice;
    return attribute;
}

Json Attribute::toJson() const
{
    return writeFields(*this, attributeFields, Full);
}

Json Attribute::toServerJson() const
{
    // Sends the ids, such as shop_id and value_id, without the nested shop, product, variant,
    // value, photo or the list of values.
    return writeFields(*this, attributeFields, Server);
}

double Attribute::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

namespace {

// Finds the link row for exactly this attribute, product and variant. The variant id is always
// part of the match, so 0 finds only a link made for the product itself, not one for a variant of
// it.
std::optional<objectbox::ProductAttributeValue> attributeLink(
    objectstore::Store &store, qint64 attributeId, qint64 productId, qint64 variantId)
{
    using L = objectbox::ProductAttributeValue_;
    return store.box<objectbox::ProductAttributeValue>()
        .query(L::attributeId.equals(attributeId) && L::productId.equals(productId)
            && L::variantId.equals(variantId))
        .findFirst();
}

} // namespace

objectbox::Attribute Attribute::toObjectBox(objectstore::Store &store) const
{
    AttributeEntity e;
    // Fills the columns named in the table; the assignments below add those the table leaves out.
    toStore(*this, e, attributeFields);
    e.uid = storeKeyOf(id);
    e.attributeId = id;
    e.originalPrice = 0;
    e.profit = storedMargin(price, costPrice, profit, profitType);
    e.profitType = profitType;
    // The name and description go along with the maps, as the loader hands them back to
    // langMapFromStore in the same pairs.
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    // The row keeps only the ids of the values; the values themselves are saved as rows of their
    // own below.
    e.values = idsOf(values);
    e = putByKey(store, std::move(e));
    for (const AttributeValue &each : values)
        each.toObjectBox(store);
    if (photo)
        photo->toObjectBox(store);
    if (value)
        value->toObjectBox(store);
    // A link needs both a product and a chosen value, so a bare definition writes none. An earlier
    // link is not removed when the chosen value is later cleared to 0.
    if (productId > 0 && valueId > 0) {
        objectbox::ProductAttributeValue link;
        const std::optional<objectbox::ProductAttributeValue> found
            = attributeLink(store, id, productId, variantId);
        if (found) {
            // The old row id makes put update the link instead of adding another. The old uid is
            // kept as well, unless the attribute now carries a productAttributeId above 0, which
            // replaces it. With neither, attribute 7 on product 42 without a variant gets
            // "local:attribute:7:product:42:variant:0".
            link.id = found->id;
            link.uid = found->uid;
        }
        // A row without a server id of its own is keyed by what finds it, so that it is never
        // taken for another attribute's row.
        if (productAttributeId > 0)
            link.uid = QString::number(productAttributeId);
        else if (!found)
            link.uid = QStringLiteral("local:attribute:%1:product:%2:variant:%3")
                           .arg(id)
                           .arg(productId)
                           .arg(variantId);
        link.productId = productId;
        link.variantId = variantId;
        link.valueId = valueId;
        link.fileId = fileId;
        link.attributeId = id;
        // The link always says "amount" for both types, whatever the attribute holds, and no
        // price, profit or reduction is copied to it here.
        link.profitType = QStringLiteral("amount");
        link.reductionType = QStringLiteral("amount");
        store.box<objectbox::ProductAttributeValue>().put(link);
    }
    return e;
}

Attribute Attribute::fromObjectBox(objectstore::Store &store, const objectbox::Attribute &e, qint64 pid)
{
    Attribute a;
    // The value and picture named by the attribute's own row come first; a product link further
    // down may replace them.
    if (const auto stored = storedById<objectbox::AttributeValue>(store, e.valueId))
        a.value = AttributeValue::fromObjectBox(*stored);
    if (const auto stored = storedById<objectbox::Photo>(store, e.fileId))
        a.photo = Photo::fromObjectBox(*stored);
    // Has to be set before the values are read, as their query uses it.
    a.id = idOfStoreKey(e.uid);
    // The values are found by the attribute id in their own rows, not by the id list that saving
    // put in the attribute's row. A value saved with another attribute id therefore does not come
    // back here.
    a.values = readEach<AttributeValue>(store.box<objectbox::AttributeValue>()
                                            .query(objectbox::AttributeValue_::attributeId.equals(a.id))
                                            .find(),
        &AttributeValue::fromObjectBox);
    fromStore(e, a, attributeFields);
    a.code.clear();
    a.originalPrice = 0;
    // The profit is worked out again as a plain difference, so its type is set to match and the
    // stored profit columns are not used.
    a.profitType = QStringLiteral("amount");
    a.profit = a.price - a.costPrice;
    // The name and description are passed in with the stored maps, so both lines have to stay
    // below fromStore.
    a.label = langMapFromStore(u"label", e.label, a.name);
    a.info = langMapFromStore(u"info", e.info, a.description);
    if (pid > 0) {
        // Only the product's own link is looked up, with variant 0. Without one, the value,
        // picture and ids from the attribute's row stay as they are.
        if (const auto link = attributeLink(store, a.id, pid, 0)) {
            // Cleared first, so that a link whose picture is not in the store gives no picture
            // instead of leaving the attribute's own in place. The value below is treated the same
            // way.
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
            a.productAttributeId = idOfOwnKey(link->uid);
        }
    }
    return a;
}

#include "moc_Attribute.cpp"
