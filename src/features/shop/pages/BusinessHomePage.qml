pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's home for its staff: the dashboard of the current shop under a
// bar of everyday actions, the business drawer at its side. Opening it
// makes the route's shop current (its stored copy first), loads the shop's
// staff and branches, stored and then from the server, and the shop's
// figures; pulling the list down asks for them again.
Page {
    id: page
    // The parts the component bodies below reach through their host.
    readonly property ShopBoard boardObject: board
    objectName: "businessHomePage"

    property var params: ({})
    // Set by the home screen's profile tab, which shows the home of the
    // signed-in shop account's shop; a route gives its shop by "shopId".
    property bool inProfileTab: false
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: page.inProfileTab ? board.accountShopId
                                                         : parseInt(String(page.routeParams["shopId"] || "0")) || 0
    readonly property shop current: ShopController.currentShop
    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property bool wide: page.windowWidth >= 600
    readonly property bool dark: Material.theme === Material.Dark

    // The route a shop switch leads to, taken once the switcher's signal
    // has run its course.
    Timer {
        id: switchTo
        property string route: ""
        interval: 0
        onTriggered: Router.off(switchTo.route)
    }
    // Once the first frame is up. In the profile tab only once the account
    // is a shop's, and again for another shop: a guest's or a user's home
    // screen leaves the current shop alone.
    Timer {
        id: opening
        interval: 0
        running: !page.inProfileTab || page.routeShopId > 0
        onTriggered: ShopController.openBusiness(page.routeShopId)
    }
    onRouteShopIdChanged: {
        if (page.inProfileTab && page.routeShopId > 0)
            opening.restart()
    }

    ShopBoard {
        id: board
    }

    // A bar control's tip over the control, made the first time it shows,
    // from its own file: named on the bar, the style's tooltip was read
    // before the first frame.
    component TipOnHover: Loader {
        id: tip
        property bool shown: false
        property string text: ""
        anchors.fill: parent
        function make() {
            if (tip.shown && tip.status === Loader.Null)
                tip.setSource("qrc:/Quorvel/Widgets/HoverTip.qml", {
                    shown: Qt.binding(() => tip.shown),
                    text: Qt.binding(() => tip.text)
                })
        }
        onShownChanged: tip.make()
    }

    // The home of the shop chosen in the drawer takes this one's place; in
    // the profile tab the home follows the account by itself.
    function shopChosen() {
        const next = Number(page.current.id)
        if (page.inProfileTab || next === page.routeShopId)
            return
        switchTo.route = "/businesses/" + next
        switchTo.start()
    }
    // The drawer lies off the screen until it opens: made once the page has
    // drawn its first frame (its swipe from the edge works from then on), or
    // at the first press of the menu. From the event loop, not inside the
    // swap's signal. Named by its file, which is not read before then.
    Loader {
        id: drawer
        anchors.fill: parent
        function make() {
            if (drawer.status === Loader.Null)
                drawer.source = "qrc:/Quorvel/Shops/ShopDrawer.qml"
        }
        function open() {
            drawer.make()
            const shown = drawer.item as ShopDrawer
            shown.open()
        }
        onLoaded: {
            const made = drawer.item as ShopDrawer
            made.shopChanged.connect(page.shopChosen)
        }
    }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: drawer.make()
    }
    Connections {
        target: page.Window.window
        enabled: drawer.status === Loader.Null
        function onFrameSwapped() {
            afterFirstFrame.start()
        }
    }

    // The share page on the shop's link, once the shop controller has built it;
    // made the first time a link is shared, from its file, which is not read
    // before then.
    Loader {
        id: sharePopup
    }
    Connections {
        id: shopShared
        target: ShopController
        enabled: false
        function onShareRequested(link: string, text: string) {
            shopShared.enabled = false
            if (sharePopup.status === Loader.Null)
                sharePopup.source = "qrc:/Quorvel/Widgets/SharePopup.qml"
            const share = sharePopup.item as SharePopup
            share.show(link, text)
        }
    }

    header: ToolBar {
        id: bar
        Material.background: page.dark ? "#303030" : "#fafafa"
        // The bar's own text colour is the one for the window's primary
        // colour: white, unreadable on this light ground.
        Material.foreground: page.dark ? "#ffffff" : "#212121"
        height: 56
        // What the bar holds on one row at this width: below it (a tablet,
        // a small laptop, a longer language) sharing, the data mode, the
        // import, the account and the print station move into "More", so
        // every action stays on the screen. Measured from the groups' own
        // widths, which do not follow what is shown.
        readonly property bool crowded: page.wide
            && openMenu.implicitWidth + shopTitle.implicitWidth + everyday.implicitWidth
                   + shareLoader.implicitWidth + always.implicitWidth + desktopActions.implicitWidth
                   + 5 * barRow.spacing
                   > barRow.width
        RowLayout {
            id: barRow
            anchors.fill: parent
            spacing: 8
            // The bar's pictures are drawn icons of ours: the text font has
            // none of these signs, and looking for them in the other fonts
            // cost the first frame more than drawing them.
            ToolButton {
                id: openMenu
                objectName: "openShopDrawer"
                Accessible.name: qsTr("Menu")
                icon.source: DrawnImages.icon("menu", page.dark ? "#ffffff" : "#212121")
                onClicked: drawer.open()
            }
            Label {
                id: shopTitle
                text: qsTr("Shop")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            RowLayout {
                id: everyday
                spacing: 8
                // The actions that wait for the shop or a right are made once
                // they show: hidden, a control still costs its making and its
                // text's layout on the first frame.
                BoundLoader {
                    active: page.wide && board.canCreateOrder
                    visible: active
                    sourceComponent: Component {
                        Button {
                            objectName: "newOrder"
                            highlighted: true
                            text: qsTr("New Order")
                            onClicked: board.newOrder()
                        }
                    }
                }
                // New products and collections of the shop, for those who may
                // edit it and create products.
                Loader {
                    readonly property bool shown: page.wide && page.current.canEdit() && Helpers.can("create", "Product")
                    visible: shown
                    source: shown ? "qrc:/Quorvel/Shops/widgets/HomeProductActions.qml" : ""
                    onLoaded: {
                        const actions = item as HomeProductActions
                        actions.color = Qt.binding(() => page.dark ? "#ffffff" : "#212121")
                        actions.shopId = Qt.binding(() => board.shopId)
                    }
                }
                // The pictures of the shop's lists and tiles, on or off, for
                // those who edit the shop; named by its file, not read by a
                // page that does not show it.
                Loader {
                    readonly property bool shown: page.wide && page.current.canEdit()
                    visible: shown
                    source: shown ? "qrc:/Quorvel/Widgets/ToggleImages.qml" : ""
                }
            }
            BoundLoader {
                id: shareLoader
                active: board.shopId > 0
                visible: active && !bar.crowded
                sourceComponent: Component {
                    Button {
                        objectName: "shareShop"
                        flat: true
                        text: qsTr("Share")
                        onClicked: page.shareShop()
                    }
                }
            }
            RowLayout {
                id: always
                spacing: 8
                CartButtonWidget {
                    objectName: "businessHomeCart"
                    color: page.dark ? "#ffffff" : "#212121"
                }
                ToolButton {
                    objectName: "themeSwitch"
                    Accessible.name: qsTr("Switch theme")
                    icon.source: DrawnImages.icon(page.dark ? "lightMode" : "darkMode", page.dark ? "#ffffff" : "#212121")
                    onClicked: Shell.switchTheme()
                }
            }
            RowLayout {
                id: desktopActions
                spacing: 8
                visible: page.wide && !bar.crowded
                ModeToggle {
                    objectName: "wideModeToggle"
                    visible: page.wide
                    mode: board.mode
                    onChosen: function(mode) { board.mode = mode }
                }
                BoundLoader {
                    active: page.wide && board.shopId > 0
                    visible: active
                    sourceComponent: Component {
                        Button {
                            objectName: "wideImportData"
                            flat: true
                            text: qsTr("Import data")
                            onClicked: page.openImport()
                        }
                    }
                }
                Button {
                    id: accountChip
                    objectName: "accountChip"
                    Accessible.name: qsTr("Account")
                    visible: page.wide
                    flat: true
                    // Our own drawn person, not the emoji: no font here holds
                    // that sign but a colour one, whose face and picture cost
                    // the first frame more than the rest of the bar.
                    icon.source: DrawnImages.icon("person", page.dark ? "#ffffff" : "#212121")
                    text: Helpers.asLabel(board.staffName || " ")
                    // Below a wide desktop the bar holds every action only with
                    // the person drawn alone; the name shows on hover and in the
                    // sheet the chip opens.
                    display: page.width >= 1280 ? Button.TextBesideIcon : Button.IconOnly
                    TipOnHover {
                        shown: accountChip.hovered && accountChip.display === Button.IconOnly
                        text: Helpers.asText(board.staffName)
                    }
                    onClicked: page.openAccount()
                }
                BoundLoader {
                    active: page.wide && board.canOpenPrintStation
                    visible: active
                    sourceComponent: Component {
                        ToolButton {
                            id: printStation
                            objectName: "printStation"
                            Accessible.name: qsTr("Print")
                            // Drawn by us: no font here holds the printer sign.
                            icon.source: DrawnImages.icon("print", page.dark ? "#ffffff" : "#212121")
                            TipOnHover {
                                shown: printStation.hovered
                                text: qsTr("Print")
                            }
                            onClicked: page.openPrintStation()
                        }
                    }
                }
            }
            ToolButton {
                id: moreButton
                objectName: "barMore"
                Accessible.name: qsTr("More")
                visible: bar.crowded
                icon.source: DrawnImages.icon("moreVert", page.dark ? "#ffffff" : "#212121")
                onClicked: {
                    if (moreMenu.status === Loader.Null)
                        moreMenu.setSource("qrc:/Quorvel/Shops/widgets/BarMoreMenu.qml", { board: board })
                    const menu = moreMenu.item as BarMoreMenu
                    menu.popup(moreButton, 0, moreButton.height)
                }
            }
        }
    }

    Flickable {
        id: list
        objectName: "businessHomeList"
        anchors.fill: parent
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        // Pulled down past its top: the shop and its staff asked again.
        onDragEnded: {
            if (list.contentY < -80)
                ShopController.refreshBusiness(page.routeShopId)
        }

        ColumnLayout {
            id: body
            width: list.width
            spacing: 0
            ShopDashboard {
                Layout.fillWidth: true
                shop: page.current
            }
            Item {
                visible: page.windowWidth <= 720
                Layout.preferredHeight: 150
            }
        }
    }

    // Made while the shop loads, from its own file: a page whose shop is
    // at hand does not read it.
    Loader {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        source: ShopController.shopLoading ? "qrc:/Quorvel/Shops/widgets/ShopLoading.qml" : ""
    }

    // Made the first time the account chip is pressed, from its own file.
    Loader {
        id: accountSheet
    }
    // The bar's "More", made the first time it is pressed.
    Loader {
        id: moreMenu
        onLoaded: {
            const menu = moreMenu.item as BarMoreMenu
            menu.share.connect(page.shareShop)
            menu.importData.connect(page.openImport)
            menu.account.connect(page.openAccount)
            menu.print.connect(page.openPrintStation)
        }
    }

    // The bar's actions, from the bar or from its "More".
    function shareShop() {
        shopShared.enabled = true
        ShopController.share(page.current)
    }
    function openImport() {
        Router.to("/businesses/" + board.shopId + "/import")
    }
    function openAccount() {
        if (accountSheet.status === Loader.Null)
            accountSheet.setSource("qrc:/Quorvel/Shops/widgets/AccountSheet.qml", { board: board })
        const sheet = accountSheet.item as Popup
        sheet.open()
    }
    function openPrintStation() {
        Router.to("/businesses/" + board.shopId + "/print")
    }
}
