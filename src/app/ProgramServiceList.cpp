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
#include "features/branches/controllers/WarehouseController.h"
#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"
#include "features/cart/providers/CartProvider.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/controllers/FollowController.h"
#include "features/import/controllers/DataImport.h"
#include "features/listings/controllers/SellController.h"
#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/orders/controllers/OrderController.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/search/controllers/FilterController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "features/shop/controllers/ViewController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "features/supplies/controllers/BatchController.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WillProvider.h"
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
#include "utils/FeatureEntry.h"
#include "utils/Router.h"

std::shared_ptr<ProgramServices> programServices()
{
    // Each found when asked: start-up builds some again after a sign-out,
    // and a test sets its own in their place.
    auto set = std::make_shared<ProgramServices>();
    set->putInstances<AddressController, AdministratorController, AuthController, BatchController,
        BluetoothPrompt, CartController, CartProvider, CategoryCache, CodeReader, CollectionController,
        CollectionProvider, ContactController, CustomerController, DataController, DataImport,
        DeliveryController, ExpenseController, ExpenseProvider, FeedController, FileCache, FileHandoff,
        FilterController, FollowController, Geolocation, GiftProvider, GroupController, HomeProvider,
        ImageMatching, LinkPreviewFetcher, LocationController, MapPlacePicker, MediaPicker, NavController,
        NotificationController, OrderController, OrderProvider, PaymentController, PlacePicker,
        PrinterSettings, ProductController, ProductProvider, PromotionController, PromotionProvider,
        PurchaseController, ReceiverController, RemoteConfig, ReturnController, Router, SellController,
        SellProvider, SettingController, ShopChoice, ShopController, ShopProvider, ShopSearchController,
        SoundPlayer, StockProvider, SupplierController, UploadProvider, UserProvider, VideoCompressor,
        ViewController, ViewProvider, WarehouseController, WillController, WillProvider, WishController>();
    ChatApp::putServices(*set);
    ReviewApp::putServices(*set);
    StockApp::putServices(*set);
    // And each feature's own, from its entry.
    for (const FeatureEntry &e : featureEntries())
        if (e.services)
            e.services(*set);
    return set;
}
