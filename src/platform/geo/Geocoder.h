#pragma once

#include "platform/Installable.h"

#include "platform/geo/GeoPoint.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

// The address of a place as a reverse geocoder gives it.
struct GeoPlaceAddress
{
    QString houseNumber;
    QString road;
    QString neighbourhood;
    QString suburb;
    QString city;
    QString district;
    QString state;
    std::optional<qint64> postcode;
    QString country;
    QString countryCode;
    QString locale; // a language code

    // "Address(house_number: …, road: …, …, locale: en)".
    QString toString() const;
    bool operator==(const GeoPlaceAddress &) const = default;
};

struct GeoPlace
{
    GeoPoint point;
    GeoPlaceAddress address;
    bool operator==(const GeoPlace &) const = default;
};

class GeocodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Turns a point into an address.
class NominatimGeocoding;

class Geocoder : public Installable<Geocoder, NominatimGeocoding>
{
public:
    virtual ~Geocoder() = default;

    // Gets the geocoder ready; calling it again does nothing.
    virtual void init() { }
    // Throws GeocodingError when no address comes.
    virtual QCoro::Task<GeoPlace> reverseGeoCoding(GeoPoint point) = 0;
};

// The public OpenStreetMap reverse geocoder, used as its rules ask: at most
// one request a second, each point asked once (the answers are kept for the
// run), and the program named in the user agent.
class NominatimGeocoding : public Geocoder
{
public:
    explicit NominatimGeocoding(QNetworkAccessManager *network = nullptr);
    ~NominatimGeocoding() override;

    QCoro::Task<GeoPlace> reverseGeoCoding(GeoPoint point) override;

    // The service's reverse endpoint.
    QUrl endpoint { QStringLiteral("https://nominatim.openstreetmap.org/reverse") };
    QString language = QStringLiteral("en");
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    // A reply of the service as a place; throws GeocodingError when it holds none.
    static GeoPlace placeFromReply(const QByteArray &json, GeoPoint point, const QString &language);

private:
    QNetworkAccessManager *network();
    QPointer<QNetworkAccessManager> m_network;
    bool m_ownNetwork = false;
    QHash<QString, GeoPlace> m_cache;
    QDateTime m_lastRequest;
};

// The test double: answers from a script of places (or failures), in order.
class FakeGeocoder : public Geocoder
{
public:
    std::deque<std::optional<GeoPlace>> answers; // none: the lookup fails
    QList<GeoPoint> asked;
    int inits = 0;

    void init() override { ++inits; }
    QCoro::Task<GeoPlace> reverseGeoCoding(GeoPoint point) override;
};
