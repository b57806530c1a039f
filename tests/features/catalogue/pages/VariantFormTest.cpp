/*
 * Drives the variant form, the page's variant list and the product controller against the fake
 * HTTP server that comes with ApiTest. The fixture prepares a product, a shop and one
 * MessageService shared by form and list, so refused requests can be checked as message texts. A
 * test starts the form or list on a record, queues the server's replies, acts, waits for a signal
 * or a changed state, and then checks the record, the signal counts and the request sent. Replies
 * have to be queued, and signal spies created, before the step they are meant for. An id of 0
 * stands for a record the server does not hold yet.
 */
#include "features/catalogue/pages/VariantForm.h"
#include "features/catalogue/pages/VariantsModel.h"

#include "controllers/DataController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "models/shop/Sell.h"

#include "controllers/data/HubServers.h"
#include "core/format/Format.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "platform/media/LocalFiles.h"
#include "providers/UploadProvider.h"
#include "providers/ViewProvider.h"
#include "services/ApiTestSupport.h"
#include "support/Waits.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Collects the bars in row order, so comparing the result with a full list also proves that no
// extra bar was shown.
QStringList barTexts(MessageService &m)
{
    QStringList texts;
    for (int i = 0; i < m.rowCount(); ++i)
        texts.append(m.data(m.index(i), MessageService::MessageRole).toString());
    return texts;
}

// The product and shop ids match the fixture's product and shop. A linkId of 0 means the entry is
// not linked on the server, which decides whether removing its row needs a request.
Attribute entry(qint64 id, qint64 valueId, qint64 linkId = 0)
{
    Attribute a;
    a.id = id;
    a.valueId = valueId;
    a.productAttributeId = linkId;
    a.productId = 30;
    a.shopId = 12;
    return a;
}

// Leaves the product id, shop id, attributes and features unset, so a test can see what the form
// fills in by itself. Pass id 0 for an unsaved variant; the uid then is what tells it from others.
Variant variantOf(qint64 id, const QString &uid, const QString &name, double price = 0)
{
    Variant v;
    v.id = id;
    v.uid = uid;
    v.name = name;
    v.price = price;
    v.currencyCode = u"XAF"_s;
    return v;
}

// GoogleTest builds a new fixture object for each test, so a test may change the product, the shop
// or the form without affecting the next one.
class VariantFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        product.id = 30;
        product.title = u"Kente cloth"_s;
        product.currencyCode = u"XAF"_s;
        product.price = 2500;
        // One photo has a server id and no path, the other a local path and no id. The pair lets
        // tests tell the photos a variant may use from those still waiting to be sent.
        Photo saved;
        saved.id = 4;
        saved.description = u"Front"_s;
        Photo local;
        local.path = u"/p/new.jpg"_s;
        product.photos = QList<Photo> { saved, local };
        shop.id = 12;
        // No product controller is passed here; the picture test calls setServices again with one,
        // because there the upload must also reach the edited product.
        form.setServices({ .messages = &messages,
            .server = &ProductProvider::instance(),
            .uploads = &UploadProvider::instance() });
        // English is the main language: a name set for it also becomes the variant's plain name,
        // while a French one goes into the label map alone.
        form.setLanguages({ { u"en"_s, u"English"_s }, { u"fr"_s, u"Français"_s } }, u"en"_s);
        model.setServices(&messages);
        model.setServer(&ProductProvider::instance());
    }
    JsonDoc lastBody() const { return JsonDoc::parse(server.lastRequest().body); }

    // Declared before the form and the list that hold its address, so it is destroyed after them.
    MessageService messages;
    Product product;
    Shop shop;
    VariantForm form;
    VariantsModel model;
};

// ---- The form -------------------------------------------------------------------

TEST_F(VariantFormTest, TheFormStartsOnTheProductAndShopWithEmptyLanguageMaps)
{
    // The variant comes without product, shop or name, so the ids 30 and 12 checked below can only
    // have come from the other two arguments.
    form.start(variantOf(0, u"V30-0-1"_s, QString()), product, shop);
    EXPECT_EQ(form.variant().productId, 30);
    EXPECT_EQ(form.variant().shopId, 12);
    EXPECT_EQ(form.variant().currencyCode, u"XAF"_s);
    EXPECT_TRUE(form.variant().shop);
    EXPECT_EQ(form.label().keys(), (QStringList { u"en"_s, u"fr"_s }));
    ASSERT_EQ(form.photos().size(), 1) << "only the photos the server has";
    EXPECT_FALSE(form.canDelete());

    // A French name leaves the English name of the variant alone.
    form.setName(u"en"_s, u"Red"_s);
    form.setName(u"fr"_s, u"Rouge"_s);
    EXPECT_EQ(form.variant().name, u"Red"_s);
    EXPECT_EQ(form.variant().label.value(u"fr").toText(), u"Rouge"_s);
    EXPECT_EQ(form.variant().label.value(u"en").toText(), u"Red"_s);

    // Both "-1" and an empty string count as a cancelled scan. QString() compares equal to an
    // empty string, so the check accepts a null or an empty sku.
    form.scanned(u"-1"_s);
    form.scanned(QString());
    EXPECT_EQ(form.variant().sku, QString()) << "a cancelled scan changes nothing";
    form.scanned(u"4006381333931"_s);
    EXPECT_EQ(form.variant().sku, u"4006381333931"_s);
}

TEST_F(VariantFormTest, SaveSendsTheServerFormAndKeepsTheUidOfTheSavedVariant)
{
    // The reply carries a different uid and no shop on purpose: the checks below show that the
    // form takes the id 77 from it but keeps its own uid and shop. The uid has to survive because
    // the page's list finds the variant by it.
    server.on("POST", u"/api/variants"_s,
        FakeReply::json(
            R"({"id": 77, "uid": "server", "name": "Red", "price": 1250, "currency_code": "XAF"})"));
    Variant v = variantOf(0, u"V30-0-1"_s, u"Red"_s);
    form.start(v, product, shop);
    form.setPrices(1250, 1500, -250, 0, u"amount"_s, u"amount"_s);
    // Spies count from their creation, so starting the form and setting prices do not show up in
    // the numbers below.
    QSignalSpy changed(&form, &VariantForm::changed);
    QSignalSpy failed(&form, &VariantForm::error);
    form.save();
    // The reply can only be handled once the event loop runs, so the form must still be saving
    // right after save() returns.
    EXPECT_TRUE(form.saving());
    WAIT_EQ(changed.size(), 1);
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(failed.size(), 0);
    EXPECT_EQ(form.variant().id, 77);
    EXPECT_EQ(form.variant().uid, u"V30-0-1"_s);
    EXPECT_EQ(form.variant().shopId, 12) << "the reply's missing shop stays the form's";
    EXPECT_TRUE(form.canDelete()) << "now on the server, the form offers Delete";

    const JsonDoc body = lastBody();
    const JsonIn root = body.root();
    EXPECT_EQ(root.whole(u"id"), 0);
    EXPECT_EQ(root.whole(u"product_id"), 30);
    EXPECT_EQ(root.whole(u"shop_id"), 12);
    EXPECT_EQ(root.text(u"cost_price"), u"1500.0"_s);
    EXPECT_EQ(root.text(u"original_price"), u"0.0"_s);
    EXPECT_EQ(root.text(u"attributes"), u"null"_s) << "a variant without a list sends null";
    EXPECT_EQ(root.text(u"features"), u"null"_s);
}

// A refusal with a message is the user's to correct, so the variant stays in the form: 422 with
// "SKU taken" gives one bar and no error signal. Without a reply, or with a bare 500, the bar says
// the variant was saved locally and the error signal hands it to the owner.
TEST_F(VariantFormTest, AFailedSaveTellsWhyAndHandsTheVariantOnOnlyWithoutAServerMessage)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        QString message;
        bool handedOn;
    };
    const QList<Case> cases {
        { "no connection", FakeReply::noReply(), u"Connection error. Variant saved locally."_s, true },
        { "refused with a message", FakeReply::error(422, u"SKU taken"_s), u"SKU taken"_s, false },
        { "refused without one", FakeReply::error(500),
            u"An unknown error occurred. Variant saved locally."_s, true },
    };
    // Each round has its own bars and form, so an earlier round's message cannot satisfy the wait
    // or add to the counts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.on("POST", u"/api/variants"_s, c.reply);
        MessageService bars;
        VariantForm f;
        f.setServices({ .messages = &bars, .server = &ProductProvider::instance() });
        f.start(variantOf(0, u"V30-0-1"_s, u"Red"_s), product, shop);
        QSignalSpy failed(&f, &VariantForm::error);
        QSignalSpy changed(&f, &VariantForm::changed);
        f.save();
        // Waits on state rather than on a signal, since the refused case with a message emits
        // neither error nor changed.
        WAIT_FOR(!f.saving() && bars.rowCount() > 0);
        EXPECT_EQ(barTexts(bars), QStringList { c.message });
        EXPECT_EQ(failed.size(), c.handedOn ? 1 : 0);
        EXPECT_EQ(changed.size(), 0);
        // The id stays 0 after a failure, so the variant still counts as unsaved.
        EXPECT_EQ(f.variant().id, 0);
    }
}

// askDelete() merely emits the question; the request leaves with confirmedDelete(), which the page
// calls once the user agrees.
TEST_F(VariantFormTest, DeletingTheVariantAsksAndTellsTheServersAnswer)
{
    form.start(variantOf(77, u"V30-0-1"_s, u"Red"_s), product, shop);
    QSignalSpy asked(&form, &VariantForm::confirmDelete);
    QSignalSpy deleted(&form, &VariantForm::deleted);
    form.askDelete();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(server.requestCount(), 0) << "nothing before the confirmation";

    // Two replies on one route are handed out in the order they were queued: the first
    // confirmation gets the 403, the second the success.
    server.on("DELETE", u"/api/variants/77"_s, FakeReply::error(403, u"Not yours"_s));
    server.on("DELETE", u"/api/variants/77"_s, FakeReply::json("{}"));
    form.confirmedDelete();
    // A refused deletion emits no deleted signal, so the bar is the sign that the reply has
    // arrived.
    WAIT_FOR(messages.rowCount() > 0);
    EXPECT_EQ(barTexts(messages), QStringList { u"Not yours"_s });
    EXPECT_EQ(deleted.size(), 0);

    form.confirmedDelete();
    WAIT_EQ(deleted.size(), 1);
    EXPECT_FALSE(form.saving());
}

// Entries are matched by attribute id together with value id. Of the four results (1,11), (1,11)
// linked, (1,12) and (2,11), the second replaces the first in place, which leaves three entries
// with link 900 at the front.
TEST_F(VariantFormTest, TheAttributePickersResultsKeepOneEntryPerAttributeValue)
{
    form.start(variantOf(77, u"V30-0-1"_s, u"Red"_s), product, shop);
    QSignalSpy changed(&form, &VariantForm::changed);
    form.attributeSaved(entry(1, 11));
    form.attributeSaved(entry(1, 11, 900)); // the same pair again, now linked
    form.attributeSaved(entry(1, 12));
    form.attributeSaved(entry(2, 11)); // another attribute with the same value id
    ASSERT_EQ(form.attributes().size(), 3);
    EXPECT_EQ(form.attributes().at(0).productAttributeId, 900);
    // A replacement is reported like an addition, hence four signals for three entries.
    EXPECT_EQ(changed.size(), 4);
    // The variant's list is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(form.variant().attributes);
    EXPECT_EQ(form.variant().attributes->size(), 3);

    // Removing one entry keeps the other values of its attribute and the same
    // value id under another attribute.
    form.attributeDeleted(entry(1, 11));
    // The entry passed for deletion has no link id while the stored one has 900, so the link plays
    // no part in the match. What remains is (1,12) and (2,11), in their old order.
    ASSERT_EQ(form.attributes().size(), 2);
    EXPECT_EQ(form.attributes().at(0).valueId, 12);
    EXPECT_EQ(form.attributes().at(1).id, 2);
    EXPECT_EQ(form.variant().attributes->size(), 2);
    EXPECT_EQ(changed.size(), 5);
}

TEST_F(VariantFormTest, AnAttributeRowWithoutALinkGoesAtOnceALinkedOneAfterTheServerAgrees)
{
    Variant v = variantOf(77, u"V30-0-1"_s, u"Red"_s);
    // Row 0 has no link and row 1 is linked as 900. Once row 0 is gone the linked row moves up,
    // which is why the second removal also asks for index 0.
    v.attributes = QList<Attribute> { entry(1, 11), entry(2, 21, 900) };
    form.start(v, product, shop);
    QSignalSpy asked(&form, &VariantForm::confirmAttributeDelete);
    QSignalSpy changed(&form, &VariantForm::changed);

    form.removeAttributeRow(0);
    EXPECT_EQ(asked.size(), 0);
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(form.attributes().size(), 1);

    form.removeAttributeRow(0);
    ASSERT_EQ(asked.size(), 1);
    server.on("POST", u"/api/products/delete/attribute"_s, FakeReply::error(409, u"In an order"_s));
    server.on("POST", u"/api/products/delete/attribute"_s, FakeReply::json("{}"));
    form.confirmedAttributeDelete(0);
    WAIT_FOR(messages.rowCount() > 0);
    EXPECT_EQ(barTexts(messages), QStringList { u"In an order"_s });
    EXPECT_EQ(form.attributes().size(), 1) << "a refused unlink keeps the row";

    form.confirmedAttributeDelete(0);
    // Waits for the list to empty because no changed signal announces an unlink made here.
    WAIT_FOR(form.attributes().isEmpty());
    EXPECT_EQ(form.variant().attributes->size(), 0) << "the variant no longer carries it";
    EXPECT_EQ(changed.size(), 0) << "a row unlinked on the server is not a picker's change";
    // The request names the link by its five ids rather than by 900: value 21 and attribute 2 come
    // from the removed entry.
    const JsonDoc body = lastBody();
    EXPECT_EQ(body.root().whole(u"shop"), 12);
    EXPECT_EQ(body.root().whole(u"variant"), 77);
    EXPECT_EQ(body.root().whole(u"product"), 30);
    EXPECT_EQ(body.root().whole(u"value"), 21);
    EXPECT_EQ(body.root().whole(u"attribute"), 2);
}

// Unlike attributes, features are matched by feature id alone, so saving feature 5 with value 52
// replaces its value 51 instead of adding a second entry.
TEST_F(VariantFormTest, FeaturesAreKeptOncePerFeatureAndRemovedAtOnce)
{
    form.start(variantOf(77, u"V30-0-1"_s, u"Red"_s), product, shop);
    Feature cotton = form.newFeature();
    // The owner of a new feature is the variant, 77, although its type reads "product".
    EXPECT_EQ(cotton.typeId, 77);
    EXPECT_EQ(cotton.type, u"product"_s);
    cotton.id = 5;
    cotton.valueId = 51;
    form.featureSaved(cotton);
    cotton.valueId = 52;
    form.featureSaved(cotton);
    ASSERT_EQ(form.features().size(), 1);
    EXPECT_EQ(form.features().at(0).valueId, 52);
    // Created after the two saves so that it counts the removal alone.
    QSignalSpy changed(&form, &VariantForm::changed);
    form.removeFeatureRow(0);
    EXPECT_TRUE(form.features().isEmpty());
    // The list must still be present but empty. That differs from a list that was not set, which
    // the save test sees sent as null.
    EXPECT_TRUE(form.variant().features && form.variant().features->isEmpty());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);
}

// The picture picked goes through the image editor: what the editor ends with
// is shown meanwhile and uploaded, then becomes the variant's and the
// product's photo.
TEST_F(VariantFormTest, TheEditedPictureIsUploadedAndBecomesTheVariantsAndTheProductsPhoto)
{
    // The instance is a process-wide pointer to a member of this fixture, so it is put back to
    // null at the end, before the fixture is destroyed.
    MessageService::setInstance(&messages);
    ProductController products(ProductController::Dependencies { .messages = &messages,
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() });
    // Replaces the fixture's services with a set that includes the controller, through which the
    // uploaded photo reaches the product being edited.
    form.setServices({ .messages = &messages,
        .server = &ProductProvider::instance(),
        .uploads = &UploadProvider::instance(),
        .products = &products });
    products.setProduct(product);
    const QString file = path() + u"/red.jpg"_s;
    {
        // The inner scope closes the file, so its bytes are on disk before pickedPicture() reads
        // them.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("jpeg bytes");
    }
    server.on(
        "POST", u"/api/fileupload"_s, FakeReply::json(R"({"id": 9, "url": "https://cdn.test/red.jpg"})"));
    // The edited bytes wait in the program's own folder while they are sent.
    LocalFiles::setFolder(path() + u"/files"_s);
    form.start(variantOf(77, u"V30-0-1"_s, u"Red"_s), product, shop);
    Photo picked = form.pickedPicture({ file });
    ASSERT_TRUE(picked.bytes);
    EXPECT_EQ(*picked.bytes, QByteArray("jpeg bytes"));
    EXPECT_FALSE(form.pickedPicture({ path() + u"/gone.jpg"_s }).bytes) << "nothing to edit";
    EXPECT_EQ(server.requestCount(), 0) << "nothing is sent before the editor is done";

    // Different bytes from those in the file, so the uploaded part can show which of the two was
    // sent.
    picked.bytes = QByteArray("edited bytes");
    form.takePicture(picked);
    EXPECT_TRUE(form.photoUrl().startsWith(u"image://photo/"_s)) << "shown as edited meanwhile";
    // The id 9 comes from the upload reply, so reaching it means the upload has finished and the
    // temporary image address can give way to the server's.
    WAIT_EQ(form.variant().fileId, 9);
    EXPECT_EQ(form.photoUrl(), u"https://cdn.test/red.jpg"_s);
    // The variant's choices are the saved photo plus the new one. The product lists three because
    // it also holds the photo that has only a local path.
    EXPECT_EQ(form.photos().size(), 2);
    ASSERT_TRUE(products.product().photos);
    EXPECT_EQ(products.product().photos->size(), 3) << "the product being edited offers it too";
    const FakeRequest sent = server.lastRequest();
    ASSERT_NE(sent.part("fileable_id"), nullptr);
    // The upload is attached to product 30, not to variant 77.
    EXPECT_EQ(sent.part("fileable_id")->data, QByteArray("30"));
    ASSERT_NE(sent.part("file"), nullptr);
    EXPECT_EQ(sent.part("file")->data, QByteArray("edited bytes"));
    // The folder is a process-wide setting as well, and is reset so later tests do not inherit
    // this test's directory.
    LocalFiles::setFolder({});
    MessageService::setInstance(nullptr);
}

// ---- The page's list --------------------------------------------------------------

TEST_F(VariantFormTest, TheSearchLooksAtNameSkuDescriptionAndTheProductsTitle)
{
    // Each variant has one field the other lacks, a sku or a description, and both carry the
    // product with its title. That way each term below points to one searched field.
    Variant red = variantOf(1, u"a"_s, u"Red"_s);
    red.sku = u"KC-RED"_s;
    red.product = product;
    Variant blue = variantOf(2, u"b"_s, u"Blue"_s);
    blue.description = u"Deep indigo"_s;
    blue.product = product;
    product.variants = { red, blue };
    model.setProduct(product);

    // An empty term lists both variants, "kente" finds both through the title, and "kc-red" and
    // "INDIGO" find one each despite the different case.
    const QList<std::pair<QString, int>> cases { { QString(), 2 }, { u"kente"_s, 2 }, { u"kc-red"_s, 1 },
        { u"INDIGO"_s, 1 }, { u"green"_s, 0 } };
    for (const auto &[term, count] : cases) {
        model.setTerm(term);
        EXPECT_EQ(model.getVariants().size(), count) << term.toStdString();
    }
    model.setTerm(u"indigo"_s);
    // A cancelled scan returns false and leaves the current term alone; a real code returns true
    // and becomes the term.
    EXPECT_FALSE(model.scanned(u"-1"_s));
    EXPECT_FALSE(model.scanned(QString()));
    EXPECT_EQ(model.term(), u"indigo"_s);
    EXPECT_TRUE(model.scanned(u"KC-RED"_s));
    EXPECT_EQ(model.term(), u"KC-RED"_s);
}

TEST_F(VariantFormTest, ANewVariantIsAddedOnceAndLaterSavesReplaceItByUid)
{
    // With product 12 and three variants present, the uid becomes "V12-3-" followed by the stamp.
    // The stamp is passed in, which makes the result predictable.
    product.id = 12;
    product.variants
        = { variantOf(1, u"a"_s, u"A"_s), variantOf(2, u"b"_s, u"B"_s), variantOf(3, u"c"_s, u"C"_s) };
    model.setProduct(product);
    const Variant fresh = model.startNew(1700000000123456);
    EXPECT_EQ(fresh.uid, u"V12-3-1700000000123456"_s);
    EXPECT_EQ(fresh.id, 0);
    EXPECT_EQ(fresh.reductionType, u"amount"_s);

    QSignalSpy changed(&model, &VariantsModel::changed);
    QSignalSpy closed(&model, &VariantsModel::closeForm);
    // The copy keeps the uid of the new variant while its id changes from 0 to 77, as after a real
    // save. The first formChanged() appends it as the fourth entry and the second replaces that
    // entry, leaving the price at 1300.
    Variant saved = fresh;
    saved.id = 77;
    saved.currencyCode = u"XAF"_s;
    saved.price = 1250;
    model.formChanged(saved);
    saved.price = 1300;
    model.formChanged(saved);
    ASSERT_EQ(model.product().variants.size(), 4);
    EXPECT_EQ(model.product().variants.last().price, 1300);
    EXPECT_EQ(changed.size(), 2) << "the owner's product keeps the page's list";
    EXPECT_EQ(closed.size(), 0) << "the form stays open after a save";
    EXPECT_EQ(model.rows().last().value<VariantRow>().price, formatPrice(u"XAF"_s, 1300));

    // Editing a row puts the form's variant in its place.
    Variant edited = model.startEdit(1);
    // formError() also stores the variant in its place, but closes the form, whereas formChanged()
    // leaves it open for more edits.
    edited.name = u"B2"_s;
    model.formError(edited);
    EXPECT_EQ(model.product().variants.at(1).name, u"B2"_s);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(model.product().variants.size(), 4);
}

// askDelete() takes a row, while the confirmation signal and confirmedDelete() carry the variant's
// id, so the answer does not depend on the row still being the same.
TEST_F(VariantFormTest, AnUnsavedRowGoesAtOnceASavedOneAfterConfirmationAndTheServer)
{
    product.variants = { variantOf(0, u"V30-0-1"_s, u"Local"_s), variantOf(77, u"V30-1-2"_s, u"Saved"_s) };
    model.setProduct(product);
    QSignalSpy asked(&model, &VariantsModel::confirmDelete);
    QSignalSpy deleted(&model, &VariantsModel::deleted);

    model.askDelete(0);
    EXPECT_EQ(asked.size(), 0);
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(model.product().variants.size(), 1);

    // The saved variant has moved up to row 0 after the unsaved one was dropped.
    model.askDelete(0);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).at(0).toLongLong(), 77);
    EXPECT_EQ(server.requestCount(), 0) << "nothing before the confirmation";

    server.on("DELETE", u"/api/variants/77"_s, FakeReply::error(500));
    server.on("DELETE", u"/api/variants/77"_s, FakeReply::json("{}"));
    model.confirmedDelete(77);
    // A failed deletion leaves the list as it was, so the end of loading together with the bar
    // marks the reply.
    WAIT_FOR(!model.loading() && messages.rowCount() > 0);
    EXPECT_EQ(barTexts(messages), QStringList { u"An unknown error occurred. Please try again."_s });
    EXPECT_EQ(model.product().variants.size(), 1);

    model.confirmedDelete(77);
    WAIT_FOR(model.product().variants.isEmpty());
    // One signal came from the unsaved row and one from the server's agreement; the failed attempt
    // added none.
    EXPECT_EQ(deleted.size(), 2);
}

// ---- The product the details page edits ----------------------------------------

TEST_F(VariantFormTest, TheCurrentProductTakesThePagesResultsAndItsListingFollows)
{
    DataController hub(DataController::Dependencies { .servers = programHubServers() });
    ProductController products(ProductController::Dependencies { .hub = &hub,
        .messages = &messages,
        .products = &ProductProvider::instance(),
        .views = &ViewProvider::instance() });
    product.shopId = 12;
    product.variants = { variantOf(0, u"V30-0-1"_s, u"Local"_s) };
    products.setProduct(product);
    // The type "product" and typeId 30 tie this listing to the edited product, which is how the
    // controller's changes can reach it in the hub.
    Sell listing;
    listing.id = 5;
    listing.type = u"product"_s;
    listing.typeId = 30;
    listing.shopId = 12;
    hub.addSell(listing);

    // The first variant shares its uid with the unsaved entry and takes its place with id 77; the
    // second has a new uid and is appended.
    products.keepVariant(variantOf(77, u"V30-0-1"_s, u"Local"_s));
    products.keepVariant(variantOf(0, u"V30-1-2"_s, u"New"_s));
    ASSERT_EQ(products.product().variants.size(), 2);
    EXPECT_EQ(products.product().variants.at(0).id, 77) << "the saved copy took its unsaved entry's place";

    // Matching on the id alone would let 0 hit the unsaved "New" variant, so a variant with
    // neither id nor uid must remove nothing.
    products.dropVariant(variantOf(0, QString(), u"Nobody"_s));
    EXPECT_EQ(products.product().variants.size(), 2) << "no id and no uid name nothing";
    // Its id is 0, so the uid is what finds the entry to drop.
    products.dropVariant(variantOf(0, u"V30-1-2"_s, u"New"_s));
    ASSERT_EQ(products.product().variants.size(), 1);
    ASSERT_EQ(hub.sellList().size(), 1);
    ASSERT_TRUE(hub.sellList().at(0).product);
    EXPECT_EQ(hub.sellList().at(0).product->variants.size(), 1) << "the listing carries the product";
}

} // namespace
