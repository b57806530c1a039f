#pragma once

#include "models/shop/Search.h"

#include <QList>
#include <QString>
#include <QVariantList>

class KvContainer;

// A list of recent searches kept under one key of a container: the texts
// searched, trimmed, oldest first, each once (as typed: letter case counts).
// Every change writes the whole list back at once, so the file always holds
// the latest list whatever order changes come in.
class RecentSearches
{
public:
    // `box` none keeps the list in memory only.
    RecentSearches(KvContainer *box, QString key);

    const QList<Search> &list() const { return m_list; }
    // The list for a view: one `search` value per entry.
    QVariantList values() const;

    // The trimmed text joins the end unless it is blank or already there;
    // true when the list changed.
    bool remember(const QString &query);
    // The entry at `index` (none out of range); true when one went.
    bool removeAt(int index);
    // Every entry with that text; true when one went.
    bool removeQuery(const QString &query);
    bool clear();

private:
    void store() const;

    KvContainer *m_box = nullptr;
    QString m_key;
    QList<Search> m_list;
};
