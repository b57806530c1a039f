#pragma once

// The stored user of a server id, as the records that name a user by id find
// it again. Only for source files.

#include "core/Nullable.h"
#include "database/objectbox/User.h"
#include "models/User.h"
#include "models/support/StoreLinks.h"

namespace record {

// None when no user of that id is stored.
inline Nullable<User> storedUserOf(objectstore::Store &store, qint64 id)
{
    if (const auto u = storedByKey<objectbox::User>(store, QString::number(id)))
        return User::fromObjectBox(store, *u);
    return {};
}

} // namespace record
