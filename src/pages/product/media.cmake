# The photo view page, the spreadsheet import of products and the
# full-screen tiles of a product and a collection.
quorvel_qml(
  QML
    ImportProductsPage.qml
    PhotoViewPage.qml
    widgets/CollectionTile.qml
    widgets/ProductView.qml
  SOURCES
    ImportProducts.h ImportProducts.cpp
    ProductTiles.h ProductTiles.cpp)
