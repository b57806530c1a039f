#pragma once

#include "core/json/Json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class JsonIn;
namespace objectbox {
struct Photo;
}
namespace objectstore {
class Store;
}

// Any file attached to a record: a photo (the default), an image, a video, an audio clip or a
// document, either as the server keeps it or as picked on this machine and not uploaded yet.
// Records read from JSON have every address set (possibly empty); records made in memory keep
// them unset until known, and the picture rules tell the two apart.
struct Photo
{
    std::optional<qint64> id;
    std::optional<QString> name;
    QString description;
    std::optional<QString> url;
    std::optional<QString> thumbnail;
    std::optional<QString> url100;
    std::optional<QString> url150;
    std::optional<QString> url200;
    std::optional<QString> url300;
    std::optional<QString> path;
    QString originalPath;
    QString videoUrl;
    QString to;
    QString type = QStringLiteral("photo");
    QString fileType;
    double size = 0;
    // Content picked or edited here and not uploaded yet; kept in memory only.
    std::optional<QByteArray> bytes;
    QStringList options;

    static Photo fromJson(const JsonIn &in);
    // The form nested in other records; never carries the content.
    Json toJson() const;
    // The same plus the content, for copying a record in memory.
    Json toJsonClone() const;

    // The stored form, under the server id; a file not uploaded yet is kept under a local key of
    // its path (so saving it again replaces it), or a new local key when it has no path either.
    // The content and the options are not stored.
    objectbox::Photo toObjectBox(objectstore::Store &store) const;
    // The id comes back only from a key made of digits.
    static Photo fromObjectBox(const objectbox::Photo &entity);

    bool operator==(const Photo &) const = default;
};
