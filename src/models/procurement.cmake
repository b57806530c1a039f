# Procurement and expense records: branches, suppliers, expenses and their categories.
target_sources(quorvel_models PRIVATE
  Warehouse.h Warehouse.cpp
  Supplier.h Supplier.cpp
  ExpenseCategory.h ExpenseCategory.cpp
  Expense.h Expense.cpp
  PurchaseProduct.h PurchaseProduct.cpp
  BatchProduct.h BatchProduct.cpp
  Batch.h Batch.cpp
  Purchase.h Purchase.cpp
)
# These two name their field table `fields` and their aliases C and E
# file-locally: they compile on their own.
set_source_files_properties(Supplier.cpp Expense.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
