# The catalogue's products: lists, loading, saving, publishing.
target_sources(quorvel_controllers PRIVATE ProductController.h ProductController.cpp
  ProductControllerPrice.h ProductControllerPrice.cpp)
