#include "models/Product.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Collection.h"
#include "models/Feature.h"
#include "models/Friend.h"
#include "models/ProductVendor.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/support/Commission.h"
#include "models/support/RecordContext.h"
#include "models/support/RecordForms.h"
#include "models/support/Reduction.h"

#include <QSet>
#include <algorithm>

Product::Product() = default;
Product::Product(const Product &) = default;
Product::Product(Product &&) noexcept = default;
Product &Product::operator=(const Product &) = default;
Product &Product::operator=(Product &&) noexcept = default;
Product::~Product() = default;
bool Product::operator==(const Product &) const = default;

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
    // Every list of a product refuses a text that is not JSON, the empty text included.
    constexpr ListRule listRule = ListRule::EmptyTextFails;

    Product p;
    p.id = in.whole(u"id");
    p.uid = in.textOpt(u"uid");
    p.sku = in.text(u"sku");
    p.quantity = in.whole(u"quantity", 1);
    p.collectionPrice = in.decimal(u"collection_price");
    p.currencyCode = in.text(u"currency_code");
    p.title = in.text(u"title");
    p.name = in.langMap(u"name", u"title");
    p.info = in.langMap(u"info", u"description");
    p.youtubeLink = in.text(u"youtube_link");
    p.description = in.text(u"description");
    p.price = in.decimalRequired(u"price");
    p.stock = in.whole(u"stock");
    p.cod = in.flagEq1(u"cod");
    p.maxCod = in.whole(u"max_cod");
    p.minCod = in.whole(u"min_cod");
    p.costPrice = in.decimal(u"cost_price");
    p.originalPrice = in.decimal(u"original_price");
    p.reduction = in.decimal(u"reduction");
    p.reductionType = in.textFormOrNull(u"reduction_type");
    p.orderProductsCount = in.whole(u"order_products_count");
    p.rating = in.decimal(u"rating");
    p.reviewsCount = in.whole(u"reviews_count");
    p.viewsCount = in.whole(u"views_count");
    p.wishesCount = in.whole(u"wishes_count");
    p.wish = in.whole(u"wish");
    p.link = in.text(u"link");
    p.isService = in.flagNot0(u"is_service");
    p.phone = in.text(u"phone");
    p.promotionProduct = in.nested<PromotionProduct>(u"promotable");
    p.variant = in.nested<Variant>(u"variant");
    p.category = in.nested<Category>(u"category");
    p.cities = in.list<City>(u"cities", listRule);
    p.categories = in.list<Category>(u"categories", listRule);
    p.photos = in.list<Photo>(u"photos", listRule);
    // Unsaved photos are a convenience of this machine: a broken list must not lose the product.
    p.unsavedPhotos = in.list<Photo>(
        u"unsaved_photos", simple ? ListRule::LogFailureAsEmpty : ListRule::AnyFailureIsEmpty);
    p.documents = in.list<Photo>(u"documents", listRule);
    p.collections = simple ? QList<Collection>() : in.list<Collection>(u"collections", listRule);
    p.vendors = in.list<ProductVendor>(u"vendors", listRule);
    p.shops = in.list<Shop>(u"shops", listRule);
    p.variants = in.list<Variant>(u"variants", listRule);
    p.features = in.list<Feature>(u"features", listRule);
    p.stocks = in.list<Stock>(u"stocks", listRule);
    p.status = in.whole(u"status");
    p.userId = in.whole(u"user_id");
    p.shopId = in.wholeOpt(u"shop_id");
    p.shop = in.nested<Shop>(u"shop");
    p.user = in.nested<User>(u"user");
    p.attributes = in.list<Attribute>(u"attributes", listRule);
    // The server's names for what the product's own forms call "plugs", "has_variants" and
    // "variantId".
    p.plugs = in.list<Friend>(u"friends", listRule);
    p.hasVariants = in.whole(u"has_variant");
    p.variantId = in.whole(u"variant_id");
    p.promotion = in.nested<Promotion>(u"promotion");

    if (p.photos->isEmpty() && !p.unsavedPhotos.isEmpty())
        p.photos = p.unsavedPhotos;
    p.profit = p.price - p.costPrice;
    return p;
}

Json Product::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .textOpt(u"uid", uid)
        .text(u"sku", sku)
        .whole(u"quantity", quantity)
        .decimal(u"collection_price", collectionPrice)
        .text(u"currency_code", currencyCode)
        .text(u"title", title)
        .langMapText(u"name", name)
        .langMapText(u"info", info)
        .text(u"youtube_link", youtubeLink)
        .text(u"description", description)
        .decimal(u"price", price)
        .whole(u"stock", stock)
        .flag10(u"cod", cod)
        .whole(u"max_cod", maxCod)
        .whole(u"min_cod", minCod)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", originalPrice)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"order_products_count", orderProductsCount)
        .decimal(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"wishes_count", wishesCount)
        .whole(u"wish", wish)
        .text(u"link", link)
        .flag10(u"is_service", isService)
        .text(u"phone", phone)
        .wholeOpt(u"variantId", variantId)
        .nested(u"promotable", promotionProduct)
        .nested(u"variant", variant)
        .nested(u"category", category)
        .listText(u"cities", cities)
        .listText(u"categories", categories)
        .listTextOrNull(u"photos", photos)
        .listText(u"unsaved_photos", unsavedPhotos)
        .listTextOrNull(u"documents", documents)
        .listTextOrNull(u"collections", collections)
        .listTextOrNull(u"vendors", vendors)
        .listTextOrNull(u"plugs", plugs)
        .listTextOrNull(u"shops", shops)
        .listText(u"variants", variants)
        .listTextOrNull(u"features", features)
        .listText(u"stocks", stocks)
        .whole(u"status", status)
        .whole(u"has_variants", hasVariants)
        .whole(u"user_id", userId)
        .wholeOpt(u"shop_id", shopId)
        .nested(u"shop", shop)
        .nested(u"user", user);
    return out.take();
}

Json Product::toJsonServer() const
{
    JsonOut out;
    out.whole(u"id", id)
        .textOpt(u"uid", uid)
        .text(u"sku", sku)
        .whole(u"quantity", quantity)
        .decimal(u"collection_price", collectionPrice)
        .text(u"currency_code", currencyCode)
        .text(u"title", title)
        .langMapText(u"name", name)
        .langMapText(u"info", info)
        .text(u"youtube_link", youtubeLink)
        .text(u"description", description)
        .decimal(u"price", price)
        .whole(u"stock", stock)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", originalPrice)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"order_products_count", orderProductsCount)
        .whole(u"wishes_count", wishesCount)
        .decimal(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"wish", wish)
        .text(u"link", link)
        .flag10(u"is_service", isService)
        .text(u"phone", phone)
        .wholeOpt(u"variantId", variantId)
        .nested(u"category", category)
        .listText(u"categories", categories)
        .listTextOrNull(u"photos", photos)
        .listTextOrNull(u"documents", documents)
        .listTextOrNull(u"features", serverForms(features))
        .listText(u"attributes", serverForms(attributes))
        .listText(u"variants", serverForms(variants))
        .whole(u"status", status)
        .whole(u"has_variants", hasVariants)
        .whole(u"user_id", userId)
        .wholeOpt(u"shop_id", shopId)
        .nested(u"user", user);
    return out.take();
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
