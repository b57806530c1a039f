import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// The question before a product or collection is published or
// unpublished: "Continue" asks the server and the dialog closes once it
// agrees; a refusal leaves it open with the old status shown.
Dialog {
    id: dialog
    objectName: "publishDialog"

    // "product" or "collection".
    property string kind: "product"
    property bool published: false
    property bool running: false

    signal continued()

    parent: Overlay.overlay
    anchors.centerIn: parent
    // As wide as the question wraps: read from its text, the width would
    // follow each change of it (the status it asks about), resizing the
    // title and the buttons while the dialog's width is being worked out.
    contentWidth: 280
    modal: true
    title: dialog.published ? qsTr("Confirm unpublish") : qsTr("Confirm publish")

    Label {
        textFormat: Text.PlainText
        width: dialog.availableWidth
        wrapMode: Text.Wrap
        text: dialog.kind === "collection"
              ? (dialog.published ? qsTr("Are you sure you want to unpublish this collection?")
                                  : qsTr("Are you sure you want to publish this collection?"))
              : (dialog.published ? qsTr("Are you sure you want to unpublish this product?")
                                  : qsTr("Are you sure you want to publish this product?"))
    }
    footer: DialogButtons {
        Button {
            objectName: "publishCancel"
            flat: true
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        Button {
            objectName: "publishContinue"
            highlighted: true
            enabled: !dialog.running
            text: qsTr("Continue")
            onClicked: dialog.continued()
        }
    }
}
