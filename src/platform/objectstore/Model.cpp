/*
 * Looks up entities and properties in a store model, checks a model for consistency and against
 * the one a store already holds, and turns a model into bytes and back. validateModel tests a
 * single model; checkCompatible runs it on the given model and then compares that model with the
 * stored one. Both gather ids and uids through uidsOf, which dereferences the entity list, so the
 * list must be set by then. serializeModel and parseModel mirror each other field by field, and a
 * change to one needs the same change in the other. Failed checks throw ModelMismatchError, while
 * failed lookups return null.
 */
#include "platform/objectstore/Model.h"

#include "platform/objectstore/StoreError.h"

#include <compare>
#include <cstring>
#include <map>
#include <set>

namespace objectstore {

const ModelProperty *ModelEntity::property(std::uint32_t propertyId) const
{
    for (const auto &p : properties)
        if (p.id.id == propertyId)
            return &p;
    return nullptr;
}

const ModelProperty *ModelEntity::property(std::string_view wanted) const
{
    for (const auto &p : properties)
        if (p.name == wanted)
            return &p;
    return nullptr;
}

// Looks at the first property alone, since validateModel requires the id to stand there; an entity
// without properties gives false.
bool ModelEntity::idSelfAssignable() const
{
    return !properties.empty() && (properties.front().flags & PropertyFlags::IdSelfAssignable) != 0;
}

// Tries position id - 1 first: with kinds 1, 2, 4, id 2 is found at index 1, while id 4 exceeds
// the size 3 and goes to the search. The test for at least 1 keeps id 0 from wrapping around in
// the subtraction.
const ModelEntity *ModelInfo::entity(std::uint32_t entityId) const
{
    if (!entities)
        return nullptr;
    // Kinds are usually listed in id order; fall back to a search otherwise.
    if (entityId >= 1 && entityId <= entities->size() && (*entities)[entityId - 1].id.id == entityId)
        return &(*entities)[entityId - 1];
    for (const auto &e : *entities)
        if (e.id.id == entityId)
            return &e;
    return nullptr;
}

const ModelEntity *ModelInfo::entity(std::string_view wanted) const
{
    if (!entities)
        return nullptr;
    for (const auto &e : *entities)
        if (e.name == wanted)
            return &e;
    return nullptr;
}

namespace {

[[noreturn]] void mismatch(const std::string &what)
{
    throw ModelMismatchError("store model: " + what);
}

std::string entityName(const ModelEntity &e)
{
    return "entity " + std::to_string(e.id.id) + " (" + e.name + ")";
}

std::string propertyName(const ModelEntity &e, const ModelProperty &p)
{
    return "property " + std::to_string(e.id.id) + "." + std::to_string(p.id.id) + " (" + e.name + "."
        + p.name + ")";
}

// parseModel casts a raw 16-bit number to the enum, so a value may match no enumerator; such a
// value leaves the switch and gives false.
bool isKnownType(PropertyType t)
{
    switch (t) {
    case PropertyType::Bool:
    case PropertyType::Long:
    case PropertyType::Double:
    case PropertyType::String:
    case PropertyType::Date:
    case PropertyType::LongVector:
    case PropertyType::StringVector:
        return true;
    }
    return false;
}

// A thing that carries a uid: an entity, a property of one, or an index.
// Kept as numbers and named only for a message, so that checking a model
// at every open makes no text.
struct Thing
{
    enum Kind : std::uint8_t { Entity, Property, Index } kind;
    std::uint32_t entity = 0; // the property's entity
    std::uint32_t id = 0;
    // Compares kind, then entity, then id, which lets a Thing be a map key. Entity 2 and index 2
    // stay distinct, as do properties 49.2 and 50.2.
    auto operator<=>(const Thing &) const = default;

    std::string name() const
    {
        switch (kind) {
        case Entity:
            return "entity " + std::to_string(id);
        case Property:
            return "property " + std::to_string(entity) + "." + std::to_string(id);
        default:
            return "index " + std::to_string(id);
        }
    }
};

// What each uid names, and which uid each id carries, across the model.
struct UidMap
{
    std::map<std::uint64_t, Thing> uidToThing;
    std::map<Thing, std::uint64_t> thingToUid;

    // Records the pair in both directions and throws if either side is already tied to something
    // else. The same pair may come again: index 3 with uid 70 passes twice, but index 3 with uid
    // 71 is then "given twice", and index 4 with uid 70 shares a uid.
    void add(const Thing &thing, std::uint64_t uid)
    {
        if (uid == 0)
            mismatch(thing.name() + " has no uid");
        auto [it, fresh] = uidToThing.emplace(uid, thing);
        if (!fresh && it->second != thing)
            mismatch(thing.name() + " and " + it->second.name() + " share the uid " + std::to_string(uid));
        auto [jt, freshThing] = thingToUid.emplace(thing, uid);
        if (!freshThing && jt->second != uid)
            mismatch(thing.name() + " is given twice");
    }
};

UidMap uidsOf(const ModelInfo &model)
{
    UidMap map;
    for (const auto &e : *model.entities) {
        map.add({ Thing::Entity, 0, e.id.id }, e.id.uid);
        for (const auto &p : e.properties) {
            map.add({ Thing::Property, e.id.id, p.id.id }, p.id.uid);
            // Index id 0 means the property has no index; adding it would fail in add() for want
            // of a uid.
            if (p.indexId.id != 0)
                map.add({ Thing::Index, 0, p.indexId.id }, p.indexId.uid);
        }
    }
    return map;
}

} // namespace

void validateModel(const ModelInfo &model)
{
    if (!model.entities)
        mismatch("no entity list");
    std::set<std::uint32_t> entityIds;
    for (const auto &e : *model.entities) {
        if (e.id.id == 0 || e.id.id > model.lastEntityId.id)
            mismatch(
                entityName(e) + " lies outside the last entity id " + std::to_string(model.lastEntityId.id));
        if (!entityIds.insert(e.id.id).second)
            mismatch(entityName(e) + " is given twice");
        // The test for an empty list must come first, as front() on an empty vector is undefined.
        if (e.properties.empty() || e.properties.front().id.id != 1
            || e.properties.front().type != PropertyType::Long
            || (e.properties.front().flags & PropertyFlags::Id) == 0)
            mismatch(entityName(e) + " must start with its id: property 1 of type Long flagged as the id");
        // Starting at 0 refuses property id 0, and the strict comparison refuses duplicates along
        // with wrong order. Gaps are allowed: 1, 2, 5 passes with last property id 5, while 1, 3,
        // 3 fails.
        std::uint32_t previous = 0;
        for (const auto &p : e.properties) {
            if (p.id.id <= previous || p.id.id > e.lastPropertyId.id)
                mismatch(propertyName(e, p) + " is out of order or above the last property id "
                    + std::to_string(e.lastPropertyId.id));
            if (!isKnownType(p.type))
                mismatch(propertyName(e, p) + " has the unknown type " + std::to_string(int(p.type)));
            if (p.indexId.id > model.lastIndexId.id)
                mismatch(propertyName(e, p) + " has an index above the last index id");
            if (p.isUnique() && p.type != PropertyType::String && p.type != PropertyType::Long)
                mismatch(propertyName(e, p) + ": only texts and integers can be unique");
            previous = p.id.id;
        }
    }
    uidsOf(model); // throws on a uid given twice
}

// The stored model needs an entity list but is not validated here. Names are not compared, so a
// rename that keeps id and uid passes. Entities and properties absent from the given model pass
// too, but their ids stay taken.
void checkCompatible(const ModelInfo &stored, const ModelInfo &given)
{
    validateModel(given);
    const UidMap old = uidsOf(stored);
    const UidMap now = uidsOf(given);
    // Both directions are needed: the first test catches a known id carrying a new uid, the second
    // a known uid moved to another id.
    for (const auto &[thing, uid] : now.thingToUid) {
        auto it = old.thingToUid.find(thing);
        if (it != old.thingToUid.end() && it->second != uid)
            mismatch(thing.name() + " has the uid " + std::to_string(uid) + " but the store knows it as "
                + std::to_string(it->second));
        auto jt = old.uidToThing.find(uid);
        if (jt != old.uidToThing.end() && jt->second != thing)
            mismatch("uid " + std::to_string(uid) + " names " + thing.name() + " but the store has it on "
                + jt->second.name());
    }
    // The last ids mark which ids were ever handed out, so lowering one would let a dropped id
    // look new.
    if (given.lastEntityId.id < stored.lastEntityId.id || given.lastIndexId.id < stored.lastIndexId.id)
        mismatch("the last entity or index id is below the stored one");
    for (const auto &e : *given.entities) {
        const ModelEntity *before = stored.entity(e.id.id);
        if (!before) {
            // With a stored last entity id of 12 and entity 5 dropped, a new kind numbered 5 is
            // refused and one numbered 13 is accepted.
            if (e.id.id <= stored.lastEntityId.id)
                mismatch(entityName(e) + " takes an entity id that was given before");
            continue;
        }
        if (e.lastPropertyId.id < before->lastPropertyId.id)
            mismatch(entityName(e) + ": the last property id is below the stored one");
        for (const auto &p : e.properties) {
            const ModelProperty *was = before->property(p.id.id);
            if (!was) {
                if (p.id.id <= before->lastPropertyId.id)
                    mismatch(propertyName(e, p) + " takes a property id that was given before");
                continue;
            }
            // Records already stored hold the value in the old type's form.
            if (was->type != p.type)
                mismatch(propertyName(e, p) + " changed its type");
            if (was->isUnique() != p.isUnique())
                mismatch(propertyName(e, p) + " changed whether it is unique");
        }
        // A loop of its own because the one above skips ahead on new properties, whose index ids
        // need this test as well. With a stored last index id of 7, an unknown index 6 is refused
        // and 8 passes.
        for (const auto &p : e.properties)
            if (p.indexId.id != 0 && !old.thingToUid.contains({ Thing::Index, 0, p.indexId.id })
                && p.indexId.id <= stored.lastIndexId.id)
                mismatch(propertyName(e, p) + " takes an index id that was given before");
    }
}

// ---------------------------------------------------------------------------
// Persisted form: "QVMODEL1", then little-endian fields (FORMAT.md).

namespace {

constexpr std::string_view modelMagic = "QVMODEL1";

class Out
{
public:
    std::string bytes;
    // Copies the value's bytes in machine order, so the argument's type fixes the stored width.
    // Texts must arrive as std::string to reach the overload below; a string_view would match this
    // template and store its pointer and length, which is why the magic is appended directly.
    template<typename T> void put(T v)
    {
        char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        bytes.append(raw, sizeof(T));
    }
    // Writes the two numbers separately, so that no struct padding gets into the stored form.
    void put(const IdUid &v)
    {
        put(v.id);
        put(v.uid);
    }
    // A 32-bit byte count precedes the text, without a terminator: "ab" takes 6 bytes.
    void put(const std::string &s)
    {
        put(static_cast<std::uint32_t>(s.size()));
        bytes.append(s);
    }
};

// Reads forward through a view it does not own, so the bytes must outlive it.
class In
{
public:
    explicit In(std::string_view b)
        : m_b(b)
    {
    }
    template<typename T> T get()
    {
        need(sizeof(T));
        T v;
        // Copied rather than cast, since texts of any length before it can leave the position
        // unaligned.
        std::memcpy(&v, m_b.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return v;
    }
    IdUid idUid()
    {
        IdUid v;
        v.id = get<std::uint32_t>();
        v.uid = get<std::uint64_t>();
        return v;
    }
    std::string text()
    {
        const auto n = get<std::uint32_t>();
        // Without this check substr would quietly return a shorter text when the bytes run out.
        need(n);
        std::string s(m_b.substr(m_at, n));
        m_at += n;
        return s;
    }

private:
    void need(std::size_t n)
    {
        if (m_at + n > m_b.size())
            throw ModelMismatchError("the stored model is damaged");
    }
    std::string_view m_b;
    std::size_t m_at = 0;
};

} // namespace

// Needs an entity list, which may be empty: the result is then 48 bytes, made of the magic (8),
// three id and uid pairs (12 each) and the count (4).
std::string serializeModel(const ModelInfo &model)
{
    Out out;
    out.bytes.append(modelMagic);
    out.put(model.lastEntityId);
    out.put(model.lastIndexId);
    out.put(model.lastRelationId);
    out.put(static_cast<std::uint32_t>(model.entities->size()));
    for (const auto &e : *model.entities) {
        out.put(e.id);
        out.put(e.name);
        out.put(e.lastPropertyId);
        out.put(e.flags);
        out.put(static_cast<std::uint32_t>(e.properties.size()));
        for (const auto &p : e.properties) {
            out.put(p.id);
            out.put(p.name);
            // The cast fixes the width at two bytes, which parseModel reads back.
            out.put(static_cast<std::uint16_t>(p.type));
            out.put(p.flags);
            out.put(p.indexId);
        }
    }
    return out.bytes;
}

// Checks the magic and that the bytes suffice; the rules on ids, uids and types are left to
// validateModel.
ModelInfo parseModel(std::string_view bytes)
{
    // Input shorter than the magic compares unequal and stops here, before the substr below could
    // throw std::out_of_range.
    if (bytes.substr(0, modelMagic.size()) != modelMagic)
        throw ModelMismatchError("the stored model has an unknown format");
    In in(bytes.substr(modelMagic.size()));
    ModelInfo model;
    model.lastEntityId = in.idUid();
    model.lastIndexId = in.idUid();
    model.lastRelationId = in.idUid();
    auto entities = std::make_shared<std::vector<ModelEntity>>();
    // Nothing is reserved from this count, so one that is too large ends in the exception from
    // need() when the bytes run out.
    const auto count = in.get<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        ModelEntity e;
        e.id = in.idUid();
        e.name = in.text();
        e.lastPropertyId = in.idUid();
        e.flags = in.get<std::uint32_t>();
        const auto props = in.get<std::uint32_t>();
        for (std::uint32_t j = 0; j < props; ++j) {
            ModelProperty p;
            p.id = in.idUid();
            p.name = in.text();
            p.type = static_cast<PropertyType>(in.get<std::uint16_t>());
            p.flags = in.get<std::uint32_t>();
            p.indexId = in.idUid();
            e.properties.push_back(std::move(p));
        }
        entities->push_back(std::move(e));
    }
    // Set even when the count is 0, so a parsed model can be passed to uidsOf.
    model.entities = std::move(entities);
    return model;
}

} // namespace objectstore
