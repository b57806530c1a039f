/*
 * Runs a print station: it loads the shop and the user's staff record, trades a messaging token
 * for a pairing code and counts that code down. Setting the shop id starts open, which ends in
 * requestCode; a spent code leads from tick back to requestCode. The ShopController holds the id
 * of the shop whose print requests are taken, and goLive is the one place here that writes it. The
 * waits can outlast the station or its shop, so the coroutines check for that before they go on.
 */
#include "features/shop/pages/PrintStation.h"

#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/Messaging.h"
#include "providers/HomeProvider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// The server's answer to a code request.
struct PairingCode
{
    QString code;
    // An answer that is no object gives an empty code, which requestCode reports as an error.
    static PairingCode fromJson(const JsonIn &in) { return { in.isObject() ? in.text(u"code") : QString() }; }
};

PrintStation::Dependencies &defaults()
{
    static PrintStation::Dependencies uses;
    return uses;
}

} // namespace

void PrintStation::setDefaults(Dependencies uses)
{
    defaults() = uses;
}

// The defaults are copied when the station is made, so a later setDefaults does not reach stations
// that already exist.
PrintStation::PrintStation(QObject *parent)
    : PrintStation(defaults(), parent)
{
}

PrintStation::PrintStation(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(uses)
{
    required(m_uses.shops, "PrintStation::shops");
    required(m_uses.messages, "PrintStation::messages");
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &PrintStation::tick);
}

// Without this the controller would go on naming this shop after its station is gone.
PrintStation::~PrintStation()
{
    goLive(false);
}

// QML calls this before it sets the properties, so the provider is in place when shopId starts the
// first code request. A provider passed in is kept.
void PrintStation::classBegin()
{
    if (!m_uses.home)
        m_uses.home = ProgramServices::of(this).find<HomeProvider>();
}

ShopController *PrintStation::shops() const
{
    return m_uses.shops;
}

void PrintStation::goLive(bool live)
{
    ShopController *controller = shops();
    if (!controller)
        return;
    // Going off clears the controller's shop only if it is still this station's. Another station
    // may have put its own shop there, and that one must stay.
    if (live)
        controller->setPrintStationShop(m_shopId);
    else if (controller->printStationShop() == m_shopId)
        controller->setPrintStationShop(0);
}

void PrintStation::setShopId(int id)
{
    if (id == m_shopId)
        return;
    // Has to run before m_shopId changes, since goLive compares the controller's shop with the old
    // id.
    goLive(false);
    m_shopId = id;
    m_code.clear();
    m_counting = false;
    m_clock.stop();
    Q_EMIT changed();
    startDetached(open(id), u"Opening the print station"_s);
}

QCoro::Task<> PrintStation::open(qint64 shopId)
{
    QPointer<PrintStation> self(this);
    QPointer<ShopController> controller(shops());
    if (!controller)
        co_return;
    // The route's shop, not whichever shop happens to be current.
    QCoro::Task<std::optional<Shop>> asking = controller->getShop(QString::number(shopId));
    const std::optional<Shop> shop = co_await std::move(asking);
    // During the wait the station may be destroyed or given another shop; in the second case the
    // newer open carries on and this one stops. The same test follows the next wait.
    if (!self || !controller || self->m_shopId != shopId)
        co_return;
    if (shop && shop->id == shopId)
        self->m_shop = *shop;
    // Awaited before the first code request, because requestCode begins by asking isStaffOf for
    // this shop.
    QCoro::Task<> member = controller->loadAdmin(shopId);
    co_await std::move(member);
    if (!self || !controller || self->m_shopId != shopId)
        co_return;
    Q_EMIT self->changed();
    QCoro::Task<> first = self->requestCode();
    co_await std::move(first);
}

void PrintStation::reload()
{
    startDetached(requestCode(), u"Asking for a print code"_s);
}

QCoro::Task<> PrintStation::requestCode()
{
    QPointer<PrintStation> self(this);
    // The id is fixed for the whole request, so an answer that arrives after a change of shop can
    // be told apart and dropped.
    const qint64 shopId = m_shopId;
    ShopController *controller = shops();
    if (shopId < 1 || !controller || !controller->isStaffOf(shopId)) {
        m_loading = false;
        m_message = tr_("Only the staff of this shop can print here.");
        Q_EMIT changed();
        co_return;
    }
    m_loading = true;
    m_message.clear();
    Q_EMIT changed();
    Messaging *messaging = m_uses.messaging;
    std::optional<QString> token;
    if (messaging) {
        QCoro::Task<MessagingToken> asking = messaging->requestToken();
        const MessagingToken got = co_await std::move(asking);
        if (!self)
            co_return;
        // A failed, missing or empty token all leave `token` unset and end in the same message.
        if (!got.failed && got.token && !got.token->isEmpty())
            token = got.token;
    }
    if (!token) {
        m_loading = false;
        m_message = tr_("This machine cannot receive print requests: push messages are not set up.");
        Q_EMIT changed();
        co_return;
    }
    Json body = Json::object();
    body.set(u"shop_id", Json(QString::number(shopId)));
    body.set(u"token", Json(*token));
    // Without a provider the reply stays as constructed and goes through the error branch below.
    ApiResult<PairingCode> reply;
    if (HomeProvider *home = m_uses.home) {
        auto sending = home->printCode<PairingCode>(std::move(body));
        reply = co_await sending;
    }
    if (!self || self->m_shopId != shopId)
        co_return;
    m_loading = false;
    if (!reply.ok()) {
        // An error from the server is shown through the message service, while an unreachable
        // server is a lasting state and goes into the page's own message.
        if (!reply.offline())
            m_uses.messages->showError(reply.errorMessage(u"Error setting up the print page"_s));
        else
            m_message = tr_("The server cannot be reached.");
        Q_EMIT changed();
        co_return;
    }
    if (reply->code.isEmpty()) {
        // Nothing to pair with: no picture, no countdown, nothing taken.
        m_uses.messages->showError(tr_("Error setting up the print page"));
        Q_EMIT changed();
        co_return;
    }
    // The station goes live only here, once a code that is not empty has arrived.
    m_code = reply->code;
    m_remaining = kLifetime;
    m_counting = true;
    goLive(true);
    // When ownClock is false the owner calls tick() itself; start() on a running clock begins its
    // second anew.
    if (m_uses.ownClock)
        m_clock.start();
    Q_EMIT changed();
}

void PrintStation::tick()
{
    if (!m_counting)
        return;
    // Starting at 120, the 120th tick brings the count to 0 and the next one enters this branch.
    // Counting stops first, so further ticks do nothing until requestCode has a new code.
    if (m_remaining < 1) {
        // The code is spent: no print request is taken until the next one.
        m_counting = false;
        m_clock.stop();
        goLive(false);
        startDetached(requestCode(), u"Renewing the print code"_s);
        return;
    }
    --m_remaining;
    Q_EMIT changed();
}

#include "moc_PrintStation.cpp"
