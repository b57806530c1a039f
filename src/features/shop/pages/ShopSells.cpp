/*
 * Fetches one page of a shop's offers into a row model that exists from construction. The shop,
 * section and type must be set before the load, because the request reads them once and later
 * changes only notify the view. Success and failure both end the loading state, a failure with no
 * rows added.
 */
#include "features/shop/pages/ShopSells.h"

#include "core/messages/Detached.h"
#include "features/listings/controllers/SellController.h"
#include "models/shop/Pagination.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

ShopSells::ShopSells(QObject *parent)
    : QObject(parent)
    , m_rows(std::make_unique<RecordListModel<Sell>>([](const Sell &s) { return s.id; }))
{
    m_rows->setLoading(true);
}

ShopSells::~ShopSells() = default;

void ShopSells::classBegin()
{
    m_server = ProgramServices::of(this).find<SellProvider>();
}

void ShopSells::setShopId(int id)
{
    if (id == m_shopId)
        return;
    m_shopId = id;
    Q_EMIT changed();
}

void ShopSells::setSection(const QString &section)
{
    if (section == m_section)
        return;
    m_section = section;
    Q_EMIT changed();
}

void ShopSells::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT changed();
}

RecordListModelBase *ShopSells::rows() const
{
    return m_rows.get();
}

const QList<Sell> &ShopSells::records() const
{
    return m_rows->records();
}

Json ShopSells::query(qint64 shopId, const QString &section, const QString &type)
{
    Pagination paging;
    paging.perPage = 20;
    Json query = paging.toJson();
    const Json id(QString::number(shopId));
    query.set(u"section", Json(section));
    // The newest section sends its own flag and ignores the type; other sections send the type
    // when there is one.
    if (section == u"new")
        query.set(u"new", Json(u"1"_s));
    query.set(u"shop", id);
    query.set(u"shop_id", id);
    if (section != u"new" && !type.isEmpty())
        query.set(u"type", Json(type));
    return query;
}

QCoro::Task<> ShopSells::fetch()
{
    if (m_asked)
        co_return;
    // Set before the wait, so a second call while the request is out returns at once. It stays set
    // after a failure as well.
    m_asked = true;
    QPointer<ShopSells> self(this);
    // Without a server, no answer: the section ends empty, as on a refusal.
    ApiResult<Page<Sell>> reply;
    if (SellProvider *server = m_server) {
        auto asking = server->getSells(query(m_shopId, m_section, m_type));
        reply = co_await asking;
    }
    // The section may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self)
        co_return;
    m_loading = false;
    m_rows->setLoading(false);
    if (reply.ok()) {
        QList<Sell> rows = reply->data;
        // Done on the whole list first, so that the rows enter the model already completed.
        SellController::fillCurrency(rows);
        for (const Sell &row : rows)
            m_rows->upsert(row);
    } else {
        qCDebug(lcPages).noquote() << "error getting" << m_section << "offers of shop" << m_shopId;
    }
    Q_EMIT changed();
}

void ShopSells::load()
{
    startDetached(fetch(), u"Loading a shop's offers"_s);
}

#include "moc_ShopSells.cpp"
