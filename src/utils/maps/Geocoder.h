#pragma once

#include "utils/maps/model/Geocoding.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <deque>
#include <optional>
#include <stdexcept>

// A geocoding request failed; what() is the message ("Connection error",
// "Not found error", ...).
class GeocodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Refused before anything was sent: the service takes one request every two
// whole seconds. `waitMs` is how long until one may go, as far as is known
// now (a request still waiting for its reply counts as sent just now).
class GeocodingGapError : public GeocodingError
{
public:
    explicit GeocodingGapError(qint64 waitMs);
    qint64 waitMs = 0;

    static const char *const message;
};

// Turns points into addresses and texts into places. The program's is the
// reverse geocoder's (NominatimGeocoding); tests hand in their own.
class Geocoder
{
public:
    virtual ~Geocoder() = default;

    virtual QCoro::Task<nominatim::Geocoding> reverseGeoCoding(nominatim::Coordinate coordinate) = 0;
    // Up to ten places whose address matches `text`.
    virtual QCoro::Task<QList<nominatim::Geocoding>> search(QString text) = 0;
};

// The test double: answers from a script of places (or failures), in order.
class FakeGeocoder : public Geocoder
{
public:
    // None: the lookup fails with the gap's message.
    std::deque<std::optional<nominatim::Geocoding>> answers;
    QList<nominatim::Coordinate> asked;
    QList<QList<nominatim::Geocoding>> searchAnswers;
    // The wait a refusal names.
    qint64 gapWaitMs = 2000;
    QStringList searched;

    QCoro::Task<nominatim::Geocoding> reverseGeoCoding(nominatim::Coordinate coordinate) override;
    QCoro::Task<QList<nominatim::Geocoding>> search(QString text) override;
};
