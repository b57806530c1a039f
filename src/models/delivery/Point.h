#pragma once

#include "core/json/Json.h"

#include <QString>

class JsonIn;
namespace objectbox {
struct Point;
}
namespace objectstore {
class Store;
}

// One vertex of a route, with the route key `pid` and the record it belongs to.
struct Point
{
    qint64 id = 0;
    double latitude = 0;
    double longitude = 0;
    QString pid;
    qint64 pointableId = 0;
    QString pointableType;

    static Point fromJson(const JsonIn &in);
    // The coordinates are JSON numbers.
    Json toJson() const;

    // Stored under its server id, replacing the point stored there; a point with id 0 gets a key
    // of its own.
    objectbox::Point toObjectBox(objectstore::Store &store) const;
    static Point fromObjectBox(const objectbox::Point &entity);

    bool operator==(const Point &) const = default;
};
