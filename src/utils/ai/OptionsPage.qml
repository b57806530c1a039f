pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Ai
import Quorvel.Widgets

// The candidates the product finder found: each one's price and stock
// corrected, then made the main one, added as a variant, created as a
// product of its own, or removed. Leaving keeps every change made.
Page {
    id: page
    objectName: "optionsPage"

    required property ProductFinderModel finder

    signal leave()

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Row {
            anchors.fill: parent
            ToolButton {
                objectName: "optionsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: page.Material.foreground
                }
                onClicked: page.leave()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Options")
                font.pixelSize: 20
            }
        }
    }

    ListView {
        id: list
        objectName: "optionsList"
        anchors.fill: parent
        clip: true
        model: page.finder.candidates.length
        spacing: 0
        delegate: Column {
            id: entry
            required property int index
            readonly property var candidate: page.finder.candidates[entry.index]
            width: ListView.view.width
            padding: 12
            spacing: 8
            Label {
                textFormat: Text.PlainText
                objectName: "optionTitle_" + entry.index
                width: parent.width - 24
                text: entry.candidate ? entry.candidate.title : " "
                font.pixelSize: 16
                font.weight: Font.Medium
                wrapMode: Text.WordWrap
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width - 24
                text: entry.candidate ? entry.candidate.text : " "
                wrapMode: Text.WordWrap
            }
            Row {
                spacing: 12
                TextField {
                    objectName: "optionPrice_" + entry.index
                    width: 140
                    placeholderText: qsTr("Price")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: entry.candidate ? String(entry.candidate.price) : "0"
                    onTextEdited: page.finder.setPriceText(entry.index, text)
                }
                TextField {
                    objectName: "optionStock_" + entry.index
                    width: 140
                    placeholderText: qsTr("Stock")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: entry.candidate ? String(entry.candidate.stock) : "0"
                    onTextEdited: page.finder.setStockText(entry.index, text)
                }
            }
            Row {
                spacing: 12
                Button {
                    objectName: "optionMakeMain_" + entry.index
                    text: qsTr("Make main")
                    highlighted: entry.index === page.finder.selectedIndex
                    flat: entry.index !== page.finder.selectedIndex
                    onClicked: page.finder.makeMain(entry.index)
                }
                Button {
                    objectName: "optionAddVariant_" + entry.index
                    text: qsTr("Add to variants")
                    onClicked: page.finder.addVariant(entry.index)
                }
            }
            Item {
                width: parent.width - 24
                height: create.implicitHeight
                Button {
                    id: create
                    objectName: "optionCreate_" + entry.index
                    flat: true
                    text: qsTr("Create new product")
                    onClicked: page.finder.addProduct(entry.index)
                }
                Button {
                    objectName: "optionRemove_" + entry.index
                    anchors.right: parent.right
                    flat: true
                    Material.foreground: "red"
                    text: qsTr("Remove")
                    onClicked: page.finder.remove(entry.index)
                }
            }
            Rectangle {
                width: parent.width - 24
                height: 1
                color: page.Material.dividerColor
            }
        }
    }
}
