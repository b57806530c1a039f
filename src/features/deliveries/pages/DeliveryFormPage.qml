pragma ComponentBehavior: Bound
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
    // What a row the order's lines have just outgrown reads until its view
    // drops it: the rows hear of a shorter list before their view does.
    property orderProduct noLine
    readonly property var lines: DeliveryController.linesOf(page.current)
    readonly property string currency: ShopController.currentShop.currencyCode
    property bool addingItem: false
    // What is sent is fixed once the parcel is shipped: from then on the
    // lines are shown, not edited, and nothing is added.
    readonly property bool linesEditable: DeliveryController.statusOf(page.current) < DeliveryStatus.Shipped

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

    // The bar under the body holds what the delivery comes to, "Save" and
    // the next step, in reach at every width.
    saveBelow: true
    barShown: DeliveryController.can("create")
    saveShown: DeliveryController.statusOf(page.current) < DeliveryStatus.Delivered
    summaryRows: [
        { name: "Reference", label: qsTr("Reference"), value: page.current.reference },
        { name: "Items", label: qsTr("Items"), value: String(page.lines.length) },
        { name: "Total", label: qsTr("Total"), value: DeliveryController.amountText(page.current) }
    ]
    barActions: Button {
        objectName: "deliveryFormStep"
        visible: DeliveryController.canStep(page.current)
        Layout.fillWidth: true
        text: page.current.getActionText()
        Material.background: page.current.getStatusColor()
        Material.foreground: Themes.inkOn(page.current.getStatusColor())
        onClicked: {
            stepDialog.question = page.current.getActionTextDescription()
            stepDialog.actionText = page.current.getActionText()
            stepDialog.open()
        }
    }

    // On a phone the title bar keeps the print and printer buttons only.
    actions: [
        Button {
            objectName: "deliveryFormList"
            visible: page.width >= 600
            flat: true
            text: qsTr("Deliveries")
            onClicked: Router.to("/businesses/" + page.shopId + "/deliveries?&shop_id=" + page.shopId)
        },
        Button {
            objectName: "deliveryFormAdd"
            visible: page.width >= 600 && DeliveryController.can("create")
                     && DeliveryController.serverIdOf(page.current) > 0
            flat: true
            text: qsTr("Add")
            onClicked: {
                DeliveryController.closeForm(DeliveryController.serverIdOf(page.current) > 0)
                DeliveryController.newDelivery()
            }
        },
        PrintDelivery {
            objectName: "deliveryFormPrint"
            delivery: page.current
        },
        ToolButton {
            objectName: "deliveryFormPrinters"
            text: "\u2699"
            Accessible.name: qsTr("Printer settings")
            onClicked: Router.to("/printer_settings/delivery")
        }
    ]

    // The lines beside the receiver and the details on a desktop (or a
    // tablet held sideways), one under the other otherwise.
    readonly property bool sideBySide: page.width >= 1200 || (page.width >= 600 && page.width > page.height)

    body: GridLayout {
        columns: page.sideBySide ? 2 : 1
        columnSpacing: 24
        rowSpacing: 12

        ColumnLayout {
            objectName: "deliveryFormLines"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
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
                    Accessible.name: qsTr("Scan")
                    visible: page.linesEditable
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
                    readonly property bool free: DeliveryController.isFreeLine(page.current, row.index)
                    Label {
                        textFormat: Text.PlainText
                        visible: !(row.free && page.linesEditable)
                        Layout.fillWidth: true
                        text: row.line.getTitle()
                        elide: Text.ElideRight
                    }
                    // A line typed by hand is renamed where it stands.
                    TextField {
                        objectName: "deliveryLineName_" + row.index
                        visible: row.free && page.linesEditable
                        Layout.fillWidth: true
                        placeholderText: qsTr("Name")
                        text: row.line.getTitle()
                        onTextEdited: DeliveryController.setLineName(row.index, text)
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "deliveryLineQuantityShown_" + row.index
                        visible: !page.linesEditable
                        text: String(DeliveryController.quantityAt(page.current, row.index))
                    }
                    SpinBox {
                        objectName: "deliveryLineQuantity_" + row.index
                        visible: page.linesEditable
                        from: 1
                        to: 100000
                        value: DeliveryController.quantityAt(page.current, row.index)
                        editable: true
                        onValueModified: DeliveryController.setLineQuantity(row.index, value)
                    }
                    ToolButton {
                        objectName: "deliveryLineRemove_" + row.index
                        visible: page.linesEditable
                        text: "\u2715"
                        Accessible.name: qsTr("Remove")
                        onClicked: DeliveryController.removeLine(row.index)
                    }
                }
            }
            RowLayout {
                visible: page.linesEditable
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
                visible: page.addingItem && page.linesEditable
                onAdded: page.addingItem = false
            }
            Label {
                textFormat: Text.PlainText
                visible: page.orderLines.length > 0 && page.linesEditable
                text: qsTr("Order") + " #" + DeliveryController.orderReference(page.current)
                font.bold: true
            }
            Repeater {
                model: page.linesEditable ? page.orderLines.length : 0
                delegate: CheckBox {
                    id: orderLine
                    required property int index
                    readonly property orderProduct line: orderLine.index < page.orderLines.length ? page.orderLines[orderLine.index]
                                                                                     : page.noLine
                    objectName: "deliveryOrderLine_" + orderLine.index
                    text: Helpers.asLabel(orderLine.line.getTitle())
                    Accessible.name: qsTr("Deliver @line").replace("@line", orderLine.text)
                    checked: DeliveryController.lineChosen(page.current, orderLine.index)
                    onToggled: DeliveryController.toggleOrderLine(orderLine.index)
                }
            }
        }

        ColumnLayout {
            objectName: "deliveryFormDetails"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            spacing: 12

            // Unfolded at first for a delivery the server does not know yet.
            ExpandableCard {
                objectName: "deliveryFormDetailsSection"
                Layout.topMargin: page.sideBySide ? 12 : 0
                Layout.fillWidth: true
                title: qsTr("Delivery Details")
                subtitle: qsTr("Tap here to edit delivery details")
                unfolded: DeliveryController.serverIdOf(page.current) <= 0
                // The amount and the description are fixed once the parcel
                // is shipped; the expected date stays open.
                details: Component {
                    ColumnLayout {
                        spacing: 12
                        TextField {
                            id: amount
                            objectName: "deliveryFormAmount"
                            Layout.fillWidth: true
                            readOnly: DeliveryController.statusOf(page.current) >= DeliveryStatus.Shipped
                            placeholderText: qsTr("Amount")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            // The amount as held, a new delivery's 0 too, except
                            // while it is typed (as the expense form's).
                            Binding on text {
                                when: !amount.activeFocus
                                restoreMode: Binding.RestoreNone
                                value: Number.isInteger(page.current.totalAmount)
                                       ? page.current.totalAmount.toFixed(1)
                                       : String(page.current.totalAmount)
                            }
                            onEditingFinished: DeliveryController.setAmount(text)
                        }
                        DateFieldWidget {
                            objectName: "deliveryFormExpected"
                            Layout.fillWidth: true
                            label: qsTr("Expected Delivery Date")
                            withTime: true
                            date: page.current.expectedDeliveryAtDate()
                            firstDate: new Date()
                            lastDate: new Date(new Date(Date.now() + 1095 * 86400000).getFullYear(), 0, 1)
                            onChanged: value => DeliveryController.setExpectedDate(value)
                        }
                        TextArea {
                            objectName: "deliveryFormDescription"
                            Layout.fillWidth: true
                            readOnly: DeliveryController.statusOf(page.current) >= DeliveryStatus.Shipped
                            placeholderText: qsTr("Description")
                            text: DeliveryController.descriptionOf(page.current)
                            onEditingFinished: DeliveryController.setDescription(text)
                        }
                    }
                }
            }

            // Between the details and the files, as the receiver comes
            // after what is sent.
            DeliveryReceiverWidget {
                Layout.fillWidth: true
            }

            // Unfolded at first for a delivery the server holds without photos.
            ExpandableCard {
                objectName: "deliveryFormFilesSection"
                Layout.fillWidth: true
                title: qsTr("Delivery Files")
                subtitle: qsTr("Tap here to add images of the delivery")
                unfolded: DeliveryController.serverIdOf(page.current) > 0
                          && DeliveryController.photosOf(page.current).length === 0
                details: Component {
                    PhotosManagerWidget {
                        objectName: "deliveryFormPhotos"
                        photos: DeliveryController.photosOf(page.current)
                        tileWidth: 150
                        tileHeight: 150
                        withVideos: false
                        canEdit: DeliveryController.statusOf(page.current) <= DeliveryStatus.Shipped
                                 && DeliveryController.can("process")
                        onChanged: photos => DeliveryController.setPhotos(photos)
                    }
                }
            }
        }
    }

    // The order picker's pages offline: the shop's stored orders, of the
    // branches chosen on the stock pages, validated ones only, as the
    // server's page answers them.
    StorePageSource {
        id: storedOrders
        kind: "order"
        shopId: DeliveryController.shopIdOf(page.current)
        warehouses: DeliveryController.chosenBranchIds()
        statuses: [OrderStatus.Validated]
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
            // The orders at hand first, then the shop's pages from the server
            // (which join the hub); offline only the store's pages, which it
            // reads by status, so that no order short of validation is offered.
            BoundLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: orderPicker.visible
                sourceComponent: SelectTilesWidget {
                    kind: "order"
                    searchPath: "/orders"
                    pageSource: DataController.mode === 2 ? storedOrders : null
                    onDecoded: rows => DeliveryController.keepOrders(rows, true)
                    query: ({ "shop": String(page.current.shopId), "available": "1", "statuses": "[3]" })
                    items: DataController.mode === 2 ? [] : DataController.orders.values
                    showLoadMore: true
                    listHeight: orderPicker.height * 0.75
                    itemBuilder: Component {
                        ItemDelegate {
                            id: choice
                            required property order record
                            required property int index
                            property bool selected: false
                            objectName: "deliveryOrderChoice_" + choice.index
                            text: Helpers.asLabel(qsTr("Ref: #") + choice.record.reference)
                            onClicked: {
                                DeliveryController.chooseOrder(choice.record)
                                orderPicker.close()
                            }
                        }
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
