#pragma once

#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "features/profiles/controllers/AdController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/profiles/controllers/WithdrawController.h"
#include "features/profiles/providers/ProfilesEndpoints.h"
#include "features/profiles/providers/WithdrawProvider.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/kvstore/KvStore.h"
#include "utils/FeatureEntry.h"

#include <QPointer>

// The user's withdrawals, kept in "withdraw", and the adverts kept in the
// default container. (The other people's profiles, UserController, are the
// session's: start-up builds them with it.)
inline void wireProfiles(const FeatureWiring &w)
{
    WithdrawController::Dependencies withdrawing;
    withdrawing.box = w.store->container(QStringLiteral("withdraw"));
    withdrawing.messages = w.messages;
    withdrawing.withdrawals = &w.services->need<WithdrawProvider>();
    QPointer<AuthController> earner(w.session);
    withdrawing.available
        = [earner] { return earner ? earner->user().referralBalance + earner->user().salesBalance : 0.0; };
    withdrawing.reloadUser = [earner] {
        if (earner)
            startDetached(earner->loadUser(), QStringLiteral("Reloading the profile after a withdrawal"));
    };
    withdrawing.minimum = [config = QPointer<RemoteConfig>(w.remoteConfig)] {
        return config ? config->getDouble(QStringLiteral("quorvel_min_withdrawal")) : 0.0;
    };
    WithdrawController *withdrawals = w.put(std::make_unique<WithdrawController>(std::move(withdrawing)));
    QObject::connect(w.session, &AuthController::signedOut, withdrawals, &WithdrawController::forget);
    w.put(std::make_unique<AdController>(w.store->container()));
}

// The entry of a person's profile, contacts, notifications and withdrawals: its routes, the containers its
// state is kept in, its server rows, its wiring and its services.
inline FeatureEntry profilesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("profiles"),
        {
            route("/profileform", "ProfileFormPage", "Profile/ProfileFormPage.qml"),
            route("/profile", "ProfilePage", "Profile/ProfilePage.qml", F),
            route("/profile/:userId", "UserPage", "Profile/UserPage.qml", F),
            route("/profileforminfo", "ProfileFormInfo", "Profile/ProfileFormInfo.qml", F),
            route("/contacts", "ContactsPage", "Profile/ContactsPage.qml", F),
            route("/withdraws", "WithdrawsPage", "Profile/WithdrawsPage.qml", F),
            route("/notifications", "NotificationsPage", "Profile/NotificationsPage.qml", F),
        },
        { QStringLiteral("withdraw") }, profilesEndpoints() };
    e.wire = &wireProfiles;
    e.services = [](ProgramServices &set) {
        set.putInstances<AdController, UserController, WithdrawController, WithdrawProvider>();
    };
    return e;
}
