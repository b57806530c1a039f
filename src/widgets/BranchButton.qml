import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The sheet is made by the bottom widget, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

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
        border.color: "white"
        border.width: branchButton.filtered ? 0 : 1
        Label {
            id: label
            anchors.centerIn: parent
            text: qsTr("Branch")
            color: "white"
            font.bold: branchButton.filtered
        }
    }

    Component {
        id: branchSheet
        ColumnLayout {
            objectName: "branchSheet"
            width: parent ? parent.width : 0
            spacing: 0
            Label {
                Layout.margins: 12
                text: qsTr("Branch")
                font.bold: true
                font.pixelSize: 16
            }
            Repeater {
                model: branchButton.canEditBranches ? StockController.branchChoices : []
                delegate: CheckDelegate {
                    required property var modelData
                    objectName: "branchChoice_" + modelData.code
                    Layout.fillWidth: true
                    text: modelData.name + " (" + modelData.code + ")"
                    checked: modelData.chosen
                    onClicked: StockController.toggleBranch(modelData.id)
                }
            }
            Label {
                objectName: "ownBranch"
                visible: !branchButton.canEditBranches
                Layout.margins: 12
                text: StockController.ownBranchName
            }
        }
    }
}
