# Collections: lists, loading, saving, filling, sharing.
target_sources(quorvel_controllers PRIVATE CollectionController.h CollectionController.cpp CollectionEdits.cpp
  CollectionSaving.cpp CollectionSharing.cpp CollectionParts.h
  StoredRecordLists.h)
