#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <span>

// The colours of workflow statuses, as "#AARRGGBB" texts (the primary shades of the Material
// palette), and the neutral colour of a status outside a record's table: white in the dark theme,
// else black.
namespace statusColour {
namespace shade {
inline constexpr QStringView red = u"#FFF44336";
inline constexpr QStringView orange = u"#FFFF9800";
inline constexpr QStringView deepOrange = u"#FFFF5722";
inline constexpr QStringView purple = u"#FF9C27B0";
inline constexpr QStringView blue = u"#FF2196F3";
inline constexpr QStringView lime = u"#FFCDDC39";
inline constexpr QStringView lightGreen = u"#FF8BC34A";
inline constexpr QStringView green = u"#FF4CAF50";
} // namespace shade

inline QString red()
{
    return shade::red.toString();
}
inline QString orange()
{
    return shade::orange.toString();
}
inline QString deepOrange()
{
    return shade::deepOrange.toString();
}
inline QString purple()
{
    return shade::purple.toString();
}
inline QString blue()
{
    return shade::blue.toString();
}
inline QString lime()
{
    return shade::lime.toString();
}
inline QString lightGreen()
{
    return shade::lightGreen.toString();
}
inline QString green()
{
    return shade::green.toString();
}
QString neutral();

// One row of a record kind's status → colour table.
struct Entry
{
    qint64 status;
    QStringView colour;
};

// The colour the first of `tables` to hold `status` gives it, else `otherwise()`: each kind's
// colours are tables read here.
inline QString of(
    std::initializer_list<std::span<const Entry>> tables, qint64 status, QString (*otherwise)() = neutral)
{
    for (const std::span<const Entry> table : tables)
        for (const Entry &entry : table)
            if (entry.status == status)
                return entry.colour.toString();
    return otherwise();
}

inline QString of(std::span<const Entry> table, qint64 status, QString (*otherwise)() = neutral)
{
    return of({ table }, status, otherwise);
}
} // namespace statusColour
