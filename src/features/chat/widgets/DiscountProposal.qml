import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// The discount proposal of a cart or group conversation: "Amount" or "%",
// the reduction, a comment, the price and the new price as they will be
// charged, then "Send" after a confirmation. A refused reduction says why
// and sends nothing.
ColumnLayout {
    id: panel
    objectName: "discountWidget"

    property MessageController page: null
    signal closeRequested()

    spacing: 10
    Component.onCompleted: form.start()

    DiscountForm {
        id: form
        page: panel.page
    }

    RowLayout {
        Label {
            Layout.fillWidth: true
            text: qsTr("Reduction")
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Button {
            objectName: "discountAmount"
            text: qsTr("Amount")
            checkable: true
            checked: form.reductionType === "amount"
            onClicked: form.reductionType = "amount"
        }
        Button {
            objectName: "discountPercent"
            text: "%"
            Accessible.name: qsTr("Percentage")
            checkable: true
            checked: form.reductionType === "percentage"
            onClicked: form.reductionType = "percentage"
        }
    }
    TextField {
        objectName: "discountReductionField"
        Layout.fillWidth: true
        placeholderText: qsTr("Reduction")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: form.reductionText
        onTextEdited: form.reductionText = text
    }
    Label {
        textFormat: Text.PlainText
        objectName: "discountError"
        visible: form.error.length > 0
        text: form.error
        color: "red"
    }
    TextArea {
        objectName: "discountComment"
        Layout.fillWidth: true
        Layout.preferredHeight: 72
        placeholderText: qsTr("Comment")
        onTextChanged: form.comment = text
    }
    RowLayout {
        Label { Layout.fillWidth: true; text: qsTr("Price") }
        Label { textFormat: Text.PlainText; objectName: "discountFormPrice"; text: ChatViews.chargedPrice(form.currencyCode, form.originalPrice) }
    }
    RowLayout {
        Label { Layout.fillWidth: true; text: qsTr("New price") }
        Label { textFormat: Text.PlainText; objectName: "discountFormNewPrice"; text: ChatViews.chargedPrice(form.currencyCode, form.price) }
    }
    RowLayout {
        Button {
            objectName: "discountCancel"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Cancel")
            onClicked: panel.closeRequested()
        }
        Button {
            objectName: "discountSend"
            Layout.fillWidth: true
            highlighted: true
            enabled: form.error.length === 0
            text: qsTr("Send") + " \u27A4"
            onClicked: confirm.open()
        }
    }

    Dialog {
        id: confirm
        objectName: "discountConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label { text: qsTr("Are you sure you want to propose this discount?"); wrapMode: Text.Wrap }
        footer: DialogButtons {
            Button {
                objectName: "discountContinue"
                text: qsTr("Continue")
                onClicked: confirm.accept()
            }
            Button {
                text: qsTr("Cancel")
                onClicked: confirm.reject()
            }
        }
        onAccepted: {
            if (form.send())
                panel.closeRequested()
        }
    }
}
