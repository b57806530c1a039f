pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Purchases
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

// The purchase being written, the one the purchases controller holds (its
// opener made it current; the route's id is not read): its lines, found by
// the line search, edited in place, taken from the shop's offers and their
// variants or typed in; its supplier, chosen or typed; its dates, reference,
// description and receipt photos; the total, "Save" (asked first) and "Add
// item" while it is not validated. On a narrow window the lines fill the
// page and the details open in a sheet. The system back does not close the
// form; its arrow does, handing the purchase back.
RecordFormPage {
    id: page
    objectName: "purchaseFormPage"

    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property purchase current: PurchaseController.purchase
    readonly property bool narrow: page.width <= 720
    readonly property bool editable: PurchaseController.statusOf(page.current) < 1
    readonly property var shownLines: PurchaseController.visibleLines(page.current)

    function leave() {
        PurchaseController.closeForm(true)
        Shell.back()
    }

    focus: true
    Keys.onBackPressed: event => event.accepted = true

    namePrefix: "purchase"
    titleText: qsTr("Purchase")
    busy: PurchaseController.busy
    saveShown: page.editable
    saveTitle: qsTr("Confirm purchase")
    saveQuestion: Translator.fillText(qsTr("Do you want to proceed with your purchase of @amount?"),
                                      { "amount": PurchaseController.priceText(page.current, page.current.totalAmount) })
    bodyWidth: 1100
    bodyGap: 24
    bodySpace: 110
    onBackClicked: page.leave()
    onSaveClicked: {
        if (PurchaseController.linesOf(page.current).length === 0)
            MessageService.showError(qsTr("Please add purchase items to purchase"))
        else
            page.askSave()
    }
    onSaveConfirmed: PurchaseController.save()

    actions: [
        Button {
            objectName: "purchaseFormAdd"
            visible: PurchaseController.serverIdOf(page.current) > 0 && PurchaseController.can("create")
            highlighted: true
            text: qsTr("Add")
            onClicked: PurchaseController.newPurchase()
        },
        ToolButton {
            objectName: "purchaseFormDetails"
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
            objectName: "purchaseFormLines"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 8

            TextField {
                objectName: "purchaseFormSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: PurchaseController.lineSearch
                onTextEdited: PurchaseController.lineSearch = text
            }
            Repeater {
                model: page.shownLines.length
                delegate: BoundLoader {
                    id: slot
                    required property int index
                    readonly property int lineIndex: Number(page.shownLines[slot.index])
                    readonly property purchaseProduct line: PurchaseController.lineAt(page.current, slot.lineIndex)
                    Layout.fillWidth: true
                    sourceComponent: PurchaseController.isFreeLine(slot.line) ? freeRow : catalogueRow
                    Component {
                        id: freeRow
                        PurchaseProductEmptyWidget {
                            index: slot.lineIndex
                            line: slot.line
                            record: page.current
                        }
                    }
                    Component {
                        id: catalogueRow
                        PurchaseLineRow {
                            index: slot.lineIndex
                            line: slot.line
                            record: page.current
                        }
                    }
                }
            }
            Button {
                objectName: "purchaseFormNewItem"
                visible: page.editable
                highlighted: true
                text: qsTr("Add new item")
                onClicked: PurchaseController.addFreeLine()
            }
            ActionsBar {
                Layout.fillWidth: true
                visible: page.narrow && PurchaseController.can("create")
                namePrefix: "purchaseFormBottom"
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

    // The total, and while the purchase is not validated "Add item".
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
            }
            Label {
                textFormat: Text.PlainText
                objectName: bar.namePrefix + "Total"
                text: PurchaseController.priceText(page.current, page.current.totalAmount)
                font.bold: true
            }
        }
        Button {
            objectName: bar.namePrefix + "AddItem"
            Layout.fillWidth: true
            visible: page.editable
            text: qsTr("Add item")
            // The shade the light look gives, in either look: white reads on it.
            Material.background: Material.color(Material.Pink)
            Material.foreground: "white"
            onClicked: offerPicker.open()
        }
    }

    // A section whose body shows once its header is tapped.
    component Section: ColumnLayout {
        id: section
        required property string namePrefix
        property string title: ""
        property string subtitle: ""
        property bool open: false
        default property alias content: inner.data
        spacing: 6
        ItemDelegate {
            objectName: section.namePrefix
            Layout.fillWidth: true
            text: Helpers.asLabel(section.title + "\n" + section.subtitle)
            onClicked: section.open = !section.open
        }
        ColumnLayout {
            id: inner
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: section.open
            spacing: 12
        }
    }

    Component {
        id: details
        ColumnLayout {
            spacing: 12

            ActionsBar {
                Layout.fillWidth: true
                namePrefix: "purchaseForm"
            }

            // The supplier: chosen in the sheet, removed with "Remove".
            ItemDelegate {
                objectName: "purchaseFormSupplier"
                Layout.fillWidth: true
                text: Helpers.asLabel((page.current.getTitle().length > 0 ? page.current.getTitle() : qsTr("Select supplier")) + "\n"
                      + (page.current.getSubTitle().length > 0 ? page.current.getSubTitle()
                                                               : qsTr("Tap here to select an existing supplier")))
                onClicked: supplierChooser.open()
                Button {
                    objectName: "purchaseFormRemoveSupplier"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: PurchaseController.hasPickedSupplier(page.current)
                    flat: true
                    text: qsTr("Remove")
                    onClicked: PurchaseController.removeSupplier()
                }
            }

            Section {
                namePrefix: "purchaseFormNewSupplier"
                Layout.fillWidth: true
                visible: !PurchaseController.hasPickedSupplier(page.current)
                title: qsTr("New Supplier")
                subtitle: qsTr("Tap here to add a new supplier")
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 12
                    TextField {
                        objectName: "purchaseSupplierName"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Supplier name")
                        text: PurchaseController.supplierName(page.current)
                        onTextEdited: PurchaseController.setSupplierField("name", text)
                    }
                    TextField {
                        objectName: "purchaseSupplierContact"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Supplier Contact Name")
                        onTextEdited: PurchaseController.setSupplierField("contactName", text)
                    }
                    TextField {
                        objectName: "purchaseSupplierPhone"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Supplier phone")
                        onTextEdited: PurchaseController.setSupplierField("phone", text)
                    }
                    TextField {
                        objectName: "purchaseSupplierEmail"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Supplier email")
                        onTextEdited: PurchaseController.setSupplierField("email", text)
                    }
                }
            }

            Section {
                namePrefix: "purchaseFormDetailsSection"
                Layout.fillWidth: true
                title: qsTr("Purchase Details")
                subtitle: qsTr("Tap here to edit purchase details")
                open: PurchaseController.serverIdOf(page.current) === 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    DateFieldWidget {
                        objectName: "purchaseFormPurchaseDate"
                        Layout.fillWidth: true
                        label: qsTr("Purchase Date")
                        date: PurchaseController.purchaseDateOf(page.current)
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => PurchaseController.setPurchaseDate(value)
                    }
                    DateFieldWidget {
                        objectName: "purchaseFormDeliveryDate"
                        Layout.fillWidth: true
                        label: qsTr("Delivery Date")
                        date: PurchaseController.deliveryDateOf(page.current)
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => PurchaseController.setDeliveryDate(value)
                    }
                }
                TextField {
                    objectName: "purchaseFormReference"
                    Layout.fillWidth: true
                    placeholderText: Helpers.asText(page.current.reference)
                    readOnly: PurchaseController.hasId(page.current)
                    onTextEdited: PurchaseController.setReference(text)
                }
                TextArea {
                    objectName: "purchaseFormDescription"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Description")
                    text: page.current.description
                    readOnly: PurchaseController.statusOf(page.current) > 0
                    onEditingFinished: PurchaseController.setDescription(text)
                }
            }

            Section {
                namePrefix: "purchaseFormReceipts"
                Layout.fillWidth: true
                title: qsTr("Purchase Receipts")
                subtitle: qsTr("Tap here to add images of purchase receipts")
                open: PurchaseController.serverIdOf(page.current) > 0
                      && PurchaseController.photosOf(page.current).length === 0
                PhotosManagerWidget {
                    objectName: "purchaseFormPhotos"
                    Layout.fillWidth: true
                    photos: PurchaseController.photosOf(page.current)
                    tileWidth: 180
                    tileHeight: 180
                    withVideos: false
                    canEdit: PurchaseController.statusOf(page.current) < 3 && PurchaseController.can("process")
                    onChanged: photos => PurchaseController.setPhotos(photos)
                }
            }
        }
    }

    BottomSheet {
        id: detailsSheet
        objectName: "purchaseDetailsSheet"
        initialChildSize: 0.9
        showTop: false
        content: details
    }
    PurchaseSupplierChooser {
        id: supplierChooser
        shopId: page.shopId
    }
    PurchaseOfferPicker {
        id: offerPicker
    }
}
