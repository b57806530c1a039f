import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Stocks
import Quorvel.Widgets
import Quorvel.Records
import Quorvel.Controllers
import Quorvel.Core

// The counter's order form: the search row that takes typed and scanned
// codes, the lines with their steppers, the totals, the customer, payment
// and delivery blocks, the details, and the actions (save, print, the next
// workflow step). It edits the order controller's current order; nothing is
// kept until Save.
Page {
    id: page
    objectName: "orderFormPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string shopIdText: String(page.routeParams["shop_id"] || "")

    // 0 phone, 1 tablet, 2 desktop.
    readonly property int widthClass: width >= 1200 ? 2 : width >= 600 ? 1 : 0
    readonly property bool landscape: width > height
    readonly property bool sidePanel: widthClass === 2 || (widthClass === 1 && width > 720)
    readonly property bool wideHeader: widthClass === 2 || (widthClass === 1 && landscape)
    // The right to create orders; a host of the form may set it.
    property bool canCreate: Helpers.can("create", "Order")
    readonly property bool canCreateProduct: Helpers.can("create", "Product")
    // The right to give the next line its own price; a host may set it.
    property bool canEditPrice: Helpers.can("edit_product_price", "Order")
    readonly property bool bottomBarShown: page.canCreate && (page.widthClass === 0 || (page.widthClass === 1 && !page.landscape))
    readonly property bool dark: Material.theme === Material.Dark
    // The body and the side panel share the width in these parts.
    readonly property int bodyFlex: widthClass === 2 ? (width >= 1320 ? 9 : 8) : 3
    readonly property int panelFlex: widthClass === 2 ? 4 : 2
    readonly property int status: form.status
    readonly property bool open: form.editable

    readonly property OrderFormModel model: form

    OrderFormModel {
        id: form
        onSearchCleared: searchField.text = ""
    }

    // The shop's lists and the stock are loaded once the form is on screen.
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: form.start(page.shopIdText)
    }
    Component.onCompleted: firstFrame.start()

    // A figure of the phone's bottom bar: its text, and whether it is
    // shown. Each reads only its own figure, so that a scanned line sets off
    // only the rows of the count and the totals.
    function figureText(key: string): string {
        switch (key) {
        case "reference":
            return form.reference
        case "deliveryFee":
            return form.deliveryFeeText
        case "subTotal":
            return form.subTotalText
        case "items":
            return String(form.itemCount)
        case "total":
            return form.totalText
        case "cashReceived":
            return form.cashReceivedText
        }
        return form.cashReturnedText
    }
    function figureShown(key: string): bool {
        switch (key) {
        case "deliveryFee":
        case "subTotal":
            return form.deliveryFee > 0
        case "cashReceived":
            return form.cashReceived > 0
        case "cashReturned":
            return form.showCashReturned
        }
        return true
    }

    function save(desktop: bool) {
        if (form.checkSave() !== "")
            return
        if (desktop)
            form.fillShopId(page.shopIdText)
        confirmSaveText.text = form.confirmText()
        confirmSave.open()
    }

    // The wide header: the totals, the entry row while the order is open,
    // and the titles of the line table.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component DesktopAppBar: ColumnLayout {
        id: wide
        required property OrderFormPage host
        property int size: 14
        spacing: 0
        TotalsBlock {
            host: wide.host
            Layout.fillWidth: true
            size: wide.size
        }
        RowLayout {
            objectName: "entryRow"
            visible: wide.host.open
            Layout.fillWidth: true
            Layout.preferredHeight: 35
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                spacing: 8
                Label { text: qsTr("Stock Code:") }
                TextField {
                    id: codeField
                    objectName: "codeField"
                    Layout.fillWidth: true
                    placeholderText: "A123"
                    text: wide.host.model.codeController
                    onTextEdited: wide.host.model.codeController = text
                    onAccepted: wide.host.model.searchProduct()
                }
            }
            Item { implicitWidth: 16 }
            RowLayout {
                Layout.preferredWidth: 150
                Layout.maximumWidth: 150
                spacing: 8
                Label { text: qsTr("QTY:") }
                EntryStepper {
                    objectName: "quantityStepper"
                    Layout.fillWidth: true
                    held: wide.host.model.quantityController
                    onEntered: (v, submitted) => {
                        wide.host.model.quantityController = String(v)
                        if (submitted)
                            wide.host.model.searchProduct()
                    }
                }
            }
            Item { implicitWidth: 16; visible: wide.host.canEditPrice }
            RowLayout {
                objectName: "pricePart"
                visible: wide.host.canEditPrice
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                spacing: 8
                Label { text: qsTr("Price:") }
                EntryStepper {
                    objectName: "priceStepper"
                    Layout.fillWidth: true
                    // 0 (or nothing typed) sells at the stock's own price:
                    // the price may rest at 0 and Enter keeps it there.
                    minimum: 0
                    held: wide.host.model.priceController
                    onEntered: (v, submitted) => {
                        wide.host.model.priceController = String(v)
                        if (submitted)
                            wide.host.model.searchProduct()
                    }
                }
            }
            Item { implicitWidth: 16 }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                onClicked: wide.host.model.searchProduct()
            }
        }
        Item { implicitHeight: 8 }
        Rectangle {
            objectName: "columnTitles"
            Layout.fillWidth: true
            implicitHeight: titles.implicitHeight + 8
            color: Qt.rgba(0, 0, 0, 0.1)
            RowLayout {
                id: titles
                anchors.fill: parent
                spacing: 8
                readonly property real unit: OrderColumns.unit(width, wide.host.open)
                ColumnTitle { objectName: "stockTitle"; text: qsTr("Stock"); Layout.preferredWidth: OrderColumns.stock; Layout.minimumWidth: OrderColumns.stock; Layout.maximumWidth: OrderColumns.stock }
                ColumnTitle { objectName: "quantityTitle"; text: qsTr("Quantity"); Layout.preferredWidth: OrderColumns.quantity; Layout.minimumWidth: OrderColumns.quantity; Layout.maximumWidth: OrderColumns.quantity }
                ColumnTitle { objectName: "descriptionTitle"; text: qsTr("Description"); Layout.preferredWidth: 2 * titles.unit; Layout.minimumWidth: 2 * titles.unit; Layout.maximumWidth: 2 * titles.unit }
                ColumnTitle { objectName: "priceTitle"; text: qsTr("Price"); Layout.preferredWidth: titles.unit; Layout.minimumWidth: titles.unit; Layout.maximumWidth: titles.unit }
                ColumnTitle { objectName: "totalTitle"; text: qsTr("Total"); Layout.preferredWidth: titles.unit; Layout.minimumWidth: titles.unit; Layout.maximumWidth: titles.unit }
                ColumnTitle {
                    objectName: "actionTitle"
                    visible: wide.host.open
                    Layout.preferredWidth: OrderColumns.action
                    Layout.minimumWidth: OrderColumns.action
                    Layout.maximumWidth: OrderColumns.action
                    text: qsTr("Action")
                }
            }
        }
        Item { implicitHeight: 8 }
    }

    component ColumnTitle: Label {
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
    }

    // A stepper of the entry row: minimum 1 unless told otherwise, showing
    // the number its field holds in the order controller; each change is
    // handed on.
    component EntryStepper: NumberStepper {
        id: entry
        property string held: ""
        signal entered(int value, bool submitted)
        minimum: 1
        step: 1
        value: parseInt(held, 10) || 0
        onHeldChanged: value = parseInt(held, 10) || 0
        onTyped: v => entry.entered(v, false)
        onIncremented: v => entry.entered(v, false)
        onDecremented: v => entry.entered(v, false)
        onSubmitted: v => entry.entered(v, true)
    }

    // One figure of the totals: a label above its value.
    component Figure: ColumnLayout {
        property int size: 14
        property string label: ""
        property string value: ""
        property string key: ""
        property color valueColor: Material.foreground
        property int valueSize: size
        spacing: 0
        Label {
            textFormat: Text.PlainText
            text: parent.label
            font.weight: Font.Medium
            font.pixelSize: parent.key === "status" ? parent.size - 3 : parent.size - 5
        }
        Label {
            textFormat: Text.PlainText
            objectName: "totals_" + parent.key
            text: parent.value
            font.bold: true
            font.pixelSize: parent.valueSize
            color: parent.valueColor
        }
    }
    // The totals: items, sub total, total and the order's status, in equal
    // columns; and the change to give back while the cash received is over
    // the total, which wide screens show nowhere else.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component TotalsBlock: Item {
        id: totals
        required property OrderFormPage host
        property int size: 14
        readonly property bool showsChange: totals.host.model.showCashReturned
        readonly property real column: width / (totals.showsChange ? 5 : 4)
        implicitHeight: figures.implicitHeight
        Row {
            id: figures
            width: totals.width
            Figure { width: totals.column; size: totals.size; key: "items"; label: qsTr("Items"); value: String(totals.host.model.itemCount) }
            Figure { width: totals.column; size: totals.size; key: "subTotal"; label: qsTr("Sub Total"); value: totals.host.model.subTotalText }
            Figure { width: totals.column; size: totals.size; key: "total"; label: qsTr("Total"); value: totals.host.model.totalText; valueColor: "red" }
            Figure {
                width: totals.column
                size: totals.size
                key: "status"
                label: qsTr("Status")
                value: totals.host.model.statusText
                valueColor: totals.host.model.statusColor
                valueSize: totals.size - 5
            }
            Figure {
                visible: totals.showsChange
                width: totals.column
                size: totals.size
                key: "cashReturned"
                label: qsTr("Cash returned")
                value: totals.host.model.cashReturnedText
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The body: hints while empty, the lines, the customer on phones.
        Item {
            id: bodyPane
            objectName: "orderBody"
            Layout.fillWidth: !page.sidePanel
            Layout.fillHeight: true
            Layout.preferredWidth: page.sidePanel ? page.width * page.bodyFlex / (page.bodyFlex + page.panelFlex) : -1

            // The body's app bar; beside the side panel on wide screens.
            ToolBar {
                id: appBar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                objectName: "orderFormBar"
                Material.background: page.dark ? Material.color(Material.Grey, Material.Shade900) : Material.color(Material.Blue)
                contentHeight: headerColumn.implicitHeight
                ColumnLayout {
                    id: headerColumn
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        // On desktop widths the form hands its order back.
                        ToolButton {
                            objectName: "orderFormBack"
                            text: "\u2190"
                            Accessible.name: qsTr("Back")
                            onClicked: {
                                form.closeForm(page.widthClass === 2)
                                Router.back()
                            }
                        }
                        // The reference, on desktop widths only.
                        Label {
                            textFormat: Text.PlainText
                            objectName: "orderReference"
                            Layout.fillWidth: true
                            text: page.widthClass === 2 ? qsTr("Ref: ") + form.reference : ""
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        BranchButton {}
                        Item { implicitWidth: 8 }
                        ToggleImages {}
                        Item { implicitWidth: 8 }
                        ToolButton {
                            objectName: "printerSettings"
                            text: "\u2699"
                            Accessible.name: qsTr("Printer settings")
                            onClicked: Router.to("/printer_settings/order")
                        }
                        Item { implicitWidth: 16 }
                    }
                    // The header strip: the search row on phones and upright
                    // tablets, the wide header elsewhere. It keeps at least
                    // the app bar's bottom area (140 on wide landscape
                    // screens, else 25) and grows with what it holds.
                    Pane {
                        objectName: "headerStrip"
                        Layout.fillWidth: true
                        Layout.minimumHeight: page.landscape && page.width >= 720 ? 140 : 25
                        padding: 0
                        leftPadding: 12
                        rightPadding: 12
                        Material.background: Themes.look(page.dark).card
                        Material.foreground: page.dark ? "white" : "black"
                        ColumnLayout {
                            width: parent.width
                            spacing: 0
                            RowLayout {
                                objectName: "searchRow"
                                visible: !page.wideHeader
                                Layout.fillWidth: true
                                TextField {
                                    id: searchField
                                    objectName: "searchField"
                                    Layout.fillWidth: true
                                    placeholderText: qsTr("Search...")
                                    text: form.itemName
                                    onTextEdited: form.itemName = text
                                    onAccepted: form.submitSearch(text)
                                }
                                ToolButton {
                                    objectName: "scanButton"
                                    text: "\u{1F4F7}"
                                    Accessible.name: qsTr("Scan")
                                    onClicked: scanner.open()
                                }
                            }
                            // Made only where it shows: a phone's scan would
                            // otherwise lay out its totals too.
                            BoundLoader {
                                objectName: "desktopAppBar"
                                active: page.wideHeader
                                visible: active
                                Layout.fillWidth: true
                                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                                // linter cannot follow the file's ids in here: those lines switch it off.
                                sourceComponent: DesktopAppBar {
                                    host: page as OrderFormPage // qmllint disable unqualified
                                    size: 20
                                }
                            }
                        }
                    }
                }
            }
            Flickable {
                id: body
                objectName: "orderFormBody"
                anchors.top: appBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                contentHeight: bodyColumn.implicitHeight
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: bodyColumn
                    width: body.width
                    spacing: 0

                    ColumnLayout {
                        objectName: "orderHints"
                        visible: !form.hasLines
                        Layout.fillWidth: true
                        Layout.minimumHeight: page.height * 0.7
                        Layout.margins: 16
                        spacing: 10
                        Item { Layout.fillHeight: true }
                        Label {
                            text: qsTr("Tips on how to create and save and product.")
                            font.bold: true
                            font.pixelSize: 16
                        }
                        Repeater {
                            model: [
                                ["\u{1F4BE}", qsTr("Tap on this icon to save the order")],
                                ["\u{1F6D2}", qsTr("Tap on this icon to select products")],
                                ["\u{1F4F7}", qsTr("Tap on this icon to scan a product")],
                                ["\u{1F5A8}", qsTr("Tap on this icon to print the receipt of the order")],
                                ["\u{1F4C5}", qsTr("Tap on this icon to set the order details")],
                                ["\u{1F464}", qsTr("Tap on this icon to set the order customer info")]
                            ]
                            delegate: RowLayout {
                                required property var modelData
                                spacing: 8
                                Label { textFormat: Text.PlainText; text: parent.modelData[0]; font.pixelSize: 18 }
                                Label { textFormat: Text.PlainText; text: parent.modelData[1]; Layout.fillWidth: true; wrapMode: Text.Wrap }
                            }
                        }
                        Button {
                            objectName: "hintAddItem"
                            visible: page.status !== OrderStatus.Placed && page.status <= OrderStatus.Paid
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("Add new item")
                            onClicked: form.addItem()
                        }
                        Item { Layout.fillHeight: true }
                    }

                    OrderLineEdits {
                        id: lineEdits
                        form: page.model
                    }
                    // The font the lines' labels take here, read once for every
                    // phone row (which paints its texts).
                    Label {
                        textFormat: Text.PlainText
                        id: lineFont
                        visible: false
                    }
                    // One slot per line of the order, a row of the form's line model:
                    // a line scanned on top is one slot made, the others keep theirs,
                    // and a line the search text hides keeps its slot, hidden. A slot
                    // keeps its editor while its line keeps its stock ("price-" +
                    // stock id) and makes a fresh one otherwise. Phones draw a stock
                    // line as its phone row, everything else in the line editor.
                    Repeater {
                        id: lineRows
                        objectName: "orderLines"
                        model: form.lineSlots
                        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                        // linter cannot follow the file's ids in here: those lines switch it off.
                        delegate: BoundLoader {
                            id: lineSlot
                            readonly property OrderFormPage host: page as OrderFormPage // qmllint disable unqualified
                            required property int index
                            required property var line
                            required property var info
                            // Its place among the lines shown, -1 while hidden: read
                            // from the model's places, so that a line scanned on top
                            // changes no other row. A slot whose row the model has just
                            // removed (its index -1) has none.
                            readonly property int place: index >= 0 ? lineSlot.host.model.lineSlots.places[index] : -1
                            readonly property string key: "price-" + lineSlot.line.stockId
                            readonly property bool phoneRow: lineSlot.host.widthClass === 0 && lineSlot.info.hasStock
                            objectName: place >= 0 ? "line_" + place : "hiddenLine_" + index
                            visible: place >= 0
                            Layout.fillWidth: true
                            sourceComponent: phoneRow ? phoneLine : lineEditor
                            onKeyChanged: {
                                active = false
                                active = true
                            }
                            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                            // linter cannot follow the file's ids in here: those lines switch it off.
                            Component {
                                id: phoneLine
                                OrderLineRow {
                                    form: page.model // qmllint disable unqualified
                                    edits: lineEdits // qmllint disable unqualified
                                    lineIndex: lineSlot.place // qmllint disable unqualified
                                    line: lineSlot.line // qmllint disable unqualified
                                    info: lineSlot.info // qmllint disable unqualified
                                    face: lineFont.font // qmllint disable unqualified
                                }
                            }
                            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                            // linter cannot follow the file's ids in here: those lines switch it off.
                            Component {
                                id: lineEditor
                                OrderProductEmptyWidget {
                                    id: bodyRoot
                                    readonly property OrderFormPage host: page as OrderFormPage // qmllint disable unqualified
                                    form: bodyRoot.host.model
                                    line: lineSlot.line // qmllint disable unqualified
                                    lineIndex: lineSlot.place // qmllint disable unqualified
                                    compact: bodyRoot.host.widthClass > 0
                                }
                            }
                        }
                    }
                    Button {
                        objectName: "addNewItem"
                        visible: page.canCreateProduct && form.shownCount > 0 && page.status !== OrderStatus.Placed && page.status <= OrderStatus.Paid
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 20
                        text: qsTr("Add new item")
                        onClicked: form.addItem()
                    }
                    OrderCustomerWidget {
                        objectName: "bodyCustomer"
                        visible: page.widthClass === 0 && form.hasLines
                        Layout.fillWidth: true
                        Layout.margins: 8
                        form: page.model
                    }
                    Item { implicitHeight: page.bottomBarShown ? bottomBar.implicitHeight + 110 : 110 }
                }
            }
            LoadingWidget {
                anchors.centerIn: parent
                visible: form.busy
            }
        }

        // The side panel of wide screens: a pager of the details, the
        // stock picker and the shop's orders above the action bar.
        Pane {
            id: sidePanel
            objectName: "orderSidePanel"
            visible: page.sidePanel
            Layout.fillHeight: true
            Layout.fillWidth: true
            padding: 0
            // A page is made when it is first shown and kept afterwards.
            property bool stocksShown: false
            property bool ordersShown: false
            function follow() {
                if (form.pageController === 1)
                    sidePanel.stocksShown = true
                if (form.pageController === 2)
                    sidePanel.ordersShown = true
            }
            Component.onCompleted: follow()
            Connections {
                target: form
                function onEntryChanged() { sidePanel.follow() }
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                Item {
                    id: pager
                    objectName: "sidePager"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    readonly property int currentIndex: form.pageController
                    Row {
                        id: pages
                        objectName: "sidePages"
                        x: -pager.currentIndex * pager.width
                        height: pager.height
                        Behavior on x {
                            NumberAnimation { duration: 1000; easing.type: Easing.InQuad }
                        }
                        Flickable {
                            id: sideFlick
                            objectName: "detailsPage"
                            width: pager.width
                            height: pager.height
                            clip: true
                            contentHeight: sideColumn.implicitHeight
                            ColumnLayout {
                                id: sideColumn
                                width: sideFlick.width
                                OrderDetails {
                                    host: page as OrderFormPage
                                    Layout.fillWidth: true
                                    wide: true
                                }
                            }
                        }
                        BoundLoader {
                            id: stocksPage
                            objectName: "stocksPage"
                            width: pager.width
                            height: pager.height
                            active: sidePanel.visible && sidePanel.stocksShown
                            // The grid may stand taller than the page: it scrolls.
                            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                            // linter cannot follow the file's ids in here: those lines switch it off.
                            sourceComponent: Flickable {
                                id: sourceComponentRoot
                                readonly property OrderFormPage host: page as OrderFormPage // qmllint disable unqualified
                                clip: true
                                contentHeight: stocksGrid.implicitHeight
                                OrderStocksGrid {
                                    id: stocksGrid
                                    width: parent.width
                                    form: sourceComponentRoot.host.model
                                    gridHeight: sourceComponentRoot.host.height * 0.8
                                }
                            }
                        }
                        BoundLoader {
                            id: ordersPage
                            objectName: "ordersListPage"
                            width: pager.width
                            height: pager.height
                            active: sidePanel.visible && sidePanel.ordersShown
                            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                            // linter cannot follow the file's ids in here: those lines switch it off.
                            sourceComponent: Orders {
                                isChild: true
                                shopId: form.currentShopId // qmllint disable unqualified
                            }
                        }
                    }
                }
                ActionRow {
                    host: page as OrderFormPage
                    Layout.fillWidth: true
                    desktop: true
                }
            }
        }
    }

    // The phone's bottom bar: the figures above the action row.
    Pane {
        id: bottomBar
        objectName: "orderBottomBar"
        visible: page.bottomBarShown
        // The body's own bar: beside a side panel it stays under the body.
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: bodyPane.width
        Material.elevation: 8
        padding: 8
        ColumnLayout {
            width: parent.width
            spacing: 2
            // The rows stay made while the order changes: each reads its own
            // figure, so a scanned line changes a few texts, not every row.
            Repeater {
                model: [
                    { "key": "reference", "label": qsTr("Reference") },
                    { "key": "deliveryFee", "label": qsTr("Delivery fee") },
                    { "key": "subTotal", "label": qsTr("Sub Total") },
                    { "key": "items", "label": qsTr("Items") },
                    { "key": "total", "label": qsTr("Total") },
                    { "key": "cashReceived", "label": qsTr("Cash received") },
                    { "key": "cashReturned", "label": qsTr("Cash returned") }
                ]
                delegate: RowLayout {
                    id: figureRow
                    required property var modelData
                    objectName: "row_" + figureRow.modelData.key
                    visible: page.figureShown(figureRow.modelData.key) // qmllint disable unqualified
                    Layout.fillWidth: true
                    Label { textFormat: Text.PlainText; text: figureRow.modelData.label; font.bold: true; font.pixelSize: 16 }
                    Item { Layout.fillWidth: true }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "value_" + figureRow.modelData.key
                        text: page.figureText(figureRow.modelData.key) // qmllint disable unqualified
                        font.bold: true
                        font.pixelSize: 16
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label { text: qsTr("Status"); font.bold: true; font.pixelSize: 16 }
                Item { Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    objectName: "orderStatus"
                    text: form.statusText
                    color: form.statusColor
                    font.bold: true
                    font.pixelSize: 16
                }
            }
            MenuSeparator { Layout.fillWidth: true }
            ActionRow {
                host: page as OrderFormPage
                Layout.fillWidth: true
                desktop: false
            }
        }
    }

    // The action buttons of the bottom bar and of the side panel.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component ActionRow: RowLayout {
        id: actions
        required property OrderFormPage host
        property bool desktop: false
        spacing: 0
        ToolButton {
            objectName: "workflowButton"
            visible: actions.host.model.showWorkflow
            Layout.fillWidth: true
            text: actions.host.model.actionText
            Material.foreground: actions.host.model.statusColor
            onClicked: confirmStep.open() // qmllint disable unqualified
        }
        ToolButton {
            objectName: "saveButton"
            visible: actions.host.status <= OrderStatus.Paid
            enabled: !actions.host.model.saving
            Layout.fillWidth: true
            text: "\u{1F4BE}"
            Accessible.name: qsTr("Save")
            onClicked: actions.host.save(actions.desktop)
        }
        ToolButton {
            objectName: "stocksButton"
            visible: !actions.desktop && actions.host.status !== OrderStatus.Placed && actions.host.status <= OrderStatus.Paid
            Layout.fillWidth: true
            text: "\u{1F6D2}"
            Accessible.name: qsTr("Products")
            onClicked: stocksSheet.open() // qmllint disable unqualified
        }
        ToolButton {
            objectName: "scanAction"
            visible: actions.host.status >= OrderStatus.Cancelled && actions.host.status <= OrderStatus.Paid
            Layout.fillWidth: true
            text: "\u{1F4F7}"
            Accessible.name: qsTr("Scan")
            onClicked: scanner.open() // qmllint disable unqualified
        }
        PrintOrder {
            objectName: "printButton"
            Layout.fillWidth: true
            order: actions.host.model.order
        }
        ToolButton {
            objectName: "detailsButton"
            visible: !actions.desktop && actions.host.status >= OrderStatus.Cancelled && actions.host.status <= OrderStatus.Paid
            Layout.fillWidth: true
            text: "\u{1F4C5}"
            Accessible.name: qsTr("Order details")
            onClicked: detailsSheet.open() // qmllint disable unqualified
        }
        // The desktop buttons turn the side panel's pages.
        ToolButton {
            objectName: "detailsPageButton"
            visible: actions.desktop && actions.host.status >= OrderStatus.Cancelled && actions.host.status <= OrderStatus.Paid
            Layout.fillWidth: true
            text: "\u{1F4C5}"
            Accessible.name: qsTr("Order details")
            onClicked: actions.host.model.pageController = 0
        }
        ToolButton {
            objectName: "stocksPageButton"
            visible: actions.desktop && actions.host.status !== OrderStatus.Placed && actions.host.status <= OrderStatus.Paid
            Layout.fillWidth: true
            text: "\u{1F6D2}"
            Accessible.name: qsTr("Products")
            onClicked: actions.host.model.pageController = 1
        }
        ToolButton {
            objectName: "ordersPageButton"
            visible: actions.desktop
            Layout.fillWidth: true
            text: "\u2630"
            Accessible.name: qsTr("Orders")
            onClicked: actions.host.model.pageController = 2
        }
        ToolButton {
            objectName: "customerButton"
            visible: !actions.desktop
            Layout.fillWidth: true
            text: "\u{1F464}"
            Accessible.name: qsTr("Customer")
            onClicked: customerSheet.open() // qmllint disable unqualified
        }
    }

    // The order's details: advanced, the date, delivery fee, discount, cash
    // received and the marketing attribution; on wide screens the customer
    // block too. Closed orders keep their figures.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component OrderDetails: ColumnLayout {
        id: details
        required property OrderFormPage host
        property bool wide: false
        readonly property bool closed: details.host.status > OrderStatus.Paid
        spacing: 8
        Label {
            Layout.margins: 8
            text: qsTr("Order details")
            font.bold: true
            font.pixelSize: 16
        }
        MenuSeparator { Layout.fillWidth: true }
        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            columns: details.wide ? 2 : 1
            Switch {
                objectName: "advancedSwitch"
                Layout.row: details.wide ? 0 : 0
                Layout.column: details.wide ? 1 : 0
                text: qsTr("Advanced")
                checked: details.host.model.advanced
                enabled: !details.wide || details.host.status < OrderStatus.Validated
                onToggled: details.host.model.setAdvanced(checked)
            }
            DateFieldWidget {
                id: dateField
                objectName: "dateField"
                Layout.row: details.wide ? 0 : 1
                Layout.column: 0
                Layout.fillWidth: true
                name: "dateOfCreation"
                label: qsTr("Date")
                withTime: true
                date: details.host.model.createdDate
                firstDate: details.host.model.firstDate
                lastDate: new Date()
                onChanged: value => {
                    if (!details.host.model.setCreatedAt(value, details.wide))
                        dateReset.restart()
                }
                // A refused pick shows the order's date again.
                Timer {
                    id: dateReset
                    interval: 0
                    onTriggered: dateField.shownText = dateField.shortText(details.host.model.createdDate)
                }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            columns: details.wide ? 3 : 1
            AmountField {
                key: "deliveryField"
                name: "delivery"
                label: qsTr("Delivery fee")
                amount: details.host.model.deliveryFee
                readOnly: details.closed
                onEdited: text => details.host.model.setTransportText(text)
            }
            AmountField {
                key: "discountField"
                name: "discount"
                label: qsTr("Discount")
                amount: details.host.model.discount
                readOnly: details.closed
                onEdited: text => details.host.model.setDiscountText(text)
            }
            AmountField {
                key: "receivedField"
                name: "received"
                label: qsTr("Cash received")
                amount: details.host.model.cashReceived
                readOnly: details.closed
                onEdited: text => details.host.model.setCashReceivedText(text)
            }
        }
        BoundLoader {
            objectName: "detailsCustomer"
            active: details.wide
            visible: active
            Layout.fillWidth: true
            Layout.margins: 8
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: OrderCustomerWidget {
                form: details.host.model // qmllint disable unqualified
            }
        }
        OrderMarketingTiles {
            Layout.fillWidth: true
            form: details.host.model
        }
    }

    // A numeric field of the details. It starts from the order's value as a
    // decimal number ("0.0") and keeps the text as typed; a value changed
    // elsewhere shows once the field is left.
    component AmountField: ColumnLayout {
        id: amountField
        // The objectName of the text field.
        property string key: ""
        property string name: ""
        property string label: ""
        property real amount: 0
        property bool readOnly: false
        signal edited(string text)
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        function decimal(n: real): string {
            return Number.isInteger(n) ? n.toFixed(1) : String(n)
        }
        function follow() {
            if (!input.activeFocus && Number(input.text) !== amountField.amount)
                input.text = amountField.decimal(amountField.amount)
        }
        onAmountChanged: follow()
        Component.onCompleted: input.text = amountField.decimal(amountField.amount)
        Label { textFormat: Text.PlainText; text: amountField.label }
        TextField {
            id: input
            objectName: amountField.key
            Layout.fillWidth: true
            placeholderText: amountField.label
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            readOnly: amountField.readOnly
            onTextEdited: amountField.edited(text)
            onActiveFocusChanged: amountField.follow()
        }
    }

    BottomSheet {
        id: detailsSheet
        objectName: "detailsSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            OrderDetails {
                host: page as OrderFormPage // qmllint disable unqualified
                width: parent ? parent.width : 0
            }
        }
    }

    // The stock grid of phones, 0.65 of the screen high.
    BottomSheet {
        id: stocksSheet
        objectName: "stocksSheet"
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: stocksSheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: OrderStocksGrid {
                    id: sourceComponentRoot1
                    readonly property OrderFormPage host: page as OrderFormPage // qmllint disable unqualified
                    form: sourceComponentRoot1.host.model
                    gridHeight: sourceComponentRoot1.host.height * 0.65
                }
            }
        }
    }

    BottomSheet {
        id: customerSheet
        objectName: "customerSheet"
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: customerSheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: OrderCustomerWidget {
                    form: page.model // qmllint disable unqualified
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "orderScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        qrOnly: false
        onFinished: code => form.scanned(code)
    }

    Dialog {
        id: confirmSave
        objectName: "confirmSave"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 420)
        modal: true
        title: qsTr("Confirm order")
        Label {
            textFormat: Text.PlainText
            id: confirmSaveText
            objectName: "confirmSaveText"
            wrapMode: Text.Wrap
            width: confirmSave.availableWidth
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancelSave"
                flat: true
                text: qsTr("Cancel")
                onClicked: confirmSave.reject()
            }
            // Not turned off while the post is under way: the dialog closes as
            // it is pressed, "Save" is off until the post ends and the order
            // controller refuses a second save. Turned off and on again, the
            // raised button would make its shadow's layer anew in every sale.
            Button {
                objectName: "proceedSave"
                highlighted: true
                text: qsTr("Proceed")
                onClicked: confirmSave.accept()
            }
        }
        onAccepted: form.proceed()
    }

    Dialog {
        id: confirmStep
        objectName: "confirmStep"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 420)
        modal: true
        title: qsTr("Confirm")
        Label {
            textFormat: Text.PlainText
            text: form.actionDescription
            wrapMode: Text.Wrap
            width: confirmStep.availableWidth
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancelStep"
                flat: true
                text: qsTr("Cancel")
                onClicked: confirmStep.reject()
            }
            Button {
                objectName: "confirmStepButton"
                highlighted: true
                text: form.actionText
                onClicked: confirmStep.accept()
            }
        }
        onAccepted: form.runAction()
    }
}
