#include "ProductPageFixture.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Product shopProduct(qint64 id, double price, qint64 userId)
{
    Product p;
    p.id = id;
    p.title = u"Kente cloth"_s;
    p.price = price;
    p.currencyCode = u"XAF"_s;
    p.userId = userId;
    p.status = 1;
    p.photos = QList<Photo>();
    return p;
}

// The product page as the route table opens it, for a buyer and for the
// owner, over a fake server.
class ProductPagesTest : public ProductPageFixture
{
protected:
    void open(const QString &location, QSize size = { 390, 844 }) { openRoute(location, size); }
};

TEST_F(ProductPagesTest, BuyerSeesTheCachedProductRoundedUpAndIsCountedAsAView)
{
    products.addProduct(shopProduct(5, 1250, 3));
    open(u"/products/5"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return products.product().id == 5; }));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(count(u"/api/v3/products/5"_s), 0) << "shown from the cache, nothing asked";
    EXPECT_EQ(count(u"/api/views"_s), 1);
    EXPECT_TRUE(text(u"stagePrice"_s).contains(u"1,300"_s) || text(u"stagePrice"_s).contains(u"1 300"_s)
        || text(u"stagePrice"_s).contains(u"1300"_s))
        << text(u"stagePrice"_s).toStdString();
    EXPECT_FALSE(shown(u"publishSwitch"_s));
    EXPECT_FALSE(shown(u"priceEditor"_s));
    EXPECT_FALSE(shown(u"deleteButton"_s));
}

TEST_F(ProductPagesTest, OwnerEditsThePriceOnTheStageAndInTheList)
{
    context.signedIn = true;
    context.userId = 3;
    products.addProduct(shopProduct(5, 1250, 3));
    open(u"/products/5"_s, { 1440, 900 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return products.product().id == 5; }));
    EXPECT_TRUE(shown(u"publishSwitch"_s));
    EXPECT_TRUE(shown(u"deleteButton"_s));
    // The price editor opens in its sheet.
    QMetaObject::invokeMethod(harness.find(u"priceSheet"_s), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"priceEditor"_s); }));

    QMetaObject::invokeMethod(harness.item(u"priceField"_s), "selectAll");
    ASSERT_TRUE(harness.type(u"priceField"_s, u"2000"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return products.product().price == 2000; }));
    EXPECT_EQ(products.products().constFirst().price, 2000) << "the list shows the edit at once";
    EXPECT_TRUE(text(u"stagePrice"_s).contains(u"000"_s)) << text(u"stagePrice"_s).toStdString();
    QTest::qWait(50);
    EXPECT_EQ(count(u"/api/views"_s), 0) << "an owner's open is no view";
}

TEST_F(ProductPagesTest, ARefusedLoadShowsTheErrorWithAWayBack)
{
    server.on("GET", u"/api/v3/products/8"_s, FakeReply::error(404, u"Not found"_s));
    open(u"/products/8"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(u"productError"_s); }));
    EXPECT_FALSE(shown(u"productLoading"_s));
    EXPECT_TRUE(shown(u"errorBack"_s));
    EXPECT_EQ(count(u"/api/v3/products/8"_s), 1);
}

} // namespace
