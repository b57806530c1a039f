#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/FeatureValue.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Feature;
}
namespace objectstore {
class Store;
}
struct Photo;
struct Shop;

// A descriptive property of a product (a material) with its possible values; attached to a record
// it also names that record and the chosen value.
struct Feature
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 valueId MEMBER valueId)
    Q_PROPERTY(qint64 fileId MEMBER fileId)

public:
    qint64 id = 0;
    QString name;
    QString code;
    QString description;
    QString type;
    qint64 typeId = 0;
    QList<FeatureValue> values;
    qint64 shopId = 0;
    qint64 valueId = 0;
    qint64 fileId = 0;
    Nullable<Shop> shop;
    Nullable<FeatureValue> value;
    Nullable<Photo> photo;
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Feature);

    static Feature fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // The stored form, under the server id (a feature without one under a new local key). The
    // values are stored first; a feature attached to a record (`type`, `typeId`) with a chosen
    // value also stores its link row, one per feature and record, which saving again replaces.
    objectbox::Feature toObjectBox(objectstore::Store &store) const;
    // With a record (`featureableType`, `featureableId` above 0), its link row gives the chosen
    // value and picture.
    static Feature fromObjectBox(objectstore::Store &store, const objectbox::Feature &entity,
        qint64 featureableId = 0, const QString &featureableType = QString());
};
