pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The card of one customer or supplier in the phone lists. Folded: the
// picture (a tap shows it whole), the name, the sum and the date of its
// creation, in the status colour. Unfolded: its rows ({ label, value, link }
// each; a row with a link ends with an arrow and says which when tapped),
// then "Edit", "Chat" when the record can chat, and the action button.
Pane {
    id: card

    property string picture: ""
    property string title: ""
    property string sum: ""
    property string date: ""
    property color statusColor: "black"
    property var rows: []
    property bool canChat: false
    property Component actionButton: null
    property bool unfolded: false
    property string namePrefix: "partner"

    signal linkTapped(string link)
    signal editClicked()
    signal chatClicked()

    Material.elevation: 1
    padding: 8

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            objectName: card.namePrefix + "CardTop"
            Layout.fillWidth: true
            spacing: 10
            ImageWidget {
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                url: card.picture
                borderRadius: 5
                zoomable: true
                errorWidget: Component { NotFoundWidget {} }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    objectName: card.namePrefix + "CardTitle"
                    Layout.fillWidth: true
                    text: card.title
                    color: Themes.ink(card.statusColor, card.Material.theme === Material.Dark)
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: card.namePrefix + "CardSum"
                    Layout.fillWidth: true
                    text: card.sum + "\n" + card.date
                    color: Themes.ink(card.statusColor, card.Material.theme === Material.Dark)
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
            TapHandler {
                onTapped: card.unfolded = !card.unfolded
            }
        }

        ColumnLayout {
            visible: card.unfolded
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            Repeater {
                model: card.unfolded ? card.rows : []
                delegate: ItemDelegate {
                    id: row
                    required property var modelData
                    objectName: card.namePrefix + "CardRow_" + String(row.modelData.label)
                    // What a screen reader reads; the row draws its own content.
                    text: String(row.modelData.label)
                    Layout.fillWidth: true
                    padding: 0
                    contentItem: RowLayout {
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: String(row.modelData.label)
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: String(row.modelData.value)
                            color: row.modelData.color ? Themes.ink(row.modelData.color, Material.theme === Material.Dark) : Material.foreground
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            visible: String(row.modelData.link || "").length > 0
                            text: "\u203A"
                        }
                    }
                    onClicked: {
                        if (String(row.modelData.link || "").length > 0)
                            card.linkTapped(String(row.modelData.link))
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 4
                Button {
                    objectName: card.namePrefix + "CardEdit"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    highlighted: true
                    text: qsTr("Edit")
                    onClicked: card.editClicked()
                }
                Button {
                    objectName: card.namePrefix + "CardChat"
                    visible: card.canChat
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Chat")
                    onClicked: card.chatClicked()
                }
                BoundLoader {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    active: card.unfolded && card.actionButton !== null
                    sourceComponent: card.actionButton
                }
            }
        }
    }
}
