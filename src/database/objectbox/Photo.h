#pragma once

// The stored form of a media record (photo, video, document).

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Photo
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<QString> name;
    QString description;
    std::optional<QString> url;
    std::optional<QString> thumbnail;
    std::optional<QString> path;
    std::optional<QString> originalPath;
    QString videoUrl;
    QString to;
    QString type;
    QString fileType;
    double size = 0;
    std::optional<QString> url100;
    std::optional<QString> url150;
    std::optional<QString> url200;
    std::optional<QString> url300;

    bool operator==(const Photo &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Photo>
{
    using C = objectbox::Photo;
    static constexpr std::uint32_t entityId = 17;
    static constexpr std::uint32_t lastPropertyId = 17;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::description>(4, "description"),
        field<&C::url>(5, "url"),
        field<&C::thumbnail>(6, "thumbnail"),
        field<&C::path>(7, "path"),
        field<&C::originalPath>(8, "originalPath"),
        field<&C::videoUrl>(9, "videoUrl"),
        field<&C::to>(10, "to"),
        field<&C::type>(11, "type"),
        field<&C::fileType>(12, "fileType"),
        field<&C::size>(13, "size"),
        field<&C::url100>(14, "url100"),
        field<&C::url150>(15, "url150"),
        field<&C::url200>(16, "url200"),
        field<&C::url300>(17, "url300"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Photo_
{
    static constexpr auto uid = objectstore::queryProperty<&Photo::uid>();
    static constexpr auto name = objectstore::queryProperty<&Photo::name>();
    static constexpr auto path = objectstore::queryProperty<&Photo::path>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Photo>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 17, 5088295716677793268u, "Photo", 17 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 4530240443869596413u, "id", 6, 1, 0, 0u },
        { 2, 3566286233782716162u, "uid", 9, 34848, 16, 17253336508442412144u },
        { 3, 16195465244392503491u, "name", 9, 2048, 42, 17258128180117209557u },
        { 4, 14354699913596594602u, "description", 9, 0, 0, 0u },
        { 5, 3588217092714660593u, "url", 9, 0, 0, 0u },
        { 6, 15780411297247104156u, "thumbnail", 9, 0, 0, 0u },
        { 7, 5357826596390515911u, "path", 9, 0, 0, 0u },
        { 8, 11436883578610693384u, "originalPath", 9, 0, 0, 0u },
        { 9, 3556146027930632340u, "videoUrl", 9, 0, 0, 0u },
        { 10, 4540959582730943977u, "to", 9, 0, 0, 0u },
        { 11, 5789612661001973608u, "type", 9, 0, 0, 0u },
        { 12, 13251221447531954886u, "fileType", 9, 0, 0, 0u },
        { 13, 12327726563726724753u, "size", 8, 0, 0, 0u },
        { 14, 12249689863991920928u, "url100", 9, 0, 0, 0u },
        { 15, 12254507923945795405u, "url150", 9, 0, 0, 0u },
        { 16, 14091540066036640161u, "url200", 9, 0, 0, 0u },
        { 17, 13436764398933247446u, "url300", 9, 0, 0, 0u },
    };
    // clang-format on
};
