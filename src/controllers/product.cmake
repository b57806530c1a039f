# The catalogue's products: lists, loading, saving, publishing.
target_sources(quorvel_controllers PRIVATE ProductController.h ProductController.cpp ProductSaving.cpp ProductParts.h
  ProductControllerPrice.h ProductControllerPrice.cpp)
