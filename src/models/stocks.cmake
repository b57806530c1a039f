# Stock records: a product's or variant's stock, the trackable assets and the
# stock history. The catalogue and sales records nest them.
target_sources(quorvel_models PRIVATE
  Stock.h Stock.cpp
  Trackable.h Trackable.cpp
  History.h History.cpp
)
# Each declares its field table file-locally.
set_source_files_properties(Stock.cpp Trackable.cpp History.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
