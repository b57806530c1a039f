/*
 * Keeps the chosen categories and loads the category tree one level at a time. open() asks the
 * server for a parent's children once; until a good answer is in, childrenOf() reads the category
 * cache. Two counters are raised with their signals: one for the selection and the loaded
 * children, one for the loading marks.
 */
#include "widgets/tiles/CategoryChooser.h"

#include "controllers/CategoryCache.h"
#include "core/RecordRows.h"
#include "core/messages/Detached.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "widgets/NoAnswer.h"

#include <QDebug>
#include <QPointer>

CategoryChooser::CategoryChooser(QObject *parent)
    : QObject(parent)
{
}

void CategoryChooser::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_cache = services.find<CategoryCache>();
    m_home = services.find<HomeProvider>();
}

void CategoryChooser::setSelected(const QList<Category> &categories)
{
    // Replaces the selection in one step; unlike toggle(), it does not emit added() or removed().
    m_selected = categories;
    bump();
}

QVariantList CategoryChooser::selectedList() const
{
    return recordRows(m_selected);
}

void CategoryChooser::setSelectedList(const QVariantList &categories)
{
    QList<Category> chosen;
    takeRecordRows<Category>(categories, [&](const Category &c) { chosen.append(c); });
    setSelected(chosen);
}

void CategoryChooser::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

void CategoryChooser::bumpLoading()
{
    ++m_loadingRevision;
    Q_EMIT loadingChanged();
}

QList<Category> CategoryChooser::childrenOf(double parentId) const
{
    const qint64 id = qint64(parentId);
    // Tests for the key, not for rows: a parent whose answer was empty stays empty and does not
    // fall back to the cache.
    if (m_children.contains(id))
        return m_children.value(id);
    return m_cache ? m_cache->childrenOf(id) : QList<Category>();
}

QVariantList CategoryChooser::childrenList(double parentId) const
{
    QVariantList out;
    for (const Category &c : childrenOf(parentId))
        out.append(QVariant::fromValue(c));
    return out;
}

bool CategoryChooser::isLoading(double parentId) const
{
    return m_loading.contains(qint64(parentId));
}

bool CategoryChooser::isSelected(double categoryId) const
{
    const qint64 id = qint64(categoryId);
    return std::any_of(
        m_selected.cbegin(), m_selected.cend(), [id](const Category &c) { return c.id == id; });
}

void CategoryChooser::open(double parentId)
{
    const qint64 id = qint64(parentId);
    if (m_asked.contains(id))
        return;
    // Recorded before the load starts, so opening the parent again sends no second request.
    m_asked.insert(id);
    startDetached(load(id), QStringLiteral("Loading sub-categories"));
}

QCoro::Task<> CategoryChooser::load(qint64 parentId)
{
    QPointer<CategoryChooser> self(this);
    m_loading.insert(parentId);
    bumpLoading();
    Json query = Json::object();
    query.set(u"parent_id", Json(QString::number(parentId)));
    auto loading = m_home ? m_home->getData<Page<Category>>(QStringLiteral("/types"), query)
                          : noAnswer<Page<Category>>();
    const ApiResult<Page<Category>> reply = co_await loading;
    // The chooser may be gone when the reply arrives, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    // Done before either signal, and for a failed reply too, so a view that reads again on bump()
    // already finds isLoading() false.
    m_loading.remove(parentId);
    if (reply.ok()) {
        m_children.insert(parentId, reply->data);
        if (m_cache)
            m_cache->put(reply->data);
        bump();
    }
    bumpLoading();
}

void CategoryChooser::toggle(const Category &category)
{
    // The id alone decides, so a category with the same id but other fields still takes the held
    // one out. The signals follow the change, so listeners read the new selection.
    const auto at = std::find_if(
        m_selected.begin(), m_selected.end(), [&](const Category &c) { return c.id == category.id; });
    if (at == m_selected.end()) {
        m_selected.append(category);
        bump();
        Q_EMIT added(category);
        return;
    }
    m_selected.erase(at);
    bump();
    Q_EMIT removed(category);
}

#include "moc_CategoryChooser.cpp"
