import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// Shows the person's promo code, with a way to change it and to share it.
SessionDialog {
    id: dialog
    objectName: "promoCodeDialog"
    dialogName: "promoCode"
    title: qsTr("Promo code")
    confirmText: qsTr("Share")
    onConfirmed: {
        dialog.close();
        AuthController.shareReferralLink();
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Your promo code is:")
    }
    HeadingLarge {
        objectName: "promoCodeText"
        Layout.fillWidth: true
        text: AuthController.user.promoCode
    }
    Button {
        objectName: "promoCodeEdit"
        flat: true
        text: qsTr("Edit")
        onClicked: {
            dialog.close();
            AuthController.createReferrer();
        }
    }
}
