pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Widgets
import Quorvel.Records

// "Delivery Details": the city, the kind of delivery the city offers, then
// the address (home) or the pickup point (relay), and a description. The
// rows open their sheets until the order is validated; from then on, and
// always when `readOnly` is set, they only show what was chosen.
Pane {
    id: block
    // The parts the component bodies below reach through their host.
    readonly property BottomSheet addressSheetObject: addressSheet
    readonly property BottomSheet citySheetObject: citySheet
    objectName: "orderDeliveryAddress"

    required property OrderFormModel form
    property bool readOnly: false
    readonly property bool canEdit: !block.readOnly && block.form.status < OrderStatus.Validated
    readonly property string deliveryType: block.form.deliveryType
    // The address sheet has stepped aside for a pick on the map: its content
    // stays made, to take the place the map hands back, until it opens again.
    property bool picking: false

    Material.elevation: 2
    padding: 8

    // A setting row: the value or a prompt, a green check or an amber sign.
    component SettingRow: ItemDelegate {
        id: row
        Accessible.name: row.title
        property string title: ""
        property string value: ""
        property string prompt: ""
        Layout.fillWidth: true
        contentItem: RowLayout {
            ColumnLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: row.title; font.bold: true }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: row.value !== "" ? row.value : row.prompt
                }
            }
            Label {
                textFormat: Text.PlainText
                text: row.value !== "" ? "\u2714" : "\u26A0"
                // Read on the page: the usual green and amber read at 2.7:1 and
                // 1.6:1 on the light one.
                color: Themes.ink(row.value !== "" ? Material.color(Material.Green) : Material.color(Material.Amber),
                                  Material.theme === Material.Dark)
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        Label {
            text: qsTr("Delivery Details")
            font.bold: true
            font.pixelSize: 20
        }
        Item { implicitHeight: 5 }
        SettingRow {
            objectName: "cityRow"
            title: qsTr("City/town")
            value: block.form.cityName
            prompt: qsTr("Please select a city/town")
            onClicked: if (block.canEdit) citySheet.open()
        }
        MenuSeparator { Layout.fillWidth: true }
        SettingRow {
            objectName: "deliveryTypeRow"
            visible: block.form.offersHome || block.form.offersRelay
            title: qsTr("Delivery type")
            value: block.deliveryType === "home" ? qsTr("Home delivery")
                 : block.deliveryType !== "" ? qsTr("Pickup point") : ""
            prompt: qsTr("Tap to select a delivery type")
            onClicked: if (block.canEdit) typeMenu.open()
        }
        MenuSeparator { Layout.fillWidth: true }
        SettingRow {
            objectName: "addressRow"
            visible: block.deliveryType === "home"
            title: qsTr("Address")
            value: block.form.address
            prompt: qsTr("Tap to add your delivery address")
            onClicked: if (block.canEdit) addressSheet.open()
        }
        SettingRow {
            objectName: "relayRow"
            visible: block.deliveryType === "relay"
            title: qsTr("Pickup point")
            value: block.form.relayName
            prompt: qsTr("Please select a pickup location")
            onClicked: {
                if (block.canEdit)
                    relaySheet.open()
                if (block.form.cityId === 0)
                    MessageService.showError(qsTr("Please select a city/town above"))
            }
        }
        MenuSeparator { Layout.fillWidth: true }
        SettingRow {
            objectName: "descriptionRow"
            title: qsTr("Description")
            value: block.form.description
            prompt: qsTr("Do you have additional information? Please tap to add")
            onClicked: if (block.canEdit) descriptionSheet.open()
        }
    }

    Menu {
        id: typeMenu
        objectName: "deliveryTypeMenu"
        MenuItem {
            objectName: "homeDelivery"
            visible: block.form.offersHome
            height: visible ? implicitHeight : 0
            text: qsTr("Home delivery")
            onTriggered: block.form.setDeliveryType("home")
        }
        MenuItem {
            objectName: "pickupDelivery"
            visible: block.form.offersRelay
            height: visible ? implicitHeight : 0
            text: qsTr("Pickup point")
            onTriggered: block.form.setDeliveryType("relay")
        }
    }

    BottomSheet {
        id: citySheet
        objectName: "citySheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: citySheet.visible
                sourceComponent: SelectTilesWidget {
                    kind: "city"
                    searchPath: "/cities"
                    query: ({ "shop_id": String(block.form.order.shopId), "available": "1", "per_page": "500" })
                    // The cities brought before, and those of each page
                    // kept for a place to find its city among.
                    items: block.form.knownCities()
                    onDecoded: rows => block.form.keepCities(rows)
                    listHeight: block.citySheetObject.screenHeight * 0.65
                    showLoadMore: true
                    itemBuilder: Component {
                        ItemDelegate {
                            required property city record
                            required property int index
                            property bool selected: false
                            objectName: "city_" + record.cityId
                            text: Helpers.asLabel(record.name + " (" + record.code + ")")
                            onClicked: {
                                block.form.pickCity(record)
                                citySheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: addressSheet
        objectName: "addressSheet"
        showTop: false
        initialChildSize: 0.9
        onAboutToShow: block.picking = false
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: addressSheet.visible || block.picking
                sourceComponent: ColumnLayout {
                    LocationWidget {
                        objectName: "deliveryLocation"
                        Layout.fillWidth: true
                        titleText: qsTr("Address")
                        hasAddress: block.form.address !== ""
                        onPosition: point => block.form.setDeliveryPosition(point.latitude, point.longitude)
                        onAddressPicked: (point, place, removed) => {
                            block.form.setDeliveryPlace(point.latitude, point.longitude, place)
                            if (removed)
                                addressSheet.close()
                        }
                        // The modal sheet would cover the map and take its taps.
                        onMapOpening: {
                            block.picking = true
                            addressSheet.close()
                        }
                    }
                    MenuSeparator { Layout.fillWidth: true }
                    TextField {
                        objectName: "addressField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Description")
                        text: block.form.address
                        onTextEdited: block.form.setCustomerAddress(text)
                    }
                    MenuSeparator { Layout.fillWidth: true }
                    // The customer's saved addresses.
                    ListView {
                        objectName: "savedAddresses"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 300
                        clip: true
                        model: block.form.savedAddresses()
                        delegate: ItemDelegate {
                            id: savedRow
                            required property orderSavedAddress modelData
                            required property int index
                            objectName: "savedAddress_" + index
                            width: ListView.view.width
                            onClicked: {
                                addressSheet.close()
                                block.form.pickSavedAddress(savedRow.index)
                            }
                            contentItem: ColumnLayout {
                                spacing: 0
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: savedRow.modelData.name || " "
                                    elide: Text.ElideRight
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: savedRow.modelData.formattedAddress || " "
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: relaySheet
        objectName: "relaySheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            // The city's pickup points, narrowed by their name.
            FilterListViewWidget {
                objectName: "relayTiles"
                width: parent ? parent.width : 0
                items: block.form.relays
                filter: (record, text) => String(record.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                searchLabel: qsTr("Search...")
                listHeight: relaySheet.screenHeight * 0.65
                itemBuilder: Component {
                    ItemDelegate {
                        id: relayRow
                        required property var modelData
                        required property int index
                        objectName: "relay_" + relayRow.modelData.code
                        width: parent ? parent.width : 0
                        onClicked: {
                            block.form.pickRelayCode(String(relayRow.modelData.code))
                            relaySheet.close()
                        }
                        contentItem: ColumnLayout {
                            spacing: 0
                            Label { textFormat: Text.PlainText; text: String(relayRow.modelData.name) }
                            Label { textFormat: Text.PlainText; text: String(relayRow.modelData.code); opacity: 0.7 }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: descriptionSheet
        objectName: "descriptionSheet"
        showTop: false
        initialChildSize: 0.5
        content: Component {
            TextArea {
                width: parent ? parent.width : 0
                placeholderText: qsTr("Description")
                // Filled once as it opens, not bound: each key sets the order's
                // description, which would set this text again inside its own
                // change (a binding loop).
                Component.onCompleted: text = block.form.description
                onTextChanged: block.form.setDescription(text)
            }
        }
    }
}
