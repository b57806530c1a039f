#pragma once

#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthController;
class LocationController;
class MessageService;
class NavController;
class ProgramServices;
class QJSEngine;
class QQmlEngine;
class ShopController;
class UserController;
class UserProvider;

// What the profile pages do beyond showing the session: the language
// switch, the sign-out and the account's deletion, the profile form's save.
// Work that outlives a page (a sign-out replaces every page) runs here.
class ProfileActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Works with the services of `services`, each taken as it is now.
    explicit ProfileActions(const ProgramServices &services, QObject *parent = nullptr);
    // The engine's one set of actions, over the engine's set.
    static ProfileActions *create(QQmlEngine *engine, QJSEngine *);

    // Reloads the signed-in user unless a reload runs.
    Q_INVOKABLE void reloadUser();
    // "en" or "fr": the interface, the stored language, the user's and the
    // reference data follow.
    Q_INVOKABLE void chooseLanguage(const QString &code);
    QCoro::Task<> switchLanguage(QString code);
    // The sign-out after its confirmation; the home pager goes back to the market.
    Q_INVOKABLE void logout();
    // The account goes on the server, then the session.
    Q_INVOKABLE void deleteAccount();
    QCoro::Task<bool> deleteAccountNow();
    // The profile form's "Save": the display and first names are checked,
    // then the whole user goes to the server. True when the server took it.
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveNow();
    // Why a profile cannot be sent as it is; empty when it can.
    static QString invalidReason(const QString &name, const QString &firstname, const QString &phone);
    // The pictures a picker gave (file URLs or paths) as the avatar.
    Q_INVOKABLE void pickAvatar(const QStringList &files);
    // The shops of the identity in use and the next page of cities (a
    // guest's page asks at its start).
    Q_INVOKABLE void loadShops();
    // "Shops": the user's shops and the cities again, then their page.
    Q_INVOKABLE void openShops();
    // A shop picked for one of its lists ("customers", "stocks",
    // "histories"): its page opens; the customers' page works on the
    // current shop, which the picked one becomes.
    Q_INVOKABLE void openShopList(const Shop &shop, const QString &list);

private:
    // Reaches nothing of the actions: a deleted account is signed out even
    // when they went meanwhile. The loader shows on `bars`.
    static QCoro::Task<> logoutNow(
        QPointer<AuthController> auth, QPointer<NavController> nav, MessageService *bars);

    QPointer<AuthController> m_session;
    QPointer<UserController> m_users;
    QPointer<LocationController> m_places;
    QPointer<ShopController> m_shops;
    QPointer<NavController> m_nav;
    UserProvider *m_server = nullptr;
};
