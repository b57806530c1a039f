# The photo search that compares with the pictures this machine holds.
target_sources(quorvel_controllers PRIVATE vision/LocalImageMatching.h vision/LocalImageMatching.cpp)
