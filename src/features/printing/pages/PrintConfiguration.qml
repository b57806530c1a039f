pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Printing
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The printer settings of one document group ("group" of the route): first
// a printer template is picked, then the form edits the record stored on
// this machine under the template's code. Every change is written at once.
Page {
    id: page
    objectName: "printConfiguration"

    property var params: ({})
    readonly property string group: String(page.params.group ?? "")

    PrintConfigurationModel {
        id: settings
        objectName: "printConfigurationModel"
        group: page.group
    }

    // After the first frame: the page does not wait for the templates.
    Timer {
        interval: 0
        running: true
        onTriggered: settings.start()
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "printConfigurationBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Router.back()
            }
            HeadingLarge {
                objectName: "printConfigurationTitle"
                text: settings.title
                Layout.fillWidth: true
            }
            LoadingWidget {
                visible: settings.templatesLoading
            }
            BottomWidget {
                id: templateChip
                objectName: "templateChip"
                initialSize: 0.8
                sheet: templateSheet
                ChipLabel {
                    text: qsTr("Template")
                }
            }
            Item {
                implicitWidth: 16
            }
        }
    }

    Component {
        id: templateSheet
        TemplatePicker {
            id: bodyRoot
            model: settings
            width: parent ? parent.width : page.width
            listHeight: page.height * 0.7
            onPicked: (code) => {
                settings.choose(code)
                templateChip.close()
            }
        }
    }

    DismissKeyboard {
        anchors.fill: parent

        LoadingWidget {
            objectName: "printConfigurationLoading"
            anchors.centerIn: parent
            visible: settings.loading
        }
        ResponsiveLayout {
            anchors.fill: parent
            visible: !settings.loading
            phoneWidget: smallBody
            tabletWidget: smallBody
            desktopWidget: smallBody
        }
    }

    Component {
        id: smallBody
        BoundLoader {
            sourceComponent: settings.chosen ? form : picker
        }
    }

    Component {
        id: picker
        ScrollView {
            id: bodyRoot1
            contentWidth: availableWidth
            TemplatePicker {
                model: settings
                x: 8
                y: 8
                width: parent ? parent.width - 16 : page.width - 16
                listHeight: page.height * 0.7
                onPicked: (code) => settings.choose(code)
            }
        }
    }

    Component {
        id: form
        ScrollView {
            id: scroll
            objectName: "printConfigurationForm"
            contentWidth: availableWidth
            ColumnLayout {
                x: 8
                width: scroll.availableWidth - 16
                spacing: 0

                // Connection and paper.
                PrinterChoiceRow {
                    label: qsTr("Printer source")
                    choices: ["USB", "NETWORK", "BLUETOOTH"]
                    current: settings.printer.modeName
                    onChosen: (choice) => settings.setChoice("mode", choice)
                    Layout.fillWidth: true
                }
                PrinterChoiceRow {
                    label: qsTr("Printer type")
                    choices: ["POS", "OFFICE"]
                    current: settings.printer.type
                    onChosen: (choice) => settings.setChoice("type", choice)
                    Layout.fillWidth: true
                }
                PrinterChoiceRow {
                    label: qsTr("Paper size")
                    choices: ["mm58", "mm72", "mm80", "a5", "a4", "a3", "letter"]
                    current: settings.printer.size
                    onChosen: (choice) => settings.setChoice("size", choice)
                    Layout.fillWidth: true
                }
                PrinterChoiceRow {
                    label: qsTr("Text size")
                    choices: ["1", "2", "3", "4", "5", "6", "7", "8"]
                    current: settings.printer.textSize
                    onChosen: (choice) => settings.setChoice("textSize", choice)
                    Layout.fillWidth: true
                }
                Item { implicitHeight: 10 }

                // The connection of the chosen source.
                ItemDelegate {
                    objectName: "bluetoothTile"
                    visible: settings.printer.modeName === "BLUETOOTH"
                    Layout.fillWidth: true
                    text: qsTr("Select a bluetooth printer")
                    contentItem: RowLayout {
                        Column {
                            Layout.fillWidth: true
                            Label {
                                text: qsTr("Select a bluetooth printer")
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: settings.printer.bluetoothName
                                    + (settings.printer.bluetoothAddress !== "" ? "(" + settings.printer.bluetoothAddress + ")" : "")
                                opacity: 0.7
                            }
                        }
                        Icon {
                            name: "forward"
                            color: Material.foreground
                        }
                    }
                    onClicked: bluetoothSheet.open()
                }
                PrinterTextField {
                    visible: settings.printer.modeName === "USB"
                    model: settings
                    key: "printerName"
                    label: qsTr("Printer Name")
                    Layout.fillWidth: true
                }
                // The machine's own print queues, to pick from.
                Label {
                    visible: settings.printer.modeName === "USB" && settings.systemPrinters.length > 0
                    text: qsTr("Printers of this machine")
                    font.bold: true
                    Layout.topMargin: 8
                }
                Repeater {
                    model: settings.printer.modeName === "USB" ? settings.systemPrinters : []
                    delegate: ItemDelegate {
                        id: delegateRoot
                        required property string modelData
                        objectName: "systemPrinter_" + modelData
                        text: Helpers.asLabel(modelData)
                        // Read again as each pick loads the fields anew.
                        highlighted: settings.revision >= 0 && settings.fieldText("printerName") === modelData
                        Layout.fillWidth: true
                        onClicked: settings.chooseSystemPrinter(modelData)
                    }
                }
                RowLayout {
                    objectName: "networkRow"
                    visible: settings.printer.modeName === "NETWORK"
                    spacing: 4
                    Layout.fillWidth: true
                    PrinterTextField {
                        model: settings
                        key: "printerAddress"
                        label: qsTr("Printer Address")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                    }
                    PrinterTextField {
                        model: settings
                        key: "printerPort"
                        label: qsTr("Port")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                Item { implicitHeight: 20 }

                // What receipts show.
                Repeater {
                    model: settings.receiptSwitches
                    delegate: SwitchDelegate {
                        id: delegateRoot1
                        required property var modelData
                        objectName: "switch_" + modelData.key
                        text: qsTr(modelData.label)
                        checked: settings.printer.code !== "" && settings.flag(modelData.key)
                        onToggled: settings.setFlag(modelData.key, checked)
                        Layout.fillWidth: true
                    }
                }
                Repeater {
                    model: settings.receiptGroup ? [
                        { label: "Receipt shop name", key: "shopName", lines: 1 },
                        { label: "Receipt shop slogan", key: "shopSlogan", lines: 1 },
                        { label: "Receipt shop address", key: "shopAddress", lines: 2 },
                        { label: "Receipt shop contacts", key: "shopPhone", lines: 2 },
                        { label: "Receipt currency code", key: "currency", lines: 1 },
                        { label: "Receipt header notes", key: "headerNotes", lines: 2 },
                        { label: "Receipt footer notes", key: "footerNotes", lines: 2 }
                    ] : []
                    delegate: Column {
                        id: receiptField
                        required property var modelData
                        Layout.fillWidth: true
                        topPadding: 10
                        HeadingMedium {
                            text: qsTr(receiptField.modelData.label)
                        }
                        PrinterTextField {
                            width: parent.width
                            model: settings
                            key: receiptField.modelData.key
                            label: qsTr(receiptField.modelData.label)
                            caption: false
                            lines: receiptField.modelData.lines
                        }
                    }
                }
                Repeater {
                    model: settings.labelGroup ? [
                        { label: "Show Stock title", key: "showStockTitle" },
                        { label: "Show Stock code Barcode", key: "showCodeBarcode" },
                        { label: "Show Stock SKU Barcode", key: "showSKUBarcode" }
                    ] : []
                    delegate: SwitchDelegate {
                        id: delegateRoot2
                        required property var modelData
                        objectName: "switch_" + modelData.key
                        text: qsTr(modelData.label)
                        checked: settings.printer.code !== "" && settings.flag(modelData.key)
                        onToggled: settings.setFlag(modelData.key, checked)
                        Layout.fillWidth: true
                    }
                }
                Repeater {
                    model: settings.receiptGroup ? [
                        { label: "Receipt template", key: "template" },
                        { label: "Receipt logo", key: "logo" },
                        { label: "Receipt header template", key: "headerTemplate" },
                        { label: "Receipt footer template", key: "footerTemplate" }
                    ] : []
                    delegate: PrinterImageTile {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        label: qsTr(modelData.label)
                        path: modelData.key === "template" ? settings.printer.templatePath
                            : modelData.key === "logo" ? settings.printer.logo
                            : modelData.key === "headerTemplate" ? settings.printer.headerTemplate
                            : settings.printer.footerTemplate
                        onPicked: (path) => settings.setImage(modelData.key, path)
                        onRemoved: settings.setImage(modelData.key, "")
                    }
                }

                // The page layout of the PDF documents.
                Item { implicitHeight: 20 }
                HeadingMedium {
                    text: qsTr("Page Configuration")
                }
                Repeater {
                    model: [
                        [["Background Color", "pageColor"], ["Text Color", "bodyColor"], ["Font Size", "bodySize"], ["Invoice Color", "invoiceLabelColor"]],
                        [["H1 Color", "h1Color"], ["H2 Color", "h2Color"], ["H3 Color", "h3Color"], ["Name Color", "customerNameColor"]],
                        [["H1 Size", "h1Size"], ["H2 Size", "h2Size"], ["H3 Size", "h3Size"], ["Invoice Size", "invoiceLabelSize"]],
                        [["Page Height", "pageHeight"], ["Logo width", "shopLogoWidth"], ["Header height", "headerHeight"], ["Footer height", "footerHeight"]]
                    ]
                    delegate: fieldRow
                }
                Repeater {
                    model: [
                        ["Page Margins", "margin"],
                        ["Page Paddings", "padding"],
                        ["Logo Position", "shopLogoContainer"],
                        ["Shop name Position", "shopNameContainer"],
                        ["Invoice Position", "invoiceLabelContainer"],
                        ["Reference Position", "orderReferenceContainer"]
                    ]
                    delegate: Column {
                        id: sides
                        required property var modelData
                        Layout.fillWidth: true
                        topPadding: 10
                        spacing: 4
                        HeadingMedium {
                            text: qsTr(sides.modelData[0])
                        }
                        Repeater {
                            model: [[["Left", sides.modelData[1] + "Left"], ["Right", sides.modelData[1] + "Right"],
                                ["Top", sides.modelData[1] + "Top"], ["Bottom", sides.modelData[1] + "Bottom"]]]
                            delegate: fieldRow
                        }
                    }
                }
                Item { implicitHeight: 10 }
                HeadingMedium {
                    text: qsTr("Table Configuration")
                }
                Repeater {
                    model: [
                        [["Background Color", "tableHeaderBGColor"], ["Header Color", "tableHeaderColor"], ["Body Color", "tableCellColor"]],
                        [["Border Color", "tableBorderColor"], ["Stripe Color", "stripeColor"], ["Items per page", "itemsPerPage"], ["Total Size", "tableTotalSize"]]
                    ]
                    delegate: fieldRow
                }
                Item { implicitHeight: 10 }
                Repeater {
                    model: [["Show header", "showTableHeader"], ["Show border", "showTableBorder"],
                        ["Show Products", "showProducts"], ["Show Product Details", "showProductDetails"]]
                    delegate: SwitchDelegate {
                        id: delegateRoot3
                        required property var modelData
                        objectName: "switch_" + modelData[1]
                        text: qsTr(modelData[0])
                        checked: settings.printer.code !== "" && settings.flag(modelData[1])
                        onToggled: settings.setFlag(modelData[1], checked)
                        Layout.fillWidth: true
                    }
                }

                // A print controller paired by its code.
                ItemDelegate {
                    objectName: "scanTile"
                    Accessible.name: qsTr("Scan a printer controller device code")
                    Layout.fillWidth: true
                    onClicked: scanner.open()
                    contentItem: RowLayout {
                        Icon {
                            name: "qr"
                            color: Material.foreground
                        }
                        Column {
                            Layout.fillWidth: true
                            Label {
                                text: qsTr("Scan a printer controller device code")
                            }
                            Label {
                                text: qsTr("Tap to scan code")
                                opacity: 0.7
                            }
                        }
                        Button {
                            objectName: "removePrinterCode"
                            visible: settings.printer.printerCode !== ""
                            text: qsTr("Remove")
                            flat: true
                            Material.foreground: Material.color(Material.Red)
                            onClicked: settings.removePrinterCode()
                        }
                    }
                }
                Item { implicitHeight: 10 }
                HeadingMedium {
                    text: qsTr("Printer code")
                }
                PrinterTextField {
                    model: settings
                    key: "printerCode"
                    label: qsTr("Enter printer code here")
                    caption: false
                    lines: 3
                    Layout.fillWidth: true
                }
                Item { implicitHeight: 24 }
            }
        }
    }

    // A row of equal text fields, 4 apart, 10 under the row before.
    Component {
        id: fieldRow
        RowLayout {
            id: fields
            required property var modelData
            width: parent ? parent.width : 0
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 4
            Repeater {
                model: fields.modelData
                delegate: PrinterTextField {
                    required property var modelData
                    model: settings
                    key: modelData[1]
                    label: qsTr(modelData[0])
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }

    BottomSheet {
        id: bluetoothSheet
        objectName: "bluetoothSheet"
        // Escape reaches a popup only while it holds the focus.
        focus: true
        showTop: false
        initialChildSize: 0.5
        // Discovery runs only while the sheet is open.
        content: bluetoothSheet.visible ? bluetoothPicker : null
    }

    Component {
        id: bluetoothPicker
        BluetoothPrinterPicker {
            width: parent ? parent.width : page.width
            onPicked: (address, name) => {
                settings.chooseBluetooth(address, name)
                bluetoothSheet.close()
            }
        }
    }

    ScannerPage {
        id: scanner
        onFinished: (code) => settings.scanned(code)
    }
}
