pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Promotions
import Quorvel.Returns
import Quorvel.Widgets

// The wide promotion list: the search row with the scanner, the filters and
// "Search", the count and the exports above the paged promotion table, with
// a menu and an items panel per row and a countdown to each promotion's
// start, then its end. Typing filters the open items panel at once; the
// table asks again on submit, "Search" or a cleared field.
Item {
    id: desktop
    objectName: "promotionsDesktop"

    required property int shopId

    signal filterAsked()
    signal exportAsked()

    function reload() {
        promotions.reload()
    }
    function view(record: promotion) {
        PromotionController.edit(record)
        Router.to("/promotions/" + PromotionController.idOf(record) + "?&shop_id=" + PromotionController.shopIdOf(record))
    }
    function runRowAction(row: int, entry: var) {
        const record = promotions.rowPromotion(row)
        const action = String(entry.action)
        if (action === "view") {
            desktop.view(record)
        } else if (action === "edit") {
            PromotionController.edit(record)
            Router.to("/businesses/" + PromotionController.shopIdOf(record) + "/edit_promotion/" + PromotionController.idOf(record)
                      + "?&shop_id=" + PromotionController.shopIdOf(record))
        } else if (action === "share") {
            sharePopup.show(PromotionController.shareLink(record, false), PromotionController.shareText(record))
        } else if (action === "delete") {
            confirm.promotionId = PromotionController.idOf(record)
            confirm.open()
        }
    }

    PromotionTableModel {
        id: promotions
        objectName: "promotionsTableModel"
        shopId: desktop.shopId
        searchText: search.text
    }

    Timer {
        interval: 0
        running: true
        onTriggered: promotions.reload()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TextField {
                id: search
                objectName: "promotionsDesktopSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onAccepted: promotions.reload()
            }
            ToolButton {
                objectName: "promotionsDesktopClear"
                visible: search.text.length > 0
                text: "\u2715"
                Accessible.name: qsTr("Clear")
                onClicked: {
                    search.clear()
                    promotions.reload()
                }
            }
            ScanButton {
                objectName: "promotionsDesktopScan"
            }
            ToolButton {
                objectName: "promotionsDesktopFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: desktop.filterAsked()
            }
            Button {
                objectName: "promotionsDesktopSearchButton"
                highlighted: true
                text: qsTr("Search")
                onClicked: promotions.reload()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "promotionsDesktopCount"
                Layout.leftMargin: 50
                text: Translator.fillText(qsTr("Total: @count/@total"),
                                          { "count": promotions.currentPage, "total": promotions.total })
            }
            ToolButton {
                objectName: "promotionsDesktopExport"
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: "\u21C5 " + qsTr("Export")
                Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                onClicked: desktop.exportAsked()
            }
        }

        PagedTable {
            objectName: "promotionsTable"
            Layout.minimumWidth: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: promotions.table
            columnWidth: 150
            cellDelegates: ({
                "act": actCell,
                "time": timeCell,
                "status": chipCell,
                "is_flash": chipCell
            })
        }
    }

    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, promotions.rowActions(row))
            onCountTapped: row => {
                itemsSheet.row = row
                itemsSheet.open()
            }
        }
    }
    Component {
        id: timeCell
        TableCell {
            id: time
            readonly property promotion record: promotions.rowPromotion(time.row)
            readonly property double recordId: PromotionController.idOf(time.record)
            // A countdown counts to the moment of the promotion it started
            // with: it is made anew for each promotion the cell shows.
            function renew() {
                countdown.active = false
                countdown.active = time.recordId > 0 && !time.record.hasPast()
            }
            onRecordIdChanged: time.renew()
            Component.onCompleted: time.renew()
            BoundLoader {
                id: countdown
                anchors.verticalCenter: parent.verticalCenter
                active: false
                sourceComponent: CountdownWidget {
                    objectName: "promotionTime_" + time.row
                    promotion: time.record
                    strict: false
                }
            }
        }
    }
    Component {
        id: chipCell
        StatusChipCell {}
    }

    RowMenu {
        id: rowMenu
        objectName: "promotionRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    BottomSheet {
        id: itemsSheet
        objectName: "promotionItemsSheet"
        property int row: -1
        readonly property promotion record: promotions.rowPromotion(itemsSheet.row)
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                id: itemsColumn
                readonly property var items: promotions.rowItems(itemsSheet.row, search.text)
                spacing: 4
                ItemDelegate {
                    objectName: "promotionItemsHeader"
                    Layout.fillWidth: true
                    visible: itemsColumn.items.length > 0
                    onClicked: desktop.view(itemsSheet.record)
                    contentItem: RowLayout {
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: "#" + PromotionController.idOf(itemsSheet.record)
                            font.bold: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: promotions.rowPeriod(itemsSheet.row)
                            color: "grey"
                            font.pixelSize: 12
                        }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: itemsColumn.items
                        delegate: RowLayout {
                            id: itemRow
                            required property promotionProduct modelData
                            x: 12
                            width: parent ? parent.width - 24 : 0
                            spacing: 12
                            ImageWidget {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                url: itemRow.modelData.getPhoto()
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: itemRow.modelData.getTitle().length > 0 ? itemRow.modelData.getTitle() : qsTr("Unknown")
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: promotions.reductionText(itemRow.modelData.reduction)
                            }
                        }
                    }
                }
            }
        }
    }

    SharePopup {
        id: sharePopup
        objectName: "promotionsDesktopShare"
    }

    WorkflowConfirm {
        id: confirm
        objectName: "promotionsDesktopDeleteConfirm"
        property double promotionId: 0
        title: qsTr("Confirm deletion")
        question: qsTr("Are you sure to delete this promotion?")
        actionText: qsTr("Proceed")
        onConfirmed: PromotionController.remove(confirm.promotionId)
    }
}
