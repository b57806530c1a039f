# The shop's branches and staff.
target_sources(quorvel_controllers PRIVATE CaughtReply.h WarehouseController.h WarehouseController.cpp
  AdministratorController.h AdministratorController.cpp)
