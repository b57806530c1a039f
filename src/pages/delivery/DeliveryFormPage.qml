import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Deliveries
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

// The body and the order picker are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The delivery being written: its lines (from an order, toggled or scanned,
// and lines typed by hand), the receiver and the address, the amount and
// the description; "Save" asks first, the next step asks too. A delivery
// opened by its reference waits for it (a waiting mark, or "Delivery
// not found").
RecordFormPage {
    id: page
    objectName: "deliveryFormPage"

    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id
    readonly property string deliveryId: String(page.routeParams["deliveryId"] || "")
    readonly property bool editing: page.deliveryId.length > 0 && page.deliveryId !== "0"
    readonly property delivery current: DeliveryController.delivery
    readonly property var orderLines: DeliveryController.orderLinesOf(page.current)
    readonly property var lines: DeliveryController.linesOf(page.current)
    readonly property string currency: ShopController.currentShop.currencyCode
    property bool addingItem: false

    function leave() {
        DeliveryController.closeForm(false)
        Shell.back()
    }

    Component.onCompleted: {
        if (page.editing)
            DeliveryController.open(page.deliveryId, "refresh" in page.routeParams)
        else if (page.current.reference.length === 0)
            DeliveryController.newDelivery()
    }

    namePrefix: "delivery"
    titleText: qsTr("Delivery") + " #" + page.current.reference
    openState: page.editing ? DeliveryController.openState : 1
    busy: DeliveryController.busy
    missingTitle: qsTr("Delivery not found")
    missingMessage: qsTr("The delivery you are trying see could not load. Please try again.")
    saveTitle: qsTr("Confirm delivery")
    saveQuestion: qsTr("Are you sure you want to proceed with saving the delivery?")
    bodyWidth: 1100
    bodyGap: 24
    bodySpace: 500
    onBackClicked: page.leave()
    onSaveClicked: {
        if (page.lines.length === 0)
            MessageService.showError(qsTr("Please add delivery items to delivery"))
        else
            page.askSave()
    }
    onSaveConfirmed: DeliveryController.save()

    actions: [
        Button {
            objectName: "deliveryFormList"
            flat: true
            text: qsTr("Deliveries")
            onClicked: Router.to("/businesses/" + page.shopId + "/deliveries?&shop_id=" + page.shopId)
        },
        Button {
            objectName: "deliveryFormAdd"
            visible: DeliveryController.can("create")
            flat: true
            text: qsTr("Add")
            onClicked: {
                DeliveryController.closeForm(DeliveryController.serverIdOf(page.current) > 0)
                DeliveryController.newDelivery()
            }
        },
        Button {
            objectName: "deliveryFormStep"
            visible: DeliveryController.canStep(page.current)
            flat: true
            text: page.current.getActionText()
            onClicked: {
                stepDialog.question = page.current.getActionTextDescription()
                stepDialog.actionText = page.current.getActionText()
                stepDialog.open()
            }
        },
        PrintDelivery {
            objectName: "deliveryFormPrint"
            delivery: page.current
        },
        ToolButton {
            objectName: "deliveryFormPrinters"
            text: "\u2699"
            onClicked: Router.to("/printer_settings/delivery")
        }
    ]

    body: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Label {
                Layout.fillWidth: true
                text: qsTr("Delivery Items")
                font.bold: true
                font.pixelSize: 16
            }
            TextField {
                objectName: "deliveryFormSearch"
                Layout.preferredWidth: 180
                placeholderText: qsTr("Search...")
                text: DeliveryController.productSearch
                onTextEdited: DeliveryController.productSearch = text
            }
            ToolButton {
                objectName: "deliveryFormScan"
                contentItem: Icon {
                    name: "qr"
                    color: Themes.primary
                }
                onClicked: scanner.open()
            }
        }
        Repeater {
            model: page.lines.length
            delegate: RowLayout {
                id: row
                required property int index
                readonly property deliveryProduct line: page.lines[row.index]
                objectName: "deliveryLine_" + row.index
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: row.line.getTitle()
                    elide: Text.ElideRight
                }
                SpinBox {
                    objectName: "deliveryLineQuantity_" + row.index
                    from: 0
                    to: 100000
                    value: DeliveryController.quantityAt(page.current, row.index)
                    editable: true
                    onValueModified: DeliveryController.setLineQuantity(row.index, value)
                }
                ToolButton {
                    objectName: "deliveryLineRemove_" + row.index
                    text: "\u2715"
                    onClicked: DeliveryController.removeLine(row.index)
                }
            }
        }
        RowLayout {
            Button {
                objectName: "deliveryFormNewItem"
                text: qsTr("Add new item")
                onClicked: page.addingItem = !page.addingItem
            }
            Button {
                objectName: "deliveryFormFromOrders"
                text: qsTr("Add items from orders")
                onClicked: orderPicker.open()
            }
        }
        DeliveryProductEmptyWidget {
            Layout.fillWidth: true
            visible: page.addingItem
            onAdded: page.addingItem = false
        }
        Label {
            visible: page.orderLines.length > 0
            text: qsTr("Order") + " #" + DeliveryController.orderReference(page.current)
            font.bold: true
        }
        Repeater {
            model: page.orderLines.length
            delegate: CheckBox {
                id: orderLine
                required property int index
                readonly property orderProduct line: page.orderLines[orderLine.index]
                objectName: "deliveryOrderLine_" + orderLine.index
                text: orderLine.line.getTitle()
                checked: DeliveryController.lineChosen(page.current, orderLine.index)
                onToggled: DeliveryController.toggleOrderLine(orderLine.index)
            }
        }

        DeliveryReceiverWidget {
            Layout.fillWidth: true
        }

        Label {
            text: qsTr("Details")
            font.bold: true
            font.pixelSize: 16
        }
        TextField {
            objectName: "deliveryFormAmount"
            Layout.fillWidth: true
            placeholderText: qsTr("Amount")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: page.current.totalAmount > 0 ? String(page.current.totalAmount) : ""
            onEditingFinished: DeliveryController.setAmount(text)
        }
        TextArea {
            objectName: "deliveryFormDescription"
            Layout.fillWidth: true
            placeholderText: qsTr("Description")
            onEditingFinished: DeliveryController.setDescription(text)
        }
    }

    Popup {
        id: orderPicker
        objectName: "deliveryOrderPicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: Math.min(parent ? parent.height - 64 : 480, 560)
        modal: true
        ColumnLayout {
            anchors.fill: parent
            Label {
                text: qsTr("Select an order")
                font.bold: true
                font.pixelSize: 18
            }
            ListView {
                id: orders
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: DataController.orders
                delegate: ItemDelegate {
                    id: choice
                    required property order record
                    required property int index
                    objectName: "deliveryOrderChoice_" + choice.index
                    width: orders.width
                    text: qsTr("Ref: #") + choice.record.reference
                    onClicked: {
                        DeliveryController.chooseOrder(choice.record)
                        orderPicker.close()
                    }
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "deliveryScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        qrOnly: false
        lineColor: "#ff6666"
        onFinished: code => DeliveryController.scanLine(code)
    }

    WorkflowConfirm {
        id: stepDialog
        onConfirmed: DeliveryController.action(page.current, true)
    }
}
