/*
 * Builds one set of services, chosen by type at compile time, and hands it to the caller as a
 * shared pointer. The function keeps nothing between calls, so two calls give two separate sets.
 */
#pragma once

#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/providers/CartProvider.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/listings/controllers/SellController.h"
#include "features/location/controllers/LocationController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/WillProvider.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/Geolocation.h"
#include "platform/geo/PlacePicker.h"
#include "platform/media/CodeScanner.h"
#include "platform/media/FileCache.h"
#include "platform/media/FileHandoff.h"
#include "platform/media/LinkPreview.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/VideoCompressor.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UploadProvider.h"
#include "providers/ViewProvider.h"
#include "utils/Router.h"

#include <memory>

// Every service the shared widgets (src/widgets, src/media) ask their
// engine for, their QML singletons' among them.
inline std::shared_ptr<ProgramServices> widgetServices()
{
    // Shared ownership lets the set outlive this call for as long as some holder keeps its
    // pointer; the last one to let go frees it.
    auto set = std::make_shared<ProgramServices>();
    // The call takes types and no objects, so a test that wants its own fake in place of one of
    // these has no argument here to pass it by. A service that a shared widget newly asks for
    // belongs in this list, with its header included above. The names are in alphabetical order,
    // which makes a missing one easy to spot.
    set->putInstances<AuthController, CartProvider, CategoryCache, CodeReader, CollectionController,
        CollectionProvider, DataController, FileCache, FileHandoff, Geolocation, GroupController,
        HomeProvider, LinkPreviewFetcher, LocationController, MediaPicker, PlacePicker, ProductController,
        ProductProvider, RemoteConfig, Router, SellController, SellProvider, SettingController,
        ShopController, ShopProvider, UploadProvider, UserController, VideoCompressor, ViewProvider,
        WillProvider, WishController>();
    return set;
}
