# The paged pickers and grids over one paging model, the filter lists and
# grids, the tabs and the self-scrolling strip, and the form fields.
quorvel_qml(
  QML
    SelectTilesWidget.qml
    SelectGridsWidget.qml
    CustomGridsWidget.qml
    FilterListViewWidget.qml
    ContactPickTile.qml
    FilterGridsWidget.qml
    FilterWidget.qml
    TabsWidget.qml
    Scroll.qml
    TextFieldWidget.qml
    DateFieldWidget.qml
    CountryFieldWidget.qml
  SOURCES
    TextDetection.h
    TextDetection.cpp
    paging/PagingFilter.h
    paging/PagingRecords.h
    paging/PagingKinds.cpp
    paging/LocalPageSource.h
    paging/StorePageSource.h
    paging/StorePageSource.cpp
    paging/PagingModel.h
    paging/PagingModel.cpp)
