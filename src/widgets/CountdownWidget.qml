import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A promotion's countdown badge: days, hours, minutes and seconds, two
// digits each, behind a blinking flash mark for flash sales; it counts to
// the start, then on to the end, and rests at zero once the promotion is
// over. A tap opens the promotion's page.
//
// `strict` (the tiles' variant) wants a decoration, adds no padding of its
// own and always opens the page; the lenient variant (strict false) has a
// red default look, pads by 10 where the decoration gives no padding, and
// opens the page only when `navigable`. `clock` stands in for the machine's
// time.
Item {
    id: countdown
    objectName: "countdownWidget"

    property promotion promotion
    property CountdownDecoration decoration: null
    property bool navigable: true
    property bool strict: true
    property CountdownClock clock: null

    readonly property alias model: model
    readonly property CountdownDecoration look: decoration !== null ? decoration : lenientLook
    readonly property real padding: look.padding >= 0 ? look.padding : strict ? 0 : 10
    readonly property bool opensPage: strict || navigable
    readonly property font digitFont: Qt.font({ pixelSize: look.fontSize, weight: look.fontWeight })
    readonly property string text: model.days + ":" + model.hours + ":" + model.minutes + ":" + model.seconds

    function tap() {
        if (opensPage)
            Shell.to("/promotions/" + DisplayRules.idOf(promotion))
    }

    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight + 2 * padding

    CountdownModel {
        id: model
        objectName: "countdownModel"
        promotion: countdown.promotion
        clock: countdown.clock
        running: countdown.visible
    }

    CountdownDecoration {
        id: lenientLook
        color: "#F44336"
        radius: 10
        textColor: "white"
        fontSize: 18
        fontWeight: Font.Bold
    }

    Rectangle {
        objectName: "countdownBox"
        anchors.fill: parent
        color: countdown.look.color
        radius: countdown.look.radius
        border.color: countdown.look.borderColor
        border.width: countdown.look.borderWidth
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        BlinkingIcon {
            objectName: "countdownFlash"
            anchors.verticalCenter: parent.verticalCenter
            visible: countdown.promotion.isFlash
            icon: "flash"
            size: 24
            color: countdown.look.textColor
            duration: 500
        }
        // The four fields and their colons as one text, each part 5 from
        // the next as the row sets them apart: a space's advance widened to
        // 5 (one text to lay out and draw where seven were).
        Text {
            objectName: "countdownDigits"
            text: countdown.model.days + " : " + countdown.model.hours + " : " + countdown.model.minutes
                + " : " + countdown.model.seconds
            textFormat: Text.PlainText
            color: countdown.look.textColor
            font: Qt.font({
                pixelSize: countdown.look.fontSize,
                weight: countdown.look.fontWeight,
                wordSpacing: 5 - digitMetrics.advanceWidth(" ")
            })
        }
    }
    FontMetrics {
        id: digitMetrics
        font: countdown.digitFont
    }

    Rectangle {
        anchors.fill: parent
        radius: countdown.look.radius
        color: "black"
        opacity: tapArea.pressed ? 0.12 : 0
        // Unpressed, no node: a see-through item is still one the renderer
        // walks whenever a list moves the countdown.
        visible: tapArea.pressed
    }
    MouseArea {
        id: tapArea
        objectName: "countdownTap"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: countdown.promotion.name + ", " + countdown.text
        onClicked: countdown.tap()
    }
}
