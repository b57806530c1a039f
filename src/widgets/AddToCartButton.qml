import QtQuick
import Quorvel

// The buy control of a product or collection: an icon, a small button or a
// button ("type"). The cart it fills comes with the buying screens; until
// then a press only shows. Plain items rather than a control: grids make
// one per cell as they scroll.
Item {
    id: buy
    objectName: "addToCartButton"

    property shop shop
    property product product
    property collection collection
    property string type: "button"
    property bool showIcon: true

    readonly property bool down: press.pressed

    signal clicked()

    implicitWidth: type === "icon" ? 32 : content.implicitWidth + 8
    implicitHeight: type === "small" ? 26 : 32

    Rectangle {
        anchors.fill: parent
        visible: buy.type !== "icon"
        radius: 6
        color: buy.down ? Qt.darker(Themes.primary, 1.2) : Themes.primary
    }
    Row {
        id: content
        anchors.fill: parent
        spacing: 4
        leftPadding: buy.type === "icon" ? 4 : 8
        Icon {
            visible: buy.showIcon || buy.type === "icon"
            anchors.verticalCenter: parent.verticalCenter
            name: "cart"
            size: 18
            color: buy.type === "icon" ? Themes.primary : "white"
        }
        Text {
            visible: buy.type !== "icon"
            anchors.verticalCenter: parent.verticalCenter
            text: visible ? qsTr("Buy") : ""
            color: "white"
            font.pixelSize: buy.type === "small" ? 11 : 13
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: buy.clicked()
    }
}
