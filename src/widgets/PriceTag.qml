import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// A blue price tag in the fixed currency "XAF" (shown "FCFA", no fraction
// digits), with the former price struck through when it is set and differs.
AbstractButton {
    id: tag
    objectName: "priceTag"

    property real price: 0
    property bool clickable: false
    property real fontSize: 10
    property real originalPrice: 0
    property bool showCartIcon: false

    readonly property bool showsOriginal: originalPrice > 0 && originalPrice !== price

    function money(amount: real): string {
        return Helpers.formatPrice("XAF", amount)
    }

    enabled: clickable
    padding: 4
    background: Rectangle {
        color: tag.down ? Qt.darker(Themes.primary, 1.2) : Themes.primary
        radius: 5
        border.color: "white"
        border.width: 1
    }
    contentItem: Flow {
        spacing: 2
        Icon {
            visible: tag.showCartIcon
            name: "cart"
            color: "white"
            size: tag.fontSize
        }
        Column {
            Text {
                objectName: "price"
                text: tag.money(tag.price)
                color: "white"
                font.pixelSize: tag.fontSize
                font.weight: Font.Bold
            }
            Text {
                objectName: "originalPrice"
                visible: tag.showsOriginal
                text: tag.money(tag.originalPrice)
                color: "white"
                font.pixelSize: tag.fontSize - 1
                font.strikeout: true
            }
        }
    }
}
