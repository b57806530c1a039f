import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The wide search page's invitation to the gift finder: "Find a gift" opens
// it; "Make a wish" opens the ways to wish, whose new wish list is the
// collection page's. Once drawn, it has the gift finder's occasions and
// interests asked for, while they are not there yet.
Column {
    id: block
    objectName: "findAGiftWidget"

    spacing: 12

    Timer {
        interval: 0
        running: true
        onTriggered: SettingController.loadGiftChoices()
    }

    Label {
        width: block.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Looking for a gift?")
        font.pixelSize: 18
        font.bold: true
        color: Themes.look(Material.theme === Material.Dark).primaryText
    }
    Label {
        width: block.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Let us help you find it!")
        font.pixelSize: 18
        color: Themes.look(Material.theme === Material.Dark).primaryText
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        Button {
            objectName: "findAGiftButton"
            highlighted: true
            text: qsTr("Find a gift")
            onClicked: Shell.to("/gift_finder")
        }
        Button {
            objectName: "findAGiftWish"
            flat: true
            text: qsTr("Make a wish")
            onClicked: {
                sheetLoader.active = true
                const sheet = sheetLoader.item as MakeAWishSheet
                sheet.open()
            }
        }
    }

    // Made at the first press.
    BoundLoader {
        id: sheetLoader
        active: false
        sourceComponent: MakeAWishSheet {
            wishListRoute: "/collection?"
        }
    }
}
