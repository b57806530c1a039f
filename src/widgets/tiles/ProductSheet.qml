import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// A product's sheet at 0.9 of the window: its picture, price and
// description; "View" opens the product's page.
BottomSheet {
    id: productSheet
    objectName: "productSheet"

    property product record
    property double collectionId: 0

    title: record.title
    viewTitle: qsTr("View")
    initialChildSize: 0.9
    hasViewAction: true
    onViewClicked: Shell.to("/products/" + TileRules.productId(record) + "?&uid=&collectionId=" + (collectionId > 0 ? collectionId : "null"))
    onClosed: destroy()
    content: Component {
        Column {
            width: productSheet.width
            spacing: 8
            padding: 12
            ImageWidget {
                width: parent.width - 24
                height: 240
                url: productSheet.record.getPhotoUrl()
            }
            PriceTag {
                visible: productSheet.record.price > 0
                price: Helpers.calculateNumber(productSheet.record.getPriceWithReduction())
                originalPrice: Helpers.calculateNumber(productSheet.record.price)
                fontSize: 16
            }
            Text {
                width: parent.width - 24
                text: productSheet.record.description
                wrapMode: Text.Wrap
                font.pixelSize: 14
            }
        }
    }
}
