import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Returns
import Quorvel.Promotions
import Quorvel.Widgets

// A shop's promotions: the search bar, the active filters, the count line
// with the exports, one card per promotion and the next page at the end.
// Above 720 px the cards stand beside the printer settings of promotions.
Page {
    id: page
    // The parts the component bodies below reach through their host.
    readonly property ExportSheet exportSheetObject: exportSheet
    readonly property PromotionFilters filterSheetObject: filterSheet
    objectName: "promotionsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id

    function reload() {
        if (page.wide && lists.item)
            (lists.item as PromotionsDesktop).reload()
        else
            PromotionController.start(page.shopId)
    }
    function add() {
        PromotionController.newPromotion()
        Router.to("/businesses/" + page.shopId + "/new_promotion?&shop_id=" + page.shopId)
    }
    function edit(record: promotion) {
        PromotionController.edit(record)
        Router.to("/businesses/" + page.shopId + "/edit_promotion/" + PromotionController.idOf(record) + "?&shop_id=" + page.shopId)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            PromotionController.refresh(page.shopId)
            page.reload()
        }
    }
    Connections {
        target: PromotionController
        function onListChanged() {
            PromotionController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            PromotionController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "promotionsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Promotions")
                font.pixelSize: 20
                font.bold: true
            }
            ToggleImages {}
            ToolButton {
                objectName: "promotionsPrinterSettings"
                visible: page.width > 720
                text: "\u2699"
                Accessible.name: qsTr("Printer settings")
                onClicked: Router.to("/printer_settings/promotion")
            }
            Button {
                objectName: "promotionsAdd"
                visible: PromotionController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: page.add()
            }
        }
    }

    // Desktop widths and tablets wider than a large tablet get the table.
    readonly property bool wide: page.width > 1024

    BoundLoader {
        id: lists
        anchors.fill: parent
        sourceComponent: page.wide ? wideList : phoneList
    }

    // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
    // the linter cannot follow the file's ids in here: those lines switch it
    // off.
    Component {
        id: wideList
        PromotionsDesktop {
            id: bodyRoot1
            readonly property Promotions host: page as Promotions // qmllint disable unqualified
            shopId: bodyRoot1.host.shopId
            onFilterAsked: bodyRoot1.host.filterSheetObject.open()
            onExportAsked: bodyRoot1.host.exportSheetObject.openWith(PromotionController.getPromotionsUrl(bodyRoot1.host.shopId),
                                                PromotionController.getPromotionsProductsUrl(bodyRoot1.host.shopId))
        }
    }

    // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
    // the linter cannot follow the file's ids in here: those lines switch it
    // off.
    Component {
        id: phoneList
        ColumnLayout {
            id: bodyRoot
            readonly property Promotions host: page as Promotions // qmllint disable unqualified
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                TextField {
                    id: search
                    objectName: "promotionsSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    text: PromotionController.searchTerm
                    onTextEdited: PromotionController.searchTerm = search.text
                    onAccepted: bodyRoot.host.reload()
                }
                ToolButton {
                    objectName: "promotionsFilterButton"
                    text: "\u2637"
                    Accessible.name: qsTr("Filter")
                    font.pixelSize: 20
                    onClicked: bodyRoot.host.filterSheetObject.open()
                }
            }
            // The chosen statuses in their colours, then the date range
            // while it is on; neither, no row.
            ChipRow {
                objectName: "promotionChips"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                namePrefix: "promotionChip"
                values: PromotionController.chips
                onRemoved: (kind, index) => {
                    PromotionController.removeChip(kind, index)
                    page.reload()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Label {
                    objectName: "promotionsCount"
                    Layout.fillWidth: true
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": list.count, "total": PromotionController.shownTotal })
                }
                ToolButton {
                    objectName: "promotionsExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: bodyRoot.host.exportSheetObject.openWith(PromotionController.getPromotionsUrl(bodyRoot.host.shopId),
                                                    PromotionController.getPromotionsProductsUrl(bodyRoot.host.shopId))
                }
            }

            ListView {
                id: list
                objectName: "promotionsList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: PromotionController.promotions
                spacing: 8
                // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
                // the linter cannot follow the file's ids into these rows: those lines
                // switch it off.
                delegate: PromotionShopWidget {
                    x: 8
                    width: list.width - 16 // qmllint disable unqualified
                    onEditAsked: r => page.edit(r)
                    onDeleteAsked: r => {
                        confirm.promotionId = r.id
                        confirm.open()
                    }
                }
                // Unbound (Qt 6.4's views cannot build bound headers and footers), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                footer: Item {
                    width: list.width // qmllint disable unqualified
                    height: 70
                }
                onMovementEnded: {
                    if (list.atYEnd && list.count > 0 && !PromotionController.loading)
                        PromotionController.more(bodyRoot.host.shopId)
                }
                onDragEnded: {
                    if (list.contentY < list.originY - 64)
                        bodyRoot.host.reload()
                }
            }
        }
    }

    LoadingWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: !page.wide && (PromotionController.loading || PromotionController.localLoading)
    }

    PromotionFilters {
        id: filterSheet
        shopId: page.shopId
        onApplied: page.reload()
    }
    ExportSheet {
        id: exportSheet
        objectName: "promotionExportSheet"
        texts: [qsTr("Export Promotions as CSV"), qsTr("Export Promoted products as CSV"),
            qsTr("Export Promotions as PDF"), qsTr("Export Promoted products as PDF")]
        names: ["exportPromotionsCsv", "exportPromotedCsv", "exportPromotionsPdf", "exportPromotedPdf"]
    }
    WorkflowConfirm {
        id: confirm
        objectName: "promotionDeleteConfirm"
        property double promotionId: 0
        title: qsTr("Confirm deletion")
        question: qsTr("Are you sure to delete this promotion?")
        actionText: qsTr("Proceed")
        onConfirmed: PromotionController.remove(confirm.promotionId)
    }
}
