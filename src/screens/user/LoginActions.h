#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AuthController;
class DataController;
class ProgramServices;
class ShopController;
class UserProvider;

// What the login screen does: the local staff sign-in first, the server's
// password sign-in ("/connect"), the choice of the account to act as and the
// opening of a shop. One per screen; the work it starts may outlive it (the
// background sign-in after a staff sign-in goes on after the screen has gone).
class LoginActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The shops of the "Select a shop" dialog.
    Q_PROPERTY(RecordListModelBase *offeredShops READ offeredShops CONSTANT)

public:
    explicit LoginActions(QObject *parent = nullptr);
    // Made by hand: the session, the shops, the hub and the server of
    // `services`.
    explicit LoginActions(const ProgramServices &services, QObject *parent = nullptr);
    ~LoginActions() override;

    // Made by QML: those of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    // "LOGIN" pressed: starts signIn().
    Q_INVOKABLE void submit(const QString &username, const QString &password);
    // A row of the "Select a shop" dialog tapped.
    Q_INVOKABLE void chooseShop(int index);

    // An empty user name is refused; a staff member stored on this machine is
    // signed in at once and the server sign-in repeated in the background;
    // anyone else signs in with the server.
    QCoro::Task<> signIn(QString username, QString password);
    // The server's password sign-in. Without a shop it shows the loader and
    // chooses where to go afterwards; with one (the background sign-in after
    // a staff sign-in) it sends the shop's id and navigates nowhere.
    QCoro::Task<> login(QString username, QString password, std::optional<Shop> shop = std::nullopt);

    RecordListModelBase *offeredShops() { return &m_offeredModel; }

Q_SIGNALS:
    // Several shops came back: the screen opens "Select a shop".
    void shopsOffered();

private:
    // What a sign-in uses; each one keeps its own copy, as it may outlive
    // the screen.
    struct Services
    {
        QPointer<AuthController> session;
        QPointer<ShopController> shops;
        QPointer<DataController> hub;
        UserProvider *users = nullptr;
    };
    void takeServices(const ProgramServices &services);
    // Makes the shop the current account and opens its first page.
    static QCoro::Task<> gotoShop(Services services, Shop shop);

    Services m_services;
    QList<Shop> m_offered;
    RecordListModel<Shop> m_offeredModel { [](const Shop &s) { return s.id; } };
};
