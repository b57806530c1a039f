# The data hub's shop lists, and what a stored row was when it was sent.
target_sources(quorvel_controllers PRIVATE DataController.h DataController.cpp RowAsSent.h)
# The current shop every feature works in: its home sections, loading,
# saving and income statement, and the shop a person chooses.
target_sources(quorvel_controllers PRIVATE
  shop/ShopController.h shop/ShopControllerState.h shop/ShopController.cpp shop/ShopIncomeStatement.cpp
  shop/ShopSections.cpp shop/ShopSupport.cpp shop/ShopLoading.cpp shop/ShopSaving.cpp
  shop/ShopChoice.h shop/ShopChoice.cpp)
