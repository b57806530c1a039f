# Stock records: a product's or variant's stock, the trackable assets and the
# stock history. The catalogue and sales records nest them.
target_sources(quorvel_models PRIVATE
  stocks/Stock.h stocks/Stock.cpp
  stocks/Trackable.h stocks/Trackable.cpp
  stocks/History.h stocks/History.cpp
)
