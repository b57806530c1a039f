/*
 * Keeps a flat list of categories in memory and mirrors it to the settings container. The
 * constructor reads the stored list, put() merges new entries by id and writes the whole list
 * back, and childrenOf() filters by parent.
 */
#include "controllers/CategoryCache.h"

#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"

#include <algorithm>

namespace {

const QString kCategoriesKey = QStringLiteral("categories");

} // namespace

// A missing container, key or readable list starts the cache empty.
CategoryCache::CategoryCache(KvContainer *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_categories(
          storedList<Category>(settings, kCategoriesKey, BadEntry::DropsList).value_or(QList<Category> {}))
{
}

// A category without a parent id matches no parent, not even 0.
QList<Category> CategoryCache::childrenOf(qint64 parentId) const
{
    QList<Category> out;
    for (const Category &c : m_categories)
        if (c.parentId && *c.parentId == parentId)
            out.append(c);
    return out;
}

void CategoryCache::put(const QList<Category> &categories)
{
    for (const Category &c : categories) {
        auto at = std::find_if(m_categories.begin(), m_categories.end(),
            [&](const Category &known) { return known.id == c.id; });
        if (at != m_categories.end())
            *at = c;
        else
            m_categories.append(c);
    }
    if (m_settings) {
        m_settings->write(kCategoriesKey, jsonArrayOf(m_categories).dump());
    }
    // Emitted after the write, and also when the given list was empty or changed nothing.
    Q_EMIT changed();
}

#include "moc_CategoryCache.cpp"
