import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The profile pages' bar, 56 high: "Profile" on phones, the logo and the
// product's name on wider windows, then the page's actions.
ToolBar {
    id: bar

    property bool wide: false
    default property alias actions: row.data

    background: Item {}
    Material.foreground: bar.Material.primaryTextColor
    Material.elevation: 0
    height: 56

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        spacing: 10
        Logo {
            visible: bar.wide
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        Label {
            textFormat: Text.PlainText
            id: name
            objectName: "profileBarName"
            Layout.fillWidth: true
            text: bar.wide ? "Quorvel" : qsTr("Profile")
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
            // A column too narrow for the name beside the actions (a
            // desktop window under about 1,400 px) shows the logo alone:
            // the name reads whole or not at all, never "Q…". Its place is
            // kept, so that hiding it moves nothing.
            opacity: bar.wide && name.truncated ? 0 : 1
        }
    }
}
