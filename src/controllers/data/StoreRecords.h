#pragma once

#include "controllers/data/HubWork.h"
#include "database/objectbox/Administrator.h"
#include "models/Administrator.h"
#include "platform/objectstore/Store.h"

#include <QList>

#include <memory>
#include <type_traits>

namespace hub {

// Stores a staff member. A member read back from the store, or sent by the
// server, carries no password: storing it as it is would erase the hash the
// local sign-in checks, so the stored hash is kept unless a new password is
// given. The hash is read and put back in one write transaction: between two
// separate puts, a sign-in would find the member without it, and another
// pull storing the same member would read none and write none back after
// this one had restored it, losing it for good.
inline void storeMember(objectstore::Store &store, const Administrator &member)
{
    if (!member.password.isEmpty() || member.id <= 0) {
        // A new hash is made outside any write transaction: it is slow on
        // purpose, and other writers would wait for it.
        member.toObjectBox(store);
        return;
    }
    store.inOneTransaction([&] {
        const std::optional<objectbox::Administrator> before
            = store.box<objectbox::Administrator>().get(member.id);
        objectbox::Administrator written = member.toObjectBox(store);
        if (before && !before->password.isEmpty()) {
            written.password = before->password;
            store.box<objectbox::Administrator>().put(written);
        }
    });
}

// Stores the records one after the other on a worker, in list order, each
// replacing its stored copy; the first failure ends the run and reaches the
// caller.
template<class T> QCoro::Task<> storeEach(std::shared_ptr<objectstore::Store> store, QList<T> records)
{
    if (!store || records.isEmpty())
        co_return;
    auto write = [store, records]() mutable {
        for (T &record : records) {
            if constexpr (std::is_same_v<T, Administrator>)
                storeMember(*store, record);
            else
                record.toObjectBox(*store);
        }
        return true;
    };
    QCoro::Task<bool> writing = onWorker(std::move(write));
    co_await std::move(writing);
}

} // namespace hub
