pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The supplier chooser of the purchase form: the shop's suppliers (from the
// server, or the store offline), the user's contacts and the service's
// shops. A tap makes the choice the purchase's supplier and closes the
// sheet.
BottomSheet {
    id: chooser
    objectName: "purchaseSupplierChooser"

    required property int shopId

    title: qsTr("Select supplier")
    initialChildSize: 0.9
    content: Component {
        TabsWidget {
            id: tabs
            objectName: "purchaseSupplierTabs"
            width: parent ? parent.width : 390
            pageHeight: chooser.screenHeight * 0.8
            tabs: [qsTr("Suppliers"), qsTr("Contacts"), qsTr("Shops")]
            contents: [suppliersPage, contactsPage, shopsPage]
        }
    }

    Component {
        id: suppliersPage
        SelectTilesWidget {
            objectName: "purchaseSuppliers"
            kind: "supplier"
            searchPath: "/suppliers"
            query: ({ "shop": String(PurchaseController.shopIdOf(PurchaseController.purchase)), "available": "1" })
            showLoadMore: true
            listHeight: chooser.screenHeight * 0.65
            items: PurchaseController.heldSuppliers(chooser.shopId)
            onDecoded: rows => PurchaseController.keepSuppliers(rows)
            itemBuilder: ItemDelegate {
                id: row
                required property supplier record
                required property int index
                property bool selected: false
                objectName: "purchaseSupplier_" + row.index
                highlighted: PurchaseController.isSupplierOf(PurchaseController.purchase, row.record)
                text: Helpers.asLabel(row.record.name)
                onClicked: {
                    PurchaseController.chooseSupplier(row.record)
                    chooser.close()
                }
            }
        }
    }
    Component {
        id: contactsPage
        ColumnLayout {
            TextField {
                id: contactSearch
                objectName: "purchaseContactSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
            }
            Column {
                Layout.fillWidth: true
                spacing: 5
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: ContactController.contacts
                    delegate: ItemDelegate {
                        id: contact
                        required property friend modelData
                        required property int index
                        objectName: "purchaseContact_" + contact.index
                        width: parent ? parent.width : 0
                        visible: contact.modelData.name.toLowerCase().indexOf(contactSearch.text.toLowerCase()) >= 0
                        text: Helpers.asLabel(contact.modelData.name + "  " + contact.modelData.phone)
                        onClicked: {
                            PurchaseController.chooseContact(contact.modelData)
                            chooser.close()
                        }
                    }
                }
            }
        }
    }
    Component {
        id: shopsPage
        SelectTilesWidget {
            objectName: "purchaseShops"
            kind: "shop"
            searchPath: "/shops"
            showLoadMore: true
            listHeight: chooser.screenHeight * 0.65
            items: PurchaseController.heldShops()
            itemBuilder: ItemDelegate {
                id: shopRow
                required property shop record
                required property int index
                property bool selected: false
                objectName: "purchaseShop_" + shopRow.index
                text: Helpers.asLabel(shopRow.record.title)
                onClicked: {
                    PurchaseController.chooseShop(shopRow.record)
                    chooser.close()
                }
            }
        }
    }
}
