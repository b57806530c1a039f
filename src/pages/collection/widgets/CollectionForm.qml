import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    clip: true
    contentWidth: availableWidth

    ColumnLayout {
        width: form.availableWidth
        spacing: 8

        ImageWidgetNoEvent {
            objectName: "collectionPhoto"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            url: form.record.getPhotoUrl()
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
            visible: CollectionController.collectionShopId > 0
            text: qsTr("Price")
            font.bold: true
            Layout.leftMargin: 12
        }
        TextField {
            objectName: "collectionPrice"
            visible: CollectionController.collectionShopId > 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            readOnly: !form.editable
            inputMethodHints: Qt.ImhDigitsOnly
            validator: DoubleValidator { bottom: 0 }
            text: form.record.price > 0 ? String(form.record.price) : ""
            onTextEdited: CollectionController.editPrice(Number(text) || 0)
        }
    }
}
