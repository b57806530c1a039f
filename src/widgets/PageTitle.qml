import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The title of a collapsing app bar, at its bottom left. `t` is how far the
// bar is collapsed, from 0 (open) to 1 (closed); once closed the title gives
// way to its short form (the subtitle when there is one).
Item {
    id: pageTitle
    objectName: "pageTitle"

    property string title: ""
    property string subtitle: ""
    property real indent: 0
    property real t: 0

    readonly property real leftPadding: indent > 0 ? indent : 12 + 40 * Math.min(1, Math.max(0, t))
    readonly property string shownText: t >= 1 ? DisplayRules.collapsedTitle(title, subtitle, indent) : title

    implicitHeight: label.implicitHeight + 24

    Label {
        textFormat: Text.PlainText
        id: label
        objectName: "pageTitleText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: pageTitle.leftPadding
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        text: pageTitle.shownText
        font.weight: Font.Bold
        font.pixelSize: 30 - 2 * Math.min(1, Math.max(0, pageTitle.t))
        elide: Text.ElideRight
        verticalAlignment: Text.AlignBottom
    }
}
