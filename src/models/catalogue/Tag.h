/*
 * Holds a tag as a plain value that travels to and from JSON and shows its members to Qt as gadget
 * properties; equality compares every member, so two tags with one id but different counts differ.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// One tag suggested while typing; suggestions are told apart by id.
struct Tag
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 usageCount MEMBER usageCount)
    Q_PROPERTY(qint64 likeCount MEMBER likeCount)
    Q_PROPERTY(qint64 viewCount MEMBER viewCount)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)

public:
    qint64 id = 0;
    qint64 usageCount = 0;
    qint64 likeCount = 0;
    qint64 viewCount = 0;
    QString slug;
    QString name;

    static Tag fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Tag &) const = default;
};
