import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Holds a page of another feature by its file in the module. Until that page
// is built, the page at `standInUrl` stands in its place, or without one a
// titled empty page.
Item {
    id: slot

    property url url
    property string standInUrl: ""
    property string title: ""
    property var properties: ({})
    // False: the page is made only once this turns true (a slot not shown
    // yet), and then kept.
    property bool wanted: true
    readonly property bool available: PageFiles.exists(url)
    readonly property Item page: loader.item as Item

    function make() {
        if (loader.item || loader.status === Loader.Loading)
            return
        if (slot.available)
            loader.setSource(slot.url, slot.properties)
        else if (slot.standInUrl !== "")
            loader.setSource(slot.standInUrl, slot.properties)
        else
            loader.sourceComponent = standIn
    }
    onWantedChanged: {
        if (slot.wanted)
            slot.make()
    }

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: {
            if (slot.wanted)
                slot.make()
        }
    }

    // The icon the stand-in shows while the real page is not built.
    property string icon: "home"

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: standIn
        Page {
            id: standInPage
            objectName: "standInPage"
            header: ToolBar {
                Material.background: standInPage.Material.backgroundColor
                Material.foreground: standInPage.Material.primaryTextColor
                Material.elevation: 0
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    text: slot.title // qmllint disable unqualified
                    font.pixelSize: 20
                    font.bold: true
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: standInPage.Material.dividerColor
                }
            }
            Icon {
                anchors.centerIn: parent
                name: slot.icon // qmllint disable unqualified
                size: Math.min(parent.width, parent.height) * 0.25
                color: Qt.rgba(0.5, 0.5, 0.5, 0.18)
            }
        }
    }
}
