import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A bar of FitTabButtons: it takes the width it is given (a bar as wide as
// its tabs would size them by themselves, a loop), shows its tabs only
// within it, and scrolls sideways from its first tab where they do not all
// fit. The style's own row kept the current tab away from its ends: laid
// out narrow first, it slid the first tab, current, out of the bar's left.
TabBar {
    id: bar

    implicitWidth: 0
    clip: true

    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        highlightMoveDuration: 250
        highlightResizeDuration: 0
        highlightFollowsCurrentItem: true
        highlight: Item {
            z: 2
            // Under the current tab: these bars head what they switch.
            Rectangle {
                width: parent.width
                height: 2
                y: parent.height - 2
                color: Material.accentColor
            }
        }
    }
}
