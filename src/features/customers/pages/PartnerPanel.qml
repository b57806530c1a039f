import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Returns
import Quorvel.Widgets
import Quorvel.Records

// The side panel of the customers' and the suppliers' tables: the search
// row (each change reloads the table), a scan, the filter sheet and
// "Search"; then the shop's counter tiles, the active filters and the
// statistics charts of the kind.
Pane {
    id: panel
    readonly property shop currentShop: ShopController.currentShop
    readonly property int currentShopId: Number(panel.currentShop.id)

    required property PartnerController partners
    required property string namePrefix
    required property int shopId
    property Component counters: null
    property alias searchText: search.text

    signal reloadAsked()
    signal filterAsked()

    padding: 8
    clip: true
    background: Rectangle {
        radius: 4
        color: Material.dialogColor
        border.color: "#E0E0E0"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: search
                objectName: panel.namePrefix + "DesktopSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onTextChanged: panel.reloadAsked()
            }
            ToolButton {
                objectName: panel.namePrefix + "DesktopClear"
                visible: search.text.length > 0
                text: "\u2715"
                Accessible.name: qsTr("Clear")
                onClicked: search.clear()
            }
            ScanButton {
                objectName: panel.namePrefix + "DesktopScan"
            }
            ToolButton {
                objectName: panel.namePrefix + "DesktopFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: panel.filterAsked()
            }
            Button {
                objectName: panel.namePrefix + "DesktopSearchButton"
                highlighted: true
                text: qsTr("Search")
                onClicked: panel.reloadAsked()
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            ColumnLayout {
                width: parent.width
                spacing: 12

                BoundLoader {
                    objectName: panel.namePrefix + "DesktopCounters"
                    Layout.fillWidth: true
                    active: panel.currentShopId > 0 && panel.counters !== null
                    visible: active
                    sourceComponent: panel.counters
                }
                ChipRow {
                    Layout.fillWidth: true
                    namePrefix: panel.namePrefix + "DesktopChip"
                    visible: panel.partners.filterByStatus
                    values: panel.partners.chips
                    onRemoved: {
                        panel.partners.statusFilter = -100
                        panel.reloadAsked()
                    }
                }
                ChipRow {
                    Layout.fillWidth: true
                    namePrefix: panel.namePrefix + "DesktopDateChip"
                    visible: panel.partners.filterByDate
                    values: [{ "kind": "date", "index": 0, "label": panel.partners.dateRangeText(), "color": "#FF81D4FA", "image": "" }]
                    onRemoved: {
                        panel.partners.filterByDate = false
                        panel.reloadAsked()
                    }
                }
                WorkflowStatistics {
                    objectName: panel.namePrefix + "DesktopStatistics"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 250
                    visible: panel.currentShopId > 0
                    charts: panel.partners.tabs()
                    shopId: panel.currentShopId
                    source: panel.partners
                }
            }
        }
    }
}
