/*
 * Assembles the set of services that views can ask for, from three sources in turn: the classes
 * listed here, the chat, review and stock sub-applications, and whichever feature entries bring
 * services of their own. Each source writes into the same set, which is then handed to the caller.
 */
#include "app/ProgramServiceList.h"

#include "controllers/CategoryCache.h"
#include "features/chat/ChatApp.h"
#include "features/reviews/ReviewApp.h"
#include "features/stocks/StockApp.h"
#include "platform/ProgramServices.h"

#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopChoice.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "features/import/controllers/DataImport.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/Geolocation.h"
#include "platform/geo/PlacePicker.h"
#include "platform/media/CodeScanner.h"
#include "platform/media/FileCache.h"
#include "platform/media/FileHandoff.h"
#include "platform/media/LinkPreview.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/SoundPlayer.h"
#include "platform/media/VideoCompressor.h"
#include "platform/vision/ImageMatching.h"
#include "providers/ExpenseProvider.h"
#include "providers/HomeProvider.h"
#include "providers/OrderProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "screens/NavController.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"
#include "utils/Router.h"

// Each call makes a new set, and nothing here keeps a reference to it, so its lifetime is up to
// whoever holds the returned pointer.
std::shared_ptr<ProgramServices> programServices()
{
    // Each found when asked: start-up builds some again after a sign-out,
    // and a test sets its own in their place.
    auto set = std::make_shared<ProgramServices>();
    // The classes are template arguments, so this list is fixed at compile time. It is kept in
    // alphabetical order. A shared class that views need is added here; one belonging to a single
    // feature can go through that feature's entry instead.
    set->putInstances<AuthController, BluetoothPrompt, CategoryCache, CodeReader, ContactController,
        DataController, DataImport, ExpenseProvider, FileCache, FileHandoff, Geolocation, HomeProvider,
        ImageMatching, LanguageService, LinkPreviewFetcher, MapPlacePicker, MediaPicker, MessageService,
        NavController, NotificationController, OrderProvider, PlacePicker, PrinterSettings, RemoteConfig,
        Router, SellProvider, SettingController, ShopChoice, ShopController, ShopProvider, SoundPlayer,
        StockProvider, Translator, UploadProvider, UserProvider, VideoCompressor, ViewProvider>();
    // These three are called by name, apart from the loop over the feature entries below, where an
    // entry without a `services` function is passed over.
    ChatApp::putServices(*set);
    ReviewApp::putServices(*set);
    StockApp::putServices(*set);
    // And each feature's own, from its entry.
    for (const FeatureEntry &e : featureEntries())
        if (e.services)
            e.services(*set);
    // The set is complete only at this point, after all three sources have written to it.
    return set;
}
