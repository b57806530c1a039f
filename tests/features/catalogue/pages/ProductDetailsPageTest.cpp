/*
 * Opens the product details page over a scripted server and checks what owners and buyers see,
 * what their edits change and which requests go out. A test sets the viewer in the context and the
 * replies on the server, opens the page by route or as a sheet, acts on named items, and then
 * compares the screen with the products service, where the edits land. Steps that pass through the
 * server or an animation are followed by a wait. Plain checks after such a wait rely on the other
 * views having changed in the same step.
 */
#include "ProductPageFixture.h"

#include "models/shop/Shop.h"
#include "platform/media/MediaPicker.h"
#include "platform/review/ReviewPrompt.h"
#include "support/Waits.h"
#include "widgets/AttributeForm.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QScopeGuard>

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The second argument is the owner's user id: the tests use 3 here and 3 again in signInAsAdmin
// for the owner, and 4 as the context's user for somebody else.
Product kente(qint64 id, qint64 userId, bool withShop)
{
    return kenteCloth(id, userId, withShop);
}

// The details page as a person sees it: in the product page the route opens,
// or alone in the quick-view sheet, over a fake server.
class ProductDetailsPageTest : public ProductPageFixture
{
protected:
    // The product goes into the service before the route opens, so the page can find it by id. The
    // wait compares ids only, not the rest of the product.
    void openPage(const Product &product, QSize size = { 390, 844 })
    {
        products.addProduct(product);
        openRoute(u"/products/"_s + QString::number(product.id), size);
        ASSERT_TRUE(waits::until([&] { return products.product().id == product.id; }));
    }
    // Sets the current product directly and loads the details page without a route. It can be
    // called again within a test to load the page afresh for another viewer.
    void openSheet(const Product &product, QSize size = { 390, 844 })
    {
        products.setProduct(product);
        ASSERT_TRUE(harness.load(
            QmlHarness::module(u"Products/ProductDetailsPage.qml"_s), { { u"inSheet"_s, true } }, size))
            << harness.errors().toStdString();
        waitForDetailList();
    }
    // Gives an empty string both for a missing row and for a row without a value, so an empty
    // result says nothing about whether the row is there; use shown() for that.
    QString rowValue(const QString &row) const
    {
        QQuickItem *r = harness.item(row);
        if (!r)
            return {};
        const auto values = r->findChildren<QQuickItem *>(u"detailValue"_s);
        return values.isEmpty() ? QString() : values.constFirst()->property("text").toString();
    }
    // Calls the sheet's own open method instead of tapping a row, so the row need not be in view.
    void openSheetNamed(const QString &name)
    {
        QObject *opener = harness.find(name);
        ASSERT_TRUE(opener) << name.toStdString();
        QMetaObject::invokeMethod(opener, "open");
    }
    // The message texts in model order, repeats included, so that a test can count how often one
    // was shown.
    QStringList bars() const
    {
        QStringList out;
        for (int row = 0; row < messages.rowCount(); ++row)
            out << messages.data(messages.index(row), MessageService::MessageRole).toString();
        return out;
    }
    // Removes commas, plain spaces, narrow no-break spaces and no-break spaces before looking for
    // the digits, so "1,125" and "1 125" both match "1125". Currency signs or decimals around the
    // number do not matter, but the digits passed in must carry no separators.
    static bool amountIs(const QString &shown, const QString &digits)
    {
        QString bare = shown;
        bare.remove(u',').remove(u' ').remove(QChar(0x202F)).remove(QChar(0xA0));
        return bare.contains(digits);
    }
};

TEST_F(ProductDetailsPageTest, TheOwnersPriceEditShowsAtOnceOnTheStageInTheListAndInTheProductList)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s, u"edit-Product"_s });
    openPage(kente(5, 3, true), { 1440, 900 });
    openSheetNamed(u"priceSheet"_s);
    WAIT_FOR(harness.item(u"priceField"_s));
    // Selects the present amount so that the typed one replaces it instead of being added to it.
    QMetaObject::invokeMethod(harness.item(u"priceField"_s), "selectAll");
    ASSERT_TRUE(harness.type(u"priceField"_s, u"2040"_s));
    // Once the service holds the new price, the list, the stage and the row are read without a
    // further wait: the edit has to reach them all together.
    WAIT_EQ(products.product().price, 2040.0);
    EXPECT_EQ(products.products().constFirst().price, 2040) << "the product list holds the edit";
    EXPECT_TRUE(amountIs(text(u"stagePrice"_s), u"2040"_s)) << text(u"stagePrice"_s).toStdString();
    EXPECT_TRUE(amountIs(rowValue(u"priceRow"_s), u"2040"_s)) << rowValue(u"priceRow"_s).toStdString();
    EXPECT_TRUE(amountIs(text(u"amount_revenue"_s), u"2040"_s)) << "the editor shows the exact amount";
}

TEST_F(ProductDetailsPageTest, BuyersSeePricesAsCharged)
{
    Product p = kente(5, 3, true);
    p.reduction = 10;
    p.reductionType = u"percentage"_s;
    openPage(p);
    // 1250 less 10 % is 1125: shown so, and the full price 1,250 struck through.
    EXPECT_TRUE(amountIs(text(u"stagePrice"_s), u"1125"_s)) << text(u"stagePrice"_s).toStdString();
    EXPECT_TRUE(amountIs(rowValue(u"priceRow"_s), u"1125"_s)) << rowValue(u"priceRow"_s).toStdString();
    QQuickItem *row = harness.item(u"priceRow"_s);
    ASSERT_TRUE(row);
    const auto struck = row->findChildren<QQuickItem *>(u"detailStruck"_s);
    ASSERT_EQ(struck.size(), 1);
    EXPECT_TRUE(amountIs(struck.constFirst()->property("text").toString(), u"1250"_s));
    EXPECT_EQ(text(u"stageReduction"_s), u"-10.0%"_s);
    // The stage strikes the full price through as well.
    EXPECT_TRUE(shown(u"stageFullPrice"_s));
    EXPECT_TRUE(amountIs(text(u"stageFullPrice"_s), u"1250"_s)) << text(u"stageFullPrice"_s).toStdString();
    EXPECT_TRUE(harness.item(u"stageFullPrice"_s)->property("font").value<QFont>().strikeOut());

    // Without a reduction only one amount shows.
    products.setProduct(kente(5, 3, true));
    // The page stays open and receives the same product id without a reduction, so the struck
    // price has to go because the product changed, not because the page was loaded again.
    WAIT_FOR(!shown(u"stageFullPrice"_s));
}

// Which controls each viewer gets, for a saved shop product.
TEST_F(ProductDetailsPageTest, OwnerAndBuyerSeeTheirOwnControls)
{
    struct Case
    {
        const char *who;
        bool signedIn;
        bool owner;
    };
    for (const Case &c : { Case { "signed-out visitor", false, false },
             Case { "signed-in buyer", true, false }, Case { "owner", true, true } }) {
        SCOPED_TRACE(c.who);
        // Set before signInAsAdmin, so that for the owner the admin sign-in has the last word over
        // these plain values.
        context.signedIn = c.signedIn;
        context.userId = 4;
        if (c.owner)
            context.signInAsAdmin(3, 9, { u"create-Product"_s, u"edit-Product"_s });
        openPage(kente(5, 3, true), { 820, 1180 });

        // Comparing with the case's flag checks both directions: the control is there for the
        // owner and absent for the two others.
        EXPECT_EQ(shown(u"publishSwitch"_s), c.owner);
        EXPECT_EQ(shown(u"saveButton"_s), c.owner);
        EXPECT_EQ(shown(u"ownerCategoriesRow"_s), c.owner);
        EXPECT_EQ(shown(u"stageSku"_s), c.owner);
        EXPECT_EQ(shown(u"serviceBadge"_s), c.owner);
        EXPECT_EQ(shown(u"buyerCategoriesRow"_s), !c.owner);
        EXPECT_EQ(shown(u"buyerFeaturesRow"_s), !c.owner);
        EXPECT_EQ(shown(u"copyRow"_s), c.signedIn) << "copying needs a signed-in user";
        EXPECT_EQ(shown(u"linkRow"_s), c.owner) << "an empty link is shown to the owner only";
        EXPECT_EQ(shown(u"collectionsBlock"_s), c.owner) << "no collections: the owner's block only";
        EXPECT_TRUE(shown(u"contactBlock"_s)) << "a product carrying its shop shows the contact";
        EXPECT_TRUE(shown(u"shareButton"_s));
        if (c.owner)
            EXPECT_EQ(rowValue(u"ownerCategoriesRow"_s), u"Tap to select one or more categories"_s);
        else
            EXPECT_EQ(rowValue(u"buyerCategoriesRow"_s), QString());
        // The context outlives the round, so the shop and the grants are dropped here; otherwise a
        // case placed after the owner would inherit them.
        context.adminShop.reset();
        context.grants.clear();
    }
}

TEST_F(ProductDetailsPageTest, WithoutItsShopTheSheetAndPhonesShowOnlyTheStage)
{
    context.signedIn = true;
    context.userId = 4;
    // The sheet gets the same 820 by 1180 as the tablet page below, so the missing list is due to
    // the sheet and not to a narrow window.
    openSheet(kente(5, 3, false), { 820, 1180 });
    EXPECT_TRUE(shown(u"productStage"_s));
    EXPECT_FALSE(shown(u"detailListBox"_s)) << "the sheet is one column";

    // The product set by openSheet is still the current one in the service; only the sheet flag
    // and then the size change between these loads.
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Products/ProductDetailsPage.qml"_s), {}, { 820, 1180 }));
    EXPECT_TRUE(shown(u"detailListBox"_s)) << "a tablet page shows the list beside the stage";
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Products/ProductDetailsPage.qml"_s), {}, { 390, 844 }));
    EXPECT_FALSE(shown(u"detailListBox"_s));
}

TEST_F(ProductDetailsPageTest, CopyingAProductSaysSoListsTheCopyAndAsksTheStoreForAReviewOnce)
{
    context.signedIn = true;
    context.userId = 4;
    // This one reply answers the copy of both rounds. Its id 77 is how the copy is recognised in
    // the product list.
    server.on("POST", u"/api/v3/products"_s,
        FakeReply::json(R"({"id": 77, "title": "Kente cloth", "price": 1250})"));
    const struct
    {
        bool storeHasAPrompt;
        int requests;
    } cases[] = { { true, 1 }, { false, 0 } };
    // Runs on across the rounds because the message bars and the recorded requests are not cleared
    // between them: the second round expects two of each.
    int copies = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storeHasAPrompt ? "the store has a prompt" : "no store prompt");
        RecordingReviewPrompt &prompt = reviews;
        prompt.available = c.storeHasAPrompt;
        // The prompt belongs to the fixture and is reused, so its counter starts again from 0 in
        // each round.
        prompt.requests = 0;
        openPage(kente(5, 3, true));
        ASSERT_TRUE(shown(u"copyRow"_s));
        // The row lies below the fold: it is tapped where it is.
        QMetaObject::invokeMethod(harness.item(u"copyRow"_s), "tapped");
        ++copies;
        WAIT_EQ(bars().count(u"Product copied successfully"_s), copies);
        // Needs no wait of its own, as the success bar above appears only after the request was
        // answered.
        ASSERT_EQ(count(u"/api/v3/products"_s), copies);
        EXPECT_TRUE(std::any_of(products.products().cbegin(), products.products().cend(),
            [](const Product &p) { return p.id == 77; }))
            << "the copy joins the product list";
        // The store is asked in the same step that shows the bar.
        WAIT_EQ(prompt.requests, c.requests);
    }
}

TEST_F(ProductDetailsPageTest, ATapOnAStagePhotoOpensTheViewerAtThatPhoto)
{
    Product p = kente(5, 3, true);
    QStringList urls;
    QList<Photo> photos;
    for (int i = 1; i <= 3; ++i) {
        Photo photo;
        photo.url = server.url(u"/pictures/%1.jpg"_s.arg(i)).toString();
        // The address is an optional, filled on the line above, so it holds a value when it is
        // dereferenced.
        urls.append(*photo.url);
        photos.append(photo);
    }
    p.photos = photos;
    openPage(p);
    // The person swipes to the second photo and taps it.
    QQuickItem *carousel = harness.item(u"stageCarousel"_s);
    ASSERT_TRUE(carousel);
    carousel->setProperty("currentIndex", 1);
    // Waits for the carousel to come to rest one slide along: at a width of 390, contentX has to
    // lie between 389 and 391. A tap during the movement could land on the wrong slide.
    WAIT_FOR(std::abs(carousel->property("contentX").toReal() - carousel->width()) < 1);
    ASSERT_TRUE(harness.click(u"slidePicture_1"_s));
    WAIT_FOR(harness.find(u"photoViewPage"_s) != nullptr);
    QObject *viewer = harness.find(u"photoViewPage"_s);
    EXPECT_EQ(viewer->property("url").toString(), urls.at(1));
    EXPECT_EQ(viewer->property("urls").toStringList(), urls);
    WAIT_EQ(viewer->property("index").toInt(), 1);
}

// A photo far larger than the screen is read at the slide's size.
TEST_F(ProductDetailsPageTest, TheStageReadsAHugePhotoAtTheSizeOfItsSlide)
{
    QImage big(2800, 2100, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes into png, so the encoded picture becomes the body of the reply below.
    ASSERT_TRUE(big.save(&buffer, "PNG"));
    server.on("GET", u"/pictures/big.png"_s, FakeReply::text(png).withHeader("Content-Type", "image/png"));
    Product p = kente(5, 3, true);
    Photo photo;
    photo.url = server.url(u"/pictures/big.png"_s).toString();
    p.photos = QList<Photo> { photo };
    openPage(p);
    QQuickItem *slide = nullptr;
    // The slide is looked up again at each try, since it may not exist yet when the page has just
    // opened.
    WAIT_FOR((slide = harness.item(u"slidePicture_0"_s)) && slide->property("status").toInt() == 1);
    // Fetched once more after the wait, so that the sizes are read from the slide now in place.
    slide = harness.item(u"slidePicture_0"_s);
    // The implicit size follows the picture as it was decoded. Read at full size it would be 2800
    // wide, far beyond a slide on a page of 390; the extra pixel leaves room for rounding.
    EXPECT_LE(slide->implicitWidth(), slide->width() + 1);
    EXPECT_LE(slide->implicitHeight(), slide->height() + 1);
    // A picture that never loaded would have size 0 and meet both limits above, so this rules it
    // out.
    EXPECT_GT(slide->implicitWidth(), 0);
}

TEST_F(ProductDetailsPageTest, ThePublishSwitchFlipsAndFlipsBackWithTheMessageWhenRefused)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s, u"edit-Product"_s });
    // The last part of the path is the status asked for: the change to 0 is accepted and the
    // change back to 1 is refused. The product has to start as published for the first tap to ask
    // for 0.
    server.on("POST", u"/api/v3/products/update_status/5/0"_s, FakeReply::json("{}"));
    server.on("POST", u"/api/v3/products/update_status/5/1"_s, FakeReply::error(422, u"Add a photo first"_s));
    openPage(kente(5, 3, true));

    ASSERT_TRUE(harness.click(u"publishSwitch"_s));
    WAIT_EQ(count(u"/api/v3/products/update_status/5/0"_s), 1);
    WAIT_EQ(products.product().status, qint64(0));
    EXPECT_FALSE(harness.item(u"publishSwitch"_s)->property("checked").toBool());

    ASSERT_TRUE(harness.click(u"publishSwitch"_s));
    // The message shows that the refusal has been handled. The status was 0 before this tap as
    // well, so checking it any earlier would not prove that the change was undone.
    WAIT_FOR(bars().contains(u"Add a photo first"_s)) << bars().join(u'|').toStdString();
    EXPECT_EQ(products.product().status, 0) << "the refused publish is undone";
    EXPECT_EQ(products.products().constFirst().status, 0);
    EXPECT_FALSE(harness.item(u"publishSwitch"_s)->property("checked").toBool());
}

} // namespace

namespace {

TEST_F(ProductDetailsPageTest, TheShareButtonShowsTheProductsLinkOnTheSharePage)
{
    openPage(kente(5, 3, true));
    ASSERT_TRUE(harness.click(u"shareButton"_s));
    WAIT_FOR(shown(u"sharePage"_s));
    EXPECT_EQ(harness.find(u"productSharePage"_s)->property("link").toString(),
        u"https://quorvel.com/products/5?&l=en"_s);
    // The link itself is compared in full, while the message only has to contain it and may hold
    // other words.
    EXPECT_TRUE(harness.find(u"productSharePage"_s)
                    ->property("message")
                    .toString()
                    .contains(u"https://quorvel.com/products/5?&l=en"_s));
}

TEST_F(ProductDetailsPageTest, TheOwnersAddPhotoButtonOpensThePhotoManagerWithCameraAndFiles)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s });
    openSheet(kente(5, 3, true));
    ASSERT_TRUE(shown(u"addPhotoButton"_s));
    ASSERT_TRUE(harness.click(u"addPhotoButton"_s));
    WAIT_FOR(shown(u"productPhotosManager"_s));
    EXPECT_TRUE(shown(u"mediaButtons"_s)) << "the camera and the files are offered";

    // Turns the viewer into a buyer by removing both the sign-in and the grants, then loads the
    // sheet again with the same product.
    context.signedIn = false;
    context.grants.clear();
    openSheet(kente(5, 3, true));
    EXPECT_FALSE(shown(u"addPhotoButton"_s)) << "a buyer adds no photo";
}

TEST_F(ProductDetailsPageTest, APickedPictureAndItsCaptionReachTheProductWholeThroughTheManagerAndTheEditor)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = filePath(u"cloth.png"_s);
    ASSERT_TRUE(picture.save(file, "PNG"));
    // Reads the saved file back, so the later comparison is with the very bytes the picker's file
    // holds.
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray content = read.readAll();
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    // The picker is a local object behind a global instance. The guard is declared after it and so
    // runs first, on a failed ASSERT too, which keeps the instance from pointing at a destroyed
    // picker.
    const auto unset = qScopeGuard([] { MediaPicker::setInstance(nullptr); });

    context.signInAsAdmin(3, 9, { u"create-Product"_s });
    openSheet(kente(5, 3, true));
    ASSERT_TRUE(harness.click(u"addPhotoButton"_s));
    WAIT_FOR(shown(u"media_photos"_s));
    // The fake picker answers from its script, so the choice has to be set before the button is
    // tapped.
    picker.script({ PickedFile::fromPath(file) });
    ASSERT_TRUE(harness.click(u"media_photos"_s));

    // The manager's list is the product's photos at once.
    WAIT_EQ(products.product().photos.value_or(QList<Photo>()).size(), 1);
    // The photo list is an optional; the wait above has seen one entry in it, so it can be
    // dereferenced from here on.
    const Photo picked = products.product().photos->first();
    EXPECT_EQ(picked.bytes, content) << "a small picture is kept as read";
    EXPECT_EQ(picked.path, file);
    // Without an id the photo has no server record yet, which is why it must also stand among the
    // unsaved ones.
    EXPECT_FALSE(picked.id);
    EXPECT_EQ(products.product().unsavedPhotos, QList<Photo> { picked }) << "it goes with the product's save";

    // The editor opens on the list; its caption comes back on the same record.
    WAIT_FOR(shown(u"captionControl"_s));
    ASSERT_TRUE(harness.click(u"captionControl"_s));
    // Nothing is selected first, so the text joins the caption already in the field: "cloth.png"
    // and " blue" give "cloth.png blue".
    ASSERT_TRUE(harness.type(u"captionField"_s, u" blue"_s));
    // Starts from the picked record and changes only the name and the description, so the path,
    // the bytes and the missing id are expected to come through the editor unchanged.
    Photo captioned = picked;
    captioned.name = u"cloth.png blue"_s;
    captioned.description = u"cloth.png blue"_s;
    WAIT_EQ(products.product().photos->first().description, captioned.description);
    EXPECT_EQ(products.product().photos.value(), QList<Photo> { captioned });
    EXPECT_EQ(products.product().unsavedPhotos, QList<Photo> { captioned });
}

} // namespace

namespace {

TEST_F(ProductDetailsPageTest, AServiceShowsNoVariantsNorStockEvenToAnOwnerWhoMayAddVariants)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s, u"edit_features-Product"_s });
    Product p = kente(5, 3, true);
    p.stock = 20;
    openPage(p, { 820, 1180 });
    // Shows first that this viewer does get both rows. When they go missing below, only the
    // service flag can be the cause, not a lacking grant or an unset stock.
    EXPECT_TRUE(shown(u"variantsRow"_s));
    EXPECT_TRUE(shown(u"stockRow"_s));

    p.isService = true;
    products.setProduct(p);
    EXPECT_FALSE(shown(u"variantsRow"_s));
    EXPECT_FALSE(shown(u"stockRow"_s));
    EXPECT_FALSE(shown(u"stageStock"_s));
    EXPECT_TRUE(shown(u"editorFeaturesRow"_s)) << "features stay";
}

// The owner's detail list holds a line per priced attribute value and "Add
// attribute": each opens the attribute editor on that value (a new one
// starting from the product's price and stock); what the server took
// joins the product and closes the sheet.
TEST_F(ProductDetailsPageTest, TheOwnersAttributeLinesOpenTheEditorAndASavedOneJoinsTheProduct)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s });
    Product p = kente(5, 3, true);
    // Price 2500 and stock 7 differ from the value's own 3000 and 4, so a new attribute filled
    // from the wrong source would be noticed.
    p.price = 2500;
    p.stock = 7;
    Attribute medium;
    medium.id = 2;
    medium.name = u"Size"_s;
    // The same 11 as the id of the value below. The editor is recognised by it, and the request
    // carries it as value_id.
    medium.valueId = 11;
    AttributeValue m;
    m.id = 11;
    m.name = u"M"_s;
    medium.value = m;
    medium.price = 3000;
    medium.quantity = 4;
    p.attributes = { medium };
    openPage(p, { 820, 1180 });
    WAIT_FOR(shown(u"attributeRow_0"_s));
    EXPECT_TRUE(rowValue(u"attributeRow_0"_s).startsWith(u"M - "_s))
        << rowValue(u"attributeRow_0"_s).toStdString();
    // Finds the form anew at each call and gives null while no editor is open. Closing the sheet
    // removes the form, so call this again rather than keeping its result across a close.
    const auto editor = [this]() -> AttributeForm * {
        QObject *widget = harness.find(u"attributeForm"_s);
        return widget ? widget->property("form").value<AttributeForm *>() : nullptr;
    };

    ASSERT_TRUE(harness.click(u"addAttributeRow"_s));
    WAIT_FOR(editor() != nullptr);
    EXPECT_EQ(editor()->attribute().id, 0);
    EXPECT_EQ(editor()->attribute().price, 2500) << "a new one starts from the product";
    EXPECT_EQ(editor()->attribute().quantity, 7);
    EXPECT_EQ(editor()->attribute().productId, 5);
    QMetaObject::invokeMethod(harness.find(u"attributeSheet"_s), "close");
    // The old form has to be gone before the next tap, or a later wait could take it for the newly
    // opened one.
    WAIT_FOR(editor() == nullptr);

    // The reply is an empty object, so the 3500 found in the product at the end comes from the
    // form and not from the server's answer.
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::json("{}"));
    ASSERT_TRUE(harness.click(u"attributeRow_0"_s));
    WAIT_FOR(editor() != nullptr && editor()->attribute().valueId == 11);
    // Sets the form directly instead of typing into its fields. 3500 matches neither the product's
    // 2500 nor the value's former 3000, so only this save can explain it later.
    editor()->setPrices(3500, 0, 0, 0, u"amount"_s, u"amount"_s);
    editor()->save();
    WAIT_EQ(server.requestsTo("POST", u"/api/v3/products/add/attribute"_s).size(), 1);
    const Json sent
        = Json::parse(server.requestsTo("POST", u"/api/v3/products/add/attribute"_s).first().body);
    EXPECT_EQ(sent.value(u"value_id"), Json(11));
    // The sheet closes after the reply was taken, so the product is read only from then on.
    WAIT_FOR(editor() == nullptr);
    ASSERT_EQ(products.product().attributes.size(), 1) << "the edited value is replaced, not added";
    EXPECT_EQ(products.product().attributes.first().price, 3500);
}

TEST_F(ProductDetailsPageTest, ABuyerReadsALongTitleFoldedAndTheOwnerGetsItsEditor)
{
    Product p = kente(5, 3, true);
    p.title = u"Pagne kente tissé main à Bonwire, six yards de coton teint à la main #kente"_s;
    openPage(p);
    EXPECT_TRUE(shown(u"stageBuyerTitle"_s));
    EXPECT_FALSE(shown(u"stageTitleTrigger"_s));
    EXPECT_TRUE(harness.find(u"stageBuyerTitle"_s)->property("longer").toBool()) << "folded behind read more";

    // The viewer changes while the page stays open, so the buyer's title has to give way to the
    // owner's editor in place, without a new load.
    context.signInAsAdmin(3, 9, { u"create-Product"_s });
    products.setProduct(p);
    EXPECT_FALSE(shown(u"stageBuyerTitle"_s));
    EXPECT_TRUE(shown(u"stageTitleTrigger"_s));
}

} // namespace

namespace {

TEST_F(ProductDetailsPageTest, TheOwnerPicksACategoryFromTheShopsListAndItJoinsTheProduct)
{
    context.signInAsAdmin(3, 9, { u"create-Product"_s });
    server.on("GET", u"/api/types"_s,
        FakeReply::json(
            R"({"data": [{"id": 30, "name": "Sacs", "children_count": 0}], "meta": {"current_page": 1, "last_page": 1, "per_page": 50, "to": 1, "total": 1}})"));
    // Registered second for the same path, so it is kept for a further request and the first one
    // still gets category 30.
    server.on("GET", u"/api/types"_s, FakeReply::json(R"({"data": []})"));
    openPage(kente(5, 3, true), { 820, 1180 });
    EXPECT_EQ(rowValue(u"ownerCategoriesRow"_s), u"Tap to select one or more categories"_s);

    openSheetNamed(u"categoriesSheet"_s);
    WAIT_FOR(shown(u"categoryRow_30"_s));
    // This is the first request of the whole test, so the check also shows that opening the page
    // asked the server for nothing before the sheet did.
    const FakeRequest first = server.requests().constFirst();
    EXPECT_EQ(first.path, u"/api/types"_s);
    // The 9 is the shop id given to signInAsAdmin: the list is asked for the owner's shop.
    EXPECT_EQ(first.queryValue(u"shop_id"_s), u"9"_s);
    EXPECT_EQ(first.queryValue(u"section"_s), u"main"_s);
    ASSERT_TRUE(harness.click(u"categoryRow_30"_s));
    WAIT_EQ(products.product().categories.size(), 1);
    EXPECT_EQ(rowValue(u"ownerCategoriesRow"_s), u"Sacs"_s) << "the list shows the pick at once";
}

} // namespace

namespace {

// A rated product carries its review summary beside the orders count and its
// reviews at the end of the list; an unrated one neither, and asks for none.
TEST_F(ProductDetailsPageTest, ARatedProductShowsItsReviewSummaryAndItsReviews)
{
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"type":"product","type_id":5,"rating":5,"comment":"Lovely weave"}]})"));
    Product rated = kente(5, 3, true);
    rated.rating = 4.5;
    rated.reviewsCount = 2;
    rated.orderProductsCount = 3;
    openPage(rated);
    WAIT_FOR(shown(u"reviewSummary"_s) && shown(u"reviewsList"_s));
    EXPECT_TRUE(shown(u"ordersCount"_s));
    // How many review requests go out is left open; the loop below then holds each one to this
    // product's type and id.
    WAIT_FOR(count(u"/api/reviews"_s) >= 1);
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/reviews"_s) {
            EXPECT_EQ(r.queryValue(u"type"_s), u"product"_s);
            EXPECT_EQ(r.queryValue(u"type_id"_s), u"5"_s);
        }
}

TEST_F(ProductDetailsPageTest, AnUnratedProductHasNoReviewBlocks)
{
    openPage(kente(6, 3, true));
    // Waits until the detail list exists, because missing review blocks prove nothing while the
    // page is still being built.
    WAIT_FOR(harness.item(u"productDetailList"_s));
    EXPECT_FALSE(shown(u"reviewSummary"_s));
    EXPECT_FALSE(shown(u"reviewsList"_s));
    EXPECT_EQ(count(u"/api/reviews"_s), 0);
}

} // namespace
