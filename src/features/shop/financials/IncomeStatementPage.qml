pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Screens
import Quorvel.Widgets

// A shop's income statement as the server computes it: the period, one
// entry per row by its type in the server's colours, and the net profit in
// a panel fixed at the bottom; the filter sheet sets the period, the
// categories and the branches and offers the CSV and PDF exports.
Page {
    id: page
    objectName: "incomeStatementPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string shopId: String(page.routeParams["shop_id"] || "")
    readonly property incomeStatement statement: ShopController.incomeStatement
    readonly property bool noShop: TileRules.shopId(ShopController.currentShop) < 1

    function load() {
        ShopController.loadIncomeStatement(page.shopId)
    }
    // "#RRGGBB": the six digits after the first character; none, the text colour.
    function colourOf(text: string): color {
        if (text.length < 7)
            return Material.foreground
        return "#" + text.substring(1, 7)
    }

    // A dense tile of the filter sheet that opens its picker in a sheet.
    component PickerTile: BottomWidget {
        id: pickerTile
        property string title: ""
        property string subtitle: ""
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        initialSize: 0.9
        RowLayout {
            width: pickerTile.width
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: pickerTile.title
                    font.bold: true
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: pickerTile.subtitle
                    opacity: 0.7
                    elide: Text.ElideRight
                }
            }
            Icon {
                name: "forward"
                color: pickerTile.Material.foreground
            }
        }
    }
    // A picker's row: the record's name over its detail, blue while chosen;
    // a tap toggles it and the sheet stays open.
    component PickedRow: ItemDelegate {
        id: pickedRow
        property var record: ({})
        property int index: 0
        property bool selected: false
        property string namePrefix: ""
        property string detail: ""
        property bool chosen: false
        signal picked()
        objectName: pickedRow.namePrefix + pickedRow.record.id
        width: parent ? parent.width : 0
        readonly property color textColor: pickedRow.chosen ? "#2196F3" : pickedRow.Material.foreground
        contentItem: ColumnLayout {
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: String(pickedRow.record.name || "")
                color: pickedRow.textColor
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: pickedRow.detail
                font.pixelSize: 12
                color: pickedRow.textColor
            }
        }
        onClicked: pickedRow.picked()
    }

    Component.onCompleted: page.load()
    StorePageSource {
        id: storedCategories
        kind: "expense_category"
        shopId: parseInt(page.shopId) || 0
    }
    StorePageSource {
        id: storedBranches
        kind: "warehouse"
        shopId: parseInt(page.shopId) || 0
    }

    Timer {
        interval: 0
        running: true
        onTriggered: ExpenseController.refreshCategories(parseInt(page.shopId) || 0)
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "incomeStatementBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Income Statement")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "incomeStatementFilter"
                highlighted: true
                text: "\u2637 " + qsTr("Filter")
                onClicked: filterSheet.open()
            }
        }
    }

    LoadingScreen {
        anchors.fill: parent
        visible: page.noShop && !ShopController.incomeStatementFailed
    }
    ErrorScreen {
        objectName: "incomeStatementError"
        anchors.fill: parent
        visible: page.noShop && ShopController.incomeStatementFailed && !ShopController.incomeStatementLoading
        title: qsTr("Shop not found")
        message: qsTr("The shop you are trying to see could not load. Please try again.")
        canReload: true
        onReload: page.load()
    }

    ListView {
        id: rows
        ListTopKeeper { view: rows }
        objectName: "incomeStatementRows"
        visible: !page.noShop
        anchors.fill: parent
        anchors.margins: 20
        anchors.bottomMargin: netPanel.height + 32
        clip: true
        model: ShopController.incomeRecords
        spacing: 4
        onDragEnded: {
            if (rows.contentY < rows.originY - 64 && !ShopController.incomeStatementLoading
                    && (parseInt(page.shopId) || 0) > 0)
                page.load()
        }

        header: rowsHead.view
        ViewPart {
            id: rowsHead
            part: ColumnLayout {
                width: rows.width
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Period:")
                        font.bold: true
                        font.pixelSize: 16
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "incomeStatementPeriod"
                        text: {
                            page.statement
                            return ShopController.incomePeriodText()
                        }
                        font.weight: Font.Medium
                        font.pixelSize: 16
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    height: 1
                    color: "#E0E0E0"
                }
            }
        }

        delegate: BoundLoader {
            id: entry
            required property incomeStatementRecord modelData
            width: rows.width
            sourceComponent: {
                const type = String(entry.modelData.type)
                return type === "divider" ? divider : type === "text" ? textRow : type === "header" ? headerRow
                     : type === "list_item" ? itemRow : other
            }
            Component {
                id: divider
                Rectangle {
                    objectName: "incomeDivider"
                    height: 1
                    color: "#E0E0E0"
                }
            }
            Component {
                id: textRow
                Label {
                    textFormat: Text.PlainText
                    objectName: "incomeText"
                    bottomPadding: 10
                    text: String(entry.modelData.value)
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                }
            }
            Component {
                id: headerRow
                RowLayout {
                    objectName: "incomeHeader"
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: String(entry.modelData.title)
                        font.bold: true
                        font.pixelSize: 18
                        color: page.colourOf(String(entry.modelData.titleColor))
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "incomeHeaderValue"
                        text: entry.modelData.amountText(page.statement.currencyCode)
                        font.bold: true
                        font.pixelSize: 18
                        color: page.colourOf(String(entry.modelData.valueColor))
                        TapHandler {
                            enabled: String(entry.modelData.to).length > 0
                            onTapped: Router.to(String(entry.modelData.to))
                        }
                    }
                }
            }
            Component {
                id: itemRow
                RowLayout {
                    objectName: "incomeItem"
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        text: String(entry.modelData.title)
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "incomeItemValue"
                        text: entry.modelData.amountText(page.statement.currencyCode)
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignRight
                        color: page.colourOf(String(entry.modelData.valueColor))
                    }
                }
            }
            Component {
                id: other
                Label {
                    text: "test"
                }
            }
        }
    }

    Pane {
        id: netPanel
        objectName: "incomeStatementNet"
        visible: !page.noShop
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        Material.elevation: 4
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            Label {
                Layout.fillWidth: true
                text: qsTr("Net Profit")
                font.bold: true
                font.pixelSize: 18
            }
            Label {
                textFormat: Text.PlainText
                objectName: "incomeStatementNetProfit"
                text: page.statement.netProfitText()
                font.bold: true
                font.pixelSize: 18
                // A loss is shown in red, a profit in green.
                color: Themes.ink(page.statement.netProfitAmount() < 0 ? Material.color(Material.Red)
                                                                       : Material.color(Material.Green),
                                  page.Material.theme === Material.Dark)
            }
        }
    }

    BottomSheet {
        id: filterSheet
        objectName: "incomeStatementFilterSheet"
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                spacing: 10
                Label {
                    Layout.leftMargin: 12
                    text: qsTr("Filter")
                    font.bold: true
                    font.pixelSize: 20
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    DateFieldWidget {
                        objectName: "incomeDateStart"
                        Layout.fillWidth: true
                        label: qsTr("Date start")
                        date: ShopController.dateStart
                        lastDate: new Date()
                        onChanged: value => ShopController.dateStart = value
                    }
                    DateFieldWidget {
                        objectName: "incomeDateEnd"
                        Layout.fillWidth: true
                        label: qsTr("Date end")
                        date: ShopController.dateEnd
                        lastDate: new Date()
                        onChanged: value => ShopController.dateEnd = value
                    }
                }
                PickerTile {
                    objectName: "incomeCategoryTile"
                    title: {
                        ShopController.categories
                        return ShopController.incomeCategoryTitle()
                    }
                    subtitle: {
                        ShopController.categories
                        return ShopController.incomeCategorySubtitle()
                    }
                    sheet: Component {
                        SelectTilesWidget {
                            objectName: "incomeCategoryPicker"
                            width: parent ? parent.width : 0
                            kind: "expense_category"
                            items: ShopController.incomeCategoryRows(page.shopId)
                            // Offline, the store's categories of the shop and those every shop shares.
                            pageSource: DataController.mode === 2 ? storedCategories : null
                            searchPath: "/expense_categories"
                            query: ({ "shop": page.shopId, "shop_id": page.shopId, "with_count": "1", "available": "1" })
                            showLoadMore: true
                            listHeight: page.height * 0.65
                            onDecoded: rows => ShopController.keepIncomeCategoryRows(rows)
                            itemBuilder: Component {
                                PickedRow {
                                    namePrefix: "incomeCategory_"
                                    detail: String(record.description || "")
                                    chosen: {
                                        ShopController.categories
                                        return ShopController.incomeCategoryChosen(Number(record.id))
                                    }
                                    onPicked: ShopController.toggleIncomeCategoryRow(record)
                                }
                            }
                        }
                    }
                }
                PickerTile {
                    objectName: "incomeBranchTile"
                    title: qsTr("Branches")
                    subtitle: {
                        ShopController.warehouses
                        return ShopController.incomeWarehouseSubtitle()
                    }
                    sheet: Component {
                        ColumnLayout {
                            width: parent ? parent.width : 0
                            TabBar {
                                Layout.fillWidth: true
                                TabButton {
                                    text: qsTr("Branches")
                                }
                            }
                            SelectTilesWidget {
                                objectName: "incomeBranchPicker"
                                Layout.fillWidth: true
                                kind: "warehouse"
                                items: ShopController.incomeWarehouseRows()
                                // Offline, the store's branches of the shop.
                                pageSource: DataController.mode === 2 ? storedBranches : null
                                searchPath: "/warehouses"
                                query: ({ "shop": page.shopId, "shop_id": page.shopId, "available": "1" })
                                showLoadMore: true
                                listHeight: page.height * 0.65
                                onDecoded: rows => ShopController.keepIncomeWarehouseRows(rows)
                                itemBuilder: Component {
                                    PickedRow {
                                        namePrefix: "incomeBranch_"
                                        detail: String(record.code || "")
                                        chosen: {
                                            ShopController.warehouses
                                            return ShopController.incomeWarehouseChosen(Number(record.id))
                                        }
                                        onPicked: ShopController.toggleIncomeWarehouseRow(record)
                                    }
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    spacing: 10
                    Button {
                        objectName: "incomeReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            filterSheet.close()
                            ShopController.resetIncomeFilters()
                            page.load()
                        }
                    }
                    Button {
                        objectName: "incomeShowResult"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: {
                            filterSheet.close()
                            page.load()
                        }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 10
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: [
                            { "name": "incomeExportCsv", "text": qsTr("Export Income statement as CSV"), "pdf": "" },
                            { "name": "incomeExportPdf", "text": qsTr("Export Income statement as PDF"), "pdf": "&pdf=1" }
                        ]
                        delegate: DownloadWidget {
                            id: exportEntry
                            required property var modelData
                            objectName: String(exportEntry.modelData.name)
                            width: parent ? parent.width : 0
                            height: 52
                            url: {
                                ShopController.categories
                                return ShopController.getShopIncomeStatementUrl(page.shopId) + String(exportEntry.modelData.pdf)
                            }
                            Label {
                                textFormat: Text.PlainText
                                x: 16
                                height: 52
                                verticalAlignment: Text.AlignVCenter
                                color: Material.color(Material.Blue)
                                text: String(exportEntry.modelData.text)
                            }
                        }
                    }
                }
            }
        }
    }
}
