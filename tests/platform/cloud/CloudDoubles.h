#pragma once

#include "platform/cloud/AccountPicker.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RestSignIn.h"

#include <QList>
#include <QPair>

// Test doubles of the cloud layers: each answers as the test sets it and
// keeps what it was asked.

class FakeMessaging : public Messaging
{
public:
    MessagingToken answer { .failed = true, .token = std::nullopt };
    std::optional<MessagingMessage> startedBy;
    int tokenRequests = 0;
    int permissionRequests = 0;

    QCoro::Task<MessagingToken> requestToken() override
    {
        ++tokenRequests;
        // A copy: the task library moves from a non-local named in co_return.
        const MessagingToken given = answer;
        co_return given;
    }
    QCoro::Task<> requestPermission() override
    {
        ++permissionRequests;
        co_return;
    }
    QCoro::Task<> setForegroundPresentationOptions() override { co_return; }
    QCoro::Task<std::optional<MessagingMessage>> initialMessage() override
    {
        std::optional<MessagingMessage> first = std::exchange(startedBy, std::nullopt);
        co_return first;
    }
};

class RecordingAnalytics : public Analytics
{
public:
    QList<QPair<QString, QVariantMap>> events;
    QStringList userIds;

    QCoro::Task<> logEvent(QString name, QVariantMap parameters = {}) override
    {
        events.append({ name, parameters });
        co_return;
    }
    QCoro::Task<> setUserId(QString id) override
    {
        userIds.append(id);
        co_return;
    }
    QStringList eventNames() const
    {
        QStringList names;
        for (const auto &e : events)
            names.append(e.first);
        return names;
    }
};

class FakeAccountPicker : public AccountPicker
{
public:
    std::optional<AccountCredential> account; // none: the person cancels
    int picks = 0;

    QCoro::Task<std::optional<AccountCredential>> pick() override
    {
        ++picks;
        const std::optional<AccountCredential> given = account;
        co_return given;
    }
};

// A sign-in service: accepts the code or the credential the test names, then
// reports the user on its state stream as the real one does.
class FakeCredentialSignIn : public CredentialSignInProvider
{
public:
    std::optional<ProviderUser> user;
    std::optional<QString> token;
    QString acceptedCode = QStringLiteral("123456");
    std::optional<ProviderUser> signsInAs
        = ProviderUser { .uid = QStringLiteral("uid-1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    QString identityOnSignIn = QStringLiteral("identity-1");
    int signOuts = 0;

    std::optional<ProviderUser> currentUser() const override { return user; }
    QCoro::Task<std::optional<QString>> idToken() override { co_return user ? token : std::nullopt; }
    QCoro::Task<> signOut() override
    {
        ++signOuts;
        user.reset();
        Q_EMIT authStateChanged(std::nullopt);
        co_return;
    }
    QCoro::Task<bool> signInWithPhoneCode(QString, QString code) override
    {
        co_return accept(code == acceptedCode);
    }
    QCoro::Task<bool> signInWithAccountCredential(
        std::optional<QString> accessToken, std::optional<QString> idToken) override
    {
        co_return accept(accessToken.has_value() || idToken.has_value());
    }
    // The provider reports a user of its own accord (a restored identity).
    void report(std::optional<ProviderUser> who)
    {
        user = who;
        Q_EMIT authStateChanged(who);
    }

private:
    bool accept(bool ok)
    {
        if (!ok || !signsInAs)
            return false;
        token = identityOnSignIn;
        report(signsInAs);
        return true;
    }
};
