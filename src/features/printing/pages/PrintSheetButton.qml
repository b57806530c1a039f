pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Printing
import Quorvel.Widgets

// The print button of one document, an order or a delivery (its print
// sheet model says which): a tap lists the printers of the document's
// group; a tap on a printer prints at once (the PDF invoice or slip on an
// office printer, the receipt or label on any other). Roll-paper PDF
// printers offer the font size and the page height.
Item {
    id: button

    required property PrintOrderModel printing
    // Shown in place of the print icon when given.
    property Component trigger: null

    readonly property PrintOrderModel model: button.printing

    implicitWidth: Math.max(40, triggerLoader.implicitWidth)
    implicitHeight: Math.max(40, triggerLoader.implicitHeight)

    // A Bluetooth printer without a device asks for one here.
    BluetoothPromptHost {
        owner: button.printing
    }

    BoundLoader {
        id: triggerLoader
        anchors.centerIn: parent
        sourceComponent: button.trigger !== null ? button.trigger : printIcon
    }
    Component {
        id: printIcon
        Label {
            text: "\u{1F5A8}"
            font.pixelSize: 24
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Print")
    TapHandler {
        onTapped: button.open()
    }

    function open() {
        button.printing.load()
        sheet.open()
    }

    BottomSheet {
        id: sheet
        objectName: "printSheet"
        // Escape reaches a popup only while it holds the focus.
        focus: true
        showTop: false
        initialChildSize: 0.8
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    TextField {
                        id: search
                        objectName: "printerSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                    }
                    ToolButton {
                        text: "\u2699"
                        Accessible.name: qsTr("Printer settings")
                        onClicked: {
                            sheet.close()
                            Router.to("/printer_settings/" + button.printing.group)
                        }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 5
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: button.printing.rows
                        delegate: ItemDelegate {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "printer_" + row.modelData.code
                            // Read, not drawn: the content item draws the name.
                            text: row.modelData.name
                            visible: search.text === "" || row.modelData.name.toLowerCase().indexOf(search.text.toLowerCase()) >= 0
                            width: parent ? parent.width : 0
                            onClicked: button.printing.print(row.index)
                            contentItem: RowLayout {
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Label { textFormat: Text.PlainText; text: row.modelData.name; font.bold: true }
                                    RowLayout {
                                        visible: button.printing.showsSizes(row.index)
                                        spacing: 10
                                        TextField {
                                            objectName: "fontSizeField"
                                            Layout.preferredWidth: 100
                                            placeholderText: qsTr("Font Size")
                                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                                            text: String(button.printing.bodySizeOf(row.index))
                                            onTextEdited: button.printing.setFontSizeText(row.index, text)
                                        }
                                        TextField {
                                            objectName: "pageHeightField"
                                            Layout.preferredWidth: 100
                                            placeholderText: qsTr("Page Height")
                                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                                            text: String(button.printing.pageHeightOf(row.index))
                                            onTextEdited: button.printing.setPageHeightText(row.index, text)
                                        }
                                    }
                                }
                                Label {
                                    text: "\u{1F5A8}"
                                    font.pixelSize: 32
                                }
                            }
                        }
                    }
                }
                Button {
                    objectName: "printersLoadMore"
                    visible: button.printing.canLoadMore
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Load more")
                    onClicked: button.printing.loadMore()
                }
            }
        }
    }
}
