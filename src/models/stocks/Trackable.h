#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Trackable;
}
namespace objectstore {
class Store;
}
struct Stock;
struct Warehouse;

// A tracked asset's statuses, as stored and sent.
namespace TrackableStatus {
Q_NAMESPACE
enum Status : int {
    Bad = -2,
    Inactive = -1,
    Unsold = 0,
    Sold = 1,
};
Q_ENUM_NS(Status)
} // namespace TrackableStatus

// An asset: one individually identified unit of a stock, with its own code and serial
// identifier, so that the shop can follow it from arrival to sale.
struct Trackable
{
    Q_GADGET
    Q_PROPERTY(double status MEMBER status)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(QString description MEMBER description)
    // 0 for an asset without one.
    Q_PROPERTY(double idValue READ idValue)
    Q_PROPERTY(double stockIdValue READ stockIdValue)
    Q_PROPERTY(double warehouseIdValue READ warehouseIdValue)

public:
    std::optional<qint64> id;
    std::optional<qint64> stockId;
    std::optional<qint64> shopId;
    std::optional<qint64> warehouseId;
    qint64 status = 0; // a TrackableStatus
    QString code; // printed as a barcode on asset labels
    QString identifier;
    QString description;
    Nullable<Stock> stock;
    Nullable<Warehouse> warehouse;
    // As received, or the stored time as text; null when none.
    Json createdAt;
    Json updatedAt;

    RECORD_VALUE_MEMBERS(Trackable);

    static Trackable fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    // Puts the asset alone (neither its stock nor its branch). An asset not yet on the server
    // gets a key of its own, so that two such assets are both kept.
    objectbox::Trackable toObjectBox(objectstore::Store &store) const;
    // With its stock (without the stock's own assets and lines) and its branch.
    static Trackable fromObjectBox(objectstore::Store &store, const objectbox::Trackable &entity);
    // Removes the stored asset of this id, without waiting; nothing for an asset without one.
    void deleteFromObjectBox(objectstore::Store &store) const;

    Q_INVOKABLE QString getStatusText() const;
    // Red for an asset whose id is 0, else the colour of its status.
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE QDateTime createdDate() const;

    qint64 idValue() const { return id.value_or(0); }
    qint64 stockIdValue() const { return stockId.value_or(0); }
    qint64 warehouseIdValue() const { return warehouseId.value_or(0); }
    // The title of the asset's stock, else its code.
    Q_INVOKABLE QString title() const;
    // The code of the asset's branch record; "" without one.
    Q_INVOKABLE QString branchCode() const;
};
