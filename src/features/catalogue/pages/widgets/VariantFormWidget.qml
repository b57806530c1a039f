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

    Loader {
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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: smallBody
        ColumnLayout {
            spacing: 0
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true
                Loader {
                    width: parent.width
                    sourceComponent: smallLayout // qmllint disable unqualified
                }
            }
            Loader {
                Layout.fillWidth: true
                sourceComponent: saveBar // qmllint disable unqualified
            }
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: largeBody
        RowLayout {
            spacing: 8
            Pane {
                objectName: "variantLeftPane"
                Layout.preferredWidth: formPage.width * (formPage.desktop ? 4 / 15 : 5 / 13) // qmllint disable unqualified
                Layout.preferredHeight: formPage.height * 0.95 // qmllint disable unqualified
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
                        Loader {
                            width: parent.width
                            sourceComponent: smallLayout // qmllint disable unqualified
                        }
                    }
                    Loader {
                        Layout.fillWidth: true
                        sourceComponent: saveBar // qmllint disable unqualified
                    }
                }
            }
            Pane {
                objectName: "variantRightPane"
                Layout.fillWidth: true
                Layout.preferredWidth: formPage.width * (formPage.desktop ? 11 / 15 : 8 / 13) // qmllint disable unqualified
                Layout.preferredHeight: formPage.height * 0.95 // qmllint disable unqualified
                Layout.alignment: Qt.AlignTop
                padding: 0
                Material.elevation: 1
                Loader {
                    anchors.fill: parent
                    sourceComponent: tabViews // qmllint disable unqualified
                }
            }
        }
    }

    // The single column: the fields, the photo, the stock of a saved variant
    // and, when asked, the tabs.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: smallLayout
        ColumnLayout {
            spacing: 0
            Loader {
                Layout.fillWidth: true
                sourceComponent: formPage.small ? smallFields : bigFields // qmllint disable unqualified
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
                        url: form.photoUrl // qmllint disable unqualified
                        borderRadius: 5
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { text: qsTr("Photo") }
                        Label {
                            text: form.photoDescription // qmllint disable unqualified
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
                            const picked = form.pickedPicture(files) // qmllint disable unqualified
                            if (!picked.hasBytes)
                                return
                            variantPictureEditor.edit(picked) // qmllint disable unqualified
                        }
                        Icon { name: "camera"; width: 40; height: 40; color: Material.foreground }
                    }
                }
                onClicked: photoSheet.open() // qmllint disable unqualified
            }
            MenuSeparator {
                Layout.fillWidth: true
                visible: form.variant.id >= 1 // qmllint disable unqualified
            }
            StockWidget {
                objectName: "variantStock"
                Layout.leftMargin: 16
                visible: form.variant.id >= 1 // qmllint disable unqualified
                buttonType: "list"
                canEdit: true
                level: form.variant.stock // qmllint disable unqualified
                stockableType: "variant"
                stockableId: form.variant.id // qmllint disable unqualified
            }
            MenuSeparator { Layout.fillWidth: true }
            Loader {
                Layout.fillWidth: true
                active: formPage.small // qmllint disable unqualified
                visible: formPage.small // qmllint disable unqualified
                sourceComponent: tabViews // qmllint disable unqualified
            }
        }
    }

    // Four lines, each opening its sheet.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
                        text: form.variant.name // qmllint disable unqualified
                        font.pixelSize: 12
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                onClicked: namesSheet.open() // qmllint disable unqualified
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantDescriptionLine"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 0
                    Label { text: qsTr("Description") }
                    Label {
                        text: form.variant.description // qmllint disable unqualified
                        font.pixelSize: 12
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                onClicked: descriptionsSheet.open() // qmllint disable unqualified
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "variantPriceLine"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: 0
                    Label { text: qsTr("Price") }
                    RowLayout {
                        Label { objectName: "variantPriceText"; text: form.priceText; font.pixelSize: 12 } // qmllint disable unqualified
                        Label {
                            visible: form.originalPriceText !== "" // qmllint disable unqualified
                            text: form.originalPriceText // qmllint disable unqualified
                            color: "red"
                            font.pixelSize: 12
                            font.strikeout: true
                        }
                    }
                }
                onClicked: priceSheet.open() // qmllint disable unqualified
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
                            text: form.variant.sku.length > 0 ? form.variant.sku : qsTr("Edit SKU") // qmllint disable unqualified
                            font.pixelSize: 12
                        }
                    }
                    ToolButton {
                        objectName: "variantSkuScan"
                        Accessible.name: qsTr("Scan")
                        contentItem: Icon { name: "qr"; color: Material.foreground }
                        onClicked: skuScanner.open() // qmllint disable unqualified
                    }
                }
                onClicked: skuSheet.open() // qmllint disable unqualified
            }
        }
    }

    // Every field at once: the names side by side, the descriptions, the
    // prices and the SKU.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: bigFields
        ColumnLayout {
            spacing: 0
            // Side by side while each field has room, else one under the other.
            GridLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                columns: width >= 220 * Math.max(1, form.languages.length) ? form.languages.length : 1 // qmllint disable unqualified
                Repeater {
                    model: form.languages // qmllint disable unqualified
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
            Loader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: descriptionFields // qmllint disable unqualified
            }
            MenuSeparator { Layout.fillWidth: true }
            Loader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: priceBlock // qmllint disable unqualified
            }
            MenuSeparator { Layout.fillWidth: true }
            Loader {
                Layout.fillWidth: true
                Layout.margins: 12
                sourceComponent: skuField // qmllint disable unqualified
            }
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: nameFields
        ColumnLayout {
            Repeater {
                model: form.languages // qmllint disable unqualified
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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: descriptionFields
        ColumnLayout {
            Repeater {
                model: form.languages // qmllint disable unqualified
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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: priceBlock
        PriceCalculatorWidget {
            objectName: "variantPrices"
            price: form.variant.price // qmllint disable unqualified
            costPrice: form.variant.costPrice // qmllint disable unqualified
            profit: form.variant.profit // qmllint disable unqualified
            reduction: form.variant.reduction // qmllint disable unqualified
            profitType: form.variant.profitType // qmllint disable unqualified
            reductionType: form.variant.reductionType // qmllint disable unqualified
            onChanged: (p, c, pr, r, pt, rt) => form.setPrices(p, c, pr, r, pt, rt)
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: skuField
        ColumnLayout {
            RowLayout {
                Label { text: qsTr("SKU"); Layout.fillWidth: true }
                ToolButton {
                    objectName: "variantSkuScan"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon { name: "qr"; width: 20; height: 20; color: Material.foreground }
                    onClicked: skuScanner.open() // qmllint disable unqualified
                }
            }
            TextField {
                objectName: "variantSkuField"
                Layout.fillWidth: true
                text: form.variant.sku // qmllint disable unqualified
                onTextEdited: form.setSku(text) // qmllint disable unqualified
            }
        }
    }

    // The save bar: a full-width "Save" under a line.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
                enabled: !form.saving // qmllint disable unqualified
                text: qsTr("Save")
                onClicked: form.save() // qmllint disable unqualified
            }
        }
    }

    // ---- Tabs ----------------------------------------------------------------------

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: tabViews
        TabsWidget {
            objectName: "variantTabs"
            tabs: [qsTr("Attributes"), qsTr("Features")]
            contents: [attributesTab, featuresTab] // qmllint disable unqualified
            alignment: Qt.AlignLeft
            pageHeight: formPage.small ? formPage.screenHeight * 0.8 : 0 // qmllint disable unqualified
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
                    onClicked: formPage.openAttribute(form.newAttribute()) // qmllint disable unqualified
                }
                Button {
                    objectName: "manageAttributes"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTr("Manage Attributes")
                    onClicked: Router.to("/businesses/" + formPage.shop.id + "/attributes") // qmllint disable unqualified
                }
            }
            ListView {
                objectName: "variantAttributes"
                Layout.fillWidth: true
                Layout.preferredHeight: formPage.screenHeight * 0.7 // qmllint disable unqualified
                clip: true
                model: form.attributeRows // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "attributeRow_" + index
                    width: ListView.view.width
                    contentItem: RowLayout {
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.name; maximumLineCount: 2; elide: Text.ElideRight } // qmllint disable unqualified
                            Label { text: modelData.value; font.pixelSize: 12; maximumLineCount: 2; elide: Text.ElideRight } // qmllint disable unqualified
                        }
                        ToolButton {
                            objectName: "attributeRowDelete_" + index // qmllint disable unqualified
                            text: "✕"
                            Accessible.name: qsTr("Remove")
                            Material.foreground: "red"
                            onClicked: form.removeAttributeRow(index) // qmllint disable unqualified
                        }
                    }
                    onClicked: formPage.openAttribute(form.attributeAt(index)) // qmllint disable unqualified
                }
            }
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
                    onClicked: formPage.openFeature(form.newFeature()) // qmllint disable unqualified
                }
                Button {
                    objectName: "manageFeatures"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTr("Manage Features")
                    onClicked: Router.to("/businesses/" + formPage.shop.id + "/features") // qmllint disable unqualified
                }
            }
            ListView {
                objectName: "variantFeatures"
                Layout.fillWidth: true
                Layout.preferredHeight: formPage.screenHeight * 0.7 // qmllint disable unqualified
                clip: true
                model: form.featureRows // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "featureRow_" + index
                    width: ListView.view.width
                    contentItem: RowLayout {
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.name; maximumLineCount: 2; elide: Text.ElideRight } // qmllint disable unqualified
                            Label { text: modelData.value; font.pixelSize: 12; maximumLineCount: 2; elide: Text.ElideRight } // qmllint disable unqualified
                        }
                        ToolButton {
                            objectName: "featureRowDelete_" + index // qmllint disable unqualified
                            text: "✕"
                            Accessible.name: qsTr("Remove")
                            Material.foreground: "red"
                            onClicked: form.removeFeatureRow(index) // qmllint disable unqualified
                        }
                    }
                    onClicked: formPage.openFeature(form.featureAt(index)) // qmllint disable unqualified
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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: attributeSheet.width // qmllint disable unqualified
                active: attributeSheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: VariantAttributeFormWidget {
                    attribute: attributeSheet.editing // qmllint disable unqualified
                    product: formPage.product // qmllint disable unqualified
                    variant: formPage.form.variant // qmllint disable unqualified
                    shop: formPage.shop // qmllint disable unqualified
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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: featureSheet.width // qmllint disable unqualified
                active: featureSheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: FeatureModelFormWidget {
                    feature: featureSheet.editing // qmllint disable unqualified
                    type: "product"
                    typeId: formPage.form.variant.id // qmllint disable unqualified
                    shop: formPage.shop // qmllint disable unqualified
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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: namesSheet.width // qmllint disable unqualified
                active: namesSheet.visible // qmllint disable unqualified
                sourceComponent: nameFields // qmllint disable unqualified
            }
        }
    }
    BottomSheet {
        id: descriptionsSheet
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: descriptionsSheet.width // qmllint disable unqualified
                active: descriptionsSheet.visible // qmllint disable unqualified
                sourceComponent: descriptionFields // qmllint disable unqualified
            }
        }
    }
    BottomSheet {
        id: priceSheet
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: priceSheet.width - 24 // qmllint disable unqualified
                x: 12
                active: priceSheet.visible // qmllint disable unqualified
                sourceComponent: priceBlock // qmllint disable unqualified
            }
        }
    }
    BottomSheet {
        id: skuSheet
        showTop: false
        initialChildSize: 0.3
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            Loader {
                width: skuSheet.width - 24 // qmllint disable unqualified
                x: 12
                active: skuSheet.visible // qmllint disable unqualified
                sourceComponent: skuField // qmllint disable unqualified
            }
        }
    }

    // The photo chooser: the product's saved photos, searched by description.
    BottomSheet {
        id: photoSheet
        objectName: "photoSheet"
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            FilterGridsWidget {
                readonly property var rows: form.variant.fileId >= 0 ? form.photoRows("") : [] // qmllint disable unqualified
                width: photoSheet.width // qmllint disable unqualified
                listHeight: photoSheet.screenHeight * 0.7 // qmllint disable unqualified
                crossAxisCount: 2
                searchLabel: qsTr("Search...")
                items: rows
                selectedItems: rows.filter(row => row.selected)
                filter: (row, term) => String(row.description).toLowerCase().indexOf(String(term).toLowerCase()) >= 0
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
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
                                visible: photoCell.modelData.description.length > 0
                                text: photoCell.modelData.description
                                elide: Text.ElideRight
                                Layout.maximumWidth: 150
                            }
                        }
                        onClicked: {
                            form.choosePhoto(photoCell.modelData.id) // qmllint disable unqualified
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
