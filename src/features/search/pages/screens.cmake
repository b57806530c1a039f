# The search screens of the wishes, collections, products and shops, on the
# search frame of the widgets.
quorvel_qml(QML HomeSearchService.qml CollectionSearchService.qml SearchService.qml ShopSearchService.qml)
