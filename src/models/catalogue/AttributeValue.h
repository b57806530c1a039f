#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct AttributeValue;
}
namespace objectstore {
class Store;
}

// One possible value of an attribute (a colour, a size).
struct AttributeValue
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(qint64 attributeId MEMBER attributeId)

public:
    qint64 id = 0;
    QString name;
    QString value;
    qint64 attributeId = 0;
    std::optional<qint64> shopId;
    Json label;

    static AttributeValue fromJson(const JsonIn &in);
    Json toJson() const;

    // The stored form, under the server id (a value without one, below 1, under a new local key).
    objectbox::AttributeValue toObjectBox(objectstore::Store &store) const;
    static AttributeValue fromObjectBox(const objectbox::AttributeValue &entity);

    bool operator==(const AttributeValue &) const = default;
};
