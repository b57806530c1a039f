# The rows of the order, delivery and return cards' information panels.
target_sources(quorvel_controllers PRIVATE CardInfoRow.h CardInfoRow.cpp)
