/*
 * Reads the referral figures from the session's user at each call, keeping no copy, and relays the
 * session's change signal as `changed`. Without a session they read 0.
 */
#include "widgets/tiles/ReferralFigures.h"

#include "controllers/AuthController.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"

ReferralFigures::ReferralFigures(QObject *parent)
    : QObject(parent)
{
}

void ReferralFigures::classBegin()
{
    // A session set earlier is kept.
    if (!m_session)
        setSession(ProgramServices::of(this).find<AuthController>());
}

void ReferralFigures::setSession(AuthController *session)
{
    if (m_session == session)
        return;
    // Without this, the previous session would go on triggering `changed`.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session)
        connect(m_session, &AuthController::sessionChanged, this, &ReferralFigures::changed);
    // Also sent for a null session, since the figures then drop to 0.
    Q_EMIT changed();
}

double ReferralFigures::total() const
{
    return m_session ? double(m_session->user().totalReferrals) : 0;
}

double ReferralFigures::revenue() const
{
    return m_session ? m_session->user().referralRevenue : 0;
}

double ReferralFigures::balance() const
{
    return m_session ? m_session->user().referralBalance : 0;
}

#include "moc_ReferralFigures.cpp"
