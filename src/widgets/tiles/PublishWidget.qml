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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: entry
        ItemDelegate {
            id: bodyRoot
            readonly property PublishWidget host: publish as PublishWidget // qmllint disable unqualified
            objectName: "publishEntry"
            width: bodyRoot.host.width
            text: bodyRoot.host.published ? qsTr("Unpublish") : qsTr("Publish")
            onClicked: bodyRoot.host.ask()
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: button
        Button {
            id: bodyRoot1
            readonly property PublishWidget host: publish as PublishWidget // qmllint disable unqualified
            objectName: "publishButton"
            highlighted: true
            text: bodyRoot1.host.published ? qsTr("Unpublish") : qsTr("Publish")
            onClicked: bodyRoot1.host.ask()
        }
    }

    property var dialog: null
    function ask() {
        if (!publish.dialog)
            publish.dialog = asking.createObject(publish)
        publish.dialog.published = publish.published
        publish.dialog.open()
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
                sender.publishCollection(publish.collection, publish.published) // qmllint disable unqualified
            }
        }
    }
}
