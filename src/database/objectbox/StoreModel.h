#pragma once

// The model of the local store: the stored kinds under fixed ids and uids
// (each kind's rows in its own header, StoredModel.h), the binding of every
// kind, and the opening of the store.

#include "platform/objectstore/Store.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace objectbox {

// The one entity list, built on first use from every stored kind's rows and
// shared by every model definition and query property.
const std::shared_ptr<const std::vector<objectstore::ModelEntity>> &storeEntities();

// The kinds' entities in entity id order. Throws ModelMismatchError, naming
// them, on two kinds with one entity id or one name, or two indexes with one
// index id.
std::vector<objectstore::ModelEntity> modelOfKinds(std::vector<objectstore::ModelEntity> entities);

// A new model definition: the model info over the shared list and one binding
// per kind.
objectstore::ModelDefinition getObjectBoxModel();

// Every group of kinds (quorvel_store_kinds() in src/database/entities.cmake
// and in each feature's store/CMakeLists.txt), written by the build: each
// group's entities, and its bindings, one source file a group so that the
// entity headers compile in parallel.
void addStoredEntities(std::vector<objectstore::ModelEntity> &entities);
void bindStoredKinds(objectstore::ModelDefinition &definition);
// The staff's group alone (a test's store of staff members).
void bindStaffKinds(objectstore::ModelDefinition &definition);

// Opens the store in `directory` (created when missing). Errors are not caught:
// the task fails with the store's error and nothing stays open.
QCoro::Task<std::shared_ptr<objectstore::Store>> openStore(
    QString directory, objectstore::StoreOptions options = {});

} // namespace objectbox
