#include "ProductPageFixture.h"
#include "app/ProgramServiceList.h"
#include "core/format/ShownText.h"
#include "platform/ProgramServices.h"
#include "support/Frames.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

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

// The longest the UI thread went without turning its event loop, from the
// meter's making to stop(): a 5 ms timer notes how late each tick comes.
class LongestPause
{
public:
    LongestPause()
    {
        m_ticks.setInterval(5);
        QObject::connect(
            &m_ticks, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_ticks.start();
    }
    qint64 stop()
    {
        m_ticks.stop();
        m_longest = std::max(m_longest, m_since.elapsed());
        return m_longest;
    }

private:
    QElapsedTimer m_since;
    QTimer m_ticks;
    qint64 m_longest = 0;
};

// The product page as the route table opens it, for a buyer and for the
// owner, over a fake server.
class ProductPagesTest : public ProductPageFixture
{
protected:
    void open(const QString &location, QSize size = { 390, 844 }) { openRoute(location, size); }
};

TEST_F(ProductPagesTest, BuyerSeesTheCachedProductAsChargedAndIsCountedAsAView)
{
    products.addProduct(shopProduct(5, 1250, 3));
    open(u"/products/5"_s);
    ASSERT_TRUE(waits::until([&] { return products.product().id == 5; }));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(count(u"/api/v3/products/5"_s), 0) << "shown from the cache, nothing asked";
    EXPECT_EQ(count(u"/api/views"_s), 1);
    EXPECT_TRUE(text(u"stagePrice"_s).contains(u"1,250"_s) || text(u"stagePrice"_s).contains(u"1 250"_s)
        || text(u"stagePrice"_s).contains(u"1250"_s))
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
    ASSERT_TRUE(waits::until([&] { return products.product().id == 5; }));
    EXPECT_TRUE(shown(u"publishSwitch"_s));
    EXPECT_TRUE(shown(u"deleteButton"_s));
    // The price editor opens in its sheet.
    QMetaObject::invokeMethod(harness.find(u"priceSheet"_s), "open");
    ASSERT_TRUE(waits::until([&] { return shown(u"priceEditor"_s); }));

    QMetaObject::invokeMethod(harness.item(u"priceField"_s), "selectAll");
    ASSERT_TRUE(harness.type(u"priceField"_s, u"2000"_s));
    ASSERT_TRUE(waits::until([&] { return products.product().price == 2000; }));
    EXPECT_EQ(products.products().constFirst().price, 2000) << "the list shows the edit at once";
    EXPECT_TRUE(text(u"stagePrice"_s).contains(u"000"_s)) << text(u"stagePrice"_s).toStdString();
    WAIT_FOR(nothingInFlight());
    EXPECT_EQ(count(u"/api/views"_s), 0) << "an owner's open is no view";
}

// The owner's "Delete" asks first; "Confirm" deletes the product once.
TEST_F(ProductPagesTest, TheOwnersDeleteAsksFirstThenDeletesOnce)
{
    server.on("DELETE", u"/api/v3/products/5"_s, FakeReply::json("{}"));
    context.signedIn = true;
    context.userId = 3;
    products.addProduct(shopProduct(5, 1250, 3));
    open(u"/products/5"_s);
    WAIT_FOR(shown(u"deleteButton"_s));
    ASSERT_TRUE(harness.click(u"deleteButton"_s));
    const auto dialog = [&] { return harness.find(u"confirmDelete"_s); };
    WAIT_FOR(dialog() && dialog()->property("opened").toBool());
    EXPECT_TRUE(shown(u"confirmButton"_s));
    EXPECT_EQ(server.requestsTo("DELETE", u"/api/v3/products/5"_s).size(), 0)
        << "nothing deleted before Confirm";
    ASSERT_TRUE(harness.click(u"confirmButton"_s));
    WAIT_EQ(server.requestsTo("DELETE", u"/api/v3/products/5"_s).size(), 1);
}

TEST_F(ProductPagesTest, ARefusedLoadShowsTheErrorWithAWayBack)
{
    server.on("GET", u"/api/v3/products/8"_s, FakeReply::error(404, u"Not found"_s));
    open(u"/products/8"_s);
    ASSERT_TRUE(waits::until([&] { return shown(u"productError"_s); }));
    EXPECT_FALSE(shown(u"productLoading"_s));
    EXPECT_TRUE(shown(u"errorBack"_s));
    EXPECT_EQ(count(u"/api/v3/products/8"_s), 1);
}

// A product of a 100,000-character title and a 1 MB description: the page
// opens without a long frame, for a buyer and for its owner, and gives its
// texts no more than a screenful to lay out. The longest pause of the UI
// thread while it opens is printed; run it alone for the figure:
//   build/tests/features/catalogue/pages/quorvel_product_pages_tests \
//     --gtest_filter='*AHugeProductOpensWithoutALongFrame*'
TEST_F(ProductPagesTest, AHugeProductOpensWithoutALongFrame)
{
    Product huge = shopProduct(5, 1250, 3);
    huge.title = u"Savon "_s + QString(100000, u'x');
    huge.description = u"Pur beurre de karité #bio "_s + QString(1024 * 1024, u'y');
    for (const bool owner : { false, true }) {
        SCOPED_TRACE(owner ? "the owner" : "a buyer");
        context.signedIn = owner;
        context.userId = owner ? 3 : 0;
        products.addProduct(huge);
        LongestPause pauses;
        open(u"/products/5"_s);
        ASSERT_TRUE(waits::until([&] { return products.product().id == 5; }));
        const QString stageText = owner ? u"stageTitle"_s : u"stageBuyerTitle"_s;
        WAIT_FOR(shown(stageText));
        // A few frames after the page shows, as a person would look at it.
        for (int frame = 0; frame < 5; ++frame)
            ASSERT_TRUE(nextFrame(harness.window()));
        const qint64 longestPause = pauses.stop();
        std::printf("%s: longest UI pause opening the product %lld ms\n", owner ? "owner" : "buyer",
            static_cast<long long>(longestPause));
        RecordProperty(owner ? "owner_longest_pause_ms" : "buyer_longest_pause_ms", int(longestPause));
        // A bound far above a healthy frame (tens of ms), far below the
        // seconds the whole texts took.
        EXPECT_LT(longestPause, 1000);
        // What the page's texts lay out.
        qsizetype most = 0;
        for (QQuickItem *item : harness.root()->findChildren<QQuickItem *>())
            if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
                most = std::max(most, item->property("text").toString().size());
        EXPECT_LE(most, 4 * shown::kScreenfulChars);
    }
}

// The owner's editor over a 1 MB description: it opens without a long
// frame, with a page of the text in its field and the way to the others,
// and an edit on one page keeps every other page: the save sends the whole
// text, edited.
TEST_F(ProductPagesTest, TheOwnersEditorTakesAHugeDescriptionAPageAtATimeAndSavesItWhole)
{
    server.on("POST", u"/api/v3/products"_s, FakeReply::json(R"({"id":5,"title":"Savon","price":1250})"));
    Product huge = shopProduct(5, 1250, 3);
    huge.title = u"Savon"_s;
    huge.description = u"Pur beurre de karité #bio "_s + QString(1024 * 1024, u'y');
    const QString whole = huge.description;
    context.signedIn = true;
    context.userId = 3;
    products.addProduct(huge);
    open(u"/products/5"_s);
    WAIT_FOR(shown(u"stageDescription"_s));
    const auto field = [&] { return qobject_cast<QQuickItem *>(harness.find(u"input_description"_s)); };

    LongestPause pauses;
    QMetaObject::invokeMethod(harness.find(u"stageDescription"_s), "open");
    WAIT_FOR(field() && field()->isVisible());
    for (int frame = 0; frame < 5; ++frame)
        ASSERT_TRUE(nextFrame(harness.window()));
    const qint64 longestPause = pauses.stop();
    std::printf("owner: longest UI pause opening the description's editor %lld ms\n",
        static_cast<long long>(longestPause));
    EXPECT_LT(longestPause, 1000);

    const QString first = field()->property("text").toString();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LE(first.size(), shown::kScreenfulChars);
    EXPECT_TRUE(whole.startsWith(first));
    const QString place = harness.find(u"pageOf_description"_s)->property("text").toString();
    EXPECT_TRUE(place.startsWith(u"1 of "_s) && place != u"1 of 1"_s) << place.toStdString();

    // An edit of the first page: the rest of the text stays behind it.
    ASSERT_TRUE(harness.type(u"input_description"_s, u"Z"_s));
    const QString edited = field()->property("text").toString();
    ASSERT_EQ(edited.size(), first.size() + 1);
    EXPECT_EQ(products.product().description, edited + whole.mid(first.size()));

    // The next page shows what follows, and the whole text is saved.
    ASSERT_TRUE(harness.click(u"nextPage_description"_s));
    WAIT_FOR(field()->property("text").toString() != edited);
    const QString second = field()->property("text").toString();
    EXPECT_TRUE(whole.mid(first.size()).startsWith(second));
    EXPECT_TRUE(harness.find(u"pageOf_description"_s)->property("text").toString().startsWith(u"2 of "_s));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(harness.window(), &escape);
    WAIT_FOR(!field());
    ASSERT_TRUE(harness.click(u"saveButton"_s));
    WAIT_EQ(server.requestsTo("POST", u"/api/v3/products"_s).size(), 1);
    const FakeRequest sent = server.requestsTo("POST", u"/api/v3/products"_s).first();
    ASSERT_NE(sent.part("description"), nullptr);
    EXPECT_EQ(QString::fromUtf8(sent.part("description")->data), edited + whole.mid(first.size()));
}

// A tap on a product card makes it the current product and opens its quick
// view: the details page in its sheet form, with the photo and variant
// buttons and the save button for whoever may edit it, the buy row for
// anybody. Its save posts the product shown.
TEST_F(ProductPagesTest, TheQuickViewIsTheDetailsPageInItsSheetAndSavesTheProduct)
{
    server.on(
        "POST", u"/api/v3/products"_s, FakeReply::json(R"({"id":40,"type":"product","type_id":12,"shop_id":9,
            "sellable":{"id":12,"title":"Kente cloth","price":1250,"shop_id":9}})"));
    for (const bool owner : { true, false }) {
        SCOPED_TRACE(owner ? "the owner" : "a buyer");
        if (owner)
            context.signInAsAdmin(3, 9, { u"create-Product"_s, u"edit-Product"_s });
        else
            context.signedIn = false;
        products.setProduct(Product());
        // The navigator the sheet listens to, for this window alone.
        Router router({}, [](const QString &) { return true; });
        Router *const before = Router::instance();
        Router::setInstance(&router);
        const auto restore = qScopeGuard([before] { Router::setInstance(before); });
        QmlHarness cards;
        ProgramServices::handTo(cards.engine(), programServices());
        ASSERT_TRUE(cards.load(QmlHarness::module(u"Tiles/ProductTileWidget.qml"_s),
            { { u"product"_s, QVariant::fromValue(kenteCloth(12, 3, true)) } }, QSize(390, 844)))
            << cards.errors().toStdString();
        ASSERT_TRUE(cards.click(u"productTextArea"_s));
        // The sheet is made over the card's window.
        const auto sheetOf
            = [&] { return cards.window()->contentItem()->findChild<QObject *>(u"productQuickView"_s); };
        WAIT_FOR(sheetOf() && sheetOf()->property("opened").toBool());
        EXPECT_EQ(products.product().id, 12) << "the tapped product is the current one";
        EXPECT_EQ(sheetOf()->property("title").toString(), u"Kente cloth"_s);
        QQuickItem *details = qobject_cast<QQuickItem *>(cards.find(u"productDetailsPage"_s));
        ASSERT_NE(details, nullptr);
        EXPECT_TRUE(details->property("inSheet").toBool());
        const auto shownIn = [&](const QString &name) {
            QQuickItem *i = qobject_cast<QQuickItem *>(cards.find(name));
            return i && i->isVisible();
        };
        WAIT_FOR(shownIn(u"addToCartButton"_s));
        EXPECT_EQ(shownIn(u"addPhotoButton"_s), owner);
        EXPECT_EQ(shownIn(u"variantsButton"_s), owner);
        EXPECT_EQ(shownIn(u"quickViewSave"_s), owner);
        if (!owner) {
            // Escape puts the sheet away, as its back arrow does.
            QTest::keyClick(cards.window(), Qt::Key_Escape);
            WAIT_FOR(sheetOf() == nullptr || !sheetOf()->property("visible").toBool());
            ASSERT_TRUE(cards.click(u"productTextArea"_s));
            WAIT_FOR(sheetOf() && sheetOf()->property("opened").toBool());
            // A page opened from inside the sheet ("Place Order" leads to the
            // order) shows once the sheet is gone: it stayed over the order.
            router.to(u"/cart"_s);
            WAIT_FOR(sheetOf() == nullptr || !sheetOf()->property("visible").toBool());
            continue;
        }
        // The photo manager opens from the sheet's own button.
        ASSERT_TRUE(cards.click(qobject_cast<QQuickItem *>(cards.find(u"addPhotoButton"_s))));
        WAIT_FOR(cards.find(u"productPhotosManager"_s) != nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(cards.find(u"quickViewSave"_s), "clicked"));
        WAIT_EQ(count(u"/api/v3/products"_s), 1);
        const QList<FakeRequest> sends = server.requestsTo("POST", u"/api/v3/products"_s);
        ASSERT_FALSE(sends.isEmpty());
        const FakeRequest &sent = sends.last();
        ASSERT_NE(sent.part("id"), nullptr);
        EXPECT_EQ(sent.part("id")->data, "12");
        ASSERT_NE(sent.part("with_sell"), nullptr);
        EXPECT_EQ(sent.part("with_sell")->data, "true");
    }
}

// Pulling the product down past the spinner asks the server for it anew,
// while the page keeps showing it.
TEST_F(ProductPagesTest, PullingThePageDownLoadsTheProductAgain)
{
    server.on("GET", u"/api/v3/products/5"_s,
        FakeReply::json(R"({"id":5,"title":"Kente cloth, new","price":1250})"));
    products.addProduct(shopProduct(5, 1250, 3));
    open(u"/products/5"_s);
    WAIT_EQ(products.product().id, 5);
    EXPECT_EQ(count(u"/api/v3/products/5"_s), 0);
    QQuickItem *scroller = harness.item(u"productScroller"_s);
    ASSERT_NE(scroller, nullptr);
    WAIT_FOR(scroller->isVisible() && scroller->height() > 0);
    const QPoint from = scroller->mapToScene(QPointF(scroller->width() / 2, 100)).toPoint();
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(harness.window(), from + QPoint(0, step * 15), 10);
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, from + QPoint(0, 300), 10);
    WAIT_EQ(count(u"/api/v3/products/5"_s), 1);
    WAIT_EQ(products.product().title, u"Kente cloth, new"_s);
    EXPECT_TRUE(shown(u"productScroller"_s)) << "the page stays while it reloads";
}

// The section of the route names the list.
TEST_F(ProductPagesTest, TheListIsTitledByItsSection)
{
    server.on("GET", u"/api/v3/products"_s, FakeReply::json(R"({"data":[],"meta":{"to":0}})"));
    const struct
    {
        const char *location, *title;
    } table[] = {
        { "/products?section=top", "Top Products" },
        { "/products?section=popular", "Popular Products" },
        { "/products?section=promotion", "Promotions" },
        { "/products?section=other", "Products" },
        { "/products", "Products" },
    };
    for (const auto &row : table) {
        open(QString::fromUtf8(row.location));
        EXPECT_EQ(text(u"productsTitle"_s), QString::fromUtf8(row.title)) << row.location;
    }
}

// A web page answered for the list: the person is told the answer could not
// be read, not left before an empty list.
TEST_F(ProductPagesTest, AListAnsweredWithAWebPageSaysItCouldNotBeRead)
{
    FakeReply html = FakeReply::text("<!DOCTYPE html><html><body>Welcome to our shop</body></html>");
    html.contentType = "text/html";
    server.on("GET", u"/api/v3/products"_s, html);
    MessageService &bars = *MessageService::instance();
    bars.reset();
    open(u"/products?section=top"_s);
    // The bar said of this reply: a bar an earlier case's late work left
    // may stand beside it.
    const auto said = [&bars] {
        for (int row = 0; row < bars.rowCount(); ++row)
            if (bars.data(bars.index(row), MessageService::MessageRole).toString()
                == u"The service answered something this program cannot read"_s)
                return true;
        return false;
    };
    WAIT_EQ(count(u"/api/v3/products"_s), 1);
    WAIT_FOR(said());
    EXPECT_TRUE(products.products().isEmpty());
}

// A page of `count` products from `first` on, with more to come.
QByteArray productPage(int first, int count)
{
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
    ASSERT_TRUE(waits::until([&] { return products.products().size() == 20 && !products.loading(); }));
    QQuickItem *grid = harness.item(u"productsList"_s);
    ASSERT_NE(grid, nullptr);
    WAIT_FOR(grid->property("contentHeight").toReal() > grid->height());
    grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
    QMetaObject::invokeMethod(grid, "movementEnded");
    ASSERT_TRUE(waits::until([&] { return count(u"/api/v3/products"_s) == 2; }));
    for (const FakeRequest &r : server.requests()) {
        if (r.path != u"/api/v3/products"_s)
            continue;
        EXPECT_EQ(r.queryValue(u"section"_s), u"top"_s);
        EXPECT_EQ(r.queryValue(u"shop"_s), u"12"_s);
    }

    // A shop that is no number asks for nothing.
    server.reset();
    products.setPagination(ProductController::freshPagination());
    open(u"/products?shopId=twelve"_s);
    WAIT_FOR(nothingInFlight());
    EXPECT_EQ(count(u"/api/v3/products"_s), 0);
}

} // namespace
