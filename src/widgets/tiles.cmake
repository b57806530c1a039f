# The tiles, listing grids and lists, shop tiles and home sections, with the
# view models of the ones that load their own rows.
quorvel_qml(
  QML
    ProductSheet.qml
    TileWidget.qml
    GetProductWidget.qml
    ProductTileWidget.qml
    ProductTileSmall.qml
    ProductTileFull.qml
    ProductTileSlot.qml
    ProductPicture.qml
    ProductTitle.qml
    ImageSpinner.qml
    ImageRipple.qml
    NotFoundMark.qml
    ProductQuantity.qml
    ProductCountdown.qml
    ProductWillLine.qml
    ProductReviewLine.qml
    ProductGrid.qml
    ProductGridWidget.qml
    ProductsGrid.qml
    StaggeredGrid.qml
    SellGrid.qml
    SellsGrid.qml
    SellsList.qml
    SellsListTiles.qml
    SellListTile.qml
    BannerSlot.qml
    ShopTileWidget.qml
    ShopsGrid.qml
    WishesList.qml
    CategoryWidget.qml
    CategoryTilesWidget.qml
    SimilarProductsWidget.qml
    AddToCartButton.qml
    WishWidget.qml
    WillWidget.qml
    SellWidget.qml
    PublishProductWidget.qml
    QuantityWidget.qml
    ChatWidget.qml
    StockWidget.qml
    MissingPicture.qml
    MosaicTile.qml
    HomeSection.qml
    SectionDialog.qml
    WishListSheet.qml
    SellsHorizontalWidget.qml
    SideGrid.qml
    CategoryGrid.qml
    CategorySellsDialog.qml
    PopularWidget.qml
    NewSellsWidget.qml
    PromotionsWidget.qml
    NewShopsWidget.qml
    TopCollectionsWidget.qml
    TopCategoriesWidget.qml
  SOURCES
    TileRules.h TileRules.cpp
    ProductCardView.h ProductCardView.cpp
    SellTileFeed.h SellTileFeed.cpp
    HomeSections.h HomeSections.cpp
    WishListPicker.h WishListPicker.cpp
    CategoryChooser.h CategoryChooser.cpp
    SectionLoaders.h SectionLoaders.cpp
    StaggeredColumns.h StaggeredColumns.cpp)
