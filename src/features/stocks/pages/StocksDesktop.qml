pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The wide stock page: on the left the search with its scanner, the filter
// and the active filters; on the right a table of the shop's stocks, one
// page at a time, sorted by a tap on a header. The edit button of a row
// opens the editor for those who may edit the shop's stock, and a saved
// stock takes the place of its row.
Item {
    id: desktop
    objectName: "stocksDesktop"

    property int shopId: 0
    property string type: ""
    property string typeId: ""
    property var shop: null
    property var chips: []
    readonly property bool canEdit: desktop.shop !== null && desktop.shop.canEdit() && Helpers.can("edit", "Stock")
    readonly property var columns: [
        { "key": "select", "title": "", "width": 80, "sortable": false },
        { "key": "act", "title": qsTr("Actions"), "width": 100, "sortable": false },
        { "key": "name", "title": qsTr("Name"), "width": 250, "sortable": true },
        { "key": "code", "title": qsTr("SKU"), "width": 180, "sortable": true },
        { "key": "warehouse.code", "title": qsTr("Branch"), "width": 150, "sortable": true },
        { "key": "stock_level", "title": qsTr("Level"), "width": 150, "sortable": true },
        { "key": "state", "title": qsTr("Status"), "width": 150, "sortable": true },
        { "key": "stock_in", "title": qsTr("In"), "width": 120, "sortable": true },
        { "key": "stock_out", "title": qsTr("Out"), "width": 120, "sortable": true },
        { "key": "stock_alert", "title": qsTr("Alert"), "width": 120, "sortable": true },
        { "key": "min_level", "title": qsTr("Min"), "width": 120, "sortable": true },
        { "key": "updated_at", "title": qsTr("Date"), "width": 180, "sortable": true },
        { "key": "history", "title": qsTr("History"), "width": 180, "sortable": false }
    ]
    readonly property real tableWidth: desktop.columns.reduce((sum, c) => sum + c.width, 0)
    readonly property int leadingColumns: 3
    readonly property real leadingWidth: desktop.columns.slice(0, desktop.leadingColumns).reduce((sum, c) => sum + c.width, 0)

    signal filterAsked()
    signal scanAsked()
    signal chipRemoved(string kind, real index)

    function reload() {
        table.searchText = search.text
        table.reload()
    }
    function searchFor(code: string) {
        search.text = code
        desktop.reload()
    }
    function levelColor(record: stock): color {
        const look = Themes.look(desktop.Material.theme === Material.Dark)
        return record.level <= 0 ? look.danger : record.level < record.alertLevel ? look.warning : look.success
    }

    StockTable {
        id: table
        shopId: desktop.shopId
        type: desktop.type
        typeId: desktop.typeId
    }
    Timer {
        interval: 0
        running: true
        onTriggered: table.reload()
    }
    // The table follows the branches chosen (with the branch button, by a
    // chip, the member's own found once the page is open) as the phone
    // list does: it would show the rows of the branches left otherwise.
    Connections {
        target: StockController
        function onChosenBranchesChanged() {
            desktop.reload()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        // Four shares of the width for the panel, eleven for the table: a
        // layout inside a layout fills by default, which would split the
        // width in halves.
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: desktop.width * 4 / 15 - 24
            Layout.fillHeight: true
            Layout.margins: 12
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: search
                    objectName: "stocksDesktopSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextEdited: desktop.reload()
                    onAccepted: desktop.reload()
                }
                ToolButton {
                    objectName: "stocksDesktopScan"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon {
                        name: "qr"
                        color: Themes.primary
                    }
                    onClicked: desktop.scanAsked()
                }
                ToolButton {
                    objectName: "stocksDesktopFilter"
                    text: "\u2637"
                    Accessible.name: qsTr("Filter")
                    font.pixelSize: 20
                    onClicked: desktop.filterAsked()
                }
            }
            Button {
                objectName: "stocksDesktopSearchButton"
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Search")
                onClicked: desktop.reload()
            }
            ShopStockDashboardCards {
                id: cards
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: cards.shopId >= 1 && StockController.searchText.length === 0
            }
            ChipRow {
                objectName: "stocksDesktopChips"
                Layout.fillWidth: true
                namePrefix: "stockDesktopChip"
                values: desktop.chips
                onRemoved: (kind, index) => desktop.chipRemoved(kind, index)
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Flickable {
                id: sideways
                objectName: "stocksTableFlick"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: desktop.tableWidth
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                // The columns keep their widths: the rest of the table is
                // reached sideways.
                ScrollBar.horizontal: ScrollBar {
                    objectName: "stocksTableSideways"
                    policy: ScrollBar.AlwaysOn
                }
                ColumnLayout {
                    width: desktop.tableWidth
                    height: sideways.height
                    spacing: 0
                    // The first three columns (the selection, Actions, Name)
                    // stay in place while the others scroll sideways
                    // beneath them.
                    Item {
                        objectName: "stocksTableHeader"
                        implicitWidth: desktop.tableWidth
                        implicitHeight: headerRest.implicitHeight
                        Row {
                            id: headerRest
                            x: desktop.leadingWidth
                            Repeater {
                                model: desktop.columns.slice(desktop.leadingColumns)
                                delegate: StockTableHeader {
                                    sortKey: table.sortKey
                                    ascending: table.ascending
                                    onSortAsked: key => table.sortBy(key)
                                }
                            }
                        }
                        Rectangle {
                            x: sideways.contentX
                            width: desktop.leadingWidth
                            height: parent.height
                            color: desktop.Material.background
                            Row {
                                Item {
                                    width: desktop.columns[0].width
                                    height: parent.height
                                    CheckBox {
                                        objectName: "stocksTableSelectAll"
                                        Accessible.name: qsTr("Select rows")
                                        anchors.centerIn: parent
                                        checked: table.allSelected
                                        onClicked: table.setAllSelected(checked)
                                        ToolTip.visible: hovered
                                        ToolTip.text: qsTr("Select rows")
                                    }
                                }
                                Repeater {
                                    model: desktop.columns.slice(1, desktop.leadingColumns)
                                    delegate: StockTableHeader {
                                        sortKey: table.sortKey
                                        ascending: table.ascending
                                        onSortAsked: key => table.sortBy(key)
                                    }
                                }
                            }
                        }
                    }
                    ListView {
                        id: rows
                        objectName: "stocksTableRows"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: table.rows
                        delegate: Item {
                            id: row
                            required property var modelData
                            objectName: "stockRow_" + row.modelData.id
                            width: desktop.tableWidth
                            height: 48
                            Row {
                                x: desktop.leadingWidth
                                Label {
                                    textFormat: Text.PlainText
                                    width: 180
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: qsTr("SKU: ") + row.modelData.sku + "\n" + qsTr("Code: ") + row.modelData.code
                                    font.pixelSize: 12
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 150
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: row.modelData.branchCode()
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 150
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: String(row.modelData.level)
                                    font.bold: true
                                    color: desktop.levelColor(row.modelData)
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 150
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: StockController.getLevelStatusText(row.modelData.levelState())
                                    font.bold: true
                                    color: desktop.levelColor(row.modelData)
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 120
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: String(row.modelData.stockIn)
                                    font.bold: true
                                    color: Themes.look(desktop.Material.theme === Material.Dark).success
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 120
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: String(row.modelData.stockOut)
                                    font.bold: true
                                    color: Themes.look(desktop.Material.theme === Material.Dark).danger
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 120
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: String(row.modelData.alertLevel)
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 120
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: String(row.modelData.minLevel)
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    width: 180
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    text: Helpers.formatDateToShortLocale(row.modelData.updatedDate(), LanguageService.language)
                                }
                                Item {
                                    width: 180
                                    height: 48
                                    Button {
                                        objectName: "stockRowHistory_" + row.modelData.id
                                        anchors.centerIn: parent
                                        flat: true
                                        text: qsTr("History")
                                        onClicked: {
                                            StockController.filterStock = row.modelData
                                            Router.to("/histories?&shop_id=" + row.modelData.shopIdValue)
                                        }
                                    }
                                }
                            }
                            Rectangle {
                                x: sideways.contentX
                                width: desktop.leadingWidth
                                height: 48
                                color: desktop.Material.background
                                Row {
                                    Item {
                                        width: desktop.columns[0].width
                                        height: 48
                                        CheckBox {
                                            objectName: "stockRowSelect_" + row.modelData.id
                                            Accessible.name: row.modelData.getTitle()
                                            anchors.centerIn: parent
                                            checked: table.selectedIds.indexOf(row.modelData.id) >= 0
                                            onClicked: table.setSelected(row.modelData.id, checked)
                                        }
                                    }
                                    Item {
                                        width: 100
                                        height: 48
                                        ToolButton {
                                            objectName: "stockRowEdit_" + row.modelData.id
                                            anchors.centerIn: parent
                                            visible: desktop.canEdit
                                            text: "\u270E"
                                            Accessible.name: qsTr("Edit")
                                            onClicked: {
                                                editorSheet.record = row.modelData
                                                editorSheet.open()
                                            }
                                        }
                                    }
                                    // The photo, else an image icon, and the
                                    // title.
                                    Row {
                                        width: 250
                                        height: 48
                                        spacing: 8
                                        Item {
                                            objectName: "stockRowPhoto_" + row.modelData.id
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 30
                                            height: 30
                                            ImageWidgetNoEvent {
                                                anchors.fill: parent
                                                url: row.modelData.getPhoto()
                                                errorWidget: Component {
                                                    Icon {
                                                        name: "image"
                                                        color: "grey"
                                                        size: 30
                                                    }
                                                }
                                            }
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            width: 250 - 30 - 8
                                            height: 48
                                            verticalAlignment: Text.AlignVCenter
                                            elide: Text.ElideRight
                                            text: row.modelData.getTitle()
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                Label {
                    textFormat: Text.PlainText
                    objectName: "stocksTableTotal"
                    Layout.fillWidth: true
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": table.rows.length, "total": table.pagination.total })
                }
                ComboBox {
                    id: sizes
                    objectName: "stocksTablePageSize"
                    model: table.pageSizes
                    Component.onCompleted: sizes.currentIndex = sizes.indexOfValue(table.pageSize)
                    onActivated: table.pageSize = sizes.currentValue
                }
                Button {
                    objectName: "stocksTableFirst"
                    enabled: table.pagination.currentPage > 1
                    text: "\u21E4"
                    Accessible.name: qsTr("First page")
                    onClicked: table.reload()
                }
                Button {
                    objectName: "stocksTableNext"
                    enabled: table.hasNext
                    text: "\u2192"
                    Accessible.name: qsTr("Next page")
                    onClicked: table.next()
                }
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: table.loading
    }

    BottomSheet {
        id: editorSheet
        objectName: "stockTableEditorSheet"
        property stock record
        title: editorSheet.record.getTitle()
        initialChildSize: 0.65
        minChildSize: 0.65
        // A fresh editor each time the sheet opens, made only then: it
        // starts from the stock it is given.
        content: Component {
            BoundLoader {
                active: editorSheet.visible
                sourceComponent: StockFormWidget {
                    stock: editorSheet.record
                    onChanged: saved => {
                        table.replaceRow(saved)
                        editorSheet.close()
                    }
                }
            }
        }
    }
}
