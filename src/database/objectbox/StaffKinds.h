#pragma once

// The stored kinds of staff members, shops and branches.

#include "database/objectbox/Administrator.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/Warehouse.h"

namespace objectbox {

using StaffKinds = KindList<Administrator, Shop, Warehouse>;

} // namespace objectbox
