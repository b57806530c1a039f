#pragma once

#include "platform/geo/GeoPoint.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <deque>
#include <optional>

// A place the person chose on the map.
struct PickedPlace
{
    GeoPoint point;
    QString name;
    QString street;
    QString houseNumber;
    QString postcode;
    QString city;
    QString state;
    QString country;

    // One line: name, street and house number, postcode, city, state,
    // country, the empty parts left out, joined by ",".
    QString text() const;
    bool operator==(const PickedPlace &) const = default;
};

// Lets the person choose a place on a map, starting near `current`.
class PlacePicker
{
public:
    virtual ~PlacePicker() = default;

    // None when the person leaves without choosing.
    virtual QCoro::Task<std::optional<PickedPlace>> pick(std::optional<GeoPoint> current) = 0;

    // The one set (start-up sets the map page's), else null.
    static PlacePicker *instance();
    static void setInstance(PlacePicker *picker);
};

class FakePlacePicker : public PlacePicker
{
public:
    std::deque<std::optional<PickedPlace>> answers;
    QList<std::optional<GeoPoint>> asked;

    QCoro::Task<std::optional<PickedPlace>> pick(std::optional<GeoPoint> current) override;
};
