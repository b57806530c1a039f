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
            Layout.alignment: Qt.AlignHCenter
            visible: button.showCounter
            text: button.counter === "" ? " " : button.counter
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    sheet: Component {
        TextFieldWidget {
            id: bodyRoot
            readonly property ShopContactButton host: button as ShopContactButton // qmllint disable unqualified
            objectName: "contactField_" + bodyRoot.host.name
            width: parent ? parent.width : 300
            label: bodyRoot.host.label
            name: bodyRoot.host.name
            keyboardType: bodyRoot.host.keyboardType
            initialValue: bodyRoot.host.value
            onChanged: text => button.edited(text)
        }
    }
}
