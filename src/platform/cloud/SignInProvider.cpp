#include "platform/cloud/SignInProvider.h"

#include <QPointer>

namespace {
QPointer<SignInProvider> g_instance;
}

SignInProvider *SignInProvider::instance()
{
    return g_instance;
}
void SignInProvider::setInstance(SignInProvider *provider)
{
    g_instance = provider;
}

QCoro::Task<std::optional<QString>> NoSignInProvider::idToken()
{
    co_return std::nullopt;
}

QCoro::Task<> NoSignInProvider::signOut()
{
    Q_EMIT authStateChanged(std::nullopt);
    co_return;
}

QCoro::Task<bool> NoSignInProvider::signInWithPhoneCode(QString, QString)
{
    co_return false;
}
