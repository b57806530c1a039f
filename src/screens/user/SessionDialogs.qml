import QtQml
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets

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

    // The address book's permission and the paste-a-link dialog.
    ContactDialogs {}
    LinkDialog {}

    // The link, shown as a code to scan, and the message that goes with it
    // when the person shares it.
    SharePopup {
        id: sharePopup
        objectName: "sessionSharePage"
    }

    Connections {
        target: AuthController
        function onDialogRequested(name) {
            const dialog = dialogs.byName[name];
            if (dialog)
                dialog.open();
        }
        function onShareRequested(link, text) {
            sharePopup.show(link, text);
        }
    }
}
