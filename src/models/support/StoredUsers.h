#pragma once

// The stored user of a server id, as the records that name a user by id find
// it again. Only for source files.

#include "core/Nullable.h"
#include "database/objectbox/User.h"
#include "models/people/User.h"
#include "models/support/StoreLinks.h"

namespace record {

// None when no user of that id is stored (and for no id, 0).
inline Nullable<User> storedUserOf(objectstore::Store &store, qint64 id)
{
    if (const auto u = storedByPositiveId<objectbox::User>(store, id))
        return User::fromObjectBox(store, *u);
    return {};
}

// The people a workflow record names by id, read back from the store: who it is for, who made,
// validated, processed and shipped it.
template<class R> void readStoredHandlers(objectstore::Store &store, R &record)
{
    record.user = storedUserOf(store, record.userId);
    record.creator = storedUserOf(store, record.creatorId);
    record.validator = storedUserOf(store, record.validatorId);
    record.processor = storedUserOf(store, record.processorId);
    record.shipper = storedUserOf(store, record.shipperId);
}

// Writes those of them the record holds.
template<class R> void writeStoredHandlers(objectstore::Store &store, const R &record)
{
    for (const Nullable<User> *person :
        { &record.user, &record.creator, &record.validator, &record.processor, &record.shipper }) {
        if (*person)
            (*person)->toObjectBox(store);
    }
}

} // namespace record
