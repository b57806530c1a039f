#pragma once

#include "features/chat/models/Chat.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

// The conversations held here, newest first, each on the heap once. A
// conversation is a large value: ordering moves only the pointers, and a
// conversation whose date moved is moved to its place alone, as a push or
// a merge changes one or a few at a time. Every change goes through
// `edit`, so the order always holds.
//
// The sort key (seconds since the epoch of the last change) is read once
// per change and kept beside the pointer; dates less than a second apart
// compare equal, and equal ones keep their order. A conversation without a
// readable date counts as changed when it was placed.
//
// A snapshot shares the conversations it names; a conversation edited while
// a snapshot holds it is copied first, so the snapshot may be read on
// another thread.
class ChatList
{
    struct Entry
    {
        std::shared_ptr<Chat> chat;
        qint64 secs = 0;
    };
    using Entries = std::vector<Entry>;

public:
    using Snapshot = std::vector<std::shared_ptr<const Chat>>;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Chat;
        using difference_type = std::ptrdiff_t;
        using pointer = const Chat *;
        using reference = const Chat &;

        const_iterator() = default;
        reference operator*() const { return *m_at->chat; }
        pointer operator->() const { return m_at->chat.get(); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator &) const = default;

    private:
        friend class ChatList;
        explicit const_iterator(Entries::const_iterator at)
            : m_at(at)
        {
        }
        Entries::const_iterator m_at;
    };

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const Chat &at(qsizetype i) const { return *m_entries.at(std::size_t(i)).chat; }
    const Chat &first() const { return at(0); }
    const_iterator begin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator end() const { return const_iterator(m_entries.cend()); }

    // The position of the first conversation `match` takes, else -1.
    qsizetype indexWhere(const std::function<bool(const Chat &)> &match) const;
    qsizetype indexOfId(qint64 id) const;

    // Replaces the whole list, sorted.
    void assign(QList<Chat> chats);
    // Adds a conversation at its place, after those of the same date.
    void insert(Chat chat);
    // Changes the conversation at `i` and moves it to its place; gives its
    // new position.
    qsizetype edit(qsizetype i, const std::function<void(Chat &)> &change);
    void removeIf(const std::function<bool(const Chat &)> &match);
    void clear() { m_entries.clear(); }

    // The conversations as they stand, for a worker to read.
    Snapshot snapshot() const;
    QList<Chat> values() const;

private:
    // Moves the entry at `i`, whose key changed, to its place.
    qsizetype place(qsizetype i);

    Entries m_entries;
};
