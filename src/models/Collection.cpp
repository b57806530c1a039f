/*
 * Reads a collection, which may also be a wish list, from JSON, writes it in a full and a server
 * form, and derives its pictures, prices, edit right and shop. fromJson works in a fixed order:
 * products, the field table, products taken from wishes, a photo borrowed from the first product,
 * then the photo text. The picture getters look through photos, products, wishes and the photo
 * text, and differ in which comes first and which size they take. Edit rights and the shop lookup
 * also depend on the current RecordContext.
 */
#include "models/Collection.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/Wish.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/RecordForms.h"
#include "models/support/Reduction.h"
#include "models/support/Translate.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Collection);

namespace {

using SimpleProduct = ReadWith<Product, &Product::fromJsonSimple>;

// The address of a photo for the collection's own picture: its url when not empty, else its path.
QString photoAddress(const Photo &photo)
{
    // An empty url counts as missing, so an empty url with the path "p.png" gives "p.png".
    if (photo.url && !photo.url->isEmpty())
        return *photo.url;
    return photo.path.value_or(QString());
}

// A wish list's picture comes from its first wish's product; a wish of anything else has none.
QString wishProductPicture(const QList<Wish> &wishes, QString (Product::*rule)() const)
{
    // The list must not be empty, since first() has nothing to return then; the getters check this
    // before they call. The rule is a pointer to a Product getter, which lets one helper serve the
    // full, thumbnail and 150 pictures.
    const Wish &first = wishes.first();
    return first.product ? ((*first.product).*rule)() : QString();
}

} // namespace

namespace {

// Set by the server only; never sent back.
struct AlwaysFalse
{
    // The unnamed argument is the held value: whatever it is, the key is written as false.
    static void write(JsonOut &out, Key k, bool) { out.boolean(k, false); }
};

using C = Collection;
// "products" is read by hand, through the products' simple reader; "photo" is derived.
constexpr auto fields = std::tuple {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::uid>(u"uid", rd::TextOpt {}),
    field<&C::title>(u"title", rd::Text {}),
    field<&C::sku>(u"sku", rd::Text {}),
    field<&C::description>(u"description", rd::Text {}),
    field<&C::currencyCode>(u"currency_code", rd::Text {}, Read | Full),
    field<&C::name>(u"name", rd::LangMap { u"title" }),
    field<&C::info>(u"info", rd::LangMap { u"description", LangMapRule::AnyValueFallsBack }),
    field<&C::photo>(u"photo", rd::Text {}, Full | Server),
    field<&C::status>(u"status", rd::Whole {}),
    field<&C::userId>(u"user_id", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}),
    field<&C::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&C::user>(u"user", rd::Nested<User> {}, Read | Full),
    field<&C::price>(u"price", rd::Decimal {}),
    field<&C::costPrice>(u"cost_price", rd::Decimal {}),
    field<&C::originalPrice>(u"original_price", rd::Decimal {}),
    field<&C::reduction>(u"reduction", rd::Decimal {}),
    field<&C::reductionType>(u"reduction_type", rd::TextFormOrNull {}),
    field<&C::wishesCount>(u"wishes_count", rd::Whole {}),
    field<&C::productsCount>(u"products_count", rd::Whole {}),
    field<&C::rating>(u"rating", rd::Decimal {}),
    field<&C::reviewsCount>(u"reviews_count", rd::Whole {}),
    field<&C::viewsCount>(u"views_count", rd::Whole {}),
    field<&C::orderProductsCount>(u"order_products_count", rd::Whole {}),
    field<&C::stock>(u"stock", rd::Whole { 1 }),
    field<&C::wish>(u"wish", rd::Whole {}),
    field<&C::home>(u"home", rd::BoolOrFalse {}).writes(AlwaysFalse {}),
    field<&C::canBuy>(u"can_buy", rd::BoolOrFalse {}),
    field<&C::products>(u"products", rd::List<Product> {}, Full),
    field<&C::wishes>(u"items", rd::List<Wish> { ListRule::NullTextFails }, Read | Full),
    field<&C::categories>(u"categories", rd::List<Category> {}, Read | Full),
    field<&C::suggestedProducts>(u"suggested_products", rd::List<Product> { ListRule::NullTextFails }, Read | Full),
    field<&C::cartProducts>(u"cart_products", rd::List<CartProduct> { ListRule::NullTextFails }, Read | Full),
    field<&C::shops>(u"shops", rd::List<Shop> {}, Read | Full),
    field<&C::photos>(u"photos", rd::List<Photo> {}),
    field<&C::stocks>(u"stocks", rd::List<Stock> {}, Read | Full),
    field<&C::promotion>(u"promotion", rd::Nested<Promotion> {}).readOnly(),
    field<&C::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}).readOnly(),
};

} // namespace

Collection Collection::fromJson(const JsonIn &in)
{
    Collection c;
    // Products of a collection are read without their collections, so that reading never loops.
    c.products = recordsOf(in.list<SimpleProduct>(u"products", ListRule::NullTextFails));
    // The table marks products for full writing only, so this call leaves the list read above
    // alone.
    readFields(c, in, fields);
    // Needs both lists, so it has to follow the table. Wishes for product A, for something else
    // and for product B give the products A and B, in that order. A list that came with products
    // of its own is not touched.
    if (!c.wishes.isEmpty() && c.products.isEmpty()) {
        // A wish list shows its wished products; wishes of anything else have none to show.
        for (const Wish &wish : std::as_const(c.wishes)) {
            if (wish.product)
                c.products.append(*wish.product);
        }
    }
    // A collection without photos borrows one from its first product: the variant's photo if there
    // is one, else a photo that holds nothing but the product's url. It runs after the wishes have
    // been turned into products, so a wish list gets a picture too. The borrowed photo joins the
    // list itself, so toJson writes it out as well.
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
    // The table writes photo but does not read it, so the member gets its value here, once the
    // list of photos is final.
    if (!c.photos->isEmpty()) {
        const Photo &first = c.photos->first();
        c.photo = first.url ? *first.url : first.path.value_or(QString());
    }
    return c;
}

Json Collection::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Collection::toJsonServer() const
{
    return writeFields(*this, fields, Server);
}

QString Collection::getPhotoUrl() const
{
    if (photos && !photos->isEmpty())
        return photoAddress(photos->first());
    if (!products.isEmpty())
        return products.first().getPhotoUrl();
    // The answer of the first wish is final: if that wish has no product the result is an empty
    // string, and the photo text below is not tried.
    if (!wishes.isEmpty())
        return wishProductPicture(wishes, &Product::getPhotoUrl);
    return photo;
}

QString Collection::getThumbnailUrl() const
{
    // Gives the full picture; the thumbnail field of a photo is looked at in getChildThumbnailUrl
    // instead.
    return getPhotoUrl();
}

// Products come before the collection's own photos here, the reverse of getPhotoUrl. With an own
// photo P and a first product showing Q, this gives Q where getPhotoUrl gives P.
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
        // Without a thumbnail the photo's path is used, not its url as photoAddress would prefer.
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
        // A photo without a 150 version falls back to its ordinary address before a product is
        // considered.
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

// The order of the checks matters. Signed out means no, and a collection without an id, not saved
// yet, may be edited by whoever is signed in. Next, the collection's user may edit it if it has no
// shop or shop 0. Otherwise a present shopId leads to the permission check, and an absent one
// means no. For another user's collection, shopId 0 therefore still reaches the permission check,
// while an absent shopId gives false.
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

// Counts cart lines, not quantities: two lines of the same product with quantities 3 and 1 give 2.
qint64 Collection::productTotalInCart(const Product &product) const
{
    return std::count_if(cartProducts.cbegin(), cartProducts.cend(),
        [&product](const CartProduct &line) { return line.productId == product.id; });
}

// Not const, because a shop found in the lists is kept in the collection and later calls return it
// without a search. A default Shop stands for both no shop id and no match. A miss is not kept, so
// the next call searches again.
Shop Collection::getShop()
{
    if (!shopId)
        return Shop();
    if (shop)
        return *shop;
    const RecordContext &context = RecordContext::current();
    // The signed-in user's shops are searched first, so if an id is in both lists the user's entry
    // wins over the cached one.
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
    // Only status 1 counts as published; 0, 2 or another value reads as inactive.
    return translate(status == 1 ? QStringLiteral("Published") : QStringLiteral("Inactive"));
}
