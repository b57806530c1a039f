/*
 * Converts a collection, which may be a bundle of products or a wish list, between JSON, its
 * stored rows and memory, and answers questions about its picture, price, shop and editing rights.
 * A field table handles the plain fields; products, pictures and language maps are filled around
 * it, in an order that matters because later steps fall back on earlier ones. Two store readers
 * share one base: the full one adds products, user and shop, and the simple one stops at the
 * collection's own data. The picture getters walk the same sources in different orders.
 */
#include "models/catalogue/Collection.h"
#include "models/stocks/Stock.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/StaffStore.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/RecordForms.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredUsers.h"
#include "models/support/Translate.h"

using namespace record;

// The header of a type held here may only declare it, so this stands below the includes that
// define them.
RECORD_VALUE_MEMBERS_DEFAULT(Collection);

namespace {

using SimpleProduct = ReadWith<Product, &Product::fromJsonSimple>;

// The address of a photo for the collection's own picture: its url when not empty, else its path.
QString photoAddress(const Photo &photo)
{
    // An empty url counts as missing, so the path still gets its turn; with neither, the text is
    // empty.
    if (photo.url && !photo.url->isEmpty())
        return *photo.url;
    return photo.path.value_or(QString());
}

// A wish list's picture comes from its first wish's product; a wish of anything else has none.
QString wishProductPicture(const QList<Wish> &wishes, QString (Product::*rule)() const)
{
    // The caller must have checked that the list is not empty, because first() needs an element.
    // The rule is a pointer to a Product getter, which lets one helper serve the full, thumbnail
    // and 150 variants.
    const Wish &first = wishes.first();
    return first.product ? ((*first.product).*rule)() : QString();
}

// A photo known only by its address: the collection's picture taken from a product.
Photo photoOfUrl(const QString &url)
{
    // Only the url is set, even when it is empty; the photo has no server id.
    Photo photo;
    photo.url.emplace(url);
    return photo;
}

} // namespace

namespace {

// Set by the server only; never sent back.
struct AlwaysFalse
{
    // The held value is ignored, so a collection with home set to true still writes false.
    static void write(JsonOut &out, Key k, bool) { out.boolean(k, false); }
};

using CollectionEntity = objectbox::Collection;
// "products" is read by hand, through the products' simple reader; "photo" is derived.
constexpr auto collectionFields = FieldList {
    field<&Collection::id>(u"id", rd::WholeOpt {}),
    field<&Collection::uid>(u"uid", rd::TextOpt {}),
    field<&Collection::title>(u"title", rd::Text {}).store<&CollectionEntity::title>(),
    field<&Collection::sku>(u"sku", rd::Text {}).store<&CollectionEntity::sku>(),
    field<&Collection::description>(u"description", rd::Text {}).store<&CollectionEntity::description>(),
    field<&Collection::currencyCode>(u"currency_code", rd::Text {}, Read | Full)
        .store<&CollectionEntity::currencyCode>(),
    field<&Collection::name>(u"name", rd::LangMap { u"title" }),
    field<&Collection::info>(u"info", rd::LangMap { u"description", LangMapRule::AnyValueFallsBack }),
    field<&Collection::photo>(u"photo", rd::Text {}, Full | Server),
    field<&Collection::status>(u"status", rd::Whole {}).store<&CollectionEntity::status>(),
    field<&Collection::userId>(u"user_id", rd::Whole {}).store<&CollectionEntity::userId>(),
    field<&Collection::shopId>(u"shop_id", rd::WholeOpt {}).store<&CollectionEntity::shopId>(),
    field<&Collection::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Collection::user>(u"user", rd::Nested<User> {}, Read | Full),
    field<&Collection::price>(u"price", rd::Decimal {}).store<&CollectionEntity::price>(),
    field<&Collection::costPrice>(u"cost_price", rd::Decimal {}).store<&CollectionEntity::costPrice>(),
    field<&Collection::originalPrice>(u"original_price", rd::Decimal {})
        .store<&CollectionEntity::originalPrice>(),
    field<&Collection::reduction>(u"reduction", rd::Decimal {}).store<&CollectionEntity::reduction>(),
    field<&Collection::reductionType>(u"reduction_type", rd::TextFormOrNull {})
        .store<&CollectionEntity::reductionType>(),
    field<&Collection::wishesCount>(u"wishes_count", rd::Whole {}).store<&CollectionEntity::wishesCount>(),
    field<&Collection::productsCount>(u"products_count", rd::Whole {})
        .store<&CollectionEntity::productsCount>(),
    field<&Collection::rating>(u"rating", rd::Decimal {}).store<&CollectionEntity::rating>(),
    field<&Collection::reviewsCount>(u"reviews_count", rd::Whole {}).store<&CollectionEntity::reviewsCount>(),
    field<&Collection::viewsCount>(u"views_count", rd::Whole {}).store<&CollectionEntity::viewsCount>(),
    field<&Collection::orderProductsCount>(u"order_products_count", rd::Whole {})
        .store<&CollectionEntity::orderProductsCount>(),
    field<&Collection::stock>(u"stock", rd::Whole { 1 }).store<&CollectionEntity::stock>(),
    field<&Collection::wish>(u"wish", rd::Whole {}).store<&CollectionEntity::wish>(),
    field<&Collection::home>(u"home", rd::BoolOrFalse {})
        .store<&CollectionEntity::home>()
        .writes(AlwaysFalse {}),
    field<&Collection::canBuy>(u"can_buy", rd::BoolOrFalse {}).store<&CollectionEntity::canBuy>(),
    field<&Collection::products>(u"products", rd::List<Product> {}, Full),
    field<&Collection::wishes>(u"items", rd::List<Wish> { ListRule::NullTextFails }, Read | Full),
    field<&Collection::categories>(u"categories", rd::List<Category> {}, Read | Full),
    field<&Collection::suggestedProducts>(
        u"suggested_products", rd::List<Product> { ListRule::NullTextFails }, Read | Full),
    field<&Collection::cartProducts>(
        u"cart_products", rd::List<CartProduct> { ListRule::NullTextFails }, Read | Full),
    field<&Collection::shops>(u"shops", rd::List<Shop> {}, Read | Full),
    field<&Collection::photos>(u"photos", rd::List<Photo> {}),
    field<&Collection::stocks>(u"stocks", rd::List<Stock> {}, Read | Full),
    field<&Collection::promotion>(u"promotion", rd::Nested<Promotion> {}).readOnly(),
    field<&Collection::promotionProduct>(u"promotable", rd::Nested<PromotionProduct> {}).readOnly(),
};

} // namespace

Collection Collection::fromJson(const JsonIn &in)
{
    // The products are filled before the table runs. Their table entry is marked Full alone, so
    // readFields does not touch the list and toJson still writes it.
    Collection c;
    // Products of a collection are read without their collections, so that reading never loops.
    c.products = recordsOf(in.list<SimpleProduct>(u"products", ListRule::NullTextFails));
    readFields(c, in, collectionFields);
    // Applies only when no products were sent, so a real product list is never mixed with wished
    // ones. Wishes for a product, an ad and another product give two products, in the order of the
    // wishes.
    if (!c.wishes.isEmpty() && c.products.isEmpty()) {
        // A wish list shows its wished products; wishes of anything else have none to show.
        for (const Wish &wish : std::as_const(c.wishes)) {
            if (wish.product)
                c.products.append(*wish.product);
        }
    }
    // Comes after the wish step, so that a wish list can take its picture from the first wished
    // product. The first product's variant picture is preferred, and its general picture address
    // is used otherwise.
    if (c.photos->isEmpty() && !c.products.isEmpty()) {
        const Product &first = c.products.first();
        if (first.variant && first.variant->photo) {
            c.photos->append(*first.variant->photo);
        } else {
            c.photos->append(photoOfUrl(first.getPhotoUrl()));
        }
    }
    // Stays last, because the step above may have just added the only photo. The photo text is not
    // read from its own key; it is always derived from the list.
    if (!c.photos->isEmpty()) {
        const Photo &first = c.photos->first();
        c.photo = first.url ? *first.url : first.path.value_or(QString());
    }
    return c;
}

Json Collection::toJson() const
{
    return writeFields(*this, collectionFields, Full);
}

Json Collection::toServerJson() const
{
    // Leaves out the products, wishes, categories, stocks and other entries marked without Server,
    // while the photos and the photo text are sent.
    return writeFields(*this, collectionFields, Server);
}

QString Collection::getPhotoUrl() const
{
    // The first source that has an entry decides: the photos, then the first product, then the
    // first wish, then the photo text. A photo with neither url nor path ends the search with an
    // empty address instead of moving on.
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
    // A collection has no separate thumbnail rule of its own; only the child form below looks at
    // thumbnails.
    return getPhotoUrl();
}

QString Collection::getChildPhotoUrl() const
{
    // Turns the order of getPhotoUrl around: a collection with both a cover photo and products
    // shows its first product here and its cover there.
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
    // The same order as getChildPhotoUrl, but with the product's thumbnail.
    if (!products.isEmpty())
        return products.first().getThumbnailUrl();
    if (photos && !photos->isEmpty()) {
        const Photo &first = photos->first();
        // Without a thumbnail this goes straight to the path and does not try the full url.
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
    // The order of getPhotoUrl, with the 150 address preferred at each step that has one.
    if (photos && !photos->isEmpty()) {
        const Photo &first = photos->first();
        // A photo without this address falls back to its ordinary url or path, so the search still
        // ends at the photo.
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
    // Uses the collection's own price and reduction; the prices of its products play no part.
    return priceAfterReduction(price, reduction, reductionType);
}

double Collection::getReductionPercentage() const
{
    // Bundles show their reduction to one decimal, unlike products.
    return reductionPercentage(price, reduction, reductionType, 1);
}

// The tests run from the widest right to the narrowest, and the first that fits decides. Nobody
// edits while signed out, anyone signed in may edit a collection that has no id yet, and the owner
// may edit one without a shop. What is left depends on the "edit" permission when a shop id is
// set, and is refused otherwise.
bool Collection::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return false;
    if (!id)
        return true;
    // A shop id of 0 counts as no shop here, the same as an unset one.
    if ((!shopId || *shopId == 0) && userId == context.signedInUserId())
        return true;
    if (shopId)
        return context.can(QStringLiteral("edit"), QStringLiteral("Collection"));
    return false;
}

// Counts the cart lines that name the product, not the units on them: two lines for the same
// product give 2 whatever their quantities.
qint64 Collection::productTotalInCart(const Product &product) const
{
    return std::count_if(cartProducts.cbegin(), cartProducts.cend(),
        [&product](const CartProduct &line) { return line.productId == product.id; });
}

// Returns the shop by value and may also fill the shop field, which is why the method is not
// const. The caller gets an empty Shop when there is no shop id or when no known shop matches it.
Shop Collection::getShop()
{
    if (!shopId)
        return Shop();
    // A nested shop, or one found by an earlier call, is returned without a search. It is not
    // compared with shopId, so code that changes shopId has to reset the shop as well.
    if (shop)
        return *shop;
    const RecordContext &context = RecordContext::current();
    // The signed-in user's shops are searched before the cached ones, so their copy wins when a
    // shop is in both lists.
    for (const QList<Shop> &known : { context.signedInUserShops(), context.cachedShops() }) {
        for (const Shop &candidate : known) {
            if (candidate.id == *shopId) {
                // Remembered for the next call. A miss is not remembered, so a shop that reaches
                // the cache later can still be found.
                shop = candidate;
                return candidate;
            }
        }
    }
    return Shop();
}

QString Collection::getStatusText() const
{
    // Every status other than Published reads as inactive.
    return translate(
        status == CollectionStatus::Published ? QStringLiteral("Published") : QStringLiteral("Inactive"));
}

namespace {

// The stored picture: the first photo's url when it has one, else its path.
QString storedPicture(const std::optional<QList<Photo>> &photos)
{
    // An unset list and an empty one are treated alike.
    if (!photos || photos->isEmpty())
        return QString();
    const Photo &first = photos->first();
    return first.url ? *first.url : first.path.value_or(QString());
}

// What both readers give: the values, photos and categories.
Collection readStoredCollection(objectstore::Store &store, const objectbox::Collection &e)
{
    // The id is left unset on purpose of the split: each caller derives it from the uid with its
    // own key function.
    Collection c;
    // Takes the whole store key, including one that was made locally.
    c.uid = e.uid;
    fromStore(e, c, collectionFields);
    // The list is always set here, even when empty, and both callers rely on that when they use
    // c.photos without a test.
    c.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.photos), &Photo::fromObjectBox);
    c.categories
        = readEach<Category>(storedByIds<objectbox::Category>(store, e.categories), &Category::fromObjectBox);
    c.stocks = Stock::listFromObjectBox(store, e.stocks);
    // Title and description serve as inputs, so the two maps are built after fromStore has filled
    // them.
    c.name = langMapFromStore(u"name", e.name, c.title);
    c.info = langMapFromStore(u"info", e.info, c.description);
    return c;
}

} // namespace

objectbox::Collection Collection::toObjectBox(objectstore::Store &store) const
{
    CollectionEntity e;
    toStore(*this, e, collectionFields);
    // Both the server id and the held uid go into the key, with 0 and empty text standing for a
    // missing one. As the readers put the stored key into uid, a loaded collection carries its key
    // along when it is saved again.
    e.uid = storeKeyOf(id.value_or(0), uid.value_or(QString()));
    // Taken from the photo list, not from the photo field: a collection with a photo text but no
    // photos is stored with an empty picture.
    e.photo = storedPicture(photos);
    e.profit = profit;
    e.profitType = profitType;
    e.name = langMapStoreText(name, title);
    e.info = langMapStoreText(info, description);
    // The row holds only ids for its lists. The photos, categories and products are also saved as
    // rows below, but suggested products and stocks are not, so those come back only if something
    // else has stored them.
    e.products = idsOf(products);
    e.suggestedProducts = idsOf(suggestedProducts);
    e.photos = idsOf(photos);
    e.categories = idsOf(categories);
    e.stocks = idsOf(stocks);
    // Replaces the local entity with the one putByKey gives back, which is also what the caller
    // receives.
    e = putByKey(store, std::move(e));
    if (photos) {
        for (const Photo &photo : *photos)
            photo.toObjectBox(store);
    }
    for (const Category &category : categories)
        category.toObjectBox(store);
    // Each product is told which collection it is saved for, with 0 when the collection has no
    // server id.
    for (const Product &product : products)
        product.toObjectBox(store, false, id.value_or(0));
    return e;
}

Collection Collection::fromObjectBox(objectstore::Store &store, const objectbox::Collection &e)
{
    Collection c = readStoredCollection(store, e);
    // The same id is used for the collection and for reading its products below, so it is worked
    // out first.
    const qint64 collectionId = idOfOwnKey(e.uid);
    c.id = collectionId;
    // Passes the collection's id on, so that each product is read as part of this collection; the
    // suggested products are read the same way.
    const auto readProduct
        = [&](const objectbox::Product &p) { return Product::fromObjectBox(store, p, collectionId); };
    c.products = readEach<Product>(storedByIds<objectbox::Product>(store, e.products), readProduct);
    c.suggestedProducts
        = readEach<Product>(storedByIds<objectbox::Product>(store, e.suggestedProducts), readProduct);
    // Mirrors the fallback of fromJson, but without its preference for the variant's picture. It
    // has to come after the products are read and before the photo text is derived from the list.
    if (c.photos->isEmpty() && !c.products.isEmpty())
        c.photos->append(photoOfUrl(c.products.first().getPhotoUrl()));
    c.photo = storedPicture(c.photos);
    c.user = storedUserOf(store, c.userId);
    if (const auto stored = storedById<objectbox::Shop>(store, c.shopId))
        c.shop = Shop::fromObjectBox(store, *stored);
    // Shops are not kept in the row, so the list is set to an empty one.
    c.shops = QList<Shop>();
    return c;
}

// Reads without products, suggested products, user or shop, which spares their lookups. A
// collection with no photos of its own therefore has an empty photo here, where the full reader
// would take one from its first product.
Collection Collection::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Collection &e)
{
    Collection c = readStoredCollection(store, e);
    c.id = idOfStoreKey(e.uid);
    c.photo = storedPicture(c.photos);
    return c;
}

#include "moc_Collection.cpp"
