/*
 * Shows the top categories already held by the listing controller, then adds those of one server
 * page. classBegin() has to run before load(), as it finds the provider that load() asks.
 */
#include "features/feeds/pages/InterestCategories.h"

#include "core/messages/Detached.h"
#include "features/listings/controllers/SellController.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"

#include <QPointer>

namespace {

// Taking the filters from dialogQuery() keeps the page and the dialog asking for the same
// categories.
void setQuery(Json &query)
{
    const QVariantMap values = InterestCategories::dialogQuery();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.set(it.key(), Json(it.value().toString()));
}

} // namespace

InterestCategories::InterestCategories(QObject *parent)
    : RecordListModel<Category>([](const Category &c) { return qint64(c.id.value_or(0)); }, parent)
{
    m_pagination.perPage = 20;
}

void InterestCategories::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_home = services.find<HomeProvider>();
    if (SellController *sells = services.find<SellController>()) {
        assign(sells->topCategories());
        m_pagination = sells->topCategoriesPagination();
        // The copied paging record brings its own page size, so twenty is set again.
        m_pagination.perPage = 20;
    }
}

QVariantMap InterestCategories::dialogQuery()
{
    return { { QStringLiteral("with_counts"), QStringLiteral("1") },
        { QStringLiteral("with_sells"), QStringLiteral("1") },
        { QStringLiteral("section"), QStringLiteral("top") } };
}

void InterestCategories::start()
{
    if (m_started)
        return;
    // Set before the request and not taken back, so a failed load is not repeated by start().
    m_started = true;
    startDetached(load(), QStringLiteral("Loading the interests"));
}

QCoro::Task<bool> InterestCategories::load()
{
    // Without a server the list stays as it was, as on a refusal.
    if (!m_home)
        co_return false;
    QPointer<InterestCategories> self(this);
    Json query = m_pagination.toJson();
    setQuery(query);
    const ApiResult<Page<Category>> reply
        = co_await m_home->getData<Page<Category>>(QStringLiteral("/types"), query);
    // A page gone meanwhile takes nothing.
    if (!self || !reply.ok())
        co_return false;
    if (reply->meta)
        m_pagination = *reply->meta;
    // A category without an id counts as 0, so at most one of those gets in.
    for (const Category &c : reply->data)
        if (!rowOf(qint64(c.id.value_or(0))))
            append({ c });
    Q_EMIT loaded();
    co_return true;
}

#include "moc_InterestCategories.cpp"
