pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Widgets

// Loads many products at once from a spreadsheet: the file is uploaded, the
// person says which column holds which field, which columns are features,
// attributes and variant-forming columns and which branch receives the
// stock, and submits. The server reads the file and answers with totals, or
// with the errors it found, which show above the choices.
Page {
    id: page
    objectName: "importProductsPage"

    property var params: ({})

    readonly property var oneColumn: [
        { key: "name", title: qsTr("Name Column"), unset: qsTr("Please select the name column") },
        { key: "description", title: qsTr("Description Column"), unset: qsTr("Please select the description column") },
        { key: "price", title: qsTr("Price column"), unset: qsTr("Please select the price column") },
        { key: "stock", title: qsTr("Stock column"), unset: qsTr("Please select the stock column") },
        { key: "sku", title: qsTr("SKU column"), unset: qsTr("Please select the SKU column") },
        { key: "code", title: qsTr("Code column"), unset: qsTr("Please select the code column") },
        { key: "asset_code", title: qsTr("Asset code column"), unset: qsTr("Please select the asset code column") },
        { key: "asset_serial", title: qsTr("Asset serial number column"), unset: qsTr("Please select the asset serial number column") }
    ]
    readonly property var severalColumns: [
        { key: "features", title: qsTr("Features columns"), unset: qsTr("Please select the columns that are product features") },
        { key: "attributes", title: qsTr("Attributes columns"), unset: qsTr("Please select the columns that are product attributes") },
        { key: "variants", title: qsTr("Variants columns"), unset: qsTr("Please select the columns that combine to make unique product variants") }
    ]

    ImportProducts {
        id: importing
        objectName: "importProducts"
        shopId: String(page.params.shopId || "")
        onConfirmRequested: confirmation.open()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "importBack"
                text: "‹ " + qsTr("Products")
                onClicked: Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Import products")
                font.bold: true
                font.pixelSize: 20
                elide: Text.ElideRight
            }
        }
    }

    // The body: the choices while mapping, the totals once imported.
    Flickable {
        id: body
        anchors.fill: parent
        anchors.bottomMargin: panel.height
        contentHeight: column.implicitHeight + 24
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(body.width - 24, 720)
            x: (body.width - width) / 2
            y: 12
            spacing: 0

            // What the server found wrong with the file the last time.
            Frame {
                objectName: "importErrors"
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                visible: importing.errors.length > 0
                background: Rectangle { color: Qt.rgba(0.9, 0.2, 0.2, 0.12); radius: 6; border.color: "#c62828" }
                ColumnLayout {
                    width: parent.width
                    Label {
                        textFormat: Text.PlainText
                        objectName: "importErrorCount"
                        text: qsTr("Errors found in the file") + " (" + importing.errorCount + ")"
                        font.bold: true
                        color: "#c62828"
                    }
                    // The first errors the reply kept, in a list of their
                    // own: only the rows in sight are made.
                    ListView {
                        id: errorList
                        objectName: "importErrorList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight, 320)
                        clip: true
                        model: importing.errors
                        delegate: Label {
                            textFormat: Text.PlainText
                            required property string modelData
                            width: errorList.width
                            text: modelData
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "mappingList"
                Layout.fillWidth: true
                visible: importing.hasFile && !importing.done
                spacing: 0

                ItemDelegate {
                    objectName: "entry_branch"
                    Layout.fillWidth: true
                    contentItem: Column {
                        Label { text: qsTr("Branch"); font.bold: true }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "subtitle_branch"
                            text: importing.hasBranch ? importing.branchName : qsTr("Please select a branch for the stocks")
                            opacity: 0.7
                        }
                    }
                    onClicked: branchSheet.open()
                }
                MenuSeparator { Layout.fillWidth: true }

                Repeater {
                    model: page.oneColumn
                    delegate: ColumnLayout {
                        id: entry
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        ItemDelegate {
                            objectName: "entry_" + entry.modelData.key
                            Layout.fillWidth: true
                            contentItem: Column {
                                Label { textFormat: Text.PlainText; text: entry.modelData.title; font.bold: true }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "subtitle_" + entry.modelData.key
                                    text: importing.revision >= 0 && importing.chosen(entry.modelData.key) !== ""
                                          ? importing.chosen(entry.modelData.key) : entry.modelData.unset
                                    opacity: 0.7
                                    width: parent.width
                                    elide: Text.ElideRight
                                }
                            }
                            onClicked: {
                                columnSheet.key = entry.modelData.key
                                columnSheet.open()
                            }
                        }
                        MenuSeparator { Layout.fillWidth: true }
                    }
                }

                // The several-column entries open in place.
                Repeater {
                    model: page.severalColumns
                    delegate: ColumnLayout {
                        id: several
                        required property var modelData
                        property bool expanded: false
                        Layout.fillWidth: true
                        spacing: 0
                        ItemDelegate {
                            objectName: "entry_" + several.modelData.key
                            Layout.fillWidth: true
                            contentItem: Column {
                                Label { textFormat: Text.PlainText; text: several.modelData.title; font.bold: true }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "subtitle_" + several.modelData.key
                                    text: importing.revision >= 0 && importing.chosen(several.modelData.key) !== ""
                                          ? importing.chosen(several.modelData.key) : several.modelData.unset
                                    opacity: 0.7
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                }
                            }
                            onClicked: several.expanded = !several.expanded
                        }
                        Flow {
                            Layout.fillWidth: true
                            Layout.margins: 8
                            visible: several.expanded
                            spacing: 6
                            Repeater {
                                model: importing.headers
                                delegate: Button {
                                    required property int index
                                    required property string modelData
                                    objectName: "chip_" + several.modelData.key + "_" + index
                                    text: modelData
                                    checkable: true
                                    checked: importing.revision >= 0 && importing.columns(several.modelData.key).indexOf(index) >= 0
                                    flat: !checked
                                    onClicked: importing.toggleColumn(several.modelData.key, index)
                                }
                            }
                        }
                        MenuSeparator { Layout.fillWidth: true }
                    }
                }
            }

            // The totals of the accepted import.
            GridLayout {
                objectName: "importTotals"
                Layout.fillWidth: true
                visible: importing.hasFile && importing.done
                columns: 2
                rowSpacing: 16
                Repeater {
                    model: [
                        { name: "total", label: qsTr("Total Rows"), value: importing.total },
                        { name: "totalSuccess", label: qsTr("Total Imported"), value: importing.totalSuccess },
                        { name: "totalFailed", label: qsTr("Total Failed"), value: importing.totalFailed },
                        { name: "totalStocks", label: qsTr("Total Stocks"), value: importing.totalStocks }
                    ]
                    delegate: Column {
                        id: figure
                        required property var modelData
                        Layout.fillWidth: true
                        Label { textFormat: Text.PlainText; text: figure.modelData.label }
                        Label { textFormat: Text.PlainText; objectName: figure.modelData.name; text: figure.modelData.value; font.bold: true; font.pixelSize: 22 }
                    }
                }
            }
        }
    }

    // The bottom panel.
    Pane {
        id: panel
        objectName: "importPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        padding: 12

        ColumnLayout {
            width: Math.min(parent.width, 720)
            x: (parent.width - width) / 2

            ProgressBar {
                objectName: "importProgress"
                Layout.fillWidth: true
                visible: importing.busy
                indeterminate: importing.progress <= 0
                value: importing.progress
            }

            RowLayout {
                Layout.fillWidth: true
                visible: !importing.hasFile
                Button {
                    objectName: "categoriesLink"
                    Layout.fillWidth: true
                    text: qsTr("Categories")
                    flat: true
                    onClicked: Helpers.openLink(importing.categoriesLink(), true, true)
                }
                Button {
                    objectName: "attributesLink"
                    Layout.fillWidth: true
                    text: qsTr("Attributes")
                    flat: true
                    onClicked: Helpers.openLink(importing.attributesLink(), true, true)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: !importing.hasFile
                DownloadWidget {
                    Layout.fillWidth: true
                    Layout.preferredHeight: variantsSample.implicitHeight
                    url: importing.variantsSampleUrl
                    Label { id: variantsSample; objectName: "variantsSample"; text: "⤓ " + qsTr("Download Variant File"); padding: 8 }
                }
                DownloadWidget {
                    Layout.fillWidth: true
                    Layout.preferredHeight: featuresSample.implicitHeight
                    url: importing.featuresSampleUrl
                    Label { id: featuresSample; objectName: "featuresSample"; text: "⤓ " + qsTr("Download Features File"); padding: 8 }
                }
            }
            MenuSeparator { Layout.fillWidth: true; visible: !importing.hasFile }
            Button {
                objectName: "uploadFile"
                Layout.fillWidth: true
                visible: !importing.hasFile
                enabled: !importing.busy
                highlighted: true
                text: qsTr("Upload File")
                onClicked: picker.open()
            }
            RowLayout {
                Layout.fillWidth: true
                visible: importing.hasFile
                Button {
                    objectName: "resetImport"
                    Layout.fillWidth: true
                    text: qsTr("Reset")
                    onClicked: importing.reset()
                }
                Button {
                    objectName: "submitImport"
                    Layout.fillWidth: true
                    visible: !importing.done
                    enabled: !importing.busy
                    highlighted: true
                    text: qsTr("Submit")
                    onClicked: importing.send()
                }
            }
        }
    }

    FileDialog {
        id: picker
        nameFilters: ["CSV, XLS, XLSX (*.csv *.xls *.xlsx)"]
        onAccepted: importing.uploadPicked(ImageTools.localPath(selectedFile))
        onRejected: importing.uploadPicked("")
    }

    // One chip per column; a tap maps the field, a tap on its chip clears it.
    Popup {
        id: columnSheet
        objectName: "columnSheet"
        property string key: ""
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 390
        height: parent ? parent.height * 0.7 : 500
        y: parent ? parent.height - height : 0
        padding: 16
        Flickable {
            anchors.fill: parent
            contentHeight: chips.implicitHeight
            clip: true
            Flow {
                id: chips
                width: parent.width
                spacing: 6
                Repeater {
                    model: importing.headers
                    delegate: Button {
                        required property int index
                        required property string modelData
                        objectName: "columnChip_" + index
                        text: modelData
                        checkable: true
                        checked: importing.revision >= 0 && importing.column(columnSheet.key) === index
                        flat: !checked
                        onClicked: {
                            const key = columnSheet.key
                            columnSheet.close()
                            importing.chooseColumn(key, index)
                        }
                    }
                }
            }
        }
    }

    // The branches the data hub holds for the shop, searched by name.
    Popup {
        id: branchSheet
        objectName: "branchSheet"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 390
        height: parent ? parent.height * 0.7 : 500
        y: parent ? parent.height - height : 0
        padding: 16
        onOpened: branchSearch.text = ""
        ColumnLayout {
            anchors.fill: parent
            TextField {
                id: branchSearch
                objectName: "branchSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: branchSheet.visible ? importing.branches(branchSearch.text) : []
                delegate: ItemDelegate {
                    id: branchRow
                    required property int index
                    required property var modelData
                    objectName: "branch_" + index
                    width: ListView.view.width
                    highlighted: branchRow.modelData.chosen
                    contentItem: RowLayout {
                        Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: branchRow.modelData.name; elide: Text.ElideRight }
                        Label { textFormat: Text.PlainText; text: branchRow.modelData.code; opacity: 0.7 }
                    }
                    onClicked: {
                        const search = branchSearch.text
                        const chosen = index
                        branchSheet.close()
                        importing.chooseBranch(search, chosen)
                    }
                }
            }
        }
    }

    Dialog {
        id: confirmation
        objectName: "importConfirm"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label { text: qsTr("Are you sure to submit the import?") }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 8
            spacing: 8
            Button {
                objectName: "importConfirmButton"
                text: qsTr("Confirm")
                onClicked: {
                    confirmation.close()
                    importing.confirm()
                }
            }
            Button { text: qsTr("Cancel"); flat: true; onClicked: confirmation.close() }
        }
    }
}
