/*
 * Asks the server for one page of promotions and holds its rows for the strip. `load` starts
 * `fetch` detached, `fetch` sends what `query` builds, and `changed` is emitted before the request
 * and after the answer so that views read `loading` and `promotions` again. Nothing waits for the
 * fetch, so it may outlive the object; the shared flag cleared by the destructor tells it so.
 */
#include "features/promotions/pages/FlashSales.h"

#include "core/format/Format.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "platform/Log.h"
#include "providers/Provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

FlashSales::FlashSales(QObject *parent)
    : QObject(parent)
{
}

FlashSales::~FlashSales()
{
    *m_alive = false;
}

QVariantList FlashSales::promotions() const
{
    QVariantList out;
    for (const Promotion &p : m_rows)
        out.append(QVariant::fromValue(p));
    return out;
}

Json FlashSales::query() const
{
    Json query = Json::object();
    const std::pair<const char16_t *, QString> paging[]
        = { { u"id", u"0"_s }, { u"per_page", u"10"_s }, { u"shop_id", u"0"_s }, { u"to", u"1"_s },
              { u"total", u"0"_s }, { u"page", u"1"_s }, { u"current_page", u"0"_s }, { u"term", QString() },
              { u"order_by", u"id"_s }, { u"direction", u"DESC"_s }, { u"my", u"false"_s } };
    for (const auto &[key, value] : paging)
        query.set(QStringView(key), Json(value));
    // `shop` is sent only for a shop above 0: shop 7 sets both `shop` and `shop_id` to "7", while
    // 0 leaves `shop_id` at "0".
    if (m_shopId > 0) {
        query.set(u"shop", Json(QString::number(m_shopId)));
        query.set(u"shop_id", Json(QString::number(m_shopId)));
    }
    for (const char16_t *key : { u"simple", u"current", u"active", u"has_children" })
        query.set(QStringView(key), Json(u"1"_s));
    return query;
}

void FlashSales::load()
{
    startDetached(fetch(), u"promotions: loading the flash-sale strip"_s);
}

QCoro::Task<> FlashSales::fetch()
{
    // The copy keeps the flag itself alive in the coroutine, so it can be read after the await
    // even when the object is gone. No member may be touched between the await and that check.
    const std::shared_ptr<bool> alive = m_alive;
    m_loading = true;
    Q_EMIT changed();
    const Json payload = query();
    auto fetching
        = Provider::fetch<Page<Promotion>>(endpoints::promotion::getPromotions, { .payload = payload });
    const ApiResult<Page<Promotion>> result = co_await fetching;
    if (!*alive)
        co_return;
    m_loading = false;
    if (result.ok()) {
        m_rows = result.value().data;
        // A promotion of another shop, should the server send one, is not
        // this shop's to show.
        if (m_shopId > 0)
            m_rows.removeIf([this](const Promotion &p) { return p.shopId != m_shopId && p.shopId != 0; });
        qCDebug(lcPages).noquote() << u"promotion loaded"_s << m_rows.size();
    }
    Q_EMIT changed();
}

QString FlashSales::badgeOf(const Promotion &promotion) const
{
    if (promotion.reductionType != u"percentage")
        return {};
    // A percentage below 0 is raised to 0 before it is formatted.
    return formatReduction(std::max(0.0, promotion.getReductionPercentage()));
}

#include "moc_FlashSales.cpp"
