import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets

// The question asked before a customer's or a supplier's status action or
// deletion: the title, the question, "Cancel" and "Proceed". With
// `closesFirst` the dialog closes as soon as the person proceeds; else it
// stays, waiting, until the controller says the action came back.
Dialog {
    id: dialog

    required property PartnerController partners
    property string question: ""
    property bool closesFirst: false
    property bool waiting: false

    signal proceeded()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    modal: true
    closePolicy: dialog.waiting ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Label {
        textFormat: Text.PlainText
        text: dialog.question
        wrapMode: Text.Wrap
        LoadingWidget {
            anchors.centerIn: parent
            visible: dialog.waiting
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight
        Row {
            id: buttons
            anchors.right: parent.right
            padding: 8
            spacing: 8
            Button {
                objectName: "partnerConfirmCancel"
                text: qsTr("Cancel")
                flat: true
                enabled: !dialog.waiting
                onClicked: dialog.reject()
            }
            Button {
                objectName: "partnerConfirmProceed"
                text: qsTr("Proceed")
                highlighted: true
                enabled: !dialog.waiting
                onClicked: {
                    if (dialog.closesFirst) {
                        dialog.close()
                    } else {
                        dialog.waiting = true
                    }
                    dialog.proceeded()
                }
            }
        }
    }

    Connections {
        target: dialog.partners
        function onActionDone() {
            if (dialog.waiting) {
                dialog.waiting = false
                dialog.close()
            }
        }
        function onRemoved(done: bool) {
            if (dialog.waiting) {
                dialog.waiting = false
                dialog.close()
            }
        }
    }
}
