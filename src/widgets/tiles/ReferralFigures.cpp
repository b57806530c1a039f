#include "widgets/tiles/ReferralFigures.h"

#include "controllers/AuthController.h"
#include "models/User.h"

ReferralFigures::ReferralFigures(QObject *parent)
    : QObject(parent)
{
    if (AuthController *session = AuthController::instance())
        connect(session, &AuthController::sessionChanged, this, &ReferralFigures::changed);
}

double ReferralFigures::total() const
{
    const AuthController *session = AuthController::instance();
    return session ? double(session->user().totalReferrals) : 0;
}

double ReferralFigures::revenue() const
{
    const AuthController *session = AuthController::instance();
    return session ? session->user().referralRevenue : 0;
}

double ReferralFigures::balance() const
{
    const AuthController *session = AuthController::instance();
    return session ? session->user().referralBalance : 0;
}
