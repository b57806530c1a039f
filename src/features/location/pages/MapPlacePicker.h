#pragma once

#include "platform/Singleton.h"
#include "platform/geo/PlacePicker.h"

#include <QObject>

#include <optional>

// The place picker of the location field: opens the map page ("/search-map")
// and hands back the place picked there, or none when the page was left
// without a pick. Start-up installs it as PlacePicker's instance.
class MapPlacePicker : public QObject, public PlacePicker, public Singleton<MapPlacePicker>
{
    Q_OBJECT

public:
    explicit MapPlacePicker(QObject *parent = nullptr);
    ~MapPlacePicker() override;

    // The map page reaches this one; the location field the PlacePicker's.
    using Singleton<MapPlacePicker>::instance;
    using Singleton<MapPlacePicker>::setInstance;

    QCoro::Task<std::optional<PickedPlace>> pick(std::optional<GeoPoint> current) override;

    // Where the page opens: the point the field holds, if any.
    std::optional<GeoPoint> startPoint() const { return m_start; }
    // The page's end: the place picked, or none. A page opened by other
    // means (a link) answers nobody.
    void finish(std::optional<PickedPlace> place);

Q_SIGNALS:
    void finished();

private:
    std::optional<GeoPoint> m_start;
    std::optional<PickedPlace> m_result;
    bool m_waiting = false;
};
