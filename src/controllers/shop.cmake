# The current shop, the data hub's staff and branches, the local staff sign-in.
target_sources(quorvel_controllers PRIVATE
  ShopController.h ShopControllerState.h ShopController.cpp ShopIncomeStatement.cpp
  DataController.h DataController.cpp)
# The home sections' lists of the shop and listing controllers.
target_sources(quorvel_controllers PRIVATE ShopSections.cpp ShopSupport.cpp ShopLoading.cpp ShopSaving.cpp ShopSearchController.h ShopSearchController.cpp
  ShopChoice.h ShopChoice.cpp
  DataImport.h DataImportKinds.h DataImport.cpp ImportOutbox.h ImportOutbox.cpp RowAsSent.h
  SellController.h SellController.cpp FilterController.h FilterController.cpp
  RecentSearches.h RecentSearches.cpp)
