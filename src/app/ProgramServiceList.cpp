#include "app/ProgramServiceList.h"

#include "apps/chat/ChatApp.h"
#include "apps/reviews/ReviewApp.h"
#include "apps/stocks/StockApp.h"
#include "platform/ProgramServices.h"

#include "controllers/AdController.h"
#include "controllers/AddressController.h"
#include "controllers/AdministratorController.h"
#include "controllers/AuthController.h"
#include "controllers/BatchController.h"
#include "controllers/CartController.h"
#include "controllers/CollectionController.h"
#include "controllers/ContactController.h"
#include "controllers/CustomerController.h"
#include "controllers/DataController.h"
#include "controllers/DataImport.h"
#include "controllers/DeliveryController.h"
#include "controllers/ExpenseController.h"
#include "controllers/FeedController.h"
#include "controllers/FilterController.h"
#include "controllers/FollowController.h"
#include "controllers/GroupController.h"
#include "controllers/LocationController.h"
#include "controllers/NotificationController.h"
#include "controllers/OrderController.h"
#include "controllers/PaymentController.h"
#include "controllers/ProductController.h"
#include "controllers/PromotionController.h"
#include "controllers/PurchaseController.h"
#include "controllers/ReturnController.h"
#include "controllers/SellController.h"
#include "controllers/SettingController.h"
#include "controllers/ShopChoice.h"
#include "controllers/ShopController.h"
#include "controllers/ShopSearchController.h"
#include "controllers/SupplierController.h"
#include "controllers/UserController.h"
#include "controllers/ViewController.h"
#include "controllers/WarehouseController.h"
#include "controllers/WillController.h"
#include "controllers/WishController.h"
#include "controllers/WithdrawController.h"
#include "pages/location/MapPlacePicker.h"
#include "pages/printing/BluetoothPrompt.h"
#include "pages/printing/PrinterSettings.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/AddressBook.h"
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
#include "providers/AdProvider.h"
#include "providers/AdministratorProvider.h"
#include "providers/BatchProvider.h"
#include "providers/CartProvider.h"
#include "providers/CollectionProvider.h"
#include "providers/CustomerProvider.h"
#include "providers/DeliveryProvider.h"
#include "providers/ExpenseProvider.h"
#include "providers/FeedProvider.h"
#include "providers/FollowProvider.h"
#include "providers/GiftProvider.h"
#include "providers/GroupProvider.h"
#include "providers/HomeProvider.h"
#include "providers/LocationProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "providers/PaymentProvider.h"
#include "providers/ProductProvider.h"
#include "providers/PromotionProvider.h"
#include "providers/PurchaseProvider.h"
#include "providers/ReceiverProvider.h"
#include "providers/ReturnProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/SupplierProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WarehouseProvider.h"
#include "providers/WillProvider.h"
#include "providers/WishProvider.h"
#include "providers/WithdrawProvider.h"
#include "screens/NavController.h"
#include "utils/Router.h"

std::shared_ptr<ProgramServices> programServices()
{
    // Each found when asked: start-up builds some again after a sign-out,
    // and a test sets its own in their place.
    auto set = std::make_shared<ProgramServices>();
    set->putInstances<AdController, AdProvider, AddressBook, AddressController, AdministratorController,
        AdministratorProvider, AuthController, BatchController, BatchProvider, BluetoothPrompt,
        CartController, CartProvider, CategoryCache, CodeReader, CollectionController, CollectionProvider,
        ContactController, CustomerController, CustomerProvider, DataController, DataImport,
        DeliveryController, DeliveryProvider, ExpenseController, ExpenseProvider, FeedController,
        FeedProvider, FileCache, FileHandoff, FilterController, FollowController, FollowProvider, Geolocation,
        GiftProvider, GroupController, GroupProvider, HomeProvider, ImageMatching, LinkPreviewFetcher,
        LocationController, LocationProvider, MapPlacePicker, MediaPicker, NavController,
        NotificationController, NotificationProvider, OrderController, OrderProvider, PaymentController,
        PaymentProvider, PlacePicker, PrinterSettings, ProductController, ProductProvider,
        PromotionController, PromotionProvider, PurchaseController, PurchaseProvider, ReceiverController,
        ReceiverProvider, RemoteConfig, ReturnController, ReturnProvider, Router, SellController,
        SellProvider, SettingController, ShopChoice, ShopController, ShopProvider, ShopSearchController,
        SoundPlayer, StockProvider, SupplierController, SupplierProvider, UploadProvider, UserController,
        UserProvider, VideoCompressor, ViewController, ViewProvider, WarehouseController, WarehouseProvider,
        WillController, WillProvider, WishController, WishProvider, WithdrawController, WithdrawProvider>();
    ChatApp::putServices(*set);
    ReviewApp::putServices(*set);
    StockApp::putServices(*set);
    return set;
}
