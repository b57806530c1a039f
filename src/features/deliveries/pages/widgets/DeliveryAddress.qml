pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// Where the parcel goes: the country, the city, the quarter and the address of the
// current delivery. The city and quarter tiles open their pickers, which
// page the server's places of the delivery's shop, and the address tile
// the location field, the typed address and the receiver's saved
// addresses, until the delivery is shipped; from then on they only show
// what was chosen.
ColumnLayout {
    id: card
    objectName: "deliveryAddressCard"

    readonly property delivery current: DeliveryController.delivery
    readonly property bool canEdit: DeliveryController.statusOf(card.current) < DeliveryStatus.Shipped

    spacing: 0

    Label {
        text: qsTr("Address Details")
        font.bold: true
    }
    // A country of which the chosen city is not drops that city.
    CountryFieldWidget {
        objectName: "deliveryCountry"
        Layout.fillWidth: true
        enabled: card.canEdit
        country: DeliveryController.countryOf(card.current)
        onChanged: c => DeliveryController.chooseCountry(c)
    }
    MenuSeparator { Layout.fillWidth: true }
    CheckTile {
        objectName: "deliveryCity"
        title: qsTr("City/town")
        value: DeliveryController.cityName(card.current)
        prompt: qsTr("Please select a city/town")
        onClicked: if (card.canEdit) citySheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }
    CheckTile {
        objectName: "deliveryQuarter"
        title: qsTr("Quarter")
        value: DeliveryController.quarterName(card.current)
        prompt: qsTr("Please select a quarter")
        onClicked: if (card.canEdit) quarterSheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }
    CheckTile {
        objectName: "deliveryAddressTile"
        title: qsTr("Address")
        value: DeliveryController.addressOf(card.current)
        prompt: qsTr("Tap to add your delivery address")
        onClicked: if (card.canEdit) addressSheet.open()
    }

    // The device's position or a place on the map, then the address as
    // typed; the typed text has the last word.
    BottomSheet {
        id: addressSheet
        objectName: "deliveryAddressSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: addressSheet.visible
                sourceComponent: ColumnLayout {
                    LocationWidget {
                        objectName: "deliveryLocation"
                        Layout.fillWidth: true
                        titleText: qsTr("Address")
                        hasAddress: DeliveryController.hasNamedAddress(card.current)
                        onPosition: point => DeliveryController.setDeliveryPosition(point.latitude, point.longitude)
                        onAddressPicked: (point, place, removed) => {
                            DeliveryController.setDeliveryPlace(point.latitude, point.longitude, place)
                            if (removed)
                                addressSheet.close()
                        }
                    }
                    MenuSeparator { Layout.fillWidth: true }
                    TextField {
                        objectName: "deliveryAddress"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Address Description")
                        text: DeliveryController.addressOf(card.current)
                        onTextEdited: DeliveryController.setAddress(text)
                    }
                    MenuSeparator { Layout.fillWidth: true }
                    // The receiver's saved addresses.
                    ListView {
                        objectName: "deliverySavedAddresses"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 300
                        clip: true
                        model: DeliveryController.savedAddresses(card.current)
                        delegate: ItemDelegate {
                            id: savedRow
                            required property address modelData
                            required property int index
                            objectName: "deliverySavedAddress_" + savedRow.index
                            width: ListView.view.width
                            onClicked: {
                                addressSheet.close()
                                DeliveryController.pickSavedAddress(savedRow.index)
                            }
                            contentItem: ColumnLayout {
                                spacing: 0
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: DeliveryController.placeName(savedRow.modelData) || " "
                                    elide: Text.ElideRight
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: DeliveryController.placeLine(savedRow.modelData) || " "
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
        id: citySheet
        objectName: "deliveryCitySheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: citySheet.visible
                sourceComponent: SelectTilesWidget {
                    kind: "city"
                    searchPath: "/cities"
                    query: DeliveryController.placeQuery(card.current, false)
                    listHeight: citySheet.screenHeight * 0.65
                    showLoadMore: true
                    itemBuilder: Component {
                        ItemDelegate {
                            required property city record
                            required property int index
                            property bool selected: false
                            objectName: "deliveryCity_" + record.cityId
                            text: Helpers.asLabel(record.name + "\n" + record.code)
                            onClicked: {
                                DeliveryController.chooseCity(record)
                                citySheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: quarterSheet
        objectName: "deliveryQuarterSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: quarterSheet.visible
                sourceComponent: SelectTilesWidget {
                    kind: "quarter"
                    searchPath: "/quarters"
                    query: DeliveryController.placeQuery(card.current, true)
                    items: DeliveryController.cityQuarters(card.current)
                    listHeight: quarterSheet.screenHeight * 0.65
                    showLoadMore: true
                    itemBuilder: Component {
                        ItemDelegate {
                            required property quarter record
                            required property int index
                            property bool selected: false
                            objectName: "deliveryQuarter_" + record.quarterId
                            text: Helpers.asLabel(record.name + "\n" + record.code)
                            onClicked: {
                                DeliveryController.chooseQuarter(record)
                                quarterSheet.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
