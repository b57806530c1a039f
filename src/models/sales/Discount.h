#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Discount;
}

// A price-reduction proposal made in a chat about a cart or a group checkout. Carts and orders
// take what their proposals take off (originalPrice - price), whatever their status.
struct Discount
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    // "amount" for money; any other type is a percentage.
    QString reductionType = QStringLiteral("amount");
    QString currencyCode;
    double reduction = 0;
    // The price after the reduction.
    double price = 0;
    double originalPrice = 0;
    qint64 typeId = 0;
    // "cart" or "group": what the chat is about.
    QString type;
    QString comment;
    // 0 proposed, 1 accepted, -1 declined.
    qint64 status = 0;
    qint64 userId = 0;
    qint64 shopId = 0;

    bool operator==(const Discount &) const = default;

    static Discount fromJson(const JsonIn &in);
    // Carries neither the user nor the shop.
    Json toJson() const;

    // A new entity (store id none) under the server id; the caller puts it.
    objectbox::Discount toObjectBox() const;
    static Discount fromObjectBox(const objectbox::Discount &entity);

    // What the proposal takes off its cart's or order's amount due.
    double takenOff() const { return originalPrice - price; }
};
