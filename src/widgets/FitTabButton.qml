import QtQuick
import QtQuick.Controls

// A tab of a bar its tabs share: as wide as its share of the bar, or as its
// text when that is wider (a French "Aujourd'hui" in a narrow panel). The
// bar (a FitTabBar) then scrolls sideways, each tab read whole, never cut.
TabButton {
    id: tab

    width: tab.TabBar.tabBar ? Math.max(tab.implicitWidth, tab.TabBar.tabBar.width / Math.max(1, tab.TabBar.tabBar.count))
                             : tab.implicitWidth
}
