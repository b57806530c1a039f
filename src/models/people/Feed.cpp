/*
 * Carries a feed item between the server's JSON, the Feed value and the local store, and answers
 * display questions about it. An item wraps one record of another kind, and its type text decides
 * which: the same chain of type tests appears in reading, writing, loading and in the title, photo
 * and description. A new kind therefore needs a branch in each of them. In the store the item and
 * its record are kept apart and joined again on loading through typeId or the item's own key.
 */
#include "models/people/Feed.h"

#include "core/Numbers.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Feed.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/User.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/shop/Ad.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"

#include <QRegularExpression>

#include <cmath>

using namespace record;

// Comes after the includes of the wrapped kinds, whose full types are needed to copy or destroy
// the records a feed holds.
RECORD_VALUE_MEMBERS_DEFAULT(Feed);

namespace {

using FeedEntity = objectbox::Feed;
// Up to "feedable", which is read and written by hand between the two tables.
constexpr auto feedHeadFields = FieldList {
    field<&Feed::id>(u"id", rd::Whole {}),
    field<&Feed::status>(u"status", rd::Whole {}).store<&FeedEntity::status>(),
    field<&Feed::currencyCode>(u"currency_code", rd::Text {}).store<&FeedEntity::currencyCode>(),
    field<&Feed::type>(u"type", rd::Text {}).store<&FeedEntity::type>(),
    field<&Feed::typeId>(u"type_id", rd::Whole {}).store<&FeedEntity::typeId>(),
};
// Written after "feedable", so a field moved between the two tables changes its place in the JSON
// but not its value.
constexpr auto feedTailFields = FieldList {
    field<&Feed::userId>(u"user_id", rd::Whole {}).store<&FeedEntity::userId>(),
    field<&Feed::shopId>(u"shop_id", rd::Whole {}).store<&FeedEntity::shopId>(),
    field<&Feed::stock>(u"stock", rd::Whole {}).store<&FeedEntity::stock>(),
    field<&Feed::unsaved>(u"unsaved", rd::Whole {}).store<&FeedEntity::unsaved>(),
    field<&Feed::description>(u"description", rd::Text {}).store<&FeedEntity::description>(),
    field<&Feed::reductionType>(u"reduction_type", rd::Text {}).store<&FeedEntity::reductionType>(),
    field<&Feed::price>(u"price", rd::Decimal {}).store<&FeedEntity::price>(),
    field<&Feed::costPrice>(u"cost_price", rd::Decimal {}).store<&FeedEntity::costPrice>(),
    field<&Feed::reduction>(u"reduction", rd::Decimal {}).store<&FeedEntity::reduction>(),
};

// Reads the "feedable" reference as a record of the kind T; the caller must already have matched T
// to the item's type.
template<class T> Nullable<T> feedableAs(const JsonIn &in)
{
    return readReference<T>(typedReference(in, u"feedable"));
}

// A stored record of kind R keyed by `key`, rebuilt by `read`; none when not stored.
template<class R, class Ent, class Read>
Nullable<R> storedFeedable(objectstore::Store &store, const QString &key, Read &&read)
{
    if (const std::optional<Ent> e = storedByKey<Ent>(store, key))
        return Nullable<R>(read(*e));
    return {};
}

// Tells keys that are a whole number in decimal from other local keys: "45" and "-12" match, "a1"
// and the empty text do not. The pattern is static, so it is built once.
bool isDecimalKey(const QString &uid)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    return digits.match(uid).hasMatch();
}

} // namespace

Feed Feed::fromJson(const JsonIn &in)
{
    Feed f;
    // The head comes first because it fills the type that the chain below tests.
    readFields(f, in, feedHeadFields);
    readFields(f, in, feedTailFields);
    // The referenced record, read by the kind `type` names; any other kind ignores it.
    if (f.type == u"sell")
        f.sell = feedableAs<Sell>(in);
    else if (f.type == u"shop")
        f.shop = feedableAs<Shop>(in);
    else if (f.type == u"user")
        f.user = feedableAs<User>(in);
    else if (f.type == u"promotion")
        f.promotion = feedableAs<Promotion>(in);
    else if (f.type == u"category")
        f.category = feedableAs<Category>(in);
    else if (f.type == u"product")
        f.product = feedableAs<Product>(in);
    else if (f.type == u"variant")
        f.variant = feedableAs<Variant>(in);
    else if (f.type == u"collection")
        f.collection = feedableAs<Collection>(in);
    else if (f.type == u"ad")
        f.ad = feedableAs<Ad>(in);
    return f;
}

// The counterpart of the chain in fromJson. A type outside the list gives an empty object, so
// "feedable" is present in the JSON for any item.
Json Feed::feedableJson() const
{
    if (type == u"sell")
        return referenceJson(sell);
    if (type == u"shop")
        return referenceJson(shop);
    if (type == u"user")
        return referenceJson(user);
    if (type == u"promotion")
        return referenceJson(promotion);
    if (type == u"category")
        return referenceJson(category);
    if (type == u"product")
        return referenceJson(product);
    if (type == u"variant")
        return referenceJson(variant);
    if (type == u"collection")
        return referenceJson(collection);
    if (type == u"ad")
        return referenceJson(ad);
    return Json::object();
}

Json Feed::toJson() const
{
    JsonOut out;
    // Head, record and tail go into one JsonOut in this order, which keeps "feedable" between the
    // fields of the two tables.
    writeFields(out, *this, feedHeadFields, Full);
    out.json(u"feedable", feedableJson());
    writeFields(out, *this, feedTailFields, Full);
    return out.take();
}

objectbox::Feed Feed::toObjectBox(objectstore::Store &store) const
{
    FeedEntity e;
    // The search uses the key the item had so far, while the line after it may give the record a
    // new one. For example, an item stored under "k7" with id 0 later gets the id 52: it is found
    // under "k7", keeps its local id and is stored again under "52". Searching by the new key
    // would miss the old record and leave two.
    if (const std::optional<FeedEntity> found
        = storedByKey<FeedEntity>(store, uid.isEmpty() ? QString::number(id) : uid))
        e.id = found->id;
    e.uid = id != 0 ? QString::number(id) : uid;
    toStore(*this, e, feedHeadFields);
    toStore(*this, e, feedTailFields);
    // The search text is computed now and stored, so it does not follow later changes to the
    // wrapped record until the item is stored again.
    e.indexes = getIndexes();
    // Both counts start again at 0 on each store, whatever the replaced record held.
    e.viewsCount = 0;
    e.likesCount = 0;
    store.box<FeedEntity>().put(e);

    // These tests go by which records are held, not by the type. An ad has no branch here and none
    // in fromObjectBox, so it is not restored from the store.
    if (product)
        product->toObjectBox(store, true);
    if (variant)
        variant->toObjectBox(store);
    if (collection)
        collection->toObjectBox(store);
    if (user)
        user->toObjectBox(store);
    if (shop)
        shop->toObjectBox(store);
    if (sell)
        sell->toObjectBox(store);
    if (category)
        category->toObjectBox(store);
    if (promotion)
        promotion->toObjectBox(store);
    return e;
}

// Restores the item's own fields and then looks up the wrapped record by type. That record stays
// null when the store does not have it.
Feed Feed::fromObjectBox(objectstore::Store &store, const objectbox::Feed &entity)
{
    Feed f;
    f.uid = entity.uid;
    // A local key that is not a number means the server has given no id yet, hence 0. toLongLong
    // also gives 0 for digits that do not fit a qint64.
    f.id = isDecimalKey(entity.uid) ? entity.uid.toLongLong() : 0;
    fromStore(entity, f, feedHeadFields);
    fromStore(entity, f, feedTailFields);

    // Shops and users are keyed by their server id; the other kinds fall back on the item's own
    // local key while the referenced record has no id.
    const QString byId = QString::number(f.typeId);
    // With typeId 7 the key is "7"; with typeId 0 or less it is the item's own key. The type and
    // typeId used from here on were filled by fromStore above.
    const QString key = f.typeId >= 1 ? byId : entity.uid;
    // storedFeedable calls its reader with the entity alone, so this wraps a function that also
    // wants the store and passes it first. Category's function takes just the entity and goes in
    // directly. The parameter is deduced from a function pointer, so an overloaded function or one
    // relying on default arguments needs a lambda of its own. The store is held by reference,
    // which is enough because the wrappers are used within this call.
    const auto withStore = [&store](auto fromObjectBox) {
        return [&store, fromObjectBox](const auto &e) { return fromObjectBox(store, e); };
    };
    if (f.type == u"shop")
        f.shop = storedFeedable<Shop, objectbox::Shop>(store, byId, withStore(&Shop::fromObjectBox));
    else if (f.type == u"user")
        f.user = storedFeedable<User, objectbox::User>(store, byId, withStore(&User::fromObjectBox));
    else if (f.type == u"sell")
        f.sell = storedFeedable<Sell, objectbox::Sell>(store, key, withStore(&Sell::fromObjectBox));
    else if (f.type == u"promotion")
        f.promotion = storedFeedable<Promotion, objectbox::Promotion>(
            store, key, withStore(&Promotion::fromObjectBox));
    else if (f.type == u"category")
        f.category = storedFeedable<Category, objectbox::Category>(store, key, &Category::fromObjectBox);
    else if (f.type == u"variant")
        f.variant
            = storedFeedable<Variant, objectbox::Variant>(store, key, withStore(&Variant::fromObjectBox));
    else if (f.type == u"product")
        f.product = storedFeedable<Product, objectbox::Product>(
            store, key, [&store](const objectbox::Product &e) { return Product::fromObjectBox(store, e); });
    else if (f.type == u"collection")
        f.collection = storedFeedable<Collection, objectbox::Collection>(
            store, key, withStore(&Collection::fromObjectBox));
    return f;
}

// Takes the title from the wrapped record. A missing record gives the empty text for most kinds,
// but users and variants build a text and keep its fixed part; an ad or unknown type gives the
// empty text.
QString Feed::getTitle() const
{
    if (type == u"sell")
        return sell ? sell->getTitle() : QString();
    if (type == u"shop")
        return shop ? shop->title : QString();
    if (type == u"user") {
        if (user && !user->name.isEmpty())
            return user->name;
        // A user without a name is shown by username, so "ana" becomes "@ana"; with no user held,
        // the sign stands alone.
        return u'@' + (user ? user->username : QString());
    }
    if (type == u"category")
        return category ? category->name : QString();
    if (type == u"promotion")
        return promotion ? promotion->name : QString();
    if (type == u"variant") {
        // Both the variant and its product may be missing, so each is tested before use. Product
        // "Shirt" with variant "Red" gives "Shirt - Red", and the separator stays even when a side
        // is empty.
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return productTitle + QStringLiteral(" - ") + (variant ? variant->name : QString());
    }
    if (type == u"product")
        return product ? product->title : QString();
    if (type == u"collection")
        return collection ? collection->title : QString();
    return {};
}

// Each kind keeps its picture in a different member or method, so the choice is made by type; a
// missing record gives the empty text.
QString Feed::getPhoto() const
{
    if (type == u"sell")
        return sell ? sell->getPhoto() : QString();
    if (type == u"shop")
        return shop ? shop->image : QString();
    if (type == u"user")
        return user ? user->avatar : QString();
    if (type == u"category")
        return category ? category->photo : QString();
    if (type == u"promotion")
        return promotion ? promotion->photoUrl : QString();
    // Three things can be absent here, the variant, its photo and the photo's url, and each of
    // them leads to the empty text.
    if (type == u"variant")
        return variant && variant->photo ? variant->photo->url.value_or(QString()) : QString();
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"collection")
        return collection ? collection->getPhotoUrl() : QString();
    return {};
}

// Follows the same type tests as getTitle, with the user's "about" text serving as the
// description.
QString Feed::getDescription() const
{
    if (type == u"sell")
        return sell ? sell->getDescription() : QString();
    if (type == u"shop")
        return shop ? shop->description : QString();
    if (type == u"user")
        return user ? user->about : QString();
    if (type == u"category")
        return category ? category->description : QString();
    if (type == u"promotion")
        return promotion ? promotion->description : QString();
    if (type == u"variant")
        return variant ? variant->description : QString();
    if (type == u"product")
        return product ? product->description : QString();
    if (type == u"collection")
        return collection ? collection->description : QString();
    return {};
}

// Applies to items of type "sell"; other kinds give 0. With price 200 and reduction 25, the type
// "percentage" gives 200 - 25 / 100 * 200 = 150, and any other reduction type takes 25 as an
// amount and gives 175.
double Feed::getPriceWithReduction() const
{
    if (type != u"sell")
        return 0;
    if (reduction <= 0)
        return price;
    if (reductionType == u"percentage")
        return price - reduction / 100 * price;
    return price - reduction;
}

// A percentage is returned as held, without rounding. An amount is turned into a share of the
// price: for a sell with price 80 and reduction 20, the reduced price is 60 and the result (80 -
// 60) / 80 * 100 = 25.
double Feed::getReductionPercentage() const
{
    if (reduction <= 0)
        return 0;
    if (reductionType == u"percentage")
        return reduction;
    // Keeps the division below from a zero price.
    if (price <= 0)
        return 0;
    return roundTo((price - getPriceWithReduction()) / price * 100, 2);
}

// Joins title, description, reduced price and reduction with spaces into the text that toObjectBox
// stores. The first two come from the wrapped record, so the item should hold it when stored;
// without it mainly the figures remain.
QString Feed::getIndexes() const
{
    return getTitle() + u' ' + getDescription() + u' ' + decimalText(getPriceWithReduction()) + u' '
        + decimalText(reduction);
}

#include "moc_Feed.cpp"
