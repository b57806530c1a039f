pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The purchase chooser of the supply form: the shop's validated purchases,
// from the list and from the server. A tap on a saved purchase links it to
// the supply, with its supplier, and closes the sheet.
BottomSheet {
    id: chooser
    objectName: "batchPurchaseChooser"

    title: qsTr("Select a purchase")
    initialChildSize: 0.9
    content: Component {
        SelectTilesWidget {
            objectName: "batchPurchases"
            kind: "purchase"
            searchPath: "/purchases"
            query: ({ "shop": String(BatchController.shopIdOf(BatchController.batch)), "available": "1", "statuses": "[1]" })
            showLoadMore: true
            listHeight: chooser.screenHeight * 0.65
            items: BatchController.validatedPurchases(BatchController.shopIdOf(BatchController.batch))
            onDecoded: rows => BatchController.keepPurchases(rows)
            itemBuilder: ItemDelegate {
                id: row
                required property purchase record
                required property int index
                property bool selected: false
                objectName: "batchPurchase_" + row.index
                highlighted: BatchController.isPurchaseOf(BatchController.batch, row.record)
                text: Helpers.asLabel(row.record.getTitle()) + "  #" + row.record.reference + "  "
                      + PurchaseController.priceText(row.record, row.record.totalAmount)
                onClicked: {
                    BatchController.choosePurchase(row.record)
                    chooser.close()
                }
            }
        }
    }
}
