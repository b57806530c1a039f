/*
 * Pins how a promotion and its items are read from a server map, written back in two forms and
 * queried through their getters. The kPromotion sample feeds the read, write and read-back tests,
 * so a change to it shifts expectations in all three, while the other tests build small maps or
 * items in place. Reading is checked for values that arrive, for the defaults of missing keys, and
 * for failures, where the kind of error and the JSON path must both match. The tests share no
 * mutable state and can run in any order.
 */
#include "ShopTestSupport.h"

#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"

#include <QTimeZone>

namespace {

// The encodings are mixed, and the tests below rely on that: reduction is text on the promotion
// and on item 62 but a number on item 61, flags come as 1, 0 and true, and item 62 has neither a
// type nor a promotable map. Making the sample uniform would drop those cases.
const char *const kPromotion = R"({
    "id": 5, "name": "Tabaski", "description": "Jusqu'à -30 %", "photo_url": "https://cdn.example/p/5.jpg",
    "start_date": "2024-06-01 00:00:00", "end_date": "2024-06-20T23:59:59Z", "shop_id": 42, "status": 1,
    "followed": 0, "follows_count": 12, "views_count": 340, "is_flash": 1, "only_followers": 0,
    "only_customers": true, "reduction_type": "percentage", "reduction": "30",
    "label": {"en": "Eid sale", "fr": "Tabaski"}, "photo": "https://cdn.example/p/5.jpg",
    "shop": {"id": 42, "title": "Boutique Awa"},
    "items": [
        {"id": 61, "promotion_id": 5, "shop_id": 42, "reduction_type": "percentage", "reduction": 30,
         "type": "type", "type_id": 31, "quantity": 0, "quantity_left": 0,
         "promotable": {"id": 31, "name": "Tissus", "photo": "https://cdn.example/c/31.png"}},
        {"id": 62, "promotion_id": 5, "shop_id": null, "reduction_type": "amount", "reduction": "500",
         "type_id": 12, "quantity": 40, "quantity_left": 12}
    ]
})";

// Builds an item with a kind, an id and a reduction but no promoted record. That is enough for
// addPromotionItem, which matches on kind and id, and it shows what the getters answer while the
// record is absent.
PromotionProduct item(const QString &type, qint64 typeId, double reduction = 10)
{
    PromotionProduct p;
    p.type = type;
    p.typeId = typeId;
    p.reduction = reduction;
    return p;
}

} // namespace

TEST(PromotionTest, ReadsTheServerMap)
{
    const Promotion promotion = readText<Promotion>(kPromotion);
    EXPECT_EQ(promotion.id, 5);
    EXPECT_EQ(promotion.reduction, 30);
    EXPECT_TRUE(promotion.isFlash);
    EXPECT_FALSE(promotion.onlyCustomers); // a JSON boolean is not the number 1
    // The date is held as the JSON value that was sent. Parsing waits until dateStart() or
    // dateEnd() is called, so a malformed date does not fail the read.
    EXPECT_EQ(promotion.startDate, Json(u"2024-06-01 00:00:00"_s));
    EXPECT_EQ(lang(promotion.label, "en"), u"Eid sale");
    // The sample has no info key, so info is filled from description, and a plain text is spread
    // over both languages. The plain photo address is spread the same way.
    EXPECT_EQ(promotion.info, bothLanguages(Json(u"Jusqu'à -30 %"_s)));
    EXPECT_EQ(promotion.photo, bothLanguages(Json(u"https://cdn.example/p/5.jpg"_s)));
    ASSERT_TRUE(promotion.shop);
    EXPECT_EQ(promotion.getReductionPercentage(), 30);
    EXPECT_EQ(promotion.getPhoto(), u"https://cdn.example/p/5.jpg");

    ASSERT_EQ(promotion.items.size(), 2);
    const PromotionProduct &category = promotion.items[0];
    // The promotable map does not name its own kind. The item's type, here the word "type",
    // decides that it is read as a category, whose name and photo then serve as the item's title
    // and photo.
    ASSERT_TRUE(category.category);
    EXPECT_EQ(category.getTitle(), u"Tissus");
    EXPECT_EQ(category.getPhoto(), u"https://cdn.example/c/31.png");
    EXPECT_EQ(category.getPrice(), 0);
    const PromotionProduct &product = promotion.items[1];
    EXPECT_EQ(product.type, u"product"); // kind missing
    EXPECT_EQ(product.reduction, 500);
    // A null shop_id stays unset instead of turning into 0.
    EXPECT_EQ(product.shopId, std::nullopt);
    EXPECT_EQ(product.quantityLeft, 12);
    // Without a promotable map the kind still falls back to product but no record is attached, so
    // a caller has to test the member before using it.
    EXPECT_FALSE(product.product);
}

TEST(PromotionTest, WritersKeysAndValues)
{
    const Promotion promotion = readText<Promotion>(kPromotion);
    const Json full = promotion.toJson();
    // The whole key list is compared, so a key added to or dropped from the full form fails here
    // until the list is updated too.
    EXPECT_EQ(full.keys(),
        keysOf("id,start_date,end_date,name,description,photo_url,reduction_type,reduction,"
               "items,shop_id,status,followed,follows_count,views_count,is_flash,"
               "only_followers,only_customers,shop,label,info,photo"));
    EXPECT_EQ(full.value(u"reduction"), Json(30.0)); // a number here
    EXPECT_EQ(full.value(u"is_flash"), Json(true));
    // The two languages are written as one JSON text, not as a nested map. The items below get the
    // same treatment, so reading them takes a second parse.
    EXPECT_EQ(full.value(u"label"), Json(u"{\"en\":\"Eid sale\",\"fr\":\"Tabaski\"}"_s));
    EXPECT_TRUE(full.value(u"items").isString());

    const Json server = promotion.toServerJson();
    // The server form leaves out followed, follows_count, views_count, shop, label and info, which
    // the full form has.
    EXPECT_EQ(server.keys(),
        keysOf("id,start_date,end_date,shop_id,status,reduction_type,reduction,is_flash,"
               "only_customers,only_followers,photo_url,name,description,photo,items"));
    // The name sent to the server is the label map with both languages, not the plain name
    // "Tabaski" that the full form carries beside its label.
    EXPECT_EQ(server.value(u"name"), Json(u"{\"en\":\"Eid sale\",\"fr\":\"Tabaski\"}"_s));
    EXPECT_EQ(server.value(u"photo"),
        Json(u"{\"en\":\"https://cdn.example/p/5.jpg\",\"fr\":\"https://cdn.example/p/5.jpg\"}"_s));
    const Json items = Json::parse(server.value(u"items").toText().toUtf8());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(
        items.at(0).keys(), keysOf("id,reduction_type,reduction,type,type_id,quantity,promotion_id,shop_id"));
    EXPECT_EQ(items.at(1).value(u"reduction"), Json(500.0));

    // An item's own full form has a shop key that the server form lacks. quantity_left is in
    // neither, which is why 12 comes back as 0 in the next test.
    EXPECT_EQ(promotion.items[0].toJson().keys(),
        keysOf("id,reduction_type,reduction,type,type_id,quantity,shop,promotion_id,shop_id"));

    // No dates held: the text "null".
    EXPECT_EQ(Promotion().toJson().value(u"start_date"), Json(u"null"_s));
    EXPECT_EQ(Promotion().toJson().value(u"photo"), Json(u"null"_s));
}

TEST(PromotionTest, OwnFullFormReadsBack)
{
    const Promotion promotion = readText<Promotion>(kPromotion);
    const Promotion back = throughCache(promotion);
    EXPECT_FALSE(back.isFlash); // written as booleans, read as "the number 1"
    EXPECT_FALSE(back.onlyFollowers);
    // The label was written as text, and a label that arrives as text is passed over in favour of
    // the name. "Eid sale" is therefore lost and both languages hold "Tabaski".
    EXPECT_EQ(back.label, bothLanguages(Json(u"Tabaski"_s)));
    EXPECT_EQ(back.info, bothLanguages(Json(u"Jusqu'à -30 %"_s)));
    EXPECT_EQ(back.photo, promotion.photo); // our own map text is decoded, not taken as an address
    // An unset photo is written as the text "null" and comes back as an empty address in both
    // languages, not as an address spelled "null".
    EXPECT_EQ(throughCache(Promotion()).photo, bothLanguages(Json(u""_s)));
    EXPECT_EQ(back.startDate, promotion.startDate);
    EXPECT_EQ(back.reduction, 30);
    ASSERT_EQ(back.items.size(), 2);
    EXPECT_EQ(back.items[1].reduction, 500);
    EXPECT_EQ(back.items[1].quantity, 40);
    EXPECT_EQ(back.items[1].quantityLeft, 0); // never written
    EXPECT_FALSE(back.items[0].category); // the promoted record is not written
    // The first trip drops what the full form cannot carry. After that the value is stable, so
    // caching it again must give an equal record.
    EXPECT_EQ(throughCache(back), back);
}

TEST(PromotionTest, MissingValuesAndFlags)
{
    const Promotion bare = readText<Promotion>("{}");
    // A missing id reads as 1, so the id alone cannot tell an empty map from the promotion
    // numbered 1.
    EXPECT_EQ(bare.id, 1);
    EXPECT_EQ(bare.reductionType, u"percentage");
    EXPECT_EQ(bare.photo, bothLanguages(Json(u""_s)));
    EXPECT_EQ(bare.label, bothLanguages(Json(u""_s)));
    EXPECT_TRUE(bare.startDate.isNull());
    EXPECT_TRUE(bare.items.isEmpty());

    struct FlagCase
    {
        const char *json;
        bool isFlash;
    };
    // The number 1 alone turns the flag on. true, the text "1", 0 and null all give false, and
    // none of them fails the read.
    for (const FlagCase &c : { FlagCase { R"({"is_flash": 1})", true },
             FlagCase { R"({"is_flash": true})", false }, FlagCase { R"({"is_flash": "1"})", false },
             FlagCase { R"({"is_flash": 0})", false }, FlagCase { R"({"is_flash": null})", false } })
        EXPECT_EQ(readText<Promotion>(c.json).isFlash, c.isFlash) << c.json;

    // The name stands in for a label that is null and also, in the next check, for one sent as
    // text, even when that text is a valid language map.
    EXPECT_EQ(
        readText<Promotion>(R"({"name": "Soldes", "label": null})").label, bothLanguages(Json(u"Soldes"_s)));
    EXPECT_EQ(readText<Promotion>(R"({"name": "Soldes", "label": "{\"en\":\"Sale\"}"})").label,
        bothLanguages(Json(u"Soldes"_s)));
    // Items may come as an array or as the JSON text of one. A plain number gives an empty list
    // without an error, while text that does not parse fails, as FailingReads shows.
    EXPECT_EQ(readText<Promotion>(R"({"items": "[{\"reduction\": 5}]"})").items.size(), 1);
    EXPECT_TRUE(readText<Promotion>(R"({"items": 3})").items.isEmpty());

    Promotion amount;
    amount.reductionType = u"amount"_s;
    amount.reduction = 500;
    // An amount is not converted here: 500 off gives 0. A listing, which has a price to set the
    // amount against, does work out a percentage.
    EXPECT_EQ(amount.getReductionPercentage(), 0);
}

TEST(PromotionTest, FailingReads)
{
    // Each row holds a map, the expected outcome and the path the error must name. TypeError goes
    // with a value of the wrong JSON type, and 4.0 is refused as an id although it is whole.
    // FormatError goes with text that cannot be parsed and with an item whose reduction is missing
    // or null. Errors inside the list carry the index, as in items[0].quantity.
    expectOutcomes<Promotion>({
        { R"({"id": "5"})", Outcome::TypeError, "id" },
        { R"({"shop_id": 4.0})", Outcome::TypeError, "shop_id" },
        { R"({"reduction_type": 1})", Outcome::TypeError, "reduction_type" },
        { R"({"reduction": "trente"})", Outcome::FormatError, "reduction" },
        { R"({"items": "[oops"})", Outcome::FormatError, "items" },
        { R"({"items": [{"id": 1}]})", Outcome::FormatError, "items[0].reduction" },
        { R"({"items": [{"reduction": null}]})", Outcome::FormatError, "items[0].reduction" },
        { R"({"items": [{"reduction": 5, "quantity": "2"}]})", Outcome::TypeError, "items[0].quantity" },
        { R"({"label": 5})", Outcome::TypeError, "label" },
        { R"({"photo": ["a"]})", Outcome::TypeError, "photo" },
        { R"({"shop": "awa"})", Outcome::TypeError, "shop" },
    });
}

TEST(PromotionTest, DatesAndHasPast)
{
    Promotion p;
    p.endDate = Json(u"2020-01-01 00:00:00"_s);
    EXPECT_TRUE(p.hasPast());
    EXPECT_EQ(p.dateEnd(), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));

    // Qt::ISODate writes a local time without an offset and drops the milliseconds. A margin of
    // one day keeps both that and the running time of the test from mattering.
    p.endDate = Json(QDateTime::currentDateTime().addDays(1).toString(Qt::ISODate));
    EXPECT_FALSE(p.hasPast());

    // Text without a zone is taken as local time, text with Z or an offset as that instant: 10:30
    // at +02:00 is 08:30 UTC. A date alone means midnight, and digits beyond the milliseconds are
    // cut, so .123456 becomes 123 ms. QDateTime equality compares instants, so expected values in
    // UTC match whatever zone the result is expressed in.
    const std::pair<const char16_t *, QDateTime> parsed[] = {
        { u"2024-06-20T23:59:59Z", QDateTime(QDate(2024, 6, 20), QTime(23, 59, 59), QTimeZone::utc()) },
        { u"2024-06-20 10:30", QDateTime(QDate(2024, 6, 20), QTime(10, 30)) },
        { u"2024-06-20", QDateTime(QDate(2024, 6, 20), QTime(0, 0)) },
        { u"2024-06-20T10:30:00.250+02:00",
            QDateTime(QDate(2024, 6, 20), QTime(8, 30, 0, 250), QTimeZone::utc()) },
        { u"2024-06-20T10:30:00.123456Z",
            QDateTime(QDate(2024, 6, 20), QTime(10, 30, 0, 123), QTimeZone::utc()) },
    };
    for (const auto &[text, expected] : parsed) {
        p.startDate = Json(QString::fromUtf16(text));
        EXPECT_EQ(p.dateStart(), expected) << QString::fromUtf16(text).toStdString();
    }

    // Anything that is not a date-time text gives the current time, so such an
    // end is past as soon as the clock moves on.
    for (const Json &value : { Json(), Json(20240620), Json(u"soon"_s), Json(u"2024-13-40"_s) }) {
        p.endDate = value;
        // The clock is read before and after the call, and the result must lie between the two
        // readings, since no fixed value could be expected. The number 20240620 counts as no date
        // because it is not text, and 2024-13-40 because there is no month 13.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime end = p.dateEnd();
        EXPECT_GE(end, before) << value.dump().toStdString();
        EXPECT_LE(end, QDateTime::currentDateTime());
    }
}

// Kind and id together identify an item, so product 4 and type 4 sit side by side. The second
// argument decides what a match does: left out, the new item takes the old one's position; true,
// the old one is removed. Without a match the item is appended either way.
TEST(PromotionTest, AddingAnItemAppendsReplacesOrRemoves)
{
    Promotion p;
    p.addPromotionItem(item(u"product"_s, 4));
    p.addPromotionItem(item(u"type"_s, 4));
    ASSERT_EQ(p.items.size(), 2);

    p.addPromotionItem(item(u"type"_s, 4, 25)); // same kind and id: replaced in place
    ASSERT_EQ(p.items.size(), 2);
    EXPECT_EQ(p.items[1].reduction, 25);
    EXPECT_EQ(p.items[0].type, u"product");

    p.addPromotionItem(item(u"type"_s, 4), true); // chosen again in the form: taken out
    ASSERT_EQ(p.items.size(), 1);
    EXPECT_EQ(p.items[0].type, u"product");

    p.addPromotionItem(item(u"variant"_s, 9), true); // not there yet: added
    EXPECT_EQ(p.items.size(), 2);
}

TEST(PromotionProductTest, PromotedRecordComesFromPromotable)
{
    const char *productMap
        = R"({"id": 12, "title": "Sac", "price": 2000, "reduction": 10, "reduction_type": "percentage"})";
    // A product item takes its record from promotable alone. The product key is ignored when
    // promotable is absent, and also when it is an empty map, as in the next case.
    const PromotionProduct withoutPromotable
        = readJson<PromotionProduct>(QStringLiteral(R"({"reduction": 5, "type": "product", "product": %1})")
                                         .arg(QString::fromLatin1(productMap))
                                         .toUtf8());
    EXPECT_FALSE(withoutPromotable.product);
    const PromotionProduct emptyPromotable
        = readJson<PromotionProduct>(QStringLiteral(R"({"reduction": 5, "product": %1, "promotable": {}})")
                                         .arg(QString::fromLatin1(productMap))
                                         .toUtf8());
    EXPECT_FALSE(emptyPromotable.product);
    const PromotionProduct withPromotable
        = readJson<PromotionProduct>(QStringLiteral(R"({"reduction": 5, "promotable": %1})")
                                         .arg(QString::fromLatin1(productMap))
                                         .toUtf8());
    ASSERT_TRUE(withPromotable.product);
    EXPECT_EQ(withPromotable.getTitle(), u"Sac "); // no variant: the blank stays
    // The price is the product's own reduced price. The item's reduction of 5 is not taken off on
    // top of it.
    EXPECT_DOUBLE_EQ(withPromotable.getPrice(), withPromotable.product->getPriceWithReduction());

    // Other kinds keep what their own keys gave.
    const PromotionProduct other
        = readJson<PromotionProduct>(QStringLiteral(R"({"reduction": 5, "type": "bundle", "product": %1})")
                                         .arg(QString::fromLatin1(productMap))
                                         .toUtf8());
    EXPECT_TRUE(other.product);
    // The getters go by kind, not by which record is present: the product is held, but "bundle" is
    // no known kind, so the title is empty and the price 0.
    EXPECT_EQ(other.getTitle(), u"");
    EXPECT_EQ(other.getPrice(), 0);
}

TEST(PromotionProductTest, GettersByKindWithoutTheirRecord)
{
    // The missing product title shows as the word null, followed by the blank that precedes a
    // variant name. The fallbacks differ by kind: a collection answers "null" for its photo but
    // empty text for its title.
    EXPECT_EQ(item(u"product"_s, 1).getTitle(), u"null ");
    EXPECT_EQ(item(u"collection"_s, 1).getPhoto(), u"null");
    EXPECT_EQ(item(u"collection"_s, 1).getTitle(), u"");
    EXPECT_EQ(item(u"variant"_s, 1).getTitle(), u"");
    EXPECT_EQ(item(u"type"_s, 1).getTitle(), u"");
    EXPECT_EQ(item(u"variant"_s, 1).getPrice(), 0);

    PromotionProduct ofVariant = item(u"variant"_s, 3);
    Variant variant;
    variant.name = u"Rouge"_s;
    Photo photo;
    photo.url = u"https://cdn.example/v.jpg"_s;
    variant.photo = photo;
    ofVariant.variant = variant;
    // The first half of the title comes from the variant's product, which is not set yet and so
    // prints as null. Once the product is attached below, the same item gives "Sac - Rouge".
    EXPECT_EQ(ofVariant.getTitle(), u"null - Rouge");
    EXPECT_EQ(ofVariant.getPhoto(), u"https://cdn.example/v.jpg");
    Product product;
    product.title = u"Sac"_s;
    ofVariant.variant->product = product;
    EXPECT_EQ(ofVariant.getTitle(), u"Sac - Rouge");
}
