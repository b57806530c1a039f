pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// "Delivery Details" of the checkout: the city, the delivery type, the home
// address or the pickup relay, the speed, the contact data and a
// description. Each choice goes into the checkout group and its orders;
// a locked group shows them without editors.
Pane {
    id: block
    objectName: "checkoutDeliveryAddress"

    readonly property group current: GroupController.checkoutGroup
    readonly property bool open: GroupController.checkoutOpen
    readonly property string type: current.deliveryType

    function speedFee(code) {
        return code === "EXPRESS" ? block.current.expressFee : code === "PREMIUM" ? block.current.premiumFee : block.current.normalFee
    }

    // One editor at a time: a title and the component it shows.
    function edit(title, editor) {
        if (!block.open)
            return
        sheet.title = title
        sheet.content = editor
        sheet.open()
    }

    contentItem: Column {
        spacing: 0
        Label {
            text: qsTr("Delivery Details")
            font.pixelSize: 18
            font.weight: Font.Bold
            bottomPadding: 6
        }
        CheckoutLine {
            objectName: "cityLine"
            title: qsTr("City/town")
            subtitle: GroupController.cityName !== "" ? GroupController.cityName : qsTr("Please select a city/town")
            done: GroupController.cityName !== ""
            onClicked: {
                GroupController.loadCities("")
                block.edit(qsTr("City/town"), cities)
            }
        }
        CheckoutLine {
            objectName: "deliveryTypeLine"
            visible: GroupController.cityName !== "" && (GroupController.cityHasRelays || GroupController.cityOffersHome)
            title: qsTr("Delivery type")
            subtitle: block.type === "home" ? qsTr("Home delivery") : block.type === "site" ? qsTr("On site")
                    : block.type !== "" ? qsTr("Pickup point") : qsTr("Tap to select a delivery type")
            done: block.type !== ""
            onClicked: block.edit(qsTr("Delivery type"), types)
        }
        CheckoutLine {
            objectName: "addressLine"
            visible: block.type === "home"
            title: qsTr("Address")
            subtitle: block.current.address !== "" ? block.current.address : qsTr("Tap to add your delivery address")
            done: block.current.address !== ""
            onClicked: block.edit(qsTr("Address"), address)
        }
        CheckoutLine {
            objectName: "relayLine"
            visible: block.type === "relay"
            title: qsTr("Pickup point")
            subtitle: GroupController.relayName !== "" ? GroupController.relayName : qsTr("Please select a pickup location")
            done: GroupController.relayName !== ""
            onClicked: {
                if (GroupController.cityName === "")
                    MessageService.showError(qsTr("Please select a city/town above"))
                block.edit(qsTr("Pickup point"), relays)
            }
        }
        CheckoutLine {
            objectName: "speedLine"
            visible: block.type !== "site"
            title: qsTr("Delivery speed")
            subtitle: block.current.getDeliverySpeed(block.current.deliverySpeed) !== "" ? block.current.getDeliverySpeed(block.current.deliverySpeed)
                    : qsTr("Tap to select a delivery speed")
            done: block.current.deliverySpeed !== ""
            onClicked: block.edit(qsTr("Delivery speed"), speeds)
        }
        CheckoutLine {
            objectName: "contactLine"
            title: qsTr("Contact information")
            subtitle: block.current.contactPhone !== "" ? block.current.contactPhone : qsTr("Add contact information")
            done: block.current.contactPhone !== ""
            onClicked: block.edit(qsTr("Contact information"), contact)
        }
        CheckoutLine {
            objectName: "descriptionLine"
            title: qsTr("Description")
            subtitle: block.current.description !== "" ? block.current.description : qsTr("Do you have additional information? Please tap to add")
            done: block.current.description !== ""
            onClicked: block.edit(qsTr("Description"), description)
        }
    }

    BottomSheet {
        id: sheet
        objectName: "deliverySheet"
        initialChildSize: 0.7
    }

    Component {
        id: cities
        Column {
            width: parent ? parent.width : 300
            TextField {
                objectName: "citySearch"
                width: parent.width
                placeholderText: qsTr("Search...")
                onTextEdited: GroupController.loadCities(text)
            }
            Repeater {
                model: GroupController.cities
                delegate: ItemDelegate {
                    id: cityRow
                    required property var modelData
                    readonly property city record: modelData
                    objectName: "cityRow"
                    width: parent ? parent.width : 300
                    text: Helpers.asLabel(cityRow.record.name)
                    onClicked: {
                        sheet.close()
                        GroupController.chooseCity(cityRow.record)
                    }
                }
            }
        }
    }

    Component {
        id: types
        Column {
            id: bodyRoot1
            width: parent ? parent.width : 300
            ItemDelegate {
                objectName: "typeSite"
                width: parent.width
                text: qsTr("On site")
                onClicked: { sheet.close(); GroupController.chooseDeliveryType("site") }
            }
            ItemDelegate {
                objectName: "typeHome"
                visible: GroupController.cityOffersHome
                width: parent.width
                text: qsTr("Home delivery")
                onClicked: { sheet.close(); GroupController.chooseDeliveryType("home") }
            }
            ItemDelegate {
                objectName: "typeRelay"
                visible: GroupController.cityHasRelays
                width: parent.width
                text: qsTr("Pickup point")
                onClicked: { sheet.close(); GroupController.chooseDeliveryType("relay") }
            }
        }
    }

    Component {
        id: address
        Column {
            id: bodyRoot2
            width: parent ? parent.width : 300
            LocationWidget {
                objectName: "checkoutLocation"
                width: parent.width
                titleText: qsTr("Address")
                address: GroupController.deliveryPlace()
                hasAddress: GroupController.hasNamedPlace()
                onPosition: point => GroupController.setPosition(point.latitude, point.longitude)
                onAddressPicked: (point, place, removed) => {
                    GroupController.choosePlace(point.latitude, point.longitude, place)
                    if (removed)
                        sheet.close()
                }
                // The sheet keeps its content while closed: the pick comes back.
                onMapOpening: sheet.close()
            }
            MenuSeparator { width: parent.width }
            TextFieldWidget {
                objectName: "addressField"
                width: parent.width
                label: qsTr("Description")
                name: "address"
                initialValue: block.current.address
                onChanged: (text) => GroupController.setAddressText(text)
            }
            MenuSeparator { width: parent.width }
            // The user's saved addresses.
            ListView {
                objectName: "checkoutSavedAddresses"
                width: parent.width
                height: 300
                clip: true
                model: AddressController.addresses
                delegate: ItemDelegate {
                    id: savedRow
                    required property address modelData
                    required property int index
                    objectName: "checkoutSavedAddress_" + savedRow.index
                    width: ListView.view.width
                    onClicked: {
                        sheet.close()
                        GroupController.chooseSavedAddress(savedRow.modelData)
                    }
                    contentItem: Column {
                        spacing: 0
                        Label {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: AddressController.placeName(savedRow.modelData) || " "
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: AddressController.placeLine(savedRow.modelData) || " "
                            opacity: 0.7
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Component {
        id: relays
        Column {
            width: parent ? parent.width : 300
            Repeater {
                model: GroupController.cityRelays
                delegate: ItemDelegate {
                    id: relayRow
                    required property var modelData
                    readonly property relay record: modelData
                    objectName: "relayRow"
                    width: parent ? parent.width : 300
                    text: Helpers.asLabel(relayRow.record.name + "\n" + relayRow.record.code)
                    onClicked: {
                        sheet.close()
                        GroupController.chooseRelay(relayRow.record)
                    }
                }
            }
        }
    }

    Component {
        id: speeds
        Column {
            width: parent ? parent.width : 300
            Repeater {
                model: ["EXPRESS", "PREMIUM", "NORMAL"]
                delegate: ItemDelegate {
                    id: speedRow
                    required property string modelData
                    objectName: "speed" + speedRow.modelData
                    width: parent ? parent.width : 300
                    text: Helpers.asLabel(block.current.getDeliverySpeed(speedRow.modelData) + " "
                          + Helpers.formatPrice(block.current.currencyCode, block.speedFee(speedRow.modelData)))
                    onClicked: {
                        sheet.close()
                        GroupController.chooseSpeed(speedRow.modelData)
                    }
                }
            }
        }
    }

    Component {
        id: contact
        Column {
            id: bodyRoot
            width: parent ? parent.width : 300
            TextFieldWidget {
                objectName: "contactName"
                visible: !GroupController.signedIn
                width: parent.width
                label: qsTr("Contact name")
                name: "contactName"
                initialValue: block.current.customerName
                onChanged: (text) => GroupController.setContact(text, block.current.contactPhone)
            }
            TextFieldWidget {
                objectName: "contactPhone"
                width: parent.width
                label: qsTr("Contact phone number")
                name: "contactPhone"
                keyboardType: "phone"
                initialValue: block.current.contactPhone
                onChanged: (text) => GroupController.setContact(block.current.customerName, text)
            }
            TextFieldWidget {
                objectName: "whatsapp"
                width: parent.width
                label: qsTr("WhatsApp number")
                name: "whatsapp"
                keyboardType: "phone"
                initialValue: block.current.whatsapp
                onChanged: (text) => GroupController.setWhatsapp(text)
            }
        }
    }

    Component {
        id: description
        Column {
            width: parent ? parent.width : 300
            TextFieldWidget {
                objectName: "descriptionField"
                width: parent.width
                label: qsTr("Description")
                name: "description"
                maxLines: 3
                initialValue: block.current.description
                onChanged: (text) => GroupController.setDescription(text)
            }
        }
    }
}
