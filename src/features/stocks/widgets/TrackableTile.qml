import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Stocks

// One asset of the shop: its stock's title (else its code), its code,
// identifier and branch, its comment, marked in its status colour unless it
// is unsold. A tap asks for its editor; the print button, for an asset not
// sold, prints its label.
ItemDelegate {
    id: tile
    objectName: "trackableTile_" + tile.asset.code

    property trackable asset

    signal editAsked(trackable asset)

    width: parent ? parent.width : 0
    onClicked: tile.editAsked(tile.asset)
    background: Rectangle {
        color: tile.asset.status !== 0 ? tile.asset.getStatusColor() : "transparent"
        opacity: 0.25
    }
    AssetLabel {
        id: label
    }
    contentItem: RowLayout {
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.asset.title()
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                Label {
                    textFormat: Text.PlainText
                    text: tile.asset.code
                    font.pixelSize: 12
                }
                Label {
                    textFormat: Text.PlainText
                    text: tile.asset.identifier
                    font.pixelSize: 12
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Branch") + ":  " + tile.asset.branchCode()
                    font.pixelSize: 12
                }
            }
            Label {
                textFormat: Text.PlainText
                visible: tile.asset.description.length > 0
                Layout.fillWidth: true
                text: qsTr("Comment") + ":  " + tile.asset.description
                font.pixelSize: 12
                maximumLineCount: 10
                wrapMode: Text.Wrap
            }
        }
        ToolButton {
            objectName: "trackablePrint_" + tile.asset.code
            visible: tile.asset.status !== 1
            text: "\u{1F5A8}"
            onClicked: label.printLabel(tile.asset)
        }
    }
}
