#include "models/Collection.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/Wish.h"
#include "models/support/RecordContext.h"
#include "models/support/RecordForms.h"
#include "models/support/Reduction.h"
#include "models/support/Translate.h"

Collection::Collection() = default;
Collection::Collection(const Collection &) = default;
Collection::Collection(Collection &&) noexcept = default;
Collection &Collection::operator=(const Collection &) = default;
Collection &Collection::operator=(Collection &&) noexcept = default;
Collection::~Collection() = default;
bool Collection::operator==(const Collection &) const = default;

namespace {

using SimpleProduct = ReadWith<Product, &Product::fromJsonSimple>;

// The address of a photo for the collection's own picture: its url when not empty, else its path.
QString photoAddress(const Photo &photo)
{
    if (photo.url && !photo.url->isEmpty())
        return *photo.url;
    return photo.path.value_or(QString());
}

// A wish list's picture comes from its first wish's product; a wish of anything else has none.
QString wishProductPicture(const QList<Wish> &wishes, QString (Product::*rule)() const)
{
    const Wish &first = wishes.first();
    return first.product ? ((*first.product).*rule)() : QString();
}

} // namespace

Collection Collection::fromJson(const JsonIn &in)
{
    Collection c;
    // Products of a collection are read without their collections, so that reading never loops.
    c.products = recordsOf(in.list<SimpleProduct>(u"products", ListRule::NullTextFails));
    c.wishes = in.list<Wish>(u"items", ListRule::NullTextFails);
    if (!c.wishes.isEmpty() && c.products.isEmpty()) {
        // A wish list shows its wished products; wishes of anything else have none to show.
        for (const Wish &wish : std::as_const(c.wishes)) {
            if (wish.product)
                c.products.append(*wish.product);
        }
    }
    c.suggestedProducts = in.list<Product>(u"suggested_products", ListRule::NullTextFails);
    c.cartProducts = in.list<CartProduct>(u"cart_products", ListRule::NullTextFails);
    c.stocks = in.list<Stock>(u"stocks");
    c.home = in.boolOrFalse(u"home");
    c.shops = in.list<Shop>(u"shops");
    c.photos = in.list<Photo>(u"photos");
    c.categories = in.list<Category>(u"categories");

    if (c.photos->isEmpty() && !c.products.isEmpty()) {
        const Product &first = c.products.first();
        if (first.variant && first.variant->photo) {
            c.photos->append(*first.variant->photo);
        } else {
            Photo fallback;
            fallback.url = first.getPhotoUrl();
            c.photos->append(fallback);
        }
    }
    if (!c.photos->isEmpty()) {
        const Photo &first = c.photos->first();
        c.photo = first.url ? *first.url : first.path.value_or(QString());
    }

    c.id = in.wholeOpt(u"id");
    c.uid = in.textOpt(u"uid");
    c.title = in.text(u"title");
    c.sku = in.text(u"sku");
    c.description = in.text(u"description");
    c.currencyCode = in.text(u"currency_code");
    c.name = in.langMap(u"name", u"title");
    c.info = in.langMap(u"info", u"description", LangMapRule::AnyValueFallsBack);
    c.status = in.whole(u"status");
    c.userId = in.whole(u"user_id");
    c.shopId = in.wholeOpt(u"shop_id");
    c.shop = in.nested<Shop>(u"shop");
    c.user = in.nested<User>(u"user");
    c.price = in.decimal(u"price");
    c.costPrice = in.decimal(u"cost_price");
    c.originalPrice = in.decimal(u"original_price");
    c.reduction = in.decimal(u"reduction");
    c.reductionType = in.textFormOrNull(u"reduction_type");
    c.wishesCount = in.whole(u"wishes_count");
    c.productsCount = in.whole(u"products_count");
    c.rating = in.decimal(u"rating");
    c.reviewsCount = in.whole(u"reviews_count");
    c.viewsCount = in.whole(u"views_count");
    c.orderProductsCount = in.whole(u"order_products_count");
    c.stock = in.whole(u"stock", 1);
    c.wish = in.whole(u"wish");
    c.canBuy = in.boolOrFalse(u"can_buy");
    c.promotion = in.nested<Promotion>(u"promotion");
    c.promotionProduct = in.nested<PromotionProduct>(u"promotable");
    return c;
}

Json Collection::toJson() const
{
    JsonOut out;
    out.wholeOpt(u"id", id)
        .textOpt(u"uid", uid)
        .text(u"title", title)
        .text(u"sku", sku)
        .text(u"description", description)
        .text(u"currency_code", currencyCode)
        .langMapText(u"name", name)
        .langMapText(u"info", info)
        .text(u"photo", photo)
        .whole(u"status", status)
        .whole(u"user_id", userId)
        .wholeOpt(u"shop_id", shopId)
        .nested(u"shop", shop)
        .nested(u"user", user)
        .decimal(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", originalPrice)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"wishes_count", wishesCount)
        .whole(u"products_count", productsCount)
        .decimal(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"order_products_count", orderProductsCount)
        .whole(u"stock", stock)
        .whole(u"wish", wish)
        // Set by the server only; never sent back.
        .boolean(u"home", false)
        .boolean(u"can_buy", canBuy)
        .listText(u"products", products)
        .listText(u"items", wishes)
        .listText(u"categories", categories)
        .listText(u"suggested_products", suggestedProducts)
        .listText(u"cart_products", cartProducts)
        .listTextOrNull(u"shops", shops)
        .listTextOrNull(u"photos", photos)
        .listText(u"stocks", stocks);
    return out.take();
}

Json Collection::toJsonServer() const
{
    JsonOut out;
    out.wholeOpt(u"id", id)
        .textOpt(u"uid", uid)
        .text(u"title", title)
        .text(u"sku", sku)
        .text(u"description", description)
        .langMapText(u"name", name)
        .langMapText(u"info", info)
        .text(u"photo", photo)
        .whole(u"status", status)
        .whole(u"user_id", userId)
        .wholeOpt(u"shop_id", shopId)
        .decimal(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"original_price", originalPrice)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .whole(u"wishes_count", wishesCount)
        .whole(u"products_count", productsCount)
        .decimal(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"order_products_count", orderProductsCount)
        .whole(u"stock", stock)
        .whole(u"wish", wish)
        .boolean(u"home", false)
        .boolean(u"can_buy", canBuy)
        .listTextOrNull(u"photos", photos);
    return out.take();
}

QString Collection::getPhotoUrl() const
{
    if (photos && !photos->isEmpty())
        return photoAddress(photos->first());
    if (!products.isEmpty())
        return products.first().getPhotoUrl();
    if (!wishes.isEmpty())
        return wishProductPicture(wishes, &Product::getPhotoUrl);
    return photo;
}

QString Collection::getThumbnailUrl() const
{
    return getPhotoUrl();
}

QString Collection::getChildPhotoUrl() const
{
    if (!products.isEmpty())
        return products.first().getPhotoUrl();
    if (photos && !photos->isEmpty())
        return photoAddress(photos->first());
    if (!wishes.isEmpty())
        return wishProductPicture(wishes, &Product::getPhotoUrl);
    return photo;
}

QString Collection::getChildThumbnailUrl() const
{
    if (!products.isEmpty())
        return products.first().getThumbnailUrl();
    if (photos && !photos->isEmpty()) {
        const Photo &first = photos->first();
        if (first.thumbnail && !first.thumbnail->isEmpty())
            return *first.thumbnail;
        return first.path.value_or(QString());
    }
    if (!wishes.isEmpty())
        return wishProductPicture(wishes, &Product::getThumbnailUrl);
    return photo;
}

QString Collection::getPhotoUrl150() const
{
    if (photos && !photos->isEmpty()) {
        const Photo &first = photos->first();
        if (first.url150 && !first.url150->isEmpty())
            return *first.url150;
        return photoAddress(first);
    }
    if (!products.isEmpty())
        return products.first().getPhotoUrl150();
    if (!wishes.isEmpty())
        return wishProductPicture(wishes, &Product::getPhotoUrl150);
    return photo;
}

double Collection::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

double Collection::getReductionPercentage() const
{
    // Bundles show their reduction to one decimal, unlike products.
    return reductionPercentage(price, reduction, reductionType, 1);
}

bool Collection::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return false;
    if (!id)
        return true;
    if ((!shopId || *shopId == 0) && userId == context.signedInUserId())
        return true;
    if (shopId)
        return context.can(QStringLiteral("edit"), QStringLiteral("Collection"));
    return false;
}

qint64 Collection::productTotalInCart(const Product &product) const
{
    return std::count_if(cartProducts.cbegin(), cartProducts.cend(),
        [&product](const CartProduct &line) { return line.productId == product.id; });
}

Shop Collection::getShop()
{
    if (!shopId)
        return Shop();
    if (shop)
        return *shop;
    const RecordContext &context = RecordContext::current();
    for (const QList<Shop> &known : { context.signedInUserShops(), context.cachedShops() }) {
        for (const Shop &candidate : known) {
            if (candidate.id == *shopId) {
                shop = candidate;
                return candidate;
            }
        }
    }
    return Shop();
}

QString Collection::getStatusText() const
{
    return translate(status == 1 ? QStringLiteral("Published") : QStringLiteral("Inactive"));
}
