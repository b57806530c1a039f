import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// An empty search's invitation: "Make a wish" opens the sheet of ways to
// wish for what was not found; "Chat with us", for a stored search, opens
// the conversation about it; "Reload" asks the holder for its results again.
Column {
    id: block
    objectName: "makeAWishWidget"

    // The search that found nothing; one without an id (none given, or not
    // stored) has no conversation.
    property search search
    readonly property bool hasChat: DisplayRules.idOf(block.search) !== 0

    // The holder loads its results again.
    signal reload()

    spacing: 20

    Pane {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(block.width, 480)
        contentWidth: card.availableWidth
        padding: 16
        // Raised only while shown: hidden under a search's results, the
        // card still followed each resize of the page as it went, and Qt's
        // shadow then read the card's background after it was gone.
        Material.elevation: card.visible ? 2 : 0
        contentItem: Column {
            spacing: 8
            Label {
                width: card.availableWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Can't find what you are looking for?")
                font.pixelSize: 18
            }
            Label {
                width: card.availableWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Make a wish")
                font.pixelSize: 30
                font.bold: true
                color: Themes.look(Material.theme === Material.Dark).primaryText
            }
            Label {
                width: card.availableWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("and let us help you!")
                font.pixelSize: 30
                color: Themes.look(Material.theme === Material.Dark).primaryText
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Button {
                    objectName: "makeAWishButton"
                    highlighted: true
                    text: qsTr("Make a wish")
                    onClicked: {
                        sheetLoader.active = true
                        const sheet = sheetLoader.item as MakeAWishSheet
                        sheet.open()
                    }
                }
                Button {
                    objectName: "makeAWishChat"
                    visible: block.hasChat
                    flat: true
                    text: qsTr("Chat with us")
                    onClicked: ChatWidgetOpener.open(block.search, DisplayRules.idOf(block.search), "search")
                }
            }
        }
    }
    Button {
        objectName: "makeAWishReload"
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        text: qsTr("Reload")
        onClicked: block.reload()
    }

    // Made at the first press: a list of empty searches makes no sheet.
    BoundLoader {
        id: sheetLoader
        active: false
        sourceComponent: MakeAWishSheet {}
    }
}
