pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The collection listing's top bar: its title, the search and a new
// collection (the sign-in first for a guest).
ToolBar {
    id: bar
    objectName: "collectionsBar"

    // The page's section, which the search keeps.
    property string section: ""

    RowLayout {
        anchors.fill: parent
        ToolButton {
            icon.name: "go-previous"
            text: qsTr("Back")
            display: AbstractButton.IconOnly
            onClicked: Router.back()
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Collections")
            font.pixelSize: 20
            font.bold: true
        }
        ToolButton {
            objectName: "collectionsSearch"
            Accessible.name: qsTr("Search")
            contentItem: Icon {
                name: "search"
                color: bar.Material.foreground
            }
            onClicked: Shell.to("/search/collections?section=" + encodeURIComponent(bar.section))
        }
        ToolButton {
            objectName: "newCollectionAction"
            icon.name: "folder-new"
            text: qsTr("New collection")
            display: AbstractButton.IconOnly
            onClicked: Router.to(Shell.signedIn ? "/collection?" : "/onboarding")
        }
    }
}
