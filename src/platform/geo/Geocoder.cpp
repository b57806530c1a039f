/*
 * Turns a point into a postal address with a web request, and holds the scripted doubles and the
 * current place picker. A lookup tries the cache first, then the limit of one request per second,
 * and only then the network; the reply is parsed into an address and cached. Failures are thrown
 * as GeocodingError and are not cached, so the same point can be asked again. The doubles record
 * what they were asked and hand out queued answers in order.
 */
#include "platform/geo/Geocoder.h"
#include "platform/geo/PlacePicker.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// Seven decimals, about a centimetre on the ground, make the cache key: 52.5 and 13.4 give
// "52.5000000,13.4000000". Points that agree to that precision share one entry.
QString pointKey(GeoPoint point)
{
    return QString::number(point.latitude, 'f', 7) + QLatin1Char(',') + QString::number(point.longitude, 'f', 7);
}
} // namespace

QString GeoPlaceAddress::toString() const
{
    // A missing postcode is written as "null", while other missing parts show as empty text.
    return QStringLiteral("Address(house_number: ") + houseNumber + QStringLiteral(", road: ") + road
        + QStringLiteral(", neighbourhood: ") + neighbourhood + QStringLiteral(", suburb: ") + suburb
        + QStringLiteral(", city: ") + city + QStringLiteral(", district: ") + district
        + QStringLiteral(", state: ") + state + QStringLiteral(", postcode: ")
        + (postcode ? QString::number(*postcode) : QStringLiteral("null")) + QStringLiteral(", country: ")
        + country + QStringLiteral(", country_code: ") + countryCode + QStringLiteral(", locale: ")
        + locale.toLower() + QStringLiteral(")");
}

NominatimGeocoding::NominatimGeocoding(QNetworkAccessManager *network)
    : m_network(network)
{
}

NominatimGeocoding::~NominatimGeocoding()
{
    // Only a manager made by network() is deleted; one passed to the constructor stays with its
    // owner.
    if (m_ownNetwork)
        delete m_network;
}

QNetworkAccessManager *NominatimGeocoding::network()
{
    // Made on first use, so an object that never sends a request creates no manager.
    if (!m_network) {
        m_network = new QNetworkAccessManager;
        m_ownNetwork = true;
    }
    return m_network;
}

GeoPlace NominatimGeocoding::placeFromReply(const QByteArray &json, GeoPoint point, const QString &language)
{
    // Text that is not valid JSON gives an empty object, so it fails the address check below like
    // a reply without an address.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    if (!root.value(QStringLiteral("address")).isObject())
        throw GeocodingError("no address for this point");
    const QJsonObject a = root.value(QStringLiteral("address")).toObject();
    // A key that is missing or does not hold a string gives an empty string, which the fallbacks
    // below rely on.
    auto text = [&a](const char *key) { return a.value(QLatin1String(key)).toString(); };
    GeoPlaceAddress address;
    address.houseNumber = text("house_number");
    address.road = text("road");
    address.neighbourhood = text("neighbourhood");
    address.suburb = text("suburb");
    address.city = text("city");
    if (address.city.isEmpty())
        address.city = text("town");
    address.district = text("city_district");
    if (address.district.isEmpty())
        address.district = text("county");
    address.state = text("state");
    bool ok = false;
    // Only a wholly numeric postcode is kept: "10115" gives 10115, while "SW1A 1AA" fails to
    // convert and leaves the field unset.
    const qint64 postcode = text("postcode").trimmed().toLongLong(&ok);
    if (ok)
        address.postcode = postcode;
    address.country = text("country");
    address.countryCode = text("country_code");
    address.locale = language.toLower();
    return { .point = point, .address = address };
}

QCoro::Task<GeoPlace> NominatimGeocoding::reverseGeoCoding(GeoPoint point)
{
    const QString key = pointKey(point);
    // Looked up before the rate check, so a known point is answered at once and does not use up
    // the second.
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd()) {
        const GeoPlace copy = *cached;
        co_return copy;
    }
    const QDateTime at = now();
    // A call 999 ms after the last request is refused, one after 1000 ms goes through. A refused
    // call leaves the time as it was, so retrying does not prolong the wait.
    if (m_lastRequest.isValid() && m_lastRequest.msecsTo(at) < 1000)
        throw GeocodingError("can not sent more than 1 request per second");
    // Set before the request is awaited, so a second call made while this one is waiting is
    // measured against it. A request that fails later still counts.
    m_lastRequest = at;

    QUrl url = endpoint;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("lat"), QString::number(point.latitude, 'f', 7));
    query.addQueryItem(QStringLiteral("lon"), QString::number(point.longitude, 'f', 7));
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("accept-language"), language);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Quorvel");
    // In milliseconds; a stalled transfer is aborted and then shows up as an error in the check
    // below.
    request.setTransferTimeout(15000);
    QNetworkReply *reply = network()->get(request);
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        throw GeocodingError("reverse geocoding failed");
    const QByteArray body = reply->readAll();
    GeoPlace place = placeFromReply(body, point, language);
    // Reached only when the reply was parsed, so failures never enter the cache.
    m_cache.insert(key, place);
    co_return place;
}

QCoro::Task<GeoPlace> FakeGeocoder::reverseGeoCoding(GeoPoint point)
{
    asked.append(point);
    if (answers.empty())
        throw GeocodingError("no scripted answer");
    // An empty queue and an empty entry both throw: the first means the test scripted too little,
    // the second plays the rate limit and is used up.
    std::optional<GeoPlace> answer = answers.front();
    answers.pop_front();
    if (!answer)
        throw GeocodingError("can not sent more than 1 request per second");
    GeoPlace place = *answer;
    // The scripted place takes on the point asked for, as a real answer would.
    place.point = point;
    co_return place;
}

namespace {
// Not owned: replacing the pointer deletes nothing, so whoever sets a picker must clear it before
// destroying it.
PlacePicker *g_placePicker = nullptr;
} // namespace

PlacePicker *PlacePicker::instance()
{
    return g_placePicker;
}

void PlacePicker::setInstance(PlacePicker *picker)
{
    g_placePicker = picker;
}

QCoro::Task<std::optional<PickedPlace>> FakePlacePicker::pick(std::optional<GeoPoint> current)
{
    asked.append(current);
    // An exhausted queue answers the same as a scripted empty answer and does not throw.
    if (answers.empty())
        co_return std::nullopt;
    const std::optional<PickedPlace> answer = answers.front();
    answers.pop_front();
    co_return answer;
}
