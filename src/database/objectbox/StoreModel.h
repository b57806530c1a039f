#pragma once

// The model of the local store: 55 entity kinds under fixed ids and uids, the
// binding of every kind, and the opening of the store.

#include "platform/objectstore/Store.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace objectbox {

// The one entity list, built on first use and shared by every model
// definition and query property.
const std::shared_ptr<const std::vector<objectstore::ModelEntity>> &storeEntities();

// A new model definition: the model info over the shared list and one binding
// per kind, all 55 of them.
objectstore::ModelDefinition getObjectBoxModel();

// The bindings of each group of kinds (one source file each, so that the
// entity headers compile in parallel).
void bindSalesKinds(objectstore::ModelDefinition &definition);
void bindCatalogueKinds(objectstore::ModelDefinition &definition);
void bindProcurementKinds(objectstore::ModelDefinition &definition);
void bindPlacesKinds(objectstore::ModelDefinition &definition);
void bindPeopleKinds(objectstore::ModelDefinition &definition);
void bindStaffKinds(objectstore::ModelDefinition &definition);

// Opens the store in `directory` (created when missing). Errors are not caught:
// the task fails with the store's error and nothing stays open.
QCoro::Task<std::shared_ptr<objectstore::Store>> openStore(
    QString directory, objectstore::StoreOptions options = {});

} // namespace objectbox
