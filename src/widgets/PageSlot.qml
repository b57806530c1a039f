pragma ComponentBehavior: Bound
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
    readonly property Item page: loader.item !== null ? loader.item as Item : standInLoader.item as Item

    function make() {
        if (loader.item || loader.status === Loader.Loading || standInLoader.active)
            return
        if (slot.available)
            loader.setSource(slot.url, slot.properties)
        else if (slot.standInUrl !== "")
            loader.setSource(slot.standInUrl, slot.properties)
        else
            standInLoader.active = true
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

    // The titled empty page: a component of this file, which Qt's Loader
    // cannot make.
    BoundLoader {
        id: standInLoader
        anchors.fill: parent
        active: false
        sourceComponent: standIn
    }

    // The icon the stand-in shows while the real page is not built.
    property string icon: "home"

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
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    text: slot.title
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
                name: slot.icon
                size: Math.min(parent.width, parent.height) * 0.25
                color: Qt.rgba(0.5, 0.5, 0.5, 0.18)
            }
        }
    }
}
