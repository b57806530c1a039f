import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Deliveries
import Quorvel.Records
import Quorvel.Widgets

// The picker's tiles are made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// The receiver and the address of the current delivery: side by side from
// 1200 px, one under the other below.
GridLayout {
    id: receiver
    objectName: "deliveryReceiver"

    readonly property delivery current: DeliveryController.delivery

    columns: width >= 1200 ? 2 : 1
    columnSpacing: 12
    rowSpacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        Label {
            text: qsTr("Receiver")
            font.bold: true
        }
        // The receiver tile: an existing receiver of the shop is picked
        // here, until the parcel is shipped.
        ItemDelegate {
            objectName: "deliveryReceiverTile"
            Layout.fillWidth: true
            enabled: DeliveryController.statusOf(receiver.current) < 2
            onClicked: receiverPicker.open()
            contentItem: RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "deliveryReceiverTitle"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        font.bold: true
                        text: DeliveryController.receiverName(receiver.current) !== ""
                              ? DeliveryController.receiverName(receiver.current) : qsTr("Select receiver")
                    }
                    Label {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        opacity: 0.7
                        text: DeliveryController.receiverPhone(receiver.current) !== ""
                              ? DeliveryController.receiverPhone(receiver.current)
                              : qsTr("Tap here to select an existing receiver")
                    }
                }
                Button {
                    objectName: "deliveryReceiverRemove"
                    visible: DeliveryController.hasReceiver(receiver.current) && DeliveryController.statusOf(receiver.current) < 2
                    flat: true
                    text: qsTr("Remove")
                    onClicked: DeliveryController.removeReceiver()
                }
            }
        }
        TextField {
            objectName: "deliveryReceiverName"
            visible: DeliveryController.receiverIdOf(receiver.current) === 0
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            text: DeliveryController.receiverName(receiver.current)
            onTextEdited: DeliveryController.setReceiverName(text)
        }
        TextField {
            objectName: "deliveryReceiverPhone"
            visible: DeliveryController.receiverIdOf(receiver.current) === 0
            Layout.fillWidth: true
            placeholderText: qsTr("Phone")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: DeliveryController.receiverPhone(receiver.current)
            onTextEdited: DeliveryController.setReceiverPhone(text)
        }
    }
    DeliveryAddress {
        Layout.fillWidth: true
    }

    // The receiver picker's pages offline: the shop's stored receivers, of
    // the branches chosen on the stock pages.
    StorePageSource {
        id: storedReceivers
        kind: "receiver"
        shopId: DeliveryController.shopIdOf(receiver.current)
        warehouses: DeliveryController.chosenBranchIds()
    }

    // The shop's receivers at hand first, then its pages from the server
    // (or the store offline); a tap takes the receiver.
    Popup {
        id: receiverPicker
        objectName: "deliveryReceiverPicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: Math.min(parent ? parent.height - 64 : 480, 560)
        modal: true
        ColumnLayout {
            anchors.fill: parent
            Label {
                text: qsTr("Receivers")
                font.bold: true
                font.pixelSize: 18
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: receiverPicker.visible
                sourceComponent: SelectTilesWidget {
                    kind: "receiver"
                    searchPath: "/receivers"
                    query: ({ "shop": String(receiver.current.shopId), "available": "1", "per_page": "100" })
                    pageSource: DataController.mode === 2 ? storedReceivers : null
                    items: DeliveryController.shopReceivers(receiver.current)
                    showLoadMore: true
                    listHeight: receiverPicker.height * 0.75
                    onDecoded: rows => DeliveryController.keepReceivers(rows)
                    itemBuilder: Component {
                        ItemDelegate {
                            id: choice
                            required property receiver record
                            required property int index
                            property bool selected: false
                            objectName: "deliveryReceiverChoice_" + choice.index
                            highlighted: DeliveryController.idOf(choice.record) === DeliveryController.receiverIdOf(receiver.current)
                            text: choice.record.name
                            onClicked: {
                                DeliveryController.chooseReceiver(choice.record)
                                receiverPicker.close()
                            }
                            contentItem: RowLayout {
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Label {
                                        Layout.fillWidth: true
                                        elide: Text.ElideRight
                                        text: choice.record.name
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        opacity: 0.7
                                        text: DeliveryController.deliveriesSumOf(choice.record)
                                    }
                                }
                                Label {
                                    text: String(DeliveryController.deliveriesCountOf(choice.record))
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
