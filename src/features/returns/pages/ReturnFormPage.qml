pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The return being written, one layout at every width: the order it is
// taken against, the order's lines (each toggled or scanned in, its
// quantity between 0 and what was ordered), the reason, the action and the
// description; "Save" asks first. A return opened by its id waits for it
// (a waiting mark, or "Return not found").
RecordFormPage {
    id: page
    objectName: "returnFormPage"

    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id
    readonly property string returnId: String(page.routeParams["returnId"] || "")
    readonly property bool editing: page.returnId.length > 0 && page.returnId !== "0"
    readonly property orderReturn current: ReturnController.orderReturn
    readonly property var orderLines: ReturnController.orderLinesOf(page.current)
    // What a row the order's lines have just outgrown reads until its view
    // drops it: the rows hear of a shorter list before their view does.
    property orderProduct noLine
    // A validated return shows what it holds; only a new one is edited.
    readonly property bool editable: ReturnController.editable(page.current)

    // Whether any word of `term` is in the line's title or stock code; an
    // empty term keeps every line.
    function lineMatches(line, term) {
        const words = term.toLowerCase().split(" ").filter(w => w.length > 0)
        if (words.length === 0)
            return true
        const title = line.getTitle().toLowerCase()
        const sku = line.getSku().toLowerCase()
        return words.some(w => title.indexOf(w) >= 0 || sku.indexOf(w) >= 0)
    }

    function leave() {
        ReturnController.closeForm(false)
        Shell.back()
    }

    Component.onCompleted: {
        if (page.editing)
            ReturnController.open(page.returnId, "refresh" in page.routeParams)
    }

    namePrefix: "return"
    titleText: qsTr("Return")
    openState: page.editing ? ReturnController.openState : 1
    busy: ReturnController.loading
    missingTitle: qsTr("Return not found")
    missingMessage: qsTr("The orderReturn you are trying see could not load. Please try again.")
    saveTitle: qsTr("Confirm return")
    saveQuestion: qsTr("Are you sure you want to proceed with saving the return?")
    onBackClicked: page.leave()
    onSaveClicked: {
        if (ReturnController.linesOf(page.current).length === 0)
            MessageService.showError(qsTr("Please add items returned"))
        else
            page.askSave()
    }
    onSaveConfirmed: ReturnController.save()
    // The total and "Save" stay in reach under the body, "Save" once the
    // return has its order.
    saveBelow: true
    barShown: ReturnController.can("create")
    saveShown: ReturnController.orderReference(page.current).length > 0 && ReturnController.statusOf(page.current) < ReturnStatus.Delivered
    summaryRows: [
        { name: "Total", label: qsTr("Total"), value: ReturnController.totalText(page.current) }
    ]

    actions: [
        Button {
            objectName: "returnFormList"
            flat: true
            text: qsTr("Returns")
            onClicked: Router.to("/businesses/" + page.shopId + "/returns?&shop_id=" + page.shopId)
        },
        Button {
            objectName: "returnFormAdd"
            visible: ReturnController.can("create")
            flat: true
            text: qsTr("Add")
            onClicked: {
                ReturnController.closeForm(ReturnController.keyOf(page.current).length > 0)
                ReturnController.newReturn()
            }
        }
    ]

    body: ColumnLayout {
        spacing: 12

        Label {
            textFormat: Text.PlainText
            Layout.topMargin: 12
            Layout.leftMargin: 12
            text: page.editable ? qsTr("Select an order") : qsTr("Order")
            font.bold: true
        }
        ItemDelegate {
            objectName: "returnFormOrder"
            visible: page.editable
            Layout.fillWidth: true
            text: Helpers.asLabel(ReturnController.orderReference(page.current).length > 0
                  ? qsTr("Ref: #") + ReturnController.orderReference(page.current)
                  : qsTr("Tap here to select the order of this return"))
            onClicked: orderPicker.open()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "returnFormOrderShown"
            visible: !page.editable
            Layout.leftMargin: 12
            text: qsTr("Ref: #") + ReturnController.orderReference(page.current)
        }

        // The order's own card, made from the orders' module, which reaches
        // the returns the other way round.
        Loader {
            objectName: "returnFormOrderCard"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            active: ReturnController.orderReference(page.current).length > 0
            visible: active
            source: "qrc:/Quorvel/Orders/widgets/OrderShopWidget.qml"
            onLoaded: {
                item.view = "orders"
                item.order = Qt.binding(() => ReturnController.orderOf(page.current))
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                Layout.fillWidth: true
                text: qsTr("Return Items")
                font.bold: true
            }
            ToolButton {
                objectName: "returnFormScan"
                Accessible.name: qsTr("Scan")
                visible: page.editable
                contentItem: Icon {
                    name: "qr"
                    color: Themes.primary
                }
                onClicked: scanner.open()
            }
            // Lines are added while the return has its order and is not
            // validated yet.
            Button {
                objectName: "returnFormAddItem"
                visible: ReturnController.orderReference(page.current).length > 0
                         && ReturnController.statusOf(page.current) < ReturnStatus.Validated
                flat: true
                text: qsTr("Add item")
                onClicked: linePicker.open()
            }
        }
        Repeater {
            model: page.orderLines.length
            delegate: RowLayout {
                id: row
                required property int index
                readonly property orderProduct line: page.orderLines[row.index]
                readonly property bool chosen: ReturnController.lineChosen(page.current, row.index)
                objectName: "returnLine_" + row.index
                // Once validated, the lines returned and nothing to choose.
                visible: page.editable || row.chosen
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                CheckBox {
                    objectName: "returnLineToggle_" + row.index
                    Accessible.name: qsTr("Return @line").replace("@line", row.line.getTitle())
                    visible: page.editable
                    checked: row.chosen
                    onToggled: ReturnController.toggleLine(row.index)
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.line.getTitle()
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "returnLineQuantityShown_" + row.index
                    visible: row.chosen && !page.editable
                    text: String(ReturnController.lineQuantity(page.current, row.index))
                }
                SpinBox {
                    objectName: "returnLineQuantity_" + row.index
                    visible: row.chosen && page.editable
                    from: 0
                    to: ReturnController.orderedQuantity(page.current, row.index)
                    value: ReturnController.lineQuantity(page.current, row.index)
                    editable: true
                    onValueModified: ReturnController.setLineQuantity(row.index, value)
                }
            }
        }

        Label {
            Layout.leftMargin: 12
            text: qsTr("Reason")
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "returnFormReasonShown"
            visible: !page.editable
            Layout.leftMargin: 12
            text: ReturnController.reasonText(page.current.reasonId)
        }
        ComboBox {
            objectName: "returnFormReason"
            visible: page.editable
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            model: SettingController.returnReasons
            delegate: ItemDelegate {
                required property referenceRow modelData
                required property int index
                objectName: "returnFormReasonChoice_" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: Helpers.asLabel(modelData.label)
            }
            displayText: page.current.reasonId > 0 ? ReturnController.reasonText(page.current.reasonId)
                                                   : qsTr("Tap here to select a reason to take")
            onActivated: index => ReturnController.setReason(Number(SettingController.returnReasons[index].id))
        }
        Label {
            Layout.leftMargin: 12
            text: qsTr("Action")
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "returnFormActionShown"
            visible: !page.editable
            Layout.leftMargin: 12
            text: ReturnController.actionText(page.current.actionId)
        }
        ComboBox {
            objectName: "returnFormAction"
            visible: page.editable
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            model: SettingController.returnActions
            delegate: ItemDelegate {
                required property referenceRow modelData
                required property int index
                objectName: "returnFormActionChoice_" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: Helpers.asLabel(modelData.label)
            }
            displayText: page.current.actionId > 0 ? ReturnController.actionText(page.current.actionId)
                                                   : qsTr("Tap here to select an action to take")
            onActivated: index => ReturnController.setReturnAction(Number(SettingController.returnActions[index].id))
        }
        // Open at every status: a return is often written up days later.
        DateFieldWidget {
            objectName: "returnFormCreated"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            label: qsTr("Date created")
            withTime: false
            date: ReturnController.createdAtDate(page.current)
            firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
            lastDate: new Date()
            onChanged: value => ReturnController.setCreatedDate(value)
        }
        TextArea {
            objectName: "returnFormDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            placeholderText: qsTr("Description")
            readOnly: !page.editable
            text: page.current.description
            onTextChanged: {
                if (text !== page.current.description)
                    ReturnController.setDescription(text)
            }
        }

        // Unfolded at first for a return the server holds without photos.
        ExpandableCard {
            objectName: "returnFormPhotosSection"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            title: qsTr("Return Receipts or Images")
            subtitle: qsTr("Tap here to add images of return receipts or images")
            unfolded: page.editing && ReturnController.photosOf(page.current).length === 0
            details: Component {
                PhotosManagerWidget {
                    objectName: "returnFormPhotos"
                    photos: ReturnController.photosOf(page.current)
                    height: 180
                    withVideos: true
                    canEdit: ReturnController.photosEditable(page.current)
                    onChanged: photos => ReturnController.setPhotos(photos)
                }
            }
        }
    }

    // The order picker's pages offline: the shop's stored orders, of the
    // branches chosen on the stock pages.
    StorePageSource {
        id: storedOrders
        kind: "order"
        shopId: ReturnController.shopIdOf(page.current)
        warehouses: ReturnController.chosenBranchIds()
    }

    Popup {
        id: orderPicker
        objectName: "returnOrderPicker"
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
            // (which join the hub), or offline from the store.
            BoundLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: orderPicker.visible
                sourceComponent: SelectTilesWidget {
                    kind: "order"
                    searchPath: "/orders"
                    pageSource: DataController.mode === 2 ? storedOrders : null
                    onDecoded: rows => ReturnController.keepOrders(rows)
                    query: ({ "shop": String(page.current.shopId), "order_by": "created_at", "per_page": "10", "direction": "DESC" })
                    items: DataController.orders.values
                    showLoadMore: true
                    listHeight: orderPicker.height * 0.75
                    itemBuilder: Component {
                        ItemDelegate {
                            id: choice
                            required property order record
                            required property int index
                            property bool selected: false
                            objectName: "returnOrderChoice_" + choice.index
                            text: Helpers.asLabel(qsTr("Ref: #") + choice.record.reference)
                            onClicked: {
                                ReturnController.chooseOrder(choice.record)
                                orderPicker.close()
                            }
                        }
                    }
                }
            }
        }
    }

    // The order's lines, found by any word of their title or stock code; a
    // tap takes a line in (or out again) when something of it was ordered.
    Popup {
        id: linePicker
        objectName: "returnLinePicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: Math.min(parent ? parent.height - 64 : 480, 560)
        modal: true
        property string term: ""
        onAboutToShow: {
            lineSearch.text = ""
            linePicker.term = ""
        }
        ColumnLayout {
            anchors.fill: parent
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: lineSearch
                    objectName: "returnLineSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextEdited: linePicker.term = text
                }
                ToolButton {
                    objectName: "returnLinePickerScan"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon {
                        name: "qr"
                        color: Themes.primary
                    }
                    onClicked: scanner.open()
                }
            }
            ListView {
                id: pickerLines
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.orderLines.length
                delegate: ItemDelegate {
                    id: pick
                    required property int index
                    readonly property orderProduct line: pick.index < page.orderLines.length ? page.orderLines[pick.index]
                                                                             : page.noLine
                    readonly property int ordered: ReturnController.orderedQuantity(page.current, pick.index)
                    objectName: "returnLineChoice_" + pick.index
                    width: pickerLines.width
                    visible: page.lineMatches(pick.line, linePicker.term)
                    height: visible ? implicitHeight : 0
                    highlighted: ReturnController.lineChosen(page.current, pick.index)
                    text: Helpers.asLabel(pick.line.getTitle() + "\n" + qsTr("Quantity") + ": " + pick.ordered)
                    onClicked: {
                        if (pick.ordered > 0)
                            ReturnController.toggleLine(pick.index)
                    }
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "returnScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        qrOnly: false
        lineColor: "#ff6666"
        onFinished: code => ReturnController.scanLine(code)
    }
}
