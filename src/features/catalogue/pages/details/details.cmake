# The product details page's stage, detail list and editors, and the view
# model they share.
quorvel_qml(
  QML
    details/ProductStage.qml
    details/ProductDetailList.qml
    details/DetailRow.qml
    details/ReductionBadge.qml
    details/ProductNameEditor.qml
    details/LongTextField.qml
    details/LazySheet.qml
    details/SheetTrigger.qml
    details/ProductTextEditor.qml
    details/ProductSkuEditor.qml
    details/ProductPriceEditor.qml
    details/ProductCategoriesPanel.qml
    details/ProductFeaturesPanel.qml
    details/ProductPhotosManager.qml
    details/ProductTilesRow.qml
  SOURCES
    details/ProductDetailRows.h
    details/ProductDetails.h
    details/ProductDetails.cpp
    details/TextPages.h
    details/TextPages.cpp)
