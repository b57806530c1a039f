#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include "models/Account.h"
#include "models/Shop.h"
#include "models/User.h"

// Makes one of the session's accounts the one the person acts as. For a shop
// account that shop also becomes the current shop of the business screens,
// and its branches and the user's staff record for it are loaded (neither is
// waited for). The choice is stored on the machine before the switcher's
// sheet is closed; any account but a shop's then returns to "/".
class AccountSwitcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AccountSwitcher(QObject *parent = nullptr);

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
};
