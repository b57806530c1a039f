import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The collection's title, description and, for a shop's bundle, its price:
// edited in place on the current collection by those who may edit it, read
// by everyone else.
ScrollView {
    id: form
    objectName: "collectionForm"

    property collection record
    property bool editable: false
    // The shop section is left out for a collection seen through a wish.
    property bool showShop: true
    // What steps the photo slider on.
    property SlideClock clock: SlideClock {}

    clip: true
    contentWidth: availableWidth

    ColumnLayout {
        width: form.availableWidth
        spacing: 8

        CollectionSlider {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            clock: form.clock
        }
        // A shop's bundle: the buyer reaches the shop about it.
        ContactUsWidget {
            objectName: "collectionContact"
            visible: CollectionController.collectionHasShop
            Layout.fillWidth: true
            shop: CollectionController.collectionShop
            message: qsTr("I saw your collection *@title* on Quorvel @link").replace("@title", form.record.title)
                .replace("@link", CollectionController.shareLink(form.record))
        }
        Label {
            text: qsTr("Title")
            font.bold: true
            Layout.leftMargin: 12
        }
        TextField {
            objectName: "collectionTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            readOnly: !form.editable
            placeholderText: qsTr("Collection title")
            text: form.record.title
            onTextEdited: CollectionController.editTitle(text)
        }
        Label {
            text: qsTr("Description")
            font.bold: true
            Layout.leftMargin: 12
        }
        TextArea {
            objectName: "collectionDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            readOnly: !form.editable
            wrapMode: TextEdit.Wrap
            text: form.record.description
            onTextChanged: {
                if (activeFocus && text !== form.record.description)
                    CollectionController.editDescription(text)
            }
        }
        Label {
            visible: CollectionController.collectionShopId > 0 || (!form.editable && form.record.price !== 0)
            text: qsTr("Price")
            font.bold: true
            Layout.leftMargin: 12
        }
        // What a buyer pays: the reduced price as charged, and the full
        // price struck through.
        Row {
            objectName: "collectionPriceLine"
            visible: !form.editable && form.record.price !== 0
            Layout.leftMargin: 12
            spacing: 8
            Label {
                objectName: "collectionPriceShown"
                font.bold: true
                text: Helpers.formatPrice(form.record.currencyCode, form.record.getPriceWithReduction())
            }
            Label {
                objectName: "collectionFullPriceShown"
                visible: form.record.getPriceWithReduction() !== form.record.price
                font.pixelSize: 12
                font.strikeout: true
                text: Helpers.formatPrice(form.record.currencyCode, form.record.price)
            }
        }
        TextField {
            objectName: "collectionPrice"
            visible: form.editable && CollectionController.collectionShopId > 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            readOnly: !form.editable
            inputMethodHints: Qt.ImhDigitsOnly
            validator: DoubleValidator { bottom: 0 }
            text: form.record.price > 0 ? String(form.record.price) : ""
            onTextEdited: CollectionController.editPrice(Number(text) || 0)
        }
        // Whose bundle it is: the shop's head opens its quick view.
        RowLayout {
            objectName: "collectionShopSection"
            visible: form.showShop && CollectionController.collectionShopId > 0 && CollectionController.collectionHasShop
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 12
            ShopHead {
                shop: CollectionController.collectionShop
            }
            Label {
                objectName: "collectionShopTitle"
                Layout.fillWidth: true
                text: CollectionController.collectionShop.title
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
