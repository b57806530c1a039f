#pragma once

#include "features/location/pages/PickedPlaceList.h"
#include "platform/geo/PlacePicker.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class Geocoder;
class Geolocation;
class MapPlacePicker;
class MapView;
namespace nominatim {
struct Geocoding;
}

// The map page's state: the places found by a tap, a suggestion or the
// device's position (each point once), the address suggestions of the
// search field, and whether the page follows the device. A picked line
// closes the page and hands its place to whoever opened it.
class SearchMapModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(MapView *map READ map WRITE setMap NOTIFY mapChanged)
    Q_PROPERTY(PickedPlaceList *places READ places CONSTANT)
    Q_PROPERTY(PickedPlaceList *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool suggestionsVisible READ suggestionsVisible NOTIFY stateChanged)
    Q_PROPERTY(bool awaitingSuggestions READ awaitingSuggestions NOTIFY stateChanged)
    Q_PROPERTY(bool tracking READ tracking NOTIFY stateChanged)
    Q_PROPERTY(bool mapReady READ mapReady NOTIFY stateChanged)
    // "near_me" while not following; "location", "gps_fixed" or "gps_not_fixed".
    Q_PROPERTY(QString locationIcon READ locationIcon NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    // A point waits for the geocoder's gap to pass.
    Q_PROPERTY(bool waitingForGeocoder READ waitingForGeocoder NOTIFY stateChanged)
    // The wait after the last change of the search text before suggestions
    // are asked, in milliseconds.
    Q_PROPERTY(int searchDelay READ searchDelay WRITE setSearchDelay NOTIFY stateChanged)

public:
    explicit SearchMapModel(QObject *parent = nullptr);
    ~SearchMapModel() override;

    MapView *map() const { return m_map; }
    void setMap(MapView *map);
    PickedPlaceList *places() { return &m_places; }
    PickedPlaceList *suggestions() { return &m_suggestions; }
    bool suggestionsVisible() const { return m_suggestionsVisible; }
    bool awaitingSuggestions() const { return m_awaiting; }
    bool tracking() const { return m_tracking; }
    bool mapReady() const { return m_mapReady; }
    QString locationIcon() const { return m_tracking ? m_icon : QStringLiteral("near_me"); }
    QString searchText() const { return m_searchText; }
    int searchDelay() const { return m_searchTimer.interval(); }
    bool waitingForGeocoder() const { return m_retryPoint.has_value(); }
    void setSearchDelay(int ms);
    std::optional<GeoPoint> userPosition() const { return m_userPosition; }
    // A geocoder of the test's; none: the program's.
    void setGeocoder(Geocoder *geocoder) { m_geocoder = geocoder; }
    // The device's position followed, and the picker whose pick the page
    // answers; made by QML, those of the engine's set unless handed first.
    void setGeolocation(Geolocation *geolocation) { m_geolocation = geolocation; }
    void setPicker(MapPlacePicker *picker);
    void classBegin() override;
    void componentComplete() override { }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void chooseSuggestion(int row);
    Q_INVOKABLE void tapped(double latitude, double longitude);
    Q_INVOKABLE void locationPressed();
    Q_INVOKABLE void locationLongPressed();
    Q_INVOKABLE void regionChanged(double latitude, double longitude);
    Q_INVOKABLE void reportMapReady();
    // Closes the page with the place of that line, or with none.
    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void leave();

    void userPositionChanged(GeoPoint point, double heading);
    // The address of a point, added unless a place at that point is listed.
    QCoro::Task<> reverseAndAdd(GeoPoint point);

    static PickedPlace placeOf(const nominatim::Geocoding &answer);

Q_SIGNALS:
    void mapChanged();
    void stateChanged();

private:
    QCoro::Task<> askSuggestions(QString text);
    void addPlace(const PickedPlace &place);
    void hideSuggestions();
    void stopTracking();
    void finish(std::optional<PickedPlace> place);

    QPointer<MapView> m_map;
    Geocoder *m_geocoder = nullptr;
    Geolocation *m_geolocation = nullptr;
    QPointer<MapPlacePicker> m_picker;
    PickedPlaceList m_places;
    PickedPlaceList m_suggestions;
    bool m_suggestionsVisible = false;
    bool m_awaiting = false;
    bool m_tracking = false;
    bool m_mapReady = false;
    bool m_finished = false;
    QString m_icon = QStringLiteral("location");
    QString m_searchText;
    QString m_lastSearched;
    QString m_pendingText;
    int m_generation = 0;
    QTimer m_searchTimer;
    // A point refused by the geocoder's gap, asked again once it passes.
    std::optional<GeoPoint> m_retryPoint;
    QTimer m_retryTimer;
    std::optional<GeoPoint> m_userPosition;
};
