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
    set->put<AdController>([] { return AdController::instance(); });
    set->put<AdProvider>([] { return &AdProvider::instance(); });
    set->put<AddressBook>([] { return AddressBook::instance(); });
    set->put<AddressController>([] { return AddressController::instance(); });
    set->put<AdministratorController>([] { return AdministratorController::instance(); });
    set->put<AdministratorProvider>([] { return &AdministratorProvider::instance(); });
    set->put<AuthController>([] { return AuthController::instance(); });
    set->put<BatchController>([] { return BatchController::instance(); });
    set->put<BatchProvider>([] { return &BatchProvider::instance(); });
    set->put<BluetoothPrompt>([] { return BluetoothPrompt::instance(); });
    set->put<CartController>([] { return CartController::instance(); });
    set->put<CartProvider>([] { return &CartProvider::instance(); });
    set->put<CategoryCache>([] { return CategoryCache::instance(); });
    set->put<CodeReader>([] { return &CodeReader::instance(); });
    set->put<CollectionController>([] { return CollectionController::instance(); });
    set->put<CollectionProvider>([] { return &CollectionProvider::instance(); });
    set->put<ContactController>([] { return ContactController::instance(); });
    set->put<CustomerController>([] { return CustomerController::instance(); });
    set->put<CustomerProvider>([] { return &CustomerProvider::instance(); });
    set->put<DataController>([] { return DataController::instance(); });
    set->put<DataImport>([] { return DataImport::instance(); });
    set->put<DeliveryController>([] { return DeliveryController::instance(); });
    set->put<DeliveryProvider>([] { return &DeliveryProvider::instance(); });
    set->put<ExpenseController>([] { return ExpenseController::instance(); });
    set->put<ExpenseProvider>([] { return &ExpenseProvider::instance(); });
    set->put<FeedController>([] { return FeedController::instance(); });
    set->put<FeedProvider>([] { return &FeedProvider::instance(); });
    set->put<FileCache>([] { return &FileCache::instance(); });
    set->put<FileHandoff>([] { return &FileHandoff::instance(); });
    set->put<FilterController>([] { return FilterController::instance(); });
    set->put<FollowController>([] { return FollowController::instance(); });
    set->put<FollowProvider>([] { return &FollowProvider::instance(); });
    set->put<Geolocation>([] { return &Geolocation::instance(); });
    set->put<GiftProvider>([] { return &GiftProvider::instance(); });
    set->put<GroupController>([] { return GroupController::instance(); });
    set->put<GroupProvider>([] { return &GroupProvider::instance(); });
    set->put<HomeProvider>([] { return &HomeProvider::instance(); });
    set->put<ImageMatching>([] { return &ImageMatching::instance(); });
    set->put<LinkPreviewFetcher>([] { return &LinkPreviewFetcher::instance(); });
    set->put<LocationController>([] { return LocationController::instance(); });
    set->put<LocationProvider>([] { return &LocationProvider::instance(); });
    set->put<MapPlacePicker>([] { return MapPlacePicker::instance(); });
    set->put<MediaPicker>([] { return MediaPicker::instance(); });
    set->put<NavController>([] { return NavController::instance(); });
    set->put<NotificationController>([] { return NotificationController::instance(); });
    set->put<NotificationProvider>([] { return &NotificationProvider::instance(); });
    set->put<OrderController>([] { return OrderController::instance(); });
    set->put<OrderProvider>([] { return &OrderProvider::instance(); });
    set->put<PaymentController>([] { return PaymentController::instance(); });
    set->put<PaymentProvider>([] { return &PaymentProvider::instance(); });
    set->put<PlacePicker>([] { return PlacePicker::instance(); });
    set->put<PrinterSettings>([] { return PrinterSettings::instance(); });
    set->put<ProductController>([] { return ProductController::instance(); });
    set->put<ProductProvider>([] { return &ProductProvider::instance(); });
    set->put<PromotionController>([] { return PromotionController::instance(); });
    set->put<PromotionProvider>([] { return &PromotionProvider::instance(); });
    set->put<PurchaseController>([] { return PurchaseController::instance(); });
    set->put<PurchaseProvider>([] { return &PurchaseProvider::instance(); });
    set->put<ReceiverController>([] { return ReceiverController::instance(); });
    set->put<ReceiverProvider>([] { return &ReceiverProvider::instance(); });
    set->put<RemoteConfig>([] { return RemoteConfig::instance(); });
    set->put<ReturnController>([] { return ReturnController::instance(); });
    set->put<ReturnProvider>([] { return &ReturnProvider::instance(); });
    set->put<Router>([] { return Router::instance(); });
    set->put<SellController>([] { return SellController::instance(); });
    set->put<SellProvider>([] { return &SellProvider::instance(); });
    set->put<SettingController>([] { return SettingController::instance(); });
    set->put<ShopChoice>([] { return ShopChoice::instance(); });
    set->put<ShopController>([] { return ShopController::instance(); });
    set->put<ShopProvider>([] { return &ShopProvider::instance(); });
    set->put<ShopSearchController>([] { return ShopSearchController::instance(); });
    set->put<SoundPlayer>([] { return SoundPlayer::instance(); });
    set->put<StockProvider>([] { return &StockProvider::instance(); });
    set->put<SupplierController>([] { return SupplierController::instance(); });
    set->put<SupplierProvider>([] { return &SupplierProvider::instance(); });
    set->put<UploadProvider>([] { return &UploadProvider::instance(); });
    set->put<UserController>([] { return UserController::instance(); });
    set->put<UserProvider>([] { return &UserProvider::instance(); });
    set->put<VideoCompressor>([] { return &VideoCompressor::instance(); });
    set->put<ViewController>([] { return ViewController::instance(); });
    set->put<ViewProvider>([] { return &ViewProvider::instance(); });
    set->put<WarehouseController>([] { return WarehouseController::instance(); });
    set->put<WarehouseProvider>([] { return &WarehouseProvider::instance(); });
    set->put<WillController>([] { return WillController::instance(); });
    set->put<WillProvider>([] { return &WillProvider::instance(); });
    set->put<WishController>([] { return WishController::instance(); });
    set->put<WishProvider>([] { return &WishProvider::instance(); });
    set->put<WithdrawController>([] { return WithdrawController::instance(); });
    set->put<WithdrawProvider>([] { return &WithdrawProvider::instance(); });
    ChatApp::putServices(*set);
    ReviewApp::putServices(*set);
    StockApp::putServices(*set);
    return set;
}
