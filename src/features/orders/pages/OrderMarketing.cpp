/*
 * Converts between typed marketing records and the JSON maps that the pickers work with. A kind
 * string is mapped to a record type, and templates for that type then read the hub's list or the
 * order list's filter and build maps from it. Picker and server rows go the other way through one
 * parsing step, ending in an order or in the hub. The page source knows the same kinds but awaits
 * its records from local pages.
 */
#include "features/orders/pages/OrderMarketing.h"

#include "controllers/DataController.h"
#include "controllers/data/OfflinePages.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "features/orders/controllers/OrderController.h"
#include "models/sales/Order.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "platform/Log.h"

#include <QDebug>

namespace {

// Without a shop id each record is kept. With one, say 7, a record whose embedded shop is 7
// passes, while one of shop 9 or with no shop at all is dropped.
template<class R> QVariantList marketingMaps(const QList<R> &records, std::optional<qint64> shopId)
{
    QVariantList out;
    for (const R &r : records)
        if (!shopId || (r.shop && r.shop->id == *shopId))
            out.append(r.toJson().toVariant());
    return out;
}

// Goes from variant to JSON text and then through the typed reader. A JsonError is logged and
// becomes an empty result, so callers decide whether to stop or skip; other exceptions pass
// through.
template<class R> std::optional<R> marketingRecordOf(const QVariant &row)
{
    try {
        return readJson<R>(Json::fromVariant(row).dump());
    } catch (const JsonError &e) {
        qCWarning(lcPages).noquote() << QStringLiteral("order form: a marketing row could not be read:")
                                     << e.what();
        return std::nullopt;
    }
}

// Calls `run` with a value of the kind's record type.
template<class F> auto byMarketingKind(const QString &kind, F &&run)
{
    // The empty record passed here carries only its type: callers take it with decltype and ignore
    // the value. Since the return type is deduced, `run` must return the same type for all four
    // records.
    if (kind == u"medium")
        return run(Medium {});
    if (kind == u"source")
        return run(Source {});
    if (kind == u"promotion")
        return run(Promotion {});
    // Whatever is not one of the three kinds above counts as a campaign, a misspelt kind included.
    // chosenName, chosenId and page end on the same fallback, so a new kind has to be added in
    // each of them.
    return run(Campaign {});
}

template<class R> void addToHub(DataController &hub, const R &record)
{
    if constexpr (std::is_same_v<R, Medium>)
        hub.addMedium(record);
    else if constexpr (std::is_same_v<R, Source>)
        hub.addSource(record);
    else if constexpr (std::is_same_v<R, Promotion>)
        hub.addPromotion(record);
    else
        hub.addCampaign(record);
}

template<class R> const QList<R> &hubRecords(const DataController &hub)
{
    auto &data = const_cast<DataController &>(hub);
    if constexpr (std::is_same_v<R, Medium>)
        return data.mediumList().records();
    else if constexpr (std::is_same_v<R, Source>)
        return data.sourceList().records();
    else if constexpr (std::is_same_v<R, Promotion>)
        return data.promotionList().records();
    else
        return data.campaignList().records();
}

template<class R> const QList<R> &filterOf(const OrderController &orders)
{
    if constexpr (std::is_same_v<R, Medium>)
        return orders.mediums;
    else if constexpr (std::is_same_v<R, Source>)
        return orders.sources;
    else if constexpr (std::is_same_v<R, Promotion>)
        return orders.promotions;
    else
        return orders.campaigns;
}

} // namespace

namespace orderMarketing {

// The comparison is exact, so "Medium" is refused. The other functions do not reject an unknown
// kind but treat it as a campaign, which makes this the place to find out beforehand.
bool isKind(const QString &kind)
{
    return kind == u"campaign" || kind == u"medium" || kind == u"source" || kind == u"promotion";
}

QVariantList items(const DataController &hub, const QString &kind, qint64 shopId)
{
    return byMarketingKind(kind, [&](auto none) {
        using R = decltype(none);
        return marketingMaps(hubRecords<R>(hub), shopId);
    });
}

QVariantList filterSelection(const OrderController &orders, const QString &kind)
{
    return byMarketingKind(kind, [&](auto none) {
        using R = decltype(none);
        // No shop id is passed, so a chosen record without an embedded shop still shows up in the
        // selection.
        return marketingMaps(filterOf<R>(orders), std::nullopt);
    });
}

// Reads the embedded record, not the id. An order with mediumId 12 but no medium record gives 12
// from chosenId and an empty name here.
QString chosenName(const Order &order, const QString &kind)
{
    if (kind == u"medium")
        return order.medium ? order.medium->name : QString();
    if (kind == u"source")
        return order.source ? order.source->name : QString();
    if (kind == u"promotion")
        return order.promotion ? order.promotion->name : QString();
    return order.campaign ? order.campaign->title : QString();
}

qint64 chosenId(const Order &order, const QString &kind)
{
    if (kind == u"medium")
        return order.mediumId;
    if (kind == u"source")
        return order.sourceId;
    if (kind == u"promotion")
        return order.promotionId;
    return order.campaignId;
}

bool choose(Order &order, const QString &kind, const QVariantMap &row)
{
    return byMarketingKind(kind, [&](auto none) {
        using R = decltype(none);
        // The row is parsed before the order is touched, so an unreadable row leaves the earlier
        // choice whole. Id and record are then set together, which keeps chosenId and chosenName
        // in agreement.
        const std::optional<R> record = marketingRecordOf<R>(row);
        if (!record)
            return false;
        if constexpr (std::is_same_v<R, Medium>) {
            order.mediumId = record->id;
            order.medium = *record;
        } else if constexpr (std::is_same_v<R, Source>) {
            order.sourceId = record->id;
            order.source = *record;
        } else if constexpr (std::is_same_v<R, Promotion>) {
            order.promotionId = record->id;
            order.promotion = *record;
        } else {
            order.campaignId = record->id;
            order.campaign = *record;
        }
        return true;
    });
}

void merge(DataController &hub, const QString &kind, const QVariantList &rows)
{
    byMarketingKind(kind, [&](auto none) {
        using R = decltype(none);
        // An unreadable row is skipped and the rest still go in: of three rows with a bad second
        // one, the first and third reach the hub.
        for (const QVariant &row : rows)
            if (const std::optional<R> record = marketingRecordOf<R>(row))
                addToHub(hub, *record);
        return 0;
    });
}

} // namespace orderMarketing

OrderMarketingSource::OrderMarketingSource(DataController *data, QString kind, qint64 shopId, QObject *parent)
    : LocalPageSource(parent)
    , m_data(data)
    , m_kind(std::move(kind))
    , m_shopId(shopId)
{
}

QCoro::Task<qint64> OrderMarketingSource::count(Pagination paging)
{
    // The lambda hands back the task without awaiting it. This works for all kinds because a count
    // has the same type whatever the record.
    auto counting = byMarketingKind(m_kind, [&](auto none) {
        using R = decltype(none);
        return hub::localPageSource<R>(m_data, m_shopId, {}).count(paging);
    });
    const qint64 n = co_await counting;
    co_return n;
}

QCoro::Task<QVariantList> OrderMarketingSource::page(Pagination paging)
{
    // Written out per kind because each task yields a list of another record type, which the
    // single deduced return type of byMarketingKind cannot hold.
    const QString kind = m_kind;
    if (kind == u"medium") {
        auto finding = hub::localPageSource<Medium>(m_data, m_shopId, {}).items(paging);
        const QList<Medium> rows = co_await finding;
        // The shop id already went to the page source above, so the rows are turned into maps
        // without a second shop filter.
        co_return marketingMaps(rows, std::nullopt);
    }
    if (kind == u"source") {
        auto finding = hub::localPageSource<Source>(m_data, m_shopId, {}).items(paging);
        const QList<Source> rows = co_await finding;
        co_return marketingMaps(rows, std::nullopt);
    }
    if (kind == u"promotion") {
        auto finding = hub::localPageSource<Promotion>(m_data, m_shopId, {}).items(paging);
        const QList<Promotion> rows = co_await finding;
        co_return marketingMaps(rows, std::nullopt);
    }
    auto finding = hub::localPageSource<Campaign>(m_data, m_shopId, {}).items(paging);
    const QList<Campaign> rows = co_await finding;
    co_return marketingMaps(rows, std::nullopt);
}

#include "moc_OrderMarketing.cpp"
