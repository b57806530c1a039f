#pragma once

// The stored form of a stock movement. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct History
{
    std::int64_t id = 0; // 0 until stored
    std::int64_t status = 0;
    double quantity = 0;
    double currentLevel = 0;
    double previousLevel = 0;
    double unitPrice = 0;
    double totalPrice = 0;
    std::int64_t stockId = 0;
    QString type;
    QString warehouseCode;
    QString locationCode;
    QString description;
    std::optional<std::int64_t> shopId;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const History &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::History>
{
    using C = objectbox::History;
    static constexpr std::uint32_t entityId = 15;
    static constexpr std::uint32_t lastPropertyId = 15;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::status>(2, "status"),
        field<&C::quantity>(3, "quantity"),
        field<&C::currentLevel>(4, "currentLevel"),
        field<&C::previousLevel>(5, "previousLevel"),
        field<&C::unitPrice>(6, "unitPrice"),
        field<&C::totalPrice>(7, "totalPrice"),
        field<&C::stockId>(8, "stockId"),
        field<&C::type>(9, "type"),
        field<&C::warehouseCode>(10, "warehouseCode"),
        field<&C::locationCode>(11, "locationCode"),
        field<&C::description>(12, "description"),
        field<&C::shopId>(13, "shopId"),
        field<&C::createdAt>(14, "createdAt"),
        field<&C::updatedAt>(15, "updatedAt"),
    };
};

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::History>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 15, 7010089717921078568u, "History", 15 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 13389400575540096477u, "id", 6, 129, 0, 0u },
        { 2, 181758820019553698u, "status", 6, 0, 0, 0u },
        { 3, 3114505870818647829u, "quantity", 8, 0, 0, 0u },
        { 4, 94249808798737757u, "currentLevel", 8, 0, 0, 0u },
        { 5, 4037909637901070685u, "previousLevel", 8, 0, 0, 0u },
        { 6, 4135645046845700511u, "unitPrice", 8, 0, 0, 0u },
        { 7, 7646043184770191227u, "totalPrice", 8, 0, 0, 0u },
        { 8, 5874246818034725763u, "stockId", 6, 0, 0, 0u },
        { 9, 1728392555639608648u, "type", 9, 0, 0, 0u },
        { 10, 9197290032716031546u, "warehouseCode", 9, 0, 0, 0u },
        { 11, 9752062887915280390u, "locationCode", 9, 0, 0, 0u },
        { 12, 9321736335950034954u, "description", 9, 0, 0, 0u },
        { 13, 1183449945947983265u, "shopId", 6, 0, 0, 0u },
        { 14, 9288492343402796357u, "createdAt", 10, 0, 0, 0u },
        { 15, 13695147274727866954u, "updatedAt", 10, 0, 0, 0u },
    };
    // clang-format on
};
