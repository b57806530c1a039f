# The data hub's shop lists, and what a stored row was when it was sent.
target_sources(quorvel_controllers PRIVATE DataController.h DataController.cpp RowAsSent.h)
