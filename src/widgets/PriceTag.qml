import QtQuick
import Quorvel.Widgets

// A blue price tag in the fixed currency "XAF" (shown "FCFA", no fraction
// digits), with the former price struck through when it is set and differs.
// Plain items rather than a control: grids and pagers make one per cell as
// they move, and a control brings its style with it.
Rectangle {
    id: tag
    objectName: "priceTag"

    property real price: 0
    // Whether it takes taps (then darkened while pressed).
    property bool clickable: false
    property real fontSize: 10
    property real originalPrice: 0
    property bool showCartIcon: false

    readonly property bool showsOriginal: originalPrice > 0 && originalPrice !== price
    readonly property bool down: press.pressed

    signal clicked()

    function money(amount: real): string {
        return Helpers.formatPrice("XAF", amount)
    }

    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 8
    color: tag.down ? Qt.darker(Themes.primary, 1.2) : Themes.primary
    radius: 5
    border.color: "white"
    border.width: 1

    Row {
        id: content
        x: 4
        y: 4
        spacing: 2
        Icon {
            visible: tag.showCartIcon
            name: "cart"
            color: "white"
            size: tag.fontSize
        }
        Column {
            Text {
                textFormat: Text.PlainText
                objectName: "price"
                text: tag.money(tag.price)
                color: "white"
                font.pixelSize: tag.fontSize
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                objectName: "originalPrice"
                visible: tag.showsOriginal
                text: tag.money(tag.originalPrice)
                color: "white"
                font.pixelSize: tag.fontSize - 1
                font.strikeout: true
            }
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        enabled: tag.clickable
        onClicked: tag.clicked()
    }
}
