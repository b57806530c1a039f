#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/shop/PromotionProduct.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Promotion;
}
namespace objectstore {
class Store;
}
struct Shop;

// A dated reduction that a shop runs, with its promoted items.
struct Promotion
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(bool onlyCustomers MEMBER onlyCustomers)
    Q_PROPERTY(bool onlyFollowers MEMBER onlyFollowers)
    Q_PROPERTY(bool isFlash MEMBER isFlash)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 followsCount MEMBER followsCount)
    Q_PROPERTY(qint64 followed MEMBER followed)
    Q_PROPERTY(QString uid MEMBER uid)

public:
    qint64 id = 0;
    QString name;
    QString description;
    // The banner photo's address.
    QString photoUrl;
    qint64 shopId = 0;
    qint64 status = 0;
    bool onlyCustomers = false;
    bool onlyFollowers = false;
    bool isFlash = false;
    Nullable<Shop> shop;
    double reduction = 0;
    QString reductionType = QStringLiteral("percentage");
    qint64 viewsCount = 0;
    qint64 followsCount = 0;
    qint64 followed = 0;
    // Held as received (a date-time text); null when none.
    Json startDate;
    Json endDate;
    QList<PromotionProduct> items;
    // {"en": ..., "fr": ...}; null when absent.
    Json label;
    Json info;
    Json photo;
    // The store key of a promotion the server does not hold yet: given once, at its first save,
    // and kept by it, so that two such promotions never share a key or items. Sent as "uid"
    // with every attempt, so the server knows a re-sent promotion again. Empty for one of the
    // server.
    QString uid;

    RECORD_VALUE_MEMBERS(Promotion);

    static Promotion fromJson(const JsonIn &in);
    Json toJson() const;
    // The form posted when a shop saves the promotion.
    Json toServerJson() const;

    // The stored form, under the server id (a promotion without one under its own key, else a new
    // local key), with its items stored first; the dates and the status are kept, for the local
    // queries. The items of a promotion without a server id are stored under keys made from its
    // key, in place of the ones stored before.
    objectbox::Promotion toObjectBox(objectstore::Store &store) const;
    // The items stored for the promotion (by its id, or by its own key) and the shop (simple
    // form) come back with it. A stored key that is no whole number nor a local key fails as a
    // format error of "uid".
    static Promotion fromObjectBox(objectstore::Store &store, const objectbox::Promotion &entity);
    // Takes the promotion kept under the local key `uid`, and its items, out of the store.
    static void forgetStored(objectstore::Store &store, const QString &uid);

    // The start and end as date-times; a value that is not a date-time text
    // gives the current local time.
    Q_INVOKABLE QDateTime dateStart() const;
    Q_INVOKABLE QDateTime dateEnd() const;
    Q_INVOKABLE bool hasPast() const;
    Q_INVOKABLE double getReductionPercentage() const;
    Q_INVOKABLE QString getPhoto() const { return photoUrl; }

    // Adds the item, or, when an item of the same kind and id is there,
    // replaces it in place (newPro false) or removes it (newPro true: choosing
    // a record a second time in the form takes it out).
    void addPromotionItem(const PromotionProduct &item, bool newPro = false);
};
