import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The sheets of an order line's row, made at the row's first tap on its
// picture, its branch or its assets: each sheet is made when it opens and
// goes when it closes.
Item {
    id: sheets

    // The row's line: its editor, its place, the line and the order's status.
    required property OrderLineEdits edits
    required property int lineIndex
    required property var line
    required property int status

    function openStocks() {
        stockSheet.open()
    }
    function openAssets() {
        assetSheet.open()
    }

    // The stock of the line's item in every branch; a branch with stock
    // left can be chosen.
    BoundLoader {
        id: stockSheet
        active: false
        function open() {
            stockSheet.active = true
        }
        function close() {
            const sheet = stockSheet.item as BottomSheet
            if (sheet)
                sheet.close()
        }
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: BottomSheet {
            id: stockSheetBody
            objectName: "lineStockSheet"
            showTop: false
            initialChildSize: 0.9
            Component.onCompleted: stockSheetBody.open()
            onClosed: stockSheet.active = false // qmllint disable unqualified
            // A branch chosen closes it: the line then holds that branch's
            // stock, or the row is made anew for it, and the sheet goes with
            // the old one.
            readonly property real heldStock: sheets.line.stockId // qmllint disable unqualified
            onHeldStockChanged: stockSheetBody.close()
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            content: Component {
                BoundLoader {
                    width: parent ? parent.width : 0
                    active: stockSheetBody.visible // qmllint disable unqualified
                    sourceComponent: stockPicker // qmllint disable unqualified
                }
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: stockPicker
        SelectTilesWidget {
            id: bodyRoot
            objectName: "lineStockPicker"
            kind: "stock"
            items: sheets.edits.stocksOf(sheets.lineIndex) // qmllint disable unqualified
            // A stock matches on its branch's code.
            matchOn: ["warehouseCode"]
            listHeight: sheets.Window.height * 0.7 // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            itemBuilder: Component {
                ItemDelegate {
                    id: choice
                    required property stock record
                    required property int index
                    property bool selected: false
                    readonly property orderStockFigures figures: sheets.edits.pickerRowOf(record) // qmllint disable unqualified
                    objectName: "lineStock_" + record.warehouseCode
                    width: parent ? parent.width : 0
                    highlighted: sheets.edits.rows.length >= 0 && sheets.edits.isLineBranch(sheets.lineIndex, record) // qmllint disable unqualified
                    enabled: figures.level > 0
                    Material.foreground: highlighted ? Material.color(Material.Blue) : undefined
                    contentItem: ColumnLayout {
                        spacing: 2
                        Label { textFormat: Text.PlainText; text: choice.figures.title; font.bold: true }
                        Label { textFormat: Text.PlainText; text: qsTr("Level:") + " " + choice.figures.level }
                    }
                    // The branch the line holds already only closes the sheet.
                    onClicked: {
                        if (record.id === sheets.line.stockId) // qmllint disable unqualified
                            stockSheet.close()
                        else
                            sheets.edits.chooseStock(sheets.lineIndex, record)
                    }
                }
            }
        }
    }

    // The assets of the line (a closed order) or of its stock; a tap puts
    // one in or out of the line.
    BoundLoader {
        id: assetSheet
        active: false
        function open() {
            assetSheet.active = true
        }
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: BottomSheet {
            id: assetSheetBody
            objectName: "lineAssetSheet"
            showTop: false
            initialChildSize: 0.9
            Component.onCompleted: assetSheetBody.open()
            onClosed: assetSheet.active = false // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            content: Component {
                BoundLoader {
                    width: parent ? parent.width : 0
                    active: assetSheetBody.visible // qmllint disable unqualified
                    sourceComponent: assetPicker // qmllint disable unqualified
                }
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: assetPicker
        SelectTilesWidget {
            id: bodyRoot1
            objectName: "lineAssetPicker"
            kind: "trackable"
            items: sheets.edits.assetsOf(sheets.lineIndex) // qmllint disable unqualified
            canScan: sheets.status < OrderStatus.Sent // qmllint disable unqualified
            listHeight: sheets.Window.height * 0.7 // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            itemBuilder: Component {
                ItemDelegate {
                    id: asset
                    required property var record
                    required property int index
                    property bool selected: false
                    objectName: "lineAsset_" + record.code
                    width: parent ? parent.width : 0
                    highlighted: sheets.edits.rows.length >= 0 && sheets.edits.holdsAsset(sheets.lineIndex, record.code) // qmllint disable unqualified
                    enabled: record.status !== TrackableStatus.Sold
                    Material.foreground: highlighted ? Material.color(Material.Blue) : undefined
                    contentItem: ColumnLayout {
                        spacing: 2
                        Label { textFormat: Text.PlainText; text: asset.record.code; font.bold: true }
                        Label { textFormat: Text.PlainText; text: asset.record.identifier }
                    }
                    onClicked: sheets.edits.toggleAsset(sheets.lineIndex, record) // qmllint disable unqualified
                }
            }
        }
    }
}
