/*
 * Checks how a Collection is read from JSON, written in its full and server forms, and queried for
 * prices, pictures, edit rights and its shop. Reading does more than copy keys: it fills defaults,
 * gathers products out of wish list items and picks a picture, so several tests compare what was
 * sent with what was derived. Records come from literals or from the collection.json fixture. The
 * tests on rights and shop lookup depend on a FakeContext, which is installed from its
 * construction to the end of the test, so checks placed before it run without one.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"

namespace {

// The reply wraps the record under "data". The lookup is dereferenced directly, so the fixture
// must hold an object there.
Collection collectionReply()
{
    const JsonDoc doc = JsonDoc::parse(fixture(u"collection.json"_s));
    return Collection::fromJson(*doc.root().object(u"data"));
}

Shop shopWithId(qint64 id, const QString &title)
{
    Shop shop;
    shop.id = id;
    shop.title = title;
    return shop;
}

} // namespace

// Missing keys do not all become empty or zero: stock starts at 1 and the reduction type is the
// text "null". Photos and shops are set but empty lists, which differs from a Collection built in
// memory. An explicit null for stock also gives 1.
TEST(CollectionTest, MapWithOnlyIdReadsTheReaderDefaults)
{
    const Collection c = readText<Collection>(R"({"id": 3})");
    EXPECT_EQ(c.id, 3);
    EXPECT_TRUE(c.title.isEmpty() && c.sku.isEmpty() && c.description.isEmpty() && c.currencyCode.isEmpty());
    EXPECT_EQ(c.name, json(R"({"en": "", "fr": ""})"));
    EXPECT_EQ(c.info, json(R"({"en": "", "fr": ""})"));
    EXPECT_EQ(c.stock, 1);
    EXPECT_EQ(c.reductionType, u"null");
    EXPECT_EQ(c.wishesCount + c.productsCount + c.reviewsCount + c.viewsCount + c.orderProductsCount, 0);
    EXPECT_TRUE(c.photos && c.photos->isEmpty());
    EXPECT_TRUE(c.shops && c.shops->isEmpty());
    EXPECT_TRUE(c.products.isEmpty() && c.wishes.isEmpty() && c.categories.isEmpty());
    EXPECT_TRUE(c.photo.isEmpty());
    EXPECT_FALSE(c.shopId);
    EXPECT_EQ(readText<Collection>(R"({"stock": null})").stock, 1);
}

TEST(CollectionTest, ReadFailuresNameTheKey)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // Numeric text is refused for id but parsed for price, so "3" is a type error and "twelve" a
    // format error. The text "null" is refused for products, items, suggested_products and
    // cart_products, yet accepted for photos, shops, stocks and categories. Photos and shops need
    // this because the full form writes that text when they are unset.
    const Case cases[] = {
        { R"({"id": "3"})", Outcome::TypeError, "id" },
        { R"({"stock": 1.0})", Outcome::TypeError, "stock" },
        { R"({"uid": 4})", Outcome::TypeError, "uid" },
        { R"({"home": 1})", Outcome::TypeError, "home" },
        { R"({"can_buy": "true"})", Outcome::TypeError, "can_buy" },
        { R"({"name": 12})", Outcome::TypeError, "name" },
        { R"({"info": 12})", Outcome::Reads, "" },
        { R"({"shop": []})", Outcome::TypeError, "shop" },
        { R"({"price": "twelve"})", Outcome::FormatError, "price" },
        { R"({"rating": "good"})", Outcome::FormatError, "rating" },
        { R"({"products": "null"})", Outcome::TypeError, "products" },
        { R"({"items": "null"})", Outcome::TypeError, "items" },
        { R"({"suggested_products": "null"})", Outcome::TypeError, "suggested_products" },
        { R"({"cart_products": "null"})", Outcome::TypeError, "cart_products" },
        { R"({"photos": "null", "shops": "null", "stocks": "null", "categories": "null"})", Outcome::Reads,
            "" },
        { R"({"photos": "[oops"})", Outcome::FormatError, "photos" },
        { R"({"products": [{"title": "no price"}]})", Outcome::FormatError, "products[0].price" },
        { R"({"categories": [3]})", Outcome::TypeError, "categories[0]" },
        { R"({"products": 5, "photos": {"id": 1}})", Outcome::Reads, "" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Collection>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
    }
}

TEST(CollectionTest, PricesReadFromTextAndWriteWithOneDecimal)
{
    const Collection fromText = readText<Collection>(R"({"price": "1500"})");
    const Collection fromNumber = readText<Collection>(R"({"price": 1500})");
    EXPECT_EQ(fromText.price, 1500.0);
    EXPECT_EQ(fromNumber.price, 1500.0);
    // Prices and ratings are written as text with one decimal, so 1500 becomes "1500.0" whether it
    // arrived as a number or as text.
    EXPECT_EQ(fromText.toJson().value(u"price"), Json(u"1500.0"));
    EXPECT_EQ(fromText.toJson().value(u"rating"), Json(u"0.0"));
}

// A product inside products loses its own collections, which stops the nesting after one level.
// The list and text forms must give equal products.
TEST(CollectionTest, ProductsArriveAsArraysOrTextAndSkipTheirCollections)
{
    const Collection fromArray
        = readText<Collection>(R"({"products": [{"id": 1, "price": 10, "collections": [{"id": 9}]}]})");
    const Collection fromText
        = readText<Collection>(R"({"products": "[{\"id\":1,\"price\":10,\"collections\":[{\"id\":9}]}]"})");
    ASSERT_EQ(fromArray.products.size(), 1);
    EXPECT_EQ(fromArray.products, fromText.products);
    EXPECT_TRUE(fromArray.products.first().collections->isEmpty());

    // Suggested products are read in full.
    const Collection suggested = readText<Collection>(
        R"({"suggested_products": [{"id": 1, "price": 10, "collections": [{"id": 9}]}]})");
    EXPECT_EQ(suggested.suggestedProducts.first().collections->size(), 1);
}

TEST(CollectionTest, WishListTakesItsItemsProductsAndTheirPicture)
{
    const Collection c = readText<Collection>(R"({"items": [
        {"id": 1, "type": "product", "wishable": {"id": 5, "price": 10, "photos": [{"id": 2, "url": "https://x/5.jpg"}]}},
        {"id": 2, "type": "ad", "wishable": {"id": 8}},
        {"id": 3, "type": "product", "wishable": {"id": 6, "price": 20}}]})");
    // All three items stay as wishes, but the ad adds no product, leaving products 5 and 6. With
    // no photos sent, the picture of product 5 becomes the collection's single photo and its photo
    // text.
    ASSERT_EQ(c.wishes.size(), 3);
    ASSERT_EQ(c.products.size(), 2);
    EXPECT_EQ(c.products.at(0).id, 5);
    EXPECT_EQ(c.products.at(1).id, 6);
    ASSERT_EQ(c.photos->size(), 1);
    EXPECT_EQ(c.photos->first().url, u"https://x/5.jpg"_s);
    EXPECT_EQ(c.photo, u"https://x/5.jpg");
}

TEST(CollectionTest, PictureFallbackPrefersTheChosenVariantPhoto)
{
    const Collection c = readText<Collection>(R"({"photo": "https://ignored", "products": [
        {"id": 5, "price": 10, "photos": [{"url": "https://p/5.jpg"}],
         "variant": {"id": 2, "photo": {"id": 44, "url": "https://v/2.jpg", "path": "/sd/v.jpg"}}}]})");
    // The variant's photo, id 44, wins over the product's own 5.jpg. The "photo" key sent in the
    // JSON is not used, so a collection without photos or products ends up with no picture.
    ASSERT_EQ(c.photos->size(), 1);
    EXPECT_EQ(c.photos->first().id, 44);
    EXPECT_EQ(c.photo, u"https://v/2.jpg");

    EXPECT_TRUE(readText<Collection>(R"({"photo": "https://ignored"})").photo.isEmpty());
    // An empty url counts as set.
    EXPECT_TRUE(readText<Collection>(R"({"photos": [{"url": "", "path": "/sd/a.jpg"}]})").photo.isEmpty());
}

// A name or info that is not an object is replaced by a map with the title or description under
// both languages. Text holding JSON is not unpacked here, so "A" is lost and "Mariage" is used. A
// real map is kept.
TEST(CollectionTest, NameAndInfoFallBack)
{
    const Collection c = readText<Collection>(
        R"({"title": "Mariage", "description": "Tout", "name": "{\"en\":\"A\"}", "info": [1]})");
    EXPECT_EQ(c.name, json(R"({"en": "Mariage", "fr": "Mariage"})"));
    EXPECT_EQ(c.info, json(R"({"en": "Tout", "fr": "Tout"})"));
    const Collection kept
        = readText<Collection>(R"({"title": "T", "name": {"en": "Wedding", "fr": "Mariage"}})");
    EXPECT_EQ(lang(kept.name, "fr"), u"Mariage");
}

TEST(CollectionTest, FormsKeysInOrderAndHomeIsNeverSentBack)
{
    const QStringList full = { u"id"_s, u"uid"_s, u"title"_s, u"sku"_s, u"description"_s, u"currency_code"_s,
        u"name"_s, u"info"_s, u"photo"_s, u"status"_s, u"user_id"_s, u"shop_id"_s, u"shop"_s, u"user"_s,
        u"price"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"wishes_count"_s, u"products_count"_s, u"rating"_s, u"reviews_count"_s, u"views_count"_s,
        u"order_products_count"_s, u"stock"_s, u"wish"_s, u"home"_s, u"can_buy"_s, u"products"_s, u"items"_s,
        u"categories"_s, u"suggested_products"_s, u"cart_products"_s, u"shops"_s, u"photos"_s, u"stocks"_s };
    // The server form leaves out ten of the full form's 37 keys: currency_code, shop, user,
    // stocks, shops, categories and the four product and item lists. Photos stay. Key order is
    // part of the check.
    const QStringList server = { u"id"_s, u"uid"_s, u"title"_s, u"sku"_s, u"description"_s, u"name"_s,
        u"info"_s, u"photo"_s, u"status"_s, u"user_id"_s, u"shop_id"_s, u"price"_s, u"cost_price"_s,
        u"original_price"_s, u"reduction"_s, u"reduction_type"_s, u"wishes_count"_s, u"products_count"_s,
        u"rating"_s, u"reviews_count"_s, u"views_count"_s, u"order_products_count"_s, u"stock"_s, u"wish"_s,
        u"home"_s, u"can_buy"_s, u"photos"_s };
    EXPECT_EQ(full.size(), 37);
    EXPECT_EQ(server.size(), 27);

    const Collection c = readText<Collection>(R"({"home": true, "can_buy": true})");
    EXPECT_TRUE(c.home);
    EXPECT_EQ(c.toJson().keys(), full);
    EXPECT_EQ(c.toServerJson().keys(), server);
    EXPECT_EQ(c.toJson().value(u"home"), Json(false));
    EXPECT_EQ(c.toServerJson().value(u"home"), Json(false));
    EXPECT_EQ(c.toJson().value(u"can_buy"), Json(true));

    // Built in memory: no photos and no shops are written as the text "null" and read back empty.
    const Collection blank;
    EXPECT_EQ(blank.toJson().value(u"photos"), Json(u"null"));
    EXPECT_EQ(blank.toJson().value(u"shops"), Json(u"null"));
    EXPECT_EQ(blank.toJson().value(u"products"), Json(u"[]"));
    EXPECT_EQ(blank.toJson().value(u"id"), Json());
    const Collection back = throughCache(blank);
    EXPECT_TRUE(back.photos->isEmpty() && back.shops->isEmpty());
    // A Collection built in memory starts with the reduction type "amount", which survives the
    // cache, whereas one read from an empty object gets "null".
    EXPECT_EQ(back.toJson().value(u"reduction_type"), Json(u"amount"));
    EXPECT_EQ(readText<Collection>("{}").toJson().value(u"reduction_type"), Json(u"null"));
}

TEST(CollectionTest, ServerReplyReadsWritesAndReadsAgain)
{
    const Collection c = collectionReply();
    EXPECT_EQ(c.id, 77);
    EXPECT_EQ(c.price, 42000.0);
    EXPECT_EQ(c.originalPrice, 45000.5);
    EXPECT_TRUE(c.home);
    ASSERT_EQ(c.products.size(), 2);
    EXPECT_TRUE(c.products.first().collections->isEmpty());
    EXPECT_EQ(c.suggestedProducts.size(), 1);
    EXPECT_EQ(c.cartProducts.size(), 2);
    EXPECT_EQ(c.shop->title, u"Maison Ngono");
    EXPECT_EQ(c.user->id, 88);
    EXPECT_EQ(c.stocks.first().id, 1300);
    // No photos of its own: the first product's picture, and the server's "photo" is ignored.
    ASSERT_EQ(c.photos->size(), 1);
    EXPECT_EQ(c.photo, u"https://cdn.quorvel.example/p/901.jpg");
    EXPECT_EQ(lang(c.name, "fr"), u"Saison des mariages");
    EXPECT_EQ(lang(c.info, "fr"), u"Everything for the big day");

    const Json written = c.toJson();
    EXPECT_EQ(written.value(u"price"), Json(u"42000.0"));
    EXPECT_EQ(written.value(u"original_price"), Json(u"45000.5"));
    EXPECT_EQ(written.value(u"shops"), Json(u"[]"));

    // Two fields change on the way through the cache: the French name gives way to the title in
    // both languages, and home is written as false. The expected copy is adjusted for these before
    // comparing.
    Collection expected = c;
    expected.name = json(R"({"en": "Wedding season", "fr": "Wedding season"})");
    expected.home = false;
    const Collection again = throughCache(c);
    // The fallback photo was made in memory; read back it has empty rather than unset addresses.
    EXPECT_EQ(again.photos->first().url, c.photos->first().url);
    EXPECT_EQ(again.photos->first().name, u""_s);
    expected.photos = again.photos;
    EXPECT_EQ(again.toJson(), expected.toJson());
    EXPECT_TRUE(again == expected);
    // One pass settles the record, so a second trip through the cache must change nothing.
    EXPECT_TRUE(throughCache(again) == again);
}

TEST(CollectionTest, PriceAndReductionRulesRoundToOneDecimal)
{
    struct Case
    {
        double price;
        double reduction;
        const char *type;
        double after;
        double percent;
    };
    // Only the exact lowercase "percentage" is taken as a percentage; "Percentage" and "null"
    // count as an amount, so 1000 less 150 gives 850 and 15 percent. Shares are rounded to one
    // decimal: 100 of 300 gives 33.3 and 25 of 2000 gives 1.25, rounded to 1.3. An amount above
    // the price goes negative, and a zero price yields 0 percent instead of a division by zero.
    const Case cases[] = {
        { 1000, 10, "percentage", 900, 10 },
        { 1000, 150, "amount", 850, 15 },
        { 1000, 0, "amount", 1000, 0 },
        { 1000, 1500, "amount", -500, 150 },
        { 300, 100, "amount", 200, 33.3 },
        { 2000, 25, "amount", 1975, 1.3 },
        { 1000, 12.5, "percentage", 875, 12.5 },
        { 0, 50, "amount", -50, 0 },
        { 1000, 150, "Percentage", 850, 15 },
        { 1000, 150, "null", 850, 15 },
    };
    for (const Case &c : cases) {
        Collection collection;
        collection.price = c.price;
        collection.reduction = c.reduction;
        collection.reductionType = QString::fromLatin1(c.type);
        EXPECT_DOUBLE_EQ(collection.getPriceWithReduction(), c.after) << c.price << " " << c.reduction;
        EXPECT_DOUBLE_EQ(collection.getReductionPercentage(), c.percent) << c.price << " " << c.reduction;
    }
}

TEST(CollectionTest, PictureRulesOrderTheirSources)
{
    // The photo's url is empty but its path is set, so the checks below show which getters turn to
    // the path and which to the thumbnail.
    Photo own;
    own.url = u""_s;
    own.path = u"/sd/own.jpg"_s;
    own.thumbnail = u"https://own/t.jpg"_s;
    own.url150 = u"https://own/150.jpg"_s;
    Product product;
    Photo productPhoto;
    productPhoto.url = u"https://product.jpg"_s;
    productPhoto.thumbnail = u"https://product-t.jpg"_s;
    product.photos = QList { productPhoto };

    Collection c;
    c.photo = u"https://field.jpg"_s;
    EXPECT_EQ(c.getPhotoUrl(), u"https://field.jpg");
    EXPECT_EQ(c.getChildThumbnailUrl(), u"https://field.jpg");

    // A single wish is enough to stop the photo field from being used, even though that wish
    // supplies no picture, so the result is empty.
    Wish wishWithout;
    c.wishes = { wishWithout };
    EXPECT_EQ(c.getPhotoUrl(), u"");

    c.products = { product };
    EXPECT_EQ(c.getPhotoUrl(), u"https://product.jpg");

    // The collection's own photo now comes before the product's for getPhotoUrl, while the child
    // getters still prefer the product. The path also beats the thumbnail in getThumbnailUrl.
    c.photos = QList { own };
    EXPECT_EQ(c.getPhotoUrl(), u"/sd/own.jpg");
    EXPECT_EQ(c.getThumbnailUrl(), u"/sd/own.jpg");
    EXPECT_EQ(c.getPhotoUrl150(), u"https://own/150.jpg");
    EXPECT_EQ(c.getChildPhotoUrl(), u"https://product.jpg");
    EXPECT_EQ(c.getChildThumbnailUrl(), u"https://product-t.jpg");

    // Without products the child getters fall back to the own photo, and here the child thumbnail
    // is the real thumbnail, not the path.
    c.products.clear();
    EXPECT_EQ(c.getChildPhotoUrl(), u"/sd/own.jpg");
    EXPECT_EQ(c.getChildThumbnailUrl(), u"https://own/t.jpg");
}

TEST(CollectionTest, EditRights)
{
    Collection neverSaved;
    Collection wishList;
    wishList.id = 4;
    wishList.userId = 5;
    Collection bundle = wishList;
    bundle.shopId = 12;

    // No context is installed yet, so nobody is signed in and even an unsaved collection is closed
    // to editing.
    EXPECT_FALSE(neverSaved.canEdit());
    FakeContext context;
    context.signedIn = true;
    context.userId = 5;
    EXPECT_TRUE(neverSaved.canEdit());
    EXPECT_TRUE(wishList.canEdit());
    // User 5 owns the bundle too, but its shop id makes the right depend on an administrator grant
    // for shop 12. The edit-Collection permission opens it, and create-Product alone does not.
    EXPECT_FALSE(bundle.canEdit());
    context.signInAsAdmin(6, 12, { u"edit-Collection"_s });
    EXPECT_FALSE(wishList.canEdit()); // another user's wish list
    EXPECT_TRUE(bundle.canEdit());
    context.grants.first().permissions = { u"create-Product"_s };
    EXPECT_FALSE(bundle.canEdit());
}

TEST(CollectionTest, CartLinesAreCountedNotTheirQuantities)
{
    const Collection c = collectionReply();
    Product product;
    product.id = 5123;
    // Both cart lines in the fixture carry product 5123, giving 2; an id that is not in the cart
    // gives 0.
    EXPECT_EQ(c.productTotalInCart(product), 2);
    product.id = 1;
    EXPECT_EQ(c.productTotalInCart(product), 0);
}

TEST(CollectionTest, OwningShopIsFoundOnceAndKept)
{
    Collection c;
    // Without a shop id the lookup returns a shop with id 0 and leaves the shop field unset.
    EXPECT_EQ(c.getShop().id, 0);
    EXPECT_FALSE(c.shop);

    FakeContext context;
    c.shopId = 12;
    // Shop 12 is in both lists under different titles, so the title shows which list was searched
    // first: the user's shops, then the dashboard's.
    context.dashboardShops = { shopWithId(12, u"From the dashboard"_s) };
    context.userShops = { shopWithId(3, u"Other"_s), shopWithId(12, u"Mine"_s) };
    EXPECT_EQ(c.getShop().title, u"Mine");
    ASSERT_TRUE(c.shop);
    // The dashboard still holds shop 12, so a second search would return its title instead of
    // "Mine".
    context.userShops.clear();
    EXPECT_EQ(c.getShop().title, u"Mine"); // kept, not searched again

    Collection other;
    other.shopId = 12;
    EXPECT_EQ(other.getShop().title, u"From the dashboard");
    // A failed lookup is not stored, so the shop field stays unset after the id 0 shop is
    // returned.
    Collection unknown;
    unknown.shopId = 99;
    EXPECT_EQ(unknown.getShop().id, 0);
    EXPECT_FALSE(unknown.shop);
}

TEST(CollectionTest, StatusTextIsPublishedOnlyForOne)
{
    // Values on both sides of 1, including a negative one, must read as inactive, which rules out
    // a plain nonzero test.
    for (const qint64 status : { 0, 2, -1 }) {
        Collection c;
        c.status = status;
        EXPECT_EQ(c.getStatusText(), u"Inactive") << status;
    }
    Collection published;
    published.status = 1;
    EXPECT_EQ(published.getStatusText(), u"Published");
}
