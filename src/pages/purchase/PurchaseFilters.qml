import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The purchases filter sheet: the date range, the statuses and the
// products. The choices go straight into the purchases controller; "Show
// Result" and "Reset" reload the list (applied).
FilterSheet {
    id: filters

    signal applied()

    namePrefix: "purchase"
    initialChildSize: 0.7
    onResetClicked: {
        PurchaseController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: ColumnLayout {
        spacing: 8
        WorkflowFilterChoices {
            Layout.fillWidth: true
            namePrefix: "purchase"
            controller: PurchaseController
            statusTable: SettingController.purchaseStatuses
        }
        Label {
            Layout.leftMargin: 12
            text: qsTr("Products")
            font.bold: true
        }
        Repeater {
            model: PurchaseController.heldOffers()
            delegate: CheckBox {
                id: product
                required property sell modelData
                required property int index
                objectName: "purchaseFilterProduct_" + product.index
                Layout.leftMargin: 12
                text: product.modelData.getTitle()
                checked: PurchaseController.sellFiltered(product.modelData)
                onToggled: PurchaseController.toggleSell(product.modelData)
            }
        }
    }
}
