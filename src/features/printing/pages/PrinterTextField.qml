import QtQuick
import Quorvel.Printing
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// One text field of the printer settings form. It shows the field's text,
// takes it again from the record whenever a template is loaded, writes each
// keystroke through the model, and turns red with "Invalid value" under it
// when the text cannot be read as the field's kind.
Column {
    id: field

    required property PrintConfigurationModel model
    required property string key
    property string label: ""
    property int lines: 1
    // The label over the field; off where a caption stands above already.
    property bool caption: true
    property bool valid: true

    spacing: 2

    function reload() {
        input.text = field.model.fieldText(field.key)
        field.valid = field.model.fieldValid(field.key)
    }

    Component.onCompleted: reload()

    Connections {
        target: field.model
        function onRevisionChanged() { field.reload() }
    }

    Label {
        textFormat: Text.PlainText
        visible: field.caption && field.label !== ""
        text: field.label
        font.pixelSize: 11
        opacity: 0.7
        width: field.width
        elide: Text.ElideRight
    }
    TextArea {
        id: input
        objectName: "printerField_" + field.key
        width: field.width
        placeholderText: field.label
        wrapMode: field.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
        Material.accent: field.valid ? Themes.primary : Material.color(Material.Red)
        onTextChanged: {
            if (!activeFocus)
                return
            field.valid = field.model.setFieldText(field.key, text)
        }
        Keys.onReturnPressed: (event) => { event.accepted = field.lines === 1 }
    }
    Label {
        objectName: "printerFieldInvalid_" + field.key
        visible: !field.valid
        text: qsTr("Invalid value")
        color: Material.color(Material.Red)
        font.pixelSize: 11
    }
}
