#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// The identity that the cloud sign-in service reports.
struct ProviderUser
{
    QString uid;
    QString phoneNumber;
    QString email;
    QString displayName;

    bool operator==(const ProviderUser &) const = default;
};

// The cloud sign-in service: the current user, its state changes, the user's
// identity token, and signing out. The program talks to it only through this
// interface; tests put a double of their own in its place.
class SignInProvider : public QObject, public Singleton<SignInProvider>
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::optional<ProviderUser> currentUser() const = 0;
    // The current identity token (no forced refresh); none without a user or
    // when the service gives none.
    virtual QCoro::Task<std::optional<QString>> idToken() = 0;
    virtual QCoro::Task<> signOut() = 0;
    // Signs in with a phone credential: the verification id held and the
    // six-digit code typed. False when the service refuses it.
    virtual QCoro::Task<bool> signInWithPhoneCode(QString verificationId, QString code) = 0;

Q_SIGNALS:
    // Every state the service reports, also one equal to the last.
    void authStateChanged(std::optional<ProviderUser> user);
};

// Where no sign-in service is configured: nobody is ever signed in through
// it, so sessions come from the password sign-in alone.
class NoSignInProvider : public SignInProvider
{
    Q_OBJECT

public:
    using SignInProvider::SignInProvider;

    std::optional<ProviderUser> currentUser() const override { return std::nullopt; }
    QCoro::Task<std::optional<QString>> idToken() override;
    QCoro::Task<> signOut() override;
    QCoro::Task<bool> signInWithPhoneCode(QString verificationId, QString code) override;
};
