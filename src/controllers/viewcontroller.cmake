# A shop's visits and the visit statistics of its dashboard.
target_sources(quorvel_controllers PRIVATE ViewController.h ViewController.cpp)
target_link_libraries(quorvel_controllers PUBLIC quorvel_charts)
