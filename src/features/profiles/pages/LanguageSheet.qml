import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Profile
import Quorvel.Widgets

// The language choice of the profile pages: English or French; a choice
// switches the interface at once and closes the sheet.
Popup {
    id: sheet
    objectName: "languageSheet"

    parent: Overlay.overlay
    width: parent ? parent.width : 300
    y: parent ? parent.height - height : 0
    modal: true
    padding: 0
    background: Rectangle {
        color: Themes.look(sheet.Material.theme === Material.Dark).card
        radius: 12
    }

    function choose(code: string) {
        ProfileActions.chooseLanguage(code)
        sheet.close()
    }

    contentItem: Column {
        ItemDelegate {
            objectName: "languageEnglish"
            width: parent.width
            text: qsTr("English")
            onClicked: sheet.choose("en")
        }
        Rectangle {
            width: parent.width
            height: 1
            color: sheet.Material.dividerColor
        }
        ItemDelegate {
            objectName: "languageFrench"
            width: parent.width
            text: qsTr("French")
            onClicked: sheet.choose("fr")
        }
    }
}
