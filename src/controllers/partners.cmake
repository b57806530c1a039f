# The customers' and suppliers' shared list frame.
target_sources(quorvel_controllers PRIVATE PartnerController.h PartnerController.cpp PartnerKind.h)
