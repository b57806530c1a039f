import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The wide page of a shop's customers or suppliers: the side panel (search,
// scan, filters, counters, statistics) beside the kind's paged table, whose
// text cells those who may save the kind edit in place. The actions
// column's menu edits or deletes the row's record (once confirmed) and holds
// its action button; the count and value cells open the kind's linked list.
Item {
    id: desktop
    readonly property shop currentShop: ShopController.currentShop
    readonly property int currentShopId: Number(desktop.currentShop.id)

    required property PartnerController partners
    // The kind's table model (a WorkflowTableModel with rowRecord(row)).
    required property var tableModel
    required property string namePrefix
    required property string editRoute
    // The table's own cells by column key ("act", "status", the links).
    property var cells: ({})
    property Component counters: null
    property var statuses: []
    property string deleteQuestion: ""
    property string editText: ""
    // The shop the table asks for, and the one "Add" and "Reset" use.
    property int pageShopId: 0
    property int routeShop: 0
    readonly property int shopId: desktop.pageShopId > 0 ? desktop.pageShopId : desktop.routeShop
    readonly property int resetShop: desktop.pageShopId > 0 ? desktop.pageShopId
                                     : (desktop.currentShopId >= 1 ? desktop.currentShopId : desktop.routeShop)

    signal editAsked(int row)

    function reload() {
        desktop.tableModel.reload()
    }
    function askDelete(id: real) {
        deleteConfirm.recordId = id
        deleteConfirm.open()
    }

    Binding {
        target: desktop.tableModel
        property: "shopId"
        value: desktop.shopId
    }
    Binding {
        target: desktop.tableModel
        property: "searchText"
        value: panel.searchText
    }
    // After the first frame: the table reads its first page.
    Timer {
        interval: 0
        running: true
        onTriggered: desktop.reload()
    }
    Connections {
        target: desktop.partners
        function onSaved() {
            desktop.reload()
        }
        function onRemoved(done: bool) {
            desktop.reload()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 20

        PartnerPanel {
            id: panel
            objectName: desktop.namePrefix + "Panel"
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            Layout.minimumWidth: 0
            Layout.fillWidth: true
            partners: desktop.partners
            namePrefix: desktop.namePrefix
            shopId: desktop.shopId
            counters: desktop.counters
            onReloadAsked: desktop.reload()
            onFilterAsked: filterSheet.open()
        }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: desktop.width >= 1200 ? 11 : 8
            Layout.minimumWidth: 0
            clip: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: desktop.namePrefix + "DesktopCount"
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": desktop.tableModel.currentPage, "total": desktop.tableModel.total })
                }
            }

            PagedTable {
                objectName: desktop.namePrefix + "Table"
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: desktop.tableModel.table
                columnWidth: 180
                editable: desktop.partners.canSave()
                cellDelegates: desktop.cells
            }
        }
    }

    PartnerFilters {
        id: filterSheet
        namePrefix: desktop.namePrefix + "Desktop"
        desktop: true
        partners: desktop.partners
        statuses: desktop.statuses
        onApplyClicked: desktop.reload()
        onResetClicked: {
            desktop.partners.forgetShop(desktop.resetShop)
            desktop.reload()
        }
    }

    // The row menu: the kind's edit, and "Delete" for those who may.
    RowMenu {
        id: rowMenu
        objectName: desktop.namePrefix + "RowMenu"
        onChosen: (row, entry) => {
            if (String(entry.action) === "edit")
                desktop.editAsked(row)
            else
                desktop.askDelete(Number(entry.id))
        }
    }
    function openMenu(row: int, id: real) {
        const edit = { "action": "edit", "text": desktop.editText, "icon": "\u270E", "id": id,
                       "accentIcon": true, "accentText": true }
        const remove = { "action": "delete", "text": qsTr("Delete"), "icon": "\u2716", "id": id,
                         "accentIcon": true, "accentText": true }
        const entries = desktop.partners.canSave() ? [edit, remove] : [edit]
        rowMenu.openFor(row, entries)
    }

    PartnerConfirm {
        id: deleteConfirm
        objectName: desktop.namePrefix + "DeleteConfirm"
        property real recordId: 0
        partners: desktop.partners
        title: qsTr("Confirm deletion")
        question: desktop.deleteQuestion
        closesFirst: true
        onProceeded: desktop.partners.remove(deleteConfirm.recordId)
    }
}
