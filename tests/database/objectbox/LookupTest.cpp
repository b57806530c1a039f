/*
 * Checks the lookups that fetch records by key, code, parent id or list of ids, without paging.
 * Each test puts its own records into the typed boxes and then asks for them, mostly with near
 * misses as well: another case, a leading space, another shop or branch, swapped ids. Single
 * lookups answer with an optional, lists with a vector, in store order where the tests look at it.
 * The administrators come from a task, so only their results go through settle.
 */
#include "ServiceTestStore.h"

#include <gtest/gtest.h>

using namespace objectbox;

class LookupTest : public ServiceTest
{
};

TEST_F(LookupTest, ReferenceListsShareShopZeroExceptBranchesAndStaff)
{
    // Shop 0 is stored between the other two, so the order expected below is that of the puts and
    // not that of the shop numbers.
    for (std::int64_t shop : { 1, 0, 2 }) {
        Feature f;
        f.uid = QStringLiteral("f%1").arg(shop);
        f.shopId = shop;
        box().featureBox.put(f);
        Category c;
        c.uid = QStringLiteral("c%1").arg(shop);
        c.shopId = shop;
        box().categoryBox.put(c);
        Source s;
        s.uid = QStringLiteral("s%1").arg(shop);
        s.shopId = shop;
        box().sourceBox.put(s);
        Warehouse w;
        w.uid = QStringLiteral("w%1").arg(shop);
        w.shopId = shop;
        box().warehouseBox.put(w);
        Administrator a;
        a.uid = shop;
        a.shopId = shop;
        box().administratorBox.put(a);
    }
    const auto features = box().getFeaturesByShop(1);
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[0].uid, u"f1");
    EXPECT_EQ(features[1].uid, u"f0");
    // Shop 2 gets its own category and the one of shop 0. Branches and staff have no such sharing:
    // shop 3, which has none, gets nothing, although shop 0 has one of each.
    EXPECT_EQ(box().getCategoriesByShop(2).size(), 2u);
    EXPECT_EQ(box().getSourcesByShop(3).size(), 1u); // the shared one only
    ASSERT_EQ(box().getWarehouses(1).size(), 1u);
    EXPECT_EQ(box().getWarehouses(3).size(), 0u);
    const auto staff = settle(box().getAdministrators(1));
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].shopId, 1);
    EXPECT_TRUE(settle(box().getAdministrators(3)).empty());
}

TEST_F(LookupTest, StockByCodeNeedsALevelAboveZeroTheExactTextAndTheBranch)
{
    auto put
        = [&](const char *uid, const char *code, const char *sku, std::int64_t level, std::int64_t branch) {
              Stock s;
              s.uid = QString::fromLatin1(uid);
              s.code = QString::fromLatin1(code);
              s.sku = QString::fromLatin1(sku);
              s.level = level;
              s.warehouseId = branch;
              s.shopId = 1;
              box().stockBox.put(s);
          };
    // The first row has level 0 and must be found neither by its code nor by its SKU; level 1 is
    // already enough for the second.
    put("empty", "111", "WAX-1", 0, 4);
    put("full", "222", "WAX-2", 1, 4);
    put("other", "333", "WAX-3", 5, 7);
    // Turns a miss into the text none, so a hit and a miss are compared the same way and no empty
    // optional is dereferenced.
    auto any = [&](const char *code) {
        const auto found = box().getStockByShopAndSKU(1, QString::fromLatin1(code));
        return found ? found->uid : QStringLiteral("none");
    };
    EXPECT_EQ(any("111"), u"none");
    EXPECT_EQ(any("WAX-1"), u"none");
    EXPECT_EQ(any("222"), u"full");
    EXPECT_EQ(any("WAX-2"), u"full");
    EXPECT_EQ(any("wax-2"), u"none");
    EXPECT_EQ(any(" 222"), u"none");
    EXPECT_EQ(any("333"), u"other");
    EXPECT_FALSE(box().getStockByShopAndSKU(2, QStringLiteral("222")));

    // Stock other is in branch 7. It is refused for the list { 4 } and found once 7 is in the
    // list.
    EXPECT_FALSE(box().getStockByShopSKUAndWarehouse(1, QStringLiteral("333"), { 4 }));
    const auto inBranch = box().getStockByShopSKUAndWarehouse(1, QStringLiteral("333"), { 4, 7 });
    ASSERT_TRUE(inBranch);
    EXPECT_EQ(inBranch->uid, u"other");
}

TEST_F(LookupTest, CountriesByServerIdAndCode)
{
    Country c;
    c.uid = 221;
    c.code = QStringLiteral("SN");
    box().countryBox.put(c);
    ASSERT_TRUE(box().getCountry(221));
    EXPECT_EQ(box().getCountry(221)->code, u"SN");
    EXPECT_FALSE(box().getCountry(225));
    ASSERT_TRUE(box().getCountryFromCode(QStringLiteral("SN")));
    EXPECT_FALSE(box().getCountryFromCode(QStringLiteral("sn")));
}

TEST_F(LookupTest, OneRecordByKeyComparesTheWholeTextWithCase)
{
    for (const char *uid : { "12", "" }) {
        Product p;
        p.uid = QString::fromLatin1(uid);
        box().productBox.put(p);
    }
    SaleOrder order;
    order.reference = QStringLiteral("Ref-1");
    box().orderBox.put(order);
    Expense expense;
    expense.reference_number = QStringLiteral("EXP-1");
    box().expenseBox.put(expense);

    EXPECT_TRUE(box().getProduct(QStringLiteral("12")));
    EXPECT_FALSE(box().getProduct(QStringLiteral(" 12")));
    EXPECT_FALSE(box().getProduct(QStringLiteral("0")));
    ASSERT_TRUE(box().getProduct(QString()));
    EXPECT_TRUE(box().getProduct(QString())->uid.isEmpty());
    EXPECT_TRUE(box().getOrder(QStringLiteral("Ref-1")));
    EXPECT_FALSE(box().getOrder(QStringLiteral("ref-1")));
    EXPECT_TRUE(box().getExpense(QStringLiteral("EXP-1")));
    EXPECT_FALSE(box().getExpense(QStringLiteral("exp-1")));
    // Key 12 belongs to a product; no customer is stored, so the same text finds nothing among
    // customers.
    EXPECT_FALSE(box().getCustomer(QStringLiteral("12")));

    // A plain key may be shared: one of them comes back.
    for (int i = 0; i < 2; ++i) {
        Return r;
        r.uid = QStringLiteral("5");
        box().returnBox.put(r);
    }
    ASSERT_TRUE(box().getReturn(QStringLiteral("5")));
    // The second put did not replace the first: the list lookup returns both records where the
    // single one had to pick.
    EXPECT_EQ(box().getReturnsFromIds({ QStringLiteral("5") }).size(), 2u);
}

TEST_F(LookupTest, AnOrderLineIsTheSameLineBySameStockOrSameItemAndBranch)
{
    OrderProduct line;
    line.reference = QStringLiteral("R");
    line.type = QStringLiteral("product");
    line.typeId = 9;
    line.stockId = 5;
    line.warehouseId = 2;
    box().orderProductBox.put(line);
    OrderProduct withoutStock;
    withoutStock.reference = QStringLiteral("R");
    withoutStock.type = QStringLiteral("variant");
    withoutStock.typeId = 4;
    withoutStock.warehouseId = 2;
    box().orderProductBox.put(withoutStock);

    // Built after the puts, because the store ids copied into it are only set by them. A call
    // matches on the same order plus either the stock or the type, item and branch together. Stock
    // 5 finds the line although type, item and branch all differ; stock 8 falls back on product 9
    // in branch 2, and branch 3 finds nothing. Order S fails even with everything else equal.
    const struct
    {
        const char *name;
        const char *reference;
        const char *type;
        std::int64_t typeId, stockId, branch;
        std::optional<std::int64_t> expected; // store id
    } cases[] = {
        { "same stock", "R", "variant", 3, 5, 7, line.id },
        { "same item and branch", "R", "product", 9, 8, 2, line.id },
        { "same item, other branch", "R", "product", 9, 8, 3, std::nullopt },
        { "another order", "S", "product", 9, 5, 2, std::nullopt },
        // Stock 0 is "no stock": another stock-less line is not this one.
        { "no stock, other item", "R", "variant", 6, 0, 2, std::nullopt },
        { "no stock, same item", "R", "variant", 4, 0, 2, withoutStock.id },
    };
    for (const auto &c : cases) {
        const auto found = box().getOrderProduct(
            QString::fromLatin1(c.reference), QString::fromLatin1(c.type), c.typeId, c.stockId, c.branch);
        EXPECT_EQ(found ? found->id : std::nullopt, c.expected) << c.name;
    }
}

TEST_F(LookupTest, LinesAndLinkRowsByTheirKeys)
{
    // The two lines of R have the same type and item. Both are kept, so a put does not replace an
    // equal line of the same order.
    for (const char *reference : { "R", "R", "S" }) {
        DeliveryProduct d;
        d.reference = QString::fromLatin1(reference);
        d.type = QStringLiteral("product");
        d.typeId = 1;
        box().deliveryProductBox.put(d);
        PurchaseProduct p;
        p.reference = d.reference;
        p.type = d.type;
        p.typeId = 1;
        box().purchaseProductBox.put(p);
    }
    EXPECT_EQ(box().getDeliveryProducts(QStringLiteral("R")).size(), 2u);
    EXPECT_EQ(box().getPurchaseProducts(QStringLiteral("S")).size(), 1u);
    EXPECT_TRUE(box().getDeliveryProduct(QStringLiteral("S"), QStringLiteral("product"), 1));
    EXPECT_FALSE(box().getDeliveryProduct(QStringLiteral("S"), QStringLiteral("Product"), 1));
    EXPECT_FALSE(box().getPurchaseProduct(QStringLiteral("S"), QStringLiteral("product"), 2));
    EXPECT_TRUE(box().getOrderProducts(QStringLiteral("R")).empty());

    // The row with variant 3 is stored first, so a lookup that took 0 to mean any variant could
    // return it instead of the row with 0.
    for (std::int64_t variant : { 3, 0 }) {
        ProductAttributeValue v;
        v.uid = QStringLiteral("pav%1").arg(variant);
        v.attributeId = 1;
        v.productId = 2;
        v.variantId = variant;
        box().productAttributeValueBox.put(v);
    }
    const auto plain = box().getProductAttributeValueType(1, 2, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->variantId, 0);
    // A variant without a row of its own does not fall back on the row with variant 0.
    EXPECT_FALSE(box().getProductAttributeValueType(1, 2, 4));

    ProductCollectionVariant link;
    link.uid = QStringLiteral("l");
    link.collectionId = 7;
    link.productId = 8;
    box().productCollectionVariantBox.put(link);
    EXPECT_TRUE(box().getProductCollectionVariant(7, 8));
    EXPECT_FALSE(box().getProductCollectionVariant(8, 7));

    ProductFeatureValue feature;
    feature.uid = QStringLiteral("pfv");
    feature.type = QStringLiteral("variant");
    feature.typeId = 3;
    box().productFeatureValueBox.put(feature);
    EXPECT_TRUE(box().getProductFeatureValueType(QStringLiteral("variant"), 3));
    EXPECT_FALSE(box().getProductFeatureValueType(QStringLiteral("product"), 3));
}

TEST_F(LookupTest, IdListsGiveStoreOrderEachMatchOnceAndSkipTheMissing)
{
    // Uid, name and path are derived from the same text, n9 and /tmp/9 for 9, so each lookup below
    // can be traced to its photo.
    for (const char *uid : { "4", "9", "Ab" }) {
        Photo p;
        p.uid = QString::fromLatin1(uid);
        p.name = QStringLiteral("n") + p.uid;
        p.path = QStringLiteral("/tmp/") + p.uid;
        box().photoBox.put(p);
    }
    auto uids = [](const std::vector<Photo> &photos) {
        QStringList out;
        for (const Photo &p : photos)
            out.append(p.uid);
        return out;
    };
    EXPECT_EQ(uids(box().getPhotos({ QStringLiteral("9"), QStringLiteral("4") })),
        (QStringList { QStringLiteral("4"), QStringLiteral("9") }));
    // Asking twice for 9 gives it once, and 77, which is not stored, leaves no gap or error.
    EXPECT_EQ(uids(box().getPhotos({ QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("77") })),
        QStringList { QStringLiteral("9") });
    EXPECT_TRUE(box().getPhotos({ QStringLiteral("ab") }).empty());
    EXPECT_TRUE(box().getPhotos({}).empty());
    EXPECT_EQ(uids(box().getPhotosByName({ QStringLiteral("nAb") })), QStringList { QStringLiteral("Ab") });
    EXPECT_EQ(
        uids(box().getUnsavedPhotos({ QStringLiteral("/tmp/4") })), QStringList { QStringLiteral("4") });

    // An order's deliveries are found by their server ids.
    for (std::int64_t serverId : { 30, 10 }) {
        Delivery d;
        d.reference = QStringLiteral("D%1").arg(serverId);
        // The server id is kept in localId, and that field is what getDeliveriesFromIds searches,
        // not the reference.
        d.localId = serverId;
        box().deliveryBox.put(d);
    }
    const auto deliveries = box().getDeliveriesFromIds({ 10, 30, 50 });
    ASSERT_EQ(deliveries.size(), 2u);
    // 30 was stored before 10, so it comes first although 10 is asked for first; 50 is skipped.
    EXPECT_EQ(deliveries[0].reference, u"D30");
    EXPECT_TRUE(box().getDeliveriesFromIds({}).empty());
}

TEST_F(LookupTest, ChildrenByTheirParentId)
{
    for (std::int64_t parent : { 5, 5, 6 }) {
        Variant v;
        // The count is read before the put, giving v0, v1 and v2, so the children of one parent do
        // not share a uid.
        v.uid = QStringLiteral("v%1").arg(box().variantBox.count());
        v.productId = parent;
        box().variantBox.put(v);
        PromotionItem item;
        item.uid = v.uid;
        item.promotionId = parent;
        box().promotionItemBox.put(item);
        FeatureValue value;
        value.uid = v.uid;
        value.featureId = parent;
        box().featureValueBox.put(value);
    }
    EXPECT_EQ(box().getProductVariants(5).size(), 2u);
    EXPECT_EQ(box().getFeatureValuesById(6).size(), 1u);
    EXPECT_TRUE(box().getAttributeValuesById(5).empty());
    EXPECT_EQ(box().getPromotionItems(QStringLiteral("5")).size(), 2u);
    // This lookup takes its parent as text. 5a is not read as 5, which would have found two items.
    EXPECT_TRUE(box().getPromotionItems(QStringLiteral("5a")).empty());
    EXPECT_TRUE(box().getPromotionItems(QString()).empty());
}
