# The photo view page, the spreadsheet import of products and the
# full-screen tiles of a product and a collection.
quorvel_qml(
  QML
    ImportProductsPage.qml
    PhotoViewPage.qml
    ZoomableImage.qml
    widgets/CollectionTile.qml
    widgets/ProductView.qml
    widgets/TileShade.qml
    widgets/FlashSaleBox.qml
    widgets/EngagementTools.qml
    widgets/SwipeHint.qml
    widgets/PhotoViewerPopup.qml
  SOURCES
    ImportProducts.h ImportProducts.cpp
    ProductTileRows.h ProductTiles.h ProductTiles.cpp
    ProductTileFacts.h ProductTileFacts.cpp)
