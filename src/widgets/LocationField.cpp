/*
 * Keeps the state of an address field and fills it from a given record, the device's position or a
 * place picked on a map. A position passes through the permission check and is announced at once,
 * then a reverse lookup turns it into an address; a picked place brings its own names and skips
 * the lookup. Both ways, and a removal, end in give(), which sends the record to the outside. The
 * work runs in detached coroutines that may outlast the field, so they test a QPointer to it after
 * waiting before they touch its members.
 */
#include "widgets/LocationField.h"

#include "controllers/AuthController.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/device/Geolocation.h"
#include "platform/geo/PlacePicker.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QDebug>
#include <QLocale>
#include <QPointer>

#include <exception>

namespace {
QString coordinateText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The caller's address map as the record, none when it is empty.
std::optional<Address> addressOfMap(const QVariantMap &map)
{
    if (map.isEmpty())
        return std::nullopt;
    const QByteArray text = Json::fromVariant(map).dump();
    const JsonDoc doc = JsonDoc::parse(text);
    Address address = Address::fromJson(doc.root());
    // The record reads a missing coordinate as 0; here a missing one is no point.
    auto given = [&map](const QString &key) {
        // An absent key, a null and the text "null" all count as missing, while a 0 that was
        // really given stays a coordinate.
        const QVariant value = map.value(key);
        return value.isValid() && !value.isNull() && value.toString() != QLatin1String("null");
    };
    if (!given(QStringLiteral("latitude")))
        address.latitude.reset();
    if (!given(QStringLiteral("longitude")))
        address.longitude.reset();
    return address;
}
} // namespace

LocationField::LocationField(QObject *parent)
    : QObject(parent)
{
    m_services.messages = MessageService::instance();
}

// Replaces the whole set, the messages from the constructor included. classBegin() fills in only
// geolocation, places and userId where they are empty, so the caller has to hand over the messages
// too.
void LocationField::setServices(Services services)
{
    m_services = std::move(services);
}

void LocationField::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    if (!m_services.geolocation)
        m_services.geolocation = services.find<Geolocation>();
    if (!m_services.places)
        m_services.places = services.find<PlacePicker>();
    // Asked at each use and not once here, so a record carries the id of that moment; with the
    // controller gone it is 0.
    if (!m_services.userId)
        m_services.userId = [auth = QPointer<AuthController>(services.find<AuthController>())] {
            return auth ? auth->userId() : qint64(0);
        };
}

void LocationField::setAddress(std::optional<Address> address)
{
    // The flag tells "set to no address" from "never set": only in the second case does start()
    // read the address map.
    m_address = std::move(address);
    m_addressSet = true;
}

void LocationField::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT stateChanged();
}

void LocationField::give(GeoPoint point, const Address &address, bool removed)
{
    Q_EMIT addressGiven(point, address, removed);
    Q_EMIT addressPicked(point.latitude, point.longitude, address, removed);
}

void LocationField::start()
{
    if (!m_addressSet)
        m_address = addressOfMap(m_addressMap);
    if (m_hasAddress) {
        // A name that is present wins even when it is empty; adrAddress is used only when the name
        // is unset.
        if (m_address)
            m_addressText = m_address->name ? m_address->name : m_address->adrAddress;
        Q_EMIT stateChanged();
        return;
    }
    if (m_canEdit && m_autoLoad) {
        setLoading(true);
        startDetached(fetchPosition(), QStringLiteral("current position"));
    }
}

// Comes after start(), which may first have to read the address map into m_address. It announces
// the known point without a lookup or give(), as the address is already there; with either
// coordinate missing it does nothing.
void LocationField::firstFrame()
{
    if (!m_hasAddress || !m_address || !m_address->latitude || !m_address->longitude)
        return;
    m_currentPoint = GeoPoint { *m_address->latitude, *m_address->longitude };
    Q_EMIT stateChanged();
    Q_EMIT position(m_currentPoint->latitude, m_currentPoint->longitude);
}

void LocationField::tapped()
{
    if (!m_canEdit)
        return;
    setLoading(true);
    startDetached(fetchPosition(), QStringLiteral("current position"));
}

// Every way out ends the loading state while the field lives, or its spinner would stay. The
// second setLoading(true) after tapped() or start() sends no signal, as the state is unchanged.
QCoro::Task<> LocationField::fetchPosition()
{
    QPointer<LocationField> self(this);
    setLoading(true);
    Geolocation *geo = m_services.geolocation;
    if (!geo || !geo->serviceEnabled()) {
        m_services.messages->showInfo(tr_("Location services are disabled. Please enable the services"));
        setLoading(false);
        co_return;
    }
    auto check = geo->checkPermission();
    const LocationPermission permission = co_await check;
    if (!self)
        co_return;
    // The request ends here and does not wait for the person's answer: acceptConsent() starts a
    // coroutine of its own, and another tap comes back to this check.
    if (permission == LocationPermission::Denied) {
        Q_EMIT consentRequested();
        setLoading(false);
        co_return;
    }
    if (permission == LocationPermission::DeniedForever) {
        m_services.messages->showInfo(
            tr_("Location permissions are permanently denied, we cannot request permissions."));
        setLoading(false);
        co_return;
    }
    std::optional<GeoPoint> point;
    try {
        auto request = geo->currentPosition();
        point = co_await request;
    } catch (const std::exception &error) {
        if (self) {
            setLoading(false);
            qCWarning(lcViews).noquote() << QStringLiteral("Error getting location") << error.what();
        }
        co_return;
    }
    if (!self)
        co_return;
    setLoading(false);
    m_currentPoint = point;
    Q_EMIT stateChanged();
    // Announced before the lookup, so a view can show the point without waiting for its name; a
    // lookup that fails leaves the point in place and gives no address.
    Q_EMIT position(point->latitude, point->longitude);
    startDetached(lookUp(*point), QStringLiteral("address lookup"));
}

QCoro::Task<> LocationField::lookUp(GeoPoint point)
{
    QPointer<LocationField> self(this);
    nominatim::Geocoding place;
    try {
        auto starting = readyGeocoder(m_services.geocoder);
        Geocoder *geocoder = co_await starting;
        // Thrown into the catch below, so having no geocoder ends the same way as a failed
        // request.
        if (!geocoder)
            throw GeocodingError("no geocoder");
        auto lookup = geocoder->reverseGeoCoding(nominatim::Coordinate { point.latitude, point.longitude });
        place = co_await lookup;
    } catch (const std::exception &error) {
        qCWarning(lcViews).noquote() << QStringLiteral("address lookup failed:") << error.what();
        co_return;
    }
    if (!self)
        co_return;
    setLoading(false);
    const nominatim::Address &a = place.address;
    m_addressText = a.suburb.isEmpty() ? std::nullopt : std::optional<QString>(a.suburb);
    Address address;
    // The coordinates in their shortest exact form, joined by a hyphen, stand in for a place id:
    // 31.5 and 34.25 give "31.5-34.25", and a longitude of -0.5 gives "31.5--0.5".
    const QString key = coordinateText(point.latitude) + QLatin1Char('-') + coordinateText(point.longitude);
    address.placeId = key;
    address.formattedAddress = key;
    address.adrAddress = a.toString();
    address.name = a.suburb;
    address.cityName = a.city;
    address.sublocality = a.neighbourhood;
    address.countryName = a.country;
    address.countryCode = a.countryCode;
    address.region = a.state;
    address.administrative_area_level_1 = a.district;
    address.latitude = point.latitude;
    address.longitude = point.longitude;
    address.userId = m_services.userId ? m_services.userId() : 0;
    Q_EMIT stateChanged();
    give(point, address, false);
}

void LocationField::acceptConsent()
{
    startDetached(askPermission(), QStringLiteral("location permission"));
}

QCoro::Task<> LocationField::askPermission()
{
    QPointer<LocationField> self(this);
    if (!m_services.geolocation)
        co_return;
    auto request = m_services.geolocation->requestPermission();
    const LocationPermission answer = co_await request;
    // Only asked: the person taps the field again to fetch the position.
    if (self && answer == LocationPermission::Denied)
        m_services.messages->showInfo(tr_("Location permissions are denied"));
}

// The field's own text and point are cleared before the signals, so a handler that reads them
// finds them empty. The point 0, 0 is only a filler; the `removed` flag is what tells this from a
// pick at that spot.
void LocationField::remove()
{
    m_addressText.reset();
    m_currentPoint.reset();
    Q_EMIT stateChanged();
    // The record as an empty place: its texts empty, the rest unset.
    give(GeoPoint { 0, 0 }, Address {}, true);
}

void LocationField::pickOnMap()
{
    startDetached(pickPlace(), QStringLiteral("map pick"));
}

QCoro::Task<> LocationField::pickPlace()
{
    QPointer<LocationField> self(this);
    if (!m_services.places) {
        qCWarning(lcViews).noquote() << QStringLiteral("no map picker");
        co_return;
    }
    // The picker gets the current point, or none before a position is known and after remove().
    // Closing it without a choice leaves the field as it was.
    auto pick = m_services.places->pick(m_currentPoint);
    const std::optional<PickedPlace> place = co_await pick;
    if (self && place)
        takePickedPlace(*place);
}

QString LocationField::placeText(const PickedPlace &place)
{
    return place.text();
}

// The picked place has one city and one state, so each fills two fields of the record: the city
// also serves as sublocality, the state also as administrative area. Unlike lookUp(), it sets no
// placeId, countryCode or userId.
void LocationField::takePickedPlace(const PickedPlace &place)
{
    m_currentPoint = place.point;
    const QString text = placeText(place);
    m_addressText = text;
    Q_EMIT stateChanged();
    Address address;
    address.formattedAddress = text;
    address.adrAddress = text;
    address.name = place.name;
    address.latitude = place.point.latitude;
    address.longitude = place.point.longitude;
    address.cityName = place.city;
    address.sublocality = place.city;
    address.countryName = place.country;
    address.region = place.state;
    address.administrative_area_level_1 = place.state;
    give(place.point, address, false);
}

#include "moc_LocationField.cpp"
