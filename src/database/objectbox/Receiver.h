#pragma once

// The stored form of a delivery recipient of a shop.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Receiver
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString contactName;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString website;
    QString notes;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t status = 0;
    double ordersSum = 0;
    double deliveriesSum = 0;
    double expensesSum = 0;
    std::int64_t ordersCount = 0;
    std::int64_t deliveriesCount = 0;
    std::int64_t warehouseId = 0;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> userId;
    std::optional<std::int64_t> guestId;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> photoId;
    std::optional<std::int64_t> businessId;
    QList<qint64> addresses;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const Receiver &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Receiver>
{
    using C = objectbox::Receiver;
    static constexpr std::uint32_t entityId = 53;
    static constexpr std::uint32_t lastPropertyId = 30;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::contactName>(4, "contactName"),
        field<&C::phone>(5, "phone"),
        field<&C::whatsapp>(6, "whatsapp"),
        field<&C::email>(7, "email"),
        field<&C::address>(8, "address"),
        field<&C::website>(9, "website"),
        field<&C::notes>(10, "notes"),
        field<&C::type>(11, "type"),
        field<&C::typeId>(12, "typeId"),
        field<&C::status>(13, "status"),
        field<&C::ordersSum>(14, "ordersSum"),
        field<&C::deliveriesSum>(15, "deliveriesSum"),
        field<&C::expensesSum>(16, "expensesSum"),
        field<&C::ordersCount>(17, "ordersCount"),
        field<&C::deliveriesCount>(18, "deliveriesCount"),
        field<&C::warehouseId>(19, "warehouseId"),
        field<&C::countryId>(20, "countryId"),
        field<&C::cityId>(21, "cityId"),
        field<&C::quarterId>(22, "quarterId"),
        field<&C::userId>(23, "userId"),
        field<&C::guestId>(24, "guestId"),
        field<&C::shopId>(25, "shopId"),
        field<&C::photoId>(26, "photoId"),
        field<&C::businessId>(27, "businessId"),
        field<&C::addresses>(28, "addresses"),
        field<&C::createdAt>(29, "createdAt"),
        field<&C::updatedAt>(30, "updatedAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Receiver_
{
    static constexpr auto uid = objectstore::queryProperty<&Receiver::uid>();
    static constexpr auto name = objectstore::queryProperty<&Receiver::name>();
    static constexpr auto phone = objectstore::queryProperty<&Receiver::phone>();
    static constexpr auto whatsapp = objectstore::queryProperty<&Receiver::whatsapp>();
    static constexpr auto email = objectstore::queryProperty<&Receiver::email>();
    static constexpr auto address = objectstore::queryProperty<&Receiver::address>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Receiver::warehouseId>();
    static constexpr auto shopId = objectstore::queryProperty<&Receiver::shopId>();
    static constexpr auto createdAt = objectstore::queryProperty<&Receiver::createdAt>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Receiver>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 53, 11163144098864994349u, "Receiver", 30 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 2266573590944789162u, "id", 6, 1, 0, 0u },
        { 2, 2525473076347426987u, "uid", 9, 34848, 71, 17255327724000723815u },
        { 3, 14047756429172917924u, "name", 9, 0, 0, 0u },
        { 4, 15339898518369148986u, "contactName", 9, 0, 0, 0u },
        { 5, 16203835985819307781u, "phone", 9, 0, 0, 0u },
        { 6, 13883748933202294153u, "whatsapp", 9, 0, 0, 0u },
        { 7, 4294337442051561749u, "email", 9, 0, 0, 0u },
        { 8, 18237980599252746421u, "address", 9, 0, 0, 0u },
        { 9, 6757301917465856444u, "website", 9, 0, 0, 0u },
        { 10, 9684512719241367564u, "notes", 9, 0, 0, 0u },
        { 11, 5308684438724166079u, "type", 9, 0, 0, 0u },
        { 12, 2811879712742202450u, "typeId", 6, 0, 0, 0u },
        { 13, 13292403275782016497u, "status", 6, 0, 0, 0u },
        { 14, 3326745613691415153u, "ordersSum", 8, 0, 0, 0u },
        { 15, 2695749786891166810u, "deliveriesSum", 8, 0, 0, 0u },
        { 16, 4128608601261838181u, "expensesSum", 8, 0, 0, 0u },
        { 17, 14285243042538970813u, "ordersCount", 6, 0, 0, 0u },
        { 18, 14224072570351060534u, "deliveriesCount", 6, 0, 0, 0u },
        { 19, 8177571734596025167u, "warehouseId", 6, 0, 0, 0u },
        { 20, 27503206471033130u, "countryId", 6, 0, 0, 0u },
        { 21, 13584439880724657797u, "cityId", 6, 0, 0, 0u },
        { 22, 2742967312883951320u, "quarterId", 6, 0, 0, 0u },
        { 23, 8314082646681131993u, "userId", 6, 0, 0, 0u },
        { 24, 15101469592050830844u, "guestId", 6, 0, 0, 0u },
        { 25, 12732879846951202230u, "shopId", 6, 8, 72, 17255328823512352026u },
        { 26, 18263494127589995204u, "photoId", 6, 0, 0, 0u },
        { 27, 17836827911451911588u, "businessId", 6, 0, 0, 0u },
        { 28, 17782534918468589593u, "addresses", 27, 0, 0, 0u },
        { 29, 15921416672109594380u, "createdAt", 10, 0, 0, 0u },
        { 30, 15358985488415322963u, "updatedAt", 10, 0, 0, 0u },
    };
    // clang-format on
};
