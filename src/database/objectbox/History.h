#pragma once

// The stored form of a stock movement. Its ids may be chosen by the program.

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
