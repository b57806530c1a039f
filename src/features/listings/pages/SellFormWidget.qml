pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The listing form: the price, the reduction (an amount or a percentage),
// the stock and the listing's text, the owner's shop to sell in, "Save"
// and, for a shop that lists the item already, "Delete". The item's vendor
// shops come back through vendorsChanged after each save or withdrawal.
ColumnLayout {
    id: sellForm
    objectName: "sellFormWidget"

    property var product: null
    property var collection: null
    property string style: "icon"
    readonly property alias model: form

    signal vendorsChanged(var shops)

    spacing: 8

    SellForm {
        id: form
        product: sellForm.product
        collection: sellForm.collection
        onVendorsChanged: shops => sellForm.vendorsChanged(shops)
    }
    Component.onCompleted: form.initState()

    LoadingWidget {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: form.busy ? 30 : 0
        visible: form.busy
    }
    TextFieldWidget {
        objectName: "sellPrice"
        Layout.fillWidth: true
        label: qsTr("How much are you selling this?")
        name: "price"
        keyboardType: "number"
        initialValue: Number(form.price).toFixed(1)
        onChanged: text => form.setPriceText(text)
    }
    Label {
        text: qsTr("Reduction")
        font.weight: Font.Bold
    }
    RowLayout {
        Button {
            objectName: "reductionAmount"
            text: qsTr("Amount")
            highlighted: form.reductionType === "amount"
            onClicked: form.chooseReductionType("amount")
        }
        Button {
            objectName: "reductionPercentage"
            text: "%"
            Accessible.name: qsTr("Percentage")
            highlighted: form.reductionType !== "amount"
            onClicked: form.chooseReductionType("percentage")
        }
    }
    TextFieldWidget {
        objectName: "sellReduction"
        Layout.fillWidth: true
        hintText: qsTr("Reduction")
        name: "reduction"
        keyboardType: "number"
        initialValue: Number(form.reduction).toFixed(1)
        onChanged: text => form.setReductionText(text)
    }
    TextFieldWidget {
        objectName: "sellStock"
        Layout.fillWidth: true
        label: qsTr("What is the quantity available?")
        name: "stock"
        keyboardType: "number"
        initialValue: String(form.stock)
        onChanged: text => form.setStockText(text)
    }
    TextFieldWidget {
        objectName: "sellDescription"
        Layout.fillWidth: true
        label: qsTr("Description")
        name: "description"
        maxLines: 3
        initialValue: form.description
        onChanged: text => form.setDescription(text)
    }
    Label {
        text: qsTr("Select shop")
        font.weight: Font.Bold
    }
    // The owner's shops; the chosen one is outlined and comes first.
    ListView {
        id: strip
        objectName: "sellShops"
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: form.myShops
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "sellShop" + card.modelData.id
            width: 180
            height: 100
            radius: 8
            border.width: form.chosenShopId === card.modelData.id ? 2 : 0
            border.color: "#2196F3"
            color: Qt.rgba(0, 0, 0, 0.06)
            ImageWidgetNoEvent {
                anchors.fill: parent
                anchors.margins: 2
                url: card.modelData.image
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 24
                color: Qt.rgba(0, 0, 0, 0.55)
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width - 8
                    text: String(card.modelData.title).trim().toUpperCase()
                    color: "white"
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            TapHandler {
                onTapped: {
                    form.shopTap(card.index)
                    strip.positionViewAtBeginning()
                }
            }
        }
    }
    Button {
        objectName: "sellSave"
        Layout.fillWidth: true
        highlighted: true
        enabled: !form.busy
        text: qsTr("Save")
        onClicked: form.send()
    }
    Button {
        objectName: "sellDelete"
        Layout.fillWidth: true
        visible: form.canDelete
        enabled: !form.busy
        flat: true
        palette.buttonText: "#F44336"
        text: qsTr("Delete")
        onClicked: form.remove()
    }
}
