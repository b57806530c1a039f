/*
 * Drives the product variants page, the product details page and the feature picker through their
 * QML items, and checks both what is shown and what reaches a fake server. The fixture installs
 * the message and shop services and prepares a product. A test then registers its server replies,
 * loads a page, clicks items by object name and waits for the state that follows. Items are looked
 * up by name in the harness, and requests are read back from the server that the base class
 * provides. Signals and form objects are reached through Qt's meta-object system, because they are
 * declared in QML or known here only as QObject.
 */
#include "services/ApiTestSupport.h"

#include "app/ProgramServiceList.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/CatalogueTestSupport.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"
#include "platform/media/LocalFiles.h"
#include "providers/ViewProvider.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The variants page as the product screens open it, over a fake server.
class ProductVariantsPageTest : public ApiTest
{
protected:
    void SetUp() override
    {
        // The base is set up before anything here uses it, and TearDown runs in the reverse order,
        // with the base last.
        ApiTest::SetUp();
        ProgramServices::handTo(harness.engine(), programServices());
        MessageService::setInstance(&messages);
        ShopController::setInstance(&shops);
        Shop shop;
        shop.id = 12;
        // Shop 12 is also the product's shopId, and the test that creates a variant expects the
        // same 12 as shop_id in the request body.
        shops.setCurrentShop(shop);
        product.id = 30;
        product.title = u"Kente cloth"_s;
        product.currencyCode = u"XAF"_s;
        product.shopId = 12;
        // Both sets of services have to be with the engine before a page is loaded, so that its
        // bindings find them on first evaluation.
        ProgramServices::handTo(harness.engine(), widgetServices());
    }
    void TearDown() override
    {
        // The global instances point at members of this fixture, so they are cleared before those
        // members are destroyed.
        ShopController::setInstance(nullptr);
        MessageService::setInstance(nullptr);
        ApiTest::TearDown();
    }
    // The product is copied into the page's property here, so a test must finish filling it before
    // this call. A failed load ends only this helper, not the test that called it.
    void open(int width)
    {
        ASSERT_TRUE(harness.load(QmlHarness::module(u"Products/ProductVariantsPage.qml"_s),
            { { u"product"_s, QVariant::fromValue(product) } }, QSize(width, 900)))
            << harness.errors().toStdString();
    }
    // A visible item of zero width or height counts as not shown. A missing item also gives false,
    // so a negative check does not tell hidden from absent.
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i && i->isVisible() && i->width() > 0 && i->height() > 0;
    }
    // Popups are no items: their own visibility.
    bool popupOpen(const QString &name) const
    {
        // False also when the popup does not exist, so waiting for it to close works whether it is
        // hidden or destroyed.
        QObject *popup = harness.find(name);
        return popup && popup->property("visible").toBool();
    }
    QString text(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i ? i->property("text").toString() : QString();
    }

    MessageService messages;
    ShopController shops { shopUses() };
    Product product;
    // Declared last and therefore destroyed first: the engine and its pages go while the
    // controllers and services above still exist.
    QmlHarness harness;
};

TEST_F(ProductVariantsPageTest, EveryWidthShowsSaveAndBothTabsInOneColumnUpTo600)
{
    // The widths sit on both sides of each limit: 600 is the last with one column and 601 the
    // first with two panes, while 1199 and 1200 straddle the change of pane proportions.
    for (const int width : { 390, 600, 601, 820, 1199, 1200, 1440 }) {
        SCOPED_TRACE(width);
        open(width);
        ASSERT_TRUE(harness.click(u"addVariant"_s));
        WAIT_FOR(shown(u"variantSave"_s));
        EXPECT_TRUE(shown(u"tab_0"_s));
        EXPECT_TRUE(shown(u"tab_1"_s));
        EXPECT_EQ(text(u"tab_0"_s), u"Attributes"_s);
        EXPECT_EQ(text(u"tab_1"_s), u"Features"_s);
        EXPECT_EQ(text(u"variantFormTitle"_s), u"New Variant"_s);
        EXPECT_FALSE(shown(u"variantDelete"_s)) << "a new variant has nothing to delete";
        const bool twoPanes = width > 600;
        EXPECT_EQ(shown(u"variantLeftPane"_s), twoPanes);
        EXPECT_EQ(shown(u"variantNameLine"_s), !twoPanes) << "the small form's lines";
        EXPECT_EQ(shown(u"variantSkuField"_s), twoPanes) << "the big form's fields";
        if (twoPanes) {
            const double left = harness.item(u"variantLeftPane"_s)->width();
            const double right = harness.item(u"variantRightPane"_s)->width();
            // The share is taken of the two panes together, so space around them does not count.
            // It is about 0.267 from 1200 up and 0.385 below; the tolerance of 0.03 is far smaller
            // than that gap, so one layout cannot pass for the other.
            EXPECT_NEAR(left / (left + right), width >= 1200 ? 4.0 / 15 : 5.0 / 13, 0.03);
        }
    }
}

// The variant's photo line opens the product's saved photos in a grid
// searched by description; a tap on a cell gives the variant that photo.
TEST_F(ProductVariantsPageTest, ThePhotoLineChoosesAmongTheProductsPhotosSearchedByDescription)
{
    Photo red;
    red.id = 5;
    red.url = u"https://quorvel.com/red.jpg"_s;
    red.description = u"Red pattern"_s;
    Photo blue;
    blue.id = 6;
    blue.url = u"https://quorvel.com/blue.jpg"_s;
    blue.description = u"Blue pattern"_s;
    product.photos = QList<Photo> { red, blue };
    open(390);
    ASSERT_TRUE(harness.click(u"addVariant"_s));
    WAIT_FOR(shown(u"variantPhotoLine"_s));
    ASSERT_TRUE(harness.click(u"variantPhotoLine"_s));
    QObject *grid = nullptr;
    // The assignment is part of the awaited condition, so grid is set as soon as the widget exists
    // and can be used after the wait.
    WAIT_FOR((grid = harness.find(u"filterGridsWidget"_s)) != nullptr);
    WAIT_EQ(grid->property("visibleItems").toList().size(), 2);
    WAIT_FOR(shown(u"photoCell_6"_s));
    // A popup reports opened only when its enter transition has ended, which is later than
    // visible.
    WAIT_FOR(harness.find(u"photoSheet"_s)->property("opened").toBool());
    // The cell's own press (a pointer press in this harness does not reach
    // the cells of a sheet without its header).
    QMetaObject::invokeMethod(harness.item(u"photoCell_6"_s), "clicked");
    WAIT_FOR(!popupOpen(u"photoSheet"_s));
    QObject *form = harness.find(u"variantForm"_s)->property("form").value<QObject *>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->property("photoDescription").toString(), u"Blue pattern"_s);

    // Opened again: the search keeps the photos whose description holds the text.
    ASSERT_TRUE(harness.click(u"variantPhotoLine"_s));
    // The widget is looked up anew because the pointer from the first opening may not outlive the
    // closed sheet. Both photos must be back before the search is typed.
    WAIT_FOR((grid = harness.find(u"filterGridsWidget"_s)) != nullptr
        && grid->property("visibleItems").toList().size() == 2);
    // The capitals match "Red pattern", so the search ignores case, and of the two photos only id
    // 5 is left.
    ASSERT_TRUE(harness.type(u"filterGridSearch"_s, u"RED"_s));
    WAIT_EQ(grid->property("visibleItems").toList().size(), 1);
    EXPECT_EQ(grid->property("visibleItems").toList().constFirst().toMap().value(u"id"_s).toInt(), 5);
}

// A picture picked in the form opens the image editor on it; nothing is sent
// until the editor is done, and then what it ends with is sent.
TEST_F(ProductVariantsPageTest, APickedPictureGoesThroughTheImageEditorBeforeItIsSent)
{
    server.on(
        "POST", u"/api/fileupload"_s, FakeReply::json(R"({"id": 9, "url": "https://cdn.test/red.jpg"})"));
    QTemporaryDir dir;
    const QString file = dir.filePath(u"red.jpg"_s);
    {
        // The inner block closes the file, which flushes the bytes to disk before the form reads
        // them.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("jpeg bytes");
    }
    // The edited bytes wait in the program's own folder while they are sent.
    LocalFiles::setFolder(dir.filePath(u"files"_s));
    open(390);
    ASSERT_TRUE(harness.click(u"addVariant"_s));
    WAIT_FOR(shown(u"variantPhotoPick"_s));
    // The picker's signal is raised directly with a list of one path, so the test needs no file
    // dialog.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        harness.item(u"variantPhotoPick"_s), "picked", Q_ARG(QVariant, QVariant(QStringList { file }))));
    WAIT_FOR(popupOpen(u"variantPictureEditor"_s));
    QObject *editor = harness.find(u"variantPictureEditor"_s);
    Photo edited = editor->property("photo").value<Photo>();
    // The bytes are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(edited.bytes);
    EXPECT_EQ(*edited.bytes, QByteArray("jpeg bytes"));
    EXPECT_TRUE(server.requestsTo("POST", u"/api/fileupload"_s).isEmpty());

    // Bytes that differ from the file's show that the upload takes the editor's result and not the
    // picture first picked.
    edited.bytes = QByteArray("edited bytes");
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "finished", Q_ARG(Photo, edited)));
    QMetaObject::invokeMethod(editor, "close");
    WAIT_EQ(server.requestsTo("POST", u"/api/fileupload"_s).size(), 1);
    const FakeRequest upload = server.requestsTo("POST", u"/api/fileupload"_s).constFirst();
    ASSERT_NE(upload.part("file"), nullptr);
    EXPECT_EQ(upload.part("file")->data, QByteArray("edited bytes"));
    // The folder is static state that outlasts the test, so the path into the temporary directory
    // is dropped before that directory is removed.
    LocalFiles::setFolder({});
}

TEST_F(ProductVariantsPageTest, AVariantIsCreatedSavedListedWithItsPriceAndDeletedAfterConfirmation)
{
    server.on("POST", u"/api/variants"_s,
        FakeReply::json(R"({"id": 77, "name": "Red", "sku": "KC-RED", "price": 1250, "currency_code": "XAF",
                            "product_id": 30, "shop_id": 12})"));
    server.on("DELETE", u"/api/variants/77"_s, FakeReply::json("{}"));
    open(390);
    // The spies need the loaded root object, so they come after open, yet before the clicks that
    // cause the signals. The string form is needed because signals declared in QML have no C++
    // member pointer.
    QSignalSpy changed(harness.root(), SIGNAL(changed(QVariant)));
    QSignalSpy deleted(harness.root(), SIGNAL(deleted(QVariant)));

    ASSERT_TRUE(harness.click(u"addVariant"_s));
    WAIT_FOR(shown(u"variantSave"_s));
    QObject *form = harness.find(u"variantForm"_s)->property("form").value<QObject *>();
    ASSERT_NE(form, nullptr);
    // The method is found at run time by its name and argument types, so the four doubles and two
    // strings must match its signature; a mismatch shows only as a false result.
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "setPrices", Q_ARG(double, 1250.0), Q_ARG(double, 1000.0),
        Q_ARG(double, 250.0), Q_ARG(double, 0.0), Q_ARG(QString, u"amount"_s), Q_ARG(QString, u"amount"_s)));
    ASSERT_TRUE(harness.click(u"variantSave"_s));
    WAIT_EQ(changed.size(), 1);
    EXPECT_EQ(count(u"/api/variants"_s), 1);
    // Reads the very first request received, so a request sent by the page before the save would
    // be taken for the create.
    const JsonDoc sent = JsonDoc::parse(server.requests().constFirst().body);
    EXPECT_EQ(sent.root().whole(u"product_id"), 30);
    EXPECT_EQ(sent.root().whole(u"shop_id"), 12);
    WAIT_FOR(shown(u"variantDelete"_s));
    EXPECT_TRUE(popupOpen(u"variantFormPopup"_s)) << "the form stays open after a save";

    ASSERT_TRUE(harness.click(u"variantFormBack"_s));
    WAIT_FOR(!popupOpen(u"variantFormPopup"_s));
    WAIT_FOR(shown(u"variantPrice_0"_s));
    // The label may put text before the price. The expected end comes from formatPrice, so the
    // check does not depend on how amounts are written.
    EXPECT_TRUE(text(u"variantPrice_0"_s).endsWith(formatPrice(u"XAF"_s, 1250)))
        << text(u"variantPrice_0"_s).toStdString();
    EXPECT_TRUE(shown(u"variantPlaceholder"_s)) << "a variant without a photo shows the placeholder picture";

    ASSERT_TRUE(harness.click(u"variantDelete_0"_s));
    WAIT_FOR(shown(u"variantsConfirmDeleteYes"_s));
    EXPECT_EQ(count(u"/api/variants/77"_s), 0) << "nothing before the confirmation";
    ASSERT_TRUE(harness.click(u"variantsConfirmDeleteYes"_s));
    WAIT_EQ(deleted.size(), 1);
    EXPECT_EQ(count(u"/api/variants/77"_s), 1);
    // The count is asked for by path alone, so the method is checked separately.
    EXPECT_EQ(server.lastRequest().method, QByteArray("DELETE"));
    WAIT_FOR(harness.item(u"variantRow_0"_s) == nullptr);
}

TEST_F(ProductVariantsPageTest, AnAttributePickedInItsSheetJoinsTheFormsList)
{
    AttributeValue red;
    red.id = 21;
    red.name = u"Red"_s;
    Attribute colour;
    colour.id = 2;
    colour.name = u"Colour"_s;
    colour.values = { red };
    Json stored = Json::array();
    stored.append(colour.toJson());
    // The attribute is written to the local store before the page opens; this test registers no
    // server reply for attributes.
    store->open(u"attributes"_s)->write(u"attributes"_s, stored.dump());
    open(1440);
    ASSERT_TRUE(harness.click(u"addVariant"_s));
    WAIT_FOR(shown(u"addAttribute"_s));
    ASSERT_TRUE(harness.click(u"addAttribute"_s));
    WAIT_FOR(shown(u"attributeSave"_s));
    QObject *picker = harness.find(u"variantAttributeForm"_s)->property("form").value<QObject *>();
    ASSERT_NE(picker, nullptr);
    // The attribute is chosen before its value, since value 21 belongs to attribute 2.
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "chooseAttribute", Q_ARG(qint64, 2)));
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "chooseValue", Q_ARG(qint64, 21)));
    ASSERT_TRUE(harness.click(u"attributeSave"_s));
    WAIT_FOR(shown(u"attributeRow_0"_s));
    WAIT_FOR(!popupOpen(u"attributeSheet"_s));
    EXPECT_EQ(count(u"/api/v3/products/add/attribute"_s), 0) << "a variant not on the server links nothing";
    EXPECT_TRUE(messages.rowCount() == 0) << "no missing choice was told";
}

TEST_F(ProductVariantsPageTest, TheDetailsPageOpensTheVariantsAndItsProductKeepsTheSavedOne)
{
    FakeContext context;
    context.signInAsAdmin(3, 12, { u"manage-all"_s });
    ProductController products(ProductController::Dependencies { .messages = &messages,
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() });
    // The controller is local to this test, so the instance is cleared at the end, before it goes
    // out of scope.
    ProductController::setInstance(&products);
    product.userId = 3;
    // The details page is loaded without properties and gets its product from this controller, so
    // the product must be complete and set before the load.
    products.setProduct(product);
    server.on("POST", u"/api/variants"_s, FakeReply::json(R"({"id": 77, "name": "Red", "price": 1250})"));
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Products/ProductDetailsPage.qml"_s), {}, QSize(1440, 1600)))
        << harness.errors().toStdString();
    WAIT_FOR(shown(u"variantsRow"_s));
    ASSERT_TRUE(harness.click(u"variantsRow"_s));
    WAIT_FOR(popupOpen(u"variantsPopup"_s) && shown(u"addVariant"_s));
    ASSERT_TRUE(harness.click(u"addVariant"_s));
    WAIT_FOR(shown(u"variantSave"_s));
    ASSERT_TRUE(harness.click(u"variantSave"_s));
    WAIT_EQ(products.product().variants.size(), 1);
    // The reply carries an id but no uid: the saved variant takes 77 from the server and keeps the
    // uid it had before.
    EXPECT_EQ(products.product().variants.constFirst().id, 77);
    EXPECT_TRUE(products.product().variants.constFirst().uid.startsWith(u"V30-0-"_s))
        << "the page's uid stays";
    ProductController::setInstance(nullptr);
}

TEST_F(ProductVariantsPageTest, TheFeaturePickerChoosesFromTheServersFeaturesInItsSheets)
{
    // Registered before the load, because the widget asks for the features without any click.
    server.on("GET", u"/api/features"_s,
        FakeReply::json(
            R"({"data": [{"id": 5, "name": "Material", "values": [{"id": 51, "name": "Cotton"}]}]})"));
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Products/widgets/FeatureModelFormWidget.qml"_s),
        { { u"typeId"_s, 30 } }, QSize(390, 844)))
        << harness.errors().toStdString();
    QSignalSpy saved(harness.root(), SIGNAL(save(QVariant)));
    WAIT_EQ(count(u"/api/features"_s), 1);
    // The fixture's current shop is 12, yet the widget asks for 0 when it is loaded without a shop
    // of its own.
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"0"_s) << "no shop: shop 0's features";

    // A choice is pressed once its sheet has come in, as a person sees it.
    ASSERT_TRUE(harness.click(u"featureRow"_s));
    WAIT_FOR(shown(u"choice_Material"_s) && popupEntered(harness.item(u"choice_Material"_s)));
    ASSERT_TRUE(harness.click(u"choice_Material"_s));
    WAIT_FOR(!popupOpen(u"featureChoices"_s));
    // The values offered are those of the chosen feature, so Material has to be chosen, and its
    // sheet closed, before Cotton can be.
    ASSERT_TRUE(harness.click(u"featureValueRow"_s));
    WAIT_FOR(shown(u"choice_Cotton"_s) && popupEntered(harness.item(u"choice_Cotton"_s)));
    ASSERT_TRUE(harness.click(u"choice_Cotton"_s));
    WAIT_FOR(!popupOpen(u"featureValueChoices"_s));
    ASSERT_TRUE(harness.click(u"featureSave"_s));
    // There is no wait here: the signal must have been emitted by the time the click returns.
    ASSERT_EQ(saved.size(), 1);
    const Feature chosen = saved.at(0).at(0).value<Feature>();
    EXPECT_EQ(chosen.id, 5);
    EXPECT_EQ(chosen.valueId, 51);
    // The 30 given as typeId on loading comes back in the saved feature, beside the ids 5 and 51
    // from the reply.
    EXPECT_EQ(chosen.typeId, 30);
    EXPECT_EQ(chosen.type, u"product"_s);
}

} // namespace
