pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The strip of the current flash sales (of one shop when `shopId` is set):
// each its name and countdown; a tap opens its page.
ListView {
    id: strip
    objectName: "flashWidget"

    property int shopId: 0
    property bool translucent: false

    orientation: ListView.Horizontal
    spacing: 8
    implicitHeight: 72
    clip: true
    visible: strip.count > 0
    model: PromotionController.flashSalesOfShop(PromotionController.flashSales, strip.shopId)
    delegate: ItemDelegate {
        id: sale
        required property promotion modelData
        objectName: "flashSale_" + PromotionController.idOf(sale.modelData)
        width: 220
        height: strip.height
        opacity: strip.translucent ? 0.85 : 1
        onClicked: Router.to("/promotions/" + PromotionController.idOf(sale.modelData))
        contentItem: ColumnLayout {
            Label {
                Layout.fillWidth: true
                text: sale.modelData.name
                color: strip.translucent ? "white" : strip.palette.text
                elide: Text.ElideRight
                font.bold: true
            }
            CountdownWidget {
                promotion: sale.modelData
                strict: false
            }
        }
    }
}
