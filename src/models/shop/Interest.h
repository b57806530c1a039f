#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// An interest, one of the criteria of a gift search.
struct Interest
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 sellsCount MEMBER sellsCount)

public:
    std::optional<qint64> id;
    QString name;
    QString photo;
    QString description;
    qint64 status = 0;
    // Listings that match the criterion.
    qint64 sellsCount = 0;

    static Interest fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Interest &) const = default;
};
