pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The wide order page: on the left, in a card, the search row, the shop's
// figures, the active filters and the statistics; on the right the paged
// order table with its count, exports and a menu per row. Typing in the
// search changes nothing until it is submitted, cleared or "Search" is
// pressed; each of those, a removed chip and the filter sheet's buttons
// read the table again from its first page.
Page {
    id: desktop
    objectName: "ordersDesktop"

    property var params: ({})
    // The id of the shop the page was given; 0: the route's.
    property int shopId: 0
    property bool showTitleBar: true
    readonly property int pageShopId: desktop.shopId > 0 ? desktop.shopId
                                                         : (parseInt(String(desktop.params["shop_id"] || "0")) || 0)

    OrderListModel {
        id: filters
        objectName: "ordersDesktopFilters"
        params: desktop.params
        givenShopId: desktop.shopId
        desktop: true
        onTableReload: orders.reload()
    }
    OrderTableModel {
        id: orders
        objectName: "ordersTableModel"
        shopId: desktop.pageShopId
        searchText: search.text
    }

    // After the first frame: the route's presets (a branch's orders, from
    // the branches page), then the table reads its first page, and the
    // figure cards their shop's figures.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            filters.applyRoutePresets()
            filters.refreshFigures()
            orders.reload()
        }
    }

    header: ToolBar {
        visible: desktop.showTitleBar
        height: visible ? implicitHeight : 0
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 16
            BackButton {
                objectName: "ordersDesktopBack"
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Orders")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "ordersDesktopAdd"
                visible: Helpers.can("create", "Order")
                highlighted: true
                text: qsTr("Add")
                onClicked: filters.addOrder()
            }
            ToolButton {
                objectName: "ordersDesktopPrinters"
                text: "\u2699"
                Accessible.name: qsTr("Printer settings")
                font.pixelSize: 20
                onClicked: Router.to("/printer_settings/order")
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 20

        Pane {
            objectName: "ordersPanel"
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            Layout.minimumWidth: 0
            Layout.fillWidth: true
            clip: true
            padding: 8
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
                        objectName: "ordersDesktopSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        color: Material.theme === Material.Dark ? "white" : Material.foreground
                        onAccepted: orders.reload()
                    }
                    ToolButton {
                        objectName: "ordersDesktopClear"
                        visible: search.text.length > 0
                        text: "\u2715"
                        Accessible.name: qsTr("Clear")
                        onClicked: {
                            search.clear()
                            orders.reload()
                        }
                    }
                    ScanButton {
                        objectName: "ordersDesktopScan"
                    }
                    ToolButton {
                        objectName: "ordersDesktopFilterButton"
                        text: "\u2637"
                        Accessible.name: qsTr("Filter")
                        font.pixelSize: 20
                        onClicked: filterSheet.open()
                    }
                    Button {
                        objectName: "ordersDesktopSearchButton"
                        highlighted: true
                        text: qsTr("Search")
                        onClicked: orders.reload()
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

                        Loader {
                            objectName: "ordersDesktopFigures"
                            Layout.fillWidth: true
                            source: "qrc:/Quorvel/Orders/widgets/ShopOrderDashboardCards.qml"
                        }
                        OrderFilterChips {
                            Layout.fillWidth: true
                            listModel: filters
                        }
                        OrderStatistics {
                            objectName: "ordersDesktopStatistics"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 250
                            visible: filters.charts.length > 0 && filters.currentShopId > 0
                            listModel: filters
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: desktop.width >= 1200 ? 11 : 8
            // The table scrolls and clips: on a narrow window it takes its
            // share and no more.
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
                    objectName: "ordersDesktopCount"
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": orders.currentPage, "total": orders.total })
                }
                Item {
                    width: 20
                }
                ToolButton {
                    objectName: "ordersDesktopExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: exportSheet.openWith(filters.ordersUrl(), filters.productsUrl())
                }
                Item {
                    width: 20
                }
                ToolButton {
                    id: tableMenuButton
                    objectName: "ordersDesktopTableMenu"
                    text: "\u22EE"
                    Accessible.name: qsTr("More")
                    font.pixelSize: 20
                    onClicked: tableMenu.popup(tableMenuButton, 0, tableMenuButton.height)
                }
            }

            PagedTable {
                objectName: "ordersTable"
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: orders.table
                columnWidth: 150
                cellDelegates: ({
                    "act": actCell,
                    "customer": customerCell,
                    "payments": paymentsCell,
                    "payments_left": paymentsCell,
                    "status": statusCell,
                    "payment_method": logosCell
                })
            }
        }
    }

    // The cells the table draws for this page.
    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, orders.rowActions(row))
            onCountTapped: row => desktop.showProducts(row)
        }
    }
    Component {
        id: customerCell
        PersonCell {
            onPhotoTapped: row => orders.toggleCustomer(row)
        }
    }
    Component {
        id: paymentsCell
        TableCell {
            id: paid
            Label {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: paid.display
                color: paid.value && paid.value.owing ? "red" : Material.foreground
            }
            TapHandler {
                enabled: Boolean(paid.value && paid.value.advanced)
                onTapped: desktop.showPayments(paid.row)
            }
        }
    }
    Component {
        id: statusCell
        StatusChipCell {}
    }
    Component {
        id: logosCell
        LogosCell {}
    }

    function showProducts(row: int) {
        productsSheet.row = row
        productsSheet.order = orders.rowOrder(row)
        productsSheet.open()
    }
    function showPayments(row: int) {
        paymentsSheet.row = row
        paymentsSheet.payments = orders.rowPayments(row)
        paymentsSheet.open()
    }

    // The table menu: it selects among the rows shown, never changes an
    // order. Entries that only wrote to the console or dropped rows from the
    // view (a shown row gone with its order still there) are not offered.
    Menu {
        id: tableMenu
        objectName: "ordersTableMenu"
        MenuItem {
            objectName: "tableMenuSelectRandom"
            text: qsTr("Select random row")
            onTriggered: orders.table.setRowSelected(orders.table.randomRow(), true)
        }
        MenuItem {
            objectName: "tableMenuSelectAll"
            text: qsTr("Select all rows")
            onTriggered: orders.table.setAllSelected(true)
        }
        MenuItem {
            objectName: "tableMenuUnselectAll"
            text: qsTr("Unselect all rows")
            onTriggered: orders.table.setAllSelected(false)
        }
    }

    // The row menu: what the order of the row allows, made when it opens.
    RowMenu {
        id: rowMenu
        objectName: "orderRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    function runRowAction(row: int, entry: var) {
        const action = String(entry.action)
        if (action === "next") {
            confirmStep.row = row
            confirmStep.text = String(entry.question)
            confirmStep.confirmText = String(entry.text)
            confirmStep.open()
        } else if (action === "cancel") {
            confirmCancel.row = row
            confirmCancel.open()
        } else if (action === "print") {
            printer.order = orders.rowOrder(row)
            printer.item.open()
        } else if (action === "share") {
            sharePopup.link = orders.rowShareLink(row)
            sharePopup.open()
        } else {
            orders.runAction(row, action)
        }
    }

    OrderConfirmDialog {
        id: confirmStep
        objectName: "orderStep"
        property int row: -1
        onConfirmed: orders.runAction(confirmStep.row, "next")
    }
    OrderConfirmDialog {
        id: confirmCancel
        objectName: "orderCancel"
        property int row: -1
        text: qsTr("Are you sure to cancel the order?")
        onConfirmed: orders.runAction(confirmCancel.row, "cancel")
    }

    // The print dialog of the order whose "Print" was chosen. Its own button
    // is not drawn; it stays visible, as a hidden item shows no sheet.
    PrintOrderButton {
        id: printer
        objectName: "orderRowPrint"
        width: 0
        height: 0
        opacity: 0
    }

    SharePopup {
        id: sharePopup
        objectName: "orderSharePopup"
    }

    // The lines of a row: a header with the reference and the date, which
    // opens the order, then the lines as the order card lists them.
    BottomSheet {
        id: productsSheet
        objectName: "orderProductsSheet"
        property int row: -1
        property order order
        showTop: false
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                spacing: 4
                OrderCardModel {
                    id: productsCard
                    order: productsSheet.order
                }
                RowLayout {
                    objectName: "orderProductsHeader"
                    visible: productsCard.lineCount > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: "#" + productsSheet.order.reference
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: orders.rowDate(productsSheet.row)
                        font.pointSize: 12
                        color: "grey"
                    }
                    TapHandler {
                        onTapped: {
                            productsSheet.close()
                            orders.runAction(productsSheet.row, "view")
                        }
                    }
                }
                OrderCardLines {
                    objectName: "orderProductsLines"
                    Layout.fillWidth: true
                    lines: productsCard.lines
                }
            }
        }
    }

    // The payments of a row and, for staff who may, a new payment.
    BottomSheet {
        id: paymentsSheet
        objectName: "orderPaymentsSheet"
        property int row: -1
        property var payments: []
        showTop: false
        initialChildSize: 0.7
        content: Component {
            Column {
                spacing: 4
                Repeater {
                    model: paymentsSheet.payments
                    delegate: RowLayout {
                        id: payment
                        required property var modelData
                        objectName: "orderPaymentRow"
                        x: 16
                        width: parent ? parent.width - 32 : 0
                        spacing: 12
                        Item {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            Image {
                                anchors.fill: parent
                                sourceSize.width: 80
                                sourceSize.height: 80
                                fillMode: Image.PreserveAspectFit
                                source: String(payment.modelData.logo)
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            Label {
                                textFormat: Text.PlainText
                                text: String(payment.modelData.amount)
                                font.bold: true
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: String(payment.modelData.date)
                                opacity: 0.7
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "orderPaymentPaid"
                            visible: Boolean(payment.modelData.paid)
                            text: "\u2714"
                            color: Themes.ink("green", Material.theme === Material.Dark)
                            font.pixelSize: 18
                        }
                    }
                }
                Button {
                    objectName: "orderAddPayment"
                    Layout.margins: 16
                    visible: Helpers.can("add", "Payment") && orders.owesPayment(paymentsSheet.row)
                    text: qsTr("Add payment")
                    onClicked: {
                        paymentForm.setOrder(orders.rowOrder(paymentsSheet.row))
                        paymentDialog.row = paymentsSheet.row
                        paymentDialog.open()
                    }
                }
            }
        }
    }
    PaymentFormModel {
        id: paymentForm
        onOrderSaved: order => {
            orders.paymentSaved(paymentDialog.row, order)
            paymentDialog.close()
            paymentsSheet.close()
        }
    }
    Dialog {
        id: paymentDialog
        objectName: "orderPaymentDialog"
        property int row: -1
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 420
        height: 520
        modal: true
        title: qsTr("Add payment")
        contentItem: PaymentForm {
            model: paymentForm
            onClosed: paymentDialog.close()
        }
    }

    OrderFilters {
        id: filterSheet
        listModel: filters
        desktop: true
    }
    OrderExportSheet {
        id: exportSheet
    }
}
