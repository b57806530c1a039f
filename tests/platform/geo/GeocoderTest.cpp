/*
 * Drives the geocoder against a fake HTTP server and a clock the test sets by hand, so caching and
 * the one-second limit are checked without real waiting. A second test hands reply text straight
 * to the parser and needs neither server nor clock. Failures inside the coroutine come back as
 * plain text, so success and refusal are compared in the same way.
 */
#include "platform/geo/Geocoder.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both references must stay valid until the task ends; the callers see to it by waiting for the
// task in the same expression.
QCoro::Task<QString> suburbOrError(NominatimGeocoding &geocoder, GeoPoint point)
{
    try {
        const GeoPlace place = co_await geocoder.reverseGeoCoding(point);
        co_return place.address.suburb;
    } catch (const GeocodingError &error) {
        co_return QString::fromUtf8(error.what());
    }
}

TEST(NominatimGeocoding, AsksEachPointOnceAndAtMostOnceASecond)
{
    FakeServer server;
    server.on("GET", u"/reverse"_s, FakeReply::json(R"({"address": {"suburb": "Akwa", "city": "Douala",
        "state": "Littoral", "postcode": "237", "country": "Cameroon", "country_code": "cm"}})"));
    QNetworkAccessManager network;
    NominatimGeocoding geocoder(&network);
    geocoder.endpoint = server.url(u"/reverse"_s);
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    // The geocoder asks this function for the time, and the clock is captured by reference, so
    // changing the variable moves time for it.
    geocoder.now = [&clock] { return clock; };

    EXPECT_EQ(QCoro::waitFor(suburbOrError(geocoder, { 4.05, 9.7 })), u"Akwa"_s);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"lat"_s), u"4.0500000"_s);
    EXPECT_EQ(server.lastRequest().header("User-Agent"), QByteArray("Quorvel"));

    EXPECT_EQ(QCoro::waitFor(suburbOrError(geocoder, { 4.05, 9.7 })), u"Akwa"_s) << "from the cache";
    clock = clock.addMSecs(500);
    // Half a second after the first request a new point is refused. The cached answer above was
    // exempt from that limit.
    EXPECT_EQ(QCoro::waitFor(suburbOrError(geocoder, { 5, 9 })), u"can not sent more than 1 request per second"_s);
    clock = clock.addMSecs(600);
    // Now 1100 ms have passed since the request but 600 ms since the refusal, so a refused call
    // must not restart the second.
    EXPECT_EQ(QCoro::waitFor(suburbOrError(geocoder, { 5, 9 })), u"Akwa"_s);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST(NominatimGeocoding, WritesTheAddressInItsTextForm)
{
    const GeoPlace place = NominatimGeocoding::placeFromReply(
        R"({"address": {"house_number": "5", "road": "Rue A", "city": "Douala", "postcode": "237"}})", { 1, 2 },
        u"FR"_s);
    // Fields the reply lacks are written empty, not left out, and the locale FR comes out in lower
    // case.
    EXPECT_EQ(place.address.toString(),
        u"Address(house_number: 5, road: Rue A, neighbourhood: , suburb: , city: Douala, district: , state: , "
        "postcode: 237, country: , country_code: , locale: fr)"_s);
    EXPECT_THROW(NominatimGeocoding::placeFromReply(R"({"error": "Unable to geocode"})", { 1, 2 }, u"en"_s),
        GeocodingError);
}

} // namespace
