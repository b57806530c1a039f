# The store service: opening, boxes, paged lists and counts, lookups, deletes.
target_sources(quorvel_database PRIVATE
  objectbox/ObjectBox.h objectbox/ObjectBoxSupport.h objectbox/OrderPage.h objectbox/ObjectBox.cpp
  objectbox/ObjectBoxPaged.cpp objectbox/ObjectBoxLookups.cpp objectbox/ObjectBoxDeletes.cpp)
