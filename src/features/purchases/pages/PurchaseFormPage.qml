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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    body: GridLayout {
        columns: page.narrow ? 1 : 2 // qmllint disable unqualified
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
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: page.shownLines.length // qmllint disable unqualified
                delegate: BoundLoader {
                    id: slot
                    readonly property PurchaseFormPage host: page as PurchaseFormPage // qmllint disable unqualified
                    required property int index
                    readonly property int lineIndex: Number(slot.host.shownLines[slot.index])
                    readonly property purchaseProduct line: PurchaseController.lineAt(slot.host.current, slot.lineIndex)
                    Layout.fillWidth: true
                    sourceComponent: PurchaseController.isFreeLine(slot.line) ? freeRow : catalogueRow
                    Component {
                        id: freeRow
                        PurchaseProductEmptyWidget {
                            index: slot.lineIndex // qmllint disable unqualified
                            line: slot.line // qmllint disable unqualified
                            record: page.current // qmllint disable unqualified
                        }
                    }
                    Component {
                        id: catalogueRow
                        PurchaseLineRow {
                            index: slot.lineIndex // qmllint disable unqualified
                            line: slot.line // qmllint disable unqualified
                            record: page.current // qmllint disable unqualified
                        }
                    }
                }
            }
            Button {
                objectName: "purchaseFormNewItem"
                visible: page.editable // qmllint disable unqualified
                highlighted: true
                text: qsTr("Add new item")
                onClicked: PurchaseController.addFreeLine()
            }
            ActionsBar {
                Layout.fillWidth: true
                visible: page.narrow && PurchaseController.can("create") // qmllint disable unqualified
                namePrefix: "purchaseFormBottom"
            }
        }

        BoundLoader {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            active: !page.narrow // qmllint disable unqualified
            visible: active
            sourceComponent: details // qmllint disable unqualified
        }
    }

    // The file's ids reach this inline component only at run time (Qt 6.4's
    // linter does not follow them into it): those lines switch it off.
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
                objectName: bar.namePrefix + "Total"
                text: PurchaseController.priceText(page.current, page.current.totalAmount) // qmllint disable unqualified
                font.bold: true
            }
        }
        Button {
            objectName: bar.namePrefix + "AddItem"
            Layout.fillWidth: true
            visible: page.editable // qmllint disable unqualified
            text: qsTr("Add item")
            // The shade the light look gives, in either look: white reads on it.
            Material.background: Material.color(Material.Pink)
            Material.foreground: "white"
            onClicked: offerPicker.open() // qmllint disable unqualified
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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: details
        ColumnLayout {
            id: bodyRoot
            readonly property PurchaseFormPage host: page as PurchaseFormPage // qmllint disable unqualified
            spacing: 12

            ActionsBar {
                Layout.fillWidth: true
                namePrefix: "purchaseForm"
            }

            // The supplier: chosen in the sheet, removed with "Remove".
            ItemDelegate {
                objectName: "purchaseFormSupplier"
                Layout.fillWidth: true
                text: (bodyRoot.host.current.getTitle().length > 0 ? bodyRoot.host.current.getTitle() : qsTr("Select supplier")) + "\n"
                      + (bodyRoot.host.current.getSubTitle().length > 0 ? bodyRoot.host.current.getSubTitle()
                                                               : qsTr("Tap here to select an existing supplier"))
                onClicked: supplierChooser.open() // qmllint disable unqualified
                Button {
                    objectName: "purchaseFormRemoveSupplier"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: PurchaseController.hasPickedSupplier(bodyRoot.host.current)
                    flat: true
                    text: qsTr("Remove")
                    onClicked: PurchaseController.removeSupplier()
                }
            }

            Section {
                namePrefix: "purchaseFormNewSupplier"
                Layout.fillWidth: true
                visible: !PurchaseController.hasPickedSupplier(bodyRoot.host.current)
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
                        text: PurchaseController.supplierName(bodyRoot.host.current)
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
                open: PurchaseController.serverIdOf(bodyRoot.host.current) === 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    DateFieldWidget {
                        objectName: "purchaseFormPurchaseDate"
                        Layout.fillWidth: true
                        label: qsTr("Purchase Date")
                        date: PurchaseController.purchaseDateOf(bodyRoot.host.current)
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => PurchaseController.setPurchaseDate(value)
                    }
                    DateFieldWidget {
                        objectName: "purchaseFormDeliveryDate"
                        Layout.fillWidth: true
                        label: qsTr("Delivery Date")
                        date: PurchaseController.deliveryDateOf(bodyRoot.host.current)
                        firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                        lastDate: new Date()
                        onChanged: value => PurchaseController.setDeliveryDate(value)
                    }
                }
                TextField {
                    objectName: "purchaseFormReference"
                    Layout.fillWidth: true
                    placeholderText: bodyRoot.host.current.reference
                    readOnly: PurchaseController.hasId(bodyRoot.host.current)
                    onTextEdited: PurchaseController.setReference(text)
                }
                TextArea {
                    objectName: "purchaseFormDescription"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Description")
                    text: bodyRoot.host.current.description
                    readOnly: PurchaseController.statusOf(bodyRoot.host.current) > 0
                    onEditingFinished: PurchaseController.setDescription(text)
                }
            }

            Section {
                namePrefix: "purchaseFormReceipts"
                Layout.fillWidth: true
                title: qsTr("Purchase Receipts")
                subtitle: qsTr("Tap here to add images of purchase receipts")
                open: PurchaseController.serverIdOf(bodyRoot.host.current) > 0
                      && PurchaseController.photosOf(bodyRoot.host.current).length === 0
                PhotosManagerWidget {
                    objectName: "purchaseFormPhotos"
                    Layout.fillWidth: true
                    photos: PurchaseController.photosOf(bodyRoot.host.current)
                    tileWidth: 180
                    tileHeight: 180
                    withVideos: false
                    canEdit: PurchaseController.statusOf(bodyRoot.host.current) < 3 && PurchaseController.can("process")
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
