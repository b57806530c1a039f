#include "features/lensora/LensoraApp.h"

#include "controllers/AuthController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "features/feeds/controllers/FeedController.h"
#include "models/people/User.h"

LensoraApp::LensoraApp(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_auth(dependencies.auth)
    , m_feed(dependencies.feed)
    , m_messages(dependencies.messages)
{
    if (m_auth) {
        connect(m_auth, &AuthController::sessionChanged, this, &LensoraApp::entryChanged);
        connect(m_auth, &AuthController::profileChanged, this, &LensoraApp::entryChanged);
    }
}

bool LensoraApp::eligible(const User &user)
{
    return user.totalPurchases >= 1 || user.lensoraer >= 2;
}

QString LensoraApp::entryOf(bool signedIn, const User &user)
{
    if (!signedIn)
        return QStringLiteral("signin");
    return eligible(user) ? QStringLiteral("photo") : QStringLiteral("access");
}

QString LensoraApp::entry() const
{
    return m_auth ? entryOf(m_auth->isLogged(), m_auth->user()) : QStringLiteral("signin");
}

void LensoraApp::search(const Photo &photo)
{
    if (!m_auth || !m_auth->isLogged()) {
        if (m_messages)
            m_messages->showError(
                tr_(QStringLiteral("Please Signup or Login to continue using the Lensora")));
        return;
    }
    if (!eligible(m_auth->user())) {
        if (m_messages)
            m_messages->showError(
                tr_(QStringLiteral("Please make a purchase to get unlimited access to Lensora")));
        return;
    }
    m_auth->setImageSearchCount(m_auth->imageSearchCount() + 1);
    if (m_feed) {
        m_feed->setSelectedCategories({});
        m_feed->searchByPhoto(photo);
    }
}

void LensoraApp::searchCode(const QString &code)
{
    if (m_feed)
        m_feed->searchByCode(code);
}

void LensoraApp::acceptTerms()
{
    if (!m_auth)
        return;
    m_auth->setLensoraTerms(true);
    m_auth->notifyListeners();
}

#include "moc_LensoraApp.cpp"
