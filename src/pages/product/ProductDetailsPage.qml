import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// One product: the stage (picture, price, title, the owner's publish switch
// and the share action) and the detail list. In the quick-view sheet, and on
// phones, one column; on wider pages the stage and the list side by side.
// The owner edits the name, the description and the prices in place; every
// edit shows at once on the stage and in the lists.
Item {
    id: details
    objectName: "productDetailsPage"

    property bool inSheet: false
    property string wishId: ""

    readonly property var current: ProductController.product
    readonly property bool owner: details.current.canEdit()
    readonly property bool wide: !details.inSheet && details.width >= 600
    readonly property real shownPrice: details.owner ? details.current.getPriceWithReduction()
                                                     : Helpers.calculateNumber(details.current.getPriceWithReduction())

    implicitHeight: layout.implicitHeight

    // Another product on screen: the price editor starts from its values.
    readonly property real shownId: details.current.id
    onShownIdChanged: priceEditor.restart()

    GridLayout {
        id: layout
        anchors.fill: parent
        columns: details.wide ? 2 : 1
        columnSpacing: 16

        // The stage.
        Rectangle {
            objectName: "productStage"
            Layout.fillWidth: true
            Layout.preferredHeight: details.inSheet ? 350 : 320
            Layout.alignment: Qt.AlignTop
            color: "black"

            ImageWidget {
                anchors.fill: parent
                url: details.current.getPhotoUrl()
                borderRadius: 0
            }
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 8
                spacing: 6
                Label {
                    visible: details.current.getReductionPercentage() > 0
                    text: "- " + Math.round(details.current.getReductionPercentage()) + "%"
                    color: "white"
                    background: Rectangle { color: "red"; radius: 4 }
                    padding: 2
                }
                Label {
                    objectName: "stagePrice"
                    text: details.owner && details.current.price === 0
                          ? qsTr("Tap to add product price")
                          : Helpers.formatPrice(details.current.currencyCode, details.shownPrice)
                    color: "white"
                    font.bold: true
                    padding: 4
                    background: Rectangle { color: Themes.primary; radius: 5 }
                }
                Switch {
                    objectName: "publishSwitch"
                    visible: details.owner && details.current.id >= 1
                    checked: details.current.status >= 1
                    onToggled: ProductController.togglePublished()
                }
                CashOnDelivery {
                    visible: details.current.id >= 1 && details.current.cod
                    product: details.current
                }
            }
            Column {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                visible: details.current.id >= 1
                ToolButton {
                    objectName: "shareButton"
                    text: "⇪"
                    onClicked: ProductController.share(details.current, false)
                    onDoubleClicked: ProductController.share(details.current, true)
                }
            }
            Label {
                objectName: "stageTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                text: details.current.title.length > 0 ? details.current.title : qsTr("Tap to add a title")
                color: "white"
                font.pixelSize: 18
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        // The detail list.
        ColumnLayout {
            objectName: "productDetailList"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Label { text: qsTr("Product name"); font.bold: true }
            TextField {
                objectName: "nameField"
                Layout.fillWidth: true
                visible: details.owner
                text: details.current.title
                onTextEdited: ProductController.editTitle(text)
            }
            Label { visible: !details.owner; text: details.current.title; wrapMode: Text.Wrap; Layout.fillWidth: true }

            Label { text: qsTr("Product price"); font.bold: true }
            Label {
                objectName: "detailPrice"
                text: Helpers.formatPrice(details.current.currencyCode, details.shownPrice)
            }
            Label {
                visible: details.current.getPriceWithReduction() !== details.current.price
                text: Helpers.formatPrice(details.current.currencyCode, details.current.price)
                font.strikeout: true
            }
            PriceCalculatorWidget {
                id: priceEditor
                objectName: "priceEditor"
                Layout.fillWidth: true
                visible: details.owner
                price: details.current.price
                costPrice: details.current.costPrice
                profit: details.current.profit
                reduction: details.current.reduction
                profitType: details.current.profitType
                reductionType: details.current.reductionType
                onChanged: (p, c, pr, r, pt, rt) => ProductController.editPrices(p, c, pr, r, pt, rt)
            }

            Label { text: qsTr("Description"); font.bold: true }
            TextArea {
                objectName: "descriptionField"
                Layout.fillWidth: true
                visible: details.owner
                text: details.current.description
                wrapMode: TextEdit.Wrap
                onTextChanged: if (text !== details.current.description) ProductController.editDescription(text)
            }
            Label {
                visible: !details.owner
                Layout.fillWidth: true
                text: details.current.description
                wrapMode: Text.Wrap
            }

            // The variants line; a tap opens the variants page over the
            // product, whose saves and deletes the current product takes.
            // qmllint disable unqualified
            ItemDelegate {
                objectName: "variantsLine"
                Layout.fillWidth: true
                visible: !details.current.isService && details.current.canAddVariant()
                contentItem: ColumnLayout {
                    Label { text: qsTr("Variants"); font.bold: true }
                    Label {
                        text: variantNames.names
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                onClicked: variantsPopup.open()
                VariantsModel {
                    id: variantNames
                    product: details.current
                }
                Popup {
                    id: variantsPopup
                    objectName: "variantsPopup"
                    parent: Overlay.overlay
                    x: 0
                    y: 0
                    width: parent ? parent.width : 0
                    height: parent ? parent.height : 0
                    padding: 0
                    modal: true
                    closePolicy: Popup.CloseOnEscape
                    contentItem: Loader {
                        active: variantsPopup.visible
                        sourceComponent: ProductVariantsPage {
                            product: ProductController.product
                            onChanged: v => ProductController.keepVariant(v)
                            onDeleted: v => ProductController.dropVariant(v)
                            onCloseRequested: variantsPopup.close()
                        }
                    }
                }
            }
            // qmllint enable unqualified

            Button {
                objectName: "visitWebsite"
                visible: ProductController.canOpenLink(details.current.link)
                text: qsTr("Visit website")
                onClicked: Helpers.openLink(details.current.link, true)
            }
            Button {
                objectName: "copyButton"
                visible: AuthController.isLogged && details.current.id >= 1
                text: qsTr("Copy this to my products")
                onClicked: ProductController.copy(details.current)
            }
            Button {
                objectName: "saveButton"
                visible: details.owner
                text: qsTr("Save")
                highlighted: true
                onClicked: ProductController.saveProduct()
            }
            Item { Layout.preferredHeight: 70 }
        }
    }
}
