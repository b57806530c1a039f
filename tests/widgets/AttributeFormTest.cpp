/*
 * Drives the form for a product variant through its public methods, with no window shown. setUp
 * fills it from a variant, a product, a shop and the stored attribute list; choices then change
 * its attribute, and sendSave, sendDelete and fetchAttributes talk to the fake server. The outcome
 * is read from signal spies, from the requests the server received and from the texts in the
 * shared message service. setServices has to come before setUp, because the stored list is read
 * through the container it passes in.
 */
#include "widgets/AttributeForm.h"

#include "core/format/Format.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "providers/HomeProvider.h"
#include "services/ApiTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AttributeValue valueOf(qint64 id, const QString &name)
{
    AttributeValue v;
    v.id = id;
    v.name = name;
    return v;
}

// An attribute as the shop lists it, with its possible values but none of them chosen.
Attribute shopAttribute(qint64 id, const QString &name, QList<AttributeValue> values)
{
    Attribute a;
    a.id = id;
    a.name = name;
    a.values = std::move(values);
    return a;
}

class AttributeFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        // store belongs to the base fixture, so the base is set up before it is used.
        ApiTest::SetUp();
        attributes = store->open(u"attributes"_s);
        ASSERT_NE(attributes, nullptr);
        product.id = 30;
        product.price = 2500;
        product.stock = 7;
        product.currencyCode = u"XAF"_s;
        Photo saved;
        saved.id = 4;
        saved.description = u"Front"_s;
        // A photo with just a path stands for one not uploaded yet. Next to the saved photo with
        // id 4 it shows that the form leaves such photos out.
        Photo local;
        local.path = u"/p/new.jpg"_s;
        product.photos = QList<Photo> { saved, local };
        shop.id = 12;
        form.setServices(attributes, MessageService::instance());
        form.setProviders(&ProductProvider::instance(), &HomeProvider::instance());
    }
    // Reads the messages through the model's rows, in row order. The service is a single shared
    // instance, the same one that the form was given.
    static QStringList barTexts()
    {
        MessageService *m = MessageService::instance();
        QStringList texts;
        for (int i = 0; i < m->rowCount(); ++i)
            texts.append(m->data(m->index(i), MessageService::MessageRole).toString());
        return texts;
    }
    // The form on the shop's attributes "Size" (S, M, L) and "Colour" (Red).
    void setUpWith(Attribute variant)
    {
        // Written before setUp because the form takes its first list from the container at that
        // point.
        Json stored = Json::array();
        stored.append(size.toJson());
        stored.append(colour.toJson());
        attributes->write(u"attributes"_s, stored.dump());
        form.setUp(std::move(variant), product, shop);
    }

    Attribute size
        = shopAttribute(1, u"Size"_s, { valueOf(11, u"S"_s), valueOf(12, u"M"_s), valueOf(13, u"L"_s) });
    Attribute colour = shopAttribute(2, u"Colour"_s, { valueOf(21, u"Red"_s) });
    // Handed out by the store; the fixture only borrows the pointer and does not free it.
    KvContainer *attributes = nullptr;
    Product product;
    Shop shop;
    AttributeForm form;
};

TEST_F(AttributeFormTest, ANewVariantStartsFromTheProductAndAnExistingOneKeepsItsOwn)
{
    // An empty attribute means a new variant, so the price, the stock as quantity, the currency
    // and the ids come from the product and the shop.
    setUpWith(Attribute {});
    EXPECT_EQ(form.attribute().price, 2500);
    EXPECT_EQ(form.attribute().quantity, 7);
    EXPECT_EQ(form.attribute().productId, 30);
    EXPECT_EQ(form.attribute().shopId, 12);
    EXPECT_EQ(form.attribute().currencyCode, u"XAF"_s);
    ASSERT_EQ(form.attributes().size(), 2) << "the stored list";
    ASSERT_EQ(form.photos().size(), 1) << "only photos the server has";

    Attribute existing = size;
    existing.price = 900;
    existing.quantity = 2;
    // A second form gets the services but no providers, which is enough for setUp. The variant's
    // own 900 and 2 win over the product's 2500 and 7.
    AttributeForm other;
    other.setServices(attributes, MessageService::instance());
    other.setUp(existing, product, shop);
    EXPECT_EQ(other.attribute().price, 900);
    EXPECT_EQ(other.attribute().quantity, 2);
}

TEST_F(AttributeFormTest, PickingTheSameAttributeKeepsTheValueAndAnotherClearsIt)
{
    setUpWith(Attribute {});
    // Both choose methods take ids, not positions: 1 is Size and 12 is its value M.
    form.chooseAttribute(1);
    form.chooseValue(12);
    EXPECT_EQ(form.valueName(), u"M"_s);
    // Picking the current attribute again must change nothing, or reopening the list would lose
    // the value.
    form.chooseAttribute(1);
    EXPECT_EQ(form.attribute().valueId, 12);
    form.chooseAttribute(2);
    EXPECT_EQ(form.attribute().name, u"Colour"_s);
    // M is no value of Colour, so the id goes back to 0 and the value itself is emptied together
    // with it.
    EXPECT_EQ(form.attribute().valueId, 0);
    EXPECT_FALSE(form.attribute().value);
}

TEST_F(AttributeFormTest, ValuesOtherVariantsUseAreNotOffered)
{
    Attribute mine = size;
    mine.valueId = 11;
    // Set before setUpWith, which passes the product on. The variant being edited is itself in the
    // product's list, so its own value S is left out of the offer too.
    product.attributes = { mine };
    setUpWith(mine);
    QStringList offered;
    for (const AttributeValue &v : form.offeredValues())
        offered.append(v.name);
    EXPECT_EQ(offered, (QStringList { u"M"_s, u"L"_s }));
}

TEST_F(AttributeFormTest, TheReducedPriceIsShownAsChargedAndTheFullOneStruckThrough)
{
    Attribute variant = size;
    variant.price = 2500;
    variant.reduction = 10;
    variant.reductionType = u"percentage"_s;
    setUpWith(variant);
    // 10 percent of 2500 is 250, so 2250 is charged, while the full 2500 stays available for the
    // struck-through text.
    EXPECT_EQ(form.priceText(), formatPrice(u"XAF"_s, 2250));
    EXPECT_EQ(form.originalPriceText(), formatPrice(u"XAF"_s, 2500));
    form.setPrices(2500, 1000, 0, 0, u"amount"_s, u"amount"_s);
    // With zeros for the reductions there is no second price to strike through, so the text is
    // empty.
    EXPECT_EQ(form.originalPriceText(), QString());
}

TEST_F(AttributeFormTest, AMissingChoiceIsToldAndNothingIsSentOrConfirmed)
{
    setUpWith(Attribute {});
    QSignalSpy confirm(&form, &AttributeForm::confirmDelete);
    // The first two calls have no attribute at all, and the last has an attribute but no value.
    // That is why two different messages are expected.
    form.remove();
    QCoro::waitFor(form.sendSave());
    form.chooseAttribute(1);
    form.remove();
    EXPECT_TRUE(barTexts().contains(u"Please select a variant"_s));
    EXPECT_TRUE(barTexts().contains(u"Please select a variant value"_s));
    // The checks come before both ways out: remove() does not ask for confirmation and sendSave()
    // sends no request.
    EXPECT_EQ(confirm.size(), 0);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(AttributeFormTest, SavingPostsTheFullRecordAndToldFailuresKeepTheChoices)
{
    setUpWith(Attribute {});
    form.chooseAttribute(1);
    form.chooseValue(13);
    QSignalSpy saved(&form, &AttributeForm::saved);

    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::json("{}"));
    // sendSave is a coroutine, so it is waited for here; the signal and the request can be checked
    // only after it has ended.
    QCoro::waitFor(form.sendSave());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(form.saving());
    EXPECT_TRUE(server.lastRequest().body.contains(R"("value_id":13)"))
        << server.lastRequest().body.toStdString();

    // Clears the route and the counted requests of the step before, so the next reply alone
    // decides the outcome.
    server.reset();
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::error(422, u"Already exists"_s));
    QCoro::waitFor(form.sendSave());
    // A reply with its own message is shown in the server's words; without a reply the general
    // text is used.
    EXPECT_TRUE(barTexts().contains(u"Already exists"_s));
    server.reset();
    server.on("POST", u"/api/v3/products/add/attribute"_s, FakeReply::noReply());
    QCoro::waitFor(form.sendSave());
    EXPECT_TRUE(barTexts().contains(u"An unknown error occurred. Please try again."_s));
    // Still the one signal from the first save. The chosen value stays too, so the user can try
    // again without picking it anew.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(form.attribute().valueId, 13);
    EXPECT_FALSE(form.saving());

    // A form whose engine had no provider fails the same way, sending nothing.
    server.reset();
    // The same text was already told once above, so the test counts its occurrences: finding it
    // present would prove nothing.
    const qsizetype told = barTexts().count(u"An unknown error occurred. Please try again."_s);
    form.setProviders(nullptr, nullptr);
    QCoro::waitFor(form.sendSave());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(barTexts().count(u"An unknown error occurred. Please try again."_s), told + 1);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_FALSE(form.saving());
}

TEST_F(AttributeFormTest, DeletingAsksFirstAndPostsTheFourIds)
{
    setUpWith(Attribute {});
    form.chooseAttribute(2);
    form.chooseValue(21);
    QSignalSpy confirm(&form, &AttributeForm::confirmDelete);
    QSignalSpy deleted(&form, &AttributeForm::deleted);
    // remove() only emits the question and sends nothing. The request is made by sendDelete(),
    // once the answer is yes.
    form.remove();
    ASSERT_EQ(confirm.size(), 1);
    EXPECT_EQ(server.requestCount(), 0);

    server.on("POST", u"/api/products/delete/attribute"_s, FakeReply::json("{}"));
    QCoro::waitFor(form.sendDelete());
    ASSERT_EQ(deleted.size(), 1);
    const Json body = Json::parse(server.lastRequest().body);
    // Comparing the dumped text also checks the type: the ids must be JSON numbers, as a string
    // would be dumped with quotes.
    EXPECT_EQ(body.value(u"shop").dump(), QByteArray("12"));
    EXPECT_EQ(body.value(u"product").dump(), QByteArray("30"));
    EXPECT_EQ(body.value(u"value").dump(), QByteArray("21"));
    EXPECT_EQ(body.value(u"attribute").dump(), QByteArray("2"));
}

TEST_F(AttributeFormTest, TheShopsAttributesAreMergedIntoTheStoredListAndKept)
{
    setUpWith(Attribute {});
    // One row reuses the stored id 2 under another spelling, and the other brings a new id 3.
    server.on("GET", u"/api/attributes"_s,
        FakeReply::json(R"({"data": [{"id": 2, "name": "Color"}, {"id": 3, "name": "Material"}]})"));
    QCoro::waitFor(form.fetchAttributes());
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"500"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"shop_id"_s), u"12"_s);
    QStringList names;
    for (const Attribute &a : form.attributes())
        names.append(a.name);
    // Rows are merged by id: Colour becomes Color in its old place, Material goes to the end, and
    // Size stays although the reply does not mention it.
    EXPECT_EQ(names, (QStringList { u"Size"_s, u"Color"_s, u"Material"_s }));
    // The merged list is also written back, so the next form starts with it.
    EXPECT_TRUE(attributes->read(u"attributes"_s).contains("Material"));

    server.reset();
    server.on("GET", u"/api/attributes"_s, FakeReply::error(500));
    QCoro::waitFor(form.fetchAttributes());
    EXPECT_EQ(form.attributes().size(), 3) << "a failed load keeps the list";
}

} // namespace
