#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One slide of a carousel. A slide read from JSON has every text set (missing
// ones empty).
struct Slide
{
    Q_GADGET
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString to MEMBER to)

public:
    std::optional<qint64> id;
    std::optional<QString> name;
    QString description;
    // The picture's address.
    std::optional<QString> url;
    std::optional<QString> thumbnail;
    std::optional<QString> path;
    // Where the slide leads.
    QString to;

    static Slide fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Slide &) const = default;
};
