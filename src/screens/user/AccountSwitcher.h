#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "models/people/Account.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"

class AuthController;
class DataController;
class NavController;
class ProgramServices;
class ShopController;

// Makes one of the session's accounts the one the person acts as. For a shop
// account that shop also becomes the current shop of the business screens,
// and its branches and the user's staff record for it are loaded (neither is
// waited for). The choice is stored on the machine before the switcher's
// sheet is closed; any account but a shop's then returns to "/".
class AccountSwitcher : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit AccountSwitcher(QObject *parent = nullptr);
    // Made by hand: the session, the shops, the hub and the navigation of
    // `services`.
    explicit AccountSwitcher(const ProgramServices &services, QObject *parent = nullptr);

    // Made by QML: those of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    // The first of the session's accounts with this type and type id.
    Q_INVOKABLE void choose(const QString &type, qint64 typeId);
    // The same for a row of the list.
    Q_INVOKABLE void chooseRow(const Account &account);
    // Whether two accounts stand for the same identity (type and type id).
    Q_INVOKABLE bool same(const Account &a, const Account &b) const;
    // "<type>_<type id>", naming a row.
    Q_INVOKABLE QString rowName(const Account &account) const;

    // False, with nothing changed, when the account is a shop's and that shop
    // is not among the session's shops, or when there is no session.
    QCoro::Task<bool> chooseAccount(Account account);

    // The record an account stands for, for the account's details: the
    // user of a user account, the shop of a shop account; an empty record
    // otherwise.
    Q_INVOKABLE User userOf(const Account &account) const;
    Q_INVOKABLE Shop shopOf(const Account &account) const;

Q_SIGNALS:
    // A shop account was made current (before the account itself is stored).
    void shopChanged();
    // The choice is made and stored: the sheet that offered it closes.
    void closeRequested();

private:
    void takeServices(const ProgramServices &services);

    struct Services
    {
        QPointer<AuthController> session;
        QPointer<ShopController> shops;
        QPointer<DataController> hub;
        QPointer<NavController> nav;
    };
    Services m_services;
};
