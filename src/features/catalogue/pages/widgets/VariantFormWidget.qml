pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Media
import Quorvel.Widgets
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles

// The form of one variant: names and descriptions per language, prices, SKU,
// photo and stock, and its attributes and features in two tabs. Save sends
// the variant by itself to "/variants". Up to 600 wide one column with the
// save bar at the bottom; wider, the fields and the save bar on the left and
// the tabs on the right (4 : 11 from 1200, else 5 : 8).
//
// `changed(v)`: the variant was saved, or its attributes or features
// changed; `error(v)`: the save failed and the variant exists only here;
// `deleted(v)`: the server deleted it. `closeRequested()`: the back arrow.
Page {
    id: formPage
    objectName: "variantForm"

    property var variant: null
    property product product
    property shop shop

    readonly property VariantForm form: form
    readonly property bool small: formPage.width <= 600
    readonly property bool desktop: formPage.width >= 1200
    readonly property real screenHeight: formPage.Window.height > 0 ? formPage.Window.height : formPage.height

    signal changed(var saved)
    signal error(var kept)
    signal deleted(var removed)
    signal closeRequested()

    VariantForm {
        id: form
        onChanged: v => formPage.changed(v)
        onError: v => formPage.error(v)
        onDeleted: v => formPage.deleted(v)
        onConfirmDelete: confirmVariant.open()
        onConfirmAttributeDelete: row => {
            confirmAttribute.row = row
            confirmAttribute.open()
        }
    }
    Component.onCompleted: form.startWith(formPage.variant, formPage.product, formPage.shop)

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "variantFormBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: Material.foreground }
                onClicked: formPage.closeRequested()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "variantFormTitle"
                Layout.fillWidth: true
                text: formPage.title
                font.bold: true
                elide: Text.ElideRight
            }
            Button {
                objectName: "variantDelete"
                visible: form.canDelete
                enabled: !form.saving
                flat: true
                Material.foreground: "red"
                font.pixelSize: 16
                text: qsTr("Delete")
                onClicked: form.askDelete()
            }
        }
    }

    BoundLoader {
        id: body
        anchors.fill: parent
        sourceComponent: formPage.small ? smallBody : largeBody
    }

    LoadingWidget {
        objectName: "variantSaving"
        anchors.centerIn: parent
        visible: form.saving
    }

    // ---- Layouts ---------------------------------------------------------------

    Component {
        id: smallBody
        ColumnLayout {
            spacing: 0
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true
                BoundLoader {
                    width: parent.width
                    sourceComponent: smallLayout
                }
            }
            BoundLoader {
                Layout.fillWidth: true
                sourceComponent: saveBar
            }
        }
    }

    Component {
        id: largeBody
        RowLayout {
            spacing: 8
            Pane {
                objectName: "variantLeftPane"
                Layout.preferredWidth: formPage.width * (formPage.desktop ? 4 / 15 : 5 / 13)
                Layout.preferredHeight: formPage.height * 0.95
                Layout.alignment: Qt.AlignTop
                padding: 0
                Material.elevation: 1
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0
                    ScrollView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        contentWidth: availableWidth
                        clip: true
                        BoundLoader {
                            width: parent.width
                            sourceComponent: smallLayout
                        }
                    }
                    BoundLoader {
                        Layout.fillWidth: true
                        sourceComponent: saveBar
                    }
                }
            }
            Pane {
                objectName: "variantRightPane"
                Layout.fillWidth: true
                Layout.preferredWidth: formPage.width * (formPage.desktop ? 11 / 15 : 8 / 13)
                Layout.preferredHeight: formPage.height * 0.95
                Layout.alignment: Qt.AlignTop
                padding: 0
                Material.elevation: 1
                BoundLoader {
                    anchors.fill: parent
                    sourceComponent: tabViews
                }
            }
        }
    }

    // The single column: the fields, the photo, the stock of a saved variant
    // and, when asked, the tabs.
    Component {
        id: smallLayout
        ColumnLayout {
            spacing: 0
            BoundLoader {
                Layout.fillWidth: true
                sourceComponent: formPage.small ? smallFields : bigFields
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantPhotoLine"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    spacing: 12
                    ImageWidget {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        url: formPage.form.photoUrl
                        borderRadius: 5
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { text: qsTr("Photo") }
                        Label {
                            textFormat: Text.PlainText
                            text: formPage.form.photoDescription
                            font.pixelSize: 12
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                    }
                    FileWidget {
                        objectName: "variantPhotoPick"
                        Layout.rightMargin: 8
                        count: 1
                        // The picture goes through the image editor first.
                        onPicked: files => {
                            const picked = form.pickedPicture(files)
                            if (!picked.hasBytes)
                                return
                            variantPictureEditor.edit(picked)
                        }
                        Icon { name: "camera"; width: 40; height: 40; color: Material.foreground }
                    }
                }
                onClicked: photoSheet.open()
            }
            MenuSeparator {
                Layout.fillWidth: true
                visible: formPage.form.variant.id >= 1
            }
            StockWidget {
                objectName: "variantStock"
                Layout.leftMargin: 16
                visible: formPage.form.variant.id >= 1
                buttonType: "list"
                canEdit: true
                level: formPage.form.variant.stock
                stockableType: "variant"
                stockableId: formPage.form.variant.id
            }
            MenuSeparator { Layout.fillWidth: true }
            BoundLoader {
                Layout.fillWidth: true
                active: formPage.small
                visible: formPage.small
                sourceComponent: tabViews
            }
        }
    }

    // Four lines, each opening its sheet.
    Component {
        id: smallFields
        ColumnLayout {
            spacing: 0
            ItemDelegate {
                objectName: "variantNameLine"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 0
                    Label { text: qsTr("Name") }
                    Label {
                        textFormat: Text.PlainText
                        text: formPage.form.variant.name
                        font.pixelSize: 12
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                onClicked: namesSheet.open()
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantDescriptionLine"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 0
                    Label { text: qsTr("Description") }
                    Label {
                        textFormat: Text.PlainText
                        text: formPage.form.variant.description
                        font.pixelSize: 12
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                onClicked: descriptionsSheet.open()
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantPriceLine"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 0
                    Label { text: qsTr("Price") }
                    RowLayout {
                        Label { textFormat: Text.PlainText; objectName: "variantPriceText"; text: formPage.form.priceText; font.pixelSize: 12 }
                        Label {
                            textFormat: Text.PlainText
                            visible: formPage.form.originalPriceText !== ""
                            text: formPage.form.originalPriceText
                            color: "red"
                            font.pixelSize: 12
                            font.strikeout: true
                        }
                    }
                }
                onClicked: priceSheet.open()
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantSkuLine"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { text: qsTr("SKU") }
                        Label {
                            textFormat: Text.PlainText
                            text: formPage.form.variant.sku.length > 0 ? formPage.form.variant.sku : qsTr("Edit SKU")
                            font.pixelSize: 12
                        }
                    }
                    ToolButton {
                        objectName: "variantSkuScan"
                        Accessible.name: qsTr("Scan")
                        contentItem: Icon { name: "qr"; color: Material.foreground }
                        onClicked: skuScanner.open()
                    }
                }
                onClicked: skuSheet.open()
            }
        }
    }

    // Every field at once: the names side by side, the descriptions, the
    // prices and the SKU.
    Component {
        id: bigFields
        ColumnLayout {
            spacing: 0
            // Side by side while each field has room, else one under the other.
            GridLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                columns: width >= 220 * Math.max(1, formPage.form.languages.length) ? formPage.form.languages.length : 1
                Repeater {
                    model: formPage.form.languages
                    TextFieldWidget {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: 0
                        Layout.leftMargin: 4
                        Layout.rightMargin: 4
                        label: qsTr("Name in @code").replace("@code", modelData.title)
                        name: "label_" + modelData.code
                        initialValue: modelData.name
                        hashtags: true
                        onChanged: text => form.setName(modelData.code, text)
                    }
                }
            }
            MenuSeparator { Layout.fillWidth: true }
            BoundLoader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: descriptionFields
            }
            MenuSeparator { Layout.fillWidth: true }
            BoundLoader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: priceBlock
            }
            MenuSeparator { Layout.fillWidth: true }
            BoundLoader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: skuField
            }
        }
    }

    Component {
        id: nameFields
        ColumnLayout {
            Repeater {
                model: form.languages
                TextFieldWidget {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    label: qsTr("Name in @code").replace("@code", modelData.title)
                    name: "label_" + modelData.code
                    initialValue: modelData.name
                    hashtags: true
                    onChanged: text => form.setName(modelData.code, text)
                }
            }
        }
    }

    Component {
        id: descriptionFields
        ColumnLayout {
            Repeater {
                model: form.languages
                TextFieldWidget {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    label: qsTr("Description in @code").replace("@code", modelData.title)
                    name: "info_" + modelData.code
                    initialValue: modelData.description
                    maxLines: 3
                    hashtags: true
                    onChanged: text => form.setDescription(modelData.code, text)
                }
            }
        }
    }

    Component {
        id: priceBlock
        PriceCalculatorWidget {
            objectName: "variantPrices"
            price: formPage.form.variant.price
            costPrice: formPage.form.variant.costPrice
            profit: formPage.form.variant.profit
            reduction: formPage.form.variant.reduction
            profitType: formPage.form.variant.profitType
            reductionType: formPage.form.variant.reductionType
            onChanged: (p, c, pr, r, pt, rt) => form.setPrices(p, c, pr, r, pt, rt)
        }
    }

    Component {
        id: skuField
        ColumnLayout {
            RowLayout {
                Label { text: qsTr("SKU"); Layout.fillWidth: true }
                ToolButton {
                    objectName: "variantSkuScan"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon { name: "qr"; width: 20; height: 20; color: Material.foreground }
                    onClicked: skuScanner.open()
                }
            }
            TextField {
                objectName: "variantSkuField"
                Layout.fillWidth: true
                text: formPage.form.variant.sku
                onTextEdited: formPage.form.setSku(text)
            }
        }
    }

    // The save bar: a full-width "Save" under a line.
    Component {
        id: saveBar
        Rectangle {
            implicitHeight: 64
            color: Themes.look(Material.theme === Material.Dark).card
            Rectangle {
                width: parent.width
                height: 1
                color: Material.dividerColor
            }
            Button {
                objectName: "variantSave"
                anchors.fill: parent
                anchors.margins: 8
                highlighted: true
                enabled: !formPage.form.saving
                text: qsTr("Save")
                onClicked: formPage.form.save()
            }
        }
    }

    // ---- Tabs ----------------------------------------------------------------------

    Component {
        id: tabViews
        TabsWidget {
            objectName: "variantTabs"
            tabs: [qsTr("Attributes"), qsTr("Features")]
            contents: [attributesTab, featuresTab]
            alignment: Qt.AlignLeft
            pageHeight: formPage.small ? formPage.screenHeight * 0.8 : 0
        }
    }

    Component {
        id: attributesTab
        ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                Button {
                    objectName: "addAttribute"
                    Layout.fillWidth: true
                    text: qsTr("Add attribute")
                    onClicked: formPage.openAttribute(formPage.form.newAttribute())
                }
                Button {
                    objectName: "manageAttributes"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTr("Manage Attributes")
                    onClicked: Router.to("/businesses/" + formPage.shop.id + "/attributes")
                }
            }
            ListView {
                objectName: "variantAttributes"
                Layout.fillWidth: true
                Layout.preferredHeight: formPage.screenHeight * 0.7
                clip: true
                model: formPage.form.attributeRows
                delegate: ItemDelegate {
                    id: delegateRoot
                    required property var modelData
                    required property int index
                    objectName: "attributeRow_" + index
                    width: ListView.view.width
                    contentItem: RowLayout {
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { textFormat: Text.PlainText; text: delegateRoot.modelData.name; maximumLineCount: 2; elide: Text.ElideRight }
                            Label { textFormat: Text.PlainText; text: delegateRoot.modelData.value; font.pixelSize: 12; maximumLineCount: 2; elide: Text.ElideRight }
                        }
                        ToolButton {
                            objectName: "attributeRowDelete_" + delegateRoot.index
                            text: "✕"
                            Accessible.name: qsTr("Remove")
                            Material.foreground: "red"
                            onClicked: formPage.form.removeAttributeRow(delegateRoot.index)
                        }
                    }
                    onClicked: formPage.openAttribute(formPage.form.attributeAt(index))
                }
            }
        }
    }

    Component {
        id: featuresTab
        ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                Button {
                    objectName: "addFeature"
                    Layout.fillWidth: true
                    text: qsTr("Add a feature")
                    onClicked: formPage.openFeature(formPage.form.newFeature())
                }
                Button {
                    objectName: "manageFeatures"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTr("Manage Features")
                    onClicked: Router.to("/businesses/" + formPage.shop.id + "/features")
                }
            }
            ListView {
                objectName: "variantFeatures"
                Layout.fillWidth: true
                Layout.preferredHeight: formPage.screenHeight * 0.7
                clip: true
                model: formPage.form.featureRows
                delegate: ItemDelegate {
                    id: delegateRoot1
                    required property var modelData
                    required property int index
                    objectName: "featureRow_" + index
                    width: ListView.view.width
                    contentItem: RowLayout {
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { textFormat: Text.PlainText; text: delegateRoot1.modelData.name; maximumLineCount: 2; elide: Text.ElideRight }
                            Label { textFormat: Text.PlainText; text: delegateRoot1.modelData.value; font.pixelSize: 12; maximumLineCount: 2; elide: Text.ElideRight }
                        }
                        ToolButton {
                            objectName: "featureRowDelete_" + delegateRoot1.index
                            text: "✕"
                            Accessible.name: qsTr("Remove")
                            Material.foreground: "red"
                            onClicked: formPage.form.removeFeatureRow(delegateRoot1.index)
                        }
                    }
                    onClicked: formPage.openFeature(formPage.form.featureAt(index))
                }
            }
        }
    }

    // ---- Sheets and dialogs ------------------------------------------------------

    function openAttribute(entry) {
        attributeSheet.editing = entry
        attributeSheet.open()
    }
    function openFeature(entry) {
        featureSheet.editing = entry
        featureSheet.open()
    }

    BottomSheet {
        id: attributeSheet
        objectName: "attributeSheet"
        property var editing: null
        showTop: false
        initialChildSize: 0.8
        content: Component {
            BoundLoader {
                width: attributeSheet.width
                active: attributeSheet.visible
                sourceComponent: VariantAttributeFormWidget {
                    attribute: attributeSheet.editing
                    product: formPage.product
                    variant: formPage.form.variant
                    shop: formPage.shop
                    onSave: a => {
                        formPage.form.attributeSaved(a)
                        attributeSheet.close()
                    }
                    onDeleted: a => {
                        formPage.form.attributeDeleted(a)
                        attributeSheet.close()
                    }
                }
            }
        }
    }

    BottomSheet {
        id: featureSheet
        objectName: "featureSheet"
        property var editing: null
        showTop: false
        initialChildSize: 0.7
        content: Component {
            BoundLoader {
                width: featureSheet.width
                active: featureSheet.visible
                sourceComponent: FeatureModelFormWidget {
                    id: sourceComponentRoot1
                    feature: featureSheet.editing
                    type: "product"
                    typeId: formPage.form.variant.id
                    shop: formPage.shop
                    onSave: f => {
                        formPage.form.featureSaved(f)
                        featureSheet.close()
                    }
                }
            }
        }
    }

    BottomSheet {
        id: namesSheet
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: namesSheet.width
                active: namesSheet.visible
                sourceComponent: nameFields
            }
        }
    }
    BottomSheet {
        id: descriptionsSheet
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: descriptionsSheet.width
                active: descriptionsSheet.visible
                sourceComponent: descriptionFields
            }
        }
    }
    BottomSheet {
        id: priceSheet
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: priceSheet.width - 24
                x: 12
                active: priceSheet.visible
                sourceComponent: priceBlock
            }
        }
    }
    BottomSheet {
        id: skuSheet
        showTop: false
        initialChildSize: 0.3
        content: Component {
            BoundLoader {
                width: skuSheet.width - 24
                x: 12
                active: skuSheet.visible
                sourceComponent: skuField
            }
        }
    }

    // The photo chooser: the product's saved photos, searched by description.
    BottomSheet {
        id: photoSheet
        objectName: "photoSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            FilterGridsWidget {
                readonly property var rows: form.variant.fileId >= 0 ? form.photoRows("") : []
                width: photoSheet.width
                listHeight: photoSheet.screenHeight * 0.7
                crossAxisCount: 2
                searchLabel: qsTr("Search...")
                items: rows
                selectedItems: rows.filter(row => row.selected)
                filter: (row, term) => String(row.description).toLowerCase().indexOf(String(term).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        id: photoCell
                        property var modelData
                        property int index
                        property bool selected
                        objectName: "photoCell_" + modelData.id
                        implicitWidth: 150
                        background: Rectangle {
                            radius: 5
                            color: photoCell.modelData.selected ? "lightblue" : Themes.look(Material.theme === Material.Dark).card
                        }
                        contentItem: ColumnLayout {
                            ImageWidget {
                                Layout.preferredWidth: 150
                                Layout.preferredHeight: 150
                                url: photoCell.modelData.url
                                borderRadius: 5
                            }
                            Label {
                                textFormat: Text.PlainText
                                visible: photoCell.modelData.description.length > 0
                                text: photoCell.modelData.description
                                elide: Text.ElideRight
                                Layout.maximumWidth: 150
                            }
                        }
                        onClicked: {
                            form.choosePhoto(photoCell.modelData.id)
                            photoSheet.close()
                        }
                    }
                }
            }
        }
    }

    ScannerPage {
        id: skuScanner
        onFinished: code => form.scanned(code)
    }

    // The image editor over the whole window, on the picture just picked:
    // the photo it ends with becomes the variant's and is sent. Closed
    // otherwise (Escape), it hands nothing back.
    ImageEditorPopup {
        id: variantPictureEditor
        objectName: "variantPictureEditor"
        onFinished: edited => form.takePicture(edited)
    }

    VariantConfirmDialog {
        id: confirmVariant
        objectName: "variantConfirmDelete"
        onAccepted: form.confirmedDelete()
    }
    VariantConfirmDialog {
        id: confirmAttribute
        objectName: "attributeRowConfirmDelete"
        property int row: -1
        onAccepted: form.confirmedAttributeDelete(confirmAttribute.row)
    }
}
