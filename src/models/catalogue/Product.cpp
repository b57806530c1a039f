#include "models/catalogue/Product.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "database/objectbox/Attribute.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/ProductCollectionVariant.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/ProductVendor.h"
#include "models/delivery/City.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "models/support/Commission.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"

#include <QSet>
#include <algorithm>

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Product);

namespace {

// Every list of a product refuses a text that is not JSON, the empty text included.
constexpr ListRule listRule = ListRule::EmptyTextFails;
template<class T> constexpr rd::List<T> productList { listRule };

using ProductEntity = objectbox::Product;
// The full form's key order; the server form sends some keys elsewhere and under other rules,
// declared again for it alone. "unsaved_photos" and "collections" are read by hand, as the
// simple reader treats them apart.
constexpr auto productFields = FieldList {
    field<&Product::id>(u"id", rd::Whole {}),
    field<&Product::uid>(u"uid", rd::TextOpt {}),
    field<&Product::sku>(u"sku", rd::Text {}).store<&ProductEntity::sku>(),
    field<&Product::quantity>(u"quantity", rd::Whole { 1 }).store<&ProductEntity::quantity>(),
    field<&Product::collectionPrice>(u"collection_price", rd::Decimal {})
        .store<&ProductEntity::collectionPrice>(),
    field<&Product::currencyCode>(u"currency_code", rd::Text {}).store<&ProductEntity::currencyCode>(),
    field<&Product::title>(u"title", rd::Text {}).store<&ProductEntity::title>(),
    field<&Product::name>(u"name", rd::LangMap { u"title" }),
    field<&Product::info>(u"info", rd::LangMap { u"description" }),
    field<&Product::youtubeLink>(u"youtube_link", rd::Text {}).store<&ProductEntity::youtubeLink>(),
    field<&Product::description>(u"description", rd::Text {}).store<&ProductEntity::description>(),
    field<&Product::price>(u"price", rd::DecimalRequired {}).store<&ProductEntity::price>(),
    field<&Product::stock>(u"stock", rd::Whole {}).store<&ProductEntity::stock>(),
    field<&Product::cod>(u"cod", rd::FlagEq1 {}, Read | Full).store<&ProductEntity::cod>(),
    field<&Product::maxCod>(u"max_cod", rd::Whole {}, Read | Full).store<&ProductEntity::maxCod>(),
    field<&Product::minCod>(u"min_cod", rd::Whole {}, Read | Full).store<&ProductEntity::minCod>(),
    field<&Product::costPrice>(u"cost_price", rd::Decimal {}).store<&ProductEntity::costPrice>(),
    field<&Product::originalPrice>(u"original_price", rd::Decimal {}).store<&ProductEntity::originalPrice>(),
    field<&Product::reduction>(u"reduction", rd::Decimal {}).store<&ProductEntity::reduction>(),
    field<&Product::reductionType>(u"reduction_type", rd::TextFormOrNull {})
        .store<&ProductEntity::reductionType>(),
    field<&Product::orderProductsCount>(u"order_products_count", rd::Whole {})
        .store<&ProductEntity::orderProductsCount>(),
    field<&Product::wishesCount>(u"wishes_count", rd::Whole {}, Server),
    field<&Product::rating>(u"rating", rd::Decimal {}).store<&ProductEntity::rating>(),
    field<&Product::reviewsCount>(u"reviews_count", rd::Whole {}).store<&ProductEntity::reviewsCount>(),
    field<&Product::viewsCount>(u"views_count", rd::Whole {}).store<&ProductEntity::viewsCount>(),
    field<&Product::wishesCount>(u"wishes_count", rd::Whole {}, Read | Full)
        .store<&ProductEntity::wishesCount>(),
    field<&Product::wish>(u"wish", rd::Whole {}).store<&ProductEntity::wish>(),
    field<&Product::link>(u"link", rd::Text {}).store<&ProductEntity::link>(),
    field<&Product::isService>(u"is_service", rd::FlagNot0 {}).store<&ProductEntity::isService>(),
    field<&Product::phone>(u"phone", rd::Text {}).store<&ProductEntity::phone>(),
    // The server's names for what the product's own forms call "variantId", "plugs" and
    // "has_variants".
    field<&Product::variantId>(u"variant_id", rd::Whole {}).readOnly(),
    field<&Product::plugs>(u"friends", productList<Friend>).readOnly(),
    field<&Product::hasVariants>(u"has_variant", rd::Whole {}).readOnly(),
    field<&Product::variantId>(u"variantId", rd::WholeOpt {}, Full | Server),
    field<&Product::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}, Read | Full),
    field<&Product::variant>(u"variant", rd::Nested<Variant> {}, Read | Full),
    field<&Product::category>(u"category", rd::Nested<Category> {}),
    field<&Product::cities>(u"cities", productList<City>, Read | Full),
    field<&Product::categories>(u"categories", productList<Category>),
    field<&Product::photos>(u"photos", productList<Photo>),
    field<&Product::unsavedPhotos>(u"unsaved_photos", productList<Photo>, Full),
    field<&Product::documents>(u"documents", productList<Photo>),
    field<&Product::features>(u"features", productList<Feature>, Server).writes(wr::ServerForms {}),
    field<&Product::attributes>(u"attributes", productList<Attribute>)
        .only(Read | Server)
        .writes(wr::ServerForms {}),
    field<&Product::variants>(u"variants", productList<Variant>, Server).writes(wr::ServerForms {}),
    field<&Product::collections>(u"collections", productList<Collection>, Full),
    field<&Product::vendors>(u"vendors", productList<ProductVendor>, Read | Full),
    field<&Product::plugs>(u"plugs", productList<Friend>, Full),
    field<&Product::shops>(u"shops", productList<Shop>, Read | Full),
    field<&Product::variants>(u"variants", productList<Variant>, Read | Full),
    field<&Product::features>(u"features", productList<Feature>, Read | Full),
    field<&Product::stocks>(u"stocks", productList<Stock>, Read | Full),
    field<&Product::status>(u"status", rd::Whole {}).store<&ProductEntity::status>(),
    field<&Product::hasVariants>(u"has_variants", rd::Whole {}, Full | Server)
        .store<&ProductEntity::hasVariants>(),
    field<&Product::userId>(u"user_id", rd::Whole {}).store<&ProductEntity::userId>(),
    field<&Product::shopId>(u"shop_id", rd::WholeOpt {}).store<&ProductEntity::shopId>(),
    field<&Product::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Product::user>(u"user", rd::Nested<User> {}),
    field<&Product::promotion>(u"promotion", rd::Nested<Promotion> {}).readOnly(),
};

} // namespace

Product Product::fromJson(const JsonIn &in)
{
    return read(in, false);
}

Product Product::fromJsonSimple(const JsonIn &in)
{
    return read(in, true);
}

Product Product::read(const JsonIn &in, bool simple)
{
    Product p;
    readFields(p, in, productFields);
    // Unsaved photos are a convenience of this machine: a broken list must not lose the product.
    p.unsavedPhotos = in.list<Photo>(
        u"unsaved_photos", simple ? ListRule::LogFailureAsEmpty : ListRule::AnyFailureIsEmpty);
    p.collections = simple ? QList<Collection>() : in.list<Collection>(u"collections", listRule);
    if (p.photos->isEmpty() && !p.unsavedPhotos.isEmpty())
        p.photos = p.unsavedPhotos;
    p.profit = p.price - p.costPrice;
    return p;
}

Json Product::toJson() const
{
    return writeFields(*this, productFields, Full);
}

Json Product::toServerJson() const
{
    return writeFields(*this, productFields, Server);
}

namespace {

using PhotoAddress = std::optional<QString> Photo::*;

// A picture address of a product: the variant's own when it has one; else,
// when the first photo knows any of `known` or a local path, the first
// non-empty of `preferred`, falling back to the path.
QString pictureAddress(const Product &p, PhotoAddress own, std::initializer_list<PhotoAddress> known,
    std::initializer_list<PhotoAddress> preferred)
{
    if (p.variant && p.variant->photo && ((*p.variant->photo).*own))
        return *((*p.variant->photo).*own);
    if (!p.photos || p.photos->isEmpty())
        return {};
    const Photo &first = p.photos->first();
    const bool anyKnown = first.path
        || std::any_of(known.begin(), known.end(), [&](PhotoAddress a) { return bool(first.*a); });
    if (!anyKnown)
        return {};
    for (PhotoAddress a : preferred)
        if ((first.*a) && !(first.*a)->isEmpty())
            return *(first.*a);
    return first.path.value_or(QString());
}

} // namespace

QString Product::getPhotoUrl() const
{
    return pictureAddress(*this, &Photo::url, { &Photo::url }, { &Photo::url });
}

QString Product::getThumbnailUrl() const
{
    return pictureAddress(*this, &Photo::thumbnail, { &Photo::url }, { &Photo::thumbnail });
}

QString Product::getPhotoUrl150() const
{
    return pictureAddress(
        *this, &Photo::url150, { &Photo::url150, &Photo::url }, { &Photo::url150, &Photo::url });
}

double Product::getPriceWithReduction() const
{
    if (variant)
        return variant->getPriceWithReduction();
    return priceAfterReduction(price, reduction, reductionType);
}

double Product::getReductionPercentage() const
{
    if (variant)
        return variant->getReductionPercentage();
    return reductionPercentage(price, reduction, reductionType);
}

double Product::getCommission() const
{
    if (variant)
        return variant->getCommission();
    return priceAfterCommission(getPriceWithReduction());
}

double Product::getProfit() const
{
    if (variant)
        return variant->getProfit();
    return getCommission() - costPrice;
}

bool Product::canCod(qint64 quantity, qint64 cityId) const
{
    // Only the maximum limits cash on delivery; the minimum is informative.
    if (!cod || maxCod < quantity)
        return false;
    if (cityId == 0)
        return true;
    return std::any_of(
        cities.cbegin(), cities.cend(), [cityId](const City &city) { return city.id == cityId; });
}

bool Product::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return false;
    if (id == 0)
        return true;
    if ((!shopId || *shopId == 0) && userId == context.signedInUserId())
        return true;
    if (shopId)
        return context.can(QStringLiteral("create"), QStringLiteral("Product"));
    return false;
}

bool Product::canAddVariant() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn() || !shopId)
        return false;
    return context.can(QStringLiteral("create"), QStringLiteral("Product"));
}

bool Product::canAddFeatures() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn() || !shopId)
        return false;
    return context.can(QStringLiteral("edit_features"), QStringLiteral("Product"));
}

bool Product::canGenerateContent() const
{
    if (!canEdit() || !shopId)
        return false;
    return RecordContext::current().currentShopId() == shopId;
}

namespace {

template<class T> QList<T> withoutRepeatedIds(const QList<T> &records)
{
    QList<T> kept;
    QSet<qint64> seen;
    for (const T &record : records) {
        if (seen.contains(record.id))
            continue;
        seen.insert(record.id);
        kept.append(record);
    }
    return kept;
}

} // namespace

QList<Attribute> Product::getAttributes() const
{
    return withoutRepeatedIds(attributes);
}

QList<Feature> Product::getFeatures() const
{
    return features ? withoutRepeatedIds(*features) : QList<Feature>();
}

QList<Variant> Product::getVariants() const
{
    return withoutRepeatedIds(variants);
}

QList<Variant> Product::getShopVariants(const Shop &shop) const
{
    QList<Variant> found;
    for (const Variant &candidate : variants) {
        if (candidate.shopId == shop.id)
            found.append(candidate);
    }
    return found;
}

void Product::addVariant(const Variant &added)
{
    for (Variant &existing : variants) {
        const bool sameId = existing.id > 0 && existing.id == added.id;
        const bool sameUid = !existing.uid.isEmpty() && existing.uid == added.uid;
        if (sameId || sameUid) {
            existing = added;
            return;
        }
    }
    variants.append(added);
}

namespace {

// A collection's link row of a product, keyed by the pair it links.
QString collectionLinkKey(qint64 collectionId, const QString &productKey)
{
    return QStringLiteral("local:collection:%1:product:%2").arg(collectionId).arg(productKey);
}

// Rows are found by collection and product id; a product without a server id by its own key.
std::optional<objectbox::ProductCollectionVariant> collectionLink(
    objectstore::Store &store, qint64 collectionId, qint64 productId, const QString &productKey)
{
    if (productId == 0)
        return storedByKey<objectbox::ProductCollectionVariant>(
            store, collectionLinkKey(collectionId, productKey));
    using L = objectbox::ProductCollectionVariant_;
    return store.box<objectbox::ProductCollectionVariant>()
        .query(L::collectionId.equals(collectionId) && L::productId.equals(productId))
        .findFirst();
}

template<class T> void storeEach(objectstore::Store &store, const QList<T> &records)
{
    for (const T &each : records)
        each.toObjectBox(store);
}

} // namespace

objectbox::Product Product::toObjectBox(objectstore::Store &store, bool allowNew, qint64 collectionId) const
{
    ProductEntity e;
    e.uid = storeKeyOf(id, uid.value_or(QString()));
    const std::optional<ProductEntity> found = storedByKey<ProductEntity>(store, e.uid);
    if (!allowNew && found && collectionId == 0)
        return *found;
    toStore(*this, e, productFields);
    if (found)
        e.id = found->id;
    e.profit = price - costPrice;
    e.profitType = QStringLiteral("amount");
    e.isNew = false;
    e.variantId = 0;
    e.name = langMapStoreText(name, title);
    e.info = langMapStoreText(info, description);
    e.cityId = cities.isEmpty() ? 0 : idValue(cities.first().id);
    if (category && category->id)
        e.categoryId = *category->id;
    else if (const auto first = std::find_if(
                 categories.begin(), categories.end(), [](const Category &c) { return c.id.has_value(); });
             first != categories.end())
        e.categoryId = *first->id;
    else
        e.categoryId = 0;
    e.shops = idsOf(shops);
    e.plugs = idsOf(plugs);
    e.vendors = idsOf(vendors);
    e.photos = idsOf(photos);
    e.documents = idsOf(documents);
    e.categories = idsOf(categories);
    e.cities = idsOf(cities);
    e.attributes = idsOf(attributes);
    e.collections = idsOf(collections);
    e.features = idsOf(features);
    for (const Photo &photo : unsavedPhotos)
        e.unsavedPhotos.append(photo.path.value_or(QString()));
    e.stocks = idsOf(stocks);
    if (!found || allowNew)
        store.box<ProductEntity>().put(e);
    if (collectionId > 0) {
        objectbox::ProductCollectionVariant link;
        if (const auto row = collectionLink(store, collectionId, id, e.uid)) {
            link.id = row->id;
            link.uid = row->uid;
        } else {
            link.uid = collectionLinkKey(collectionId, e.uid);
        }
        link.productId = id;
        link.variantId = variantId.value_or(0);
        link.collectionId = collectionId;
        link.quantity = quantity;
        store.box<objectbox::ProductCollectionVariant>().put(link);
    }
    if (photos)
        storeEach(store, *photos);
    // The entity names its unsent photos by path: each is stored under it
    // (a photo also in the list above is the same entry).
    storeEach(store, unsavedPhotos);
    storeEach(store, attributes);
    if (features)
        storeEach(store, *features);
    storeEach(store, variants);
    storeEach(store, categories);
    return e;
}

namespace {

// What both readers give: the product's own values, its photos, collections, shops and variants.
Product readStoredProduct(objectstore::Store &store, const objectbox::Product &e, bool full)
{
    Product p;
    p.id = idOfOwnKey(e.uid);
    p.uid = e.uid;
    fromStore(e, p, productFields);
    p.stocks = Stock::listFromObjectBox(store, e.stocks);
    p.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.photos), &Photo::fromObjectBox);
    p.collections = readEach<Collection>(storedByIds<objectbox::Collection>(store, e.collections),
        [&](const objectbox::Collection &c) { return Collection::fromObjectBoxSimple(store, c); });
    p.shops = readEach<Shop>(storedByIds<objectbox::Shop>(store, e.shops),
        [&](const objectbox::Shop &s) { return Shop::fromObjectBoxSimple(store, s); });
    // A product kept under a key of its own has no id its variants, attributes and features could
    // name: it is read without them.
    if (p.id != 0) {
        const std::vector<objectbox::Variant> variants
            = store.box<objectbox::Variant>().query(objectbox::Variant_::productId.equals(p.id)).find();
        p.variants = readEach<Variant>(variants, [&](const objectbox::Variant &v) {
            return full ? Variant::fromObjectBox(store, v) : Variant::fromObjectBoxSimple(store, v);
        });
    }
    p.vendors = QList<ProductVendor>();
    p.plugs = QList<Friend>();
    p.name = langMapFromStore(u"name", e.name, p.title);
    p.info = langMapFromStore(u"info", e.info, p.description);
    p.profit = p.price - p.costPrice;
    p.profitType = QStringLiteral("amount");
    return p;
}

} // namespace

Product Product::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Product &entity)
{
    return readStoredProduct(store, entity, false);
}

Product Product::fromObjectBox(objectstore::Store &store, const objectbox::Product &e, qint64 collectionId)
{
    Product p = readStoredProduct(store, e, true);
    if (!e.unsavedPhotos.isEmpty()) {
        p.unsavedPhotos = readEach<Photo>(
            store.box<objectbox::Photo>().query(objectbox::Photo_::path.oneOf(e.unsavedPhotos)).find(),
            &Photo::fromObjectBox);
    }
    p.documents = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.documents), &Photo::fromObjectBox);
    p.categories
        = readEach<Category>(storedByIds<objectbox::Category>(store, e.categories), &Category::fromObjectBox);
    p.cities = readEach<City>(storedByIds<objectbox::City>(store, e.cities),
        [&](const objectbox::City &c) { return City::fromObjectBox(store, c); });
    if (p.id != 0) {
        p.attributes = readEach<Attribute>(storedByIds<objectbox::Attribute>(store, e.attributes),
            [&](const objectbox::Attribute &a) { return Attribute::fromObjectBox(store, a, p.id); });
        p.features = readEach<Feature>(
            storedByIds<objectbox::Feature>(store, e.features), [&](const objectbox::Feature &f) {
                return Feature::fromObjectBox(store, f, p.id, QStringLiteral("product"));
            });
    } else {
        p.attributes = readEach<Attribute>(storedByIds<objectbox::Attribute>(store, e.attributes),
            [&](const objectbox::Attribute &a) { return Attribute::fromObjectBox(store, a); });
        p.features = readEach<Feature>(storedByIds<objectbox::Feature>(store, e.features),
            [&](const objectbox::Feature &f) { return Feature::fromObjectBox(store, f); });
    }
    if (p.shopId) {
        if (const auto stored = storedById<objectbox::Shop>(store, p.shopId))
            p.shop = Shop::fromObjectBox(store, *stored);
    }
    p.user = storedUserOf(store, p.userId);
    if (const auto stored = storedById<objectbox::Category>(store, e.categoryId))
        p.category = Category::fromObjectBox(*stored);
    if (collectionId > 0) {
        if (const auto row = collectionLink(store, collectionId, p.id, e.uid)) {
            p.quantity = row->quantity;
            if (const auto stored = storedById<objectbox::Variant>(store, row->variantId)) {
                p.variant = Variant::fromObjectBox(store, *stored);
                p.variantId = row->variantId;
            }
        }
    }
    return p;
}

#include "moc_Product.cpp"
