#pragma once

#include "controllers/AuthController.h"
#include "controllers/CollectionController.h"
#include "controllers/DataController.h"
#include "controllers/GroupController.h"
#include "controllers/ProductController.h"
#include "controllers/SellController.h"
#include "controllers/SettingController.h"
#include "controllers/ShopController.h"
#include "controllers/UserController.h"
#include "controllers/WishController.h"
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
#include "providers/CartProvider.h"
#include "providers/CollectionProvider.h"
#include "providers/HomeProvider.h"
#include "providers/ProductProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UploadProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WillProvider.h"
#include "utils/Router.h"

#include <memory>

// Every service the shared widgets (src/widgets, src/media) ask their
// engine for.
inline std::shared_ptr<ProgramServices> widgetServices()
{
    auto set = std::make_shared<ProgramServices>();
    set->putInstances<AuthController, CartProvider, CategoryCache, CodeReader, CollectionController,
        CollectionProvider, DataController, FileCache, FileHandoff, Geolocation, GroupController,
        HomeProvider, LinkPreviewFetcher, MediaPicker, PlacePicker, ProductController, ProductProvider,
        RemoteConfig, Router, SellController, SellProvider, SettingController, ShopController, ShopProvider,
        UploadProvider, UserController, VideoCompressor, ViewProvider, WillProvider, WishController>();
    return set;
}
