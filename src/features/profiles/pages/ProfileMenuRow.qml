import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// One entry of the profile menus: an icon, the label and, at the end, a
// badge with a count or the forward arrow. It reads highlighted while its
// route is the one open.
ItemDelegate {
    id: row
    Accessible.name: row.label

    property string label: ""
    property string iconName: "forward"
    property color tint: row.Material.foreground
    // A count shown in a badge capped at `badgeCap`; below 1 the arrow shows.
    property int badgeCount: 0
    property int badgeCap: 100
    property real badgeFont: 12
    property string route: ""
    property string currentRoute: ""

    highlighted: route !== "" && currentRoute.split("?")[0] === route
    width: parent ? parent.width : implicitWidth
    contentItem: RowLayout {
        spacing: 16
        Icon {
            name: row.iconName
            color: row.tint
            size: 22
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.label
            color: row.tint
            elide: Text.ElideRight
        }
        BadgeWidget {
            objectName: "menuBadge"
            visible: row.badgeCount > 0
            count: row.badgeCount
            cap: row.badgeCap
            fontSize: row.badgeFont
        }
        Icon {
            visible: row.badgeCount <= 0
            name: "forward"
            color: row.tint
            size: 18
        }
    }
}
