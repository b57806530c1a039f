/*
 * Describes the same two kinds twice: as field lists that tie C++ members to property ids, and as
 * a runtime model with types, flags, uids and indexes. definition() joins the two by binding both
 * types to the model, and open() opens a store from the result. Ids, names and last-id values are
 * written by hand on both sides, so a change to a kind must be made in its struct, its description
 * and model() together.
 */
#pragma once

// Two small kinds for the store tests: Item (store-assigned ids, a nullable
// unique text key, an indexed nullable integer, one property of every store
// type) and Tag (self-assigned plain ids, a unique integer key, a hash
// indexed text).

#include "platform/objectstore/Entity.h"
#include "platform/objectstore/Store.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

struct Item
{
    std::optional<std::int64_t> id;
    std::optional<QString> key;
    QString name;
    std::int64_t count = 0;
    std::optional<std::int64_t> group;
    double price = 0;
    std::optional<double> weight;
    bool flag = false;
    std::optional<QDateTime> when;
    QList<qint64> refs;
    QStringList tags;
    // A fixed moment, not the current time, so that two default Items compare equal.
    QDateTime created = QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);

    // Compares the id too, so an expected Item equals a stored one only once it carries the same
    // id.
    bool operator==(const Item &) const = default;
};

template<> struct objectstore::EntityDescription<Item>
{
    static constexpr std::uint32_t entityId = 1;
    // Stays 12 even when model(true) declares property 13: the C++ type then knows fewer
    // properties than the model.
    static constexpr std::uint32_t lastPropertyId = 12;
    static constexpr auto fields = FieldList {
        field<&Item::id>(1, "id"),
        field<&Item::key>(2, "key"),
        field<&Item::name>(3, "name"),
        field<&Item::count>(4, "count"),
        field<&Item::group>(5, "group"),
        field<&Item::price>(6, "price"),
        field<&Item::weight>(7, "weight"),
        field<&Item::flag>(8, "flag"),
        field<&Item::when>(9, "when"),
        field<&Item::refs>(10, "refs"),
        field<&Item::tags>(11, "tags"),
        field<&Item::created>(12, "created"),
    };
};

// Query handles for Item. The members flag, refs, tags and created have none, so a test that
// filters on one of them must add it here first.
struct Item_
{
    static constexpr auto id = objectstore::queryProperty<&Item::id>();
    static constexpr auto key = objectstore::queryProperty<&Item::key>();
    static constexpr auto name = objectstore::queryProperty<&Item::name>();
    static constexpr auto count = objectstore::queryProperty<&Item::count>();
    static constexpr auto group = objectstore::queryProperty<&Item::group>();
    static constexpr auto price = objectstore::queryProperty<&Item::price>();
    static constexpr auto weight = objectstore::queryProperty<&Item::weight>();
    static constexpr auto when = objectstore::queryProperty<&Item::when>();
};

struct Tag
{
    std::int64_t id = 0;
    std::int64_t code = 0;
    QString label;
    bool operator==(const Tag &) const = default;
};

template<> struct objectstore::EntityDescription<Tag>
{
    static constexpr std::uint32_t entityId = 2;
    static constexpr std::uint32_t lastPropertyId = 3;
    static constexpr auto fields = FieldList {
        field<&Tag::id>(1, "id"),
        field<&Tag::code>(2, "code"),
        field<&Tag::label>(3, "label"),
    };
};

struct Tag_
{
    static constexpr auto id = objectstore::queryProperty<&Tag::id>();
    static constexpr auto code = objectstore::queryProperty<&Tag::code>();
    static constexpr auto label = objectstore::queryProperty<&Tag::label>();
};

namespace testkinds {

using namespace objectstore;

// Builds one property with a uid derived from its place: entity 2, property 3 gets 2003. Uids stay
// distinct while property ids are below 1000. Index 0 means no index; index 4 gets uid 900004.
// Index numbers run across both kinds, so a new index takes the next free number, not one per
// entity.
inline ModelProperty prop(std::uint32_t entity, std::uint32_t id, const char *name, PropertyType type,
    std::uint32_t flags = 0, std::uint32_t index = 0)
{
    const std::uint64_t base = std::uint64_t(entity) * 1000;
    return ModelProperty { IdUid { id, base + id }, name, type, flags,
        index ? IdUid { index, 900000 + index } : IdUid {} };
}

// `extended` adds a property to Item and a third kind, as a later version would.
inline ModelInfo model(bool extended = false)
{
    using T = PropertyType;
    constexpr std::uint32_t replaceKey
        = PropertyFlags::Unique | PropertyFlags::IndexHash | PropertyFlags::UniqueOnConflictReplace;
    std::vector<ModelEntity> entities;
    // The last-property pair must match what prop() yields for the highest property, here id 12
    // with uid 1012.
    ModelEntity item { IdUid { 1, 1 }, "Item", IdUid { 12, 1012 }, 0, {} };
    item.properties = { prop(1, 1, "id", T::Long, PropertyFlags::Id),
        prop(1, 2, "key", T::String, replaceKey, 1), prop(1, 3, "name", T::String),
        prop(1, 4, "count", T::Long), prop(1, 5, "group", T::Long, PropertyFlags::Indexed, 2),
        prop(1, 6, "price", T::Double), prop(1, 7, "weight", T::Double), prop(1, 8, "flag", T::Bool),
        prop(1, 9, "when", T::Date), prop(1, 10, "refs", T::LongVector), prop(1, 11, "tags", T::StringVector),
        prop(1, 12, "created", T::Date) };
    ModelEntity tag { IdUid { 2, 2 }, "Tag", IdUid { 3, 2003 }, 0, {} };
    tag.properties = { prop(2, 1, "id", T::Long, PropertyFlags::Id | PropertyFlags::IdSelfAssignable),
        prop(2, 2, "code", T::Long,
            PropertyFlags::Indexed | PropertyFlags::Unique | PropertyFlags::UniqueOnConflictReplace, 3),
        prop(2, 3, "label", T::String, PropertyFlags::IndexHash, 4) };
    // Item has to be changed before the push_back below, which stores a copy.
    if (extended) {
        item.properties.push_back(prop(1, 13, "extra", T::Long));
        item.lastPropertyId = IdUid { 13, 1013 };
    }
    entities.push_back(item);
    entities.push_back(tag);
    if (extended) {
        // Exists in the model alone: definition() binds no C++ type to it.
        ModelEntity later { IdUid { 3, 3 }, "Later", IdUid { 1, 3001 }, 0, {} };
        later.properties = { prop(3, 1, "id", T::Long, PropertyFlags::Id) };
        entities.push_back(later);
    }
    ModelInfo info;
    info.entities = std::make_shared<const std::vector<ModelEntity>>(std::move(entities));
    // Rises to 3 with the additional kind, whereas the last index id below stays 4 because the
    // extension adds no index.
    info.lastEntityId = IdUid { extended ? 3u : 2u, extended ? 3u : 2u };
    info.lastIndexId = IdUid { 4, 900004 };
    return info;
}

inline ModelDefinition definition(bool extended = false)
{
    ModelDefinition d;
    d.model = model(extended);
    d.bind(bindingOf<Item>());
    d.bind(bindingOf<Tag>());
    return d;
}

inline std::shared_ptr<Store> open(const QString &dir, bool extended = false, StoreOptions options = {})
{
    // Overrides whatever durability the caller passed; the options came by value, so the caller's
    // own copy is unchanged.
    options.durability = StoreOptions::Durability::NoSync; // tests need no sync
    return Store::open(dir, definition(extended), options);
}

inline Item item(const char *key, const char *name, std::int64_t count = 0)
{
    Item i;
    // A null key leaves the optional empty, while "" gives a key that is present but empty.
    if (key)
        i.key = QString::fromUtf8(key);
    i.name = QString::fromUtf8(name);
    i.count = count;
    return i;
}

} // namespace testkinds
