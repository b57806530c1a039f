pragma ComponentBehavior: Bound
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

    Component {
        id: wideList
        PromotionsDesktop {
            shopId: page.shopId
            onFilterAsked: filterSheet.open()
            onExportAsked: exportSheet.openWith(PromotionController.getPromotionsUrl(page.shopId),
                                                PromotionController.getPromotionsProductsUrl(page.shopId))
        }
    }

    Component {
        id: phoneList
        ColumnLayout {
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
                    onAccepted: page.reload()
                }
                ToolButton {
                    objectName: "promotionsFilterButton"
                    text: "\u2637"
                    Accessible.name: qsTr("Filter")
                    font.pixelSize: 20
                    onClicked: filterSheet.open()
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
                    textFormat: Text.PlainText
                    objectName: "promotionsCount"
                    Layout.fillWidth: true
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": list.count, "total": PromotionController.shownTotal })
                }
                ToolButton {
                    objectName: "promotionsExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: exportSheet.openWith(PromotionController.getPromotionsUrl(page.shopId),
                                                    PromotionController.getPromotionsProductsUrl(page.shopId))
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
                delegate: PromotionShopWidget {
                    x: 8
                    width: list.width - 16
                    onEditAsked: r => page.edit(r)
                    onDeleteAsked: r => {
                        confirm.promotionId = r.id
                        confirm.open()
                    }
                }
                footer: listFoot.view
                ViewPart {
                    id: listFoot
                    part: Item {
                        width: list.width
                        height: 70
                    }
                }
                onMovementEnded: {
                    if (list.atYEnd && list.count > 0 && !PromotionController.loading)
                        PromotionController.more(page.shopId)
                }
                onDragEnded: {
                    if (list.contentY < list.originY - 64)
                        page.reload()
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
