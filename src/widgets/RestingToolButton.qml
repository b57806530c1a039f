pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A tool button of a text. While `resting`, drawn as the button draws it at
// rest and the button itself made only while the pointer is over it (its
// hover and press then the button's): a row made at each scan holds no
// control it does not use. A tap without the pointer over it first (a
// finger) acts at once through `clicked`, as the button's would.
Item {
    id: face

    property string text: ""
    property bool resting: true

    signal clicked

    implicitWidth: Math.max(face.Material.touchTarget, label.implicitWidth + 12)
    implicitHeight: Math.max(face.Material.touchTarget, label.implicitHeight + 12)
    Accessible.role: Accessible.Button
    Accessible.name: face.text

    HoverHandler {
        id: hover
    }
    Label {
        textFormat: Text.PlainText
        id: label
        visible: !button.active
        x: (face.width - label.implicitWidth) / 2
        y: (face.height - label.implicitHeight) / 2
        text: face.text
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        color: face.enabled ? face.Material.foreground : face.Material.hintTextColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: !button.active
        Accessible.role: Accessible.Button
        Accessible.name: face.Accessible.name
        onClicked: face.clicked()
    }
    BoundLoader {
        id: button
        anchors.fill: parent
        active: !face.resting || hover.hovered
        sourceComponent: ToolButton {
            text: Helpers.asLabel(face.text)
            Accessible.name: face.Accessible.name
            onClicked: face.clicked()
        }
    }
}
