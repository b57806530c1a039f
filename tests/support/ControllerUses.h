#pragma once

// What a test hands a controller it builds, as start-up would: the
// providers over the test's fake service, and the test's own container.

#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "features/listings/controllers/SellController.h"
#include "features/profiles/controllers/UserController.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"

inline SellController::Dependencies sellUses(KvContainer *box = nullptr)
{
    return { .box = box, .sells = &SellProvider::instance(), .home = &HomeProvider::instance() };
}

inline UserController::Dependencies userUses(AuthController *auth = nullptr)
{
    return { .auth = auth, .users = &UserProvider::instance(), .uploads = &UploadProvider::instance() };
}

// The current-shop controller over `data` and `auth` (none: their
// instances), showing on `messages` (none: the process's message bars).
inline ShopController::Dependencies shopUses(
    DataController *data = nullptr, AuthController *auth = nullptr, MessageService *messages = nullptr)
{
    return { .data = data,
        .auth = auth,
        .messages = messages ? messages : MessageService::instance(),
        .shopProvider = &ShopProvider::instance(),
        .views = &ViewProvider::instance(),
        .users = &UserProvider::instance() };
}

// The reference lists over `printers`, asking the test's server.
inline SettingController::Dependencies settingUses(KvContainer *printers = nullptr)
{
    return { .printers = printers, .home = &HomeProvider::instance() };
}
