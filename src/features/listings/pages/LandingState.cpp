/*
 * Remembers in a key-value container that the landing page was swiped, and works out the banner
 * address, the wait for the next one and the way into the shop form. The flag is read once on
 * construction; after that markSwiped changes the member and the container together. The banner
 * methods need no object, while createShop looks up its services at each call.
 */
#include "features/listings/pages/LandingState.h"

#include "controllers/AuthController.h"
#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/ViewProvider.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QTime>

namespace {
const QString kContainer = QStringLiteral("feeds");
const QString kKey = QStringLiteral("landingSwiped");
} // namespace

LandingState::LandingState(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_swiped(storedBool(box, kKey))
{
}

LandingState *LandingState::create(QQmlEngine *engine, QJSEngine *)
{
    // Without a store the container is null and markSwiped skips its write, so the flag lasts just
    // as long as the object.
    KvStore *store = BaseService::environment().store;
    return new LandingState(store ? store->open(kContainer) : nullptr, engine);
}

void LandingState::markSwiped()
{
    // The flag turns true once, so repeated swipes neither write again nor signal.
    if (m_swiped)
        return;
    m_swiped = true;
    if (m_box)
        m_box->write(kKey, QByteArrayLiteral("true"));
    Q_EMIT swipedChanged();
}

QString LandingState::bannerAddress(const QDateTime &at)
{
    const QDate day = at.date();
    return BaseService::currentBaseUrl().toString() + QStringLiteral("/images/home/")
        + QString::number(day.year()) + u'-' + QString::number(day.month()) + u'-'
        + QString::number(day.day()) + QString::number(at.time().hour());
}

int LandingState::msToNextHour(const QDateTime &at)
{
    const QTime t = at.time();
    // For a valid time the result is never 0: at 9:59:30.250 it is 3600000 - 3570250 = 29750, and
    // on the full hour it is 3600000.
    return 3600 * 1000 - ((t.minute() * 60 + t.second()) * 1000 + t.msec());
}

void LandingState::createShop()
{
    const ProgramServices &services = ProgramServices::of(this);
    AuthController *auth = services.find<AuthController>();
    if (!auth || !auth->isLogged()) {
        Navigation::back();
        if (auth) {
            // The source is set before the navigation below, so it is in place when the sign-in
            // opens.
            auth->setSource(QStringLiteral("create-shop"));
            auth->notifyListeners();
        }
        Navigation::to(QStringLiteral("/onboarding?&hideLeading=1"));
        return;
    }
    Json body = Json::object();
    body.set(u"type", Json(QStringLiteral("create-shop-home")));
    body.set(u"id", Json(QString()));
    // The view is recorded in the background, so neither a missing provider nor a slow reply holds
    // up the shop form.
    if (ViewProvider *views = services.find<ViewProvider>())
        startDetached(views->postView(body), QStringLiteral("Recording a view"));
    else
        qCWarning(lcPages).noquote() << QStringLiteral("Recording a view failed: no server");
    Navigation::to(QStringLiteral("/create-shop?&source=create-shop"));
}

#include "moc_LandingState.cpp"
