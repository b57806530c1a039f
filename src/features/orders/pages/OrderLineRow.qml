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
// every view. A row is made at each scan: it is painted as one picture
// (OrderLineFace), the parts it shows only at times made while shown, its
// taps and names plain items over it.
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
    readonly property int assetCount: info.assetCount

    // The colour and font of the row's texts, as its labels draw them.
    readonly property color ink: row.Material.foreground
    // The labels' font, the page's (a label of the row's own would look its
    // style up through every item above it at each scan).
    required property font face

    readonly property real rightPadding: row.closed || row.canEditPrice ? 12 : 0
    implicitWidth: 2 * drawn.pictureX + drawn.pictureSize + drawn.controlsWidth
    implicitHeight: drawn.rowHeight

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

    // The row drawn: its picture, badge, title, figures and resting
    // controls, painted at once.
    OrderLineFace {
        id: drawn
        objectName: "lineFace"
        anchors.fill: parent
        title: row.info.title
        total: row.info.totalText
        quantityPrice: row.closed ? row.info.quantityPriceText : ""
        branchCode: row.info.branchCode
        quantity: row.info.quantity
        font: row.face
        controls: !row.canEditPrice && row.editable
        resting: !resting.live
        picture: DataController.showImages
        placeholder: !photo.active
        rightPadding: row.rightPadding
        chipHeight: chip.active ? chip.height : 0
        priceRowHeight: priceRow.active ? priceRow.height : 0
        trailingWidth: remove.active ? remove.width : 0
        trailingHeight: remove.active ? remove.height : 0
        assetsHeight: assets.active ? assets.height : 0
        backdrop: row.Material.backgroundColor
        ink: row.ink
        divider: row.Material.dividerColor
        hint: row.Material.hintTextColor
        red: row.Material.color(Material.Red)
        blue: row.Material.color(Material.Blue)
        // Read as the row shows it; its parts name themselves.
        Accessible.role: Accessible.StaticText
        Accessible.name: drawn.title + "\n" + drawn.total

        // A tap on the row goes to the part under it: the parts are plain
        // named items, so a row made at each scan holds one pointer handler.
        // A resting part counts while the row draws the controls: a finger's
        // press makes the live ones as a hover would, after the press.
        TapHandler {
            onTapped: point => {
                const at = point.position
                const resting = [minusPart, numberPart, plusPart, binPart]
                for (const part of [picturePart, titlePart].concat(resting)) {
                    const shown = resting.includes(part) ? drawn.controls : part.visible
                    if (shown && part.enabled && part.contains(part.mapFromItem(drawn, at.x, at.y))) {
                        part.clicked()
                        return
                    }
                }
            }
        }
    }

    // A part of the face a person taps or a reader names.
    component Part: Item {
        id: part
        signal clicked
        Accessible.role: Accessible.Button
        Accessible.onPressAction: part.clicked()
    }

    // The line's photo, when it has one, over the face's placeholder.
    BoundLoader {
        id: photo
        x: drawn.pictureX
        y: drawn.pictureY
        active: DataController.showImages && row.info.photo.length > 0
        visible: active
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: LinePicture { host: row as OrderLineRow } // qmllint disable unqualified
    }
    Part {
        id: picturePart
        objectName: "linePictureTap"
        visible: DataController.showImages && !photo.active
        x: drawn.pictureX
        y: drawn.pictureY
        width: drawn.pictureSize
        height: drawn.pictureSize
        Accessible.name: qsTr("Choose the branch")
        enabled: row.branchChoice
        onClicked: row.sheets().openStocks()
    }

    BoundLoader {
        id: chip
        x: drawn.columnX
        y: drawn.chipTop
        width: drawn.columnWidth
        active: row.info.stockId === 0 && row.branchChoice
        visible: active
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
                    textFormat: Text.PlainText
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
    // The title; a tap shows it whole in a sheet. The sheet's trigger is
    // made at the first tap: it holds two sheets, and a row made at each
    // scan holds only what it draws.
    Item {
        id: titleText
        objectName: "lineTitle"
        x: drawn.columnX
        y: drawn.titleTop
        width: drawn.columnWidth
        height: drawn.titleHeight
        readonly property string text: row.info.title
        Part {
            id: titlePart
            objectName: "lineTitleTap"
            anchors.fill: parent
            readonly property string text: titleText.text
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
                            textFormat: Text.PlainText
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

    BoundLoader {
        id: priceRow
        x: drawn.columnX
        y: drawn.priceRowTop
        width: drawn.columnWidth
        active: row.canEditPrice && row.editable
        visible: active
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
    Item {
        objectName: "lineQuantityPrice"
        visible: row.closed
        x: drawn.columnX
        y: drawn.lineTop
        width: drawn.totalX - drawn.columnX
        height: drawn.lineHeight
        readonly property string text: row.closed ? row.info.quantityPriceText : ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        objectName: "lineTotal"
        x: drawn.totalX
        y: drawn.lineTop
        width: drawn.totalWidth
        height: drawn.lineHeight
        readonly property string text: drawn.total
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    BoundLoader {
        id: remove
        x: drawn.columnX + drawn.columnWidth - width
        y: drawn.lineTop + Math.round((drawn.lineHeight - height) / 2)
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
    BoundLoader {
        id: assets
        x: drawn.columnX
        y: drawn.assetsTop
        width: drawn.columnWidth
        active: row.info.hasAssets
        visible: active
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: ItemDelegate {
            id: sourceComponentRoot1
            readonly property OrderLineRow host: row as OrderLineRow // qmllint disable unqualified
            objectName: "lineAssets"
            padding: 2
            onClicked: row.sheets().openAssets() // qmllint disable unqualified
            contentItem: Label {
                textFormat: Text.PlainText
                text: qsTr("Assets:") + " " + sourceComponentRoot1.host.assetCount
                font.pixelSize: 16
                font.weight: Font.Medium
                color: sourceComponentRoot1.host.assetCount < sourceComponentRoot1.host.line.quantity ? "red" : sourceComponentRoot1.host.Material.foreground
            }
        }
    }

    // Without the price right: the quantity between a minus and a plus, and
    // the bin, drawn by the face at rest; the controls themselves are made
    // while the pointer is over them or the number is edited. A tap on a
    // resting part acts at once, as the control's would.
    Item {
        id: resting
        property bool editing: false
        readonly property bool live: resting.editing || hover.hovered
        visible: drawn.controls
        x: drawn.controlsX
        y: drawn.pictureY
        width: drawn.controlsWidth
        height: drawn.controlsHeight

        HoverHandler {
            id: hover
            enabled: drawn.controls
        }

        Item {
            id: quantity
            objectName: "quantityStepper"
            width: 132
            height: 48
            // The line's field, made and focused.
            function edit() {
                resting.editing = true
                const stepper = (live.item as LiveControls).stepper
                stepper.edit()
            }
            Part {
                id: minusPart
                objectName: "stepperMinus"
                visible: !resting.live
                width: 48
                height: 48
                Accessible.name: qsTr("Decrease")
                onClicked: row.form.decrement(row.lineIndex, Math.max(1, row.info.quantity - 1))
            }
            Part {
                id: numberPart
                objectName: "stepperNumber"
                visible: !resting.live
                x: 52
                width: 28
                height: 48
                Accessible.role: Accessible.EditableText
                Accessible.name: String(row.info.quantity)
                onClicked: quantity.edit()
            }
            Part {
                id: plusPart
                objectName: "stepperPlus"
                visible: !resting.live
                x: 84
                width: 48
                height: 48
                Accessible.name: qsTr("Increase")
                onClicked: row.form.increment(row.lineIndex, row.info.quantity + 1)
            }
        }
        Part {
            id: binPart
            objectName: "deleteLine"
            visible: !resting.live
            x: 136
            width: 48
            height: 48
            Accessible.name: "\u{1F5D1}"
            onClicked: row.form.removeLine(row.lineIndex)
        }
        // The live stepper and bin, made together over their resting
        // pictures: one loader a row rather than one a control.
        BoundLoader {
            id: live
            anchors.fill: parent
            active: resting.live
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: LiveControls { host: row as OrderLineRow } // qmllint disable unqualified
        }
    }

    // The stepper and the bin a pointer over the row makes.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component LiveControls: Item {
        id: liveRoot
        required property OrderLineRow host
        readonly property NumberStepper stepper: liveStepper
        QuantityStepper {
            id: liveStepper
            host: liveRoot.host
            width: 132
            height: 48
        }
        RestingToolButton {
            objectName: "deleteLine"
            x: 136
            width: 48
            height: 48
            text: "\u{1F5D1}"
            Material.foreground: Material.Red
            onClicked: liveRoot.host.form.removeLine(liveRoot.host.lineIndex)
        }
    }
}
