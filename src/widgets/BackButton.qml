import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A page's way back: to the page it was opened from, or, on a page put in
// place of everything (the drawer's entries, a link), to the person's
// dashboard. Shown wherever back leads somewhere.
ToolButton {
    objectName: "backButton"
    Accessible.name: qsTr("Back")
    visible: Router.leadsBack
    contentItem: Icon {
        name: "back"
        color: Material.foreground
    }
    onClicked: Shell.back()
}
