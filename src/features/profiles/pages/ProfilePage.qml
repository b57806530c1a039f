import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// The signed-in user's own page: the avatar and name, and the account menu
// (contacts, orders, the user's shops, products, language, invitations,
// withdrawals, payments, the policies, logout and the account's deletion).
// In the left column of wide windows it doubles as the side menu. It holds
// nothing of its own: what it shows follows the session.
Page {
    id: page
    objectName: "profilePage"

    property var params: ({})

    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property bool wide: windowWidth >= 600
    readonly property bool signedIn: Shell.signedIn
    readonly property user user: AuthController.user
    readonly property bool hasShops: AuthController.shops.count > 0
    readonly property string currentRoute: Router.location
    readonly property int unread: NotificationController.unreadCount
    readonly property int cartCount: GroupController.cartsQuantity
    // The list of a shop that the shop picker opens once a shop is chosen.
    property string pickedList: ""

    readonly property int windowHeight: page.Window.window ? page.Window.window.height : page.height
    // Desktops, and tablets held in landscape, show the menu on a dark look.
    readonly property bool darkFrame: windowWidth >= 1200 || (wide && windowWidth > windowHeight)
    Material.theme: darkFrame || Shell.darkMode ? Material.Dark : Material.Light

    function pickShop(list: string) {
        page.pickedList = list
        shopPicker.open()
    }

    // After its first frame the page asks for the user again.
    Timer {
        running: true
        interval: 0
        onTriggered: ProfileActions.reloadUser()
    }

    header: ProfileTopBar {
        wide: page.wide
        SwitchAccount {
            size: 30
        }
        ThemeButton {}
        Button {
            objectName: "profileShare"
            flat: true
            text: qsTr("Share")
            onClicked: AuthController.shareProfile()
        }
    }

    Flickable {
        id: list
        objectName: "profileList"
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        onDragEnded: {
            if (contentY < -80 && page.signedIn)
                ProfileActions.reloadUser()
        }
        onMovementEnded: {
            if (page.signedIn && atYEnd && contentHeight > height)
                ProfileActions.reloadUser()
        }

        Column {
            id: column
            width: list.width

            // The avatar and the name block.
            Column {
                objectName: "profileHead"
                visible: page.signedIn
                width: parent.width
                topPadding: 24
                bottomPadding: 48
                spacing: 24
                ProfileWidget {
                    anchors.horizontalCenter: parent.horizontalCenter
                    imageUrl: page.user.avatar
                    circular: true
                    editable: false
                    // Not editable here: its pencil opens the form.
                    onChanged: Shell.to("/profileform")
                }
                Column {
                    objectName: "profileName"
                    width: parent.width
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.user.name + " "
                        font.pixelSize: 24
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "profilePhone"
                        visible: page.user.phone !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.user.phone + " "
                        color: "grey"
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "profileEmail"
                        visible: page.user.email !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.user.email + " "
                        color: "grey"
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "profileUsername"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.user.username !== "" ? "@" + page.user.username : qsTr("Create @username")
                        color: "grey"
                        TapHandler { onTapped: AuthController.createUserName() }
                    }
                }
            }

            // Phones: the notifications; wider windows: the side menu.
            ProfileMenuRow {
                objectName: "rowNotifications"
                visible: page.signedIn && !page.wide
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
                ProfileMenuRow {
                    objectName: "rowCart"
                    label: qsTr("Cart")
                    iconName: "cart"
                    route: "/cart"
                    currentRoute: page.currentRoute
                    badgeCount: page.cartCount
                    badgeCap: 10
                    badgeFont: 8
                    onClicked: Shell.to("/cart")
                }
                ProfileMenuRow {
                    objectName: "rowWishes"
                    visible: page.signedIn
                    label: qsTr("Wishes")
                    iconName: "heart"
                    route: "/timeline"
                    currentRoute: page.currentRoute
                    onClicked: Shell.to("/timeline")
                }
                ProfileMenuRow {
                    objectName: "rowYourWishes"
                    visible: page.signedIn
                    label: qsTr("Your wishes")
                    iconName: "heart"
                    route: "/wishes"
                    currentRoute: page.currentRoute
                    onClicked: Shell.to("/wishes")
                }
                ProfileMenuRow {
                    objectName: "rowChats"
                    visible: page.signedIn
                    label: qsTr("Chats")
                    iconName: "chat"
                    route: "/chats"
                    currentRoute: page.currentRoute
                    onClicked: Shell.to("/chats")
                }
                ProfileMenuRow {
                    objectName: "rowSideNotifications"
                    visible: page.signedIn
                    label: qsTr("Notifications")
                    iconName: "bell"
                    route: "/notifications"
                    currentRoute: page.currentRoute
                    badgeCount: page.unread
                    onClicked: Shell.to("/notifications")
                }
            }
            ProfileMenuRow {
                objectName: "rowContacts"
                visible: page.signedIn
                label: qsTr("Contacts")
                iconName: "people"
                route: "/contacts"
                currentRoute: page.currentRoute
                onClicked: Shell.to("/contacts")
            }
            ProfileMenuRow {
                objectName: "rowOrders"
                visible: page.signedIn
                label: qsTr("Orders")
                iconName: "cart"
                route: "/groups"
                currentRoute: page.currentRoute
                onClicked: Shell.to("/groups")
            }
            ProfileMenuRow {
                objectName: "rowShops"
                visible: page.signedIn && page.hasShops
                label: qsTr("Shops")
                iconName: "store"
                onClicked: ProfileActions.openShops()
            }
            ProfileMenuRow {
                objectName: "rowCustomers"
                visible: page.signedIn && page.hasShops
                label: qsTr("Customers")
                iconName: "people"
                onClicked: page.pickShop("customers")
            }
            ProfileMenuRow {
                objectName: "rowStocks"
                visible: page.signedIn && page.hasShops
                label: qsTr("Stocks")
                iconName: "category"
                route: "/stocks"
                currentRoute: page.currentRoute
                onClicked: page.pickShop("stocks")
            }
            ProfileMenuRow {
                objectName: "rowStockHistory"
                visible: page.signedIn && page.hasShops
                label: qsTr("Stock History")
                iconName: "undo"
                route: "/histories"
                currentRoute: page.currentRoute
                onClicked: page.pickShop("histories")
            }
            ProfileMenuRow {
                objectName: "rowProducts"
                visible: page.signedIn
                label: qsTr("Products")
                iconName: "list"
                route: "/products"
                currentRoute: page.currentRoute
                onClicked: Shell.to("/myproducts")
            }
            CommonRows {
                width: parent.width
                middle: [
                    ProfileMenuRow {
                        objectName: "rowWithdraws"
                        visible: page.signedIn
                        label: qsTr("Withdraws")
                        iconName: "money"
                        route: "/withdraws"
                        currentRoute: page.currentRoute
                        onClicked: Shell.to("/withdraws")
                    },
                    ProfileMenuRow {
                        objectName: "rowPayments"
                        visible: page.signedIn
                        label: qsTr("Payments")
                        iconName: "money"
                        route: "/payments"
                        currentRoute: page.currentRoute
                        onClicked: Shell.to("/payments")
                    }
                ]
            }
            ProfileMenuRow {
                objectName: "rowLogout"
                label: page.signedIn ? qsTr("Logout") : qsTr("Login")
                iconName: "logout"
                onClicked: {
                    if (page.signedIn)
                        logoutDialog.open()
                    else
                        Shell.to("/onboarding")
                }
            }
            ProfileMenuRow {
                objectName: "rowDeleteAccount"
                visible: page.signedIn
                label: qsTr("Delete Account")
                iconName: "person"
                tint: "red"
                onClicked: deleteDialog.open()
            }
            VersionWidget {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    ConfirmDialog {
        id: logoutDialog
        objectName: "logoutDialog"
        question: qsTr("Are you sure to logout?")
        onAccepted: ProfileActions.logout()
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        question: qsTr("If you continue, you will be logged out, and data linked to your account will either be deleted or will no longer be linked to you.")
        confirmText: qsTr("Continue")
        onAccepted: ProfileActions.deleteAccount()
    }

    // The user's shops, one to choose, for their customers and stocks.
    Popup {
        id: shopPicker
        objectName: "shopPicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width, 600) : 400
        height: parent ? parent.height * 0.9 : 600
        modal: true
        padding: 0
        onClosed: picker.active = false
        onOpened: picker.active = true
        Loader {
            id: picker
            anchors.fill: parent
            active: false
            Component.onCompleted: setSource("qrc:/Quorvel/Shops/MyShopsPage.qml",
                                             { "selectMode": true, "singleChoice": true })
        }
        Connections {
            target: picker.item
            ignoreUnknownSignals: true
            function onChosen(shops) {
                shopPicker.close()
                if (shops.length > 0)
                    ProfileActions.openShopList(shops[0], page.pickedList)
            }
            function onClosed() {
                shopPicker.close()
            }
        }
    }
}
