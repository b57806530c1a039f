pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Widgets

// "Bonuses": the promo codes of the cart's shop, lowest threshold first.
// The code the cart carries has a check; one whose threshold the cart's
// total reaches can be applied after a confirmation. Nothing shows while
// the shop has no code.
ColumnLayout {
    id: bonuses
    objectName: "discountWidget"

    required property cart record

    visible: offers.codes.length > 0
    spacing: 4

    CartOffers {
        id: offers
        cart: bonuses.record
    }
    // Asked once the block is on the screen.
    Component.onCompleted: offers.loadCodes()

    Label {
        text: qsTr("Bonuses")
        font.pixelSize: 16
        font.weight: Font.Bold
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 65 * offers.codes.length
        Column {
            width: parent.width
            Repeater {
                model: offers.codes
                delegate: Rectangle {
                    id: entry
                    objectName: "codeEntry"
                    required property var modelData
                    required property int index
                    readonly property code record: modelData
                    readonly property bool carried: offers.cart.codeId > 0 && offers.carries(index)
                    readonly property bool reached: offers.reaches(index)
                    width: parent ? parent.width : 0
                    height: 65
                    radius: 6
                    color: entry.carried && entry.reached ? Qt.rgba(0.3, 0.69, 0.31, 0.15) : "transparent"
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 6
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: entry.record.title
                                font.weight: Font.Bold
                                color: entry.carried && entry.reached ? "#2E7D32" : palette.text
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: entry.record.description
                                font.pixelSize: 12
                                opacity: 0.7
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            objectName: "codeCarried"
                            visible: entry.carried
                            text: "\u2714"
                            color: "#4CAF50"
                            font.pixelSize: 20
                        }
                        Button {
                            objectName: "applyCode"
                            visible: !entry.carried && entry.reached
                            flat: true
                            text: "Apply"
                            onClicked: {
                                confirm.index = entry.index
                                confirm.title = offers.confirmTitle()
                                confirmText.text = offers.confirmText()
                                confirm.open()
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: confirm
        objectName: "codeDialog"
        property int index: -1
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            Label {
                textFormat: Text.PlainText
                id: confirmText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "codeCancel"
                flat: true
                text: qsTr("Cancel")
                onClicked: confirm.reject()
            }
            Button {
                objectName: "codeConfirm"
                highlighted: true
                text: qsTr("Confirm")
                onClicked: confirm.accept()
            }
        }
        // Applied once the dialog is gone: the basket's change rebuilds this
        // block, dialog and all.
        property bool confirmed: false
        onAccepted: confirm.confirmed = true
        onClosed: {
            if (!confirm.confirmed)
                return
            confirm.confirmed = false
            const chosen = confirm.index
            Qt.callLater(() => offers.apply(chosen))
        }
    }
}
