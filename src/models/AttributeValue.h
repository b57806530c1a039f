/*
 * Declares a plain value record with JSON conversion and member-by-member equality, four of whose
 * fields are visible to Qt's meta-object system.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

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
    // Empty means no shop was given, which stays distinct from 0.
    std::optional<qint64> shopId;
    Json label;

    static AttributeValue fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const AttributeValue &) const = default;
};
