# A shop's visits and the visit statistics of its dashboard.
target_sources(quorvel_controllers PRIVATE ViewController.h ViewController.cpp)
# What a chart runs to get its points, as the statistics controllers hand it.
target_sources(quorvel_controllers PRIVATE ChartFetch.h)
