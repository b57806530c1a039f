/*
 * Writes catalogue records to an object store and reads them back, checking what survives, what is
 * recomputed and what is dropped. Records are matched by uid, the text of the server id or a local
 * key, so saving again updates a row, while records with neither are added each time. A product's
 * choice of variant, attribute value or feature value lives in link rows, and a reader finds it
 * only when told which collection or product it reads for. Full readers follow stored ids to other
 * records and simple readers leave the distant ones out.
 */
#include "ShopTestSupport.h"

#include "SameRecord.h"
#include "database/objectbox/Attribute.h"
#include "database/objectbox/AttributeValue.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/FeatureValue.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/ProductAttributeValue.h"
#include "database/objectbox/ProductCollectionVariant.h"
#include "database/objectbox/ProductFeatureValue.h"
#include "database/objectbox/StaffTestStore.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/User.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/FeatureValue.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/ProductVendor.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/City.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/stocks/Stock.h"
#include "support/TempDir.h"

namespace {

// Opens a fresh store for each test, so the counts below start from zero.
class CatalogueStore : public TempDir
{
protected:
    void SetUp() override
    {
        // The base class must prepare the directory before its path is used to open the store.
        TempDir::SetUp();
        store = openStaffTestStore(path());
    }

    template<class E> std::vector<E> all() const { return store->box<E>().getAll(); }
    template<class E> std::uint64_t count() const { return store->box<E>().count(); }
    // Meant for boxes expected to hold one row. The check cannot be a fatal ASSERT, because those
    // work only in functions returning void. It therefore records the failure and goes on, and an
    // empty box gives a default entity, since calling front() on an empty vector is undefined.
    template<class E> E only() const
    {
        const std::vector<E> entities = all<E>();
        EXPECT_EQ(entities.size(), 1u);
        return entities.empty() ? E {} : entities.front();
    }

    std::shared_ptr<objectstore::Store> store;
};

// The record sits under "data" in the fixture; a fixture without that map would break the
// dereference rather than fail a check.
Product fixtureProduct()
{
    const JsonDoc doc = JsonDoc::parse(fixture(u"product.json"_s));
    return Product::fromJson(*doc.root().object(u"data"));
}

Collection fixtureCollection()
{
    const JsonDoc doc = JsonDoc::parse(fixture(u"collection.json"_s));
    return Collection::fromJson(*doc.root().object(u"data"));
}

// Gives the smallest variant a product can refer to. The name is the same for every id, so tests
// tell variants apart by id.
Variant variantOf(qint64 id, qint64 productId)
{
    Variant variant;
    variant.id = id;
    variant.productId = productId;
    variant.name = u"Red"_s;
    return variant;
}

// The attribute id ties the value to its attribute, so it should match the one whose list the
// value is put in.
AttributeValue valueOf(qint64 id, const QString &name, qint64 attributeId)
{
    AttributeValue value;
    value.id = id;
    value.name = name;
    value.attributeId = attributeId;
    return value;
}

} // namespace

TEST_F(CatalogueStore, ProductFixtureComesBackWithItsValuesAndNestedRecords)
{
    const Product p = fixtureProduct();
    // The shop is stored by a call of its own, so that the product's reader has a shop to find by
    // id.
    p.shop->toObjectBox(*store);
    const objectbox::Product entity = p.toObjectBox(*store);
    // The numeric server id 5123 becomes the text key under which the product is matched.
    EXPECT_EQ(entity.uid, u"5123");
    // The nested records were stored through their own writers.
    EXPECT_EQ(count<objectbox::Photo>(), 1u);
    EXPECT_EQ(count<objectbox::Variant>(), qsizetype(p.variants.size()));
    EXPECT_GE(count<objectbox::Category>(), 1u);

    const Product back = Product::fromObjectBox(*store, only<objectbox::Product>());
    const Json before = p.toJson();
    const Json after = back.toJson();
    // Compared key by key, because nested records and a few computed fields do not come back in
    // the same form. A key added to the product's stored fields has to be added here to be
    // covered.
    for (const char16_t *key : { u"id", u"sku", u"quantity", u"collection_price", u"currency_code", u"title",
             u"name", u"info", u"youtube_link", u"description", u"price", u"stock", u"cod", u"max_cod",
             u"min_cod", u"cost_price", u"original_price", u"reduction", u"reduction_type",
             u"order_products_count", u"rating", u"reviews_count", u"views_count", u"wishes_count", u"wish",
             u"link", u"is_service", u"phone", u"status", u"has_variants", u"user_id", u"shop_id" }) {
        // The key is converted for the message, which would otherwise not show which of them
        // differed.
        EXPECT_EQ(after.value(key), before.value(key)) << QString::fromUtf16(key).toStdString();
    }
    EXPECT_EQ(back.uid, u"5123"_s);
    // Recomputed from the two prices on reading, whatever profit the fixture carried.
    EXPECT_EQ(back.profit, p.price - p.costPrice);
    ASSERT_EQ(back.photos->size(), 1);
    // Options are not stored, so they are cleared in the expected photo before the two are
    // compared.
    Photo photo = p.photos->first();
    photo.options.clear();
    EXPECT_EQ(back.photos->first(), photo);
    ASSERT_TRUE(back.shop);
    EXPECT_EQ(back.shop->title, u"Maison Ngono");
    ASSERT_TRUE(back.category);
    EXPECT_EQ(back.category->id, 4);
    ASSERT_EQ(back.variants.size(), p.variants.size());
    EXPECT_EQ(back.variants.first().id, p.variants.first().id);
    ASSERT_EQ(back.attributes.size(), p.attributes.size());
    EXPECT_EQ(back.attributes.first().values.size(), p.attributes.first().values.size());
    // The feature attached to this product keeps its chosen value through its link row.
    ASSERT_TRUE(back.features && back.features->size() == 1);
    ASSERT_TRUE(back.features->first().value);
    EXPECT_EQ(back.features->first().valueId, 71);
    EXPECT_EQ(back.features->first().type, u"product");
    // Vendors and plugs never come back, although their ids are kept.
    EXPECT_FALSE(only<objectbox::Product>().vendors.isEmpty());
    // These lists are present but empty, which differs from an absent list such as the simple
    // reader gives for features.
    EXPECT_TRUE(back.vendors && back.vendors->isEmpty());
    EXPECT_TRUE(back.plugs && back.plugs->isEmpty());
}

// The nested records are stored, so whatever is missing below was left out by the reader and not
// by the writer. Photos and variants are still followed.
TEST_F(CatalogueStore, SimpleProductReaderLeavesTheFarRecordsOut)
{
    const Product p = fixtureProduct();
    p.toObjectBox(*store);
    const Product back = Product::fromObjectBoxSimple(*store, only<objectbox::Product>());
    EXPECT_EQ(back.id, 5123);
    EXPECT_EQ(back.photos->size(), 1);
    EXPECT_EQ(back.variants.size(), p.variants.size());
    EXPECT_TRUE(back.attributes.isEmpty());
    EXPECT_TRUE(back.categories.isEmpty());
    EXPECT_TRUE(back.cities.isEmpty());
    // Documents and features are absent altogether here, while attributes, categories and cities
    // are lists with nothing in them.
    EXPECT_FALSE(back.documents);
    EXPECT_FALSE(back.features);
    EXPECT_FALSE(back.shop);
    EXPECT_FALSE(back.category);
}

TEST_F(CatalogueStore, ProductWithoutNameAndProfitTakesTheStoredRules)
{
    // No name or info is set, and the profit of 999 percent disagrees with the prices on purpose.
    Product p;
    p.id = 57;
    p.title = u"Bazin"_s;
    p.description = u"Riche"_s;
    p.price = 1000;
    p.costPrice = 600;
    p.profit = 999;
    p.profitType = u"percentage"_s;
    p.toObjectBox(*store);
    const objectbox::Product first = only<objectbox::Product>();
    p.toObjectBox(*store);
    // The second save finds the row by its uid and keeps the box id, so other code holding that id
    // still points at the same product.
    EXPECT_EQ(only<objectbox::Product>().id, first.id);

    const Product back = Product::fromObjectBox(*store, first);
    EXPECT_EQ(back.id, 57);
    // 1000 - 600 = 400, given as an amount; neither 999 nor "percentage" survives.
    EXPECT_EQ(back.profit, 400.0);
    EXPECT_EQ(back.profitType, u"amount");
    // The missing maps are filled from the title and the description in both languages.
    EXPECT_EQ(lang(back.name, "fr"), u"Bazin");
    EXPECT_EQ(lang(back.info, "en"), u"Riche");
}

// The second argument of the writer allows or forbids changing the product itself; the third names
// the collection being saved.
TEST_F(CatalogueStore, ProductNotAllowedNewIsLeftAsItIsButItsCollectionLinkIsWritten)
{
    Product p;
    p.id = 9;
    p.title = u"Stored"_s;
    p.quantity = 1;
    p.toObjectBox(*store);

    // Differs from the stored product in title, quantity and variant, so each can show separately
    // whether it was written.
    Product changed = p;
    changed.title = u"Changed"_s;
    changed.quantity = 4;
    changed.variantId = 31;
    changed.variants = { variantOf(31, 9) };
    changed.toObjectBox(*store, false);
    // Without a collection the call writes nothing: no product change, no variant and no link row.
    EXPECT_EQ(only<objectbox::Product>().title, u"Stored");
    EXPECT_EQ(count<objectbox::Variant>(), 0u);
    EXPECT_EQ(count<objectbox::ProductCollectionVariant>(), 0u);

    // With a collection: the link row and the nested records, still not the product itself.
    changed.toObjectBox(*store, false, 77);
    // Saved twice to show that the pair of product and collection has one link row.
    changed.toObjectBox(*store, false, 77);
    EXPECT_EQ(only<objectbox::Product>().title, u"Stored");
    EXPECT_EQ(count<objectbox::Variant>(), 1u);
    const objectbox::ProductCollectionVariant link = only<objectbox::ProductCollectionVariant>();
    EXPECT_EQ(link.quantity, 4);
    EXPECT_EQ(link.variantId, 31);

    // Both the quantity 4 and the variant 31 come from the link row, since the stored product
    // still has the quantity 1 and no variant.
    const Product inCollection = Product::fromObjectBox(*store, only<objectbox::Product>(), 77);
    EXPECT_EQ(inCollection.quantity, 4);
    ASSERT_TRUE(inCollection.variant);
    EXPECT_EQ(inCollection.variant->id, 31);
    EXPECT_EQ(inCollection.variantId, 31);

    // Another collection has no row: the stored quantity stays and no variant is chosen.
    const Product elsewhere = Product::fromObjectBox(*store, only<objectbox::Product>(), 78);
    EXPECT_EQ(elsewhere.quantity, 1);
    EXPECT_FALSE(elsewhere.variant);

    // A row whose variant is not stored still gives the quantity.
    store->box<objectbox::Variant>().removeAll();
    const Product unstoredVariant = Product::fromObjectBox(*store, only<objectbox::Product>(), 77);
    EXPECT_EQ(unstoredVariant.quantity, 4);
    EXPECT_FALSE(unstoredVariant.variant);
}

// Two unsaved products must not overwrite one another just because both have the id 0.
TEST_F(CatalogueStore, RecordsWithoutServerIdAreAllKeptAndTheirOwnKeyIsKept)
{
    Product first;
    first.title = u"A"_s;
    Product second;
    second.title = u"B"_s;
    first.toObjectBox(*store);
    second.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Product>(), 2u);

    // A local key does identify a product, so the second save with a new title updates the row:
    // two unnamed products and this one make three.
    Product local;
    local.uid = u"local:abc"_s;
    local.toObjectBox(*store);
    local.title = u"again"_s;
    local.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Product>(), 3u);
    const std::vector<objectbox::Product> products = all<objectbox::Product>();
    // Searched by uid because the two products without a key are in the same box.
    const auto kept
        = std::find_if(products.begin(), products.end(), [](const auto &e) { return e.uid == u"local:abc"; });
    ASSERT_NE(kept, products.end());
    const Product back = Product::fromObjectBox(*store, *kept);
    // The key is not a number, so no server id can be taken from it; it comes back as the uid
    // instead.
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.uid, u"local:abc"_s);
    EXPECT_EQ(back.title, u"again");

    // Collections and categories follow the same rule as products.
    Collection c1;
    Collection c2;
    c1.toObjectBox(*store);
    c2.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Collection>(), 2u);
    Category k1;
    Category k2;
    k1.toObjectBox(*store);
    k2.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Category>(), 2u);
    for (const objectbox::Category &e : all<objectbox::Category>())
        EXPECT_FALSE(Category::fromObjectBox(e).id);
    Attribute a1;
    // Set explicitly, because 0 is what marks an attribute as having no server id, and reading a
    // missing id gives 1.
    a1.id = 0;
    Attribute a2 = a1;
    a1.toObjectBox(*store);
    a2.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Attribute>(), 2u);
}

TEST_F(CatalogueStore, PhotoKeysAndIds)
{
    Photo photo;
    photo.id = 42;
    photo.url = u"https://cdn.example/42.jpg"_s;
    // Present only to show that options do not survive storage.
    photo.options = { u"crop"_s };
    photo.toObjectBox(*store);
    photo.toObjectBox(*store);
    // Two saves of photo 42 must have left one row.
    const objectbox::Photo stored = only<objectbox::Photo>();
    EXPECT_EQ(stored.uid, u"42");
    const Photo back = Photo::fromObjectBox(stored);
    EXPECT_EQ(back.id, 42);
    EXPECT_TRUE(back.options.isEmpty());

    // Not uploaded yet: kept under its path, once however often it is saved; without a path each
    // is kept apart.
    Photo picked;
    picked.path = u"/sdcard/DCIM/1.jpg"_s;
    picked.toObjectBox(*store);
    picked.toObjectBox(*store);
    // Photo 42 and the one kept under its path make two.
    EXPECT_EQ(count<objectbox::Photo>(), 2u);
    Photo inMemory;
    inMemory.toObjectBox(*store);
    inMemory.toObjectBox(*store);
    // Two more rows, because the photo has neither an id nor a path to be matched by.
    EXPECT_EQ(count<objectbox::Photo>(), 4u);
    // Whether the key is a path or something made up for the row, it must not be taken for a
    // server id.
    for (const objectbox::Photo &e : all<objectbox::Photo>()) {
        if (e.uid != u"42") {
            EXPECT_FALSE(Photo::fromObjectBox(e).id) << e.uid.toStdString();
        }
    }
    // A uid counts as an id only when it consists of plain digits. A usual number conversion would
    // accept "-3" and "+3", so the signs need ruling out separately.
    for (const QString &uid : { u"-3"_s, u"+3"_s, u"3a"_s, u""_s }) {
        objectbox::Photo e;
        e.uid = uid;
        EXPECT_FALSE(Photo::fromObjectBox(e).id) << uid.toStdString();
    }

    // A product lists a photo without an id as 0.
    Product p;
    p.id = 1;
    p.photos = QList<Photo> { photo, picked };
    EXPECT_EQ(p.toObjectBox(*store).photos, (QList<qint64> { 42, 0 }));
}

// Writing works out the margin in the variant's own profit type, and reading always turns it into
// an amount.
TEST_F(CatalogueStore, VariantMarginAndReadBack)
{
    struct Case
    {
        const char *type;
        double price, cost, profit, stored;
    };
    // An amount is 1500 - 1000 = 500. As a percentage of the cost that is 500 / 1000 = 50. For
    // 1000 and 300 it is 700 / 300 = 233.33, kept to one decimal as 233.3. With a cost of 0 there
    // is nothing to divide by, so the given 7 stays.
    const Case cases[] = {
        { "amount", 1500, 1000, 7, 500 },
        { "percentage", 1500, 1000, 7, 50 },
        { "percentage", 1000, 300, 7, 233.3 },
        { "percentage", 1500, 0, 7, 7 },
    };
    qint64 id = 1;
    for (const Case &c : cases) {
        // A new id for each case, so that no case updates the row of the one before.
        Variant v = variantOf(id++, 9);
        v.profitType = QString::fromLatin1(c.type);
        v.price = c.price;
        v.costPrice = c.cost;
        v.profit = c.profit;
        const objectbox::Variant e = v.toObjectBox(*store);
        EXPECT_DOUBLE_EQ(e.profit, c.stored) << c.type << " " << c.price << " " << c.cost;
        const Variant back = Variant::fromObjectBoxSimple(*store, e);
        // Taken from the prices again and not from the stored margin: the second case stores 50
        // and reads back 500.
        EXPECT_EQ(back.profit, c.price - c.cost);
        EXPECT_EQ(back.profitType, u"amount");
    }

    // The variant's product is stored only when it is not there yet; the simple reader gives no
    // product, the full one does.
    Product stored;
    stored.id = 9;
    stored.title = u"Stored"_s;
    stored.toObjectBox(*store);
    Variant v = variantOf(50, 9);
    // Same id as the stored product with another title, so an unwanted update would show in the
    // title.
    Product other = stored;
    other.title = u"Other"_s;
    v.product = other;
    v.toObjectBox(*store);
    v.toObjectBox(*store);
    EXPECT_EQ(only<objectbox::Product>().title, u"Stored");
    // Looked up by uid because the four variants of the cases above are in the box too.
    const objectbox::Variant entity
        = *store->box<objectbox::Variant>().query(objectbox::Variant_::uid.equals(u"50"_s)).findFirst();
    EXPECT_FALSE(Variant::fromObjectBoxSimple(*store, entity).product);
    const Variant full = Variant::fromObjectBox(*store, entity);
    ASSERT_TRUE(full.product);
    EXPECT_EQ(full.product->title, u"Stored");
}

// Attributes are shared between products, so what one product chose has to be kept outside the
// attribute, in a link row.
TEST_F(CatalogueStore, AttributeLinkRowsAreWrittenOnceAndGiveTheProductsChoice)
{
    Attribute colour;
    colour.id = 11;
    colour.name = u"Colour"_s;
    colour.values = { valueOf(41, u"Red"_s, 11), valueOf(42, u"Blue"_s, 11) };
    colour.toObjectBox(*store);
    // Nothing is written for an attribute that names no product.
    EXPECT_EQ(count<objectbox::ProductAttributeValue>(), 0u);

    Attribute chosen = colour;
    chosen.productId = 5;
    chosen.valueId = 42;
    chosen.toObjectBox(*store);
    // Saving again must add neither a second attribute, nor values, nor a link row.
    chosen.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Attribute>(), 1u);
    EXPECT_EQ(count<objectbox::AttributeValue>(), 2u);
    const objectbox::ProductAttributeValue link = only<objectbox::ProductAttributeValue>();
    EXPECT_EQ(link.attributeId, 11);
    EXPECT_EQ(link.valueId, 42);

    // The same attribute chosen for another product gets a row of its own.
    Attribute forOther = chosen;
    // Only the product and the choice change; the attribute keeps the id 11 and therefore its
    // single row.
    forOther.productId = 6;
    forOther.valueId = 41;
    forOther.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::ProductAttributeValue>(), 2u);

    const objectbox::Attribute entity = only<objectbox::Attribute>();
    const Attribute plain = Attribute::fromObjectBox(*store, entity);
    EXPECT_EQ(plain.values.size(), 2);
    EXPECT_TRUE(plain.code.isEmpty());
    // The product id passed here selects the link row: product 5 chose value 42, Blue, and product
    // 6 chose value 41, Red.
    const Attribute forFive = Attribute::fromObjectBox(*store, entity, 5);
    ASSERT_TRUE(forFive.value);
    EXPECT_EQ(forFive.value->name, u"Blue");
    EXPECT_EQ(forFive.productId, 5);
    const Attribute forSix = Attribute::fromObjectBox(*store, entity, 6);
    ASSERT_TRUE(forSix.value);
    EXPECT_EQ(forSix.value->name, u"Red");
    // No row for this product: the attribute's own stored choice stays.
    EXPECT_EQ(Attribute::fromObjectBox(*store, entity, 7).valueId, entity.valueId);
}

// A feature's link row depends on the feature and on the record it is attached to, so neither two
// features of one product nor one feature of two products may share a row.
TEST_F(CatalogueStore, FeatureLinkRowsKeepEachFeaturesChoicePerRecord)
{
    // Builds a feature with one value, which is also its chosen one, attached to a product through
    // typeId. Names follow the ids, so value 11 is called "V11".
    const auto featureWith = [](qint64 id, qint64 valueId, qint64 productId) {
        Feature f;
        f.id = id;
        f.name = u"F"_s + QString::number(id);
        f.type = u"product"_s;
        f.typeId = productId;
        f.valueId = valueId;
        FeatureValue value;
        value.id = valueId;
        value.name = u"V"_s + QString::number(valueId);
        value.featureId = id;
        f.values = { value };
        return f;
    };
    // Two features of one product, and the first one again for a second product.
    featureWith(1, 10, 5).toObjectBox(*store);
    featureWith(2, 20, 5).toObjectBox(*store);
    featureWith(1, 11, 6).toObjectBox(*store);
    featureWith(1, 11, 6).toObjectBox(*store);
    EXPECT_EQ(count<objectbox::ProductFeatureValue>(), 3u);
    EXPECT_EQ(count<objectbox::Feature>(), 2u);
    // A feature attached to nothing, or without a chosen value, has no row.
    featureWith(3, 0, 5).toObjectBox(*store);
    // The call above has no chosen value and this one has no product, so either gap is enough to
    // leave the row out.
    featureWith(4, 40, 0).toObjectBox(*store);
    EXPECT_EQ(count<objectbox::ProductFeatureValue>(), 3u);

    // Dereferences the result directly, so the feature must already have been stored.
    const auto entityOf = [&](const QString &uid) {
        return *store->box<objectbox::Feature>().query(objectbox::Feature_::uid.equals(uid)).findFirst();
    };
    // The record's id and its type are both given, as a feature can be attached to records of
    // different types.
    const Feature firstOfFive = Feature::fromObjectBox(*store, entityOf(u"1"_s), 5, u"product"_s);
    EXPECT_EQ(firstOfFive.valueId, 10);
    const Feature secondOfFive = Feature::fromObjectBox(*store, entityOf(u"2"_s), 5, u"product"_s);
    EXPECT_EQ(secondOfFive.valueId, 20);
    const Feature firstOfSix = Feature::fromObjectBox(*store, entityOf(u"1"_s), 6, u"product"_s);
    EXPECT_EQ(firstOfSix.valueId, 11);
    ASSERT_TRUE(firstOfSix.value);
    EXPECT_EQ(firstOfSix.value->name, u"V11");
    // Values come back by feature id: also those not in the list stored last.
    EXPECT_EQ(firstOfSix.values.size(), 2);
    // Without a record there is no link row to read, so no choice and no type are given.
    const Feature unattached = Feature::fromObjectBox(*store, entityOf(u"1"_s));
    EXPECT_EQ(unattached.valueId, 0);
    EXPECT_FALSE(unattached.value);
    EXPECT_TRUE(unattached.type.isEmpty());
}

TEST_F(CatalogueStore, CollectionFixtureStoresItsProductsAndReadsThemWithItsChoices)
{
    Collection c = fixtureCollection();
    // Link rows need a collection id, so the counts below would be wrong without one.
    ASSERT_TRUE(c.id);
    ASSERT_FALSE(c.products.isEmpty());
    // An arbitrary figure that the read back must not return.
    c.profit = 150;
    // Belongs to this collection's choice and must come back through the link row.
    c.products.first().quantity = 3;
    c.toObjectBox(*store);
    c.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Collection>(), 1u);
    EXPECT_EQ(count<objectbox::Product>(), qsizetype(c.products.size()));
    // One row for each product, even after two saves.
    EXPECT_EQ(count<objectbox::ProductCollectionVariant>(), qsizetype(c.products.size()));

    const Collection back = Collection::fromObjectBox(*store, only<objectbox::Collection>());
    const Json before = c.toJson();
    const Json after = back.toJson();
    // The stored key comes back as the uid.
    EXPECT_EQ(back.uid, u"77"_s);
    for (const char16_t *key : { u"id", u"title", u"sku", u"description", u"currency_code", u"name", u"info",
             u"status", u"user_id", u"shop_id", u"price", u"cost_price", u"original_price", u"reduction",
             u"reduction_type", u"wishes_count", u"products_count", u"rating", u"reviews_count",
             u"views_count", u"order_products_count", u"stock", u"wish", u"can_buy" }) {
        EXPECT_EQ(after.value(key), before.value(key)) << QString::fromUtf16(key).toStdString();
    }
    EXPECT_EQ(back.home, c.home);
    // Unlike a product, a collection does not work its profit out from the prices on reading: it
    // is 0, whatever was set before saving.
    EXPECT_EQ(back.profit, 0.0);
    EXPECT_EQ(back.profitType, u"amount");
    ASSERT_EQ(back.products.size(), c.products.size());
    EXPECT_EQ(back.products.first().quantity, 3);
    // Wishes and the promotion are not read back, though the wish count among the keys above is.
    EXPECT_TRUE(back.wishes.isEmpty());
    EXPECT_FALSE(back.promotion);

    const Collection simple = Collection::fromObjectBoxSimple(*store, only<objectbox::Collection>());
    EXPECT_TRUE(simple.products.isEmpty());
    EXPECT_FALSE(simple.shop);
}

// The collection has its own picture address but no photo list, so the picture has to be found
// elsewhere after a read.
TEST_F(CatalogueStore, CollectionPictureComesFromItsPhotosOrItsFirstProduct)
{
    Product product;
    product.id = 3;
    Photo picture;
    picture.id = 8;
    picture.url = u"https://cdn.example/8.jpg"_s;
    product.photos = QList<Photo> { picture };
    Collection c;
    // A local key stands in for the missing server id and is enough to match the collection on a
    // second save.
    c.uid = u"local:bundle"_s;
    c.photo = u"https://cdn.example/own.jpg"_s;
    c.products = { product };
    const objectbox::Collection entity = c.toObjectBox(*store);
    // The address set on the collection is not stored, which is why reading does not give own.jpg.
    EXPECT_TRUE(entity.photo.isEmpty());
    EXPECT_TRUE(entity.photos.isEmpty());
    EXPECT_EQ(entity.uid, u"local:bundle");
    c.toObjectBox(*store);
    EXPECT_EQ(count<objectbox::Collection>(), 1u);
    // Without a collection id the product is stored but no link row is written.
    EXPECT_EQ(count<objectbox::ProductCollectionVariant>(), 0u);

    const Collection back = Collection::fromObjectBox(*store, only<objectbox::Collection>());
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.uid, u"local:bundle"_s);
    // The list now holds the first product's photo, and the plain address is taken from the same
    // one.
    ASSERT_EQ(back.photos->size(), 1);
    EXPECT_EQ(back.photos->first().url, u"https://cdn.example/8.jpg"_s);
    EXPECT_EQ(back.photo, u"https://cdn.example/8.jpg");
}

TEST_F(CatalogueStore, CategoriesKeepTheirValuesAndFallBackMaps)
{
    // The description comes without an info map, so that map is built from it, while the label map
    // is sent whole and must be kept.
    Category category = readText<Category>(
        R"({"id": 4, "parent_id": 1, "name": "Fabrics", "description": "Wax", "status": 1, "sells_count": 3,
            "label": {"en": "Fabrics", "fr": "Tissus"}, "products": [{"id": 1, "price": 1}]})");
    category.toObjectBox(*store);
    category.toObjectBox(*store);
    Category back = Category::fromObjectBox(only<objectbox::Category>());
    EXPECT_TRUE(back.products.isEmpty());
    // The category's products are not stored, so they are removed from the expected record before
    // it is compared.
    category.products.clear();
    EXPECT_EQ(category.info, bothLanguages(Json(u"Wax"_s)));
    EXPECT_EQ(back, category);

    // An entity with no maps at all, as opposed to one whose maps are damaged: the label is then
    // made from the name.
    objectbox::Category bare;
    bare.uid = u"5"_s;
    bare.name = u"Lace"_s;
    EXPECT_EQ(lang(Category::fromObjectBox(bare).label, "fr"), u"Lace");
}

TEST_F(CatalogueStore, ListedRecordsMissingFromTheStoreAreDroppedAndEachComesOnce)
{
    // Stored as 3 and then 1, the reverse of their numeric order, so the result shows which order
    // the reader follows.
    for (qint64 id : { 3, 1 }) {
        Product product;
        product.id = id;
        product.toObjectBox(*store);
    }
    objectbox::Collection entity;
    entity.uid = u"12"_s;
    // Of the four ids, 99 is not stored and 1 is listed twice, which leaves two products.
    entity.products = { 1, 99, 3, 1 };
    entity.stocks = { 7 };
    // Put straight into the box, because the collection's own writer would build the list from
    // real products.
    store->box<objectbox::Collection>().put(entity);
    const Collection back = Collection::fromObjectBox(*store, entity);
    ASSERT_EQ(back.products.size(), 2);
    // In the store's order, not the listed one.
    EXPECT_EQ(back.products.at(0).id, 3);
    EXPECT_EQ(back.products.at(1).id, 1);
    EXPECT_TRUE(back.stocks.isEmpty());
}

// A map that cannot be read ends the read with an error naming the damaged field, where an empty
// one falls back to the plain text.
TEST_F(CatalogueStore, DamagedStoredMapsFailNamingTheProperty)
{
    // Returns the key named by the error, or an empty text if the read succeeded, which then fails
    // the comparison. Other kinds of exception are not caught and fail the test themselves.
    const auto keyOfFailure = [](const auto &read) {
        try {
            read();
        } catch (const JsonFormatError &error) {
            return error.key();
        }
        return QString();
    };
    // The first text is not JSON; the other two are, but hold an array and a string where a map is
    // needed.
    for (const QString &text : { u"not json"_s, u"[1, 2]"_s, u"\"en\""_s }) {
        objectbox::Product product;
        product.uid = u"5"_s;
        product.name = text;
        EXPECT_EQ(keyOfFailure([&] { Product::fromObjectBoxSimple(*store, product); }), u"name")
            << text.toStdString();
        objectbox::Category category;
        category.uid = u"4"_s;
        category.info = text;
        EXPECT_EQ(keyOfFailure([&] { Category::fromObjectBox(category); }), u"info") << text.toStdString();
    }
}

// A catalogue item lists its stock items, a product its cities and publisher, by id only: they
// come back when the store holds them (the stock list and the data import store them), each as
// its own store form gives it.
TEST_F(CatalogueStore, ItemsFindTheirStocksAndAProductItsCitiesAndUser)
{
    Product p = fixtureProduct();
    // Guarantees the counts that the calls of first() and last() and the expected sizes below rely
    // on.
    ASSERT_TRUE(p.user && p.cities.size() == 2 && p.stocks.size() == 1);
    for (const City &city : p.cities)
        city.toObjectBox(*store);
    p.user->toObjectBox(*store);
    Stock kept = p.stocks.first();
    // Links the stock item to the product by type and id, as the listing alone does not set these
    // fields.
    kept.stockableType = u"product"_s;
    kept.stockableId = p.id;
    kept.createdAt = Json(u"2024-05-01T10:00:00.000000Z"_s);
    // Stored separately, since the product keeps only the id of the item.
    kept.toObjectBox(*store);
    Stock gone; // listed, never stored: left out
    gone.id = 1299;
    p.stocks.append(gone);
    p.toObjectBox(*store);

    // Numbers the store files, so each record passes through a separate store and cannot pick up
    // relations from another one.
    int n = 0;
    // Gives the expected form of a record: written to a store of its own and read back by the
    // reader passed in. Comparing with the original instead would report fields that its store
    // form leaves out.
    const auto own = [&](const auto &record, auto read) {
        return throughItsOwnStore(filePath(u"own-"_s + QString::number(++n)), record, read);
    };
    // One entry, because the item that was never stored is not expected back. The simple reader is
    // used for it here.
    const QList<Stock> stocks { own(kept,
        [](objectstore::Store &s, const objectbox::Stock &e) { return Stock::fromObjectBoxSimple(s, e); }) };
    QList<City> cities;
    for (const City &city : p.cities)
        cities.append(own(
            city, [](objectstore::Store &s, const objectbox::City &e) { return City::fromObjectBox(s, e); }));
    const User user = own(
        *p.user, [](objectstore::Store &s, const objectbox::User &e) { return User::fromObjectBox(s, e); });

    const Product full = Product::fromObjectBox(*store, only<objectbox::Product>());
    ASSERT_EQ(full.stocks.size(), 1);
    // Compared through a helper instead of EXPECT_EQ, as for the cities and the user below.
    expectSameRecord(stocks.first(), full.stocks.first());
    ASSERT_EQ(full.cities.size(), 2);
    expectSameRecord(cities.first(), full.cities.first());
    expectSameRecord(cities.last(), full.cities.last());
    ASSERT_TRUE(full.user);
    expectSameRecord(user, *full.user);
    // The simple reader takes the stocks too, but not the cities nor the user.
    const Product simple = Product::fromObjectBoxSimple(*store, only<objectbox::Product>());
    EXPECT_EQ(simple.stocks, stocks);
    EXPECT_TRUE(simple.cities.isEmpty());
    EXPECT_FALSE(simple.user);

    // A variant's and a collection's stock lists, through both their readers.
    Variant variant = variantOf(77, p.id);
    // The missing item is last here and first in the collection further down, so a gap must not
    // affect the items around it.
    variant.stocks = QList<Stock> { kept, gone };
    variant.toObjectBox(*store);
    const objectbox::Variant storedVariant
        = *store->box<objectbox::Variant>().query(objectbox::Variant_::uid.equals(u"77"_s)).findFirst();
    EXPECT_EQ(Variant::fromObjectBox(*store, storedVariant).stocks, stocks);
    EXPECT_EQ(Variant::fromObjectBoxSimple(*store, storedVariant).stocks, stocks);
    Collection collection = fixtureCollection();
    collection.stocks = QList<Stock> { gone, kept };
    // The fixture's owner is replaced by the user stored above, so that the expected form worked
    // out for the product can be used again.
    collection.user = p.user;
    collection.userId = p.user->id;
    const objectbox::Collection storedCollection = collection.toObjectBox(*store);
    EXPECT_EQ(Collection::fromObjectBox(*store, storedCollection).stocks, stocks);
    EXPECT_EQ(Collection::fromObjectBoxSimple(*store, storedCollection).stocks, stocks);
    const Nullable<User> owner = Collection::fromObjectBox(*store, storedCollection).user;
    ASSERT_TRUE(owner);
    expectSameRecord(user, *owner);
}
