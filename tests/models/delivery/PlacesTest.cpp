#include "DeliveryTestSupport.h"

#include "database/objectbox/PlacesStore.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Zone.h"

namespace {

template<class T> QStringList fullFormKeys(const T &record)
{
    return record.toJson().keys();
}

} // namespace

TEST(Address, ReadsCoordinatesFromTextsOrNumbersAndWritesThemAsTexts)
{
    const Address a = readText<Address>(R"({"id":5,"latitude":"4.05","longitude":9.7})");
    EXPECT_EQ(a.id, 5);
    EXPECT_EQ(a.latitude, 4.05);
    EXPECT_EQ(a.longitude, 9.7);
    EXPECT_EQ(a.userId, 0);
    EXPECT_EQ(a.placeId, std::nullopt);
    EXPECT_EQ(a.name, std::nullopt);
    EXPECT_EQ(a.cityName, u"");
    EXPECT_EQ(a.countryCode, u"");

    const Json full = a.toJson();
    EXPECT_EQ(full.value(u"latitude"), Json(u"4.05"_s));
    EXPECT_EQ(full.value(u"longitude"), Json(u"9.7"_s));
    EXPECT_EQ(full.value(u"user_id"), Json(u"0"_s));
    EXPECT_EQ(fullFormKeys(a),
        keysOf("id,place_id,formatted_address,adr_address,name,formatted_phone_number,international_phone_"
               "number,city_name,city_code,sublocality,country_name,country_code,region,administrative_area_"
               "level_1,administrative_area_level_2,url,longitude,latitude,user_id"));
    EXPECT_EQ(throughCache(a), a);
}

TEST(Address, AbsentCoordinatesAndUserSurviveTheFullForm)
{
    // Made on the machine without coordinates: written as the text "null", read back as absent.
    Address a;
    a.cityName = u"Dakar"_s;
    EXPECT_EQ(a.toJson().value(u"latitude"), Json(u"null"_s));
    EXPECT_EQ(throughCache(a), a);
}

TEST(Places, ReadFailuresNameTheirKey)
{
    expectOutcomes<Address>({
        { R"({"latitude":"4,05"})", Outcome::FormatError, "latitude" },
        { R"({"user_id":"x"})", Outcome::FormatError, "user_id" },
        { R"({"name":12})", Outcome::TypeError, "name" },
        { R"({"user_id":"12"})", Outcome::Reads },
    });
    expectOutcomes<Quarter>({
        { R"({"id":"3"})", Outcome::TypeError, "id" },
        { R"({"deliveries_count":"4"})", Outcome::TypeError, "deliveries_count" },
        { R"({"code":7})", Outcome::TypeError, "code" },
    });
    expectOutcomes<Zone>({
        // A zone coordinate must be a JSON float: 9 fails where 9.0 reads.
        { R"({"latitude":9})", Outcome::TypeError, "latitude" },
        { R"({"latitude":9.0,"longitude":-17.5})", Outcome::Reads },
        { R"({"country_id":"221"})", Outcome::TypeError, "country_id" },
    });
    expectOutcomes<City>({
        // The text "null" does not decode to a list of places.
        { R"({"quarters":"null"})", Outcome::TypeError, "quarters" },
        { R"({"zones":"[1]"})", Outcome::TypeError, "zones[0]" },
        { R"({"relays":"not json"})", Outcome::FormatError, "relays" },
        { R"({"country":{"id":"221"}})", Outcome::TypeError, "country.id" },
        { R"({"customers_count":"3"})", Outcome::TypeError, "customers_count" },
    });
    expectOutcomes<Relay>({
        { R"({"price":"free"})", Outcome::FormatError, "price" },
        { R"({"city_id":1.5})", Outcome::TypeError, "city_id" },
    });
    expectOutcomes<Point>({
        { R"({"pointable_id":"4"})", Outcome::TypeError, "pointable_id" },
        { R"({"latitude":"north"})", Outcome::FormatError, "latitude" },
    });
}

TEST(City, ReadsItsListsAsArraysOrTextsAndNothingFromOtherKinds)
{
    const char *const quarters
        = R"([{"id":1,"code":"A","name":"Plateau"},{"id":2,"code":"B","name":"Médina"}])";
    const City fromArray = readJson<City>(QByteArray(R"({"quarters":)") + quarters + "}");
    Json asText = Json::object();
    asText.set(u"quarters", Json(QString::fromUtf8(quarters)));
    const City fromText = readJson<City>(asText);
    const City fromObject = readText<City>(R"({"quarters":{"id":1}})");

    ASSERT_EQ(fromArray.quarters.size(), 2);
    EXPECT_EQ(fromArray.quarters[1].name, u"Médina");
    EXPECT_EQ(fromText.quarters, fromArray.quarters);
    EXPECT_TRUE(fromObject.quarters.isEmpty());
    EXPECT_FALSE(fromObject.country);
}

TEST(Places, FixtureTreeComesBackWholeThroughItsFullForm)
{
    const City city = readJson<City>(Json::parse(deliveryFixture(u"customer.json"_s)).value(u"city"));
    ASSERT_TRUE(city.country);
    EXPECT_EQ(city.country->timezones, QStringList { u"Africa/Dakar"_s });
    ASSERT_EQ(city.zones.size(), 1);
    EXPECT_EQ(city.zones[0].latitude, 14.6694);
    ASSERT_EQ(city.relays.size(), 1);
    EXPECT_EQ(city.relays[0].latitude, 14.6681); // sent as a text

    const Json full = city.toJson();
    EXPECT_EQ(fullFormKeys(city),
        keysOf("id,home_deliveries,deliveries_count,customers_count,suppliers_count,code,country_code,name,"
               "thumbnail,country,quarters,zones,relays"));
    EXPECT_TRUE(full.value(u"country").isObject());
    EXPECT_TRUE(full.value(u"quarters").isString());
    EXPECT_EQ(throughCache(city), city);

    // The relay's decimals are texts; the zone's coordinates stay numbers; division ids are null.
    const Json relay = city.relays[0].toJson();
    EXPECT_EQ(relay.value(u"price"), Json(u"500.0"_s));
    EXPECT_EQ(relay.value(u"description"), Json(u""_s));
    EXPECT_TRUE(relay.value(u"division_id").isNull());
    EXPECT_EQ(city.zones[0].toJson().value(u"latitude"), Json(14.6694));
    EXPECT_TRUE(city.quarters[0].toJson().value(u"division_id").isNull());
}

TEST(Country, WritesEveryListAsTextAndNoTimeZonesAsAnEmptyArrayText)
{
    Country c;
    c.code = u"SN"_s;
    const Json full = c.toJson();
    EXPECT_EQ(
        fullFormKeys(c), keysOf("id,code,currency,name,flag,call,quarters,zones,relays,cities,timezones"));
    EXPECT_EQ(full.value(u"timezones"), Json(u"[]"_s));
    EXPECT_EQ(full.value(u"cities"), Json(u"[]"_s));
    EXPECT_EQ(throughCache(c), c);
}

TEST(Relay, IgnoresDescriptionAndDivisionSent)
{
    const Relay r
        = readText<Relay>(R"({"id":8,"description":"Près du marché","division_id":4,"price":"750"})");
    EXPECT_EQ(r.description, u"");
    EXPECT_EQ(r.divisionId, std::nullopt);
    EXPECT_EQ(r.price, 750);
    EXPECT_EQ(throughCache(r), r);
}

TEST(Point, BlankPointAndCoordinatesAsNumbers)
{
    const Point blank = readText<Point>("{}");
    EXPECT_EQ(blank, Point {});
    EXPECT_EQ(blank.toJson().dump(),
        QByteArray(
            R"({"id":0,"pid":"","latitude":0.0,"longitude":0.0,"pointable_id":0,"pointable_type":""})"));

    const Point p = readText<Point>(R"({"id":3,"latitude":"4.05","longitude":9.7,"pid":"a-b"})");
    EXPECT_EQ(p.toJson().value(u"latitude"), Json(4.05));
    EXPECT_EQ(throughCache(p), p);
}

class PlacesStore : public FreshStore
{
};

TEST_F(PlacesStore, AddressStoredTwiceIsOneEntityUnderItsServerId)
{
    Address a
        = readText<Address>(R"({"id":5,"latitude":"4.05","longitude":9.7,"user_id":12,"name":"Maison"})");
    a.toObjectBox(*store);
    a.name = u"Bureau"_s;
    a.toObjectBox(*store);

    const auto stored = all<objectbox::Address>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, u"5");
    EXPECT_EQ(stored[0].userId, std::nullopt); // the user who saved it is not kept

    Address expected = a;
    expected.userId = std::nullopt;
    EXPECT_EQ(Address::fromObjectBox(stored[0]), expected);
}

TEST_F(PlacesStore, PlacesWithoutServerIdNeverOverwriteEachOther)
{
    Address home;
    home.name = u"Maison"_s;
    Address office;
    office.name = u"Bureau"_s;
    home.toObjectBox(*store);
    office.toObjectBox(*store);
    Quarter q1;
    q1.name = u"Plateau"_s;
    Quarter q2;
    q2.name = u"Médina"_s;
    q1.toObjectBox(*store);
    q2.toObjectBox(*store);
    Relay r;
    r.toObjectBox(*store);
    Relay().toObjectBox(*store);
    Point().toObjectBox(*store);
    Point().toObjectBox(*store);

    const auto addresses = all<objectbox::Address>();
    ASSERT_EQ(addresses.size(), 2u);
    EXPECT_EQ(all<objectbox::Quarter>().size(), 2u);
    EXPECT_EQ(all<objectbox::Relay>().size(), 2u);
    EXPECT_EQ(all<objectbox::Point>().size(), 2u);
    // Their keys never read as a server id.
    EXPECT_EQ(Address::fromObjectBox(addresses[1]).id, std::nullopt);
    EXPECT_EQ(Address::fromObjectBox(addresses[1]).name, u"Bureau");
    EXPECT_EQ(Point::fromObjectBox(all<objectbox::Point>()[0]).id, 0);
}

TEST_F(PlacesStore, QuarterZoneRelayAndPointKeepWhatTheirStoreHolds)
{
    const Quarter q = readText<Quarter>(
        R"({"id":31,"code":"MED","name":"Médina","city_id":12,"deliveries_count":48,"thumbnail":"m.jpg"})");
    Quarter expectedQuarter = q;
    expectedQuarter.cityId = std::nullopt;
    expectedQuarter.deliveriesCount = 0;
    EXPECT_EQ(Quarter::fromObjectBox(q.toObjectBox(*store)), expectedQuarter);

    Zone z = readText<Zone>(
        R"({"id":3,"code":"SAND","name":"Sandaga","city_id":12,"country_id":221,"latitude":14.6694,"longitude":-17.4381})");
    z.divisionId = 9;
    Zone expectedZone = z;
    expectedZone.divisionId = std::nullopt;
    EXPECT_EQ(Zone::fromObjectBox(z.toObjectBox(*store)), expectedZone);

    Relay r
        = readText<Relay>(R"({"id":8,"code":"R","name":"Relais","city_id":12,"price":500,"latitude":1.5})");
    r.toObjectBox(*store);
    r.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Relay>().size(), 1u);
    EXPECT_EQ(Relay::fromObjectBox(*objectbox::getRelay(*store, u"8"_s)), r);

    const Point p = readText<Point>(
        R"({"id":4,"latitude":4.05,"longitude":9.7,"pid":"k","pointable_id":2,"pointable_type":"order"})");
    p.toObjectBox(*store);
    p.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Point>().size(), 1u);
    EXPECT_EQ(Point::fromObjectBox(all<objectbox::Point>()[0]), p);
}

TEST_F(PlacesStore, CityComesBackWithItsStoredCountryAndNoCounters)
{
    const City city = readJson<City>(Json::parse(deliveryFixture(u"customer.json"_s)).value(u"city"));
    city.toObjectBox(*store);
    city.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::City>().size(), 1u);
    EXPECT_TRUE(all<objectbox::Quarter>().empty()); // the city alone, unless asked

    // No country stored yet: none comes back.
    const City alone = City::fromObjectBox(*store, all<objectbox::City>()[0]);
    EXPECT_FALSE(alone.country);
    EXPECT_EQ(alone.homeDeliveries, 1);
    EXPECT_EQ(alone.deliveriesCount, 0);
    EXPECT_EQ(alone.customersCount, 0);
    EXPECT_EQ(alone.suppliersCount, 0);
    EXPECT_TRUE(alone.quarters.isEmpty());

    city.country->toObjectBox(*store);
    const City withCountry = City::fromObjectBox(*store, all<objectbox::City>()[0]);
    ASSERT_TRUE(withCountry.country);
    EXPECT_EQ(withCountry.country->name, u"Sénégal");

    city.toObjectBox(*store, true);
    EXPECT_EQ(all<objectbox::Quarter>().size(), 1u);
    EXPECT_EQ(all<objectbox::Zone>().size(), 1u);
    EXPECT_EQ(all<objectbox::Relay>().size(), 1u);
}

TEST_F(PlacesStore, CountriesAreKeptByCodeUnderTheirServerId)
{
    Country sn;
    sn.id = 7;
    sn.code = u"SN"_s;
    sn.name = u"Sénégal"_s;
    sn.timezones = { u"Africa/Dakar"_s };
    const objectbox::Country first = sn.toObjectBox(*store);
    EXPECT_EQ(first.id, 7); // a new country takes its server id as store id
    EXPECT_EQ(first.uid, 7);

    // The same code with another id replaces it and keeps its store id.
    Country renamed = sn;
    renamed.id = 8;
    renamed.name = u"Senegal"_s;
    renamed.toObjectBox(*store);
    const auto stored = all<objectbox::Country>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 7);
    EXPECT_EQ(Country::fromObjectBox(*store, stored[0]).name, u"Senegal");
    EXPECT_EQ(Country::fromObjectBox(*store, stored[0]).timezones, sn.timezones);

    Country noId;
    noId.code = u"CI"_s;
    const objectbox::Country third = noId.toObjectBox(*store);
    EXPECT_EQ(Country::fromObjectBox(*store, third).id, 0);
    EXPECT_EQ(all<objectbox::Country>().size(), 2u);
}

// A zone writes its coordinates as it holds them: numbers, or null when it has none.
TEST(Zone, WritesItsCoordinatesAsNumbersOrNull)
{
    const Zone placed = readText<Zone>(R"({"id":3,"code":"SAND","latitude":14.6694,"longitude":-17.4381})");
    const QByteArray written = placed.toJson().dump();
    EXPECT_TRUE(written.contains(R"("latitude":14.6694)")) << written.toStdString();
    EXPECT_TRUE(written.contains(R"("longitude":-17.4381)")) << written.toStdString();
    const QByteArray unplaced = readText<Zone>(R"({"id":4,"code":"X"})").toJson().dump();
    EXPECT_TRUE(unplaced.contains(R"("latitude":null)")) << unplaced.toStdString();
}
