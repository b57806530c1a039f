#include "controllers/ShopController.h"

#include "core/messages/Detached.h"
#include "providers/ShopProvider.h"
#include "providers/ViewProvider.h"

#include <QPointer>

namespace {

// The service's own shop, whose contact channels the support blocks show.
constexpr qint64 kQuorvelShopId = 1;

} // namespace

QCoro::Task<std::optional<Shop>> ShopController::getQuorvel()
{
    if (m_supportShopFetched) {
        std::optional<Shop> held;
        if (m_supportShop.id > 0)
            held = m_supportShop;
        co_return held;
    }
    // Marked at once: a second block shown before the reply asks nothing and
    // hears of the shop through supportShopChanged.
    m_supportShopFetched = true;
    QPointer<ShopController> self(this);
    auto request = ShopProvider::instance().getShop(kQuorvelShopId);
    const ApiResult<Shop> result = co_await request;
    std::optional<Shop> fetched;
    if (!result.ok())
        co_return fetched;
    fetched = *result;
    if (self) {
        self->m_supportShop = *fetched;
        Q_EMIT self->supportShopChanged();
    }
    co_return fetched;
}

void ShopController::loadQuorvel()
{
    startDetached(getQuorvel(), QStringLiteral("Loading the support shop"));
}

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
    startDetached(ViewProvider::instance().postView(std::move(view)), QStringLiteral("Recording a contact click"));
}
