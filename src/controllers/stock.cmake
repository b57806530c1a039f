# The stock sub-application's shared state: the branch filter, the stock
# search and its first loader.
target_sources(quorvel_controllers PRIVATE BranchChoice.h StockController.h StockController.cpp)
