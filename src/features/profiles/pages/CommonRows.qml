import QtQuick
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Screens
import Quorvel.Widgets

// The entries every profile page has: the language, the invitation and the
// two policies, which open outside the program.
Column {
    id: rows

    property alias middle: between.data

    function openPolicy(key: string) {
        Helpers.openLink(UserScreens.remoteText(key), true, true)
    }

    ProfileMenuRow {
        objectName: "rowLanguage"
        label: qsTr("Language")
        iconName: "globe"
        onClicked: languageSheet.open()
    }
    ProfileMenuRow {
        objectName: "rowInvite"
        label: qsTr("Invite friends")
        iconName: "share"
        onClicked: AuthController.shareProfile()
    }
    // The signed-in page has its withdrawals and payments here.
    Column {
        id: between
        width: rows.width
    }
    ProfileMenuRow {
        objectName: "rowPolicy"
        label: qsTr("Privacy policy")
        iconName: "privacy"
        onClicked: rows.openPolicy("quorvel_policy_url")
    }
    ProfileMenuRow {
        objectName: "rowTerms"
        label: qsTr("Terms of service")
        iconName: "privacy"
        onClicked: rows.openPolicy("quorvel_terms_url")
    }

    LanguageSheet {
        id: languageSheet
    }
}
