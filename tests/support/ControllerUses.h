#pragma once

// What a test hands a controller it builds, as start-up would: the
// providers over the test's fake service, and the test's own container.

#include "controllers/SellController.h"
#include "controllers/UserController.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"

inline SellController::Dependencies sellUses(KvContainer *box = nullptr)
{
    return { .box = box, .sells = &SellProvider::instance(), .home = &HomeProvider::instance() };
}

inline UserController::Dependencies userUses(AuthController *auth = nullptr)
{
    return { .auth = auth, .users = &UserProvider::instance(), .uploads = &UploadProvider::instance() };
}
