#pragma once

// The stored form of a promotion or flash sale.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Promotion
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString description;
    std::int64_t shopId = 0;
    bool isFlash = false;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    std::optional<QString> photo;
    std::int64_t status = 0;
    double reduction = 0;
    QString reductionType;
    bool onlyFollowers = false;
    bool onlyCustomers = false;
    std::int64_t followed = 0;
    std::int64_t followsCount = 0;
    std::int64_t viewsCount = 0;

    bool operator==(const Promotion &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Promotion>
{
    using C = objectbox::Promotion;
    static constexpr std::uint32_t entityId = 42;
    static constexpr std::uint32_t lastPropertyId = 19;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::description>(4, "description"),
        field<&C::shopId>(5, "shopId"),
        field<&C::isFlash>(6, "isFlash"),
        field<&C::startDate>(7, "startDate"),
        field<&C::endDate>(8, "endDate"),
        field<&C::label>(9, "label"),
        field<&C::info>(10, "info"),
        field<&C::photo>(11, "photo"),
        field<&C::status>(12, "status"),
        field<&C::reduction>(13, "reduction"),
        field<&C::reductionType>(14, "reductionType"),
        field<&C::onlyFollowers>(15, "onlyFollowers"),
        field<&C::onlyCustomers>(16, "onlyCustomers"),
        field<&C::followed>(17, "followed"),
        field<&C::followsCount>(18, "followsCount"),
        field<&C::viewsCount>(19, "viewsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Promotion_
{
    static constexpr auto uid = objectstore::queryProperty<&Promotion::uid>();
    static constexpr auto name = objectstore::queryProperty<&Promotion::name>();
    static constexpr auto description = objectstore::queryProperty<&Promotion::description>();
    static constexpr auto shopId = objectstore::queryProperty<&Promotion::shopId>();
    static constexpr auto startDate = objectstore::queryProperty<&Promotion::startDate>();
    static constexpr auto status = objectstore::queryProperty<&Promotion::status>();
};

} // namespace objectbox
