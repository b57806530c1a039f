# The shop's customers and suppliers on the workflow list frame.
target_sources(quorvel_controllers PRIVATE PartnerController.h PartnerController.cpp PartnerKind.h
  CustomerController.h CustomerController.cpp SupplierController.h SupplierController.cpp)
