#pragma once

// A shop's orders as the program keeps them in "quorvel.db", for the benches
// that start from a full store: `count` orders of `shopId` over a year
// ("O<shop>-<n>"), each with two lines, written 20,000 a transaction.

#include "database/objectbox/ObjectBox.h"

#include <QDateTime>
#include <QDir>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <memory>
#include <vector>

namespace benchstore {

// What the benches open their stores with: no sync, room for a million orders.
inline objectstore::StoreOptions options()
{
    objectstore::StoreOptions options;
    options.durability = objectstore::StoreOptions::Durability::NoSync;
    options.initialMapSize = std::size_t(1) << 33;
    return options;
}

inline std::shared_ptr<objectbox::ObjectBox> open(const QString &folder)
{
    return QCoro::waitFor(
        objectbox::ObjectBox::create(QDir(folder).filePath(QStringLiteral("quorvel.db")), options()));
}

inline void putOrders(objectbox::ObjectBox &service, int count, std::int64_t shopId)
{
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    constexpr int batch = 20000;
    for (int from = 0; from < count; from += batch) {
        std::vector<objectbox::SaleOrder> orders;
        for (int i = from; i < std::min(count, from + batch); ++i) {
            objectbox::SaleOrder o;
            o.reference = QStringLiteral("O%1-%2").arg(shopId).arg(i, 7, 10, QLatin1Char('0'));
            o.uid = i + 1;
            o.shopId = shopId;
            o.status = i % 6;
            o.createdAt = start.addSecs(qint64(i) * 31);
            o.total = 1500 + (i % 41) * 250;
            o.orderTotal = o.total;
            o.customerName = QStringLiteral("Client %1").arg(i % 5000);
            o.indexes = (o.reference + QLatin1Char(' ') + o.customerName).toLower();
            orders.push_back(std::move(o));
        }
        service.orderBox.putMany(orders);
        std::vector<objectbox::OrderProduct> lines;
        for (const objectbox::SaleOrder &o : orders)
            for (int l = 0; l < 2; ++l) {
                objectbox::OrderProduct line;
                line.orderId = o.id;
                line.reference = o.reference;
                line.shopId = shopId;
                line.quantity = 2;
                line.price = 2100;
                line.totalPrice = 4200;
                lines.push_back(std::move(line));
            }
        service.orderProductBox.putMany(lines);
    }
}

} // namespace benchstore
