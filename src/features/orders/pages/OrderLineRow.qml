import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The phone row of an order line that holds a stock: its picture with the
// branch badge, the branch chip (a line not yet tied to a stock), the title,
// the unit price and quantity, the total, "Remove", and the assets it takes.
// Each edit changes the order's own line; the form and the line edits tell
// every view. Drawn as a pane is, by plain items: a row is made at each scan.
Item {
    id: row

    required property OrderFormModel form
    required property OrderLineEdits edits
    required property int lineIndex
    property bool canEditPrice: Helpers.can("edit_product_price", "Order")

    // The line drawn and what the row shows of it (OrderLineInfo), its slot's.
    required property var line
    required property orderLineInfo info
    readonly property int status: row.form.status
    readonly property bool editable: status >= OrderStatus.Cancelled && status <= OrderStatus.Paid
    readonly property bool branchChoice: status === OrderStatus.Placed || (status >= OrderStatus.Unpaid && status <= OrderStatus.Paid)
    readonly property bool closed: status < OrderStatus.Cancelled || status > OrderStatus.Paid
    readonly property string currency: row.form.order.currencyCode
    readonly property int assetCount: info.assetCount

    // The colour and font of the row's texts, as its labels draw them.
    readonly property color ink: row.Material.foreground
    readonly property font face: titleText.font

    readonly property real rightPadding: row.closed || row.canEditPrice ? 12 : 0
    implicitWidth: content.implicitWidth + 12 + row.rightPadding
    implicitHeight: content.implicitHeight + 12

    function price(amount: real): string {
        return Helpers.formatPrice(row.currency, amount)
    }

    // The quantity of the line, as the form's stepper rules have it.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component QuantityStepper: NumberStepper {
        id: quantity
        required property OrderLineRow host
        objectName: "quantityStepper"
        minimum: 1
        // The line's field is made when the number is tapped: most lines are
        // only scanned and stepped.
        restingControls: true
        value: quantity.host.line.quantity
        function resync() {
            quantity.value = Qt.binding(() => quantity.host.line.quantity)
        }
        onIncremented: v => {
            quantity.resync()
            quantity.host.form.increment(quantity.host.lineIndex, v)
        }
        onDecremented: v => {
            quantity.resync()
            quantity.host.form.decrement(quantity.host.lineIndex, v)
        }
        onTyped: v => {
            console.debug("quantity typed", v)
            quantity.host.form.typeQuantity(quantity.host.lineIndex, v, false)
        }
        onSubmitted: v => {
            quantity.resync()
            quantity.host.form.typeQuantity(quantity.host.lineIndex, v, true)
        }
    }

    // The line's picture with its branch code; in the branch-choice band a
    // tap opens the branch picker.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component LinePicture: RoundedPicture {
        id: linePictureRoot
        required property OrderLineRow host
        implicitWidth: 40
        implicitHeight: 40
        url: linePictureRoot.host.info.photo
        loadImage: DataController.showImages
        radius: 5
        backdrop: linePictureRoot.host.Material.backgroundColor
        LabelBadge {
            objectName: "lineBranchBadge"
            visible: linePictureRoot.host.info.branchCode !== ""
            anchors.left: parent.left
            anchors.top: parent.top
            color: Material.color(Material.Blue)
            radius: 12
            fontSize: 9
            text: linePictureRoot.host.info.branchCode
        }
        MouseArea {
            objectName: "linePictureTap"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Choose the branch")
            enabled: linePictureRoot.host.branchChoice
            onClicked: linePictureRoot.host.sheets().openStocks()
        }
    }

    // The pane's background.
    Rectangle {
        anchors.fill: parent
        color: row.Material.backgroundColor
    }

    // The row's sheets (the line's stock in every branch, its assets), from
    // their own file at the first tap: a row made at each scan holds only
    // what it draws.
    Loader {
        id: sheetSlot
        active: false
    }
    function sheets(): OrderLineSheets {
        sheetSlot.active = true
        if (!sheetSlot.item)
            sheetSlot.setSource("qrc:/Quorvel/Orders/OrderLineSheets.qml", {
                edits: row.edits,
                lineIndex: Qt.binding(() => row.lineIndex),
                line: Qt.binding(() => row.line),
                status: Qt.binding(() => row.status)
            })
        return sheetSlot.item as OrderLineSheets
    }

    // The divider under the row.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: row.Material.dividerColor
    }

    RowLayout {
        id: content
        x: 12
        y: 6
        width: row.width - 12 - row.rightPadding
        spacing: 4

        LinePicture {
            host: row as OrderLineRow
            visible: DataController.showImages
            Layout.alignment: Qt.AlignTop
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            spacing: 4

            // The branch chip of a line not yet tied to a stock. The parts a
            // row shows only at times are made while shown.
            BoundLoader {
                active: row.info.stockId === 0 && row.branchChoice
                visible: active
                Layout.fillWidth: true
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: ItemDelegate {
                    objectName: "lineBranchChip"
                    implicitHeight: 30
                    padding: 0
                    onClicked: row.sheets().openStocks() // qmllint disable unqualified
                    background: Rectangle {
                        radius: height / 2
                        color: Material.color(Material.Blue, Material.Shade50)
                        border.color: Material.color(Material.Blue)
                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: Text.AlignVCenter
                            text: row.info.hasBranch ? row.info.branchName : qsTr("Tap to select a branch") // qmllint disable unqualified
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Material.color(Material.Blue, Material.Shade900)
                        }
                    }
                }
            }
            // The title; a tap shows it whole in a sheet. The sheet's trigger
            // is made at the first tap: it holds two sheets, and a row made at
            // each scan holds only what it draws.
            Item {
                objectName: "lineTitle"
                Layout.fillWidth: true
                implicitHeight: titleText.implicitHeight
                Label {
                    id: titleText
                    width: parent.width
                    text: row.info.title
                    font.bold: true
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                MouseArea {
                    objectName: "lineTitleTap"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: titleText.text
                    onClicked: titleSheet.open()
                }
                BoundLoader {
                    id: titleSheet
                    anchors.fill: parent
                    active: false
                    function open() {
                        titleSheet.active = true
                        const trigger = titleSheet.item as BottomWidget
                        trigger.open()
                    }
                    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                    // linter cannot follow the file's ids in here: those lines switch it off.
                    sourceComponent: BottomWidget {
                        draggable: false
                        Accessible.name: titleText.text // qmllint disable unqualified
                        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                        // linter cannot follow the file's ids in here: those lines switch it off.
                        sheet: Component {
                            RowLayout {
                                id: bodyRoot2
                                readonly property OrderLineRow host: row as OrderLineRow // qmllint disable unqualified
                                width: parent ? parent.width : 0
                                spacing: 8
                                LinePicture {
                                    host: bodyRoot2.host as OrderLineRow
                                    // The sheet's card under it.
                                    backdrop: Themes.look(bodyRoot2.host.Material.theme === Material.Dark).card
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: bodyRoot2.host.info.title
                                    maximumLineCount: 10
                                    wrapMode: Text.Wrap
                                    elide: Text.ElideRight
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: bodyRoot2.host.edits.openItem(bodyRoot2.host, bodyRoot2.host.lineIndex)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // With the price right: the unit price beside the quantity.
            BoundLoader {
                active: row.canEditPrice && row.editable
                visible: active
                Layout.fillWidth: true
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: RowLayout {
                    id: sourceComponentRoot
                    readonly property OrderLineRow host: row as OrderLineRow // qmllint disable unqualified
                    spacing: 20
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        HeadingMedium { text: qsTr("Unit Price"); font.bold: true }
                        NumberStepper {
                            objectName: "unitPrice"
                            Layout.fillWidth: true
                            minimum: 0
                            value: Math.round(sourceComponentRoot.host.line.price)
                            scale: 0.8
                            onIncremented: v => row.edits.setUnitPrice(row.lineIndex, v)
                            onDecremented: v => row.edits.setUnitPrice(row.lineIndex, v)
                            onTyped: v => row.edits.setUnitPrice(row.lineIndex, v)
                            onSubmitted: v => row.edits.setUnitPrice(row.lineIndex, v)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        Label { text: qsTr("Quantity") }
                        QuantityStepper { host: sourceComponentRoot.host as OrderLineRow; Layout.fillWidth: true }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "lineQuantityPrice"
                    visible: row.closed
                    text: row.line.quantity + " x " + row.price(row.line.price)
                    font.family: row.face.family
                    font.pixelSize: row.face.pixelSize
                    color: row.ink
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "lineTotal"
                    text: row.price(row.line.totalPrice)
                    font: row.face
                    color: row.ink
                }
                BoundLoader {
                    active: row.canEditPrice && row.editable
                    visible: active
                    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                    // linter cannot follow the file's ids in here: those lines switch it off.
                    sourceComponent: Button {
                        objectName: "removeLine"
                        flat: true
                        text: qsTr("Remove")
                        font.bold: true
                        Material.foreground: Material.Red
                        onClicked: row.form.removeLine(row.lineIndex) // qmllint disable unqualified
                    }
                }
            }
            BoundLoader {
                active: row.info.hasAssets
                visible: active
                Layout.fillWidth: true
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: ItemDelegate {
                    id: sourceComponentRoot1
                    readonly property OrderLineRow host: row as OrderLineRow // qmllint disable unqualified
                    objectName: "lineAssets"
                    padding: 2
                    onClicked: row.sheets().openAssets() // qmllint disable unqualified
                    contentItem: Label {
                        text: qsTr("Assets:") + " " + sourceComponentRoot1.host.assetCount
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: sourceComponentRoot1.host.assetCount < sourceComponentRoot1.host.line.quantity ? "red" : sourceComponentRoot1.host.Material.foreground
                    }
                }
            }
        }

        // Without the price right: the quantity and a delete icon, drawn as
        // the stepper and its button draw them at rest; the controls
        // themselves are made while the pointer is over them or the number is
        // edited. A tap on a resting part acts at once, as the control's
        // would: a row made at each scan holds only what it draws.
        BoundLoader {
            active: !row.canEditPrice && row.editable
            visible: active
            Layout.preferredWidth: 132 + 4 + 48
            Layout.maximumWidth: 132 + 4 + 48
            Layout.alignment: Qt.AlignTop
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: RestingLineControls { host: row as OrderLineRow } // qmllint disable unqualified
        }
    }

    // A part drawn as a resting tool button draws itself: its text in the
    // middle of a 48 px square.
    component RestingFace: Item {
        id: part
        property string text: ""
        property color color: "black"
        property font font
        signal clicked
        width: 48
        height: 48
        Accessible.role: Accessible.Button
        Text {
            x: (part.width - implicitWidth) / 2
            y: (part.height - implicitHeight) / 2
            text: part.text
            font: part.font
            color: part.color
        }
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: part.Accessible.name
            onClicked: part.clicked()
        }
    }

    // The quantity between a minus and a plus, and the bin, at rest: texts in
    // the controls' font and colours, read once from the row (a label or a
    // control of its own would each look its style up through every item
    // above it). The stepper and the bin are made while the pointer is over
    // them, or when the number is tapped.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component RestingLineControls: Item {
        id: resting
        required property OrderLineRow host
        property bool editing: false
        readonly property bool live: resting.editing || hover.hovered
        readonly property font buttonFont: Qt.font({
            family: resting.host.face.family,
            pixelSize: resting.host.face.pixelSize,
            weight: Font.Medium,
            capitalization: Font.AllUppercase
        })
        implicitWidth: 132 + 4 + 48
        implicitHeight: 48

        HoverHandler {
            id: hover
        }

        Item {
            id: quantity
            objectName: "quantityStepper"
            width: 132
            height: 48
            // The line's field, made and focused.
            function edit() {
                resting.editing = true
                const stepper = liveStepper.item as NumberStepper
                stepper.edit()
            }
            RestingFace {
                objectName: "stepperMinus"
                visible: !resting.live
                text: "\u2212"
                font: resting.buttonFont
                color: resting.host.ink
                Accessible.name: qsTr("Decrease")
                onClicked: resting.host.form.decrement(resting.host.lineIndex, Math.max(1, resting.host.line.quantity - 1))
            }
            // The number as the field draws it at rest, over its underline.
            Item {
                visible: !resting.live
                x: 52
                y: Math.round((48 - height) / 2)
                width: 28
                height: number.implicitHeight + 24
                Text {
                    id: number
                    y: 8
                    width: parent.width
                    height: parent.height - 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: String(resting.host.line.quantity)
                    font.family: resting.host.face.family
                    font.pixelSize: 16
                    color: resting.host.ink
                }
                Rectangle {
                    y: parent.height - 9
                    width: parent.width
                    height: 1
                    color: resting.host.Material.hintTextColor
                }
                MouseArea {
                    objectName: "stepperNumber"
                    anchors.fill: parent
                    Accessible.role: Accessible.EditableText
                    Accessible.name: number.text
                    onClicked: quantity.edit()
                }
            }
            RestingFace {
                objectName: "stepperPlus"
                visible: !resting.live
                x: 84
                text: "+"
                font: resting.buttonFont
                color: resting.host.ink
                Accessible.name: qsTr("Increase")
                onClicked: resting.host.form.increment(resting.host.lineIndex, resting.host.line.quantity + 1)
            }
            BoundLoader {
                id: liveStepper
                anchors.fill: parent
                active: resting.live
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: QuantityStepper { host: resting.host } // qmllint disable unqualified
            }
        }
        RestingFace {
            objectName: "deleteLine"
            visible: !resting.live
            x: 136
            text: "\u{1F5D1}"
            font: resting.buttonFont
            color: resting.host.Material.color(Material.Red)
            Accessible.name: text
            onClicked: resting.host.form.removeLine(resting.host.lineIndex)
        }
        BoundLoader {
            x: 136
            width: 48
            height: 48
            active: resting.live
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: RestingToolButton {
                objectName: "deleteLine"
                text: "\u{1F5D1}"
                Material.foreground: Material.Red
                onClicked: row.form.removeLine(row.lineIndex) // qmllint disable unqualified
            }
        }
    }
}
