import QtQuick
import QtQuick.Controls

Column {
    spacing: 8

    TextField {
        id: field
        objectName: "nameField"
        width: 200
    }
    Button {
        objectName: "greetButton"
        text: "Greet"
        onClicked: greeting.text = "Hello " + field.text
    }
    Button {
        objectName: "disabledButton"
        text: "Off"
        enabled: false
        onClicked: greeting.text = "should not happen"
    }
    Label {
        id: greeting
        objectName: "greeting"
    }
}
