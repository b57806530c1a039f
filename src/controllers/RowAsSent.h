#pragma once

// A record's stored row as it stood when its send began: the reply to the
// send is written over the row only while it still stands so, so that a
// change saved here while the send was under way is not lost. That change
// keeps its own mark and goes with the next send.

#include "platform/objectstore/Query.h"
#include "platform/objectstore/Store.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

template<class E> class RowAsSent
{
public:
    // The row whose key ("uid") is `key`; without a store, none.
    RowAsSent(std::shared_ptr<objectstore::Store> store, QString key)
        : m_store(std::move(store))
        , m_key(std::move(key))
    {
        if (m_store)
            m_asSent = read();
    }

    // Runs `write` in one transaction with the look at the row, unless the
    // row was changed since the send began; false when it was (without a
    // store, nothing is written and nothing was changed).
    bool writeUnlessChanged(const std::function<void(objectstore::Store &)> &write) const
    {
        if (!m_store)
            return true;
        bool changed = false;
        m_store->inOneTransaction([&] {
            const std::optional<E> now = read();
            changed = m_asSent && now && !(*now == *m_asSent);
            if (!changed)
                write(*m_store);
        });
        return !changed;
    }

private:
    std::optional<E> read() const
    {
        constexpr auto uid = objectstore::queryProperty<&E::uid>();
        return m_store->box<E>().query(uid.equals(m_key)).findFirst();
    }

    std::shared_ptr<objectstore::Store> m_store;
    QString m_key;
    std::optional<E> m_asSent;
};
