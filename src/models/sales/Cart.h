#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Discount.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
struct Code;
struct Shop;

// A buyer's basket in one shop. The server owns carts and computes their amounts; the program
// reads them, shows their totals and keeps them as plain values.
struct Cart
{
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 guestId MEMBER guestId)
    Q_PROPERTY(qint64 codeId MEMBER codeId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(qint64 shopId MEMBER shopId)

public:
    std::optional<qint64> id;
    qint64 userId = 0;
    qint64 guestId = 0;
    qint64 codeId = 0;
    qint64 status = 0;
    // The lines' totals after their own reductions.
    double total = 0;
    double totalWithoutReductionPrice = 0;
    QString currencyCode;
    // "amount" for money, anything else a percentage of the total.
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    std::optional<QList<CartProduct>> products;
    std::optional<QList<Discount>> discounts;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    Nullable<Code> code;
    std::optional<qint64> groupId;

    RECORD_VALUE_MEMBERS(Cart);

    static Cart fromJson(const JsonIn &in);
    Json toJson() const;

    // The amount due for the cart, from the sums as they stand (calCulate refreshes them).
    Q_INVOKABLE double getTotal() const;
    // Sums the lines into total, totalWithoutReductionPrice and reductionPrice; a cart without
    // lines keeps the sums it has.
    void calCulate();
    Q_INVOKABLE qint64 cartQuantity() const;
};
