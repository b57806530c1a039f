pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A small badge over a product's or collection's picture: a spinner while
// the similar items load, nothing when there are none, else their pictures
// turning every 4 s in a 40 x 40 box that opens them in a sheet.
Item {
    id: badge
    objectName: "similarProducts"

    property product product
    property collection collection
    property bool forCollection: false

    readonly property int count: forCollection ? similar.collections.length : similar.products.length
    property int shown: 0

    visible: similar.loading || count > 0
    implicitWidth: visible ? 40 : 0
    implicitHeight: visible ? 40 : 0

    SimilarProductsModel {
        id: similar
    }
    Component.onCompleted: {
        if (forCollection)
            similar.collection = collection
        else
            similar.product = product
        similar.start()
    }
    Timer {
        interval: 4000
        repeat: true
        running: badge.visible && badge.count > 1
        onTriggered: badge.shown = (badge.shown + 1) % badge.count
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.38)
        LoadingWidget {
            visible: similar.loading
            anchors.centerIn: parent
        }
        ImageWidgetNoEvent {
            visible: !similar.loading && badge.count > 0
            anchors.fill: parent
            url: badge.count === 0 ? ""
               : badge.forCollection ? similar.collections[badge.shown % badge.count].getPhotoUrl()
               : similar.products[badge.shown % badge.count].getThumbnailUrl()
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sheet.open()
    }
    BottomSheet {
        id: sheet
        title: qsTr("Similar products")
        viewTitle: qsTr("Close")
        initialChildSize: 0.65
        minChildSize: 0.65
        hasViewAction: true
        onViewClicked: close()
        // The similar items, searched by their titles.
        content: Component {
            FilterGridsWidget {
                width: sheet.width
                listHeight: 600
                crossAxisCount: 2
                searchLabel: "Search..."
                items: badge.forCollection ? similar.collections : similar.products
                itemBuilder: Component {
                    TileWidget {
                        id: similarTile
                        property var modelData
                        property int index
                        property bool selected
                        objectName: "similarTile_" + index
                        height: 150
                        imageUrl: badge.forCollection ? modelData.photo : modelData.getPhotoUrl()
                        caption: modelData.title
                        boxFit: Image.PreserveAspectFit
                        // The item's shop, when it has one, in the corner.
                        readonly property shop itemShop: badge.forCollection ? TileRules.collectionShop(modelData)
                                                                             : TileRules.productShop(modelData)
                        topLeft: TileRules.shopId(itemShop) > 0 ? shopPicture : null
                        Component {
                            id: shopPicture
                            ImageWidgetNoEvent {
                                objectName: "similarTileShop"
                                width: 40
                                height: 40
                                borderRadius: 5
                                url: similarTile.itemShop.image
                                errorWidget: Component {
                                    Icon {
                                        name: "image"
                                        size: 40
                                        color: "grey"
                                    }
                                }
                            }
                        }
                        onTapped: {
                            sheet.close()
                            if (badge.forCollection)
                                Shell.off("/collections/" + TileRules.collectionId(modelData))
                            else
                                Shell.off("/products/" + TileRules.productId(modelData))
                        }
                    }
                }
            }
        }
    }
}
