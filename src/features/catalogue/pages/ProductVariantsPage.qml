pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The variants of one product: searched by text or a scanned code, opened in
// the variant form, deleted, and created with "Add". The page works on its
// own copy of `product`; its owner hears `changed(v)` for every variant
// saved (or kept after a failed save) and `deleted(v)` for every variant
// removed, so that the product it edits keeps the same list.
// `closeRequested()`: the back arrow.
Page {
    id: page
    objectName: "productVariantsPage"

    property product product

    readonly property VariantsModel model: variants

    signal changed(var saved)
    signal deleted(var removed)
    signal closeRequested()

    VariantsModel {
        id: variants
        onChanged: v => page.changed(v)
        onDeleted: v => page.deleted(v)
        onConfirmDelete: id => {
            confirm.variantId = id
            confirm.open()
        }
        onCloseForm: formPopup.close()
    }
    Component.onCompleted: variants.product = page.product

    // Redrawn on every update of the current shop.
    Connections {
        target: ShopController
        function onChanged() { variants.listChanged() }
    }

    header: ToolBar {
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                ToolButton {
                    objectName: "variantsBack"
                    Accessible.name: qsTr("Back")
                    contentItem: Icon { name: "back"; color: Material.foreground }
                    onClicked: page.closeRequested()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Product Variants")
                    font.bold: true
                    elide: Text.ElideRight
                }
                Button {
                    objectName: "addVariant"
                    highlighted: true
                    text: qsTr("Add")
                    onClicked: page.openForm(variants.startNew(), qsTr("New Variant"))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                TextField {
                    id: search
                    objectName: "variantSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextEdited: variants.term = text
                    onAccepted: variants.term = text
                }
                ToolButton {
                    objectName: "variantScan"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon { name: "qr"; color: Material.foreground }
                    onClicked: scanner.open()
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "variantList"
        anchors.fill: parent
        clip: true
        model: variants.rows
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "variantRow_" + index
            width: ListView.view.width
            contentItem: RowLayout {
                spacing: 12
                ImageWidget {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    Layout.alignment: Qt.AlignTop
                    url: row.modelData.photo
                    errorWidget: Component {
                        Image {
                            objectName: "variantPlaceholder"
                            source: DrawnImages.asset
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        text: row.modelData.name
                        font.bold: true
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: "SKU: " + row.modelData.sku
                        font.pixelSize: 12
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            objectName: "variantPrice_" + row.index
                            text: qsTr("Price") + " : " + row.modelData.price
                            font.pixelSize: 12
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: row.modelData.originalPrice.length > 0
                            text: row.modelData.originalPrice
                            font.pixelSize: 12
                            font.strikeout: true
                        }
                    }
                    StockWidget {
                        visible: row.modelData.id > 0
                        buttonType: "text"
                        canEdit: true
                        level: row.modelData.stock
                        stockableType: "variant"
                        stockableId: row.modelData.id
                    }
                }
                ToolButton {
                    objectName: "variantDelete_" + row.index
                    text: "✕"
                    Accessible.name: qsTr("Delete")
                    Material.foreground: "red"
                    onClicked: variants.askDelete(row.index)
                }
            }
            onClicked: page.openForm(variants.startEdit(row.index), qsTr("Edit Variant"))
        }
    }

    // The form over the page.
    property var formVariant: null
    property string formTitle: ""
    function openForm(variant, title) {
        page.formVariant = variant
        page.formTitle = title
        formPopup.open()
    }

    Popup {
        id: formPopup
        objectName: "variantFormPopup"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        contentItem: BoundLoader {
            active: formPopup.visible
            sourceComponent: VariantFormWidget {
                variant: page.formVariant
                product: variants.product
                shop: ShopController.currentShop
                title: page.formTitle
                onChanged: v => variants.formChanged(v)
                onError: v => variants.formError(v)
                onDeleted: v => variants.formDeleted(v)
                onCloseRequested: formPopup.close()
            }
        }
    }

    ScannerPage {
        id: scanner
        onFinished: code => {
            if (variants.scanned(code))
                search.text = code
        }
    }

    VariantConfirmDialog {
        id: confirm
        objectName: "variantsConfirmDelete"
        property real variantId: 0
        onAccepted: variants.confirmedDelete(confirm.variantId)
    }
}
