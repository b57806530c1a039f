import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Media
import Quorvel.Records
import Quorvel.Widgets

// Edits one photo's picture: paint, text, crop and rotate, filters, blur and
// emoji, with a caption. `photo` is the record to edit (read when the page
// is made) and then the record with the edits: the edit becomes its content,
// the caption its name and description. Every change is reported through
// changed(photo). The editing ends (Done, or Cancel) with closed(photo), the
// photo as it then stands; Done tells itself first with done(photo). With
// popOnClose the page closes too and hands the photo back through
// changed(photo).
Page {
    id: editor
    // The parts the component bodies below reach through their host.
    readonly property ImageEditing editingObject: editing
    objectName: "imageEditor"

    property photo photo
    property bool popOnClose: false
    property string tool: ""

    signal changed(photo photo)
    signal closed(photo photo)
    signal done(photo photo)

    function close() {
        editor.closed(editor.photo)
        if (editor.popOnClose) {
            Router.back()
            editor.changed(editor.photo)
        }
    }

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38) }

    ImageEditing {
        id: editing
        onEdited: {
            editor.photo = editing.photo
            editor.changed(editor.photo)
        }
        onFinished: {
            editor.done(editor.photo)
            editor.close()
        }
    }

    Component.onCompleted: editing.open(editor.photo)

    header: ToolBar {
        background: Rectangle { color: "black" }
        RowLayout {
            anchors.fill: parent
            ToolButton { objectName: "editorCancel"; text: "✕"; Accessible.name: qsTr("Cancel"); ToolTip.text: qsTr("Cancel"); onClicked: editing.canUndo ? warning.open() : editor.close() }
            Item { Layout.fillWidth: true }
            ToolButton { text: "↶"; Accessible.name: qsTr("Undo"); ToolTip.text: qsTr("Undo"); enabled: editing.canUndo; onClicked: editing.undo() }
            ToolButton { text: "↷"; Accessible.name: qsTr("Redo"); ToolTip.text: qsTr("Redo"); enabled: editing.canRedo; onClicked: editing.redo() }
            ToolButton { objectName: "editorDone"; text: "✓"; Accessible.name: qsTr("Done"); ToolTip.text: qsTr("Done"); enabled: editing.hasImage; onClicked: editing.finish() }
        }
    }

    LoadingWidget { anchors.centerIn: parent; visible: editing.loading }

    Image {
        id: canvas
        objectName: "editorCanvas"
        anchors.fill: parent
        anchors.bottomMargin: 170
        source: editing.preview
        fillMode: Image.PreserveAspectFit
        cache: false
        visible: editing.hasImage

        MouseArea {
            anchors.fill: parent
            enabled: editor.tool === "paint"
            property var points: []
            function fraction(mx: real, my: real): var {
                const left = (canvas.width - canvas.paintedWidth) / 2
                const top = (canvas.height - canvas.paintedHeight) / 2
                return { x: (mx - left) / canvas.paintedWidth, y: (my - top) / canvas.paintedHeight }
            }
            onPressed: mouse => points = [fraction(mouse.x, mouse.y)]
            onPositionChanged: mouse => points.push(fraction(mouse.x, mouse.y))
            onReleased: editing.paintStroke(points, "red", 6)
        }
    }

    // The tool's options.
    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tools.top
        height: 56
        sourceComponent: editor.tool === "text" ? textTool
                         : editor.tool === "crop" ? cropTool
                         : editor.tool === "filter" ? filterTool
                         : editor.tool === "blur" ? blurTool
                         : editor.tool === "emoji" ? emojiTool : null
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: textTool
        RowLayout {
            TextField { id: words; Layout.fillWidth: true; placeholderText: qsTr("Enter text") }
            Button { text: qsTr("Done"); onClicked: editing.addText(words.text, 0.5, 0.5, "white", 24) } // qmllint disable unqualified
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: cropTool
        Row {
            id: bodyRoot
            readonly property ImageEditor host: editor as ImageEditor // qmllint disable unqualified
            spacing: 4
            Button { objectName: "rotateButton"; text: qsTr("Rotate"); onClicked: bodyRoot.host.editingObject.rotate() }
            Button { text: "Flip"; onClicked: bodyRoot.host.editingObject.flip() }
            Button { text: "1*1"; onClicked: {
                const s = editing.imageSize
                const side = Math.min(s.width, s.height)
                editing.crop(Qt.rect((s.width - side) / 2 / s.width, (s.height - side) / 2 / s.height,
                                     side / s.width, side / s.height))
            } }
            Button { text: "Reset"; onClicked: bodyRoot.host.editingObject.reset() }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: filterTool
        ListView {
            orientation: ListView.Horizontal
            spacing: 4
            model: editing.filterNames() // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            delegate: Button {
                required property string modelData
                text: modelData
                onClicked: editing.applyFilter(modelData) // qmllint disable unqualified
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: blurTool
        Slider { from: 0; to: 3; stepSize: 0.03; onMoved: blurDelay.restart()
            Timer { id: blurDelay; interval: 300; onTriggered: editing.blur(parent.value) } } // qmllint disable unqualified
    }
    Component {
        id: emojiTool
        Row {
            spacing: 4
            Repeater {
                model: ["😀", "😍", "👍", "🎉", "🔥", "❤️", "🛍️", "⭐"]
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                delegate: ToolButton {
                    required property string modelData
                    text: modelData
                    font.family: "Noto Color Emoji"
                    onClicked: editing.addEmoji(modelData, 0.5, 0.5, 64) // qmllint disable unqualified
                }
            }
        }
    }

    // The caption.
    Label {
        textFormat: Text.PlainText
        objectName: "captionControl"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 114
        width: Math.max(0, parent.width - 160)
        visible: !editing.loading
        text: editor.photo.description.length > 0 ? editor.photo.description : qsTr("Caption")
        color: "white"
        font.pixelSize: 14
        leftPadding: 12; rightPadding: 12; topPadding: 10; bottomPadding: 10
        background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38); radius: 12 }
        MouseArea { anchors.fill: parent; onClicked: caption.open() }
    }
    Popup {
        id: caption
        parent: Overlay.overlay
        width: parent ? parent.width : 300
        y: parent ? parent.height - height : 0
        // The field starts from the caption there is and then only writes it.
        onAboutToShow: captionField.text = editor.photo.description
        TextField {
            id: captionField
            objectName: "captionField"
            width: parent.width
            placeholderText: "Name"
            onTextEdited: editing.setCaption(text)
        }
    }

    // The tools.
    RowLayout {
        id: tools
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        visible: editing.hasImage
        Repeater {
            model: [["paint", qsTr("Paint")], ["text", qsTr("Text")], ["crop", qsTr("Crop/ Rotate")],
                    ["filter", qsTr("Filter")], ["blur", qsTr("Blur")], ["emoji", qsTr("Emoji")]]
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            delegate: ToolButton {
                id: delegateRoot
                readonly property ImageEditor host: editor as ImageEditor // qmllint disable unqualified
                required property var modelData
                Layout.fillWidth: true
                text: modelData[1]
                checkable: true
                checked: delegateRoot.host.tool === modelData[0]
                onClicked: delegateRoot.host.tool = checked ? modelData[0] : ""
            }
        }
    }

    Dialog {
        id: warning
        anchors.centerIn: parent
        modal: true
        title: qsTr("Close Image Editor?")
        Label { text: qsTr("Are you sure you want to close the Image Editor?") }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 8
            spacing: 8
            Button { text: qsTr("OK"); onClicked: { warning.close(); editor.close() } }
            Button { text: qsTr("Cancel"); flat: true; onClicked: warning.close() }
        }
    }
}
