/*
 * Covers three small records: ads, opening days and views. Each test reads a filled record, checks
 * the order of the written keys, sends the record through the cache and ends with a table of
 * refused inputs. Days and views also derive text for display, a week day name and a short date,
 * from the values they read.
 */
#include "PeopleTestSupport.h"

#include "models/catalogue/Product.h"
#include "models/shop/Ad.h"
#include "models/shop/Day.h"
#include "models/shop/View.h"

TEST(Ad, EmptyAndFullForms)
{
    const Ad empty = readText<Ad>("{}");
    EXPECT_FALSE(empty.id || empty.advertisableId || empty.advertisableType);
    EXPECT_TRUE(empty.title.isEmpty() && empty.url.isEmpty());
    const Ad banner
        = readText<Ad>(R"({"id": 2, "title": "Soldes", "url": "https://x.test", "advertisable_id": 4,
        "advertisable_type": "shop"})");
    EXPECT_EQ(banner.toJson().keys(),
        keysOf("id,title,description,url,path,photo,thumbnail,type,advertisable_id,advertisable_type"));
    EXPECT_EQ(throughCache(banner), banner);
    expectOutcomes<Ad>({
        { R"({"advertisable_id": "4"})", Outcome::TypeError, "advertisable_id" },
        { R"({"title": 4})", Outcome::TypeError, "title" },
    });
}

TEST(Day, ReadsItsWeekDayHoursAndMeals)
{
    const Day monday = readText<Day>(R"({"id": 3, "day": 1, "start": 8, "end": 18, "meals_ids": "[1, 2]"})");
    // The input carries no name; it follows from the day number, 1 giving Monday. Days run from 1
    // to 7, so 0 and 8 below are format errors, while a missing day is a type error.
    EXPECT_EQ(monday.name, u"Monday");
    // The ids may come as a JSON text or as a real array. They are written as compact text, so
    // "[1, 2]" leaves as "[1,2]".
    EXPECT_EQ(monday.mealsIds, QList<qint64>({ 1, 2 }));
    EXPECT_EQ(readText<Day>(R"({"id": 3, "day": 7, "start": 8, "end": 18, "meals_ids": [1, 2]})").mealsIds,
        QList<qint64>({ 1, 2 }));
    const Day bare = readText<Day>(R"({"id": 3, "day": 2, "start": 8, "end": 18})");
    // Missing lists read as empty, but a list given as the wrong kind is refused, even the text
    // "null" for products.
    EXPECT_TRUE(bare.mealsIds.isEmpty());
    EXPECT_TRUE(bare.products.isEmpty());
    EXPECT_EQ(monday.toJson().keys(), keysOf("id,day,start,end,products,meals_ids,shop_id"));
    EXPECT_EQ(monday.toJson().value(u"meals_ids"), Json(u"[1,2]"_s));
    EXPECT_EQ(throughCache(monday), monday);

    expectOutcomes<Day>({
        { R"({"id": 3, "day": 0, "start": 8, "end": 18})", Outcome::FormatError, "day" },
        { R"({"id": 3, "day": 8, "start": 8, "end": 18})", Outcome::FormatError, "day" },
        { R"({"id": 3, "start": 8, "end": 18})", Outcome::TypeError, "day" },
        { R"({"id": 3, "day": 1, "start": 8, "end": 18, "products": "null"})", Outcome::TypeError,
            "products" },
        { R"({"id": 3, "day": 1, "start": 8, "end": 18, "meals_ids": 5})", Outcome::TypeError, "meals_ids" },
    });
}

TEST(View, CoordinatesMustBeRealNumbersAndTheDateIsShort)
{
    const View visit = readText<View>(
        R"({"id": 1, "type": "shop", "type_id": 42, "latitude": 4.05, "longitude": 9.7, "created_at": "2024-03-05T09:07:00Z"})");
    EXPECT_EQ(visit.latitude, 4.05);
    // Month comes first, without padding, on a twelve-hour clock; only the minutes keep two
    // digits.
    EXPECT_EQ(visit.formatDate(), u"3/5/2024 9:07 AM");
    EXPECT_EQ(visit.toJson().keys(),
        keysOf("id,division_id,city_id,type_id,type,country_id,latitude,longitude,created_at"));
    EXPECT_EQ(throughCache(visit), visit);
    EXPECT_EQ(readText<View>("{}").formatDate(), u"");
    // A date that cannot be parsed is shown as it came.
    EXPECT_EQ(readText<View>(R"({"created_at": "hier"})").formatDate(), u"hier");
    // Whole and real numbers are kept apart: 4 is refused as a latitude although 4.05 reads.
    expectOutcomes<View>({
        { R"({"latitude": 4})", Outcome::TypeError, "latitude" },
        { R"({"longitude": "9.7"})", Outcome::TypeError, "longitude" },
    });
}
