/*
 * Coroutines of ShopController that fetch the service's own shop, submit the current shop for
 * verification and share a shop, with plain methods that start them through startDetached. A
 * coroutine that touches the controller after an await first takes a QPointer to it and checks
 * that once resumed, since the controller may be gone by then. Results reach the rest of the
 * program through members, listener notifications and signals rather than through the detached
 * return values.
 */
#include "controllers/shop/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopControllerState.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "providers/ShopProvider.h"
#include "providers/ViewProvider.h"

#include <QPointer>

#include <algorithm>

namespace {

// The service's own shop, whose contact channels the support blocks show.
constexpr qint64 kQuorvelShopId = 1;

} // namespace

// An empty result means that a request is already under way or that this one failed, so a caller
// must not read it as "no such shop". After one success the kept shop is answered without asking
// the server again.
QCoro::Task<std::optional<Shop>> ShopController::getQuorvel()
{
    std::optional<Shop> out;
    if (m_supportShopFetched) {
        out = m_supportShop;
        co_return out;
    }
    // One request at a time: a second block shown before the reply asks
    // nothing and hears of the shop through supportShopChanged.
    if (m_supportShopLoading)
        co_return out;
    // Set before the await, so that a second call made during the wait sees it, and cleared before
    // the reply is judged; otherwise a failed request would block later ones.
    m_supportShopLoading = true;
    QPointer<ShopController> self(this);
    auto request = m_uses.shopProvider->getShop(kQuorvelShopId);
    const ApiResult<Shop> result = co_await request;
    if (!self)
        co_return out;
    m_supportShopLoading = false;
    // A failed request leaves the shop restored at start, and the next
    // block asks again.
    if (!result.ok())
        co_return out;
    // Only a success sets this. The shop is stored before the signal, so that a listener that
    // calls back in gets the new one at once.
    m_supportShopFetched = true;
    m_supportShop = *result;
    keepServiceShop();
    Q_EMIT supportShopChanged();
    out = m_supportShop;
    co_return out;
}

void ShopController::loadQuorvel()
{
    startDetached(getQuorvel(), QStringLiteral("Loading the support shop"));
}

// A shopId of 1 or more is recorded as given. Anything lower, such as 0, falls back to the current
// shop, and then nothing is sent when that has no id yet or when the person can edit it, which
// keeps owners' own clicks out.
void ShopController::contactClick(const QString &type, double shopId)
{
    qint64 id = qint64(shopId);
    if (id < 1) {
        if (m_currentShop.id < 1 || m_currentShop.canEdit())
            return;
        id = m_currentShop.id;
    }
    Json view = Json::object();
    view.set(u"type", Json(type));
    view.set(u"id", Json(QString::number(id)));
    startDetached(m_uses.views->postView(std::move(view)), QStringLiteral("Recording a contact click"));
}

// The referer is taken by value because the coroutine outlives the call: submitVerification passes
// the temporary made by toUpper().
QCoro::Task<bool> ShopController::verify(QString referer)
{
    MessageService *messages = m_uses.messages;
    if (m_currentShop.id == 0) {
        messages->showError(tr_("Please save your shop."));
        co_return false;
    }
    notifyListeners();
    QPointer<ShopController> self(this);
    LoaderHandle loader = messages->showLoader(true);
    Json body = Json::object();
    body.set(u"referer", Json(referer));
    auto request = m_uses.shopProvider->verifyShop(m_currentShop.id, std::move(body));
    const ApiResult<Shop> reply = co_await request;
    // Closed before the check of self, so that the loader goes away even when the controller did
    // not outlive the request.
    loader.close();
    if (!self)
        co_return false;
    if (!reply.ok()) {
        messages->showError(reply.errorMessage());
        co_return false;
    }
    const Shop verified = *reply;
    setCurrentShop(verified);
    // A fetch of the shop on its way holds it as it stood before.
    ShopSaves::note(this, verified.id);
    messages->showSuccess(tr_("Shop submitted for verification successfully"));
    // Where the shop is held already; nothing is added.
    for (Shop &known : m_knownShops)
        if (known.id == verified.id)
            known = verified;
    keepShops();
    // The account's list is only refreshed: a shop that is not among the person's own is not added
    // to it.
    if (AuthController *auth = authController()) {
        const QList<Shop> &mine = auth->shops();
        if (std::any_of(mine.begin(), mine.end(), [&](const Shop &s) { return s.id == verified.id; }))
            auth->addShop(verified);
    }
    notifyListeners();
    co_return true;
}

void ShopController::submitVerification(const QString &referer)
{
    startDetached(
        verify(referer.toUpper()), QStringLiteral("Submitting the shop for verification"), TellUser::Yes);
}

// ---------------------------------------------------------------- sharing

QString ShopController::shareLink(const Shop &shop) const
{
    // The language source may be unset or give an empty text; both end in "en". Shop 42 read in
    // "fr" gives a path and query of "/shops/42?&l=fr".
    const QString language = m_sharing.language ? m_sharing.language() : QString();
    return QStringLiteral("https://") + m_sharing.webHost + QStringLiteral("/shops/")
        + QString::number(shop.id) + QStringLiteral("?&l=")
        + (language.isEmpty() ? QStringLiteral("en") : language);
}

// Shop is copied into the coroutine, as the reference share() receives may end before the link is
// built. Without a link builder the long link is what gets shared.
QCoro::Task<QString> ShopController::shareShop(Shop shop)
{
    QPointer<ShopController> self(this);
    const QString longLink = shareLink(shop);
    QString link = longLink;
    if (m_sharing.buildLink) {
        const QString title
            = tr_(QStringLiteral("@title on Quorvel"), { { QStringLiteral("title"), shop.title } });
        // The long link is shared as it stands: no short one is asked for.
        auto building = m_sharing.buildLink(shop.description, shop.getPhotoUrl(), title, longLink, false);
        link = co_await building;
    }
    // The link is still returned when the controller is gone; only the signal is dropped.
    if (self)
        Q_EMIT shareRequested(link,
            tr_(QStringLiteral("Hi!, *@title* will make your wish come through on QuorVel >>> @link"),
                { { QStringLiteral("title"), shop.title }, { QStringLiteral("link"), link } }));
    co_return link;
}

void ShopController::share(const Shop &shop)
{
    startDetached(shareShop(shop), QStringLiteral("Sharing a shop"));
}
