pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Screens
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Chat
import Quorvel.Tiles

// The tabbed home on narrow windows: Market, Wishes, Chat, Profile in a
// swipeable view, a bottom bar with unread badges that slides away while a
// page scrolls down, and a centre button that creates records. The tab state
// lives in NavController; this screen shows it and forwards gestures to it.
Page {
    id: home
    objectName: "homeScreen"

    property var params: ({})

    // Unread counts of the badges: the chat's over every conversation.
    property int chatUnread: ChatController.unreadMessagesCount
    property int notificationUnread: NotificationController.unreadCount

    readonly property bool barVisible: NavController.isBottomBarVisible
    readonly property int tabIndex: NavController.tabIndex
    // Over the market and wishes the bar floats, translucent, over the page.
    readonly property bool floatingBar: tabIndex === 0 || tabIndex === 1
    readonly property real barHeight: 58.5
    // The height the bar and the centre button take at the foot of a page
    // the bar floats over (the button sits higher while the bar is hidden).
    readonly property real footClearance: Math.max(barVisible ? barHeight : 0,
                                                   centre.anchors.bottomMargin + centre.height)

    // Which page the profile tab shows: "guest", "business" or "profile".
    readonly property string profileKind: !Shell.signedIn ? "guest" : Shell.shopAccount ? "business" : "profile"

    background: null

    // Once the screen is up; a timer of the screen goes with it (see SplashScreen).
    Timer {
        running: true
        interval: 0
        onTriggered: {
            if (!AuthController.isLoadingUser)
                console.debug("loading user from init of homescreen")
        }
    }

    SwipeView {
        id: pages
        objectName: "homePages"
        anchors.fill: parent
        currentIndex: home.tabIndex
        onCurrentIndexChanged: {
            if (currentIndex !== NavController.tabIndex)
                NavController.changeTabIndex(currentIndex)
        }

        PageSlot {
            objectName: "marketTab"
            url: "qrc:/Quorvel/Search/SearchPage.qml"
            // The market's welcome, the first page of the feed, until the
            // market page itself is built.
            standInUrl: "qrc:/Quorvel/Sells/Landing.qml"
            title: qsTr("Market")
            icon: "search"
        }
        ResponsiveLayout {
            id: wishesTab
            objectName: "wishesTab"
            readonly property bool wide: windowClass === "desktop" || (windowClass === "tablet" && landscape)
            phoneWidget: wide ? timelineWide : timelineNarrow
            tabletWidget: wide ? timelineWide : timelineNarrow
            desktopWidget: timelineWide
            Component {
                id: timelineWide
                PageSlot {
                    url: "qrc:/Quorvel/Wishes/TimelinePage.qml"
                    title: qsTr("Wishes")
                    icon: "heart"
                }
            }
            Component {
                id: timelineNarrow
                PageSlot {
                    id: narrowTimeline
                    url: "qrc:/Quorvel/Wishes/TimelineMobile.qml"
                    title: qsTr("Wishes")
                    icon: "heart"
                    // Its landing keeps its pill and rows clear of the bar.
                    Binding {
                        target: narrowTimeline.page
                        property: "footClearance"
                        value: home.footClearance
                        when: narrowTimeline.page !== null
                    }
                }
            }
        }
        PageSlot {
            objectName: "chatTab"
            url: "qrc:/Quorvel/Chat/pages/Chats.qml"
            title: qsTr("Chat")
            icon: "chat"
        }
        Item {
            id: profileTab
            objectName: "profileTab"
            readonly property string kind: home.profileKind
            clip: true
            Repeater {
                model: ["guest", "business", "profile"]
                delegate: PageSlot {
                    required property string modelData
                    objectName: "profile_" + modelData
                    anchors.fill: parent
                    // A change between the shop's home and the profile cross-fades.
                    opacity: profileTab.kind === modelData ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation { duration: 300 }
                    }
                    url: modelData === "guest" ? "qrc:/Quorvel/Profile/GuestProfilePage.qml"
                         : modelData === "business" ? "qrc:/Quorvel/Shops/BusinessHomePage.qml"
                         : "qrc:/Quorvel/Profile/ProfilePage.qml"
                    properties: modelData === "business" ? { "inProfileTab": true } : {}
                    // The shop's home is made once a shop account shows it.
                    wanted: modelData !== "business" || profileTab.kind === "business"
                    title: "Profile"
                    icon: "person"
                }
            }
        }
    }

    // The bottom bar: slides to height 0 while hidden.
    Rectangle {
        id: bar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: home.barVisible ? home.barHeight : 0
        clip: true
        color: home.floatingBar ? Qt.rgba(0, 0, 0, 0.4) : home.Material.backgroundColor
        Behavior on height {
            NumberAnimation { duration: 300 }
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: "grey"
        }

        Item {
            id: tabRow
            anchors.fill: parent
            anchors.topMargin: 0.5
            readonly property real itemWidth: width / 5
            Repeater {
                model: [
                    { "icon": "home", "label": qsTr("Market"), "badge": 0 },
                    { "icon": "heartSquare", "label": qsTr("Wishes"), "badge": 0 },
                    { "icon": "chat", "label": qsTr("Chat"), "badge": home.chatUnread },
                    { "icon": "person", "label": "Profile", "badge": home.notificationUnread }
                ]
                delegate: ItemDelegate {
                    id: tab
                    required property var modelData
                    required property int index
                    readonly property bool selected: home.tabIndex === index
                    // Over the page's own background (not floating) the
                    // look's inks: the style's hint grey reads at 2.6:1.
                    readonly property bool dark: home.Material.theme === Material.Dark
                    readonly property color tint: home.floatingBar ? (selected ? Themes.primary : "white")
                                                  : selected ? Themes.look(tab.dark).primaryText : Themes.look(tab.dark).hint
                    objectName: "tab" + index
                    // Read, not drawn: the content item draws the label.
                    text: modelData.label
                    // The centre button takes the middle fifth of the bar.
                    x: index < 2 ? index * tabRow.itemWidth : (index + 1) * tabRow.itemWidth
                    width: tabRow.itemWidth
                    height: home.barHeight
                    ToolTip.text: index === 1 ? qsTr("Wishes") : ""
                    ToolTip.visible: index === 1 && hovered
                    onClicked: NavController.barItemChangedIndex(index)
                    contentItem: Column {
                        spacing: 2
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24
                            height: 24
                            Icon {
                                anchors.fill: parent
                                name: tab.modelData.icon
                                color: tab.tint
                            }
                            BadgeWidget {
                                objectName: "badge" + tab.index
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.rightMargin: -8
                                anchors.topMargin: -4
                                visible: count > 0
                                count: tab.modelData.badge
                                cap: 10
                                fontSize: 8
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "tabLabel" + tab.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tab.modelData.label
                            color: tab.tint
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        id: centre
        objectName: "centreButton"
        Accessible.name: home.barVisible ? qsTr("Add") : qsTr("Show the menu bar")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: home.barVisible ? 6 : 40
        width: home.barVisible ? 48 : 40
        height: width
        padding: 0
        Material.elevation: home.barVisible ? 6 : 0
        background: Rectangle {
            radius: width / 2
            color: home.barVisible ? Themes.primary : "transparent"
            border.width: home.barVisible ? 4 : 0
            border.color: Qt.rgba(0.13, 0.59, 0.95, 0.5)
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: home.barVisible ? "plus" : "arrowUpCircle"
                size: home.barVisible ? 24 : 30
                color: "white"
            }
        }
        onClicked: home.centrePressed()
    }

    function centrePressed() {
        if (!barVisible) {
            NavController.toggleVisibility()
            return
        }
        if (!Shell.signedIn) {
            Shell.to("/phonescreen?source=product&leading=1")
            return
        }
        if (Shell.shopAccount) {
            actions.takeAccountShop()
            actionSheet.open()
            return
        }
        Shell.to("/products/0")
    }

    HomeActions {
        id: actions
    }

    BottomSheet {
        id: actionSheet
        objectName: "actionSheet"
        title: qsTr("Select action")
        initialChildSize: 0.9
        Material.theme: Shell.darkMode ? Material.Dark : Material.Light
        readonly property var entries: visible ? actions.entries : []
        content: Component {
            Column {
                width: parent ? parent.width : 0
                Repeater {
                    model: actionSheet.entries
                    delegate: ItemDelegate {
                        id: entry
                        required property var modelData
                        objectName: "action_" + modelData.key
                        width: parent.width
                        text: qsTr(modelData.key)
                        onClicked: {
                            actionSheet.close()
                            const route = actions.start(modelData.key)
                            if (route.length > 0)
                                Shell.to(route)
                        }
                        // Only the rows that end in them make the scanner
                        // and the picture pick.
                        BoundLoader {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            active: entry.modelData.scan
                            sourceComponent: ScanButton {
                                objectName: "scan_" + entry.modelData.key
                                onScanned: actionSheet.close()
                            }
                        }
                        // A product of the shop started from pictures: its
                        // form opens over the home, so the sheet goes.
                        BoundLoader {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            active: entry.modelData.key === "New Product"
                            sourceComponent: NewProductFromImageWidget {
                                objectName: "sheetNewProductFromImage"
                                shop: ShopController.currentShop
                                color: Themes.primary
                                onStarted: actionSheet.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
