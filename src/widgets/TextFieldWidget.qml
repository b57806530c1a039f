import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The text field of the forms: a caption above an outlined, filled box.
// `changed(text)` gives the whole text after every change the user makes.
// `initialValue` is read once, when the field is made: later values do not
// replace what the user typed.
ColumnLayout {
    id: field

    property string label: ""
    // The hint of the empty box; the caption when none is given.
    property var hintText: undefined
    // The caller's form key; carried, not shown.
    property string name: ""
    property string initialValue: ""
    property int maxLines: 1
    // Horizontal alignment of the caption and of the text (Text.AlignLeft, Text.AlignHCenter...).
    property int textAlign: Text.AlignLeft
    // Alignment of the caption and the box within the column (Qt.AlignLeft, Qt.AlignHCenter...).
    property int crossAxisAlignment: Qt.AlignLeft
    property bool readOnly: false
    // "text", "number", "phone", "multiline", "url", "email" or "name".
    property string keyboardType: "text"

    // What the box holds; both kinds of box report their text here.
    readonly property string text: typedText
    property string typedText: ""
    readonly property string hint: hintText === undefined || hintText === null ? label : String(hintText)
    readonly property bool captionShown: label !== ""
    readonly property Item editor: input.item as Item

    signal changed(string text)

    spacing: 8

    function inputHints(kind) {
        switch (kind) {
        case "number": return Qt.ImhFormattedNumbersOnly
        case "phone": return Qt.ImhDialableCharactersOnly
        case "multiline": return Qt.ImhMultiLine
        case "url": return Qt.ImhUrlCharactersOnly
        case "email": return Qt.ImhEmailCharactersOnly
        case "name": return Qt.ImhNoPredictiveText
        default: return Qt.ImhNone
        }
    }

    Label {
        objectName: "caption_" + field.name
        visible: field.captionShown
        Layout.fillWidth: true
        Layout.alignment: field.crossAxisAlignment
        text: field.label
        horizontalAlignment: field.textAlign
        font.pixelSize: 16
        font.weight: Font.Medium
        font.letterSpacing: 0.5
        wrapMode: Text.WordWrap
    }

    Loader {
        id: input
        Layout.fillWidth: true
        Layout.alignment: field.crossAxisAlignment
        sourceComponent: field.maxLines > 1 || field.keyboardType === "multiline" ? area : line
    }

    // One box style for both kinds of box.
    component Box: Rectangle {
        radius: 12
        color: field.Material.theme === Material.Dark ? "#2A2A2A" : "#F5F5F5"
        border.width: 1
        border.color: Themes.lightBlue
    }

    Component {
        id: line
        TextField {
            id: box
            objectName: "input_" + field.name
            property bool ready: false
            placeholderText: field.hint
            horizontalAlignment: field.textAlign
            readOnly: field.readOnly
            inputMethodHints: field.inputHints(field.keyboardType)
            leftPadding: 12
            rightPadding: 12
            topPadding: 12
            bottomPadding: 12
            background: Box {}
            Component.onCompleted: {
                text = field.initialValue
                ready = true
            }
            onTextChanged: {
                field.typedText = text
                if (ready && !readOnly)
                    field.changed(text)
            }
        }
    }

    Component {
        id: area
        TextArea {
            id: box
            objectName: "input_" + field.name
            property bool ready: false
            placeholderText: field.hint
            horizontalAlignment: field.textAlign
            readOnly: field.readOnly
            wrapMode: TextEdit.Wrap
            inputMethodHints: field.inputHints(field.keyboardType) | Qt.ImhMultiLine
            leftPadding: 12
            rightPadding: 12
            topPadding: 12
            bottomPadding: 12
            // The box is as tall as its line count, whatever the text holds.
            implicitHeight: Math.ceil(fontMetrics.lineSpacing * Math.max(1, field.maxLines)) + topPadding + bottomPadding
            clip: true
            background: Box {}
            FontMetrics {
                id: fontMetrics
                font: box.font
            }
            Component.onCompleted: {
                text = field.initialValue
                ready = true
            }
            onTextChanged: {
                field.typedText = text
                if (ready && !readOnly)
                    field.changed(text)
            }
        }
    }
}
