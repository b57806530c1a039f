pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// One contact of a shop as a round button with its counter under it (for
// an editor); a tap opens a sheet with the contact's field.
BottomWidget {
    id: button
    Accessible.name: button.label

    property string iconName: ""
    property color fill: Themes.primary
    property string label: ""
    property string name: ""
    property string keyboardType: "text"
    property string value: ""
    property string counter: ""
    property bool showCounter: false

    signal edited(string text)

    draggable: false

    ColumnLayout {
        spacing: 4
        RoundIcon {
            Layout.alignment: Qt.AlignHCenter
            iconName: button.iconName
            fill: button.fill
            borderColor: "transparent"
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            visible: button.showCounter
            text: button.counter === "" ? " " : button.counter
        }
    }
    sheet: Component {
        TextFieldWidget {
            objectName: "contactField_" + button.name
            width: parent ? parent.width : 300
            label: button.label
            name: button.name
            keyboardType: button.keyboardType
            initialValue: button.value
            onChanged: text => button.edited(text)
        }
    }
}
