/*
 * Carries an offer of a product, variant, collection or ad between JSON, the local store and the
 * values shown for it. The type text selects which one of the four record members counts, and the
 * getters follow it, giving an empty or zero value for kinds they do not cover. Price and
 * reduction belong to the sell itself, while title, photo, description and categories come from
 * the offered record. Two field tables are used one after the other in each conversion, with the
 * offered record handled separately. Storing keeps that record in its own box, and reading finds
 * it again by type and type id.
 */
#include "models/shop/Sell.h"

#include "core/Numbers.h"
#include "core/format/ShownText.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Sell);

namespace {

using SellEntity = objectbox::Sell;
// The keys before the offered record ("sellable") in the full form, and those after it.
constexpr auto headFields = FieldList {
    field<&Sell::id>(u"id", rd::Whole {}, Read | Full),
    field<&Sell::status>(u"status", rd::Whole {}, Read | Full).store<&SellEntity::status>(),
    field<&Sell::currencyCode>(u"currency_code", rd::Text {}, Read | Full).store<&SellEntity::currencyCode>(),
    field<&Sell::type>(u"type", rd::Text {}, Read | Full).store<&SellEntity::type>(),
    field<&Sell::typeId>(u"type_id", rd::Whole {}, Read | Full).store<&SellEntity::typeId>(),
};
// A separate table lets toJson() place "sellable" between the two groups of keys. The promotion is
// only read: it is neither written back nor given a store column, so it is lost on a trip through
// the store.
constexpr auto tailFields = FieldList {
    field<&Sell::userId>(u"user_id", rd::Whole {}, Read | Full).store<&SellEntity::userId>(),
    field<&Sell::shopId>(u"shop_id", rd::Whole {}, Read | Full).store<&SellEntity::shopId>(),
    field<&Sell::stock>(u"stock", rd::Whole {}, Read | Full).store<&SellEntity::stock>(),
    field<&Sell::unsaved>(u"unsaved", rd::Whole {}, Read | Full).store<&SellEntity::unsaved>(),
    field<&Sell::description>(u"description", rd::Text {}, Read | Full).store<&SellEntity::description>(),
    field<&Sell::reductionType>(u"reduction_type", rd::Text {}, Read | Full)
        .store<&SellEntity::reductionType>(),
    field<&Sell::price>(u"price", rd::Decimal {}, Read | Full).store<&SellEntity::price>(),
    field<&Sell::costPrice>(u"cost_price", rd::Decimal {}, Read | Full).store<&SellEntity::costPrice>(),
    field<&Sell::reduction>(u"reduction", rd::Decimal {}, Read | Full).store<&SellEntity::reduction>(),
    field<&Sell::user>(u"user", rd::Nested<User> {}, Read | Full),
    field<&Sell::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Sell::promotion>(u"promotion", rd::Nested<Promotion> {}).readOnly(),
};

} // namespace

Sell Sell::fromJson(const JsonIn &in)
{
    Sell s;
    // This table must be read before the choice below, because it holds the type. With an unknown
    // type none of the four records is filled.
    readFields(s, in, headFields);
    readFields(s, in, tailFields);
    // The offered record is read last, by the kind already read.
    if (s.type == u"product")
        s.product = in.nested<Product>(u"sellable");
    else if (s.type == u"variant")
        s.variant = in.nested<Variant>(u"sellable");
    else if (s.type == u"collection")
        s.collection = in.nested<Collection>(u"sellable");
    else if (s.type == u"ad")
        s.ad = in.nested<Ad>(u"sellable");
    return s;
}

Json Sell::toJson() const
{
    JsonOut out;
    writeFields(out, *this, headFields, Full);
    // A known kind whose record is not held writes null rather than an empty
    // map: an empty map would not read back as a product, variant or collection.
    if (type == u"product")
        out.nested(u"sellable", product);
    else if (type == u"variant")
        out.nested(u"sellable", variant);
    else if (type == u"collection")
        out.nested(u"sellable", collection);
    else if (type == u"ad")
        out.nested(u"sellable", ad);
    else
        out.json(u"sellable", Json::object());
    // Keys come out in the order of these calls, so this one has to follow the "sellable" branch.
    writeFields(out, *this, tailFields, Full);
    return out.take();
}

QString Sell::getTitle() const
{
    if (type == u"product")
        return product ? product->title : QString();
    if (type == u"variant") {
        // The word null stands in for each part that is missing: a variant named Red without its
        // product gives "null - Red".
        const QString productTitle = variant && variant->product ? variant->product->title : u"null"_s;
        const QString variantName = variant ? variant->name : u"null"_s;
        return productTitle + u" - "_s + variantName;
    }
    if (type == u"collection")
        return collection ? collection->title : QString();
    // An ad ends here too, as it has no title of its own in this method.
    return QString();
}

QString Sell::shownTitle() const
{
    return shown::preview(getTitle());
}

QString Sell::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    // Only the thumbnail is tried here; unlike getPhoto150(), there is no fallback to the
    // full-size url.
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->thumbnail.value_or(QString()) : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : QString();
    return QString();
}

QString Sell::getPhoto150() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl150() : QString();
    if (type == u"variant") {
        if (!variant || !variant->photo)
            return QString();
        // An empty url150 is still chosen; only an unset one falls back.
        const Photo &photo = *variant->photo;
        // With url150 unset and url "a" the result is "a"; with url150 set to an empty text the
        // result is empty.
        return photo.url150 ? *photo.url150 : photo.url.value_or(QString());
    }
    if (type == u"collection")
        return collection ? collection->getPhotoUrl150() : QString();
    return QString();
}

QString Sell::getDescription() const
{
    if (type == u"product")
        return product ? product->description : QString();
    if (type == u"variant")
        return variant ? variant->description : QString();
    if (type == u"collection")
        return collection ? collection->description : QString();
    return QString();
}

QString Sell::getSku() const
{
    if (type == u"product")
        return product ? product->sku : QString();
    if (type == u"variant")
        return variant ? variant->sku : QString();
    if (type == u"collection")
        return collection ? collection->sku : QString();
    return QString();
}

QList<Category> Sell::getCategories() const
{
    if (type == u"product")
        return product ? product->categories : QList<Category>();
    // The categories are those of the variant's product, so a variant held without its product
    // gives an empty list.
    if (type == u"variant")
        return variant && variant->product ? variant->product->categories : QList<Category>();
    if (type == u"collection")
        return collection ? collection->categories : QList<Category>();
    return {};
}

QList<qint64> Sell::getCategoriesIds() const
{
    QList<qint64> ids;
    // A category without an id adds 0 instead of being skipped, so the ids match getCategories()
    // in length and order.
    for (const Category &category : getCategories())
        ids.append(category.id.value_or(0));
    return ids;
}

// The currency is the offered record's, not this sell's own currencyCode; a variant or an ad gives
// an empty text.
QString Sell::getCurrency() const
{
    if (type == u"product")
        return product ? product->currencyCode : QString();
    if (type == u"collection")
        return collection ? collection->currencyCode : QString();
    return QString();
}

// A variant has no rating here, so 0 does not tell an unrated record from a kind without ratings.
double Sell::getRating() const
{
    if (type == u"product")
        return product ? product->rating : 0;
    if (type == u"collection")
        return collection ? collection->rating : 0;
    return 0;
}

double Sell::getPriceWithReduction() const
{
    // Uses the sell's own price and reduction and needs no offered record, unlike
    // PromotionProduct::getPrice(), which asks the record.
    return priceAfterReduction(price, reduction, reductionType);
}

double Sell::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

// Joins title, description, reduced price and reduction into one text, which toObjectBox() saves
// beside the sell. It is worked out only at that moment, so a later change to the offered record
// shows in the stored text only after the sell is stored again.
QString Sell::getIndexes() const
{
    return getTitle() + u' ' + getDescription() + u' ' + decimalText(getPriceWithReduction()) + u' '
        + decimalText(reduction);
}

objectbox::Sell Sell::toObjectBox(objectstore::Store &store) const
{
    SellEntity e;
    toStore(*this, e, headFields);
    toStore(*this, e, tailFields);
    // Taking over the row id of an entry already stored makes put() replace that entry instead of
    // adding a second one. The sell's own key is tried first: a sell kept under a local key that
    // has since received id 42 is found under the old key, and its row then moves to key 42.
    // Without a key of its own, id 42 is looked up as "42".
    if (const auto found = storedByKey<SellEntity>(store, uid.isEmpty() ? QString::number(id) : uid))
        e.id = found->id;
    e.uid = storeKeyOf(id, uid);
    e.indexes = getIndexes();
    store.box<SellEntity>().put(e);
    // The related records go into their own boxes, since the sell's row holds only their ids. The
    // shop and an ad are not stored from here.
    if (product)
        product->toObjectBox(store);
    if (variant)
        variant->toObjectBox(store);
    if (collection)
        collection->toObjectBox(store);
    if (user)
        user->toObjectBox(store);
    return e;
}

Sell Sell::fromObjectBox(objectstore::Store &store, const objectbox::Sell &e)
{
    Sell s;
    s.id = idOfOwnKey(e.uid);
    // Keeping the key lets a later toObjectBox() find this same row again.
    s.uid = e.uid;
    fromStore(e, s, headFields);
    fromStore(e, s, tailFields);
    // The ids used from here on come from the two fromStore() calls, so those must run first. A
    // shop that is not in the store leaves the member empty.
    if (const auto stored = storedById<objectbox::Shop>(store, s.shopId))
        s.shop = Shop::fromObjectBox(store, *stored);
    s.user = storedUserOf(store, s.userId);
    // A type id of 15 looks for the record under "15". Below 1 there is no such id, and the record
    // is looked for under the sell's own key.
    const QString offered = s.typeId >= 1 ? QString::number(s.typeId) : e.uid;
    // There is no branch for an ad, which therefore comes back with its type and type id but
    // without its record. The same holds for another kind whose record is not found in the store.
    if (s.type == u"variant") {
        if (const auto stored = storedByKey<objectbox::Variant>(store, offered))
            s.variant = Variant::fromObjectBox(store, *stored);
    } else if (s.type == u"product") {
        if (const auto stored = storedByKey<objectbox::Product>(store, offered))
            s.product = Product::fromObjectBox(store, *stored);
    } else if (s.type == u"collection") {
        if (const auto stored = storedByKey<objectbox::Collection>(store, offered))
            s.collection = Collection::fromObjectBox(store, *stored);
    }
    return s;
}

#include "moc_Sell.cpp"
