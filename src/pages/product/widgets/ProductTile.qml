import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// One product in a list: its picture, title, price and, for a saved
// product paid on delivery, the cash-on-delivery badge. A tap opens it.
ItemDelegate {
    id: tile
    objectName: "productTile"

    property var product: ({})

    width: ListView.view ? ListView.view.width : implicitWidth
    onClicked: Router.to("/products/" + tile.product.id)

    contentItem: RowLayout {
        spacing: 12
        ImageWidget {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            url: tile.product.getPhotoUrl150()
        }
        ColumnLayout {
            Layout.fillWidth: true
            Label {
                objectName: "productTileTitle"
                Layout.fillWidth: true
                text: tile.product.title
                elide: Text.ElideRight
                font.bold: true
            }
            Label {
                objectName: "productTilePrice"
                text: Helpers.formatPrice(tile.product.currencyCode,
                                          tile.product.canEdit() ? tile.product.getPriceWithReduction()
                                                                 : Helpers.calculateNumber(tile.product.getPriceWithReduction()))
            }
            CashOnDelivery {
                visible: tile.product.id > 0 && tile.product.cod
                product: tile.product
            }
        }
    }
}
