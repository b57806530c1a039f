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

#include <functional>
#include <memory>
#include <type_traits>

// A set for a component test that loads views without start-up: each of
// `T...` found, when asked, as its `instance()` answers then (the double the
// test set, or the program's own).
template<class... T> std::shared_ptr<ProgramServices> instancesOf()
{
    auto set = std::make_shared<ProgramServices>();
    (set->put<T>(std::function<T *()>([]() -> T * {
        if constexpr (std::is_pointer_v<decltype(T::instance())>)
            return T::instance();
        else
            return &T::instance();
    })),
        ...);
    return set;
}

// Every service the shared widgets (src/widgets, src/media) ask their
// engine for.
inline std::shared_ptr<ProgramServices> widgetServices()
{
    return instancesOf<AuthController, CartProvider, CategoryCache, CodeReader, CollectionController,
        CollectionProvider, DataController, FileCache, FileHandoff, Geolocation, GroupController,
        HomeProvider, LinkPreviewFetcher, MediaPicker, PlacePicker, ProductController, ProductProvider,
        RemoteConfig, Router, SellController, SellProvider, SettingController, ShopController, ShopProvider,
        UploadProvider, UserController, VideoCompressor, ViewProvider, WillProvider, WishController>();
}
