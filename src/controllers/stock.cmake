# The stock sub-application's shared state: the branch filter, the stock
# search, its paged lists and their first loaders.
target_sources(quorvel_controllers PRIVATE BranchChoice.h StockController.h StockController.cpp StockLists.cpp StockParts.h)
