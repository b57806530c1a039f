#pragma once

#include "platform/Installable.h"

#include "platform/geo/GeoPoint.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Whether the program may read the position.
enum class LocationPermission { Denied, DeniedForever, Granted };

// Getting the position failed; the message says why.
class GeolocationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The device's position, after the person's permission.
class QtGeolocation;

class Geolocation : public Installable<Geolocation, QtGeolocation>
{
public:
    virtual ~Geolocation() = default;

    virtual bool serviceEnabled() = 0;
    virtual QCoro::Task<LocationPermission> checkPermission() = 0;
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    // The current position with the facility's default settings; throws
    // GeolocationError when there is none.
    virtual QCoro::Task<GeoPoint> currentPosition() = 0;

    // Follows the position: `update` hears each new point with the heading
    // in degrees from north (0 when the source tells none), until
    // stopUpdates(). Starting again replaces the listener.
    using PositionUpdate = std::function<void(GeoPoint point, double heading)>;
    virtual void startUpdates(PositionUpdate update) = 0;
    virtual void stopUpdates() = 0;
};

class QGeoPositionInfoSource;
class QFile;

// Qt Positioning's default source, or a recorded NMEA log played back at the
// pace it was recorded (`nmeaLog`: a machine without a receiver, a
// demonstration, the tests). A desktop asks no permission of its own: the
// source refusing access counts as denied, no source at all as the service
// being off.
class QtGeolocation : public Geolocation
{
public:
    QtGeolocation();
    explicit QtGeolocation(QString nmeaLog);
    ~QtGeolocation() override;

    bool serviceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPoint> currentPosition() override;
    void startUpdates(PositionUpdate update) override;
    void stopUpdates() override;

    int timeoutMs = 30000;

private:
    // A new source: the log's or the system's; null when there is none.
    std::unique_ptr<QGeoPositionInfoSource> makeSource();

    QString m_nmeaLog;
    std::unique_ptr<QGeoPositionInfoSource> m_updates;
};

// The test double: answers as scripted.
class FakeGeolocation : public Geolocation
{
public:
    bool enabled = true;
    LocationPermission permission = LocationPermission::Granted;
    // The answer to a request for permission.
    LocationPermission requestAnswer = LocationPermission::Granted;
    // Positions handed out in order; without one, currentPosition fails.
    std::deque<GeoPoint> positions;
    int permissionRequests = 0;
    int positionRequests = 0;

    bool serviceEnabled() override { return enabled; }
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPoint> currentPosition() override;
    void startUpdates(PositionUpdate update) override { following = std::move(update); }
    void stopUpdates() override { following = {}; }

    // Tells the listener of startUpdates(), when there is one.
    void move(GeoPoint point, double heading)
    {
        if (following)
            following(point, heading);
    }
    PositionUpdate following;
};
