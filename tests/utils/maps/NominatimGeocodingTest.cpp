/*
 * Runs the geocoding client against a fake server, a store in a temporary folder and a clock moved
 * by hand, so the gap between requests and the cache can be checked without real waiting. The
 * fixture resets, configures and initialises the static client before a question is asked. Each
 * question is waited for and turned into a string, the suburb or the error text, so both outcomes
 * are compared the same way. The request count and the stored keys then show whether an answer was
 * fetched or cached. The last test covers the JSON forms of the model without a client.
 */
#include "utils/maps/NominatimGeocoding.h"

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nominatim::Address;
using nominatim::Coordinate;
using nominatim::Geocoding;
using nominatim::Locale;

namespace {

// The coordinates are written as JSON strings, while address is inserted as raw JSON, so a caller
// can pass fields of the wrong type.
QByteArray replyFor(const char *lat, const char *lon, const char *address)
{
    return QByteArray(R"({"place_id": 7, "lat": ")") + lat + R"(", "lon": ")" + lon + R"(", "address": )"
        + address + "}";
}

// The dotted postcode and the city_district both need converting when read: the district "Douala
// I" is looked for again after a restart.
const char *const kAkwa = R"({"house_number": "12", "road": "Rue Joss", "suburb": "Akwa",
    "city": "Douala", "city_district": "Douala I", "state": "Littoral", "postcode": "75.001",
    "country": "Cameroon", "country_code": "cm"})";

// The call's suburb, or the message it failed with.
QCoro::Task<QString> suburbOrError(Coordinate c)
{
    // Failures become ordinary return values here, so a test can compare the message without
    // catching anything itself.
    try {
        auto asking = NominatimGeocoding::to().reverseGeoCoding(c);
        const Geocoding answer = co_await asking;
        co_return answer.address.suburb;
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
}

class NominatimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        store = std::make_unique<KvStore>(folder.path());
        start();
    }
    // The configured lambdas and pointers refer to this fixture, so the client is reset before the
    // members are destroyed.
    void TearDown() override { NominatimGeocoding::reset(); }

    // Also called in the middle of a test to play a restart of the program.
    void start()
    {
        NominatimGeocoding::reset();
        NominatimSettings s;
        // The pointer is taken now, not when the container is opened, so a test that replaces
        // store must call start() again.
        KvStore *kv = store.get();
        s.container = [kv] { return kv->open(u"geocoding"_s); };
        s.network = &network;
        s.server = server.url(u"/osm"_s);
        s.allowPlainHttp = true;
        // The language and the clock are read through the fixture at each call, so a test changes
        // them by plain assignment, without configuring again.
        s.language = [this] { return language; };
        s.now = [this] { return clock; };
        NominatimGeocoding::configure(s);
        QCoro::waitFor(NominatimGeocoding::init());
    }
    QString ask(double lat, double lon) { return QCoro::waitFor(suburbOrError({ lat, lon })); }
    // Gives the raw bytes under a key, which are empty when nothing was written.
    QByteArray stored(const QString &key) { return store->open(u"geocoding"_s)->read(key); }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // files is removed.
    QTemporaryDir folder;
    std::unique_ptr<KvStore> store;
    FakeServer server;
    QNetworkAccessManager network;
    QString language = u"en"_s;
    // The clock stands still unless a test moves it, so the intervals are exactly those the test
    // adds.
    QDateTime clock = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
};

TEST_F(NominatimTest, AsksWithItsQueryThenKeepsTwoWholeSecondsBetweenAnswers)
{
    server.on("GET", u"/osm/reverse"_s, FakeReply::json(replyFor("4.0483", "9.7", kAkwa)));
    language = u"fr"_s;

    // Nothing sent before: the first call goes at once.
    EXPECT_EQ(ask(4.0483, 9.7), u"Akwa"_s);
    ASSERT_EQ(server.requestCount(), 1);
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.query.toString(QUrl::FullyDecoded),
        u"lat=4.0483&lon=9.7&format=json&addressdetails=1&zoom=18&accept-language=fr"_s);
    EXPECT_EQ(sent.header("User-Agent"), NominatimProvider::userAgent);
    // The time is kept as JSON text with milliseconds; without them the 1.9 s case below could not
    // be told from 2.0 s.
    EXPECT_EQ(Json::parse(stored(NominatimStorage::lastSent)).toText(), clock.toString(Qt::ISODateWithMs));

    // The same point right after its answer: from the cache, no request.
    clock = clock.addMSecs(100);
    EXPECT_EQ(ask(4.0483, 9.7), u"Akwa"_s);
    EXPECT_EQ(server.requestCount(), 1);

    // Another point: refused 1.9 s after the answer, sent at 2.0 s.
    clock = clock.addMSecs(1800);
    EXPECT_EQ(ask(5, 9), QString::fromLatin1(GeocodingGapError::message));
    EXPECT_EQ(server.requestCount(), 1);
    clock = clock.addMSecs(100);
    // 100 + 1800 + 100 = 2000 ms after the answer, so the limit itself is allowed. It also shows
    // that neither the cached answer nor the refusal moved the stored time: counted from the
    // refusal, only 100 ms would have passed.
    EXPECT_EQ(ask(5, 9), u"Akwa"_s);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(NominatimTest, TheGapHoldsWhileARequestWaits)
{
    server.on("GET", u"/osm/reverse"_s, FakeReply::json(replyFor("1.0", "2.0", kAkwa)).delayed(300));
    QString first;
    // A lambda coroutine finds its captures in the closure object, so waiting has to stay alive
    // until pending has finished.
    auto waiting = [&first]() -> QCoro::Task<> { first = co_await suburbOrError({ 1, 2 }); };
    QCoro::Task<> pending = waiting();
    // Makes sure the first request has reached the server and is waiting for its delayed reply
    // before the second question is asked.
    ASSERT_TRUE(server.waitForRequests(1));
    // No answer has come yet, so there is no stored time to measure from: the waiting request
    // itself causes the refusal.
    EXPECT_EQ(ask(3, 4), QString::fromLatin1(GeocodingGapError::message))
        << "no second request while one waits";
    // The task writes to first, so it must end before that local is read or destroyed.
    QCoro::waitFor(std::move(pending));
    EXPECT_EQ(first, u"Akwa"_s);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(NominatimTest, AFailureKeepsTheTimeAndTheCache)
{
    struct Case
    {
        FakeReply reply;
        QString message;
    };
    // The messages are compared as prefixes, because the one for an unreadable answer is followed
    // by the detail of what was wrong.
    const QList<Case> cases {
        { FakeReply::error(404), u"Not found error"_s },
        { FakeReply::error(401), u"Unauthorized error"_s },
        { FakeReply::error(403), u"Forbidden error"_s },
        { FakeReply::error(503), u"Server error"_s },
        // A point at sea: no address in a 2xx reply.
        { FakeReply::json(R"({"error": "Unable to geocode"})"), u"The answer holds no address"_s },
        { FakeReply::json(replyFor("1", "2", R"({"road": 12})")), u"The answer cannot be read: "_s },
    };
    // Mismatches are gathered, so one run shows all the failing cases and not just the first.
    QString failures;
    for (const Case &c : cases) {
        server.reset();
        server.on("GET", u"/osm/reverse"_s, c.reply);
        // The cases ask for the same point with the clock standing still. If one failure had set
        // the time or filled the cache, the next case would get the gap message or a cached
        // suburb.
        const QString got = ask(1, 2);
        if (!got.startsWith(c.message))
            failures += c.message + u" gave "_s + got + u"\n"_s;
    }
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures);
    EXPECT_TRUE(stored(NominatimStorage::lastSent).isEmpty()) << "no answer, no time";
    EXPECT_TRUE(stored(NominatimStorage::cachedData).isEmpty());

    // No server at all.
    NominatimGeocoding::reset();
    // Container, language and clock are left unset here, so the client has to work without them.
    NominatimSettings offline;
    offline.network = &network;
    offline.server = QUrl(u"http://127.0.0.1:1"_s);
    offline.allowPlainHttp = true;
    NominatimGeocoding::configure(offline);
    QCoro::waitFor(NominatimGeocoding::init());
    EXPECT_EQ(ask(1, 2), u"Connection error"_s);
}

TEST_F(NominatimTest, TheCacheKeepsAHundredAnswersPerLanguageAcrossARestart)
{
    // The reply repeats the asked coordinates, so a cached entry shows which question it came
    // from.
    server.handle("GET", u"/osm/reverse"_s, [](const FakeRequest &r) {
        return FakeReply::json(replyFor(r.queryValue(u"lat"_s).toLatin1().constData(),
            r.queryValue(u"lon"_s).toLatin1().constData(), kAkwa));
    });
    // Points 0 to 100 make 101 answers, one more than the cache keeps.
    for (int i = 0; i < 101; ++i) {
        ASSERT_EQ(ask(i, 1), u"Akwa"_s);
        // Two seconds are the smallest step that lets the next request through.
        clock = clock.addSecs(2);
    }
    EXPECT_EQ(server.requestCount(), 101);
    {
        const JsonDoc doc = JsonDoc::parse(stored(NominatimStorage::cachedData));
        // 101 answers less the oldest leave 100. Entries run from old to new: (0, 1) was dropped,
        // so index 0 now holds (1, 1).
        ASSERT_EQ(doc.root().size(), 100);
        EXPECT_EQ(
            Geocoding::fromJson(doc.root().at(0), Address::Form::Cache).coordinate, (Coordinate { 1, 1 }))
            << "the oldest went";
    }

    // After a restart the answer comes from the stored cache, its district intact.
    ASSERT_TRUE(store->flush());
    store = std::make_unique<KvStore>(folder.path());
    start();
    EXPECT_EQ(ask(50, 1), u"Akwa"_s);
    // Still the 101 requests of the loop, so the answer did not come from the server.
    EXPECT_EQ(server.requestCount(), 101);
    const Geocoding again = QCoro::waitFor(NominatimGeocoding::to().reverseGeoCoding({ 50, 1 }));
    // The cache writes the district under its own key, unlike the server's reply, so reading an
    // entry in the wrong form would lose it.
    EXPECT_EQ(again.address.district, u"Douala I"_s);
    EXPECT_EQ(again.address.locale, Locale::EN);

    // Asked in French, the same point is asked again and kept in French.
    language = u"fr"_s;
    // The loop left the clock two seconds past the last answer, so this new request is not
    // refused.
    EXPECT_EQ(ask(50, 1), u"Akwa"_s);
    EXPECT_EQ(server.requestCount(), 102);
    EXPECT_EQ(server.lastRequest().queryValue(u"accept-language"_s), u"fr"_s);
    // The clock has not moved since the French request, so without a cached French entry this call
    // would fail with the gap message.
    const Geocoding french = QCoro::waitFor(NominatimGeocoding::to().reverseGeoCoding({ 50, 1 }));
    EXPECT_EQ(french.address.locale, Locale::FR);
    EXPECT_TRUE(french.address.toString().endsWith(u"locale: fr)"_s));
}

TEST_F(NominatimTest, SuggestionsComeFromTheSearch)
{
    // The second row has a number where the suburb's text belongs. It is dropped alone and does
    // not fail the whole search.
    server.on("GET", u"/osm/search"_s,
        FakeReply::json(
            "[" + replyFor("4.05", "9.7", kAkwa) + "," + replyFor("4.06", "9.71", R"({"suburb": 3})") + "]"));
    const QList<Geocoding> places = QCoro::waitFor(NominatimGeocoding::to().search(u"Rue Joss"_s));
    ASSERT_EQ(places.size(), 1) << "a row that cannot be read is left out";
    EXPECT_EQ(places.at(0).address.road, u"Rue Joss"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"q"_s), u"Rue Joss"_s);
    EXPECT_EQ(server.lastRequest().queryValue(u"limit"_s), u"10"_s);
}

TEST(NominatimModel, ReadsAndWritesItsForms)
{
    // Reply is the server's shape and Cache the one the client stores. The same object can give
    // different values in the two, as the district lines show.
    auto read = [](const QByteArray &json, Address::Form form) {
        const JsonDoc doc = JsonDoc::parse(json);
        return Address::fromJson(doc.root(), form);
    };
    // The postcode: dots dropped, no number gives 0 and keeps the rest.
    EXPECT_EQ(read(R"({"postcode": "75.001"})", Address::Form::Reply).postcode, 75001);
    EXPECT_EQ(read(R"({"postcode": 237})", Address::Form::Reply).postcode, 237);
    const Address british = read(R"({"postcode": "SW1A 1AA", "city": "London"})", Address::Form::Reply);
    EXPECT_EQ(british.postcode, 0);
    EXPECT_EQ(british.city, u"London"_s);
    // The district: the reply's state district, else its city district; the cache's own key.
    EXPECT_EQ(
        read(R"({"state_district": "S", "city_district": "C"})", Address::Form::Reply).district, u"S"_s);
    EXPECT_EQ(read(R"({"city_district": "C", "district": "D"})", Address::Form::Reply).district, u"C"_s);
    EXPECT_EQ(read(R"({"city_district": "C", "district": "D"})", Address::Form::Cache).district, u"D"_s);
    // The locale: an index, English when it is no number, refused outside the list.
    EXPECT_EQ(read(R"({"locale": "47"})", Address::Form::Cache).locale, Locale::FR);
    EXPECT_EQ(read(R"({"locale": "fr"})", Address::Form::Cache).locale, Locale::EN);
    // Locale::ZU has index 182, so 183 is the first index past the end.
    EXPECT_THROW(read(R"({"locale": "183"})", Address::Form::Cache), JsonFormatError);
    // A value of the wrong JSON type and a text that cannot be converted raise different errors:
    // the number 5 for a road is the first kind, the index "183" the second.
    EXPECT_THROW(read(R"({"road": 5})", Address::Form::Reply), JsonTypeError);

    const Address none = read("{}", Address::Form::Reply);
    EXPECT_EQ(none.toString(),
        u"Address(house_number: , road: , neighbourhood: , suburb: , city: , district: , state: , postcode: "
        u"0, "
        "country: , country_code: , locale: en)"_s);
    // copyWith replaces the locale and the postcode and keeps the other fields. In the output the
    // postcode is a number, while the locale is its index written as text, "47" for French.
    EXPECT_EQ(Json::parse(none.copyWith(Locale::FR, 99).toJson().dump()).dumpText(),
        u"{\"house_number\":\"\",\"road\":\"\",\"neighbourhood\":\"\",\"suburb\":\"\",\"city\":\"\","
        u"\"district\":\"\","
        "\"state\":\"\",\"postcode\":99,\"country\":\"\",\"country_code\":\"\",\"locale\":\"47\"}"_s);
    EXPECT_EQ(nominatim::localeText(Locale::EN), u"Locale.en"_s);
    EXPECT_EQ(int(Locale::ZU), 182);

    // Coordinates as shortest texts, read back the same; both keys needed.
    const Coordinate c { 4.0483, 11 };
    // A whole number keeps one decimal, so 11 is written as "11.0", and both coordinates are
    // stored as strings.
    EXPECT_EQ(c.toJson().dump(), QByteArray(R"({"lat":"4.0483","lon":"11.0"})"));
    EXPECT_EQ(readJson<Coordinate>(c.toJson().dump()), c);
    EXPECT_EQ(c.toString(), u"Coordinate(lat: 4.0483, lon: 11.0)"_s);
    // Written out instead of using EXPECT_THROW because the text of the error is checked as well
    // as its type.
    try {
        readJson<Coordinate>(QByteArray(R"({"lat": 1})"));
        ADD_FAILURE() << "read without lon";
    } catch (const JsonTypeError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"Json map does not have lat and lon attributes"_s));
    }
    const Geocoding g { c, none };
    const JsonDoc doc = JsonDoc::parse(g.toJson().dump());
    // toJson writes the cache form, so that is the form which reads it back equal.
    EXPECT_EQ(Geocoding::fromJson(doc.root(), Address::Form::Cache), g);
    EXPECT_THROW(readJson<Coordinate>(QByteArray(R"({"lat": "x", "lon": 1})")), JsonFormatError);
}

} // namespace
