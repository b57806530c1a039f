import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A person's card: the picture, the name and user name, "Message", and what
// they wrote about themselves. "Message" closes what holds the card (and
// one or two more when asked) before the conversation opens.
Column {
    id: card
    objectName: "userDetailsPage"

    required property user user
    property bool closeOneMore: false
    property bool closeTwoMore: false

    spacing: 12
    topPadding: 12

    Item {
        width: card.width
        height: 150
        ImageWidget {
            anchors.centerIn: parent
            width: 150
            height: 150
            url: card.user.avatar
            zoomable: true
            errorWidget: Component {
                Icon { name: "image"; size: 40; color: "grey" }
            }
        }
    }
    Column {
        width: card.width
        spacing: 4
        Label {
            textFormat: Text.PlainText
            objectName: "userName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.user.name + " "
            font.pixelSize: 24
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.user.username + " "
            color: "grey"
        }
        Button {
            objectName: "userMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            text: qsTr("Message")
            onClicked: {
                Shell.back()
                if (card.closeOneMore)
                    Shell.back()
                if (card.closeTwoMore) {
                    Shell.back()
                    Shell.back()
                }
                ChatViews.chatTap(card.user, card.user.idValue, "user")
            }
        }
    }
    Rectangle {
        width: card.width
        height: 1
        color: card.Material.dividerColor
    }
    // The person's own words: a row to read, not to press.
    Pane {
        objectName: "userAbout"
        width: card.width
        padding: 16
        background: null
        Column {
            width: parent.width
            Label { text: qsTr("About"); font.bold: true }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                text: card.user.about + " "
                wrapMode: Text.WordWrap
                opacity: 0.7
            }
        }
    }
    Item { width: 1; height: 70 }
}
