#pragma once

// Internal to the store library: evaluating conditions on records in place.

#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"

namespace objectstore::detail {

bool matches(const ConditionNode &node, const RecordView &record, std::string &scratch);

// Checks that every property a condition names belongs to `entity` with the
// type the handle claims. Throws StoreError.
void checkCondition(const ConditionNode &node, const ModelEntity &entity);

} // namespace objectstore::detail
