# Procurement and expense records: branches, suppliers, expenses and their categories.
target_sources(quorvel_models PRIVATE
  procurement/Warehouse.h procurement/Warehouse.cpp
  procurement/Supplier.h procurement/Supplier.cpp
  procurement/ExpenseCategory.h procurement/ExpenseCategory.cpp
  procurement/Expense.h procurement/Expense.cpp
  procurement/PurchaseProduct.h procurement/PurchaseProduct.cpp
  procurement/BatchProduct.h procurement/BatchProduct.cpp
  procurement/Batch.h procurement/Batch.cpp
  procurement/Purchase.h procurement/Purchase.cpp
)
# These two name their field table `fields` and their aliases C and E
# file-locally: they compile on their own.
set_source_files_properties(procurement/Supplier.cpp procurement/Expense.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
