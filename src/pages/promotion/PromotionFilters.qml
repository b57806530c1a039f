import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The promotion filter sheet of the phone list and the wide table: the
// date range, the statuses and the branches, the last paged from
// "/warehouses". The choices go straight into the promotion controller;
// "Show Result" and "Reset" reload the list (applied).
FilterSheet {
    id: filters

    required property int shopId
    signal applied()

    namePrefix: "promotion"
    initialChildSize: 0.7
    onResetClicked: {
        PromotionController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: ColumnLayout {
        spacing: 8
        WorkflowFilterChoices {
            Layout.fillWidth: true
            namePrefix: "promotion"
            controller: PromotionController
            statusTable: SettingController.promotionStatuses
        }
        ItemDelegate {
            id: branchTile
            objectName: "promotionFilterBranches"
            readonly property var chosen: PromotionController.chips.length >= 0 ? PromotionController.chosen("warehouses") : []
            Layout.fillWidth: true
            onClicked: branchPicker.open()
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    font.bold: true
                    text: qsTr("Branches")
                }
                Label {
                    Layout.fillWidth: true
                    opacity: 0.7
                    elide: Text.ElideRight
                    text: branchTile.chosen.length > 0 ? branchTile.chosen.map(c => c.label).join(", ")
                                                       : qsTr("Tap here to select a branch")
                }
            }
        }
        Popup {
            id: branchPicker
            objectName: "promotionBranchPicker"
            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(parent ? parent.width - 32 : 360, 520)
            height: Math.min(parent ? parent.height - 64 : 480, 560)
            modal: true
            ColumnLayout {
                anchors.fill: parent
                Label {
                    text: qsTr("Branches")
                    font.bold: true
                    font.pixelSize: 18
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: branchPicker.visible
                    sourceComponent: SelectTilesWidget {
                        kind: "warehouse"
                        searchPath: "/warehouses"
                        query: ({ "shop": String(filters.shopId), "shop_id": String(filters.shopId), "available": "1" })
                        items: PromotionController.heldBranches()
                        showLoadMore: true
                        listHeight: branchPicker.height * 0.75
                        onDecoded: rows => PromotionController.keepBranches(rows)
                        itemBuilder: Component {
                            ItemDelegate {
                                id: branch
                                // The picker hands its branches over as JSON maps.
                                required property var record
                                required property int index
                                property bool selected: false
                                readonly property double branchId: Number(branch.record.id || 0)
                                readonly property string code: String(branch.record.code || branch.record.name || "")
                                objectName: "promotionBranchChoice_" + branch.branchId
                                highlighted: branchTile.chosen.some(c => Number(c.id) === branch.branchId)
                                contentItem: ColumnLayout {
                                    spacing: 2
                                    Label {
                                        text: String(branch.record.name || " ")
                                    }
                                    Label {
                                        opacity: 0.7
                                        text: String(branch.record.code || " ")
                                    }
                                }
                                onClicked: PromotionController.toggleFilter("warehouses", branch.branchId, branch.branchId, branch.code)
                            }
                        }
                    }
                }
            }
        }
    }
}
