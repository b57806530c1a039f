/*
 * Each test opens a product route over a fake server, then checks three things against each other:
 * the items on screen, the product controller's state and the requests the server received. A
 * cached product must be added before its route is opened, and fake replies must be registered
 * before the page asks for them. Pages settle through the event loop, so expected results are
 * polled for, while the absence of a request is checked after another event or a short wait.
 */
#include "ProductPageFixture.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The last argument decides who owns the product: a test signed in with the same user id gets the
// owner's controls, any other viewer the buyer's page.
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
    // The view request is the one awaited here; only once it has arrived does a count of zero for
    // the product itself mean something.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(count(u"/api/v3/products/5"_s), 0) << "shown from the cache, nothing asked";
    EXPECT_EQ(count(u"/api/views"_s), 1);
    // 1250 is shown as 1300, and the grouping mark may vary, so three spellings pass.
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

    // With the old price selected, typing replaces it; otherwise the new digits would join those
    // of 1250.
    QMetaObject::invokeMethod(harness.item(u"priceField"_s), "selectAll");
    ASSERT_TRUE(harness.type(u"priceField"_s, u"2000"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return products.product().price == 2000; }));
    EXPECT_EQ(products.products().constFirst().price, 2000) << "the list shows the edit at once";
    EXPECT_TRUE(text(u"stagePrice"_s).contains(u"000"_s)) << text(u"stagePrice"_s).toStdString();
    // A request that should not come cannot be waited for, so a late one gets 50 ms to show up.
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

// A page of `count` products from `first` on, with more to come.
QByteArray productPage(int first, int count)
{
    // productPage(21, 20) gives ids 21 to 40 and a "to" of 40, below the total of 100. Rows must
    // hold no %2 or %3, since the chained arg() calls would fill them too.
    QStringList rows;
    for (int id = first; id < first + count; ++id)
        rows << u"{\"id\":%1,\"title\":\"Item %1\",\"price\":100}"_s.arg(id);
    return u"{\"data\":[%1],\"meta\":{\"per_page\":%2,\"current_page\":1,\"to\":%3,\"total\":100}}"_s
        .arg(rows.join(u','))
        .arg(count)
        .arg(first + count - 1)
        .toUtf8();
}

TEST_F(ProductPagesTest, EveryPageOfASectionsListCarriesTheSectionAndTheShop)
{
    server.on("GET", u"/api/v3/products"_s, FakeReply::json(productPage(1, 20)));
    server.on("GET", u"/api/v3/products"_s, FakeReply::json(productPage(21, 20)));
    open(u"/products?shopId=12&section=top"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return products.products().size() == 20 && !products.loading(); }));
    QQuickItem *grid = harness.item(u"productsList"_s);
    ASSERT_NE(grid, nullptr);
    // Until the content is taller than the view there is no end to scroll to.
    WAIT_FOR(grid->property("contentHeight").toReal() > grid->height());
    grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
    // Setting contentY from code is no user movement, so Flickable does not emit this signal by
    // itself.
    QMetaObject::invokeMethod(grid, "movementEnded");
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(u"/api/v3/products"_s) == 2; }));
    for (const FakeRequest &r : server.requests()) {
        if (r.path != u"/api/v3/products"_s)
            continue;
        EXPECT_EQ(r.queryValue(u"section"_s), u"top"_s);
        EXPECT_EQ(r.queryValue(u"shop"_s), u"12"_s);
    }

    // A shop that is no number asks for nothing.
    server.reset();
    // The controller has been through the first list, so its paging is set back before the second
    // open.
    products.setPagination(ProductController::freshPagination());
    open(u"/products?shopId=twelve"_s);
    QTest::qWait(50);
    EXPECT_EQ(count(u"/api/v3/products"_s), 0);
}

} // namespace
