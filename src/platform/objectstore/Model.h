#pragma once

// The model a store is opened with: entity kinds, their properties, types,
// flags and indexes under ids and uids that never change once given. The
// store persists the model and refuses to open a folder with a model that
// clashes with the stored one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace objectstore {

enum class PropertyType : std::uint16_t {
    Bool = 1,
    Long = 6,
    Double = 8,
    String = 9,
    Date = 10,
    LongVector = 27,
    StringVector = 30,
};

namespace PropertyFlags {
inline constexpr std::uint32_t Id = 1;
inline constexpr std::uint32_t Indexed = 8;
inline constexpr std::uint32_t Unique = 32;
inline constexpr std::uint32_t IdSelfAssignable = 128;
inline constexpr std::uint32_t IndexHash = 2048;
inline constexpr std::uint32_t UniqueOnConflictReplace = 32768;
} // namespace PropertyFlags

struct IdUid
{
    std::uint32_t id = 0;
    std::uint64_t uid = 0;
    bool operator==(const IdUid &) const = default;
};

struct ModelProperty
{
    IdUid id;
    std::string name;
    PropertyType type = PropertyType::Long;
    std::uint32_t flags = 0;
    IdUid indexId; // id 0: not indexed

    int slot() const { return static_cast<int>(id.id) - 1; }
    bool isUnique() const { return (flags & PropertyFlags::Unique) != 0; }
};

struct ModelEntity
{
    IdUid id;
    std::string name;
    IdUid lastPropertyId;
    std::uint32_t flags = 0;
    std::vector<ModelProperty> properties; // ascending property id; the first is the id

    const ModelProperty *property(std::uint32_t propertyId) const;
    const ModelProperty *property(std::string_view name) const;
    bool idSelfAssignable() const;
    // A record of this kind opens (last property id + 1) slots.
    int slots() const { return static_cast<int>(lastPropertyId.id) + 1; }
};

struct ModelInfo
{
    // Shared: every model built from the same list points at the same entities.
    std::shared_ptr<const std::vector<ModelEntity>> entities;
    IdUid lastEntityId;
    IdUid lastIndexId;
    IdUid lastRelationId;

    const ModelEntity *entity(std::uint32_t entityId) const;
    const ModelEntity *entity(std::string_view name) const;
};

// Checks a model on its own: ids ascending and within the last ids, uids
// non-zero and distinct, property 1 the id. Throws ModelMismatchError.
void validateModel(const ModelInfo &model);

// Checks that `given` may open data written under `stored`: every stored
// entity, property and index keeps its id, uid and type; ids given after the
// stored ones were last handed out are new; retired ids stay retired. A model
// may grow. Throws ModelMismatchError naming the clash.
void checkCompatible(const ModelInfo &stored, const ModelInfo &given);

// The persisted form of a model (see FORMAT.md).
std::string serializeModel(const ModelInfo &model);
ModelInfo parseModel(std::string_view bytes);

} // namespace objectstore
