#pragma once

#include "models/catalogue/Category.h"
#include "platform/Singleton.h"

#include <QList>
#include <QObject>

class KvContainer;

// The category tree as far as the program has seen it: every category that a
// reply of "/types" by "parent_id" brought, kept in the container "settings"
// under "categories" and read back at start-up.
class CategoryCache : public QObject, public Singleton<CategoryCache>
{
    Q_OBJECT

public:
    // `settings` may be null: the cache is then kept in memory only.
    explicit CategoryCache(KvContainer *settings, QObject *parent = nullptr);

    const QList<Category> &categories() const { return m_categories; }
    // The known children of `parentId`, in the cache's order.
    QList<Category> childrenOf(qint64 parentId) const;
    // Each category replaces the one of its id where it stands, or is
    // appended; then the whole list is written back.
    void put(const QList<Category> &categories);

Q_SIGNALS:
    void changed();

private:
    KvContainer *m_settings = nullptr;
    QList<Category> m_categories;
};
