#pragma once

// The stored form of a media record (photo, video, document).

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
