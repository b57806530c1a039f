import QtQuick
import QtQuick.Templates as T

// One figure of the shop's dashboard: the icon and the caption on one line,
// the value under them, on a rounded card; a press opens what it counts.
// Plain items and one tap handler: a dashboard shows a dozen or more cards,
// and a styled control with its ripple, layouts and styled labels costs
// several times as much to make. The texts are unstyled labels, in the
// style's font.
Rectangle {
    id: card

    required property var entry
    // The dark theme's colours; the dashboard says which theme is on.
    property bool dark: false
    readonly property color foreground: card.dark ? "#ffffff" : "#dd000000"
    signal clicked()

    objectName: "card_" + String(card.entry.key)
    implicitHeight: 76
    implicitWidth: 150
    radius: 10
    color: tapped.pressed ? (card.dark ? "#3a3a3a" : "#eeeeee") : (card.dark ? "#2b2b2b" : "#ffffff")
    border.color: card.dark ? "#3a3a3a" : "#e2e2e2"

    Accessible.role: Accessible.Button
    Accessible.name: String(card.entry.caption)
    Accessible.onPressAction: card.clicked()

    T.Label {
        textFormat: Text.PlainText
        id: icon
        x: 10
        y: 10
        text: String(card.entry.icon)
        color: card.foreground
        font.pixelSize: 16
    }
    T.Label {
        textFormat: Text.PlainText
        x: icon.x + icon.width + 6
        width: card.width - x - 10
        anchors.verticalCenter: icon.verticalCenter
        text: String(card.entry.caption)
        color: card.foreground
        // A caption longer than a phone's third of a row ("Fournisseurs")
        // shrinks a little to read whole; cut only past that.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
        font.pixelSize: 13
        opacity: 0.8
    }
    T.Label {
        textFormat: Text.PlainText
        objectName: "cardValue"
        x: 10
        y: card.height - height - 10
        width: card.width - 20
        text: String(card.entry.value) || " "
        color: card.foreground
        elide: Text.ElideRight
        font.pixelSize: 18
        font.bold: true
    }

    TapHandler {
        id: tapped
        onTapped: card.clicked()
    }
}
