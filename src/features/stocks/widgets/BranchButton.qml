pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The app bar's branch filter: "Branch", blue while some branch is chosen.
// Its sheet lists the shop's branches for those who may edit them, each
// tap putting the branch in or out of the stock controller's filter; others
// see the name of their own branch.
BottomWidget {
    id: branchButton
    objectName: "branchButton"

    readonly property bool filtered: StockController.hasBranchFilter
    property bool canEditBranches: Helpers.can("edit", "Warehouse")

    initialSize: 0.7
    implicitWidth: label.implicitWidth + 24
    implicitHeight: 36
    sheet: branchSheet

    Rectangle {
        objectName: "branchButtonBack"
        anchors.fill: parent
        radius: 4
        color: branchButton.filtered ? Material.color(Material.Blue, Material.Shade800) : "transparent"
        // In the bar's own text colour: white on a coloured bar, dark on
        // a bar in the page's colour.
        border.color: branchButton.Material.foreground
        border.width: branchButton.filtered ? 0 : 1
        Label {
            id: label
            anchors.centerIn: parent
            text: qsTr("Branch")
            color: branchButton.filtered ? "white" : branchButton.Material.foreground
            font.bold: branchButton.filtered
        }
    }

    Component {
        id: branchSheet
        ColumnLayout {
            id: sheetBody
            objectName: "branchSheet"
            width: parent ? parent.width : 0
            spacing: 0
            property string filter: ""
            Label {
                Layout.margins: 12
                text: qsTr("Branch")
                font.bold: true
                font.pixelSize: 16
            }
            TextField {
                objectName: "branchSearch"
                visible: branchButton.canEditBranches
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                placeholderText: qsTr("Search...")
                onTextChanged: sheetBody.filter = text.toLowerCase()
            }
            Repeater {
                model: branchButton.canEditBranches ? DataController.warehouses : null
                delegate: ItemDelegate {
                    id: row
                    required property warehouse record
                    // Read through the list so the row follows every change of the choice.
                    readonly property bool chosen: StockController.chosenIds.length >= 0 && StockController.isChosen(row.record.id)
                    objectName: "branchChoice_" + row.record.code
                    // Read, not drawn: the content item draws the name.
                    text: row.record.name
                    visible: row.record.name.toLowerCase().indexOf(sheetBody.filter) >= 0
                    Layout.fillWidth: true
                    highlighted: row.chosen
                    contentItem: RowLayout {
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.record.name || " "
                            elide: Text.ElideRight
                            color: row.chosen ? Themes.look(Material.theme === Material.Dark).primaryText : Material.foreground
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: row.record.code || " "
                            color: row.chosen ? Themes.look(Material.theme === Material.Dark).primaryText : Material.foreground
                        }
                    }
                    onClicked: StockController.toggleBranch(row.record.id)
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "ownBranch"
                visible: !branchButton.canEditBranches
                Layout.margins: 12
                text: StockController.ownBranchName
            }
        }
    }
}
