pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Purchases
import Quorvel.Records
import Quorvel.Supplies
import Quorvel.Widgets

// The supply being written: the one the supplies controller holds, or the
// one of the route's reference (a waiting mark until it comes, "Batch not
// found" when it cannot be had). Its validated purchase, chosen once; its
// lines, taken from the purchase's lines (picked or scanned), each with its
// branch, expiry date and quantity; its arrival date, reference,
// description and receipt photos; the total, "Save" (asked first) and "Add
// item". On a narrow window the lines fill the page and the details open in
// a sheet. The system back does not close the form; its arrow does, handing
// the supply back.
RecordFormPage {
    id: page
    objectName: "batchFormPage"

    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property string batchId: String(page.routeParams["batchId"] || "")
    readonly property batch current: BatchController.batch
    readonly property bool narrow: page.width <= 720
    readonly property bool linked: BatchController.hasPurchase(page.current)
    readonly property var lines: BatchController.linesOf(page.current)
    property int branchLine: -1

    function leave() {
        BatchController.closeForm(true)
        Shell.back()
    }

    Component.onCompleted: {
        BatchController.open(page.batchId, "refresh" in page.routeParams)
        BatchController.loadBranches(page.shopId)
    }

    focus: true
    Keys.onBackPressed: event => event.accepted = true

    namePrefix: "batch"
    titleText: qsTr("Supply")
    openState: BatchController.openState
    busy: BatchController.isProcessing
    saveShown: page.linked && BatchController.statusOf(page.current) < 3
    missingTitle: qsTr("Batch not found")
    missingMessage: qsTr("The batch you are trying see could not load. Please try again.")
    saveTitle: qsTr("Confirm batch")
    saveQuestion: qsTr("Are you sure you want to proceed with saving the supply?")
    bodyWidth: 1100
    bodyGap: 24
    bodySpace: 110
    onBackClicked: page.leave()
    onSaveClicked: {
        if (page.lines.length === 0)
            MessageService.showError(qsTr("Please add batch items to batch"))
        else
            page.askSave()
    }
    onSaveConfirmed: BatchController.save()

    actions: [
        ToolButton {
            objectName: "batchFormDetails"
            Accessible.name: qsTr("Details")
            visible: page.narrow
            contentItem: Icon {
                name: "person"
                color: Themes.primary
            }
            onClicked: detailsSheet.open()
        }
    ]

    body: GridLayout {
        columns: page.narrow ? 1 : 2
        columnSpacing: 20
        rowSpacing: 12

        ColumnLayout {
            objectName: "batchFormLines"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Supply Items")
                    font.bold: true
                    font.pixelSize: 20
                }
                ToolButton {
                    objectName: "batchFormScan"
                    Accessible.name: qsTr("Scan")
                    visible: BatchController.statusOf(page.current) < 1
                    contentItem: Icon {
                        name: "qr"
                        color: Themes.primary
                    }
                    onClicked: scanner.open()
                }
            }
            Repeater {
                model: page.lines.length
                delegate: BatchLineRow {
                    id: lineRow
                    Layout.fillWidth: true
                    line: BatchController.lineAt(page.current, lineRow.index)
                    record: page.current
                    onBranchAsked: i => {
                        page.branchLine = i
                        branchSheet.open()
                    }
                }
            }
            ActionsBar {
                Layout.fillWidth: true
                visible: page.narrow && BatchController.can("create")
                namePrefix: "batchFormBottom"
            }
        }

        BoundLoader {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            active: !page.narrow
            visible: active
            sourceComponent: details
        }
    }

    // The total, and while the supply has its purchase and is not validated
    // "Add item".
    component ActionsBar: ColumnLayout {
        id: bar
        required property string namePrefix
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTr("Total")
                font.bold: true
                font.pixelSize: 16
            }
            Label {
                textFormat: Text.PlainText
                objectName: bar.namePrefix + "Total"
                text: BatchController.priceText(page.current, page.current.totalAmount)
                font.bold: true
                font.pixelSize: 16
            }
        }
        Button {
            objectName: bar.namePrefix + "AddItem"
            Layout.fillWidth: true
            visible: page.linked && BatchController.statusOf(page.current) < 1
            text: qsTr("Add item")
            // The shade the light look gives, in either look: white reads on it.
            Material.background: Material.color(Material.Pink)
            Material.foreground: "white"
            onClicked: linePicker.open()
        }
    }

    Component {
        id: details
        ColumnLayout {
            spacing: 12

            ActionsBar {
                Layout.fillWidth: true
                namePrefix: "batchForm"
            }
            ItemDelegate {
                objectName: "batchFormPurchase"
                Layout.fillWidth: true
                visible: !page.linked
                text: qsTr("Select a purchase") + "\n" + qsTr("Tap here to select the purchase order of this supply")
                onClicked: purchaseChooser.open()
            }
            PurchaseShopWidget {
                objectName: "batchFormPurchaseCard"
                Layout.fillWidth: true
                visible: page.linked
                record: BatchController.purchaseOf(page.current)
                canAddSupply: false
            }
            DateFieldWidget {
                objectName: "batchFormArrival"
                Layout.fillWidth: true
                label: qsTr("Arrival Date")
                date: page.current.arrivalAtDate()
                firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                lastDate: new Date()
                onChanged: value => BatchController.setArrivalDate(value)
            }
            TextField {
                objectName: "batchFormReference"
                Layout.fillWidth: true
                placeholderText: Helpers.asText(page.current.reference)
                readOnly: BatchController.hasId(page.current)
                onTextEdited: BatchController.setReference(text)
            }
            TextArea {
                objectName: "batchFormDescription"
                Layout.fillWidth: true
                placeholderText: qsTr("Description")
                text: page.current.description
                readOnly: BatchController.statusOf(page.current) > 0
                onEditingFinished: BatchController.setDescription(text)
            }
            Label {
                text: qsTr("Batch Receipts")
                font.bold: true
            }
            PhotosManagerWidget {
                objectName: "batchFormPhotos"
                Layout.fillWidth: true
                photos: BatchController.photosOf(page.current)
                tileWidth: 180
                tileHeight: 180
                withVideos: false
                canEdit: BatchController.statusOf(page.current) <= 2 && BatchController.can("process")
                onChanged: photos => BatchController.setPhotos(photos)
            }
        }
    }

    BottomSheet {
        id: detailsSheet
        objectName: "batchDetailsSheet"
        initialChildSize: 0.9
        showTop: false
        content: details
    }
    BatchPurchaseChooser {
        id: purchaseChooser
    }

    // The linked purchase's lines; a tap takes one in (or out), unless
    // nothing is left to receive of it. The sheet stays open.
    BottomSheet {
        id: linePicker
        objectName: "batchLinePicker"
        title: qsTr("Add item")
        initialChildSize: 0.9
        content: Component {
            Column {
                Repeater {
                    model: BatchController.purchaseLinesOf(page.current)
                    delegate: ItemDelegate {
                        id: pick
                        required property purchaseProduct modelData
                        required property int index
                        objectName: "batchPurchaseLine_" + pick.index
                        width: parent ? parent.width : 0
                        enabled: BatchController.remainingOf(pick.modelData) > 0
                                 || BatchController.purchaseLineTaken(page.current, pick.modelData)
                        highlighted: BatchController.purchaseLineTaken(page.current, pick.modelData)
                        text: Helpers.asLabel(pick.modelData.getTitle() + "  (" + BatchController.remainingOf(pick.modelData) + ")")
                        onClicked: BatchController.togglePurchaseLine(pick.index)
                    }
                }
            }
        }
    }

    // The shop's branches; a tap gives the line its branch and closes.
    BottomSheet {
        id: branchSheet
        objectName: "batchBranchSheet"
        title: qsTr("Select a branch")
        initialChildSize: 0.9
        content: Component {
            Column {
                Repeater {
                    model: BatchController.branches()
                    delegate: ItemDelegate {
                        id: branch
                        required property warehouse modelData
                        required property int index
                        objectName: "batchBranch_" + branch.index
                        width: parent ? parent.width : 0
                        text: Helpers.asLabel(branch.modelData.name)
                        onClicked: {
                            BatchController.setLineBranch(page.branchLine, branch.modelData.id)
                            branchSheet.close()
                        }
                    }
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "batchScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        qrOnly: false
        lineColor: "#ff6666"
        onFinished: code => BatchController.scanLine(code)
    }
}
