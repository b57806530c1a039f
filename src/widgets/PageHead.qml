import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The title of a collapsing app bar. `t` is how far the bar is collapsed,
// from 0 (open) to 1 (closed): the title shrinks from 40 to 28 and, once the
// bar is closed, gives way to its short form. While the bar is open a
// `headerWidget` may stand in the title's place.
Item {
    id: head
    objectName: "pageHead"

    property string title: ""
    property Component headerWidget: null
    property string subtitle: ""
    property real indent: 0
    property color textColor: "white"
    property real t: 0

    readonly property bool collapsed: t >= 1
    readonly property real leftPadding: collapsed ? (indent > 0 ? indent : 12 + 40 * t) : indent
    readonly property bool showsHeader: headerWidget !== null && !isNaN(t) && !collapsed
    readonly property string shownText: collapsed ? DisplayRules.collapsedTitle(title, subtitle, indent) : title

    implicitHeight: Math.max(text.implicitHeight, header.implicitHeight)

    BoundLoader {
        id: header
        anchors.left: parent.left
        anchors.leftMargin: head.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        active: head.showsHeader
        sourceComponent: head.headerWidget
    }
    Label {
        textFormat: Text.PlainText
        id: text
        objectName: "pageHeadText"
        visible: !head.showsHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: head.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        text: head.shownText
        color: head.textColor
        font.weight: Font.Bold
        font.pixelSize: 40 - 12 * Math.min(1, Math.max(0, head.t))
        elide: Text.ElideRight
    }
}
