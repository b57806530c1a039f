pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// Who the order is for, how it is paid and where it goes: the payment
// block, the customer card (a shop customer, a user of the service, or a
// walk-in customer typed by hand) and the delivery block.
ColumnLayout {
    id: block
    // The parts the component bodies below reach through their host.
    readonly property BottomSheet pickerSheetObject: pickerSheet
    objectName: "orderCustomerWidget"

    required property OrderFormModel form
    readonly property int status: block.form.status
    readonly property bool phone: block.width < 600

    spacing: 8

    // Each time the block is put on screen the address book is read again
    // (for a signed-in user; access is asked once).
    Component.onCompleted: if (block.visible) ContactController.fetchContacts()
    onVisibleChanged: if (block.visible) ContactController.fetchContacts()

    OrderContacts {
        id: contactPicks
    }

    OrderPaymentMethod {
        Layout.fillWidth: true
        form: block.form
    }

    Pane {
        Layout.fillWidth: true
        Material.elevation: 2
        padding: 8
        ColumnLayout {
            width: parent.width
            Label {
                text: qsTr("Customer info")
                font.bold: true
                font.pixelSize: 16
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                id: customerRow
                objectName: "customerRow"
                Layout.fillWidth: true
                // Read, not drawn: the row draws its own content.
                text: Helpers.asLabel(block.form.hasCustomer ? block.form.customerTitle : qsTr("Customer info"))
                onClicked: {
                    if (block.status < OrderStatus.Sent)
                        pickerSheet.open()
                }
                contentItem: RowLayout {
                    spacing: 12
                    ImageWidgetNoEvent {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        url: block.form.customerPhoto
                        loadImage: DataController.showImages
                        errorWidget: Component { Label { text: "\u{1F464}"; font.pixelSize: 32 } }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            objectName: "customerTitle"
                            Layout.fillWidth: true
                            text: block.form.customerTitle
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "customerSubTitle"
                            Layout.fillWidth: true
                            text: block.form.customerSubTitle
                            elide: Text.ElideRight
                        }
                    }
                    Button {
                        objectName: "removeCustomer"
                        visible: block.form.hasCustomer && block.status < OrderStatus.Sent
                        flat: true
                        text: qsTr("Remove")
                        onClicked: block.form.removeCustomer()
                    }
                    Label {
                        visible: !(block.form.hasCustomer && block.status < OrderStatus.Sent)
                        text: "\u203A"
                        font.pixelSize: 20
                    }
                }
            }
            GridLayout {
                visible: !block.form.hasCustomer
                Layout.fillWidth: true
                columns: block.phone ? 1 : 2
                columnSpacing: 12
                rowSpacing: 12
                TextField {
                    objectName: "customerNameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Customer name")
                    text: block.form.customerName
                    onTextEdited: block.form.setCustomerName(text)
                }
                TextField {
                    objectName: "customerPhoneField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Customer phone")
                    text: block.form.contactPhone
                    onTextEdited: block.form.setCustomerPhone(text)
                }
                TextField {
                    objectName: "customerAddressField"
                    visible: block.phone
                    Layout.fillWidth: true
                    placeholderText: qsTr("Customer Address")
                    text: block.form.address
                    onTextEdited: block.form.setCustomerAddress(text)
                }
            }
        }
    }

    OrderDeliveryAddress {
        Layout.fillWidth: true
        form: block.form
    }
    Item { implicitHeight: 12 }

    // The pickers: the shop's customers, then the service's users.
    BottomSheet {
        id: pickerSheet
        objectName: "customerPicker"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: pickerSheet.visible
                sourceComponent: ColumnLayout {
                    TabBar {
                        id: tabs
                        Layout.fillWidth: true
                        TabButton { objectName: "customersTab"; text: qsTr("Customers") }
                        TabButton { objectName: "usersTab"; text: qsTr("User") }
                        TabButton { objectName: "contactsTab"; text: qsTr("Contacts") }
                    }
                    StackLayout {
                        Layout.fillWidth: true
                        currentIndex: tabs.currentIndex
                        // The shop's customers the hub holds, then the server's
                        // pages (offline: the store's), which join the hub.
                        SelectTilesWidget {
                            objectName: "customerTiles"
                            kind: "customer"
                            searchPath: "/customers"
                            query: ({ "shop": String(block.form.order.shopId), "available": "1", "per_page": "100" })
                            items: block.form.customerItems()
                            pageSource: block.form.customerSource()
                            filter: block.form.customerFilter
                            listHeight: block.pickerSheetObject.screenHeight * 0.65
                            showLoadMore: true
                            onDecoded: rows => block.form.mergeCustomers(rows)
                            itemBuilder: Component {
                                ItemDelegate {
                                    id: customerTile
                                    required property var record
                                    required property int index
                                    property bool selected: false
                                    objectName: "customer_" + record.id
                                    highlighted: record.id === block.form.customerId
                                    Material.foreground: highlighted ? "#2196F3" : block.Material.foreground
                                    onClicked: {
                                        block.form.pickCustomer(record)
                                        block.pickerSheetObject.close()
                                    }
                                    contentItem: RowLayout {
                                        spacing: 12
                                        ImageWidgetNoEvent {
                                            Layout.preferredWidth: 40
                                            Layout.preferredHeight: 40
                                            url: customerTile.record.getPhoto()
                                            loadImage: DataController.showImages
                                            errorWidget: Component { Label { text: "\u{1F5BC}"; font.pixelSize: 32 } }
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 0
                                            Label {
                                                textFormat: Text.PlainText
                                                Layout.fillWidth: true
                                                text: customerTile.record.name
                                                color: customerTile.Material.foreground
                                                elide: Text.ElideRight
                                            }
                                            Label {
                                                textFormat: Text.PlainText
                                                objectName: "customerSum"
                                                text: block.form.ordersSumOf(customerTile.record)
                                                opacity: 0.7
                                            }
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            objectName: "customerCount"
                                            text: String(customerTile.record.ordersCount)
                                        }
                                    }
                                }
                            }
                        }
                        SelectTilesWidget {
                            objectName: "userTiles"
                            kind: "user"
                            searchPath: "/find/users"
                            autoLoad: false
                            // A search asks the server from three letters on.
                            shortestSubmit: 3
                            filter: block.form.userFilter
                            query: ({ "shop": String(block.form.order.shopId), "available": "1", "per_page": "100" })
                            listHeight: block.pickerSheetObject.screenHeight * 0.65
                            showLoadMore: true
                            itemBuilder: Component {
                                ItemDelegate {
                                    id: userTile
                                    required property var record
                                    required property int index
                                    property bool selected: false
                                    objectName: "user_" + record.id
                                    highlighted: record.id === block.form.userId
                                    Material.foreground: highlighted ? "#2196F3" : block.Material.foreground
                                    onClicked: {
                                        block.form.pickUser(record)
                                        block.pickerSheetObject.close()
                                    }
                                    contentItem: RowLayout {
                                        spacing: 12
                                        ImageWidgetNoEvent {
                                            Layout.preferredWidth: 40
                                            Layout.preferredHeight: 40
                                            url: userTile.record.avatar
                                            loadImage: DataController.showImages
                                            errorWidget: Component { Label { text: "\u{1F464}"; font.pixelSize: 32 } }
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 0
                                            Label {
                                                textFormat: Text.PlainText
                                                Layout.fillWidth: true
                                                text: userTile.record.name
                                                color: userTile.Material.foreground
                                                elide: Text.ElideRight
                                            }
                                            Label {
                                                textFormat: Text.PlainText
                                                visible: userTile.record.username.length > 0
                                                text: "@" + userTile.record.username
                                                opacity: 0.7
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        // The address book's people, as the contact list held them
                        // when the tab was made.
                        FilterListViewWidget {
                            objectName: "contactTiles"
                            items: ContactController.contacts
                            filter: (record, text) => contactPicks.matches(record, text)
                            searchLabel: qsTr("Search...")
                            listHeight: block.pickerSheetObject.screenHeight * 0.65
                            itemBuilder: Component {
                                ContactPickTile {
                                    objectName: "contact_" + modelData.phone
                                    onPicked: contact => {
                                        contactPicks.pick(contact)
                                        pickerSheet.close()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
