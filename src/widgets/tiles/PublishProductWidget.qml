import QtQuick
import QtQuick.Controls
import Quorvel.Widgets
import Quorvel.Records

// qmllint disable unqualified

// The publish control of a product the user may edit: a globe, plain while
// the product is unpublished, struck through once published. A press asks
// first; "Continue" shows the other globe at once and asks the server,
// which may refuse (the old globe comes back and the question stays).
Item {
    id: publish
    objectName: "publishProductWidget"

    property product product
    property real status: 0
    property string mode: "icon"
    // The status asked for and not yet refused.
    property var pending: null
    readonly property real shownStatus: pending === null ? status : pending
    readonly property bool published: shownStatus >= ProductStatus.Published

    onStatusChanged: publish.pending = null

    implicitWidth: 28
    implicitHeight: 28

    Icon {
        anchors.centerIn: parent
        name: "globe"
        size: 20
        color: "white"
    }
    // The stroke of an unpublish globe.
    Rectangle {
        visible: publish.published
        anchors.centerIn: parent
        width: 24
        height: 2
        rotation: -45
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: publish.ask()
    }

    // The question, made at the first press: cells of a grid carry none.
    property var dialog: null
    function ask() {
        if (!publish.dialog)
            publish.dialog = question.createObject(publish)
        publish.dialog.open()
    }
    Component {
        id: question
        Dialog {
            id: dialog
            objectName: "publishDialog"
            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            width: Math.min(parent ? parent.width - 40 : 300, 360)
            title: publish.published ? qsTr("Confirm unpublish") : qsTr("Confirm publish")
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            Label {
                width: dialog.availableWidth
                wrapMode: Text.Wrap
                text: publish.published ? qsTr("Are you sure you want to unpublish this product?")
                                        : qsTr("Are you sure you want to publish this product?")
            }
            ProductPublish {
                id: sender
                onDone: (ok, status) => {
                    if (ok) {
                        dialog.close()
                    } else {
                        publish.pending = null
                    }
                }
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "publishCancel"
                    flat: true
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                Button {
                    objectName: "publishContinue"
                    highlighted: true
                    text: qsTr("Continue")
                    onClicked: {
                        const shown = publish.shownStatus
                        publish.pending = sender.nextStatus(shown)
                        sender.publish(publish.product, shown)
                    }
                }
            }
        }
    }
}
