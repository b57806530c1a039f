/*
 * Keeps shared conversations in a vector ordered by a cached date key, newest first. A full load
 * sorts everything, while a single insertion or edit finds its slot by binary search, which gives
 * a right answer only because the other entries are already in order. An index holds only until
 * the next change to the list.
 */
#include "features/chat/controllers/ChatList.h"

#include <algorithm>

qsizetype ChatList::indexWhere(const std::function<bool(const Chat &)> &match) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (match(*m_entries[i].chat))
            return qsizetype(i);
    return -1;
}

qsizetype ChatList::indexOfId(qint64 id) const
{
    return indexWhere([id](const Chat &c) { return c.id == id; });
}

void ChatList::assign(QList<Chat> chats)
{
    Entries entries;
    entries.reserve(std::size_t(chats.size()));
    for (Chat &c : chats) {
        // The key is read before the move, since the moved-from conversation can no longer be
        // relied on for its date.
        const qint64 secs = c.updatedSecs();
        entries.push_back({ std::make_shared<Chat>(std::move(c)), secs });
    }
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.secs > b.secs; });
    m_entries = std::move(entries);
}

void ChatList::insert(Chat chat)
{
    const qint64 secs = chat.updatedSecs();
    // Skips every entry at least as new: with keys 90, 70, 70, 50, a new 70 goes to index 3.
    const auto to = std::partition_point(
        m_entries.begin(), m_entries.end(), [secs](const Entry &e) { return e.secs >= secs; });
    m_entries.insert(to, { std::make_shared<Chat>(std::move(chat)), secs });
}

qsizetype ChatList::edit(qsizetype i, const std::function<void(Chat &)> &change)
{
    // Throws std::out_of_range for a bad index, including the -1 that a failed lookup returns.
    Entry &entry = m_entries.at(std::size_t(i));
    // A snapshot may be read on a worker: it keeps the conversation as it was.
    if (entry.chat.use_count() > 1)
        entry.chat = std::make_shared<Chat>(*entry.chat);
    change(*entry.chat);
    // The change may have altered the date, so the key is read again before the entry is placed.
    entry.secs = entry.chat->updatedSecs();
    return place(i);
}

qsizetype ChatList::place(qsizetype i)
{
    const auto first = m_entries.begin();
    const auto at = first + i;
    const qint64 secs = at->secs;
    // Newer than the one before it: forward, behind those of its date.
    if (at != first && std::prev(at)->secs < secs) {
        // Keys 90, 70, 50, 80 with i = 3: the search stops at index 1, and the rotation gives 90,
        // 80, 70, 50 and returns 1.
        const auto to = std::partition_point(first, at, [secs](const Entry &e) { return e.secs >= secs; });
        std::rotate(to, at, at + 1);
        return to - first;
    }
    // Older than the one after it: back, ahead of those of its date.
    const auto next = at + 1;
    if (next != m_entries.end() && next->secs > secs) {
        const auto to
            = std::partition_point(next, m_entries.end(), [secs](const Entry &e) { return e.secs > secs; });
        // Keys 90, 40, 70, 50, 40 with i = 1: `to` is index 4, and the rotation gives 90, 70, 50,
        // 40, 40.
        std::rotate(at, next, to);
        // One less than `to`, because the entries passed over each moved one place forward; here
        // 3.
        return (to - first) - 1;
    }
    return i;
}

void ChatList::removeIf(const std::function<bool(const Chat &)> &match)
{
    std::erase_if(m_entries, [&](const Entry &e) { return match(*e.chat); });
}

ChatList::Snapshot ChatList::snapshot() const
{
    Snapshot out;
    out.reserve(m_entries.size());
    // Copying the pointers raises their use counts, which is what makes a later edit copy the
    // conversation first.
    for (const Entry &e : m_entries)
        out.push_back(e.chat);
    return out;
}

QList<Chat> ChatList::values() const
{
    QList<Chat> out;
    out.reserve(size());
    for (const Entry &e : m_entries)
        out.append(*e.chat);
    return out;
}
