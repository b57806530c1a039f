#pragma once

// The model of the local store: 55 entity kinds under fixed ids and uids, the
// bindings of the kinds described so far, and the opening of the store.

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
// per described kind.
objectstore::ModelDefinition getObjectBoxModel();

// Opens the store in `directory` (created when missing). Errors are not caught:
// the task fails with the store's error and nothing stays open.
QCoro::Task<std::shared_ptr<objectstore::Store>> openStore(
    QString directory, objectstore::StoreOptions options = {});

} // namespace objectbox
