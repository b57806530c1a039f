/*
 * Covers the two pickers that attach an attribute or a feature to a variant, and the QML editor
 * for a priced variant. The fixture writes two attribute definitions into the "attributes" store,
 * and starting a picker offers them before any server list is loaded. From there a test chooses an
 * attribute and a value, saves or deletes, and checks the signals, the message bars and the
 * request. The attribute picker sends its links through ProductProvider and loads its lists
 * through HomeProvider. Choices have to be stored before the picker starts, and replies queued
 * before the call that needs them.
 */
#include "app/ProgramServiceList.h"
#include "features/catalogue/pages/FeatureModelForm.h"
#include "features/catalogue/pages/VariantAttributeForm.h"
#include "platform/ProgramServices.h"
#include "widgets/AttributeForm.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "providers/HomeProvider.h"
#include "services/ApiTestSupport.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList barsOf(MessageService &m)
{
    QStringList texts;
    for (int i = 0; i < m.rowCount(); ++i)
        texts.append(m.data(m.index(i), MessageService::MessageRole).toString());
    return texts;
}

// Keeps the rows' order, so the comparisons also check how the choices are sorted and merged.
QStringList namesOf(const QVariantList &rows)
{
    QStringList names;
    for (const QVariant &row : rows)
        names.append(row.toMap().value(u"name"_s).toString());
    return names;
}

AttributeValue attributeValue(qint64 id, const QString &name)
{
    AttributeValue v;
    v.id = id;
    v.name = name;
    return v;
}

// Leaves the chosen value and the link id unset: this is an attribute on offer, and tests set
// valueId on a copy to make it an entry.
Attribute definition(qint64 id, const QString &name, QList<AttributeValue> values)
{
    Attribute a;
    a.id = id;
    a.name = name;
    a.values = std::move(values);
    return a;
}

// Each test gets its own picker and message list, with the two stored definitions already in
// place.
class VariantPickersTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        attributes = store->open(u"attributes"_s);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so tests can use
        // the pointer without checking it.
        ASSERT_NE(attributes, nullptr);
        product.id = 30;
        // Price and stock are what a new entry takes over as its own price and quantity.
        product.price = 2500;
        product.stock = 7;
        product.currencyCode = u"XAF"_s;
        shop.id = 12;
        picker.setServices(attributes, nullptr, &messages);
        picker.setServer(&ProductProvider::instance());
        picker.setAttributesServer(&HomeProvider::instance());
        // Written as one JSON array under the key the picker reads; content of another shape
        // offers no choices.
        Json stored = Json::array();
        stored.append(size.toJson());
        stored.append(colour.toJson());
        attributes->write(u"attributes"_s, stored.dump());
    }
    // Without an attribute the picker opens on a new entry. A variantId of 0 means an unsaved
    // variant, for which saving makes no request.
    void startOn(qint64 variantId, Attribute attribute = {})
    {
        Variant v;
        v.id = variantId;
        picker.start(attribute, product, v, shop);
    }
    // The attribute has to come first, because switching to another attribute clears the chosen
    // value.
    void choose(qint64 attributeId, qint64 valueId)
    {
        picker.chooseAttribute(attributeId);
        picker.chooseValue(valueId);
    }

    Attribute size = definition(1, u"Size"_s, { attributeValue(11, u"S"_s), attributeValue(12, u"M"_s) });
    Attribute colour = definition(2, u"Colour"_s, { attributeValue(21, u"Red"_s) });
    // Points into the store that ApiTest provides; the fixture does not own it.
    KvContainer *attributes = nullptr;
    MessageService messages;
    Product product;
    Shop shop;
    VariantAttributeForm picker;
};

TEST_F(VariantPickersTest, ANewEntryStartsFromTheProductAndTheStoredChoices)
{
    startOn(77);
    EXPECT_EQ(picker.attribute().variantId, 77);
    EXPECT_EQ(picker.attribute().productId, 30);
    EXPECT_EQ(picker.attribute().shopId, 12);
    // The quantity 7 is the product's stock and the price 2500 its price, both set in SetUp.
    EXPECT_EQ(picker.attribute().quantity, 7);
    EXPECT_EQ(picker.attribute().price, 2500);
    EXPECT_EQ(namesOf(picker.attributeRows()), (QStringList { u"Size"_s, u"Colour"_s }));
    // The filter ignores case and matches part of a name.
    EXPECT_EQ(namesOf(picker.attributeRows(u"COL"_s)), QStringList { u"Colour"_s });
}

TEST_F(VariantPickersTest, TheSameAttributeKeepsItsValueAnotherClearsItAndUsedValuesAreNotOffered)
{
    // The product already uses Size S, so valueRows() leaves out value 11 and offers M alone. The
    // picker's own choice, M, stays on offer.
    Attribute own = size;
    own.valueId = 11;
    product.attributes = { own };
    startOn(77);
    choose(1, 12);
    EXPECT_EQ(picker.valueName(), u"M"_s);
    EXPECT_EQ(namesOf(picker.valueRows()), QStringList { u"M"_s }) << "S is the product's own";
    // Choosing Size again keeps value 12, while Colour resets it to 0, since a value belongs to
    // one attribute.
    picker.chooseAttribute(1);
    EXPECT_EQ(picker.attribute().valueId, 12);
    picker.chooseAttribute(2);
    EXPECT_EQ(picker.attribute().valueId, 0);
    EXPECT_EQ(picker.attributeName(), u"Colour"_s);
}

// The checks run in order, attribute before value, and each failed save shows one message. The
// third save passes both and, as the variant has id 0, emits the entry directly.
TEST_F(VariantPickersTest, SaveTellsAMissingChoiceAndAnUnsavedVariantGetsTheEntryWithoutARequest)
{
    startOn(0);
    QSignalSpy saved(&picker, &VariantAttributeForm::saved);
    picker.save();
    picker.chooseAttribute(1);
    picker.save();
    EXPECT_EQ(barsOf(messages),
        (QStringList { u"Please select an attribute"_s, u"Please select an attribute value"_s }));
    picker.chooseValue(11);
    picker.save();
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_FALSE(picker.linked()) << "no Delete for an entry without a link";
}

TEST_F(VariantPickersTest, ALinkTheServerTakesGivesTheLinkIdARefusedOneIsUndoneAndNotHandedBack)
{
    // The first save gets the refusal, the second the link id.
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::error(422, u"Value in use"_s));
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::json(R"({"id": 900})"));
    startOn(77);
    QSignalSpy saved(&picker, &VariantAttributeForm::saved);

    choose(1, 11);
    picker.save();
    WAIT_FOR(!picker.saving() && messages.rowCount() == 1);
    EXPECT_EQ(barsOf(messages), QStringList { u"Value in use"_s });
    EXPECT_EQ(saved.size(), 0) << "a refused link never reaches the variant";
    // The refusal resets the attribute as well as the value, so both must be chosen again before
    // the next save.
    EXPECT_EQ(picker.attribute().id, 0) << "the choice is undone";

    choose(1, 11);
    picker.save();
    WAIT_EQ(saved.size(), 1);
    EXPECT_EQ(picker.attribute().productAttributeId, 900);
    EXPECT_TRUE(picker.linked());
    const JsonDoc body = JsonDoc::parse(server.lastRequest().body);
    EXPECT_EQ(body.root().whole(u"id"), 1);
    EXPECT_EQ(body.root().whole(u"value_id"), 11);
    EXPECT_EQ(body.root().whole(u"variant_id"), 77);

    // Without any reply the entry travels with the next save of the variant.
    server.reset();
    // No reply is treated differently from a refusal: saved is still emitted, with link id 0, so
    // the entry is not lost.
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::noReply());
    startOn(77);
    choose(2, 21);
    picker.save();
    WAIT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.at(1).at(0).value<Attribute>().productAttributeId, 0);
}

// The picker remembers the link it was opened on. Moving the choice from value 11 to 12 changes
// nothing on the server, so both the request and the deleted signal must still name 11.
TEST_F(VariantPickersTest, UnlinkingAsksThenRemovesTheLinkTheEntryWasOpenedOn)
{
    Attribute linked = size;
    linked.valueId = 11;
    linked.productAttributeId = 900;
    server.on("POST", u"/api/products/delete/attribute"_s, FakeReply::error(409, u"Sold already"_s));
    server.on("POST", u"/api/products/delete/attribute"_s, FakeReply::json("{}"));
    startOn(77, linked);
    QSignalSpy asked(&picker, &VariantAttributeForm::confirmDelete);
    QSignalSpy deleted(&picker, &VariantAttributeForm::deleted);
    picker.askDelete();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);

    picker.chooseValue(12); // moved in the picker, not on the server
    picker.confirmedDelete();
    WAIT_FOR(messages.rowCount() == 1);
    EXPECT_EQ(barsOf(messages), QStringList { u"Sold already"_s });
    EXPECT_EQ(deleted.size(), 0);

    picker.confirmedDelete();
    WAIT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<Attribute>().valueId, 11);
    const JsonDoc body = JsonDoc::parse(server.lastRequest().body);
    EXPECT_EQ(body.root().whole(u"value"), 11);
    EXPECT_EQ(body.root().whole(u"attribute"), 1);
    EXPECT_EQ(body.root().whole(u"shop"), 12);
    EXPECT_EQ(body.root().whole(u"product"), 30);
}

TEST_F(VariantPickersTest, TheServersChoicesMergeByIdAndAreKeptForNextTime)
{
    // The reply renames attribute 2, adds 3 and omits 1. Merging by id gives Size, Color, Fabric:
    // the stored Size survives although the server did not list it.
    server.on("GET", u"/api/attributes"_s,
        FakeReply::json(R"({"data": [{"id": 2, "name": "Color"}, {"id": 3, "name": "Fabric"}]})"));
    startOn(77);
    QSignalSpy lists(&picker, &VariantAttributeForm::listsChanged);
    // Runs the event loop until the coroutine ends, so the merged list can be checked straight
    // away.
    QCoro::waitFor(picker.loadFromServer());
    EXPECT_EQ(lists.size(), 1);
    EXPECT_EQ(namesOf(picker.attributeRows()), (QStringList { u"Size"_s, u"Color"_s, u"Fabric"_s }));
    EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"500"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"12"_s);

    // This second picker has no server set, so its rows can only come from what the first one
    // wrote to the store.
    VariantAttributeForm again;
    again.setServices(attributes, nullptr, &messages);
    again.start(Attribute {}, product, Variant {}, shop);
    EXPECT_EQ(namesOf(again.attributeRows()), (QStringList { u"Size"_s, u"Color"_s, u"Fabric"_s }));

    // Valid JSON, but an object instead of an array: the picker must start with nothing on offer
    // rather than fail.
    attributes->write(u"attributes"_s, "{\"not\": \"a list\"}");
    VariantAttributeForm unreadable;
    unreadable.setServices(attributes, nullptr, &messages);
    unreadable.start(Attribute {}, product, Variant {}, shop);
    EXPECT_EQ(unreadable.offeredCount(), 0);
}

TEST_F(VariantPickersTest, TheFeaturePickerAsksForBothChoicesAndWithoutAShopForShopZero)
{
    server.on("GET", u"/api/features"_s,
        FakeReply::json(
            R"({"data": [{"id": 5, "name": "Material", "values": [{"id": 51, "name": "Cotton"}]}]})"));
    FeatureModelForm features;
    features.setServices(nullptr, &messages);
    features.setServer(&HomeProvider::instance());
    // With no shop, the feature's shopId is 0 and the list request still sends shop_id=0 instead
    // of leaving the parameter out.
    features.start(Feature {}, 30, std::nullopt);
    EXPECT_EQ(features.feature().type, u"product"_s);
    EXPECT_EQ(features.feature().typeId, 30);
    EXPECT_EQ(features.feature().shopId, 0);
    QSignalSpy lists(&features, &FeatureModelForm::listsChanged);
    QCoro::waitFor(features.loadFromServer());
    EXPECT_EQ(lists.size(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"0"_s);

    QSignalSpy saved(&features, &FeatureModelForm::saved);
    // Three saves follow one another: nothing chosen, feature only, then both. The first two each
    // add a message, and only the last emits the feature.
    features.save();
    features.chooseFeature(5);
    features.save();
    EXPECT_EQ(
        barsOf(messages), (QStringList { u"Please select a feature"_s, u"Please select a feature value"_s }));
    features.chooseValue(51);
    features.save();
    ASSERT_EQ(saved.size(), 1);
    const Feature chosen = saved.at(0).at(0).value<Feature>();
    EXPECT_EQ(chosen.valueId, 51);
    // The name was not typed anywhere; it comes from the loaded entry with id 5.
    EXPECT_EQ(chosen.name, u"Material"_s);
}

// The priced-variant editor: its stock once stored, its prices set in the
// catalogue's price calculator, and the product's saved photos with their
// pictures in the photo list.
TEST_F(VariantPickersTest, ThePricedVariantEditorShowsItsStockCalculatesItsPricesAndPicturesItsPhotos)
{
    server.on("GET", u"/api/attributes"_s, FakeReply::json(R"({"data": []})"));
    // The first photo has a server id and an address, the second only a description, so just the
    // first may appear in the photo list.
    Photo red;
    red.id = 5;
    red.url = u"https://pictures.test/red.png"_s;
    red.description = u"Red"_s;
    Photo unsent;
    unsent.description = u"Not sent yet"_s;
    product.photos = QList<Photo> { red, unsent };

    struct Case
    {
        const char *what;
        qint64 link;
        bool stock;
    };
    // The two rounds differ in the link id: 41 shows the stock control, 0 hides it. Each round
    // loads the widget in a new harness, so no state carries over.
    for (const Case &c :
        { Case { "a stored variant", 41, true }, Case { "a variant never stored", 0, false } }) {
        SCOPED_TRACE(c.what);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(
            h.load(QmlHarness::module(u"Products/widgets/AttributeFormWidget.qml"_s), {}, { 390, 844 }))
            << h.errors().toStdString();
        auto *form = h.root()->property("form").value<AttributeForm *>();
        ASSERT_NE(form, nullptr);
        form->setServices(attributes, &messages);
        Attribute variant = size;
        variant.valueId = 11;
        variant.productAttributeId = c.link;
        variant.quantity = 3;
        variant.price = 2500;
        form->setUp(variant, product, shop);
        // Lets the window draw once after the record is set, so visibility is read from the
        // updated scene.
        ASSERT_TRUE(nextFrame(h.window()));
        EXPECT_EQ(h.item(u"attributeStock"_s)->isVisible(), c.stock);
        if (c.stock) {
            EXPECT_EQ(h.item(u"attributeStock"_s)->property("count").toInt(), 3)
                << "shown whatever the level";
            EXPECT_EQ(h.item(u"attributeStock"_s)->property("buttonType").toString(), u"list"_s);
        }

        ASSERT_TRUE(h.click(u"attributePrice"_s));
        // The field must exist and its popup must have finished opening before it takes focus and
        // keys.
        WAIT_FOR(h.item(u"costField"_s) && popupEntered(h.item(u"costField"_s)));
        QQuickItem *cost = h.item(u"costField"_s);
        cost->forceActiveFocus();
        // Selects the present cost so that the typed digits replace it; otherwise they would be
        // added to the old number instead of giving 1900.
        QMetaObject::invokeMethod(cost, "selectAll");
        for (const char key : { '1', '9', '0', '0' })
            QTest::keyClick(h.window(), key);
        EXPECT_DOUBLE_EQ(form->attribute().costPrice, 1900) << "the calculator's change is in the record";
        // The calculator has to be gone before the next click, which is meant for the photo button
        // on the form.
        QMetaObject::invokeMethod(h.find(u"attributePrices"_s), "close");
        WAIT_FOR(!h.find(u"attributePrices"_s)->property("visible").toBool());

        ASSERT_TRUE(h.click(u"attributePhoto"_s));
        // The row's object name ends in the photo's id, here 5, so finding it also shows which
        // photo was listed.
        WAIT_FOR(h.item(u"attributePickerRow_5"_s));
        QQuickItem *picture
            = h.item(u"attributePickerRow_5"_s)->findChild<QQuickItem *>(u"attributePickerPicture"_s);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->property("url").toString(), red.url.value());
        EXPECT_EQ(form->photoRows().size(), 1) << "a photo the server does not hold is not offered";
    }
}

} // namespace
