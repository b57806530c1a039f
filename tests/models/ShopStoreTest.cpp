#include "ShopTestSupport.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Campaign.h"
#include "database/objectbox/Medium.h"
#include "database/objectbox/Shop.h"
#include "models/Campaign.h"
#include "models/Medium.h"
#include "database/objectbox/StaffTestStore.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/ShopType.h"
#include "support/TempDir.h"

namespace {

class ShopStore : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = openStaffTestStore(path());
    }

    std::vector<objectbox::Shop> stored() const { return store->box<objectbox::Shop>().getAll(); }

    std::shared_ptr<objectstore::Store> store;
};

Shop fixtureShop()
{
    return readJson<Shop>(shopFixture(u"shop.json"_s));
}

// What the store keeps of a shop read from the fixture: no products, collections, options or
// opening days; related records are not stored yet, so their lists come back empty and the
// nested records none.
Shop asStored(Shop shop)
{
    shop.products.clear();
    shop.collections.clear();
    shop.options = Json();
    shop.days.clear();
    shop.types.clear();
    shop.photos = QList<Photo>();
    shop.documents = QList<Photo>();
    shop.categories = QList<Category>();
    shop.receiptHeader = nullptr;
    shop.receiptFooter = nullptr;
    shop.city = nullptr;
    shop.country = nullptr;
    shop.quarter = nullptr;
    shop.zone = nullptr;
    shop.location = nullptr;
    return shop;
}

} // namespace

TEST_F(ShopStore, FixtureComesBackWithEveryStoredValue)
{
    const Shop shop = fixtureShop();
    ASSERT_TRUE(shop.about.isObject());
    shop.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 1u);
    const objectbox::Shop entity = stored().front();
    EXPECT_EQ(entity.uid, u"42");
    EXPECT_EQ(entity.photos, QList<qint64>({ 901 }));
    EXPECT_EQ(entity.types, QList<qint64>({ 4, 9 }));

    EXPECT_EQ(Shop::fromObjectBox(*store, entity), asStored(shop));
    EXPECT_EQ(Shop::fromObjectBoxSimple(*store, entity), asStored(shop));
}

TEST_F(ShopStore, MissingMapsAndListsReadBackFilledIn)
{
    Shop shop;
    shop.id = 5;
    shop.title = u"Awa"_s;
    shop.description = u"Tissus"_s;
    shop.showProfit = true;
    shop.toObjectBox(*store);

    const Shop back = Shop::fromObjectBoxSimple(*store, stored().front());
    EXPECT_EQ(back.label, bothLanguages(Json(u"Awa"_s)));
    EXPECT_EQ(back.about, bothLanguages(Json(u"Tissus"_s)));
    ASSERT_TRUE(back.photos && back.documents && back.categories);
    EXPECT_TRUE(back.photos->isEmpty() && back.documents->isEmpty() && back.categories->isEmpty());
    // The record's own settings travel through the store.
    EXPECT_TRUE(back.showProfit);
    EXPECT_FALSE(back.autoValidate);
}

TEST_F(ShopStore, SavingTwiceKeepsOneShopAndShopsWithoutIdAreAllKept)
{
    Shop shop;
    shop.id = 5;
    shop.title = u"First"_s;
    shop.toObjectBox(*store);
    shop.title = u"Second"_s;
    shop.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().title, u"Second");

    Shop fresh;
    fresh.toObjectBox(*store);
    fresh.toObjectBox(*store);
    const std::vector<objectbox::Shop> all = stored();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[1].uid, all[2].uid);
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
    child.shop = parent;
    parent.shops.append(child);
    parent.toObjectBox(*store);
    ASSERT_EQ(stored().size(), 2u);

    const auto entityOf = [&](const QString &uid) { return *objectbox::getShop(*store, uid); };
    const Shop full = Shop::fromObjectBox(*store, entityOf(u"1"_s));
    ASSERT_EQ(full.shops.size(), 1);
    EXPECT_EQ(full.shops.first().title, u"Child");
    // One level only: the sub-shop's parent is the shop being read, not read again.
    EXPECT_TRUE(full.shops.first().shops.isEmpty());
    EXPECT_TRUE(Shop::fromObjectBoxSimple(*store, entityOf(u"1"_s)).shops.isEmpty());

    const Shop fromChild = Shop::fromObjectBoxSimple(*store, entityOf(u"2"_s));
    ASSERT_TRUE(fromChild.shop);
    EXPECT_EQ(fromChild.shop->title, u"Parent");
}

TEST_F(ShopStore, ParentChainBackToItselfEnds)
{
    Shop shop;
    shop.id = 3;
    shop.shopId = 3;
    shop.toObjectBox(*store);
    const Shop back = Shop::fromObjectBox(*store, stored().front());
    EXPECT_FALSE(back.shop);
}

TEST(ShopStoreKey, KeyThatIsNoWholeNumberIsAFormatErrorOfUid)
{
    for (const QString &uid : { u"abc"_s, u""_s, u"12x"_s }) {
        objectbox::Shop entity;
        entity.uid = uid;
        try {
            Shop::fromObjectBoxValues(entity);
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

    Campaign campaign = readText<Campaign>(
        R"({"id": 7, "title": "Soldes", "description": "Juin", "path": "/p", "url": "https://x", "shop_id": 12,
            "file_id": 3, "info": {"en": "June", "fr": "Juin"}})");
    campaign.toObjectBox(*store);
    campaign.description = u"Juillet"_s;
    const objectbox::Campaign entity = campaign.toObjectBox(*store);
    ASSERT_EQ(store->box<objectbox::Campaign>().count(), 1u);

    const Campaign back = Campaign::fromObjectBox(*store, entity);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.description, u"Juillet");
    EXPECT_EQ(back.fileId, 3);
    EXPECT_TRUE(back.path.isEmpty() && back.url.isEmpty());
    EXPECT_EQ(back.label, bothLanguages(Json(u"Soldes"_s)));
    EXPECT_EQ(back.info, campaign.info);
    ASSERT_TRUE(back.shop);
    EXPECT_EQ(back.shop->title, u"Awa");

    Medium medium;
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
