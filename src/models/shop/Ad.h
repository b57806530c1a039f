#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// An advertisement: shown in the feed, wished, willed, followed and sold like any other item.
struct Ad
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)

public:
    std::optional<qint64> id;
    QString title;
    QString description;
    QString url; // where the advertisement leads
    QString photo;
    QString thumbnail;
    QString path;
    QString type;
    std::optional<qint64> advertisableId;
    std::optional<QString> advertisableType;

    static Ad fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Ad &) const = default;
};
