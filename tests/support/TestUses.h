#pragma once

// The services a test hands a class it builds, as start-up would: what the
// test's server environment holds (its credential store and sign-in double),
// the process's message bars, the server's providers, and nothing else. A
// test sets its own fakes over these.

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "providers/FollowProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "services/BaseService.h"

inline AuthController::Dependencies sessionUses(
    ShopController *shops = nullptr, MessageService *messages = MessageService::instance())
{
    AuthController::Dependencies uses;
    uses.secrets = BaseService::environment().secrets;
    uses.signIn = BaseService::environment().signIn;
    uses.messages = messages;
    uses.shopController = shops;
    uses.users = &UserProvider::instance();
    uses.shopsServer = &ShopProvider::instance();
    uses.follows = &FollowProvider::instance();
    return uses;
}
