#pragma once

// A stored kind's rows of the store's model, kept in the kind's own header
// beside its fields: `StoredModel<T>::entity` and `::properties`. The store's
// model is every bound kind's rows, by entity id (StoreModel.h).
//
// Ids and uids belong to the stored data: never change or reuse one. A new
// property takes its kind's last property id + 1 (and that becomes the
// entity's last property id); a new kind takes the next entity id and a new
// index the next index id over all kinds, which opening the model checks
// (an entity id, name or index id taken twice is refused, naming it).

#include <cstdint>

namespace objectbox {

struct ModelEntityRow
{
    std::uint32_t id;
    std::uint64_t uid;
    const char *name;
    std::uint32_t lastPropertyId;
};

struct ModelPropertyRow
{
    std::uint32_t id;
    std::uint64_t uid;
    const char *name;
    std::uint32_t type; // objectstore::PropertyType's code
    std::uint32_t flags;
    std::uint32_t indexId; // 0: not indexed
    std::uint64_t indexUid;
};

template<typename T> struct StoredModel;

} // namespace objectbox
