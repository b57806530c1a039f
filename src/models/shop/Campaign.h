#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <cstdint>

class JsonIn;
namespace objectbox {
struct Campaign;
}
namespace objectstore {
class Store;
}
struct Photo;
struct Shop;

// A marketing campaign of a shop, one of the records that say where an order
// came from.
struct Campaign
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 fileId MEMBER fileId)

public:
    qint64 id = 0;
    QString title;
    QString description;
    QString path;
    QString url;
    qint64 shopId = 0;
    // The picture's id; 0 when there is none.
    qint64 fileId = 0;
    Nullable<Shop> shop;
    Nullable<Photo> photo;
    // {"en": ..., "fr": ...}; null when absent.
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Campaign);

    static Campaign fromJson(const JsonIn &in);
    // "path" and "url" are read but not written.
    Json toJson() const;

    // The stored form, under the server id; the reader gives the stored shop back too. A picture
    // is not stored with the record yet.
    objectbox::Campaign toObjectBox(objectstore::Store &store) const;
    static Campaign fromObjectBox(objectstore::Store &store, const objectbox::Campaign &entity);
};
