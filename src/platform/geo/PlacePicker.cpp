/*
 * Joins the parts of a picked place into one line, holds the process-wide picker pointer, and
 * plays back the fake picker's scripted answers.
 */
#include "platform/geo/PlacePicker.h"

#include <QStringList>

QString PickedPlace::text() const
{
    QStringList parts;
    auto add = [&parts](const QString &part) {
        if (!part.isEmpty())
            parts.append(part);
    };
    add(name);
    // A house number without a street is dropped: the expression then gives the empty street,
    // which add skips.
    add(!street.isEmpty() && !houseNumber.isEmpty() ? street + QLatin1Char(' ') + houseNumber : street);
    add(postcode);
    add(city);
    add(state);
    add(country);
    return parts.join(QLatin1Char(','));
}

namespace {
PlacePicker *g_placePicker = nullptr;
} // namespace

PlacePicker *PlacePicker::instance()
{
    return g_placePicker;
}

void PlacePicker::setInstance(PlacePicker *picker)
{
    g_placePicker = picker;
}

QCoro::Task<std::optional<PickedPlace>> FakePlacePicker::pick(std::optional<GeoPoint> current)
{
    asked.append(current);
    if (answers.empty())
        co_return std::nullopt;
    // Copied before pop_front destroys the queue's element.
    const std::optional<PickedPlace> answer = answers.front();
    answers.pop_front();
    co_return answer;
}
