# The store lookups of places, customers, receivers, rides and deliveries.
target_sources(quorvel_database PRIVATE
  objectbox/PlacesStore.h objectbox/PlacesStore.cpp)
