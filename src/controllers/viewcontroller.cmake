# What a chart runs to get its points, as the statistics controllers hand it.
target_sources(quorvel_controllers PRIVATE ChartFetch.h)
