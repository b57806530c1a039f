/*
 * Checks that shops and the records around them survive a trip through an ObjectBox store. The
 * tests save models with toObjectBox, then read either the raw entities or the models rebuilt by
 * the fromObjectBox family. Row counts after repeated saves tell replacing from adding. Where a
 * nested record loses something in storage, the expected value comes from sending that record
 * alone through a separate store, so the comparison allows for exactly that loss.
 */
#include "SameRecord.h"
#include "ShopTestSupport.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Address.h"
#include "database/objectbox/Campaign.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/PromotionItem.h"
#include "database/objectbox/Receiver.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/ShopType.h"
#include "database/objectbox/Source.h"
#include "database/objectbox/StaffTestStore.h"
#include "database/objectbox/Supplier.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Receiver.h"
#include "models/people/User.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "models/shop/Source.h"
#include "support/TempDir.h"

namespace {

// GoogleTest builds a new fixture object for each test, so every test opens its store afresh, and
// the counts and front() calls below speak of what that test saved.
class ShopStore : public TempDir
{
protected:
    void SetUp() override
    {
        // The base goes first because the store is opened in the folder given by path(), which
        // comes from it.
        TempDir::SetUp();
        store = openStaffTestStore(path());
    }

    // Returns raw entities, so a test can look at what was written without going through the model
    // readers. The vector is a snapshot: a save made afterwards does not show in it.
    std::vector<objectbox::Shop> stored() const { return store->box<objectbox::Shop>().getAll(); }

    std::shared_ptr<objectstore::Store> store;
};

Shop fixtureShop()
{
    return readJson<Shop>(shopFixture(u"shop.json"_s));
}

// What the store keeps of a shop read from the fixture: no products, collections, options or
// opening days; its photos, categories and types come back through their own store forms (no
// photo options, no type code), and so do its places.
Shop asStored(Shop shop)
{
    // The shop was taken by value, so the caller's copy keeps its full values and can still be
    // used to work out the places.
    shop.products.clear();
    shop.collections.clear();
    shop.options = Json();
    shop.days.clear();
    for (ShopType &type : shop.types)
        type.code.clear();
    // Both lists are dereferenced without a check, so the shop passed in must hold them, even if
    // empty. The receipt pictures further down may be absent and are tested first.
    for (QList<Photo> *list : { &*shop.photos, &*shop.documents }) {
        for (Photo &photo : *list)
            photo.options.clear();
    }
    for (Nullable<Photo> *receiptPhoto : { &shop.receiptHeader, &shop.receiptFooter }) {
        if (*receiptPhoto)
            (*receiptPhoto)->options.clear();
    }
    return shop;
}

} // namespace

TEST_F(ShopStore, FixtureComesBackWithEveryStoredValue)
{
    Shop shop = fixtureShop();
    // The receipt's header picture, which the fixture names by id only.
    Photo header;
    // The picture takes the id the shop already names, so receiptHeaderId and receiptHeader agree
    // on one photo.
    header.id = shop.receiptHeaderId;
    header.url = u"https://cdn.quorvel.example/r/905.png"_s;
    shop.receiptHeader = header;
    // A missing map would be filled in from the description on reading, so this makes sure a real
    // one goes into the store.
    ASSERT_TRUE(shop.about.isObject());
    shop.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 1u);
    const objectbox::Shop entity = stored().front();
    EXPECT_EQ(entity.uid, u"42");
    // The shop entity keeps its photos and types as lists of ids, in order. The header picture is
    // not mixed into the photo list, which holds 901 alone.
    EXPECT_EQ(entity.photos, QList<qint64>({ 901 }));
    EXPECT_EQ(entity.types, QList<qint64>({ 4, 9 }));

    // The places come back as their own store forms give them (a stored city keeps no delivery
    // count and finds its country, a stored address keeps no user).
    Shop expected = asStored(shop);
    // All three are dereferenced just below, so the test stops here if the fixture lacks one.
    ASSERT_TRUE(shop.city && shop.country && shop.location);
    // Each place passes through a store in a folder of its own, so its expected form does not
    // depend on the store under test.
    expected.country = throughItsOwnStore(filePath(u"country"_s), *shop.country,
        [](objectstore::Store &s, const objectbox::Country &e) { return Country::fromObjectBox(s, e); });
    expected.city = throughItsOwnStore(filePath(u"city"_s), *shop.city,
        [](objectstore::Store &s, const objectbox::City &e) { return City::fromObjectBox(s, e); });
    // Has to follow both assignments above: the city went through its store alone, and the country
    // it is given here must be the stored form, not the one from the fixture.
    expected.city->country = expected.country;
    expected.location = throughItsOwnStore(filePath(u"location"_s), *shop.location,
        [](objectstore::Store &, const objectbox::Address &e) { return Address::fromObjectBox(e); });
    // Both readers are held to the same expected record. They do part ways over sub-shops, which a
    // later test covers.
    expectSameRecord(expected, Shop::fromObjectBox(*store, entity));
    expectSameRecord(expected, Shop::fromObjectBoxSimple(*store, entity));
    // Makes sure the comparisons above really included a header picture; with none expected they
    // would say nothing about it.
    ASSERT_TRUE(expected.receiptHeader);
}

TEST_F(ShopStore, MissingMapsAndListsReadBackFilledIn)
{
    // Label, about, photos, documents and categories are left unset, so whatever comes back for
    // them was filled in between saving and reading.
    Shop shop;
    shop.id = 5;
    shop.title = u"Awa"_s;
    shop.description = u"Tissus"_s;
    shop.showProfit = true;
    shop.toObjectBox(*store);

    const Shop back = Shop::fromObjectBoxSimple(*store, stored().front());
    // The label is rebuilt from the title and about from the description, the one text standing
    // for both languages.
    EXPECT_EQ(back.label, bothLanguages(Json(u"Awa"_s)));
    EXPECT_EQ(back.about, bothLanguages(Json(u"Tissus"_s)));
    ASSERT_TRUE(back.photos && back.documents && back.categories);
    EXPECT_TRUE(back.photos->isEmpty() && back.documents->isEmpty() && back.categories->isEmpty());
    // The record's own settings travel through the store.
    EXPECT_TRUE(back.showProfit);
    // Left at its default while showProfit was set, so swapping the two flags would show here.
    EXPECT_FALSE(back.autoValidate);
}

TEST_F(ShopStore, SavingTwiceKeepsOneShopAndShopsWithoutIdAreAllKept)
{
    Shop shop;
    shop.id = 5;
    shop.title = u"First"_s;
    shop.toObjectBox(*store);
    shop.title = u"Second"_s;
    // The same id 5 is saved again, so the row is replaced: still one shop, with the later title.
    shop.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().title, u"Second");

    // One object without an id is saved twice and still gives two rows, 1 + 2 = 3, because nothing
    // ties the second save to the first.
    Shop fresh;
    fresh.toObjectBox(*store);
    fresh.toObjectBox(*store);
    const std::vector<objectbox::Shop> all = stored();
    ASSERT_EQ(all.size(), 3u);
    // The indices count on rows coming back in the order they were added: shop 5 at 0, then the
    // two without an id, which must have been given different keys.
    EXPECT_NE(all[1].uid, all[2].uid);
    // The key made up for the row must not surface as an id, so the shop still reads as one that
    // has none.
    EXPECT_EQ(Shop::fromObjectBoxSimple(*store, all[2]).id, 0);
}

TEST_F(ShopStore, ParentAndSubShopsAreStoredAndReadByTheirReaders)
{
    Shop parent;
    parent.id = 1;
    parent.title = u"Parent"_s;
    Shop child;
    child.id = 2;
    child.shopId = 1;
    child.title = u"Child"_s;
    // The parent is copied into the child before it receives its sub-shop, so the inner copy has
    // an empty shops list and the two do not contain each other without end.
    child.shop = parent;
    parent.shops.append(child);
    // Only the parent is saved by hand. The two rows show that its sub-shop is stored along with
    // it.
    parent.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 2u);

    // Dereferences the lookup without a check, so it suits only uids known to be stored, here 1
    // and 2.
    const auto entityOf = [&](const QString &uid) { return *objectbox::getShop(*store, uid); };
    const Shop full = Shop::fromObjectBox(*store, entityOf(u"1"_s));
    ASSERT_EQ(full.shops.size(), 1);
    EXPECT_EQ(full.shops.first().title, u"Child");
    // One level only: the sub-shop's parent is the shop being read, not read again.
    EXPECT_TRUE(full.shops.first().shops.isEmpty());
    // The simple reader leaves the sub-shops out, even though the row for shop 2 is there.
    EXPECT_TRUE(Shop::fromObjectBoxSimple(*store, entityOf(u"1"_s)).shops.isEmpty());

    // Going upwards, the simple reader does follow shopId: shop 2 names 1 and gets its parent
    // back.
    const Shop fromChild = Shop::fromObjectBoxSimple(*store, entityOf(u"2"_s));
    ASSERT_TRUE(fromChild.shop);
    EXPECT_EQ(fromChild.shop->title, u"Parent");
}

TEST_F(ShopStore, ParentChainBackToItselfEnds)
{
    Shop shop;
    shop.id = 3;
    // The shop is its own parent. A reader that kept following shopId would load row 3 over and
    // over, so the chain has to be cut, and the shop reads back with no parent.
    shop.shopId = 3;
    shop.toObjectBox(*store);
    const Shop back = Shop::fromObjectBox(*store, stored().front());
    EXPECT_FALSE(back.shop);
}

TEST(ShopStoreKey, KeyThatIsNoWholeNumberIsAFormatErrorOfUid)
{
    // The key has to be a whole number from end to end: "12x" starts with digits, and a parser
    // that stopped at the first letter would wrongly read it as 12.
    for (const QString &uid : { u"abc"_s, u""_s, u"12x"_s }) {
        objectbox::Shop entity;
        entity.uid = uid;
        try {
            Shop::fromObjectBoxValues(entity);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << "read a shop stored under " << uid.toStdString();
        } catch (const JsonFormatError &error) {
            EXPECT_EQ(error.key(), u"uid");
        }
    }
}

TEST_F(ShopStore, AttributionRecordsKeepTheirValuesAndOneEntityEach)
{
    Shop shop;
    shop.id = 12;
    shop.title = u"Awa"_s;
    shop.toObjectBox(*store);

    // The path and url are present in the JSON so that finding them empty after reading proves the
    // store does not keep them.
    Campaign campaign = readText<Campaign>(
        R"({"id": 7, "title": "Soldes", "description": "Juin", "path": "/p", "url": "https://x", "shop_id": 12,
            "file_id": 3, "info": {"en": "June", "fr": "Juin"}})");
    campaign.toObjectBox(*store);
    campaign.description = u"Juillet"_s;
    // Saved again after a change: with id 7 there must still be one row, and the entity returned
    // here must carry the new description.
    const objectbox::Campaign entity = campaign.toObjectBox(*store);
    ASSERT_EQ(store->box<objectbox::Campaign>().count(), 1u);

    const Campaign back = Campaign::fromObjectBox(*store, entity);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.description, u"Juillet");
    EXPECT_EQ(back.fileId, 3);
    EXPECT_TRUE(back.path.isEmpty() && back.url.isEmpty());
    EXPECT_EQ(back.label, bothLanguages(Json(u"Soldes"_s)));
    EXPECT_EQ(back.info, campaign.info);
    // The campaign names its shop by id 12 only. It is found because that shop was saved into the
    // same store beforehand.
    ASSERT_TRUE(back.shop);
    EXPECT_EQ(back.shop->title, u"Awa");

    Medium medium;
    // Id 0 counts as having no id, so two saves give two rows, where the campaign with id 7 kept
    // one.
    medium.id = 0;
    medium.name = u"WhatsApp"_s;
    medium.toObjectBox(*store);
    const objectbox::Medium second = medium.toObjectBox(*store);
    EXPECT_EQ(store->box<objectbox::Medium>().count(), 2u);
    const Medium mediumBack = Medium::fromObjectBox(*store, second);
    EXPECT_EQ(mediumBack.id, 0);
    EXPECT_EQ(mediumBack.label, bothLanguages(Json(u"WhatsApp"_s)));
    EXPECT_FALSE(mediumBack.shop);
}

TEST_F(ShopStore, RelatedRecordsAreStoredInCascadeOnceEach)
{
    Shop shop;
    shop.id = 8;
    Photo front;
    // 901 goes into the photo list and 902 into the receipt header, so the two photo rows counted
    // below come from two different fields.
    front.id = 901;
    front.url = u"https://cdn.example/901.jpg"_s;
    Photo header;
    header.id = 902;
    shop.photos = QList<Photo> { front };
    shop.receiptHeader = header;
    shop.receiptHeaderId = 902;
    Category fabrics;
    fabrics.id = 4;
    fabrics.name = u"Fabrics"_s;
    shop.categories = QList<Category> { fabrics };
    ShopType fashion;
    fashion.id = 3;
    fashion.name = u"Mode"_s;
    fashion.code = u"fashion"_s;
    ShopType made;
    made.name = u"Made here"_s;
    shop.types = { fashion };
    shop.toObjectBox(*store);
    // The second save must replace the related rows as well as the shop; otherwise each count
    // below would double.
    shop.toObjectBox(*store);
    EXPECT_EQ(store->box<objectbox::Photo>().count(), 2u);
    EXPECT_EQ(store->box<objectbox::Category>().count(), 1u);
    EXPECT_EQ(store->box<objectbox::ShopType>().count(), 1u);

    const Shop back = Shop::fromObjectBoxSimple(*store, stored().front());
    ASSERT_EQ(back.photos->size(), 1);
    // The whole photo can be compared because front has no options, the part that a stored photo
    // loses.
    EXPECT_EQ(back.photos->first(), front);
    ASSERT_TRUE(back.receiptHeader);
    EXPECT_EQ(back.receiptHeader->id, 902);
    EXPECT_FALSE(back.receiptFooter);
    ASSERT_EQ(back.categories->size(), 1);
    EXPECT_EQ(back.categories->first().name, u"Fabrics");
    ASSERT_EQ(back.types.size(), 1);
    EXPECT_EQ(back.types.first().name, u"Mode");
    EXPECT_TRUE(back.types.first().code.isEmpty());

    // A type made here is kept under a key of its own, listed as 0 and not found again by it.
    shop.types = { fashion, made };
    EXPECT_EQ(shop.toObjectBox(*store).types, (QList<qint64> { 3, 0 }));
    // Saving fashion again replaces its row and made adds one: 1 + 1 = 2.
    EXPECT_EQ(store->box<objectbox::ShopType>().count(), 2u);
    EXPECT_EQ(Shop::fromObjectBoxSimple(*store, stored().front()).types.size(), 1);
}

TEST_F(ShopStore, ShopTypeKeepsItsValuesWithoutItsCode)
{
    ShopType type = readText<ShopType>(
        R"({"id": 4, "shop_id": 12, "code": "fashion", "name": "Mode", "photo": "p.png", "description": "Habits",
            "status": 1, "sells_count": 12, "children_count": 3, "label": {"en": "Fashion", "fr": "Mode"}})");
    const objectbox::ShopType entity = type.toObjectBox(*store);
    type.toObjectBox(*store);
    EXPECT_EQ(store->box<objectbox::ShopType>().count(), 1u);
    const ShopType back = ShopType::fromObjectBox(entity);
    // Cleared only after saving, so the type went in with a code. All its other values must come
    // back equal.
    type.code.clear();
    EXPECT_EQ(back, type);
    objectbox::ShopType damaged;
    damaged.uid = u"x1"_s;
    // A key such as "x1" is refused for types as it is for shops, rather than read as id 0.
    EXPECT_THROW(ShopType::fromObjectBox(damaged), JsonFormatError);
}

TEST_F(ShopStore, ListingMadeOfflineIsReplacedByItsSentSelf)
{
    Product product;
    product.uid = u"local:p1"_s;
    product.title = u"Pagne"_s;
    Sell offline;
    offline.uid = u"local:p1"_s;
    offline.type = u"product"_s;
    offline.unsaved = 1;
    offline.product = product;
    offline.toObjectBox(*store);
    const Sell readOffline = Sell::fromObjectBox(*store, store->box<objectbox::Sell>().getAll().front());
    EXPECT_EQ(readOffline.id, 0);
    EXPECT_EQ(readOffline.uid, u"local:p1");
    // The offered product is found by the listing's own uid while neither has an id.
    ASSERT_TRUE(readOffline.product);
    EXPECT_EQ(readOffline.product->title, u"Pagne");

    // The copy keeps the uid local:p1 while its id becomes 55. That uid is what links it to the
    // row made offline, which is replaced instead of joined by a second one.
    Sell sent = offline;
    sent.id = 55;
    sent.unsaved = 0;
    sent.toObjectBox(*store);
    ASSERT_EQ(store->box<objectbox::Sell>().count(), 1u);
    const Sell back = Sell::fromObjectBox(*store, store->box<objectbox::Sell>().getAll().front());
    EXPECT_EQ(back.id, 55);
    // Once the listing has an id, its uid is that id written as text, and the local key is gone.
    EXPECT_EQ(back.uid, u"55");
    EXPECT_EQ(back.unsaved, 0);
}

TEST_F(ShopStore, PromotionKeepsItsItemsDatesAndStatus)
{
    Promotion promotion = readText<Promotion>(
        R"({"id": 6, "name": "Tabaski", "description": "Soldes", "shop_id": 12, "status": 1, "reduction": 10,
            "start_date": "2026-06-01T08:00:00", "end_date": "2026-06-10T20:00:00",
            "items": [{"id": 1, "reduction": 5, "type": "product", "type_id": 9, "quantity": 3, "promotion_id": 6},
                      {"id": 2, "reduction": 7, "type": "type", "type_id": 4, "promotion_id": 6}]})");
    promotion.toObjectBox(*store);
    // Saving again must replace the promotion and both of its items, which are matched by their
    // ids 1 and 2.
    promotion.toObjectBox(*store);
    EXPECT_EQ(store->box<objectbox::Promotion>().count(), 1u);
    EXPECT_EQ(store->box<objectbox::PromotionItem>().count(), 2u);

    const Promotion back
        = Promotion::fromObjectBox(*store, store->box<objectbox::Promotion>().getAll().front());
    EXPECT_EQ(back.id, 6);
    EXPECT_EQ(back.status, 1);
    // The dates are compared as the model's own parsed values, so the check does not depend on how
    // the store writes them.
    EXPECT_EQ(back.dateStart(), promotion.dateStart());
    EXPECT_EQ(back.dateEnd(), promotion.dateEnd());
    EXPECT_EQ(back.label, bothLanguages(Json(u"Tabaski"_s)));
    ASSERT_EQ(back.items.size(), 2);
    EXPECT_EQ(back.items.first().typeId, 9);
    EXPECT_EQ(back.items.first().quantity, 3);
    // The JSON gives no remaining quantity, so it reads as 0 and does not copy the 3 of quantity.
    EXPECT_EQ(back.items.first().quantityLeft, 0);

    // Items without a server id are all kept.
    PromotionProduct fresh;
    fresh.promotionId = 6;
    fresh.toObjectBox(*store);
    fresh.toObjectBox(*store);
    // The two items with ids stay and each save of fresh adds one: 2 + 2 = 4.
    EXPECT_EQ(store->box<objectbox::PromotionItem>().count(), 4u);
}

TEST_F(ShopStore, PromotionsNotYetSentKeepTheirOwnItemsUnderTheirOwnKeys)
{
    // Two unsent promotions, each with its own item, and the second saved
    // again without its item's first pick.
    Promotion spring;
    spring.name = u"Spring"_s;
    // Neither promotion is given an id, so the uid is all that tells them apart.
    spring.uid = u"local:spring"_s;
    PromotionProduct tea;
    tea.type = u"product"_s;
    tea.typeId = 8;
    spring.items = { tea };
    Promotion summer = spring;
    summer.name = u"Summer"_s;
    summer.uid = u"local:summer"_s;
    PromotionProduct shoes = tea;
    shoes.typeId = 9;
    // Tea is in both promotions with the same type and typeId, so items cannot be told apart by
    // their product alone.
    summer.items = { tea, shoes };
    spring.toObjectBox(*store);
    summer.toObjectBox(*store);
    summer.items = { shoes };
    summer.toObjectBox(*store);
    EXPECT_EQ(store->box<objectbox::Promotion>().count(), 2u);
    // Spring stores one item and summer two, making three. Saving summer with shoes alone drops
    // its tea and leaves spring's, so two remain.
    EXPECT_EQ(store->box<objectbox::PromotionItem>().count(), 2u);
    for (const objectbox::Promotion &kept : store->box<objectbox::Promotion>().getAll()) {
        const Promotion back = Promotion::fromObjectBox(*store, kept);
        EXPECT_EQ(back.id, 0);
        EXPECT_EQ(back.uid, kept.uid);
        ASSERT_EQ(back.items.size(), 1) << back.name.toStdString();
        // Spring must hold tea, typeId 8, and summer shoes, typeId 9; a swapped or shared item
        // would show here.
        EXPECT_EQ(back.items.first().typeId, back.name == u"Spring" ? 8 : 9);
    }

    // Forgotten once sent, it goes with its items; the other stays whole.
    Promotion::forgetStored(*store, u"local:summer"_s);
    ASSERT_EQ(store->box<objectbox::Promotion>().count(), 1u);
    EXPECT_EQ(
        Promotion::fromObjectBox(*store, store->box<objectbox::Promotion>().getAll().front()).items.size(),
        1);

    // An item stored before items named their promotion still reads back.
    store->box<objectbox::PromotionItem>().removeAll();
    // Put straight into the box, so no model code can fill in a promotion for it. It must still be
    // read as an item of spring, the one promotion left.
    objectbox::PromotionItem earlier;
    earlier.uid = u"local:earlier"_s;
    earlier.type = u"type"_s;
    earlier.typeId = 4;
    store->box<objectbox::PromotionItem>().put(earlier);
    const Promotion legacy
        = Promotion::fromObjectBox(*store, store->box<objectbox::Promotion>().getAll().front());
    ASSERT_EQ(legacy.items.size(), 1);
    EXPECT_EQ(legacy.items.first().typeId, 4);
}

// Customers, receivers, suppliers, campaigns, networks and sources name their picture by id and
// carry it: each stores it with itself and finds it again.
template<class T>
void expectPictureComesBack(const QString &folder, const QString &ownFolder, const char *json)
{
    // The two folders must differ: the first store holds the record with its picture, the second
    // gives the picture's own stored form to compare with.
    const std::shared_ptr<objectstore::Store> store = openStaffTestStore(folder);
    const T record = readText<T>(json);
    ASSERT_TRUE(record.photo);
    // Nothing else puts the picture into this store, so it can only come back if toObjectBox saved
    // it together with the record.
    const T back = T::fromObjectBox(*store, record.toObjectBox(*store));
    ASSERT_TRUE(back.photo) << typeid(T).name();
    expectSameRecord(
        throughItsOwnStore(ownFolder, *record.photo,
            [](objectstore::Store &, const objectbox::Photo &e) { return Photo::fromObjectBox(e); }),
        *back.photo);
}

TEST_F(ShopStore, PartiesAndChannelsComeBackWithTheirPictures)
{
    // Parties name their picture by photo_id and channels by file_id. In both texts the id matches
    // the photo they carry, 17.
    const char *customer
        = R"({"id": 31, "name": "Amina", "photo_id": 17, "created_at": "2024-04-01T09:00:00.000000Z",
        "photo": {"id": 17, "url": "https://cdn.example/c/17.jpg"}})";
    const char *channel = R"({"id": 8, "name": "WhatsApp", "title": "Soldes", "file_id": 17,
        "photo": {"id": 17, "url": "https://cdn.example/c/17.jpg"}})";
    int n = 0;
    // Each call gives a new folder, kind-1, kind-2 and so on. The order in which a call's two
    // arguments are evaluated does not matter, since they only have to differ.
    const auto folder = [&] { return filePath(u"kind-"_s + QString::number(++n)); };
    expectPictureComesBack<Customer>(folder(), folder(), customer);
    expectPictureComesBack<Receiver>(folder(), folder(), customer);
    expectPictureComesBack<Supplier>(folder(), folder(), customer);
    expectPictureComesBack<Campaign>(folder(), folder(), channel);
    expectPictureComesBack<Medium>(folder(), folder(), channel);
    expectPictureComesBack<Source>(folder(), folder(), channel);
}

TEST_F(ShopStore, ListingComesBackWithItsPublisher)
{
    const Sell listing
        = readText<Sell>(R"({"id": 66, "type": "product", "type_id": 0, "price": 1500, "user_id": 88,
        "user": {"id": 88, "name": "Ngono Marie"}})");
    ASSERT_TRUE(listing.user);
    // The user is not saved separately: it has to enter the store with the listing and be found
    // again from it.
    const Sell back = Sell::fromObjectBox(*store, listing.toObjectBox(*store));
    ASSERT_TRUE(back.user);
    expectSameRecord(
        throughItsOwnStore(filePath(u"own"_s), *listing.user,
            [](objectstore::Store &s, const objectbox::User &e) { return User::fromObjectBox(s, e); }),
        *back.user);
}
