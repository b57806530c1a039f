#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One recorded visit of something shown (a shop, a product, a promotion…) and where the visitor
// was.
struct View
{
    Q_GADGET

public:
    std::optional<qint64> id;
    std::optional<qint64> divisionId;
    std::optional<qint64> cityId;
    std::optional<qint64> typeId;
    std::optional<QString> type;
    std::optional<qint64> countryId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    Json createdAt; // as received

    // Coordinates that are not real numbers fail as a JsonTypeError naming their key.
    static View fromJson(const JsonIn &in);
    Json toJson() const;
    // "5/3/2024 9:7": the visit's own day, month, year, hour and minute; the held value itself
    // when it is no date.
    Q_INVOKABLE QString formatDate() const;

    bool operator==(const View &) const = default;
};
