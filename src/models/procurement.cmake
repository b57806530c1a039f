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
# Each declares its field table file-locally.
set_source_files_properties(Warehouse.cpp Supplier.cpp ExpenseCategory.cpp Expense.cpp PurchaseProduct.cpp BatchProduct.cpp Batch.cpp Purchase.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
