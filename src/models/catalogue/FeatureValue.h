#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct FeatureValue;
}
namespace objectstore {
class Store;
}

// One possible value of a feature.
struct FeatureValue
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(qint64 featureId MEMBER featureId)

public:
    qint64 id = 0;
    QString name;
    QString value;
    qint64 featureId = 0;
    std::optional<qint64> shopId;
    Json label;

    static FeatureValue fromJson(const JsonIn &in);
    Json toJson() const;

    // The stored form, under the server id (a value without one, below 1, under a new local key).
    objectbox::FeatureValue toObjectBox(objectstore::Store &store) const;
    static FeatureValue fromObjectBox(const objectbox::FeatureValue &entity);

    bool operator==(const FeatureValue &) const = default;
};
