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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        TabsWidget {
            id: tabs
            objectName: "purchaseSupplierTabs"
            width: parent ? parent.width : 390
            pageHeight: chooser.screenHeight * 0.8 // qmllint disable unqualified
            tabs: [qsTr("Suppliers"), qsTr("Contacts"), qsTr("Shops")]
            contents: [suppliersPage, contactsPage, shopsPage] // qmllint disable unqualified
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: suppliersPage
        SelectTilesWidget {
            id: bodyRoot
            readonly property PurchaseSupplierChooser host: chooser as PurchaseSupplierChooser // qmllint disable unqualified
            objectName: "purchaseSuppliers"
            kind: "supplier"
            searchPath: "/suppliers"
            query: ({ "shop": String(PurchaseController.shopIdOf(PurchaseController.purchase)), "available": "1" })
            showLoadMore: true
            listHeight: bodyRoot.host.screenHeight * 0.65
            items: PurchaseController.heldSuppliers(bodyRoot.host.shopId)
            onDecoded: rows => PurchaseController.keepSuppliers(rows)
            itemBuilder: ItemDelegate {
                id: row
                required property supplier record
                required property int index
                property bool selected: false
                objectName: "purchaseSupplier_" + row.index
                highlighted: PurchaseController.isSupplierOf(PurchaseController.purchase, row.record)
                text: row.record.name
                onClicked: {
                    PurchaseController.chooseSupplier(row.record)
                    chooser.close() // qmllint disable unqualified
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
            Repeater {
                model: ContactController.contacts
                // Unbound like the file's other components (Qt 6.4's loaders and sheets
                // cannot build bound ones), the linter cannot follow the file's ids into
                // these rows: those lines switch it off.
                delegate: ItemDelegate {
                    id: contact
                    required property friend modelData
                    required property int index
                    objectName: "purchaseContact_" + contact.index
                    Layout.fillWidth: true
                    visible: contact.modelData.name.toLowerCase().indexOf(contactSearch.text.toLowerCase()) >= 0 // qmllint disable unqualified
                    text: contact.modelData.name + "  " + contact.modelData.phone
                    onClicked: {
                        PurchaseController.chooseContact(contact.modelData)
                        chooser.close() // qmllint disable unqualified
                    }
                }
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: shopsPage
        SelectTilesWidget {
            objectName: "purchaseShops"
            kind: "shop"
            searchPath: "/shops"
            showLoadMore: true
            listHeight: chooser.screenHeight * 0.65 // qmllint disable unqualified
            items: PurchaseController.heldShops()
            itemBuilder: ItemDelegate {
                id: shopRow
                required property shop record
                required property int index
                property bool selected: false
                objectName: "purchaseShop_" + shopRow.index
                text: shopRow.record.title
                onClicked: {
                    PurchaseController.chooseShop(shopRow.record)
                    chooser.close() // qmllint disable unqualified
                }
            }
        }
    }
}
