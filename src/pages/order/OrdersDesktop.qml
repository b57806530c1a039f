import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel

// The menu's entries and the sheets' contents are made by views and
// loaders, which on this Qt cannot make components bound to the file;
// unbound, the linter cannot follow the file's ids into them.
// qmllint disable unqualified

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

    // After the first frame: the table reads its first page.
    Timer {
        interval: 0
        running: true
        onTriggered: orders.reload()
    }

    header: ToolBar {
        visible: desktop.showTitleBar
        height: visible ? implicitHeight : 0
        Material.background: Material.backgroundColor
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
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
            Layout.fillWidth: true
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
                        onClicked: {
                            search.clear()
                            orders.reload()
                        }
                    }
                    ToolButton {
                        objectName: "ordersDesktopScan"
                        contentItem: Icon {
                            name: "qr"
                            color: Themes.primary
                        }
                        onClicked: scanner.open()
                    }
                    ToolButton {
                        objectName: "ordersDesktopFilterButton"
                        text: "\u2637"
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
                            source: "qrc:/Quorvel/pages/order/widgets/ShopOrderDashboardCards.qml"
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
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Item {
                    Layout.fillWidth: true
                }
                Label {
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
                    Material.foreground: Material.Blue
                    onClicked: exportSheet.openWith(filters.ordersUrl(), filters.productsUrl())
                }
            }

            PagedTable {
                objectName: "ordersTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: orders.table
                columnWidth: 150
                onRowClicked: row => rowMenu.openFor(row)
            }
        }
    }

    // The row menu: what the order of the row allows.
    Menu {
        id: rowMenu
        objectName: "orderRowMenu"
        property int row: -1
        property var entries: []

        function openFor(row: int) {
            rowMenu.row = row
            rowMenu.entries = orders.rowActions(row)
            rowMenu.popup()
        }

        Repeater {
            model: rowMenu.entries
            delegate: MenuItem {
                id: entry
                required property var modelData
                objectName: "rowAction_" + entry.modelData.action
                text: String(entry.modelData.text)
                onTriggered: {
                    const action = String(entry.modelData.action)
                    if (action === "next") {
                        confirmStep.row = rowMenu.row
                        confirmStep.text = String(entry.modelData.question)
                        confirmStep.confirmText = String(entry.modelData.text)
                        confirmStep.open()
                    } else if (action === "payments") {
                        paymentsSheet.row = rowMenu.row
                        paymentsSheet.payments = orders.rowPayments(rowMenu.row)
                        paymentsSheet.open()
                    } else if (action === "products") {
                        productsSheet.lines = orders.rowLines(rowMenu.row)
                        productsSheet.reference = orders.rowReference(rowMenu.row)
                        productsSheet.open()
                    } else {
                        orders.runAction(rowMenu.row, action)
                    }
                }
            }
        }
    }

    Dialog {
        id: confirmStep
        objectName: "orderStepConfirm"
        property int row: -1
        property string text: ""
        property string confirmText: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label {
            text: confirmStep.text
            wrapMode: Text.Wrap
        }
        footer: RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                flat: true
                text: qsTr("Cancel")
                onClicked: confirmStep.reject()
            }
            Button {
                objectName: "orderStepConfirmButton"
                Layout.rightMargin: 12
                text: confirmStep.confirmText
                highlighted: true
                onClicked: confirmStep.accept()
            }
        }
        onAccepted: orders.runAction(confirmStep.row, "next")
    }

    BottomSheet {
        id: productsSheet
        objectName: "orderProductsSheet"
        property var lines: []
        property string reference: ""
        showTop: false
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                spacing: 4
                Label {
                    visible: productsSheet.lines.length > 0
                    Layout.margins: 12
                    text: "#" + productsSheet.reference
                    font.bold: true
                }
                Repeater {
                    model: productsSheet.lines
                    delegate: RowLayout {
                        id: line
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label {
                                Layout.fillWidth: true
                                text: String(line.modelData.title)
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                            }
                            Label {
                                text: String(line.modelData.detail)
                                opacity: 0.7
                            }
                        }
                        Label {
                            text: String(line.modelData.total)
                            font.bold: true
                        }
                    }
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
            ColumnLayout {
                spacing: 4
                Repeater {
                    model: paymentsSheet.payments
                    delegate: RowLayout {
                        id: payment
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label {
                                text: String(payment.modelData.amount) + "  " + String(payment.modelData.operator)
                                font.bold: true
                            }
                            Label {
                                text: String(payment.modelData.date)
                                opacity: 0.7
                            }
                        }
                        Label {
                            visible: Boolean(payment.modelData.paid)
                            text: "✔"
                            color: "green"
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
    OrderScan {
        id: scanner
    }
}
