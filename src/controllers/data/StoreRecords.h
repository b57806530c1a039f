#pragma once

#include "controllers/data/HubWork.h"
#include "database/objectbox/Administrator.h"
#include "models/staff/Administrator.h"
#include "platform/Log.h"
#include "platform/objectstore/Store.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QtDebug>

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
inline void storeMember(objectstore::Store &store, const Administrator &member, bool sharedName = false)
{
    if (sharedName) {
        // Which of them a typed password is for cannot be told without
        // checking each, so none of them signs in here.
        Administrator without = member;
        without.password.clear();
        without.toObjectBox(store);
        return;
    }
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

// Stores a pulled staff list. Members of one shop sharing a user name are
// stored without a local sign-in, with a console line, and cost no hash: a
// sign-in checks one member's hash only, and could not tell them apart.
inline void storeStaff(objectstore::Store &store, const QList<Administrator> &members)
{
    QHash<QPair<qint64, QString>, int> named;
    for (const Administrator &member : members)
        ++named[qMakePair(member.shopId, member.username)];
    QHash<qint64, int> sharedByShop;
    for (const Administrator &member : members) {
        const bool shared = named.value(qMakePair(member.shopId, member.username)) > 1;
        if (shared)
            ++sharedByShop[member.shopId];
        storeMember(store, member, shared);
    }
    for (auto shop = sharedByShop.cbegin(); shop != sharedByShop.cend(); ++shop)
        qCWarning(lcControllers).noquote()
            << QStringLiteral("staff: %1 members of shop %2 share a user name with another member; "
                              "they cannot sign in on this machine")
                   .arg(shop.value())
                   .arg(shop.key());
}

// Stores the records one after the other on a worker, in list order, each
// replacing its stored copy; the first failure ends the run and reaches the
// caller.
template<class T> QCoro::Task<> storeEach(std::shared_ptr<objectstore::Store> store, QList<T> records)
{
    if (!store || records.isEmpty())
        co_return;
    auto write = [store, records]() mutable {
        if constexpr (std::is_same_v<T, Administrator>) {
            storeStaff(*store, records);
        } else {
            for (T &record : records)
                record.toObjectBox(*store);
        }
        return true;
    };
    QCoro::Task<bool> writing = onWorker(std::move(write));
    co_await std::move(writing);
}

} // namespace hub
