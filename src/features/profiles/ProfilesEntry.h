#pragma once

#include "features/profiles/providers/ProfilesEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of a person's profile, contacts, notifications and withdrawals: its routes and the containers its
// state is kept in.
inline FeatureEntry profilesEntry()
{
    using namespace entry;
    return { QStringLiteral("profiles"),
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
}
