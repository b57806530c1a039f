# Stock records: a product's or variant's stock, the trackable assets and the
# stock history. The catalogue and sales records nest them.
target_sources(quorvel_models PRIVATE
  Stock.h Stock.cpp
  Trackable.h Trackable.cpp
  History.h History.cpp
)
