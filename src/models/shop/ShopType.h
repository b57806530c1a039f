#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class JsonIn;
namespace objectbox {
struct ShopType;
}
namespace objectstore {
class Store;
}

// A named classification of shops and of a shop's catalogue, one entry of the
// server's "types". A type made on this device and not yet saved has no id.
struct ShopType
{
    Q_GADGET
    // Undefined for a type made here: pickers tell such types apart by value.
    Q_PROPERTY(QVariant id READ idValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 sellsCount MEMBER sellsCount)
    Q_PROPERTY(qint64 childrenCount MEMBER childrenCount)

public:
    QVariant idValue() const { return id ? QVariant(double(*id)) : QVariant(); }
    std::optional<qint64> id;
    QString name;
    // Not kept in the store.
    QString code;
    QString photo;
    QString description;
    qint64 status = 0;
    qint64 sellsCount = 0;
    qint64 childrenCount = 0;
    std::optional<qint64> shopId;
    // {"en": ..., "fr": ...}; null when absent.
    Json label;
    Json info;

    static ShopType fromJson(const JsonIn &in);
    Json toJson() const;

    // The stored form, under the server id (a type made here under a new local key); the code is
    // not stored. A stored key that is no whole number fails as a format error of "uid".
    objectbox::ShopType toObjectBox(objectstore::Store &store) const;
    static ShopType fromObjectBox(const objectbox::ShopType &entity);

    bool operator==(const ShopType &) const = default;
};
