import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// The profile page of someone who has not signed in: the guest's name, the
// ways to identify oneself or sign in, and the entries that need no account.
Page {
    id: page
    objectName: "guestProfilePage"

    property var params: ({})

    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property int windowHeight: page.Window.window ? page.Window.window.height : page.height
    readonly property bool wide: windowWidth >= 600
    readonly property bool darkFrame: windowWidth >= 1200 || (wide && windowWidth > windowHeight)
    readonly property guest guest: AuthController.guest
    readonly property string currentRoute: Router.location
    readonly property int unread: NotificationController.unreadCount
    readonly property int cartCount: GroupController.cartsQuantity

    Material.theme: darkFrame || Shell.darkMode ? Material.Dark : Material.Light


    // After the first frame: the shops of this identity.
    Timer {
        running: true
        interval: 0
        onTriggered: ProfileActions.loadShops()
    }

    header: ProfileTopBar {
        wide: page.wide
        ThemeButton {}
        ToolButton {
            objectName: "guestShare"
            Accessible.name: qsTr("Share")
            contentItem: Icon { name: "share"; color: page.Material.foreground }
            onClicked: AuthController.shareProfile()
        }
    }

    Flickable {
        id: list
        objectName: "guestProfileList"
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: list.width
            topPadding: 24

            Item {
                visible: !Shell.signedIn
                width: parent.width
                height: 90
                Icon {
                    anchors.centerIn: parent
                    name: "person"
                    size: 65
                    color: "#2196F3"
                }
            }
            Column {
                objectName: "guestName"
                width: parent.width
                bottomPadding: 8
                Label {
                    textFormat: Text.PlainText
                    visible: page.guest.name !== ""
                    width: parent.width
                    bottomPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    text: page.guest.name + " "
                    font.pixelSize: 24
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    visible: page.guest.tel !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.guest.tel + " "
                    color: "grey"
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "guestUsername"
                    width: parent.width
                    topPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    text: page.guest.username !== "" ? "@" + page.guest.username : qsTr("Create @username")
                    color: "grey"
                    TapHandler { onTapped: guestDialog.open() }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Button {
                    objectName: "guestEdit"
                    flat: true
                    text: qsTr("Edit")
                    onClicked: guestDialog.open()
                }
                Button {
                    objectName: "guestLogin"
                    highlighted: true
                    text: qsTr("Login")
                    onClicked: Shell.to("/login")
                }
            }

            ProfileMenuRow {
                objectName: "rowNotifications"
                visible: !page.wide
                label: qsTr("Notifications")
                iconName: "bell"
                badgeCount: page.unread
                onClicked: Shell.to("/notifications")
            }
            Column {
                objectName: "sideMenu"
                visible: page.wide
                width: parent.width
                ProfileMenuRow {
                    objectName: "rowMarket"
                    label: qsTr("Market")
                    iconName: "home"
                    route: "/"
                    currentRoute: page.currentRoute
                    onClicked: Shell.to("/")
                }
                MenuSeparator { width: parent.width }
                ProfileMenuRow {
                    objectName: "rowCart"
                    label: qsTr("Shopping List")
                    iconName: "cart"
                    route: "/cart"
                    currentRoute: page.currentRoute
                    badgeCount: page.cartCount
                    badgeCap: 10
                    badgeFont: 8
                    onClicked: Shell.to("/cart")
                }
                ProfileMenuRow {
                    objectName: "rowChats"
                    label: qsTr("Chats")
                    iconName: "chat"
                    route: "/chats"
                    currentRoute: page.currentRoute
                    onClicked: Shell.to("/chats")
                }
                MenuSeparator { width: parent.width }
                ProfileMenuRow {
                    objectName: "rowSideNotifications"
                    label: qsTr("Notifications")
                    iconName: "bell"
                    route: "/notifications"
                    currentRoute: page.currentRoute
                    badgeCount: page.unread
                    onClicked: Shell.to("/notifications")
                }
            }
            ProfileMenuRow {
                objectName: "rowOrders"
                label: qsTr("Orders")
                iconName: "cart"
                route: "/groups"
                currentRoute: page.currentRoute
                onClicked: Shell.to("/groups")
            }
            ProfileMenuRow {
                objectName: "rowPayments"
                label: qsTr("Payments")
                iconName: "money"
                route: "/payments"
                currentRoute: page.currentRoute
                onClicked: Shell.to("/payments")
            }
            CommonRows {
                width: parent.width
            }
            ProfileMenuRow {
                objectName: "rowLogout"
                label: qsTr("Login")
                iconName: "logout"
                onClicked: Shell.to("/onboarding")
            }
            VersionWidget {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    GuestDialog {
        id: guestDialog
    }
}
