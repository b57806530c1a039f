pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A tab bar with its pages. `tabs` are the tab texts, `contents` the pages
// (components, as many as the tabs). The page area is `pageHeight` high; 0
// fills the height left under (or over) the bar, below 0 shows nothing of
// the pages. `change(index)` is told the current tab on every change and on
// every tap of a tab, the current one included, so it may hear one index
// more than once.
//
// The pages keep their state while the number of tabs stays; another number
// of tabs starts again on the first one.
Item {
    id: tabsWidget
    objectName: "tabsWidget"

    property var tabs: []
    property var contents: []
    property real pageHeight: 0
    property int initialIndex: 0
    property int alignment: Qt.AlignHCenter
    property bool tabBarOnTop: true
    property real labelPadding: 20
    // The bar's own height when 0.
    property real tabBarHeight: 0
    readonly property alias currentIndex: bar.currentIndex
    readonly property int count: tabs.length
    readonly property real pagesHeight: pageHeight > 0 ? pageHeight
                                                       : (pageHeight < 0 ? 0 : Math.max(0, height - barBox.height))

    signal change(int index)

    implicitWidth: 390
    implicitHeight: barBox.height + (pageHeight > 0 ? pageHeight : 0)

    // Another number of tabs, once made: back to the first one.
    property bool ready: false
    onCountChanged: {
        if (!ready)
            return
        bar.setCurrentIndex(0)
        pagesBox.rebuild()
    }
    Component.onCompleted: {
        ready = true
        bar.setCurrentIndex(Math.min(initialIndex, Math.max(0, count - 1)))
        pagesBox.rebuild()
    }

    Item {
        id: barBox
        objectName: "tabBarBox"
        width: parent.width
        y: tabsWidget.tabBarOnTop ? 0 : tabsWidget.pagesHeight
        height: tabsWidget.tabBarHeight > 0 ? tabsWidget.tabBarHeight : bar.implicitHeight
        TabBar {
            id: bar
            objectName: "tabBar"
            x: (tabsWidget.alignment & Qt.AlignLeft) ? 0 : Math.max(0, (parent.width - width) / 2)
            width: Math.min(parent.width, contentWidth)
            height: parent.height
            onCurrentIndexChanged: tabsWidget.change(currentIndex)
            background: Item {
                Rectangle {
                    // The line under the bar only when the bar is on top.
                    objectName: "tabBarLine"
                    visible: tabsWidget.tabBarOnTop
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: tabsWidget.Material.dividerColor
                }
            }
            // Over the number of tabs, so that new texts keep the buttons and the current tab.
            Repeater {
                model: tabsWidget.count
                TabButton {
                    id: tabButton
                    required property int index
                    objectName: "tab_" + index
                    text: Helpers.asLabel(String(tabsWidget.tabs[index]))
                    width: implicitWidth
                    leftPadding: tabsWidget.labelPadding
                    rightPadding: tabsWidget.labelPadding
                    // The chosen tab in the primary blue, the others in grey,
                    // each lightened on the dark look until it reads there.
                    readonly property bool dark: tabsWidget.Material.theme === Material.Dark
                    Material.foreground: tabButton.checked ? Themes.look(tabButton.dark).primaryText
                                                 : Themes.ink(Qt.rgba(112 / 255, 112 / 255, 112 / 255, 1), tabButton.dark)
                    onClicked: tabsWidget.change(index)
                    // The selected tab's mark: a dot under its label.
                    Rectangle {
                        visible: tabButton.checked
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        width: 6
                        height: 6
                        radius: 3
                        color: Themes.primary
                    }
                }
            }
        }
    }

    // The pages are made again for another number of tabs: a swipe view
    // whose pages come and go under its current one loses its place, and Qt
    // warns of a binding loop in it.
    Item {
        id: pagesBox
        // One entry, the number of pages, set anew to make them again.
        property var made: []
        width: parent.width
        y: tabsWidget.tabBarOnTop ? barBox.height : 0
        height: tabsWidget.pagesHeight
        visible: height > 0
        function rebuild() {
            made = [tabsWidget.count]
        }
        Repeater {
            model: pagesBox.made
            SwipeView {
                id: pages
                required property int modelData
                objectName: "tabPages"
                width: pagesBox.width
                height: pagesBox.height
                clip: true
                // The bar holds the current tab; a swipe tells it.
                currentIndex: bar.currentIndex
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex !== bar.currentIndex)
                    bar.setCurrentIndex(currentIndex)
                Repeater {
                    model: pages.modelData
                    BoundLoader {
                        required property int index
                        objectName: "tabPage_" + index
                        // Made with the view at its width, which then does
                        // not change: the view would not size them itself.
                        width: pages.width
                        height: pages.height
                        sourceComponent: tabsWidget.contents[index] || null
                    }
                }
            }
        }
    }
}
