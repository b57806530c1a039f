/*
 * Keeps an ordered list of search entries in memory and mirrors it under one key of a container.
 * The constructor loads the list, and each successful change goes through store(), which rewrites
 * it whole. The changing methods return whether the list changed, so that owners know when to
 * signal.
 */
#include "features/search/controllers/RecentSearches.h"

#include "core/json/StoredJson.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

const QString kSuggestionType = u"suggestion"_s;

} // namespace

RecentSearches::RecentSearches(KvContainer *box, QString key)
    : m_box(box)
    , m_key(std::move(key))
    , m_list(storedList<Search>(box, m_key, BadEntry::SkipsEntry).value_or(QList<Search> {}))
{
}

QVariantList RecentSearches::values() const
{
    QVariantList out;
    out.reserve(m_list.size());
    for (const Search &s : m_list)
        out.append(QVariant::fromValue(s));
    return out;
}

bool RecentSearches::remember(const QString &query)
{
    const QString text = query.trimmed();
    if (text.isEmpty())
        return false;
    // A repeated text keeps its old place; an entry of another type with the same text does not
    // count as a repeat.
    for (const Search &s : std::as_const(m_list))
        if (s.query == text && s.type == kSuggestionType)
            return false;
    Search entry;
    entry.query = text;
    entry.type = kSuggestionType;
    m_list.append(entry);
    store();
    return true;
}

bool RecentSearches::removeAt(int index)
{
    if (index < 0 || index >= m_list.size())
        return false;
    m_list.removeAt(index);
    store();
    return true;
}

bool RecentSearches::removeQuery(const QString &query)
{
    if (m_list.removeIf([&query](const Search &s) { return s.query == query; }) == 0)
        return false;
    store();
    return true;
}

bool RecentSearches::clear()
{
    if (m_list.isEmpty())
        return false;
    m_list.clear();
    store();
    return true;
}

void RecentSearches::store() const
{
    // A failed write is only logged: the list in memory stays changed, and the caller still
    // reports success.
    if (m_box && !m_box->write(m_key, jsonArrayOf(m_list).dump()))
        qCWarning(lcControllers).noquote() << u"%1 not stored"_s.arg(m_key);
}
