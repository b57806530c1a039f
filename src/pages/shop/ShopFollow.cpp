/*
 * Keeps one shop's follow state and count, and flips them only once the server has answered with a
 * Follow. setShop() starts from the shop record and corrects it with the follows taken earlier in
 * this run; toggle() sends the opposite state and records an accepted one for later toggles.
 * m_busy lets one request run at a time per object.
 */
#include "pages/shop/ShopFollow.h"

#include "controllers/AuthController.h"
#include "models/Follow.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"

#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The follows the server took in this run, by shop id: a toggle made again
// (its view rebuilt) shows them rather than the shop record's older state.
QHash<qint64, bool> &shopFollowsTaken()
{
    static QHash<qint64, bool> taken;
    return taken;
}

} // namespace

ShopFollow::ShopFollow(QObject *parent)
    : ShopFollow(nullptr, parent)
{
}

ShopFollow::ShopFollow(AuthController *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

void ShopFollow::setShop(const Shop &shop)
{
    // The same shop set again keeps the state shown, which may be newer than the record's.
    if (shop.id == m_shop.id && m_shop.id != 0)
        return;
    m_shop = shop;
    m_following = shop.followed != 0;
    m_count = shop.followsCount;
    // A record with 10 follows and not followed, but taken as followed in this run, shows as
    // followed with 11.
    if (const auto taken = shopFollowsTaken().constFind(shop.id); shop.id > 0 && taken != shopFollowsTaken().cend()
        && *taken != m_following) {
        m_count = std::max<qint64>(0, m_count + (*taken ? 1 : -1));
        m_following = *taken;
    }
    Q_EMIT changed();
}

void ShopFollow::toggle()
{
    AuthController *session = m_session ? m_session : AuthController::instance();
    if (!session || !session->isLogged()) {
        Navigation::to(u"/onboarding?&hideLeading=1"_s);
        Q_EMIT signInOpened();
        return;
    }
    if (m_busy || m_shop.id < 1)
        return;
    m_busy = true;
    Q_EMIT changed();
    const bool wanted = !m_following;
    // The lambda captures nothing because it is destroyed when toggle() returns, while the
    // coroutine runs on; its arguments are kept with the coroutine.
    auto run = [](QPointer<ShopFollow> self, QPointer<AuthController> session, qint64 shopId,
                   bool wanted) -> QCoro::Task<> {
        std::optional<std::variant<Follow, bool>> answer;
        if (session) {
            auto posting = session->follow(shopId, wanted ? u"1"_s : u"0"_s, u"shop"_s);
            answer = co_await posting;
        }
        // A bool answer, or none because the session is gone, counts as not taken.
        const bool taken = answer && std::holds_alternative<Follow>(*answer);
        // Recorded before the check on `self`, so a toggle built later knows of it even if this
        // one was destroyed.
        if (taken)
            shopFollowsTaken().insert(shopId, wanted);
        if (!self)
            co_return;
        self->m_busy = false;
        // The object may show another shop by now, whose state and count must stay untouched.
        if (self->m_shop.id == shopId && taken) {
            self->m_following = wanted;
            self->m_count = std::max<qint64>(0, self->m_count + (wanted ? 1 : -1));
        }
        Q_EMIT self->changed();
    };
    startDetached(run(QPointer<ShopFollow>(this), QPointer<AuthController>(session), m_shop.id, wanted),
        u"Following a shop"_s);
}
