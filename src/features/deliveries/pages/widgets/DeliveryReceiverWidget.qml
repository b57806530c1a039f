pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Deliveries
import Quorvel.Records
import Quorvel.Widgets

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
            text: qsTr("Receiver info")
            font.bold: true
        }
        // The receiver tile: an existing receiver of the shop is picked
        // here, until the parcel is shipped.
        ItemDelegate {
            id: receiverTile
            objectName: "deliveryReceiverTile"
            // Read, not drawn: the content item draws the receiver.
            text: Helpers.asLabel(receiverTitle)
            readonly property string receiverTitle: DeliveryController.receiverName(receiver.current) !== ""
                                                    ? DeliveryController.receiverName(receiver.current) : qsTr("Select receiver")
            Layout.fillWidth: true
            enabled: DeliveryController.statusOf(receiver.current) < 2
            onClicked: receiverPicker.open()
            contentItem: RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        objectName: "deliveryReceiverTitle"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        font.bold: true
                        text: receiverTile.receiverTitle
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        opacity: 0.7
                        text: DeliveryController.receiversOwnPhone(receiver.current) !== ""
                              ? DeliveryController.receiversOwnPhone(receiver.current)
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
            placeholderText: qsTr("Receiver name")
            text: DeliveryController.receiverName(receiver.current)
            onTextEdited: DeliveryController.setReceiverName(text)
        }
        TextField {
            objectName: "deliveryReceiverPhone"
            visible: DeliveryController.receiverIdOf(receiver.current) === 0
            Layout.fillWidth: true
            placeholderText: qsTr("Receiver phone")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: DeliveryController.receiversOwnPhone(receiver.current)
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

    // Who receives: one of the shop's receivers (those at hand first, then
    // its pages from the server, or the store offline), a user of the
    // service found by a search, or a contact of the address book. A tap
    // takes the choice.
    Popup {
        id: receiverPicker
        objectName: "deliveryReceiverPicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: parent ? parent.height * 0.99 : 560
        modal: true
        BoundLoader {
            anchors.fill: parent
            active: receiverPicker.visible
            sourceComponent: ColumnLayout {
                TabBar {
                    id: tabs
                    Layout.fillWidth: true
                    TabButton { objectName: "deliveryReceiversTab"; text: qsTr("Receivers"); leftPadding: 20; rightPadding: 20 }
                    TabButton { objectName: "deliveryUsersTab"; text: qsTr("User"); leftPadding: 20; rightPadding: 20 }
                    TabButton { objectName: "deliveryContactsTab"; text: qsTr("Contacts"); leftPadding: 20; rightPadding: 20 }
                }
                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: tabs.currentIndex
                    SelectTilesWidget {
                        objectName: "deliveryReceiverTiles"
                        kind: "receiver"
                        searchPath: "/receivers"
                        query: ({ "shop": String(receiver.current.shopId), "available": "1", "per_page": "100" })
                        pageSource: DataController.mode === 2 ? storedReceivers : null
                        items: DeliveryController.shopReceivers(receiver.current)
                        showLoadMore: true
                        listHeight: receiverPicker.height * 0.65
                        onDecoded: rows => DeliveryController.keepReceivers(rows)
                        itemBuilder: Component {
                            ItemDelegate {
                                id: choice
                                required property receiver record
                                required property int index
                                property bool selected: false
                                objectName: "deliveryReceiverChoice_" + choice.index
                                highlighted: DeliveryController.idOf(choice.record) === DeliveryController.receiverIdOf(receiver.current)
                                text: Helpers.asLabel(choice.record.name)
                                onClicked: {
                                    DeliveryController.chooseReceiver(choice.record)
                                    receiverPicker.close()
                                }
                                contentItem: RowLayout {
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Label {
                                            textFormat: Text.PlainText
                                            Layout.fillWidth: true
                                            elide: Text.ElideRight
                                            text: choice.record.name
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            Layout.fillWidth: true
                                            opacity: 0.7
                                            text: DeliveryController.deliveriesSumOf(choice.record)
                                        }
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        text: String(DeliveryController.deliveriesCountOf(choice.record))
                                    }
                                }
                            }
                        }
                    }
                    // Users are only asked for by a search of three letters or more.
                    SelectTilesWidget {
                        objectName: "deliveryUserTiles"
                        kind: "user"
                        searchPath: "/find/users"
                        autoLoad: false
                        shortestSubmit: 3
                        query: ({ "shop": String(receiver.current.shopId), "available": "1", "per_page": "100" })
                        showLoadMore: true
                        listHeight: receiverPicker.height * 0.65
                        itemBuilder: Component {
                            ItemDelegate {
                                id: userChoice
                                required property user record
                                required property int index
                                property bool selected: false
                                objectName: "deliveryUserChoice_" + userChoice.index
                                highlighted: userChoice.record.idValue === Number(receiver.current.userId)
                                onClicked: {
                                    DeliveryController.chooseUser(userChoice.record)
                                    receiverPicker.close()
                                }
                                contentItem: RowLayout {
                                    spacing: 12
                                    ImageWidgetNoEvent {
                                        Layout.preferredWidth: 40
                                        Layout.preferredHeight: 40
                                        url: userChoice.record.avatar
                                        loadImage: DataController.showImages
                                        errorWidget: Component { Icon { name: "person"; size: 40; color: "grey" } }
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 0
                                        Label {
                                            textFormat: Text.PlainText
                                            Layout.fillWidth: true
                                            text: userChoice.record.name
                                            elide: Text.ElideRight
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            visible: userChoice.record.username.length > 0
                                            text: "@" + userChoice.record.username
                                            opacity: 0.7
                                        }
                                    }
                                }
                            }
                        }
                    }
                    // The address book's people as the contact list held them
                    // when the picker opened.
                    FilterListViewWidget {
                        objectName: "deliveryContactTiles"
                        items: ContactController.contacts
                        filter: (record, text) => record.name.toLowerCase().indexOf(text.toLowerCase()) >= 0
                        searchLabel: qsTr("Search...")
                        listHeight: receiverPicker.height * 0.65
                        itemBuilder: Component {
                            ContactPickTile {
                                objectName: "deliveryContact_" + index
                                onPicked: contact => {
                                    DeliveryController.chooseContact(contact)
                                    receiverPicker.close()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
