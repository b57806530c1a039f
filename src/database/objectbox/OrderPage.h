#pragma once

#include "database/objectbox/ObjectBox.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace objectbox {

// The page getOrdersPaginated() gives, read on the calling thread: for a
// worker that goes on with the orders it read.
std::vector<SaleOrder> readOrdersPage(const ObjectBox &objects, const OrderFilter &filter, std::int64_t page,
    std::int64_t pageSize, const QString &orderBy, const QString &direction);

} // namespace objectbox
