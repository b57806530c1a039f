import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A tab of a FitTabBar: its even share of the bar, or, where the tabs do not
// all fit their shares, the part of the bar its text's width asks, its text
// shrunk to fit that part. Drawn as the style's tab.
TabButton {
    id: tab

    readonly property FitTabBar bar: tab.TabBar.tabBar as FitTabBar

    leftPadding: 8
    rightPadding: 8
    width: !tab.bar || tab.bar.tabsWidth <= 0 ? tab.implicitWidth
         : tab.bar.even ? tab.bar.share
         : tab.implicitWidth * tab.bar.rowWidth / tab.bar.tabsWidth

    contentItem: Text {
        textFormat: Text.PlainText
        text: tab.text
        font: tab.font
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !tab.enabled ? tab.Material.hintTextColor
             : tab.down || tab.checked ? tab.Material.accentColor : tab.Material.foreground
    }
}
