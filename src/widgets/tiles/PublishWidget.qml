pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets
import Quorvel.Records
import Quorvel.Tiles

// The publish control of a collection the user may edit: a list entry
// ("list"), a globe on a dark square ("icon") or a button. Published only
// at status 1, read when the control is made; a press asks first, and the
// control flips once the server agrees (`done` then runs). A refusal keeps
// the question open and the control as it was.
Item {
    id: publish
    objectName: "publishWidget"

    property collection collection
    property string mode: "icon"
    property bool published: false

    signal done()

    Component.onCompleted: publish.published = TileRules.collectionPublished(publish.collection)

    implicitWidth: publish.mode === "icon" ? 40 : look.implicitWidth
    implicitHeight: publish.mode === "icon" ? 40 : look.implicitHeight

    Rectangle {
        visible: publish.mode === "icon"
        anchors.fill: parent
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.38)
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
    }
    BoundLoader {
        id: look
        active: publish.mode !== "icon"
        sourceComponent: publish.mode === "list" ? entry : button
    }
    Component {
        id: entry
        ItemDelegate {
            objectName: "publishEntry"
            width: publish.width
            text: publish.published ? qsTr("Unpublish") : qsTr("Publish")
            onClicked: publish.ask()
        }
    }
    Component {
        id: button
        Button {
            objectName: "publishButton"
            highlighted: true
            text: publish.published ? qsTr("Unpublish") : qsTr("Publish")
            onClicked: publish.ask()
        }
    }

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
            kind: "collection"
            PublishAction {
                id: sender
                onDone: (ok, status) => {
                    dialog.running = false
                    if (!ok)
                        return
                    dialog.close()
                    publish.done()
                    publish.published = !publish.published
                }
            }
            onContinued: {
                dialog.running = true
                sender.publishCollection(publish.collection, publish.published)
            }
        }
    }
}
