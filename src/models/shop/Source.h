#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <cstdint>

class JsonIn;
namespace objectbox {
template<std::uint32_t EntityId> struct OrderChannel;
using Source = OrderChannel<48>;
} // namespace objectbox
namespace objectstore {
class Store;
}
struct Photo;
struct Shop;

// The source of an order.
struct Source
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 fileId MEMBER fileId)

public:
    qint64 id = 0;
    QString name;
    QString description;
    qint64 shopId = 0;
    // The picture's id; 0 when there is none.
    qint64 fileId = 0;
    Nullable<Shop> shop;
    Nullable<Photo> photo;
    // {"en": ..., "fr": ...}; null when absent.
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Source);

    static Source fromJson(const JsonIn &in);
    Json toJson() const;

    // The stored form, under the server id; the reader gives the stored shop back too. A picture
    // is not stored with the record yet.
    objectbox::Source toObjectBox(objectstore::Store &store) const;
    static Source fromObjectBox(objectstore::Store &store, const objectbox::Source &entity);
};
