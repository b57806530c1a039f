# The photo view page, the spreadsheet import of products and the
# full-screen tiles of a product and a collection.
quorvel_qml(
  QML
    ImportProductsPage.qml
    PhotoViewPage.qml
  SOURCES
    ImportProducts.h ImportProducts.cpp)
