/*
 * Fetches a shop's running promotions page by page, gathers them in m_rows and shows those whose
 * name holds the search term. A request starts in load() or more() and runs in fetch(), which
 * merges the reply into m_rows and lets show() rebuild the visible list. m_turn ties each request
 * to the start it belongs to, so a reply from before a shop change or a reload is dropped. Setting
 * the shop or the term sends nothing by itself; load() has to follow to ask the server.
 */
#include "features/promotions/pages/PublicPromotions.h"

#include "controllers/workflow/DateText.h"
#include "core/Upsert.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "platform/Log.h"
#include "providers/Provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

Pagination firstPage(qint64 shopId, const QString &term)
{
    Pagination paging;
    paging.perPage = PublicPromotions::perPage;
    paging.orderBy = u"updated_at"_s;
    paging.term = term;
    paging.shopId = shopId;
    return paging;
}

} // namespace

PublicPromotions::PublicPromotions(QObject *parent)
    : QObject(parent)
    , m_shown([](const Promotion &p) { return p.id; })
{
}

// A fetch still waiting holds its own share of this flag and returns without touching the
// destroyed object.
PublicPromotions::~PublicPromotions()
{
    *m_alive = false;
}

void PublicPromotions::setShopId(int shopId)
{
    if (shopId == m_shopId)
        return;
    m_shopId = shopId;
    m_rows.clear();
    m_asked = false;
    ++m_turn;
    m_loading = false;
    m_paging = firstPage(m_shopId, m_term);
    show();
    Q_EMIT changed();
}

void PublicPromotions::setSearchTerm(const QString &term)
{
    if (term == m_term)
        return;
    // The paging keeps the term of the last fresh start, so more() goes on with that search until
    // load() is called.
    m_term = term;
    show();
    Q_EMIT changed();
}

Json PublicPromotions::query() const
{
    Json query = m_paging.toJson();
    const QString shop = QString::number(m_shopId);
    query.set(u"api", Json(u"true"_s));
    query.set(u"shop", Json(shop));
    query.set(u"shop_id", Json(shop));
    query.set(u"active", Json(u"1"_s));
    query.set(u"has_children", Json(u"1"_s));
    if (m_filterByDate) {
        query.set(u"date_start", Json(DateText::of(m_dateStart)));
        query.set(u"date_end", Json(DateText::of(m_dateEnd)));
    }
    return query;
}

void PublicPromotions::load()
{
    // The new turn disowns any fetch under way, which then never clears m_loading itself; it is
    // cleared here instead.
    ++m_turn;
    m_loading = false;
    m_paging = firstPage(m_shopId, m_term);
    startDetached(fetch(m_turn), u"promotions: loading a shop's running promotions"_s);
}

void PublicPromotions::reset()
{
    m_rows.clear();
    m_filterByDate = false;
    show();
    Q_EMIT changed();
    load();
}

void PublicPromotions::more()
{
    if (m_loading || m_paging.to == 0)
        return;
    startDetached(fetch(m_turn), u"promotions: loading more of a shop's promotions"_s);
}

QCoro::Task<> PublicPromotions::fetch(quint64 turn)
{
    if (m_shopId < 1)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    m_loading = true;
    Q_EMIT changed();
    const Json payload = query();
    auto fetching
        = Provider::fetch<Page<Promotion>>(endpoints::promotion::getPromotions, { .payload = payload });
    const ApiResult<Page<Promotion>> result = co_await fetching;
    // The flag is tested first, because m_turn can't be read once the object is gone.
    if (!*alive || turn != m_turn)
        co_return;
    m_loading = false;
    if (!result.ok()) {
        qCDebug(lcPages).noquote() << u"promotions: the shop's page refused:"_s
                                   << result.refusal().bodyExcerpt();
        Q_EMIT changed();
        co_return;
    }
    const Page<Promotion> &page = result.value();
    m_asked = true;
    if (page.meta) {
        // The reply's paging replaces ours whole, so the term and shop are put back for the next
        // page's query.
        const QString term = m_paging.term;
        m_paging = *page.meta;
        m_paging.term = term;
        m_paging.shopId = m_shopId;
    } else {
        // Without paging in the reply there is no next page to name, and zero makes more() return
        // early.
        m_paging.to = 0;
    }
    // A promotion of another shop, should the server send one, is not this
    // shop's to show.
    for (const Promotion &p : page.data)
        if (p.shopId == m_shopId || p.shopId == 0)
            upsertById(m_rows, p);
    show();
    Q_EMIT changed();
}

void PublicPromotions::show()
{
    const QString term = m_term.trimmed();
    if (term.isEmpty()) {
        m_shown.assign(m_rows);
        return;
    }
    QList<Promotion> matching;
    for (const Promotion &p : std::as_const(m_rows))
        if (p.name.contains(term, Qt::CaseInsensitive))
            matching.append(p);
    m_shown.assign(matching);
}

#include "moc_PublicPromotions.cpp"
