// Start-up's wiring of the map: the place picker, its geocoder and the map's
// tiles, and the played-back position log, which start-up keeps to its end.
// (The buyer's lists, basket and places are wired by their features' entries.)

#include "app/StartUp.h"

#include "features/location/pages/MapPlacePicker.h"
#include "features/location/pages/MapView.h"
#include "platform/device/Geolocation.h"
#include "platform/kvstore/KvStore.h"
#include "services/LanguageService.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QDir>
#include <QPointer>
#include <utility>

void StartUp::wirePlaces(Wired &)
{
    KvStore *containers = m_store.get();
    {
        // The map picker and its geocoder, which opens its container and
        // registers when a map or a location field first needs it.
        NominatimSettings geocoding;
        geocoding.container
            = [containers] { return containers->open(QStringLiteral("nominatim_geocoding")); };
        geocoding.network = m_network.get();
        geocoding.server = m_settings.geocoderUrl;
        geocoding.allowPlainHttp = m_settings.allowPlainHttp;
        QPointer<LanguageService> language(m_language.get());
        geocoding.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        geocoding.now = m_options.clock;
        NominatimGeocoding::configure(std::move(geocoding));
        MapView::Defaults maps;
        maps.tileTemplate = m_settings.mapTilesUrl;
        maps.cacheFolder = QDir(m_folder).filePath(QStringLiteral("tiles"));
        maps.network = m_network.get();
        maps.allowPlainHttp = m_settings.allowPlainHttp;
        MapView::setDefaults(std::move(maps));
        m_placePicker = std::make_unique<MapPlacePicker>();
        PlacePicker::setInstance(m_placePicker.get());
        MapPlacePicker::setInstance(m_placePicker.get());
        if (!m_settings.positionLog.isEmpty()) {
            m_geolocation = std::make_unique<QtGeolocation>(m_settings.positionLog);
            Geolocation::setInstance(m_geolocation.get());
        }
    }
}
