import QtQuick
import Quorvel.Widgets
import Quorvel.Records
import Quorvel.Tiles

// The publish control of a product the user may edit: a globe, plain while
// the product is unpublished, struck through once published. A press asks
// first; "Continue" shows the other globe at once and asks the server; a
// refusal brings the old globe back and the question stays.
Item {
    id: publish
    objectName: "publishProductWidget"

    property product product
    property real status: 0
    property string mode: "icon"
    // The status asked for and not refused, over the one given; a product
    // is published from status 1 up.
    property var pending: null
    readonly property bool published: (pending === null ? status : pending) >= ProductStatus.Published

    onStatusChanged: publish.pending = null

    implicitWidth: 28
    implicitHeight: 28

    PublishGlobe {
        anchors.centerIn: parent
        struck: publish.published
    }
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: publish.published ? qsTr("Unpublish") : qsTr("Publish")
        onClicked: publish.ask()
    }

    // The question and its sender, made at the first press: cells of a
    // grid carry none.
    property var dialog: null
    function ask() {
        if (!publish.dialog)
            publish.dialog = asking.createObject(publish)
        publish.dialog.published = publish.published
        publish.dialog.open()
    }
    Component {
        id: asking
        PublishDialog {
            id: dialog
            kind: "product"
            PublishAction {
                id: sender
                onDone: (ok, status) => {
                    dialog.running = false
                    if (ok)
                        dialog.close()
                    else
                        publish.pending = null
                }
            }
            onContinued: {
                const was = publish.published
                dialog.running = true
                publish.pending = was ? 0 : 1
                sender.publishProduct(publish.product, was)
            }
        }
    }
}
