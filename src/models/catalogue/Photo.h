#pragma once

#include "core/json/Json.h"

#include <QByteArray>
#include <QObject>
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
    Q_GADGET
    // An unset id reads 0; `hasId` tells a record the server knows.
    Q_PROPERTY(double id READ idOrZero)
    Q_PROPERTY(bool hasId READ hasId)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString url READ urlText)
    Q_PROPERTY(QString thumbnail READ thumbnailText)
    Q_PROPERTY(QString path READ pathText)
    Q_PROPERTY(QString originalPath MEMBER originalPath)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString fileType MEMBER fileType)
    Q_PROPERTY(double size MEMBER size)
    // The content stays in C++; views only learn whether there is one.
    Q_PROPERTY(bool hasBytes READ hasBytes)

public:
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

    double idOrZero() const { return double(id.value_or(0)); }
    bool hasId() const { return id.has_value(); }
    QString nameText() const { return name.value_or(QString()); }
    QString urlText() const { return url.value_or(QString()); }
    QString thumbnailText() const { return thumbnail.value_or(QString()); }
    QString pathText() const { return path.value_or(QString()); }
    bool hasBytes() const { return bytes.has_value(); }

    bool operator==(const Photo &) const = default;
};
