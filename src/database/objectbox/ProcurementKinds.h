#pragma once

// The stored kinds of supplies, purchases, suppliers, expenses, stocks and their movements.

#include "database/objectbox/Batch.h"
#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Expense.h"
#include "database/objectbox/ExpenseCategory.h"
#include "database/objectbox/History.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/Purchase.h"
#include "database/objectbox/PurchaseProduct.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Supplier.h"
#include "database/objectbox/Trackable.h"

namespace objectbox {

using ProcurementKinds = KindList<Batch, BatchProduct, Purchase, PurchaseProduct, Supplier, Expense,
    ExpenseCategory, Stock, Trackable, History>;

} // namespace objectbox
