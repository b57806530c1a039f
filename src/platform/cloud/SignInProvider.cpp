/*
 * Refuses the phone sign-in and hands out no token; signing out still reports the signed-out state
 * to listeners.
 */
#include "platform/cloud/SignInProvider.h"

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

#include "moc_SignInProvider.cpp"
