# The reference lists: payment methods, the machine's printers, the order
# status table.
target_sources(quorvel_controllers PRIVATE SettingController.h SettingController.cpp)
target_link_libraries(quorvel_controllers PUBLIC quorvel_printing)
# The returns' and deliveries' tables, in the current language.
target_sources(quorvel_controllers PRIVATE ShipmentTables.cpp)
# The other reference lists kept in "settings", and the business lists'
# status tables.
target_sources(quorvel_controllers PRIVATE SettingLists.cpp)
# The category tree as far as the program has seen it.
target_sources(quorvel_controllers PRIVATE CategoryCache.h CategoryCache.cpp)
