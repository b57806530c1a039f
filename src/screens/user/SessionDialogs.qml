import QtQml
import QtQuick
import QtQuick.Controls
import Quorvel

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The session's dialogs and its share page, placed once over the main window.
// The session controller asks for them by name and hands over what to share.
Item {
    id: dialogs
    objectName: "sessionDialogs"

    readonly property var byName: ({
            "referrer": promoterCode,
            "createReferrer": createPromoCode,
            "createUserName": userName,
            "promoCode": promoCode
        })

    PromoterCodeDialog {
        id: promoterCode
    }
    CreatePromoCodeDialog {
        id: createPromoCode
    }
    UserNameDialog {
        id: userName
    }
    PromoCodeDialog {
        id: promoCode
    }

    // The link, shown as a code to scan, and the message that goes with it
    // when the person shares it.
    Popup {
        id: sharePopup
        objectName: "sessionSharePage"

        property string link
        property string message

        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape

        // Made while shown: an empty link has no code to draw.
        contentItem: Loader {
            active: sharePopup.visible
            sourceComponent: SharePage {
                link: sharePopup.link
                canShare: true
                onShared: sharePopup.share()
                onCloseRequested: sharePopup.close()
            }
        }

        function share() {
            // A desktop has no share sheet: the message goes to the clipboard.
            clipboard.text = message;
            clipboard.selectAll();
            clipboard.copy();
            MessageService.showSuccess(qsTr("Copied"));
        }
    }

    TextEdit {
        id: clipboard
        visible: false
    }

    Connections {
        target: AuthController
        function onDialogRequested(name) {
            const dialog = dialogs.byName[name];
            if (dialog)
                dialog.open();
        }
        function onShareRequested(link, text) {
            sharePopup.link = link;
            sharePopup.message = text;
            sharePopup.open();
        }
    }
}
