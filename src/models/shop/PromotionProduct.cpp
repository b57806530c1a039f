/*
 * Reads, writes and stores one promoted item, and answers for its title, photo and price from the
 * record it promotes. The type text decides everything: which record fromJson() fills from
 * "promotable", and which record each getter asks. A getter meets a record that is not held
 * without failing, and gives a fallback value. The promoted record stays out of the written and
 * stored forms, so an item read from the store has only its type and type id until a record is
 * attached.
 */
#include "models/shop/PromotionProduct.h"

#include "database/objectbox/PromotionItem.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace Qt::StringLiterals;
using namespace record;

// Defined here because the header only forward-declares the nested record types, whose full
// definitions are included above.
RECORD_VALUE_MEMBERS_DEFAULT(PromotionProduct);

namespace {

// The promoted record of the item's kind comes from "promotable"; a missing,
// null or empty one leaves none, whatever the named key held.
template<class T> Nullable<T> promotable(const JsonIn &in)
{
    const JsonIn value = in.member(u"promotable");
    if (value.isObject() && value.size() == 0)
        return {};
    return in.nested<T>(u"promotable");
}

using PromotionItemEntity = objectbox::PromotionItem;
// Read in this order; "promotion_id" and "shop_id" close both written forms.
constexpr auto promotionProductFields = FieldList {
    field<&PromotionProduct::id>(u"id", rd::Whole {}),
    field<&PromotionProduct::promotionId>(u"promotion_id", rd::Whole {}, Read)
        .store<&PromotionItemEntity::promotionId>(),
    field<&PromotionProduct::shopId>(u"shop_id", rd::WholeOpt {}, Read).store<&PromotionItemEntity::shopId>(),
    field<&PromotionProduct::reductionType>(u"reduction_type", rd::Text {})
        .store<&PromotionItemEntity::reductionType>(),
    field<&PromotionProduct::reduction>(u"reduction", rd::DecimalRequired {})
        .store<&PromotionItemEntity::reduction>()
        .writes(wr::Number {}),
    field<&PromotionProduct::type>(u"type", rd::Text { u"product" }).store<&PromotionItemEntity::type>(),
    field<&PromotionProduct::typeId>(u"type_id", rd::Whole {}).store<&PromotionItemEntity::typeId>(),
    field<&PromotionProduct::quantity>(u"quantity", rd::Whole {}).store<&PromotionItemEntity::quantity>(),
    field<&PromotionProduct::quantityLeft>(u"quantity_left", rd::Whole {}).readOnly(),
    field<&PromotionProduct::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&PromotionProduct::promotionId>(u"promotion_id", rd::Whole {}, Full | Server),
    field<&PromotionProduct::shopId>(u"shop_id", rd::WholeOpt {}, Full | Server),
    // Each replaced by "promotable" when the item is of its kind.
    field<&PromotionProduct::product>(u"product", rd::Nested<Product> {}).readOnly(),
    field<&PromotionProduct::variant>(u"variant", rd::Nested<Variant> {}).readOnly(),
    field<&PromotionProduct::collection>(u"collection", rd::Nested<Collection> {}).readOnly(),
    field<&PromotionProduct::category>(u"category", rd::Nested<Category> {}).readOnly(),
};

} // namespace

PromotionProduct PromotionProduct::fromJson(const JsonIn &in)
{
    PromotionProduct item;
    readFields(item, in, promotionProductFields);
    // The type must be read before this choice. Only the record of the item's own kind is
    // replaced: a "variant" item takes its variant from "promotable" but keeps a product read from
    // the "product" key. A type outside these four keeps whatever the named keys gave.
    if (item.type == u"product")
        item.product = promotable<Product>(in);
    else if (item.type == u"collection")
        item.collection = promotable<Collection>(in);
    else if (item.type == u"type")
        item.category = promotable<Category>(in);
    else if (item.type == u"variant")
        item.variant = promotable<Variant>(in);
    return item;
}

Json PromotionProduct::toJson() const
{
    return writeFields(*this, promotionProductFields, Full);
}

Json PromotionProduct::toServerJson() const
{
    return writeFields(*this, promotionProductFields, Server);
}

QString PromotionProduct::getTitle() const
{
    if (type == u"product")
        return (product ? product->title : u"null"_s) + u' ' + (variant ? variant->getName() : QString());
    if (type == u"variant") {
        if (!variant)
            return QString();
        // The product title comes from the variant's own product, not from this item's product
        // member. A product titled Shirt and a variant name of Red give "Shirt - Red".
        return (variant->product ? variant->product->title : u"null"_s) + u" - "_s + variant->getName();
    }
    if (type == u"collection")
        return collection ? collection->title : QString();
    if (type == u"type")
        return category ? category->name : QString();
    return QString();
}

QString PromotionProduct::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    // The address is itself optional, so a variant whose photo has no url gives an empty text,
    // just as one without a photo does.
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->url.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : u"null"_s;
    if (type == u"type")
        return category ? category->photo : QString();
    return QString();
}

// The price is the one the promoted record works out for itself; the reduction held in this item
// takes no part. A category has no price here, so 0 can mean a category, an unknown type or a
// record that is not held.
double PromotionProduct::getPrice() const
{
    if (type == u"product")
        return product ? product->getPriceWithReduction() : 0;
    if (type == u"variant")
        return variant ? variant->getPriceWithReduction() : 0;
    if (type == u"collection")
        return collection ? collection->getPriceWithReduction() : 0;
    return 0;
}

objectbox::PromotionItem PromotionProduct::toObjectBox(objectstore::Store &store, const QString &ownKey) const
{
    PromotionItemEntity e;
    toStore(*this, e, promotionProductFields);
    // The field table does not carry the key, so it is set apart. A given key wins even over a
    // server id. Otherwise an id of 7 is kept under 7, while -1 is first turned into 0 and so gets
    // a new local key.
    e.uid = ownKey.isEmpty() ? storeKeyOf(id >= 1 ? id : 0) : ownKey;
    return putByKey(store, std::move(e));
}

PromotionProduct PromotionProduct::fromObjectBox(const objectbox::PromotionItem &e)
{
    PromotionProduct item;
    // An empty key means no id and is not handed to idOfStoreKey().
    item.id = e.uid.isEmpty() ? 0 : idOfStoreKey(e.uid);
    fromStore(e, item, promotionProductFields);
    // The table has no store column for this amount, so an item from the store cannot tell how
    // much is left.
    item.quantityLeft = 0;
    return item;
}

#include "moc_PromotionProduct.cpp"
