# The filters the purchases and the supplies share.
target_sources(quorvel_controllers PRIVATE ProcurementFilters.h)
