#pragma once

#include <QString>

// The names of the key-value containers and the keys the controllers keep in
// them. Files written by one run are read by the next, so a name here is
// never changed lightly.
namespace Containers {
inline const QString account = QStringLiteral("account");
inline const QString chats = QStringLiteral("chats");
inline const QString config = QStringLiteral("config");
inline const QString groups = QStringLiteral("groups");
inline const QString language = QStringLiteral("language");
inline const QString nav = QStringLiteral("nav");
inline const QString notifications = QStringLiteral("notifications");
inline const QString routes = QStringLiteral("routes");
inline const QString user = QStringLiteral("user");
} // namespace Containers

namespace ContainerKeys {
// "account": the account acted as and the accounts to switch between.
inline const QString account = QStringLiteral("account");
inline const QString accounts = QStringLiteral("accounts");
// The default container.
inline const QString user = QStringLiteral("user");
inline const QString guestUser = QStringLiteral("guestuser");
inline const QString guest = QStringLiteral("guest");
inline const QString telephone = QStringLiteral("telephone");
inline const QString referrer = QStringLiteral("referrer");
inline const QString fcmToken = QStringLiteral("fcm_token");
inline const QString chevronIndicated = QStringLiteral("chevronIndicated");
// Only ever removed: the token lives in the credential store.
inline const QString token = QStringLiteral("token");
// "user": the session's lists and counters, other people's profiles.
inline const QString wishes = QStringLiteral("wishes");
inline const QString shops = QStringLiteral("shops");
inline const QString imageSearch = QStringLiteral("imageSearch");
inline const QString lensoraTerms = QStringLiteral("lensoraTerms");
inline const QString users = QStringLiteral("users");
// "chats", "notifications", "groups".
inline const QString chats = QStringLiteral("chats");
inline const QString messages = QStringLiteral("messages");
inline const QString notifications = QStringLiteral("notifications");
inline const QString groups = QStringLiteral("groups");
// "routes": the route open when the program last ran.
inline const QString current = QStringLiteral("current");
} // namespace ContainerKeys
