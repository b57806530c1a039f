#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// The tokens of an account chosen in another identity service's picker,
// handed to the sign-in service as a credential. Secrets: never stored,
// never printed.
struct AccountCredential
{
    std::optional<QString> accessToken;
    std::optional<QString> idToken;
};

// The account picker of the social sign-in: standard sign-in, no extra
// scopes. Gives the chosen account, or none when the person cancels.
class AccountPicker : public QObject, public Singleton<AccountPicker>
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AccountPicker() override;

    virtual QCoro::Task<std::optional<AccountCredential>> pick() = 0;
};

// Where no picker is configured: every pick is a cancelled one.
class NoAccountPicker : public AccountPicker
{
    Q_OBJECT

public:
    using AccountPicker::AccountPicker;
    QCoro::Task<std::optional<AccountCredential>> pick() override;
};
