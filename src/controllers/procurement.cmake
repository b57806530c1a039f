# The shop's purchases from suppliers and the supplies received against
# them, on the workflow list frame.
target_sources(quorvel_controllers PRIVATE ProcurementFilters.h PurchaseController.h PurchaseController.cpp
  BatchController.h BatchController.cpp)
