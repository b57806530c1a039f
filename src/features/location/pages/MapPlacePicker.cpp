/*
 * Turns a visit to a page into one awaited answer: pick stores the start point, opens the page and
 * sleeps until finish emits finished. One pick waits at a time.
 */
#include "features/location/pages/MapPlacePicker.h"

#include "core/messages/Navigation.h"
#include "platform/NextSignal.h"

#include <QPointer>

MapPlacePicker::MapPlacePicker(QObject *parent)
    : QObject(parent)
{
}

MapPlacePicker::~MapPlacePicker() = default;

QCoro::Task<std::optional<PickedPlace>> MapPlacePicker::pick(std::optional<GeoPoint> current)
{
    QPointer<MapPlacePicker> self(this);
    // A pick still open answers nothing: this one replaces it.
    if (m_waiting)
        finish(std::nullopt);
    m_start = current;
    m_result.reset();
    m_waiting = true;
    Navigation::to(QStringLiteral("/search-map"));
    auto closing = nextSignal(this, &MapPlacePicker::finished);
    co_await closing;
    // The picker may be destroyed while the pick sleeps, so no member is read before this check.
    if (!self)
        co_return std::nullopt;
    const std::optional<PickedPlace> place = m_result;
    co_return place;
}

void MapPlacePicker::finish(std::optional<PickedPlace> place)
{
    if (!m_waiting)
        return;
    // State and result are settled before the signal, because the resumed pick reads m_result.
    m_waiting = false;
    m_result = std::move(place);
    Q_EMIT finished();
}

#include "moc_MapPlacePicker.cpp"
