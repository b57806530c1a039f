/*
 * Runs the map page: it gathers candidate places from taps, chosen suggestions and the user's
 * position, and answers the waiting picker with one of them or none. Points go through
 * reverseAndAdd, which asks the geocoder for an address and adds the result to m_places. Typed
 * text goes through a timer to askSuggestions, which fills m_suggestions. Geocoder answers arrive
 * later, so the coroutines check that the model still exists, and m_generation tells whether
 * suggestions are still wanted.
 */
#include "features/location/pages/SearchMapModel.h"

#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/location/pages/MapView.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/device/Geolocation.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

SearchMapModel::SearchMapModel(QObject *parent)
    : QObject(parent)
{
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(3000);
    connect(&m_searchTimer, &QTimer::timeout, this,
        [this] { startDetached(askSuggestions(m_pendingText), u"Address suggestions"_s); });
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        // The point is taken out before the new attempt, because reverseAndAdd may store one again
        // if it is still too early.
        if (const std::optional<GeoPoint> point = std::exchange(m_retryPoint, std::nullopt)) {
            Q_EMIT stateChanged();
            startDetached(reverseAndAdd(*point), u"Reverse geocoding"_s);
        }
    });
    // Ready by the first tap, without holding the page up.
    startDetached(NominatimGeocoding::init(), u"Starting the geocoder"_s);
}

// The page may close without pick or leave having been called. Answering none here ends the
// picker's wait; after an earlier answer this finish does nothing.
SearchMapModel::~SearchMapModel()
{
    if (m_tracking && m_geolocation)
        m_geolocation->stopUpdates();
    finish(std::nullopt);
}

void SearchMapModel::setPicker(MapPlacePicker *picker)
{
    m_picker = picker;
}

void SearchMapModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    // Services set beforehand are kept. The picker should be known before setMap runs, which reads
    // the start point from it.
    if (!m_geolocation)
        m_geolocation = services.find<Geolocation>();
    if (!m_picker)
        m_picker = services.find<MapPlacePicker>();
}

void SearchMapModel::setMap(MapView *map)
{
    if (m_map == map)
        return;
    // Otherwise taps on the previous map would still add places here.
    if (m_map)
        disconnect(m_map, nullptr, this, nullptr);
    m_map = map;
    if (map) {
        connect(map, &MapView::singleTap, this, &SearchMapModel::tapped);
        connect(map, &MapView::regionChanged, this, &SearchMapModel::regionChanged);
        connect(map, &MapView::mapReady, this, &SearchMapModel::reportMapReady);
        // The map may have become ready before it was handed over. If its signal is still to come
        // as well, reportMapReady ignores the second report.
        if (map->isReady())
            reportMapReady();
        if (m_picker)
            if (const std::optional<GeoPoint> start = m_picker->startPoint())
                map->moveTo(start->latitude, start->longitude);
    }
    Q_EMIT mapChanged();
}

void SearchMapModel::setSearchDelay(int ms)
{
    m_searchTimer.setInterval(std::max(0, ms));
    Q_EMIT stateChanged();
}

PickedPlace SearchMapModel::placeOf(const nominatim::Geocoding &answer)
{
    const nominatim::Address &a = answer.address;
    PickedPlace place;
    place.point = { answer.coordinate.lat, answer.coordinate.lon };
    place.name = a.suburb;
    // The road and the house number stay: two places of one suburb differ there.
    place.street = a.road;
    place.houseNumber = a.houseNumber;
    // A number below 1 stands for no postcode and gives an empty text instead of "0".
    place.postcode = a.postcode >= 1 ? QString::number(a.postcode) : QString();
    place.city = a.city;
    place.state = a.state;
    place.country = a.country;
    return place;
}

void SearchMapModel::addPlace(const PickedPlace &place)
{
    // Places are told apart by their point: two taps in one suburb are two places.
    if (m_places.holdsPoint(place.point))
        return;
    m_places.append(place);
}

// Asks for the address of a point and lists the place. The point comes by value, as the coroutine
// outlives its caller.
QCoro::Task<> SearchMapModel::reverseAndAdd(GeoPoint point)
{
    QPointer<SearchMapModel> self(this);
    try {
        auto starting = readyGeocoder(m_geocoder);
        Geocoder *geocoder = co_await starting;
        if (!self || !geocoder)
            co_return;
        auto asking = geocoder->reverseGeoCoding(nominatim::Coordinate { point.latitude, point.longitude });
        const nominatim::Geocoding answer = co_await asking;
        if (!self)
            co_return;
        PickedPlace place = placeOf(answer);
        // The geocoder answers with coordinates of its own; the place keeps the point that was
        // asked for. addPlace compares that point, so asking twice for one point lists it once.
        place.point = point;
        addPlace(place);
    } catch (const GeocodingGapError &gap) {
        if (!self)
            co_return;
        // Too soon after the last answer: the latest such point is asked
        // again once the gap has passed.
        m_retryPoint = point;
        // Waits at least 50 ms and at most the full gap: a remaining wait of 10 becomes 50.
        // Starting a running timer begins its wait anew, now for the latest point.
        m_retryTimer.start(int(std::clamp<qint64>(gap.waitMs, 50, NominatimStorage::gapMs)));
        Q_EMIT stateChanged();
    } catch (const std::exception &e) {
        qCDebug(lcPages).noquote() << u"No address for the point:"_s << e.what();
    }
}

void SearchMapModel::tapped(double latitude, double longitude)
{
    qCDebug(lcPages) << "Tap tab";
    const GeoPoint point { latitude, longitude };
    if (m_map) {
        m_map->moveTo(latitude, longitude);
        m_map->setPin(latitude, longitude);
    }
    startDetached(reverseAndAdd(point), u"Reverse geocoding"_s);
}

void SearchMapModel::setSearchText(const QString &text)
{
    m_searchText = text;
    if (text.isEmpty()) {
        m_searchTimer.stop();
        hideSuggestions();
    } else if (text.size() > 3 && text != m_lastSearched) {
        m_lastSearched = text;
        m_pendingText = text;
        m_searchTimer.start();
    }
    Q_EMIT stateChanged();
}

void SearchMapModel::clearSearch()
{
    setSearchText(QString());
}

void SearchMapModel::hideSuggestions()
{
    // Makes an answer still on its way outdated, so that it cannot reopen the list after it was
    // hidden.
    ++m_generation;
    m_suggestionsVisible = false;
    m_awaiting = false;
    m_suggestions.assign({});
    Q_EMIT stateChanged();
}

// Fetches suggestions for the text and swaps them in as a whole.
QCoro::Task<> SearchMapModel::askSuggestions(QString text)
{
    QPointer<SearchMapModel> self(this);
    // Remembered before the first wait: if it was 4 and hideSuggestions has made it 5 by the time
    // the answer comes, the answer is dropped.
    const int generation = m_generation;
    m_suggestionsVisible = true;
    // Earlier suggestions stay on view while new ones are fetched, so only an empty list counts as
    // waiting.
    if (m_suggestions.rowCount() == 0)
        m_awaiting = true;
    Q_EMIT stateChanged();
    QList<PickedPlace> found;
    try {
        auto starting = readyGeocoder(m_geocoder);
        Geocoder *geocoder = co_await starting;
        if (!self || !geocoder)
            co_return;
        auto asking = geocoder->search(text);
        const QList<nominatim::Geocoding> answers = co_await asking;
        for (const nominatim::Geocoding &answer : answers)
            found.append(placeOf(answer));
    } catch (const std::exception &e) {
        // The list stays as it was.
        qCDebug(lcPages).noquote() << u"Address suggestions failed:"_s << e.what();
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
    m_awaiting = false;
    m_suggestions.assign(found);
    Q_EMIT stateChanged();
}

void SearchMapModel::chooseSuggestion(int row)
{
    if (row < 0 || row >= m_suggestions.rowCount())
        return;
    const PickedPlace place = m_suggestions.places().at(row);
    // A suggestion already carries its address, so it is listed without asking the geocoder again.
    addPlace(place);
    if (m_map) {
        m_map->moveTo(place.point.latitude, place.point.longitude);
        m_map->setPin(place.point.latitude, place.point.longitude);
    }
    hideSuggestions();
}

void SearchMapModel::locationPressed()
{
    // The first press starts the tracking; later presses put the pin back on the last known
    // position.
    if (!m_tracking) {
        if (!m_geolocation)
            return;
        // The callback may still be called after the page has closed, so it holds the model
        // weakly.
        QPointer<SearchMapModel> self(this);
        m_geolocation->startUpdates([self](GeoPoint point, double heading) {
            if (self)
                self->userPositionChanged(point, heading);
        });
        m_tracking = true;
        Q_EMIT stateChanged();
        return;
    }
    if (m_userPosition && m_map)
        m_map->setPin(m_userPosition->latitude, m_userPosition->longitude);
}

void SearchMapModel::locationLongPressed()
{
    if (m_geolocation)
        m_geolocation->stopUpdates();
    stopTracking();
}

void SearchMapModel::stopTracking()
{
    m_tracking = false;
    if (m_userPosition) {
        // The marker is found by its exact coordinates, which are those userPositionChanged last
        // gave the map. They must be read before the reset below.
        if (m_map)
            m_map->removeMarker(m_userPosition->latitude, m_userPosition->longitude);
        m_userPosition.reset();
    }
    Q_EMIT stateChanged();
}

void SearchMapModel::userPositionChanged(GeoPoint point, double heading)
{
    qCDebug(lcPages) << "Location changed";
    // An update that comes after the tracking was stopped must not move the map; it only clears
    // what is left of the position.
    if (!m_tracking) {
        stopTracking();
        return;
    }
    if (m_map) {
        m_map->moveTo(point.latitude, point.longitude);
        m_map->setPin(point.latitude, point.longitude);
        if (m_userPosition)
            m_map->moveMarker(m_userPosition->latitude, m_userPosition->longitude, point.latitude,
                point.longitude, heading);
        else
            m_map->addMarker(point.latitude, point.longitude, heading);
    }
    // Replaced only now, because moveMarker above needs the old coordinates to find the marker.
    m_userPosition = point;
    startDetached(reverseAndAdd(point), u"Reverse geocoding"_s);
}

void SearchMapModel::regionChanged(double latitude, double longitude)
{
    qCDebug(lcPages) << "region changed";
    if (!m_tracking)
        return;
    // Within 0.0001 degrees, about 11 metres of latitude, the map counts as centred on the user:
    // 4.05115 against 4.0511 does, 4.0513 does not.
    if (m_userPosition && std::abs(m_userPosition->latitude - latitude) <= 0.0001
        && std::abs(m_userPosition->longitude - longitude) <= 0.0001) {
        m_icon = u"gps_fixed"_s;
        startDetached(reverseAndAdd(*m_userPosition), u"Reverse geocoding"_s);
    } else {
        m_icon = u"gps_not_fixed"_s;
    }
    Q_EMIT stateChanged();
}

void SearchMapModel::reportMapReady()
{
    if (m_mapReady)
        return;
    m_mapReady = true;
    Q_EMIT stateChanged();
}

void SearchMapModel::finish(std::optional<PickedPlace> place)
{
    // Only the first answer counts, as pick and leave are followed by the destructor's own call.
    if (m_finished)
        return;
    m_finished = true;
    if (m_picker)
        m_picker->finish(std::move(place));
}

void SearchMapModel::pick(int row)
{
    if (row < 0 || row >= m_places.rowCount())
        return;
    // Answers before going back, since closing the page first could let the destructor answer
    // none.
    finish(m_places.places().at(row));
    Navigation::back();
}

void SearchMapModel::leave()
{
    finish(std::nullopt);
    Navigation::back();
}

#include "moc_SearchMapModel.cpp"
