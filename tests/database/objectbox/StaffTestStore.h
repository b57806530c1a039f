#pragma once

#include "database/objectbox/StaffStore.h"
#include "database/objectbox/StoreModel.h"

#include <QString>

#include <memory>

// A fresh object store in `directory` with the staff, shop and branch kinds
// bound, written without syncing (test data only).
inline std::shared_ptr<objectstore::Store> openStaffTestStore(const QString &directory)
{
    objectstore::ModelDefinition definition = objectbox::getObjectBoxModel();
    objectbox::bindStaffKinds(definition);
    return objectstore::Store::open(
        directory, std::move(definition), { objectstore::StoreOptions::Durability::NoSync });
}
