pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Records
import Quorvel.Widgets

// A shop's customers or suppliers on a phone-wide window (and embedded):
// the title bar with "Add", the search bar with the filter sheet, the
// shop's counter tiles, the active filters, the total with the exports,
// then one card per record, the next page each time the end is reached and
// the first page again on a pull. Wide windows (and tablets held sideways)
// show the kind's table instead, unless the list is embedded.
Page {
    id: page
    readonly property shop currentShop: ShopController.currentShop
    readonly property int currentShopId: Number(page.currentShop.id)

    required property PartnerController partners
    required property string namePrefix
    required property string titleText
    required property string editRoute
    // The cards (a record each), the counter tiles and the wide table.
    required property Component card
    property Component counters: null
    property Component desktop: null
    property bool showBranch: false
    property bool isChild: false
    // The shop the list is embedded for; 0 when opened by its route.
    property int pageShopId: 0
    // The status table of the filter sheet and whether a choice shows its chip.
    property var statuses: []
    property bool statusSetsFlag: false
    // The two exports' texts: CSV, PDF.
    property var exportTexts: []
    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShop: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property int loadingShop: page.pageShopId > 0 ? page.pageShopId
                                       : (page.currentShopId >= 1 ? page.currentShopId : page.routeShop)
    readonly property int pagingShop: page.pageShopId > 0 ? page.pageShopId : page.routeShop
    readonly property int addShop: page.routeShop > 0 ? page.routeShop : page.currentShopId
    // By the window's size: the page is sized only once it is shown.
    readonly property bool wide: !page.isChild && page.desktop !== null
                                 && (page.Window.width >= 1200
                                     || (page.Window.width >= 600 && page.Window.width > page.Window.height))

    // The wide table asks its own pages: beside it only the counters.
    function reload() {
        if (!page.wide)
            page.partners.loadData(page.loadingShop, page.pageShopId === 0)
        else if (page.pageShopId === 0)
            page.partners.refreshCounters(page.loadingShop)
    }
    function add() {
        page.partners.newRecord()
        Router.to("/businesses/" + page.addShop + "/" + page.editRoute + "/0?&shop_id=" + page.addShop)
    }

    // After the first frame: the route's status, then the first page.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            const status = parseInt(String(page.routeParams["status"] || ""))
            if (!isNaN(status))
                page.partners.statusFilter = status
            page.reload()
        }
    }
    // A deletion loads the first page again (a form's save does so itself).
    Connections {
        target: page.partners
        function onRemoved(done: bool) {
            page.reload()
        }
    }

    header: ToolBar {
        visible: !page.isChild
        height: page.isChild ? 0 : implicitHeight
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 16
            ToolButton {
                objectName: page.namePrefix + "Back"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.titleText
                font.pixelSize: 20
                font.bold: true
            }
            BranchButton {
                objectName: page.namePrefix + "Branch"
                visible: page.showBranch
            }
            Button {
                objectName: page.namePrefix + "Add"
                visible: page.partners.canSave()
                highlighted: true
                text: qsTr("Add")
                onClicked: page.add()
            }
        }
    }

    BoundLoader {
        objectName: page.namePrefix + "DesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: page.desktop
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !page.wide
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            TextField {
                id: search
                objectName: page.namePrefix + "Search"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: page.partners.searchText
                onTextEdited: page.partners.searchText = search.text
                onAccepted: page.reload()
            }
            ToolButton {
                objectName: page.namePrefix + "FilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: page.namePrefix + "List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.partners.rows
            spacing: 10
            boundsBehavior: Flickable.DragOverBounds

            // It grows as the counters and the total arrive; the list's
            // ListTopKeeper holds the list at its top meanwhile. Moving the
            // view from here while the header is made has Qt make the header
            // again inside its own making.
            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    BoundLoader {
                        objectName: page.namePrefix + "Counters"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        active: page.currentShopId >= 1 && !page.isChild && page.counters !== null
                        visible: active
                        sourceComponent: page.counters
                    }
                    ChipRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: page.namePrefix + "Chip"
                        visible: page.partners.filterByStatus || page.partners.filterByDate
                        values: {
                            const chips = page.partners.chips
                            return page.partners.filterByDate
                                ? chips.concat([{ "kind": "date", "index": 0, "label": page.partners.dateRangeText(), "color": "#FF81D4FA", "image": "" }])
                                : chips
                        }
                        onRemoved: (kind, index) => {
                            if (kind === "date")
                                page.partners.filterByDate = false
                            else
                                page.partners.statusFilter = -100
                            page.reload()
                        }
                    }
                    RowLayout {
                        objectName: page.namePrefix + "TotalLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        visible: page.partners.pagination.total > 0
                        Label {
                            textFormat: Text.PlainText
                            objectName: page.namePrefix + "Total"
                            Layout.fillWidth: true
                            text: Translator.fillText(qsTr("Total: @total"), { "total": page.partners.pagination.total })
                        }
                        ToolButton {
                            objectName: page.namePrefix + "Export"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.open()
                        }
                    }
                }
            }

            delegate: page.card

            footer: listFoot.view
            ViewPart {
                id: listFoot
                part: Item {
                    width: list.width
                    height: 70
                }
            }

            onMovementEnded: {
                if (list.atYEnd && list.count > 0 && !page.partners.loading)
                    page.partners.more(page.loadingShop)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reload()
            }
        }
    }

    LoadingWidget {
        objectName: page.namePrefix + "Loading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: page.partners.loading
    }

    PartnerFilters {
        id: filterSheet
        namePrefix: page.namePrefix
        partners: page.partners
        statuses: page.statuses
        statusSetsFlag: page.statusSetsFlag
        onApplyClicked: page.partners.showResult(page.pagingShop)
        onResetClicked: page.partners.resetAndShow(page.pagingShop)
    }

    BottomSheet {
        id: exportSheet
        objectName: page.namePrefix + "ExportSheet"
        showTop: false
        initialChildSize: 0.3
        content: Component {
            Column {
                spacing: 0
                Repeater {
                    model: [false, true]
                    delegate: DownloadWidget {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: page.namePrefix + "Export_" + entry.index
                        width: parent ? parent.width : 0
                        height: 52
                        url: page.partners.exportUrl(page.pagingShop, Boolean(entry.modelData))
                        Label {
                            textFormat: Text.PlainText
                            x: 16
                            height: 52
                            verticalAlignment: Text.AlignVCenter
                            text: String(page.exportTexts[entry.index])
                        }
                    }
                }
            }
        }
    }
}
