#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/listings/controllers/SellController.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/tiles/CategoryChooser.h"
#include "widgets/tiles/WishListPicker.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Product product(qint64 id)
{
    Product p;
    p.id = id;
    p.title = u"Produit %1"_s.arg(id);
    return p;
}

// A listing that offers the product `id`.
Sell offering(qint64 id)
{
    Sell s;
    s.id = id;
    s.type = u"product"_s;
    s.product = product(id);
    return s;
}

Category category(qint64 id, std::optional<qint64> parent, qint64 children = 0)
{
    Category c;
    c.id = id;
    c.parentId = parent;
    c.name = u"C%1"_s.arg(id);
    c.childrenCount = children;
    return c;
}

QByteArray categoryPage(const QList<Category> &rows)
{
    Json data = Json::array();
    for (const Category &c : rows)
        data.append(c.toJson());
    return "{\"data\": " + data.dump() + "}";
}

QList<qint64> ids(const QList<Category> &categories)
{
    QList<qint64> out;
    for (const Category &c : categories)
        out.append(c.id.value_or(0));
    return out;
}

class PickersTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        shownBefore = MessageService::instance()->rowCount();
    }
    // The message bars shown since the test began.
    QStringList shownMessages() const
    {
        MessageService *messages = MessageService::instance();
        QStringList out;
        for (int i = shownBefore; i < messages->rowCount(); ++i)
            out.append(messages->data(messages->index(i), MessageService::MessageRole).toString());
        return out;
    }
    int shownBefore = 0;
};

TEST_F(PickersTest, AShopCollectionPickerPostsAndDeletesAndUndoesARefusal)
{
    Collection c;
    c.id = 9;
    c.shop = Shop();
    WishListPicker picker;
    ProgramServices::handTo(&picker, widgetServices());
    picker.classBegin();
    picker.setCollection(c);
    QSignalSpy changes(&picker, &WishListPicker::productsChanged);
    QSignalSpy refusals(&picker, &WishListPicker::refused);

    const ConsoleLines console; // each reply read says "Results for"
    server.on("POST", u"/api/collections/9/5"_s, FakeReply::json(R"({"id": 9})"));
    picker.toggle(product(5));
    // Shown at once, before the server answers.
    ASSERT_EQ(picker.collection().products.size(), 1);
    EXPECT_TRUE(picker.isSelected(product(5)));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().method, "POST");
    WAIT_EQ(console.matching(u"Results for"_s).size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(picker.collection().products.size(), 1);
    EXPECT_TRUE(picker.collection().wishes.isEmpty());

    // Taking it out is refused: the product comes back with the server's word.
    server.on("DELETE", u"/api/collections/9/5"_s, FakeReply::error(403, u"Not your collection"_s));
    picker.toggle(product(5));
    EXPECT_TRUE(picker.collection().products.isEmpty());
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().method, "DELETE");
    WAIT_FOR((refusals.size()) == (1));
    EXPECT_EQ(refusals[0][0].toString(), u"Not your collection");
    EXPECT_EQ(picker.collection().products.size(), 1);
    EXPECT_EQ(shownMessages(), QStringList({ u"Not your collection"_s }));

    // A refused add takes the product out again.
    server.on("POST", u"/api/collections/9/6"_s, FakeReply::error(422, u"Out of stock"_s));
    picker.toggle(product(6));
    EXPECT_EQ(picker.collection().products.size(), 2);
    WAIT_FOR((refusals.size()) == (2));
    EXPECT_EQ(picker.collection().products.size(), 1);
    EXPECT_FALSE(picker.isSelected(product(6)));
    // Every change and every undo told the card.
    EXPECT_EQ(changes.size(), 5);
}

TEST_F(PickersTest, APersonalWishListKeepsNoProvisionalWishAfterARefusal)
{
    AuthController auth { sessionUses() };
    AuthController::setInstance(&auth);
    Collection c;
    c.id = 9;
    WishListPicker picker;
    ProgramServices::handTo(&picker, widgetServices());
    picker.classBegin();
    picker.setCollection(c);
    QSignalSpy refusals(&picker, &WishListPicker::refused);

    server.on("POST", u"/api/wishes"_s, FakeReply::error(422, u"Your wish list is full"_s));
    server.on("POST", u"/api/wishes"_s, FakeReply::json(R"({"id": 77, "type": "product", "type_id": 5})"));
    server.on("POST", u"/api/wishes"_s,
        FakeReply::json(R"({"id": 78, "type": "product", "type_id": 6})").delayed(150));
    picker.toggle(product(5));
    ASSERT_EQ(picker.collection().wishes.size(), 1);
    EXPECT_EQ(picker.collection().wishes[0].id, 0);
    EXPECT_EQ(picker.collection().wishes[0].typeId, 5);
    WAIT_FOR(picker.collection().wishes.isEmpty());
    EXPECT_EQ(shownMessages(), QStringList({ u"Your wish list is full"_s }))
        << "the server's word, not a stock text";
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0][0].toString(), u"Your wish list is full"_s);

    // Saved: the provisional wish takes the saved one's place.
    picker.toggle(product(5));
    WAIT_FOR((picker.collection().wishes.value(0).id) == (77));
    const Json sent = Json::parse(server.lastRequest().body);
    EXPECT_EQ(sent.value(u"status"), Json(true));
    EXPECT_EQ(sent.value(u"collection"), sent.value(u"ownable_id")) << "the list by its id";
    EXPECT_EQ(sent.value(u"ownable_type").toText(), u"collection");

    // Added and taken out before the server answers: the saved wish is dropped.
    const qsizetype asked = server.requestCount();
    const ConsoleLines console; // each reply read says "Results for"
    picker.toggle(product(6));
    picker.toggle(product(6));
    EXPECT_EQ(picker.collection().wishes.size(), 1);
    WAIT_FOR(server.requestCount() > asked
        && console.matching(u"Results for"_s).size() == server.requestCount() - asked);
    QCoreApplication::processEvents();
    ASSERT_EQ(picker.collection().wishes.size(), 1);
    EXPECT_EQ(picker.collection().wishes[0].id, 77);

    // A refused withdrawal puts the saved wish back with the server's word;
    // one refused without a word tells the unknown error.
    server.reset();
    server.on("POST", u"/api/wishes"_s, FakeReply::error(403, u"This wish has offers"_s));
    server.on("POST", u"/api/wishes"_s, FakeReply::error(500));
    for (const QString &told :
        { u"This wish has offers"_s, u"An unknown error occurred. Please try again."_s }) {
        const qsizetype before = refusals.size();
        picker.toggle(product(5));
        EXPECT_TRUE(picker.collection().wishes.isEmpty()) << "taken out at once";
        WAIT_EQ(refusals.size(), before + 1);
        EXPECT_EQ(refusals.constLast()[0].toString(), told);
        EXPECT_EQ(shownMessages().constLast(), told);
        ASSERT_EQ(picker.collection().wishes.size(), 1);
        EXPECT_EQ(picker.collection().wishes[0].id, 77);
        EXPECT_EQ(Json::parse(server.lastRequest().body).value(u"status"), Json(false));
    }
    AuthController::setInstance(nullptr);
}

// The sheet as the collection card opens it: the listings' products first,
// a tap ticking a product at once, a refusal unticking it with the server's
// word.
TEST_F(PickersTest, TheWishListSheetTicksAtOnceAndUndoesARefusal)
{
    SellController sells(sellUses());
    SellController::setInstance(&sells);
    Sell other;
    other.id = 2;
    other.type = u"collection"_s;
    sells.setSells({ offering(5), other });
    server.on("GET", u"/api/products"_s,
        FakeReply::json(R"({"data": [{"id": 6, "title": "Produit 6", "price": 100}],
        "meta": {"current_page": 1, "per_page": 20, "to": 1, "total": 2}})"));
    server.on("POST", u"/api/collections/9/5"_s, FakeReply::error(422, u"Out of stock"_s).delayed(150));
    server.on("POST", u"/api/collections/9/6"_s, FakeReply::json(R"({"id": 9})"));

    Collection c;
    c.id = 9;
    c.shop = Shop();
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/WishListSheet.qml"_s),
        { { u"collection"_s, QVariant::fromValue(c) } }, QSize(390, 844)))
        << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"wishPickerEntry"_s));
    WAIT_FOR(h.item(u"wishProduct_5"_s) != nullptr && h.item(u"wishProduct_6"_s) != nullptr);
    EXPECT_EQ(h.item(u"wishProduct_5"_s)->property("ticked").toBool(), false);
    EXPECT_EQ(server.lastRequest().path, u"/api/products");

    // Refused after a while: ticked until the answer, then not, with the word.
    ASSERT_TRUE(h.click(u"wishProduct_5"_s));
    EXPECT_TRUE(h.item(u"wishProduct_5"_s)->property("ticked").toBool());
    WAIT_FOR(!h.item(u"wishProduct_5"_s)->property("ticked").toBool());
    EXPECT_EQ(shownMessages(), QStringList({ u"Out of stock"_s }));
    EXPECT_EQ(count(u"/api/collections/9/5"_s), 1);

    // Kept: a product that came from the server stays ticked.
    const ConsoleLines console; // each reply read says "Results for"
    ASSERT_TRUE(h.click(u"wishProduct_6"_s));
    ASSERT_TRUE(server.waitForRequests(3));
    WAIT_EQ(console.matching(u"Results for"_s).size(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.item(u"wishProduct_6"_s)->property("ticked").toBool());
    EXPECT_EQ(shownMessages().size(), 1);
    SellController::setInstance(nullptr);
}

// Signed in as user 7, whose own wish lists are theirs to fill.
class SignedInAsOwner : public RecordContext
{
public:
    SignedInAsOwner() { RecordContext::install(this); }
    ~SignedInAsOwner() override { RecordContext::install(nullptr); }
    bool isSignedIn() const override { return true; }
    qint64 signedInUserId() const override { return 7; }
};

// The card of an empty wish list shown through a wish: its entry opens the
// sheet, and a saved wish reaches the card's caller.
TEST_F(PickersTest, AWishListCardOpensTheSheetAndTellsItsCallerOfTheSavedWish)
{
    SignedInAsOwner owner;
    AuthController auth { sessionUses() };
    AuthController::setInstance(&auth);
    SellController sells(sellUses());
    SellController::setInstance(&sells);
    sells.setSells({ offering(5) });
    server.on("GET", u"/api/products"_s,
        FakeReply::json(R"({"data": [], "meta": {"current_page": 1, "per_page": 20, "to": 0, "total": 0}})"));
    server.on("POST", u"/api/wishes"_s, FakeReply::json(R"({"id": 77, "type": "product", "type_id": 5})"));

    Collection list;
    list.id = 9;
    list.userId = 7;
    Wish through;
    through.id = 3;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/CollectionWidget.qml"_s),
        { { u"collection"_s, QVariant::fromValue(list) }, { u"wish"_s, QVariant::fromValue(through) },
            { u"hasWish"_s, true } },
        QSize(390, 844)))
        << qPrintable(h.errors());
    QSignalSpy told(h.root(), SIGNAL(productsChanged(Collection)));
    ASSERT_TRUE(h.item(u"wishPickerEntry"_s) && h.item(u"wishPickerEntry"_s)->isVisible());
    ASSERT_TRUE(h.click(u"wishPickerEntry"_s));
    WAIT_FOR(h.item(u"wishProduct_5"_s) != nullptr);
    ASSERT_TRUE(h.click(u"wishProduct_5"_s));
    EXPECT_TRUE(h.item(u"wishProduct_5"_s)->property("ticked").toBool());
    WAIT_EQ(told.size(), 2);
    const Collection saved = told.at(1).at(0).value<Collection>();
    ASSERT_EQ(saved.wishes.size(), 1);
    EXPECT_EQ(saved.wishes[0].id, 77);
    EXPECT_EQ(Json::parse(server.lastRequest().body).value(u"status"), Json(true));
    SellController::setInstance(nullptr);
    AuthController::setInstance(nullptr);
}

// A three-level tree: 1 > {10 > {100, 101}, 11}.
class CategoryChooserTest : public PickersTest
{
protected:
    void SetUp() override
    {
        PickersTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"settings"_s }));
        cache = std::make_unique<CategoryCache>(box(u"settings"_s));
        CategoryCache::setInstance(cache.get());
    }
    void TearDown() override
    {
        CategoryCache::setInstance(nullptr);
        PickersTest::TearDown();
    }
    void answer(qint64 parent, const QList<Category> &children) { replies[parent] = children; }
    // Opens a level and answers its request from the tree.
    void openLevel(CategoryChooser &chooser, qint64 parent)
    {
        // A fresh script and record for each level; the request leaves when
        // the event loop next runs, so it can be scripted after open().
        server.reset();
        chooser.open(double(parent));
        if (chooser.isLoading(double(parent))) {
            server.on("GET", u"/api/types"_s, FakeReply::json(categoryPage(replies.value(parent))));
            ASSERT_TRUE(server.waitForRequests(1));
        }
        WAIT_FOR(!chooser.isLoading(double(parent)));
    }
    std::unique_ptr<CategoryCache> cache;
    QHash<qint64, QList<Category>> replies;
};

TEST_F(CategoryChooserTest, ANestedTickSurvivesCollapseAndIsReportedOnce)
{
    answer(1, { category(10, 1, 2), category(11, 1) });
    answer(10, { category(100, 10), category(101, 10) });
    CategoryChooser chooser;
    ProgramServices::handTo(&chooser, widgetServices());
    chooser.classBegin();
    // As a view hands it over: a list of variants.
    ASSERT_TRUE(chooser.setProperty("selected", QVariantList { QVariant::fromValue(category(11, 1)) }));
    EXPECT_EQ(ids(chooser.selected()), QList<qint64>({ 11 }));
    QSignalSpy added(&chooser, &CategoryChooser::added);
    QSignalSpy removed(&chooser, &CategoryChooser::removed);

    openLevel(chooser, 1);
    EXPECT_EQ(ids(chooser.childrenOf(1)), QList<qint64>({ 10, 11 }));
    EXPECT_EQ(server.lastRequest().queryValue(u"parent_id"_s), u"1");
    openLevel(chooser, 10);
    EXPECT_EQ(ids(chooser.childrenOf(10)), QList<qint64>({ 100, 101 }));

    chooser.toggle(category(100, 10));
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(chooser.isSelected(100));
    // The parent level shows the same selection: one list for the tree.
    EXPECT_TRUE(chooser.isSelected(11));

    // Collapsing and expanding the level again: no second request, same tick.
    openLevel(chooser, 10);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(chooser.isSelected(100));
    EXPECT_EQ(ids(chooser.childrenOf(10)), QList<qint64>({ 100, 101 }));

    // A record that differs but has the same id counts as ticked; untick once.
    Category other = category(100, 10);
    other.name = u"Renamed"_s;
    chooser.toggle(other);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(ids(chooser.selected()), QList<qint64>({ 11 }));
}

TEST_F(CategoryChooserTest, RepliesFillTheSharedCacheThatANewChooserShowsAtOnce)
{
    answer(1, { category(10, 1, 2), category(11, 1) });
    answer(10, { category(101, 10), category(100, 10) });
    {
        CategoryChooser first;
        ProgramServices::handTo(&first, widgetServices());
        first.classBegin();
        openLevel(first, 1);
        openLevel(first, 10);
    }
    // Every branch's categories are kept together.
    EXPECT_EQ(ids(cache->categories()), QList<qint64>({ 10, 11, 101, 100 }));
    CategoryCache reread(box(u"settings"_s));
    EXPECT_EQ(ids(reread.categories()), QList<qint64>({ 10, 11, 101, 100 }));

    // A new chooser shows the cached children before its own request ends,
    // and the reply's order after.
    CategoryChooser second;
    ProgramServices::handTo(&second, widgetServices());
    second.classBegin();
    answer(10, { category(100, 10), category(101, 10) });
    EXPECT_EQ(ids(second.childrenOf(10)), QList<qint64>({ 101, 100 }));
    openLevel(second, 10);
    EXPECT_EQ(ids(second.childrenOf(10)), QList<qint64>({ 100, 101 }));

    // A refused reply keeps what the cache showed.
    CategoryChooser third;
    ProgramServices::handTo(&third, widgetServices());
    third.classBegin();
    server.reset();
    server.on("GET", u"/api/types"_s, FakeReply::error(500));
    third.open(1);
    WAIT_FOR(!third.isLoading(1));
    EXPECT_EQ(ids(third.childrenOf(1)), QList<qint64>({ 10, 11 }));
}

// The chooser as drawn: a three-level tree, its rows tapped offscreen. A
// nested level that opens while its parent's rows are built changes none
// of them (no binding loop).
TEST_F(CategoryChooserTest, TheDrawnTreeExpandsKeepsNestedTicksAndReportsOnce)
{
    server.on("GET", u"/api/types"_s, FakeReply::json(categoryPage({ category(10, 1, 2), category(11, 1) })));
    server.on(
        "GET", u"/api/types"_s, FakeReply::json(categoryPage({ category(100, 10), category(101, 10) })));
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/CategoryTilesWidget.qml"_s),
        { { u"category"_s, QVariant::fromValue(category(1, std::nullopt, 2)) } }, QSize(390, 900)))
        << qPrintable(h.errors());
    QSignalSpy added(h.root(), SIGNAL(added(Category)));
    QSignalSpy removed(h.root(), SIGNAL(removed(Category)));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"parent_id"_s), u"1");

    const auto shown = [&](const QString &name) {
        QQuickItem *item = h.item(name);
        return item && item->isVisible() && item->height() > 0;
    };
    ASSERT_TRUE(h.click(u"categoryRow_1"_s));
    WAIT_FOR(shown(u"categoryRow_10"_s));
    WAIT_FOR(shown(u"categoryLeaf_11"_s));

    ASSERT_TRUE(h.click(u"categoryRow_10"_s));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().queryValue(u"parent_id"_s), u"10");
    WAIT_FOR(shown(u"categoryLeaf_100"_s));
    ASSERT_TRUE(h.click(u"categoryLeaf_100"_s));
    WAIT_EQ(added.size(), 1);
    EXPECT_TRUE(h.item(u"categoryLeaf_100"_s)->property("ticked").toBool());

    // Collapse both levels and open them again: the cached rows come back
    // without a request, with the nested tick.
    ASSERT_TRUE(h.click(u"categoryRow_10"_s));
    WAIT_FOR(!shown(u"categoryLeaf_100"_s));
    ASSERT_TRUE(h.click(u"categoryRow_1"_s));
    WAIT_FOR(!shown(u"categoryRow_10"_s));
    ASSERT_TRUE(h.click(u"categoryRow_1"_s));
    WAIT_FOR(shown(u"categoryRow_10"_s));
    ASSERT_TRUE(h.click(u"categoryRow_10"_s));
    WAIT_FOR(shown(u"categoryLeaf_100"_s));
    EXPECT_TRUE(h.item(u"categoryLeaf_100"_s)->property("ticked").toBool());
    EXPECT_EQ(server.requestCount(), 2);

    // Unticking is reported once, through the top level only.
    ASSERT_TRUE(h.click(u"categoryLeaf_100"_s));
    WAIT_EQ(removed.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
}

} // namespace

// A category's row shows its description under its name, and nothing there
// for a category that has none (whose record holds the text "null").
TEST_F(CategoryChooserTest, ARowShowsItsDescriptionAndNothingForAMissingOne)
{
    const struct
    {
        const char *json;
        const char *subtitle;
    } rows[] = {
        { R"({"id": 7, "name": "Sacs"})", "" },
        { R"({"id": 8, "name": "Tissus", "description": "Pagnes et wax"})", "Pagnes et wax" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.json);
        server.on("GET", u"/api/types"_s, FakeReply::json(categoryPage({})));
        const Category read = readJson<Category>(QByteArray(row.json));
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Tiles/CategoryTilesWidget.qml"_s),
            { { u"category"_s, QVariant::fromValue(read) } }, QSize(390, 600)))
            << qPrintable(h.errors());
        QQuickItem *subtitle = h.item(u"categorySubtitle_%1"_s.arg(read.id.value_or(0)));
        ASSERT_NE(subtitle, nullptr);
        EXPECT_EQ(subtitle->property("text").toString(), QString::fromUtf8(row.subtitle));
        EXPECT_EQ(subtitle->isVisible(), *row.subtitle != 0);
    }
}
