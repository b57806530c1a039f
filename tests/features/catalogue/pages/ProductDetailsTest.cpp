/*
 * Drives ProductDetails over a real ProductController and checks what its edits leave behind. Each
 * case puts a product in place with show(), calls the page's methods, then reads the result either
 * from the controller through current() or from the page's own texts and lists. The two views are
 * compared because an edit has to reach the controller's product, not just the page.
 */
#include "features/catalogue/pages/details/ProductDetails.h"

#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/FeatureValue.h"
#include "providers/ViewProvider.h"
#include "widgets/PhotoImages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The edits the details page's sheets make, on the controller's current
// product.
class ProductDetailsTest : public ::testing::Test
{
protected:
    // The page keeps working on this controller for the whole case. The controller is declared
    // before the page, so it is destroyed after it.
    void SetUp() override { details.setController(&controller); }
    void show(const Product &p) { controller.setProduct(p); }
    const Product &current() const { return controller.product(); }

    FakeContext context;
    MessageService messages;
    // The lambda reads the member at each call instead of copying it, so a case can switch the
    // user's language after the controller is built.
    ProductController controller { ProductController::Dependencies { .messages = &messages,
        .language = [this] { return language; },
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() } };
    ProductDetails details;
    // French is the starting language; cases that never set it rely on that, such as the one that
    // types an English description with no French one present.
    QString language = u"fr"_s;
};

// The shop id is what sets this product apart from the personal one in the first case: its texts
// are edited per language.
Product shopProduct()
{
    Product p;
    p.id = 5;
    p.shopId = 9;
    p.title = u"Lampe"_s;
    return p;
}

TEST_F(ProductDetailsTest, APersonalProductsNameGoesToEveryLanguage)
{
    Product p;
    p.id = 5;
    show(p);
    details.setTitleForAll(u"Lamp"_s);
    details.setDescriptionForAll(u"Brass"_s);
    EXPECT_EQ(current().title, u"Lamp"_s);
    EXPECT_EQ(details.titleIn(u"en"_s), u"Lamp"_s);
    EXPECT_EQ(details.titleIn(u"fr"_s), u"Lamp"_s);
    EXPECT_EQ(current().description, u"Brass"_s);
    EXPECT_EQ(details.descriptionIn(u"fr"_s), u"Brass"_s);
}

// The title is the name in the user's language when the map holds one, otherwise the text just
// typed. With French kept as "Lampe", typing "Lamp" under "en" leaves a French user's title at
// "Lampe", while a German user, who has no name in the map, gets "Lamp".
TEST_F(ProductDetailsTest, AShopProductsTitleFollowsTheUsersLanguage)
{
    struct Case
    {
        const char *what;
        QString userLanguage;
        QString code;
        QString typed;
        QString title;
    };
    const Case cases[] = {
        { "another language's field", u"fr"_s, u"en"_s, u"Lamp"_s, u"Lampe"_s },
        { "the user's own field", u"fr"_s, u"fr"_s, u"Lampe de table"_s, u"Lampe de table"_s },
        { "a language not offered", u"de"_s, u"en"_s, u"Lamp"_s, u"Lamp"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        language = c.userLanguage;
        Product p = shopProduct();
        p.name = Json::object();
        p.name.set(u"fr", Json(u"Lampe"_s));
        show(p);
        details.setTitleIn(c.code, c.typed);
        EXPECT_EQ(details.titleIn(c.code), c.typed);
        EXPECT_EQ(current().title, c.title);
    }
}

TEST_F(ProductDetailsTest, AProductWithoutNamesGetsANewMapAtTheFirstChange)
{
    show(shopProduct());
    // The title "Lampe" is set, yet the English field is empty: the field does not fall back to
    // the title.
    EXPECT_EQ(details.titleIn(u"en"_s), QString());
    details.setDescriptionIn(u"en"_s, u"Brass"_s);
    EXPECT_EQ(details.descriptionIn(u"en"_s), u"Brass"_s);
    EXPECT_EQ(current().description, u"Brass"_s) << "no French text kept: the typed one";
}

TEST_F(ProductDetailsTest, EveryEditIsAnnouncedThroughTheController)
{
    show(shopProduct());
    // Both spies are made after show(), so putting the product in place is not counted among the
    // edits.
    QSignalSpy changed(&controller, &ProductController::changed);
    QSignalSpy shown(&details, &ProductDetails::changed);
    details.setLink(u"https://example.com/lamp"_s);
    details.setVideoLink(u"https://example.com/lamp.mp4"_s);
    details.setService(true);
    EXPECT_EQ(current().link, u"https://example.com/lamp"_s);
    EXPECT_EQ(current().youtubeLink, u"https://example.com/lamp.mp4"_s);
    EXPECT_TRUE(current().isService);
    EXPECT_EQ(changed.count(), 3);
    // The controller's count is exact, one signal per setter; the page's is a lower bound, so it
    // may signal more often.
    EXPECT_GE(shown.count(), 3);
}

TEST_F(ProductDetailsTest, OnlyAScannedCodeBecomesTheSku)
{
    Product p = shopProduct();
    // Starting from a filled SKU lets the case notice a cancelled scan that would clear it.
    p.sku = u"A-1"_s;
    show(p);
    details.takeScannedSku(u"-1"_s);
    details.takeScannedSku(QString());
    EXPECT_EQ(current().sku, u"A-1"_s) << "a cancelled scan changes nothing";
    details.takeScannedSku(u"6001234567890"_s);
    EXPECT_EQ(current().sku, u"6001234567890"_s);
}

TEST_F(ProductDetailsTest, ACategoryPickedTwiceLeavesAndComesBackLast)
{
    Category shoes;
    shoes.id = 1;
    shoes.name = u"Shoes"_s;
    Category bags;
    bags.id = 2;
    bags.name = u"Bags"_s;
    Category hats;
    hats.id = 3;
    Product p = shopProduct();
    p.categories = { shoes, bags };
    show(p);

    // Toggling removes a held category and appends one that is not held, so ids 1, 2 become 2,
    // then 2, 1.
    details.toggleCategory(shoes);
    EXPECT_EQ(details.categoriesText(), u"Bags"_s);
    details.toggleCategory(shoes);
    EXPECT_EQ(details.categoriesText(), u"Bags, Shoes"_s);
    details.removeCategory(hats);
    EXPECT_EQ(current().categories.size(), 2) << "removing a category it does not hold changes nothing";
    details.removeCategory(bags);
    EXPECT_EQ(details.categoriesText(), u"Shoes"_s);
}

TEST_F(ProductDetailsTest, AFeatureIsAddedOnceForItsFeatureAndValue)
{
    Feature material;
    material.id = 4;
    material.name = u"Material"_s;
    material.valueId = 40;
    FeatureValue cotton;
    cotton.id = 40;
    cotton.name = u"Cotton"_s;
    material.value = cotton;

    Product p = shopProduct();
    ASSERT_FALSE(p.features) << "a product made here holds no feature list";
    show(p);
    details.addFeature(material);
    ASSERT_TRUE(current().features);
    EXPECT_EQ(current().features->size(), 1) << "a product without features takes the saved one";
    details.addFeature(material);
    EXPECT_EQ(current().features->size(), 1) << "the same feature and value are not added twice";
    EXPECT_EQ(details.featuresText(), u"Material: Cotton"_s);

    // The same feature id with another value id, 4 with 41 against 4 with 40, is a different entry
    // and is accepted. Its value record is cleared, so its text is the bare feature name.
    Feature linen = material;
    linen.valueId = 41;
    linen.value.reset();
    details.addFeature(linen);
    EXPECT_EQ(details.featuresText(), u"Material: Cotton"_s) << "repeated feature ids show once";
    EXPECT_EQ(details.features().size(), 2);
    // The index counts entries of features(), not the names in the text, which merges repeated
    // ids. Removing entry 0 drops Cotton and leaves the entry without a value.
    details.removeFeatureAt(0);
    EXPECT_EQ(details.featuresText(), u"Material"_s);
}

TEST_F(ProductDetailsTest, ThePhotoManagersListSetsTheUnsavedPhotos)
{
    Photo kept;
    kept.id = 3;
    kept.url = u"https://cdn.example/3.jpg"_s;
    Photo edited = kept;
    edited.id = 4;
    // Local bytes make a photo unsaved even though it already has an id and a URL.
    edited.bytes = QByteArray("jpeg");
    Photo picked;
    // A picked file has only a path and no id, so it is unsaved too. The unsaved list keeps the
    // order given: id 4 first, then this one.
    picked.path = u"/tmp/picked.jpg"_s;
    show(shopProduct());

    details.takePhotos(QList<Photo> { kept, edited, picked });
    ASSERT_EQ(current().photos->size(), 3);
    ASSERT_EQ(current().unsavedPhotos.size(), 2);
    EXPECT_EQ(current().unsavedPhotos.at(0).id, 4);
    EXPECT_FALSE(current().unsavedPhotos.at(1).id);

    // An empty list is a real answer: it clears the photos and the unsaved ones together.
    details.takePhotos(QList<Photo>());
    EXPECT_TRUE(current().photos->isEmpty());
    EXPECT_TRUE(current().unsavedPhotos.isEmpty());
}

TEST_F(ProductDetailsTest, OnlyNetworkPicturesWithoutLocalContentOpenOnTap)
{
    Photo network;
    network.id = 3;
    network.url = u"https://cdn.example/3.jpg"_s;
    Photo edited = network;
    edited.bytes = QByteArray("\xff\xd8\xff", 3);
    Product p = shopProduct();
    p.photos = QList<Photo> { network, edited };
    show(p);
    const QVariantList slides = details.slides();
    ASSERT_EQ(slides.size(), 2);
    EXPECT_TRUE(slides.at(0).value<ProductSlide>().network);
    EXPECT_EQ(slides.at(0).value<ProductSlide>().source, u"https://cdn.example/3.jpg"_s);
    EXPECT_FALSE(slides.at(1).value<ProductSlide>().network) << "a picture edited here shows its own content";
    // Local content is shown through an image address whose last segment is the key that
    // PhotoImages::bytesOf() turns back into the same bytes.
    const QString held = slides.at(1).value<ProductSlide>().source;
    ASSERT_TRUE(held.startsWith(u"image://photo/"_s)) << held.toStdString();
    EXPECT_EQ(PhotoImages::bytesOf(held.section(u'/', -1)), *edited.bytes);
    // The video player gets the record itself.
    EXPECT_EQ(slides.at(1).value<ProductSlide>().media, edited);
}

TEST_F(ProductDetailsTest, TheReductionLabelKeepsOneDecimal)
{
    struct Case
    {
        double reduction;
        QString label;
    };
    // A whole number still gets its decimal, 10 giving "-10.0%", and a zero reduction gives an
    // empty label instead of "-0.0%".
    for (const Case &c : { Case { 10, u"-10.0%"_s }, Case { 12.5, u"-12.5%"_s }, Case { 0, QString() } }) {
        Product p = shopProduct();
        p.price = 1000;
        p.reduction = c.reduction;
        p.reductionType = u"percentage"_s;
        show(p);
        EXPECT_EQ(details.reductionLabel(), c.label) << c.reduction;
    }
}

TEST_F(ProductDetailsTest, DraggingATileMovesItsCollection)
{
    Collection a;
    a.id = 1;
    Collection b;
    b.id = 2;
    Collection c;
    c.id = 3;
    Product p = shopProduct();
    p.collections = QList<Collection> { a, b, c };
    show(p);
    // Moving index 0 to 2 turns 1, 2, 3 into 2, 3, 1. The next two calls, onto its own place and
    // from an index past the end, must leave that order alone.
    details.moveCollection(0, 2);
    details.moveCollection(1, 1);
    details.moveCollection(5, 0);
    QList<qint64> ids;
    for (const Collection &x : *current().collections)
        ids << x.id.value_or(0);
    EXPECT_EQ(ids, (QList<qint64> { 2, 3, 1 }));
}

} // namespace
