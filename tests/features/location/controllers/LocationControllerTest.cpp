// The places and saved addresses against the fake server: the city pages,
// the lists kept for the next run, and the rule that matches addresses.
#include "services/ApiTestSupport.h"

#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/providers/LocationProvider.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every controller built from uses() shares the fixture's store, so a second controller in a test
// stands for the program's next run and reads what the first one kept.
class LocationControllerTest : public ApiTest
{
protected:
    // The country container is passed as a function that counts its calls, so a test can tell when
    // it is first opened. That function captures this, so a controller must not outlive the
    // fixture.
    LocationController::Dependencies uses()
    {
        KvStore *kv = store.get();
        return { .location = kv->open(u"location"_s),
            .country =
                [kv, this] {
                    ++countryOpens;
                    return kv->open(u"country"_s);
                },
            .server = &LocationProvider::instance() };
    }
    // Blocks until the coroutine has finished, so the caller can check the result straight away.
    void load(LocationController &places) { QCoro::waitFor(places.searchCityFromServer()); }
    int countryOpens = 0;
};

QStringList cityNames(const LocationController &places)
{
    QStringList names;
    for (const City &c : places.cities())
        names.append(c.name);
    return names;
}

TEST_F(LocationControllerTest, CitiesComePageByPageAndStayForTheNextRun)
{
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(R"({"data":[{"id":9,"name":"Douala"},{"id":8,"name":"Yaounde"}],
        "meta":{"to":2,"current_page":1,"per_page":20}})"));
    // The second load gets this page. City 8 returns with a new spelling, so ids 9, 8 followed by
    // 8, 7 merge to 9, 8, 7, and the to of 0 ends the paging.
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(R"({"data":[{"id":8,"name":"Yaoundé"},{"id":7,"name":"Kribi"}],
        "meta":{"to":0,"current_page":2,"per_page":20}})"));
    {
        LocationController places(uses());
        EXPECT_EQ(countryOpens, 0) << "\"country\" waits for its first reader";
        load(places);
        EXPECT_EQ(server.lastRequest().queryValue(u"per_page"_s), u"20"_s);
        load(places);
        EXPECT_EQ(cityNames(places), (QStringList { u"Douala"_s, u"Yaoundé"_s, u"Kribi"_s }))
            << "a city listed again is replaced where it stands";
        EXPECT_TRUE(places.complete());
        load(places);
        EXPECT_EQ(server.requestCount(), 2) << "nothing more is asked once to is 0";
    }
    // A fresh paging record starts the list again; the stored list is the last load's.
    server.reset();
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(
            R"({"data":[{"id":5,"name":"Limbe"}],"meta":{"to":1,"current_page":1,"per_page":20}})"));
    LocationController again(uses());
    EXPECT_EQ(cityNames(again), (QStringList { u"Douala"_s, u"Yaoundé"_s, u"Kribi"_s }));
    again.pagination = Pagination();
    load(again);
    EXPECT_EQ(cityNames(again), QStringList { u"Limbe"_s });
    // Finding Limbe alone shows that the fresh load overwrote the three stored names instead of
    // adding to them.
    LocationController third(uses());
    EXPECT_EQ(cityNames(third), QStringList { u"Limbe"_s });

    // A refused page changes nothing.
    server.reset();
    server.on("GET", u"/api/cities"_s, FakeReply::error(500));
    load(third);
    EXPECT_EQ(cityNames(third), QStringList { u"Limbe"_s });
    // The 1 equals the to of the Limbe page, although this controller has had no good answer of
    // its own.
    EXPECT_EQ(third.pagination.to, 1);
}

// Cities let the later entry win, but a country id already held keeps its first name: of the two
// entries with id 1, Cameroon stays.
TEST_F(LocationControllerTest, CountriesJoinOnceByIdAndAreKept)
{
    {
        LocationController places(uses());
        places.addCountries({ QVariantMap { { u"id"_s, 1 }, { u"name"_s, u"Cameroon"_s } },
            QVariantMap { { u"id"_s, 1 }, { u"name"_s, u"Cameroun"_s } } });
        // Checked before the next controller exists, because that one is given the same counting
        // function.
        EXPECT_EQ(countryOpens, 1);
        ASSERT_EQ(places.countries().size(), 1);
        EXPECT_EQ(places.countryById(1).name, u"Cameroon"_s);
    }
    LocationController again(uses());
    EXPECT_EQ(again.countryById(1).name, u"Cameroon"_s);
}

// An equal id or an equal adrAddress is enough for a match, and the newcomer then takes over the
// matched position.
TEST_F(LocationControllerTest, AnAddressReplacesItsMatchOrJoinsTheEnd)
{
    auto address = [](std::optional<qint64> id, std::optional<QString> adr, const QString &name) {
        Address a;
        a.id = id;
        a.adrAddress = adr;
        a.name = name;
        return a;
    };
    KvContainer *box = store->open(u"address"_s);
    {
        AddressController book(box);
        book.addAddress(address(1, u"A"_s, u"first"_s));
        book.addAddress(address(2, std::nullopt, u"second"_s));
        // Id 9 is new, but A matches position 0. The next call has no adrAddress and matches
        // position 1 by id 2. Id 3 with B matches neither, so five calls leave three entries.
        book.addAddress(address(9, u"A"_s, u"same adr"_s));
        book.addAddress(address(2, std::nullopt, u"same id"_s));
        book.addAddress(address(3, u"B"_s, u"other"_s));
        ASSERT_EQ(book.addresses().size(), 3);
        EXPECT_EQ(book.addresses().at(0).name, u"same adr"_s);
        EXPECT_EQ(book.addresses().at(1).name, u"same id"_s);
        // The current address is saved among them.
        book.setAddress(address(4, u"C"_s, u"current"_s));
        // Id 4 and C match none of the three, so the current address is appended.
        EXPECT_EQ(book.addresses().size(), 4);
    }
    AddressController again(box);
    EXPECT_EQ(again.address().name, u"current"_s);
    EXPECT_EQ(again.addresses().size(), 4) << "restoring the current address adds it no second time";
    // Without a container the book can still be built, and its current address has no city name.
    EXPECT_EQ(AddressController(nullptr).address().cityName, QString());
}

} // namespace
