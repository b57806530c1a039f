pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The editor of a record's pictures and videos: add from the camera or the
// files, caption, remove and reorder them (a long press picks a tile up).
// `changed(photos)` gives the list (of `photo` values) after every change.
// `photos` (`photo` values) is read once, when the manager is made.
//
// The photo editor is opened by the page holding the manager: it hears
// `editorRequested` and hands each list the editor gives back to
// `takeEditorList`, and sets `opensEditor`; without it no tile offers the
// edit.
ColumnLayout {
    id: widget

    property var photos: []
    property real tileWidth: 130
    property real tileHeight: 120
    property bool canEdit: true
    property bool withVideos: true
    // The holder opens the photo editor on `editorRequested`.
    property bool opensEditor: false
    readonly property PhotosManager manager: manager

    signal changed(var photos)
    signal editorRequested(var photos, int start)

    function takeEditorList(list) {
        manager.takeEditorList(list)
    }

    // Set once the caller's list is in: taking it is no change to tell.
    // Told, it was written back into the caller's record as an edit, from
    // inside the change of that record that made the manager.
    property bool holdsCallersList: false

    spacing: 0
    Component.onCompleted: {
        manager.setInitialPhotos(widget.photos)
        widget.holdsCallersList = true
    }

    PhotosManager {
        id: manager
        onListChanged: if (widget.holdsCallersList)
            widget.changed(manager.photos)
        onEditorRequested: (start, onCopy) => widget.editorRequested(manager.photos, start)
    }
    MediaPickerHost {
        owner: manager
    }

    Row {
        id: mediaButtons
        objectName: "mediaButtons"
        visible: widget.canEdit
        Layout.fillWidth: true
        spacing: 5
        // The buttons shown share the row in proportion to their own widths,
        // as a row layout shares it.
        readonly property real natural: {
            let sum = 0
            for (let i = 0; i < mediaButtons.children.length; ++i) {
                const button = mediaButtons.children[i]
                if (button !== choices && button.visible)
                    sum += button.implicitWidth
            }
            return sum
        }
        readonly property int shown: {
            let count = 0
            for (let i = 0; i < mediaButtons.children.length; ++i) {
                const button = mediaButtons.children[i]
                if (button !== choices && button.visible)
                    ++count
            }
            return count
        }

        Repeater {
            id: choices
            model: [
                { key: "camera", label: qsTr("Camera"), icon: "photo_camera", video: false },
                { key: "photos", label: qsTr("Photos"), icon: "image", video: false },
                { key: "record", label: qsTr("Record"), icon: "videocam", video: true },
                { key: "video", label: qsTr("Video"), icon: "video_library", video: true }
            ]
            delegate: ToolButton {
                required property var modelData
                objectName: "media_" + modelData.key
                visible: !modelData.video || widget.withVideos
                width: mediaButtons.natural > 0
                    ? Math.round(implicitWidth * (mediaButtons.width - mediaButtons.spacing * (mediaButtons.shown - 1)) / mediaButtons.natural)
                    : implicitWidth
                display: AbstractButton.TextUnderIcon
                text: modelData.label
                icon.name: modelData.icon
                onClicked: {
                    switch (modelData.key) {
                    case "camera": manager.camera(); break
                    case "photos": manager.gallery(); break
                    case "record": manager.record(); break
                    default: manager.video()
                    }
                }
            }
        }
    }
    MenuSeparator {
        visible: widget.canEdit
        Layout.fillWidth: true
    }
    Item {
        visible: widget.canEdit
        Layout.preferredHeight: 24
    }

    Flickable {
        id: area
        objectName: "mediaTiles"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(0, (widget.Window.window ? widget.Window.window.height : 844) - 224)
        contentHeight: flow.implicitHeight
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Flow {
            id: flow
            x: 12
            width: area.width - 12
            spacing: 2

            Repeater {
                model: manager.tiles
                delegate: Item {
                    id: tile
                    required property int index
                    required property var modelData
                    readonly property string description: modelData.description
                    readonly property string source: modelData.source
                    readonly property string sourceKind: modelData.sourceKind
                    objectName: "mediaTile_" + index
                    width: widget.tileWidth
                    height: widget.tileHeight

                    Rectangle {
                        anchors.centerIn: parent
                        width: widget.tileWidth - 10
                        height: widget.tileHeight - 10
                        radius: 7
                        clip: true
                        color: Material.background
                        opacity: grab.dragging && grab.from === tile.index ? 0.5 : 1

                        Image {
                            objectName: "mediaPicture_" + tile.index
                            anchors.fill: parent
                            visible: tile.sourceKind === "bytes" || tile.sourceKind === "local"
                            source: visible ? tile.source : ""
                            asynchronous: true
                            fillMode: tile.sourceKind === "local" ? Image.PreserveAspectFit : Image.PreserveAspectCrop
                        }
                        ImageWidget {
                            anchors.fill: parent
                            visible: tile.sourceKind === "network"
                            url: visible ? tile.source : ""
                            zoomable: true
                            borderRadius: 5
                            fit: Image.PreserveAspectCrop
                            errorWidget: Component { NotFoundWidget {} }
                        }
                    }
                    ToolButton {
                        objectName: "mediaEdit_" + tile.index
                        Accessible.name: qsTr("Edit")
                        visible: widget.canEdit && widget.opensEditor
                        x: 4
                        y: 4
                        icon.name: "photo_filter"
                        icon.color: "white"
                        icon.width: 25
                        icon.height: 25
                        background: Rectangle { color: "#80000000"; radius: 4 }
                        onClicked: widget.editorRequested(widget.manager.photos, tile.index)
                    }
                    ToolButton {
                        objectName: "mediaRemove_" + tile.index
                        Accessible.name: qsTr("Remove")
                        visible: widget.canEdit
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 4
                        icon.name: "delete"
                        icon.color: Material.color(Material.Red, Material.ShadeA200)
                        icon.width: 25
                        icon.height: 25
                        background: Rectangle { color: "#80000000"; radius: 4 }
                        onClicked: {
                            confirm.index = tile.index
                            confirm.open()
                        }
                    }
                    Rectangle {
                        objectName: "mediaCaption_" + tile.index
                        visible: widget.canEdit
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 8
                        anchors.rightMargin: 16
                        anchors.bottomMargin: 8
                        height: captionText.implicitHeight + 16
                        radius: 12
                        color: "#80000000"

                        Text {
                            textFormat: Text.PlainText
                            id: captionText
                            anchors.fill: parent
                            anchors.margins: 8
                            text: tile.description !== "" ? tile.description : qsTr("Edit Caption")
                            color: "white"
                            font.pixelSize: 12
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        TapHandler {
                            onTapped: {
                                caption.index = tile.index
                                caption.initial = tile.description
                                caption.open()
                            }
                        }
                    }
                }
            }
        }

        // A long press picks a tile up; where it is let go, it goes.
        MouseArea {
            id: grab
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Move a picture")
            property int from: -1
            property bool dragging: false
            anchors.fill: flow
            x: flow.x
            propagateComposedEvents: true
            pressAndHoldInterval: 500
            onPressAndHold: mouse => {
                const picked = flow.childAt(mouse.x, mouse.y)
                if (picked && picked.objectName.startsWith("mediaTile_")) {
                    grab.from = Number(picked.objectName.substring(10))
                    grab.dragging = true
                    area.interactive = false
                }
            }
            onReleased: mouse => {
                if (grab.dragging) {
                    const target = flow.childAt(mouse.x, mouse.y)
                    if (target && target.objectName.startsWith("mediaTile_"))
                        manager.move(grab.from, Number(target.objectName.substring(10)))
                }
                grab.dragging = false
                grab.from = -1
                area.interactive = true
            }
            onClicked: mouse => { mouse.accepted = false }
            onPressed: mouse => { mouse.accepted = true }
        }
    }

    Dialog {
        id: confirm
        objectName: "removeConfirm"
        property int index: -1
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        title: qsTr("Confirm")
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Are you sure to remove this photo?")
            }
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "removeCancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: confirm.reject()
            }
            Button {
                objectName: "removeContinue"
                text: qsTr("Continue")
                flat: true
                onClicked: confirm.accept()
            }
        }
        onAccepted: manager.remove(confirm.index)
    }

    Popup {
        id: caption
        objectName: "captionSheet"
        property int index: -1
        property string initial: ""
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        y: parent ? parent.height - height : 0
        modal: true
        padding: 12
        background: Rectangle { color: Material.dialogColor; radius: 16 }

        ColumnLayout {
            width: parent.width
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 40
                height: 4
                radius: 2
                color: "grey"
            }
            BoundLoader {
                Layout.fillWidth: true
                active: caption.visible
                sourceComponent: TextFieldWidget {
                    label: qsTr("Name")
                    name: "name"
                    initialValue: caption.initial
                    onChanged: text => manager.setCaption(caption.index, text)
                }
            }
        }
    }
}
