#pragma once

#include "platform/Installable.h"

#include "platform/geo/GeoPoint.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <deque>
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
};

// Qt Positioning's default source. A desktop asks no permission of its own:
// the source refusing access counts as denied, no source at all as the
// service being off.
class QtGeolocation : public Geolocation
{
public:
    bool serviceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<GeoPoint> currentPosition() override;

    int timeoutMs = 30000;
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
};
