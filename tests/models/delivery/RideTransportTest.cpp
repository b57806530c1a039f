#include "DeliveryTestSupport.h"

#include "../SameRecord.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Ride.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Ride.h"
#include "models/delivery/Tariff.h"
#include "models/delivery/Transporter.h"
#include "models/people/User.h"

namespace {

bool isNow(const MicroDateTime &at)
{
    return qAbs(at.dateTime.secsTo(QDateTime::currentDateTime())) <= 5;
}

const char *const kRide = R"({"id":55,"status":2,"quantity":1,"user_id":77,"rider_id":91,"round_trip":true,
    "amount":"2500","pickup_latitude":14.6928,"drop_latitude":"14.7167","title":"Course HLM",
    "created_at":"2024-06-11T08:15:27.123456Z","date_start":"2024-06-11 09:00:00",
    "photos":[{"id":4,"url":"https://cdn.example.com/r/4.jpg"}],
    "points":"[{\"id\":301,\"pid\":\"k\",\"latitude\":14.6928,\"longitude\":-17.4467}]",
    "quarter_id":31,"drop_quarter_id":32,"city_id":12,"passcode":"1234"})";

} // namespace

TEST(Ride, OnlyACreationTimeIsNeeded)
{
    const Ride r = readText<Ride>(R"({"created_at":"2024-06-11"})");
    EXPECT_EQ(r.type, u"ride");
    EXPECT_EQ(r.id, std::nullopt);
    EXPECT_EQ(r.packageId, 0);
    EXPECT_TRUE(isNow(r.dateStart));
    EXPECT_TRUE(isNow(r.dateEnd));
    EXPECT_TRUE(r.photos.isEmpty() && r.points.isEmpty());

    const Ride started = readText<Ride>(R"({"created_at":"2024-06-11","date_start":"2024-06-11 09:00:00"})");
    EXPECT_EQ(started.dateStart.dateTime, QDateTime(QDate(2024, 6, 11), QTime(9, 0)));
    EXPECT_TRUE(isNow(started.dateEnd));
    EXPECT_TRUE(readText<Ride>(R"({"created_at":"2024-06-11","points":"null"})").points.isEmpty());

    expectOutcomes<Ride>({
        { "{}", Outcome::TypeError, "created_at" },
        { R"({"created_at":"hier"})", Outcome::FormatError, "created_at" },
        { R"({"created_at":"2024-06-11","round_trip":1})", Outcome::TypeError, "round_trip" },
        { R"({"created_at":"2024-06-11","photos":"null"})", Outcome::TypeError, "photos" },
        { R"({"created_at":"2024-06-11","date_end":"bientôt"})", Outcome::FormatError, "date_end" },
    });
}

TEST(Ride, FullFormReadsBackToTheMicrosecond)
{
    const Ride r = readText<Ride>(kRide);
    EXPECT_EQ(r.passcode, u""); // never read
    EXPECT_EQ(r.createdAt.microsecond, 456);
    ASSERT_EQ(r.points.size(), 1);
    const Json full = r.toJson();
    EXPECT_EQ(full.keys().mid(0, 6), keysOf("id,status,quantity,user_id,receiver_id,rider_id"));
    EXPECT_EQ(full.keys().last(), u"drop_quarter");
    EXPECT_EQ(full.value(u"amount"), Json(u"2500.0"_s));
    EXPECT_EQ(full.value(u"passcode"), Json(u""_s));
    EXPECT_EQ(throughCache(r), r);
}

class RideStore : public FreshStore
{
};

TEST_F(RideStore, ComesBackWithoutPointsAndWithItsTwoQuarters)
{
    readText<Quarter>(R"({"id":31,"name":"HLM"})").toObjectBox(*store);
    readText<Quarter>(R"({"id":32,"name":"Médina"})").toObjectBox(*store);
    const Ride r = readText<Ride>(kRide);
    r.toObjectBox(*store);
    r.toObjectBox(*store);
    const auto stored = all<objectbox::Ride>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].photos, QList<qint64>({ 4 }));

    const Ride back = Ride::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 55);
    EXPECT_EQ(back.amount, 2500);
    EXPECT_TRUE(back.roundTrip);
    EXPECT_TRUE(back.points.isEmpty());
    EXPECT_EQ(back.createdAt.dateTime, r.createdAt.dateTime); // to the millisecond
    ASSERT_TRUE(back.quarter && back.dropQuarter);
    EXPECT_EQ(back.quarter->name, u"HLM");
    EXPECT_EQ(back.dropQuarter->name, u"Médina");

    // Rides without an id are kept apart.
    const Ride anonymous = readText<Ride>(R"({"created_at":"2024-06-11"})");
    anonymous.toObjectBox(*store);
    anonymous.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Ride>().size(), 3u);
    EXPECT_EQ(Ride::fromObjectBox(*store, all<objectbox::Ride>().back()).id, std::nullopt);
}

TEST(Transporter, DefaultsTextsAndOptions)
{
    const Transporter empty = readText<Transporter>("{}");
    EXPECT_EQ(empty.id, 1);
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.toJson().value(u"options"), Json(u"[]"_s));
    EXPECT_EQ(empty.toJson().keys(), keysOf("id,code,title,description,status,image,options"));

    EXPECT_EQ(readText<Transporter>(R"({"title":5,"status":"2"})").title, u"5");
    EXPECT_EQ(readText<Transporter>(R"({"status":"2"})").status, 2);
    EXPECT_TRUE(readText<Transporter>(R"({"options":"null"})").options.isEmpty());
    const Transporter t = readText<Transporter>(
        R"({"id":3,"title":"Moto Express","options":"[{\"id\":1,\"title\":\"Express\",\"price\":1500}]"})");
    ASSERT_EQ(t.options.size(), 1);
    // The options come back with what their own full form carries.
    Transporter expected = t;
    expected.options = { throughCache(t.options[0]) };
    EXPECT_EQ(throughCache(t), expected);

    expectOutcomes<Transporter>({
        { R"({"id":"3"})", Outcome::TypeError, "id" },
        { R"({"status":"actif"})", Outcome::FormatError, "status" },
        { R"({"options":"[{"})", Outcome::FormatError, "options" },
    });
}

TEST(Tariff, AlwaysTwoDivisions)
{
    const Tariff bare = readText<Tariff>(R"({"price":"1500"})");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.type, std::nullopt);
    EXPECT_EQ(bare.source, Division());
    EXPECT_TRUE(bare.toJson().value(u"destination").isObject());
    EXPECT_EQ(bare.toJson().value(u"price"), Json(1500.0));
    EXPECT_EQ(bare.toJson().keys(), keysOf("id,price,type,source_id,destination_id,source,destination"));

    const Tariff t
        = readText<Tariff>(R"({"id":4,"price":2500.5,"type":"moto","source_id":1,"destination_id":2,
        "source":{"id":1,"code":"DK","name":"Dakar"},"destination":{"id":2,"code":"TH","name":"Thiès"}})");
    EXPECT_EQ(throughCache(t), t);

    expectOutcomes<Tariff>({
        { "{}", Outcome::FormatError, "price" },
        { R"({"price":1,"type":3})", Outcome::TypeError, "type" },
        { R"({"price":1,"source":"Dakar"})", Outcome::TypeError, "source" },
    });
}

TEST_F(RideStore, ComesBackWholeWithItsPhotosAndPeople)
{
    // The people are in the store as the order or the staff list put them.
    for (const char *person :
        { R"({"id":77,"name":"Awa"})", R"({"id":78,"name":"Moussa"})", R"({"id":91,"name":"Ibou"})" })
        readText<User>(person).toObjectBox(*store);
    Json withReceiver = json(kRide);
    withReceiver.set(u"receiver_id", Json(qint64(78)));
    const Ride r = readJson<Ride>(withReceiver.dump());
    const Ride back = Ride::fromObjectBox(*store, r.toObjectBox(*store));

    Ride expected = r;
    expected.points.clear(); // the ride keeps no points of its own
    expected.createdAt = back.createdAt; // kept to the millisecond
    EXPECT_EQ(back.createdAt.dateTime, r.createdAt.dateTime);
    expected.photos = { throughItsOwnStore(filePath(u"photo"_s), r.photos.first(),
        [](objectstore::Store &, const objectbox::Photo &p) { return Photo::fromObjectBox(p); }) };
    const auto storedUser = [&](qint64 id) {
        return User::fromObjectBox(*store,
            *store->box<objectbox::User>()
                 .query(objectbox::User_::uid.equals(QString::number(id)))
                 .findFirst());
    };
    expected.user = storedUser(77);
    expected.receiver = storedUser(78);
    expected.rider = storedUser(91);
    expectSameRecord(expected, back);
    EXPECT_EQ(back.rider->name, u"Ibou");
}
