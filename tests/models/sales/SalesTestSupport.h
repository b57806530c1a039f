#pragma once

#include "../ShopTestSupport.h"

#include "database/objectbox/StoreModel.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/PaymentMethod.h"

#include <memory>

// Shared by the sales record tests, on top of the catalogue helpers.

inline QByteArray salesFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/sales/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

// A fresh store with every kind bound, written without syncing.
inline std::shared_ptr<objectstore::Store> openSalesTestStore(const QString &directory)
{
    return objectstore::Store::open(
        directory, objectbox::getObjectBoxModel(), { objectstore::StoreOptions::Durability::NoSync });
}

// The context of the sales rules: the session and dashboard of FakeContext, and what the setting
// controller, the data hub, the staff record and the order form hold.
class SalesContext : public FakeContext
{
public:
    QList<PaymentMethod> paymentMethods() const override { return methods; }
    qint64 currentStaffWarehouseId() const override { return staffWarehouseId; }
    Nullable<Warehouse> currentStaffWarehouse() const override { return staffWarehouse; }
    QList<Warehouse> dataHubWarehouses() const override { return hubWarehouses; }
    QString orderFormCode() const override { return formCode; }
    QString orderFormQuantity() const override { return formQuantity; }
    QString orderFormPrice() const override { return formPrice; }
    bool isDarkTheme() const override { return dark; }

    QList<PaymentMethod> methods;
    qint64 staffWarehouseId = 0;
    Nullable<Warehouse> staffWarehouse;
    QList<Warehouse> hubWarehouses;
    QString formCode;
    QString formQuantity;
    QString formPrice;
    bool dark = false;
};

inline Warehouse branch(qint64 id)
{
    Warehouse w;
    w.id = id;
    return w;
}
