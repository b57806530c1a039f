// Start-up's wiring of what a buyer works with: follows, wishes, wills, the
// feed and the listing search; the basket, checkout and wallet; addresses,
// places and the map.

#include "app/StartUp.h"

#include "app/StartUpWiring.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/location/pages/MapView.h"
#include "features/location/providers/LocationProvider.h"
#include "features/orders/controllers/OrderController.h"
#include "features/search/controllers/FilterController.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/WishProvider.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/Geolocation.h"
#include "platform/kvstore/KvStore.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"
#include "providers/ViewProvider.h"
#include "services/LanguageService.h"
#include "utils/RecordRoutes.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QDir>
#include <QPointer>
#include <utility>

void StartUp::wireBuyerLists(Wired &w)
{
    AuthController *session = w.session;
    WishController *wishes = nullptr;
    {
        WishController::Dependencies wishUses;
        wishUses.container = m_store->container(QStringLiteral("wishes"));
        wishUses.shareLink = [host = m_settings.webHost](qint64 id, const QString &language) {
            return RecordRoutes::wishShareLink(host, id, language);
        };
        QPointer<LanguageService> language(m_language.get());
        wishUses.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        wishUses.buildLink = sharedLink;
        wishUses.wishes = &WishProvider::instance();
        wishes = m_registry->putEager(std::make_unique<WishController>(std::move(wishUses)));
        connect(session, &AuthController::signedOut, wishes, &WishController::forgetWishes);
        connect(session, &AuthController::wishFiled, wishes, &WishController::addMyWish);
    }
    WillController *wills
        = m_registry->putEager(std::make_unique<WillController>(m_store->container(QStringLiteral("will"))));
    w.wishes = wishes;
    w.wills = wills;
}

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
