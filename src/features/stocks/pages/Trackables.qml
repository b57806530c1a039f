pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The assets of one stock, over the whole window: a search filled by typing
// or by either scanner (which sounds whether the code found anything), "Add"
// for a new asset, and per unsold asset a tap that edits it and a delete.
// Every change goes into the stock, which `stockChanged` hands back.
Popup {
    id: screen
    objectName: "trackablesScreen"

    signal stockChanged(stock record)

    function openFor(record: stock) {
        assets.stock = record
        assets.searchText = ""
        screen.open()
    }
    function scanned(code: string) {
        assets.takeScan(code)
    }
    function keep(asset: trackable) {
        assets.addTrackable(asset)
        screen.stockChanged(assets.stock)
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0

    StockAssets {
        id: assets
        onRemoved: screen.stockChanged(assets.stock)
    }

    // A child, not the contentItem: the popup's content holds ids.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ToolBar {
            Layout.fillWidth: true
            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 16
                ToolButton {
                    objectName: "trackablesBack"
                    Accessible.name: qsTr("Back")
                    contentItem: Icon {
                        name: "back"
                        color: Material.foreground
                    }
                    onClicked: screen.close()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Assets")
                    font.pixelSize: 20
                    font.bold: true
                }
                ToolButton {
                    objectName: "trackablesBarcode"
                    text: "\u2551\u2502\u2551"
                    Accessible.name: qsTr("Scan a barcode")
                    onClicked: barcodeScanner.open()
                }
                Button {
                    objectName: "trackablesAdd"
                    highlighted: true
                    text: qsTr("Add")
                    onClicked: {
                        editor.editing = false
                        editor.openWith(StockApp.newAssetOf(assets.stock), qsTr("New Asset"))
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            TextField {
                id: search
                objectName: "trackablesSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: assets.searchText
                onTextEdited: assets.searchText = search.text
            }
            ToolButton {
                objectName: "trackablesScan"
                Accessible.name: qsTr("Scan")
                contentItem: Icon {
                    name: "qr"
                    color: Themes.primary
                }
                onClicked: qrScanner.open()
            }
        }
        ListView {
            id: list
            objectName: "trackablesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: assets.shown
            delegate: ItemDelegate {
                id: row
                required property var modelData
                objectName: "trackableRow_" + row.modelData.code
                width: list.width
                readonly property bool sold: row.modelData.status === 1
                enabled: !row.sold
                background: Rectangle {
                    color: row.modelData.status !== 0 ? row.modelData.getStatusColor() : "transparent"
                    opacity: 0.25
                }
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            text: row.modelData.code
                            font.bold: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: row.modelData.identifier
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: row.modelData.description.length > 0
                            Layout.fillWidth: true
                            text: qsTr("Comment") + ":  " + row.modelData.description
                            font.pixelSize: 12
                            maximumLineCount: 10
                            wrapMode: Text.Wrap
                        }
                    }
                    ToolButton {
                        objectName: "trackableDelete_" + row.modelData.code
                        visible: !row.sold
                        text: "\u2715"
                        Accessible.name: qsTr("Delete")
                        Material.foreground: Material.Red
                        onClicked: {
                            confirm.asset = row.modelData
                            if (row.modelData.idValue > 0)
                                confirm.open()
                            else
                                assets.removeTrackable(row.modelData)
                        }
                    }
                }
                onClicked: {
                    editor.editing = true
                    editor.openWith(row.modelData, qsTr("Edit Asset"))
                }
            }
        }
    }

    TrackableFormWidget {
        id: editor
        property bool editing: false
        onSaved: asset => screen.keep(asset)
        onSavedLocally: asset => {
            screen.keep(asset)
            editor.close()
        }
        onDeleted: asset => {
            assets.removeTrackable(asset)
            editor.close()
        }
    }

    ScannerPage {
        id: qrScanner
        qrOnly: true
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => screen.scanned(code)
    }
    ScannerPage {
        id: barcodeScanner
        qrOnly: false
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => screen.scanned(code)
    }

    Dialog {
        id: confirm
        objectName: "trackablesConfirm"
        property trackable asset
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm delete")
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: lightened on the dark look
        // until they read on its dialog colour.
        Material.accent: Themes.ink(Themes.accent, confirm.Material.theme === Material.Dark)
        Label {
            text: qsTr("Are you sure to delete?")
        }
        onAccepted: assets.deleteTrackable(confirm.asset)
    }
}
