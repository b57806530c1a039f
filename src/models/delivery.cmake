# Delivery, customer and geography records.
set(QUORVEL_DELIVERY_RECORDS
  Address.cpp Quarter.cpp Zone.cpp Relay.cpp Point.cpp City.cpp Country.cpp Customer.cpp)
target_sources(quorvel_models PRIVATE
  Address.h Quarter.h Zone.h Relay.h Point.h City.h Country.h Customer.h
  ${QUORVEL_DELIVERY_RECORDS}
  support/StoreRebuild.h
  support/Warehouse.h support/WarehouseStandIn.cpp
)
# Each names its field table `fields` file-locally.
set_source_files_properties(${QUORVEL_DELIVERY_RECORDS} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
