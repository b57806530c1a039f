#pragma once

// The stored form of one value of an attribute.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct AttributeValue
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString value;
    std::int64_t attributeId = 0;
    std::optional<std::int64_t> shopId;
    std::optional<QString> label; // JSON text of {"en", "fr"}

    bool operator==(const AttributeValue &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::AttributeValue>
{
    using C = objectbox::AttributeValue;
    static constexpr std::uint32_t entityId = 3;
    static constexpr std::uint32_t lastPropertyId = 7;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::value>(4, "value"),
        field<&C::attributeId>(5, "attributeId"),
        field<&C::shopId>(6, "shopId"),
        field<&C::label>(7, "label"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct AttributeValue_
{
    static constexpr auto uid = objectstore::queryProperty<&AttributeValue::uid>();
    static constexpr auto attributeId = objectstore::queryProperty<&AttributeValue::attributeId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::AttributeValue>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 3, 12216122581872538209u, "AttributeValue", 7 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 6403558923780156290u, "id", 6, 1, 0, 0u },
        { 2, 16231830068551675091u, "uid", 9, 34848, 3, 10735605054691495552u },
        { 3, 16112917192543462924u, "name", 9, 0, 0, 0u },
        { 4, 10997481430154470500u, "value", 9, 0, 0, 0u },
        { 5, 1377634574572481568u, "attributeId", 6, 0, 0, 0u },
        { 6, 9069152107006082542u, "shopId", 6, 0, 0, 0u },
        { 7, 11928489883705731191u, "label", 9, 0, 0, 0u },
    };
    // clang-format on
};
