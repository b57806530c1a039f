#pragma once

#include <QList>

// Puts `item` in place of the first entry that `same` matches; false when
// none does (the list is then unchanged).
template<class T, class Same> bool replaceFirst(QList<T> &list, const T &item, Same same)
{
    for (T &entry : list) {
        if (same(entry)) {
            entry = item;
            return true;
        }
    }
    return false;
}

// The upsert of the program's record lists: the entry with the same id is
// replaced in place, else the record goes last.
template<class T> void upsertById(QList<T> &list, const T &item)
{
    if (!replaceFirst(list, item, [&item](const T &entry) { return entry.id == item.id; }))
        list.append(item);
}
