# The stored lists the collections and the products restore.
target_sources(quorvel_controllers PRIVATE StoredRecordLists.h)
