#pragma once

#include "models/ShopTestSupport.h"

#include "database/objectbox/StoreModel.h"
#include "support/TempDir.h"

#include <memory>
#include <vector>

// Shared by the delivery, customer and place record tests: their fixtures and a fresh store.

inline QByteArray deliveryFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/delivery/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

// Every test gets an empty store of every kind in a folder of its own.
class FreshStore : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = objectstore::Store::open(
            path(), objectbox::getObjectBoxModel(), { objectstore::StoreOptions::Durability::NoSync });
    }

    template<class E> std::vector<E> all() const { return store->box<E>().getAll(); }

    std::shared_ptr<objectstore::Store> store;
};
