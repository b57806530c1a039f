import QtQuick
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The bar at the foot of a promotion's card, 20 in from the sides: the
// follow toggle of the promotion and "View", which opens its page. The pager
// makes or re-binds a card at each step, so the two are drawn in the look of
// the style's buttons (the follow toggle's outline or fill, a flat button's
// capitals) by plain items under one tap area, and a record in the same
// follow state as the last changes nothing.
Item {
    id: bar
    objectName: "promotionToolBar"

    property promotion promotion

    // A style's button: 48 high with its face inset by 6 above and below.
    implicitHeight: 56

    EngagementToggle {
        id: toggle
        kind: "follow"
        type: "promotion"
    }
    onPromotionChanged: toggle.take(bar.promotion)
    Component.onCompleted: toggle.take(bar.promotion)

    // The place of the bar's box (rounded by 40, white at 20 %), which the
    // card's picture draws: a translucent rounded box is filled again in
    // every frame.
    Item {
        objectName: "promotionToolBarBox"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
    }

    Rectangle {
        id: follow
        objectName: "promotionFollow"
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        // Whole pixels, as the row layout it stood in sized it.
        width: Math.max(88, Math.ceil(followText.implicitWidth + 16))
        height: 36
        radius: 4
        color: toggle.on ? follow.Material.accentColor : "transparent"
        border.width: toggle.on ? 0 : 1
        border.color: "white"
        Material.accent: Material.Pink
        Text {
            id: followText
            x: 8
            y: 6
            width: parent.width - 16
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: (toggle.on ? qsTr("Unfollow") : qsTr("Follow")) + (toggle.count > 0 ? " (" + toggle.count + ")" : "")
            textFormat: Text.PlainText
            color: "white"
            font.family: "Roboto"
            font.pixelSize: 14
            font.weight: Font.Medium
            font.capitalization: Font.AllUppercase
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Text {
        id: view
        objectName: "promotionToolBarView"
        anchors.right: parent.right
        anchors.rightMargin: 48
        anchors.verticalCenter: parent.verticalCenter
        // A flat button's face is 64 wide at least, its label padded by 8,
        // in whole pixels as the row layout it stood in sized it.
        width: Math.max(48, Math.ceil(implicitWidth + 16) - 16)
        height: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("View")
        textFormat: Text.PlainText
        color: bar.Material.foreground
        font.family: "Roboto"
        font.pixelSize: 14
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
    }

    // One tap area for the bar, handing the tap to the button under it.
    MouseArea {
        anchors.fill: parent
        function under(part: Item, x: real, y: real, slack: real): bool {
            const p = mapToItem(part, x, y)
            return p.x >= -slack && p.y >= -6 && p.x < part.width + slack && p.y < part.height + 6
        }
        onClicked: mouse => {
            if (under(follow, mouse.x, mouse.y, 0))
                toggle.toggle()
            else if (under(view, mouse.x, mouse.y, 8))
                Router.to("/promotions/" + PromotionController.idOf(bar.promotion))
        }
        onPressAndHold: mouse => {
            if (under(follow, mouse.x, mouse.y, 0))
                toggle.toggle()
        }
    }
}
