#pragma once

// The stored form of a promotion or flash sale.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Promotion>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 42, 10738760839812530265u, "Promotion", 19 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 4290558111475260846u, "id", 6, 1, 0, 0u },
        { 2, 4387327885047358703u, "uid", 9, 34848, 55, 17257139719163637093u },
        { 3, 7575302623852417000u, "name", 9, 0, 0, 0u },
        { 4, 5443423248507511351u, "description", 9, 0, 0, 0u },
        { 5, 7600839571405047330u, "shopId", 6, 8, 56, 17257136420628752460u },
        { 6, 5451705021080959095u, "isFlash", 1, 0, 0, 0u },
        { 7, 15824747170417107245u, "startDate", 10, 0, 0, 0u },
        { 8, 3463395313085848164u, "endDate", 10, 0, 0, 0u },
        { 9, 3451471884097570667u, "label", 9, 0, 0, 0u },
        { 10, 10991004640465213783u, "info", 9, 0, 0, 0u },
        { 11, 4388023266945344477u, "photo", 9, 0, 0, 0u },
        { 12, 5328355457079491061u, "status", 6, 0, 0, 0u },
        { 13, 4219288240153168156u, "reduction", 8, 0, 0, 0u },
        { 14, 9445531666930836308u, "reductionType", 9, 0, 0, 0u },
        { 15, 3311069101180118532u, "onlyFollowers", 1, 0, 0, 0u },
        { 16, 16037095017952218918u, "onlyCustomers", 1, 0, 0, 0u },
        { 17, 12055325012190766295u, "followed", 6, 0, 0, 0u },
        { 18, 4259756600685413926u, "followsCount", 6, 0, 0, 0u },
        { 19, 8565193670124675126u, "viewsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
