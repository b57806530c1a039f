/*
 * Checks how a shop is read from JSON, how its full and reduced forms are written, and the prices,
 * texts and edit rights it works out for itself. The fixture shop goes out through toJson or
 * toJsonSimple and back in through the same reader, and asCached describes what the full trip
 * changes. Two key lists fix the content and order of both forms, so a field added to a form must
 * be added here too. The last tests set up shared state, such as the translator, which has to be
 * put back before they end.
 */
#include "ShopTestSupport.h"

#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"

#include "core/i18n/Translator.h"

#include <cmath>
#include <limits>

namespace {

// The order counts, because the whole list is compared with the written keys. Adjacent literals
// are joined before the text is split, so a break inside a word is harmless: "user_" and "id" on
// two lines make the one key user_id.
const char *const kFullFormKeys
    = "id,currency_code,slug,title,description,link,youtube_link,youtube_channel,phone,whatsapp,facebook,"
      "instagram,image,email,photos,documents,categories,products,collections,types,days,shops,status,user_"
      "id,"
      "stock,stock_in,stock_out,min_delivery,max_delivery,followed,follows_count,collections_count,"
      "products_count,order_products_count,today_views,week_views,month_views,year_views,today_sales,"
      "week_sales,month_sales,year_sales,today_purchases,week_purchases,month_purchases,year_purchases,"
      "today_expenses,week_expenses,month_expenses,year_expenses,today_batches,week_batches,month_batches,"
      "year_batches,today_returns,week_returns,month_returns,year_returns,is_new,can_contact,auto_validate,"
      "show_profit,address,longitude,latitude,rating,reviews_count,receipt_header,receipt_footer,"
      "receipt_footer_id,receipt_header_id,city_id,city,country_id,country,quarter_id,quarter,zone_id,zone,"
      "shop_id,shop,location_id,location,price,cost_price,stocks_sum,reduction,reduction_type,"
      "selling_description,sell_id,phones_count,whatsapps_count,facebooks_count,instagrams_count,emails_"
      "count,"
      "views_count,promotions_count,warehouses_count,customers_count,purchases_count,expenses_count,"
      "suppliers_count,prospects_count,leads_count,suspended_customers_count,suspended_suppliers_count,"
      "week_summary_day,month_summary_day,nb_working_days,timezone,month_summary_time,week_summary_time,"
      "daily_summary_time,label,about";

// Has unsaved_types, which the full form lacks. Of the places, only location is written as a
// record; city, country, quarter and zone are given by id alone.
const char *const kReducedFormKeys
    = "id,currency_code,slug,title,description,link,youtube_link,youtube_channel,phone,whatsapp,facebook,"
      "instagram,image,email,receipt_footer_id,receipt_header_id,types,unsaved_types,days,status,user_id,"
      "stock,"
      "min_delivery,max_delivery,followed,follows_count,collections_count,products_count,order_products_"
      "count,"
      "is_new,address,longitude,latitude,rating,reviews_count,show_profit,auto_validate,city_id,country_id,"
      "quarter_id,zone_id,shop_id,location_id,location,price,selling_description,sell_id,photos,documents,"
      "week_summary_day,month_summary_day,nb_working_days,timezone,month_summary_time,week_summary_time,"
      "daily_summary_time,label,about";

Shop fixtureShop()
{
    return readJson<Shop>(shopFixture(u"shop.json"_s));
}

// What the cache gives back: the two-language maps are written as texts, so
// they come back rebuilt from the one-language texts, the delivery counters
// are read but never written, and a collection's full form always writes
// "home" false. Everything else survives as is.
Shop asCached(Shop shop)
{
    for (Collection &collection : shop.collections)
        collection.home = false;
    shop.pendingShippingsCount = 0;
    shop.todayDeliveriesCount = 0;
    shop.pendingDeliveriesCount = 0;
    shop.upcomingDeliveriesCount = 0;
    shop.completedDeliveriesCount = 0;
    shop.delayedDeliveriesCount = 0;
    shop.cancelledDeliveriesCount = 0;
    // For example, a label with "Awa's Shop" in English and "Boutique Awa" in French comes back as
    // "Boutique Awa" in both, because the reader does not decode a map sent as text and falls back
    // on the title.
    shop.label = bothLanguages(Json(shop.title));
    shop.about = bothLanguages(Json(shop.description));
    // The types nested in the shop lose their maps in the same way, with name and description as
    // the source.
    for (ShopType &type : shop.types) {
        type.label = bothLanguages(Json(type.name));
        type.info = bothLanguages(Json(type.description));
    }
    return shop;
}

} // namespace

TEST(ShopTest, ServerReplyReadsKeyByKey)
{
    const Shop shop = fixtureShop();
    EXPECT_EQ(shop.id, 42);
    EXPECT_EQ(shop.title, u"Boutique Awa");
    EXPECT_EQ(shop.description, u"Pagnes, wax et accessoires faits main à Dakar.");
    EXPECT_EQ(shop.minDelivery, 2); // sent as text
    EXPECT_EQ(shop.maxDelivery, 5);
    EXPECT_EQ(shop.orderProductsCount, 230); // sent as text
    EXPECT_EQ(shop.weekViews, 96);
    EXPECT_EQ(shop.todaySales, 15000);
    EXPECT_EQ(shop.monthSales, 412750.5);
    EXPECT_EQ(shop.yearSales, 0); // the text "null"
    EXPECT_EQ(shop.stocksSum, 1500);
    EXPECT_EQ(shop.longitude, -17.4467);
    EXPECT_EQ(shop.latitude, 14.6928);
    EXPECT_TRUE(shop.autoValidate);
    EXPECT_FALSE(shop.showProfit);
    EXPECT_TRUE(shop.canContact);
    EXPECT_EQ(shop.rating, 4.5);
    EXPECT_EQ(shop.reductionType, u""); // null reads as the empty text
    EXPECT_EQ(shop.pendingShippingsCount, 3);
    EXPECT_EQ(shop.pendingDeliveriesCount, 3);
    EXPECT_EQ(shop.completedDeliveriesCount, 644);
    EXPECT_EQ(shop.receiptHeaderId, 905);
    // An unset receipt picture id stays unset, unlike the place ids below, which become 0.
    EXPECT_EQ(shop.receiptFooterId, std::nullopt);
    EXPECT_EQ(shop.cityId, 3);
    EXPECT_EQ(shop.quarterId, 0); // null reads as 0
    EXPECT_EQ(shop.shopId, 0);
    ASSERT_TRUE(shop.city);
    EXPECT_EQ(shop.city->id, 3);
    EXPECT_TRUE(shop.country);
    EXPECT_TRUE(shop.location);
    EXPECT_FALSE(shop.quarter);
    EXPECT_FALSE(shop.shop);
    ASSERT_TRUE(shop.photos);
    ASSERT_EQ(shop.photos->size(), 1);
    // The address comes from the first photo in the list, not from a field of the shop.
    EXPECT_EQ(shop.getPhotoUrl(), u"https://cdn.example/shops/42/901.jpg");
    EXPECT_EQ(shop.documents, QList<Photo>()); // the text "[]"
    EXPECT_EQ(shop.categories, QList<Category>());
    EXPECT_EQ(shop.month_summary_time, u"19:0");
    EXPECT_EQ(shop.week_summary_day, 6);
    // The label was sent with two different texts and keeps them apart, while about holds the
    // description in both languages.
    EXPECT_EQ(lang(shop.label, "en"), u"Awa's Shop");
    EXPECT_EQ(lang(shop.label, "fr"), u"Boutique Awa");
    EXPECT_EQ(shop.about, bothLanguages(Json(shop.description)));

    ASSERT_EQ(shop.products.size(), 1);
    EXPECT_EQ(shop.products[0].title, u"Pagne wax hirondelles");
    ASSERT_EQ(shop.collections.size(), 1);
    EXPECT_DOUBLE_EQ(shop.collections[0].getPriceWithReduction(), 3500);

    ASSERT_EQ(shop.types.size(), 2);
    EXPECT_EQ(shop.types[0].id, 4);
    EXPECT_EQ(lang(shop.types[0].label, "en"), u"Fashion");
    EXPECT_EQ(shop.types[1].shopId, 42);
    // The code is the four letters "null" kept as text. Only some fields take that word to mean an
    // absent value, as the year's sales above do.
    EXPECT_EQ(shop.types[1].code, u"null");
    EXPECT_EQ(shop.types[1].label, bothLanguages(Json(u"Pagnes"_s)));
}

TEST(ShopTest, ServerReplySurvivesTheCacheTwice)
{
    const Shop read = fixtureShop();
    const Json written = read.toJson();
    // Amounts and coordinates are written as texts, whole amounts with a decimal part: 1500
    // becomes "1500.0". The rating stays a number, and of the two flags one is written as 1 and
    // the other as false.
    EXPECT_EQ(written.value(u"stocks_sum"), Json(u"1500.0"_s));
    EXPECT_EQ(written.value(u"price"), Json(u"0.0"_s));
    EXPECT_EQ(written.value(u"today_sales"), Json(u"15000.0"_s));
    EXPECT_EQ(written.value(u"month_sales"), Json(u"412750.5"_s));
    EXPECT_EQ(written.value(u"longitude"), Json(u"-17.4467"_s));
    EXPECT_EQ(written.value(u"rating"), Json(4.5));
    EXPECT_EQ(written.value(u"auto_validate"), Json(1));
    EXPECT_EQ(written.value(u"is_new"), Json(false));
    EXPECT_EQ(written.value(u"receipt_footer_id"), Json());
    EXPECT_EQ(written.value(u"label"), Json(u"{\"en\":\"Awa's Shop\",\"fr\":\"Boutique Awa\"}"_s));
    EXPECT_TRUE(written.value(u"products").isString()); // nested lists travel as one JSON text

    const Shop cached = readJson<Shop>(written.dump());
    // The fixture gave 3 for this counter. The full form does not write it, so the cached shop
    // starts again from 0.
    EXPECT_EQ(cached.pendingDeliveriesCount, 0);
    EXPECT_EQ(cached, asCached(read));
    // The first trip makes the changes listed in asCached. A second one must change nothing, so a
    // shop does not drift however often it is cached.
    EXPECT_EQ(throughCache(cached), cached);
}

TEST(ShopTest, FullFormWritesEveryKeyInOrder)
{
    // A shop with nothing set must still write every key: missing values are spelled out, not left
    // out.
    const Json written = Shop().toJson();
    EXPECT_EQ(written.keys(), keysOf(kFullFormKeys));
    // A second guard on the list: a key added both to the form and to kFullFormKeys still fails
    // here until the number is raised.
    EXPECT_EQ(written.size(), 115);
    // What a shop built in code writes for the values it does not hold.
    EXPECT_EQ(written.value(u"latitude"), Json(u"null"_s));
    EXPECT_EQ(written.value(u"photos"), Json(u"null"_s));
    EXPECT_EQ(written.value(u"products"), Json(u"[]"_s));
    EXPECT_EQ(written.value(u"label"), Json(u"null"_s));
    EXPECT_EQ(written.value(u"city_id"), Json());
    EXPECT_EQ(written.value(u"reduction_type"), Json(u"amount"_s));
    EXPECT_EQ(written.value(u"daily_summary_time"), Json(u"18:30"_s));
}

TEST(ShopTest, ReducedFormWritesItsKeysAndSplitsTypes)
{
    Shop shop;
    shop.id = 8;
    shop.rating = 4.5;
    // One type has an id and the other has none, which is what decides where each goes: 4 into
    // types, the new one whole into unsaved_types.
    shop.types.append(readText<ShopType>(R"({"id": 4, "name": "Mode"})"));
    ShopType fresh;
    fresh.name = u"Nouveau"_s;
    shop.types.append(fresh);

    const Json reduced = shop.toJsonSimple();
    EXPECT_EQ(reduced.keys(), keysOf(kReducedFormKeys));
    EXPECT_EQ(reduced.value(u"types"), Json(u"[4]"_s));
    // The value is a text with JSON inside it, so it has to be parsed once more before the entries
    // can be looked at.
    const Json unsaved = Json::parse(reduced.value(u"unsaved_types").toText().toUtf8());
    ASSERT_EQ(unsaved.size(), 1);
    EXPECT_EQ(unsaved.at(0), fresh.toJson());
    EXPECT_EQ(reduced.value(u"rating"), Json(u"4.5"_s)); // text here, a number in the full form
}

TEST(ShopTest, ReducedFormReadsBackWithoutWhatItLeavesOut)
{
    // The ordinary reader is used, so keys missing from the reduced form get the same defaults as
    // in any incomplete reply.
    const Shop back = readJson<Shop>(fixtureShop().toJsonSimple().dump());
    EXPECT_EQ(back.id, 42);
    EXPECT_EQ(back.title, u"Boutique Awa");
    EXPECT_TRUE(back.types.isEmpty()); // the id list does not read as types
    EXPECT_FALSE(back.city);
    EXPECT_FALSE(back.country);
    EXPECT_FALSE(back.receiptHeader);
    // The id is written without the picture, so it survives although receiptHeader does not.
    EXPECT_EQ(back.receiptHeaderId, 905);
    EXPECT_EQ(back.todaySales, 0);
    EXPECT_EQ(back.stocksSum, 0);
    EXPECT_EQ(back.whatsappsCount, 0);
    EXPECT_EQ(back.customersCount, 0);
    EXPECT_EQ(back.pendingDeliveriesCount, 0);
    // Written as the text "4.5" in this form, yet read back as the same number.
    EXPECT_EQ(back.rating, 4.5);
    // Location is the one place the reduced form writes as a record, so it comes back while city
    // and country do not.
    EXPECT_TRUE(back.location);
    EXPECT_EQ(back.photos->size(), 1);
}

TEST(ShopTest, ParentAndSubShopsNestToAnyDepth)
{
    // Fills in by hand what the reader would fill in for missing values. Without this the shops
    // read back would differ from those built here, and the comparison of whole shops would fail.
    auto named = [](qint64 id, const QString &title) {
        Shop shop;
        shop.id = id;
        shop.title = title;
        shop.label = bothLanguages(Json(title));
        shop.about = bothLanguages(Json(QString()));
        // The reader takes a missing place id as 0.
        shop.cityId = shop.countryId = shop.quarterId = shop.zoneId = shop.locationId = shop.shopId = 0;
        return shop;
    };
    Shop grandParent = named(1, u"Groupe"_s);
    Shop parent = named(2, u"Réseau"_s);
    // Set before parent is copied into shop.shop further down. Assigned later, the grandparent
    // would be missing from that copy.
    parent.shop = grandParent;
    parent.shopId = 1;
    Shop shop = named(3, u"Boutique"_s);
    shop.shop = parent;
    shop.shopId = 2;
    shop.shops = { named(4, u"Annexe"_s), named(5, u"Dépôt"_s) };
    // Gives two levels below the shop as well as two above it, so the nesting is tested in both
    // directions.
    shop.shops[0].shops = { named(6, u"Kiosque"_s) };

    const Shop back = throughCache(shop);
    EXPECT_EQ(back, shop);
    ASSERT_TRUE(back.shop && back.shop->shop);
    EXPECT_EQ(back.shop->shop->title, u"Groupe");
    EXPECT_EQ(back.shops[0].shops[0].title, u"Kiosque");
}

TEST(ShopTest, FailingReadsNameTheKey)
{
    // In these cases a TypeError means a value of the wrong JSON kind, and a FormatError one of an
    // accepted kind whose content cannot be read: a price may be a text, but "12 500" is no
    // number. The third entry is the path to the value, with list positions counted from 0, so a
    // bad id in the first sub-shop is reported as shops[0].id. The id itself is strict: it must be
    // present, and neither "42" nor 42.0 will do, while 0 is accepted.
    expectOutcomes<Shop>({
        { R"({})", Outcome::TypeError, "id" },
        { R"({"id": "42"})", Outcome::TypeError, "id" },
        { R"({"id": 42.0})", Outcome::TypeError, "id" },
        { R"({"id": 0})", Outcome::Reads },
        { R"({"id": 1, "status": "1"})", Outcome::TypeError, "status" },
        { R"({"id": 1, "title": 5})", Outcome::TypeError, "title" },
        { R"({"id": 1, "is_new": 1})", Outcome::TypeError, "is_new" },
        { R"({"id": 1, "price": "null"})", Outcome::FormatError, "price" },
        { R"({"id": 1, "price": "12 500"})", Outcome::FormatError, "price" },
        { R"({"id": 1, "latitude": "north"})", Outcome::FormatError, "latitude" },
        { R"({"id": 1, "min_delivery": "x"})", Outcome::FormatError, "min_delivery" },
        { R"({"id": 1, "min_delivery": 2.5})", Outcome::FormatError, "min_delivery" },
        { R"({"id": 1, "photos": [1]})", Outcome::TypeError, "photos[0]" },
        { R"({"id": 1, "photos": "[oops"})", Outcome::FormatError, "photos" },
        { R"({"id": 1, "shop": 5})", Outcome::TypeError, "shop" },
        { R"({"id": 1, "shop": {"id": "x"}})", Outcome::TypeError, "shop.id" },
        { R"({"id": 1, "shops": [{"title": "no id"}]})", Outcome::TypeError, "shops[0].id" },
        { R"({"id": 1, "label": [1]})", Outcome::TypeError, "label" },
        { R"({"id": 1, "options": []})", Outcome::TypeError, "options" },
        // "types" sent as an array fails like any list ...
        { R"({"id": 1, "types": [5]})", Outcome::TypeError, "types[0]" },
        { R"({"id": 1, "types": [{"id": "x"}]})", Outcome::TypeError, "types[0].id" },
        // ... but sent as a text its failures are absorbed.
        { R"({"id": 1, "types": "[4, 9]"})", Outcome::Reads },
        { R"({"id": 1, "types": "{not json"})", Outcome::Reads },
        { R"({"id": 1, "types": "[{\"id\": \"x\"}]"})", Outcome::Reads },
    });
    // The table shows only that the read succeeds. Here the list must also be empty, not hold two
    // types made from the bare ids.
    EXPECT_TRUE(readText<Shop>(R"({"id": 1, "types": "[4, 9]"})").types.isEmpty());
}

TEST(ShopTest, LenientValuesAndReaderDefaults)
{
    // Only the id and two texts are given, so the values below are what the reader puts in place
    // of missing keys.
    const Shop bare = readText<Shop>(R"({"id": 5, "title": "Awa", "description": "Wax"})");
    EXPECT_EQ(bare.nb_working_days, 6);
    EXPECT_EQ(bare.week_summary_day, 7);
    EXPECT_EQ(bare.month_summary_day, 1);
    EXPECT_EQ(bare.stock, 1);
    EXPECT_EQ(bare.minDelivery, 1);
    EXPECT_EQ(bare.maxDelivery, 14);
    // The reader's defaults differ from the constructor's here.
    EXPECT_EQ(bare.daily_summary_time, u"");
    EXPECT_EQ(Shop().daily_summary_time, u"18:30");
    EXPECT_EQ(bare.reductionType, u"");
    EXPECT_EQ(Shop().reductionType, u"amount");
    // A missing place id becomes 0 when read but is unset in a shop built in code, so the two
    // cannot be compared without care.
    EXPECT_EQ(bare.cityId, 0);
    EXPECT_EQ(Shop().cityId, std::nullopt);
    // Lists differ in the same way: a missing key reads as an empty list, while a new Shop has no
    // list at all.
    EXPECT_EQ(bare.photos, QList<Photo>());
    EXPECT_EQ(Shop().photos, std::nullopt);
    EXPECT_EQ(bare.label, bothLanguages(Json(u"Awa"_s)));
    EXPECT_EQ(bare.about, bothLanguages(Json(u"Wax"_s)));
    EXPECT_TRUE(Shop().label.isNull());
    EXPECT_FALSE(bare.latitude);

    struct FlagCase
    {
        const char *json;
        bool showProfit;
    };
    // In this table only the number 0, null and a missing key turn the flag off. JSON false and
    // the text "0" both turn it on.
    for (const FlagCase &c : { FlagCase { R"({"id": 1, "show_profit": 0})", false },
             FlagCase { R"({"id": 1, "show_profit": 1})", true }, FlagCase { R"({"id": 1})", false },
             FlagCase { R"({"id": 1, "show_profit": null})", false },
             FlagCase { R"({"id": 1, "show_profit": false})", true },
             FlagCase { R"({"id": 1, "show_profit": "0"})", true } })
        EXPECT_EQ(readText<Shop>(c.json).showProfit, c.showProfit) << c.json;

    const Shop texts = readText<Shop>(
        R"({"id": 1, "price": "1500", "min_delivery": "3", "order_products_count": "7", "today_sales": "null",
            "latitude": "null", "longitude": 9, "photos": 5, "title": "T", "label": "{\"en\":\"x\",\"fr\":\"y\"}"})");
    EXPECT_EQ(texts.price, 1500);
    EXPECT_EQ(texts.minDelivery, 3);
    EXPECT_EQ(texts.orderProductsCount, 7);
    // The text "null" means 0 for the sales figures, but the same text is a format error for
    // price.
    EXPECT_EQ(texts.todaySales, 0);
    EXPECT_FALSE(texts.latitude);
    EXPECT_EQ(texts.longitude, 9);
    // A plain number in place of the list gives an empty list, whereas a list with a number inside
    // it is a type error.
    EXPECT_EQ(texts.photos, QList<Photo>());
    EXPECT_EQ(texts.label, bothLanguages(Json(u"T"_s))); // a map sent as text is not decoded

    const char *photo = R"({"id": 3, "url": "https://cdn.example/3.jpg"})";
    const Shop asArray = readText<Shop>(
        QStringLiteral(R"({"id": 1, "photos": [%1]})").arg(QString::fromLatin1(photo)).toUtf8().constData());
    // dumpText turns the list into a quoted and escaped JSON string, so the photos arrive as one
    // text. Inserted as it is, the list would be an array again and repeat the case above.
    const Shop asText = readJson<Shop>(QStringLiteral(R"({"id": 1, "photos": %1})")
                                           .arg(Json(u"[%1]"_s.arg(QString::fromLatin1(photo))).dumpText())
                                           .toUtf8());
    ASSERT_EQ(asArray.photos->size(), 1);
    EXPECT_EQ(asArray.photos, asText.photos);

    // The full form writes an absent list or coordinate as "null", which reads back as absent.
    const Shop cachedBlank = throughCache(Shop());
    EXPECT_EQ(cachedBlank.photos, std::nullopt);
    EXPECT_EQ(cachedBlank.latitude, std::nullopt);
}

TEST(ShopTest, PictureAddressIsTheFirstPhotos)
{
    Shop shop;
    EXPECT_EQ(shop.getPhotoUrl(), u"");
    // An empty list has to be handled like an absent one, because there is no first photo to ask.
    shop.photos = QList<Photo>();
    EXPECT_EQ(shop.getPhotoUrl(), u"");
    Photo unsent; // made in memory, no address yet
    Photo second;
    second.url = u"https://cdn.example/2.jpg"_s;
    // The second photo has an address, but the search does not go past the first, so the result is
    // still empty.
    shop.photos = QList<Photo> { unsent, second };
    EXPECT_EQ(shop.getPhotoUrl(), u"");
    shop.photos->first().url = u"https://cdn.example/1.jpg"_s;
    EXPECT_EQ(shop.getPhotoUrl(), u"https://cdn.example/1.jpg");
}

TEST(ShopTest, EditRightsFollowTheSessionAndAdministrator)
{
    // The shop's methods take no session argument and answer according to this context, so it has
    // to stay alive through all the checks.
    FakeContext context;
    Shop saved;
    saved.id = 42;
    const Shop unsaved;

    EXPECT_FALSE(saved.canEdit());
    EXPECT_FALSE(unsaved.canEdit());
    EXPECT_FALSE(unsaved.canAddAdmins());

    context.signedIn = true;
    context.userId = 311;
    EXPECT_TRUE(unsaved.canEdit()); // never saved: whatever the administrator record says
    EXPECT_FALSE(saved.canEdit()); // no administrator record loaded yet
    // An administrator record is now present but names shop 0, which does not match 42.
    context.adminShop = 0;
    EXPECT_FALSE(saved.canEdit());

    // Being administrator of shop 42 is enough to edit it, whatever the permissions. Adding
    // administrators needs a permission of its own, which create-Product does not give.
    context.signInAsAdmin(311, 42, { u"create-Product"_s });
    EXPECT_TRUE(saved.canEdit());
    EXPECT_FALSE(saved.canAddAdmins());
    // Added to the grant already in use, so the next call must look at the permissions again and
    // not repeat its earlier answer.
    context.grants[0].permissions.append(u"add_admin-Shop"_s);
    EXPECT_TRUE(saved.canAddAdmins());

    // The grant is for shop 7, and even manage-all does not carry over to shop 42.
    context.signInAsAdmin(311, 7, { u"manage-all"_s });
    EXPECT_FALSE(saved.canEdit());
    EXPECT_FALSE(saved.canAddAdmins()); // the permission is not asked when editing is refused
}

TEST(ShopTest, StatusTexts)
{
    // The known statuses run from -1 to 2. The values just outside, -2 and 3, fall back to a dash.
    const std::pair<qint64, const char16_t *> cases[] = {
        { 0, u"Unverified" },
        { 1, u"Verification" },
        { 2, u"Verified" },
        { -1, u"Suspended" },
        { 3, u"-" },
        { -2, u"-" },
    };
    for (const auto &[status, text] : cases) {
        Shop shop;
        shop.status = status;
        EXPECT_EQ(shop.getStatusText(), QString::fromUtf16(text)) << status;
    }

    // The texts are keys of the current language's table.
    Translator *translator = Translator::instance();
    // Only "Verified" gets an entry, so one table serves to test both a translated text and one
    // without a translation.
    translator->setTables({ { u"fr_FR"_s, { { u"Verified"_s, u"Vérifiée"_s } } } });
    translator->setLanguage(u"fr_FR"_s);
    Shop verified;
    verified.status = 2;
    Shop suspended;
    suspended.status = -1;
    EXPECT_EQ(verified.getStatusText(), u"Vérifiée");
    EXPECT_EQ(suspended.getStatusText(), u"Suspended"); // no entry: the key itself
    // The translator is shared and outlives this test, so its tables and language are reset, or
    // later tests would get French texts. The checks above use EXPECT, which lets the test reach
    // this point even after one fails.
    translator->clearTables();
    translator->setLanguage(QString());
}

TEST(ShopTest, PriceAfterReductionAndPercentage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double price;
        double reduction;
        const char16_t *type;
        double after;
        double percentage;
    };
    // A reduction that is zero, negative or not a number changes nothing. There is no lower limit:
    // 150 percent of 10 takes off 15 and leaves -5, and an amount of 12 leaves -2. For an amount,
    // the percentage is its share of the price rounded to two decimals, so 2 off 3 is 66.67; one
    // given as a percentage is returned unrounded, as with 12.345. A price of 0 reports 0 percent,
    // since there is nothing to divide by.
    const Case cases[] = {
        { 10, 0, u"percentage", 10, 0 },
        { 10, -3, u"amount", 10, 0 },
        { 10, nan, u"percentage", 10, 0 },
        { 10, 150, u"percentage", -5, 150 },
        { 10, 12, u"amount", -2, 120 },
        { 3, 1, u"amount", 2, 33.33 },
        { 3, 2, u"amount", 1, 66.67 },
        { 3, 2, u"", 1, 66.67 }, // any type but "percentage" is an amount
        { 80, 12.345, u"percentage", 80 - (12.345 / 100) * 80, 12.345 },
        { 0, 5, u"amount", -5, 0 },
        { 1500, 10, u"percentage", 1350, 10 },
    };
    // Each case gets a new shop, so no price or type is left over from the row before.
    for (const Case &c : cases) {
        Shop shop;
        shop.price = c.price;
        shop.reduction = c.reduction;
        shop.reductionType = QString::fromUtf16(c.type);
        // Compares with a small tolerance for floating-point rounding, which plain equality would
        // not forgive in results such as the 12.345 percent case.
        EXPECT_DOUBLE_EQ(shop.getPriceWithReduction(), c.after) << c.price << " " << c.reduction;
        EXPECT_DOUBLE_EQ(shop.getReductionPercentage(), c.percentage) << c.price << " " << c.reduction;
    }
}
