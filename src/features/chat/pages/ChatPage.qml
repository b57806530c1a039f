pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Widgets

// One conversation ("/chats/:chatId", "/chats/:chatId/:type/:oid"): its
// picture and title, a menu with the invitation link, the members, the
// guests and the deletion, the messages by day, the answer being written
// and the composer. Older messages come as the list reaches its top.
Page {
    id: page
    objectName: "chatPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()

    Component.onCompleted: {
        pageModel.open(page.routeParams)
        if (ChatController.takeGuestNameWanted())
            guestDialog.open()
    }
    Connections {
        target: ChatController
        function onGuestNameWantedChanged() {
            if (ChatController.takeGuestNameWanted())
                guestDialog.open()
        }
    }

    MessageController {
        id: pageModel
    }

    function titleLeads(c: chat): bool {
        return c.type === "product" || c.type === "shop" || c.type === "user" || (c.type === "cart" && c.hasCart)
            || (c.type === "group" && c.hasGroup) || (c.type === "gift" && c.hasGift)
    }
    // The basket's block of the conversation's cart (-1 when the basket
    // does not hold it).
    function basketIndexOf(c: chat): int {
        const carts = GroupController.carts
        for (let i = 0; i < carts.length; ++i)
            if (Number(carts[i].id) === Number(c.cartValue.id))
                return i
        return -1
    }
    function money(amount: real): string {
        return Helpers.formatPrice(ChatController.chat.groupValue.currencyCode, amount)
    }

    header: ToolBar {
        height: 56
        Material.background: Themes.look(Material.theme === Material.Dark).background
        // The bar's text in the page's text colour: the tool bar's own is
        // white, for a coloured bar.
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            spacing: 6
            ToolButton {
                objectName: "chatBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: Material.foreground }
                onClicked: {
                    if (Router.depth > 1)
                        Shell.back()
                    else
                        Shell.offAll("/")
                }
            }
            ImageWidgetNoEvent {
                objectName: "chatPicture"
                visible: ChatController.chatPhoto.length > 0
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                url: ChatController.chatPhoto
                shape: ImageWidgetNoEvent.Circle
            }
            Label {
                textFormat: Text.PlainText
                objectName: "chatTitle"
                Layout.fillWidth: true
                text: ChatController.chatTitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 17
                font.weight: Font.Medium
                // The title opens what the conversation is about: a product,
                // a shop, the other person, a cart's shopping list, a group's
                // order summary or the gift request; the other kinds' titles
                // take no tap.
                TapHandler {
                    enabled: page.titleLeads(ChatController.chat)
                    onTapped: {
                        const c = ChatController.chat
                        if (c.type === "product")
                            Shell.to("/products/" + c.typeId)
                        else if (c.type === "shop")
                            Shell.to("/shops/" + c.typeId)
                        else if (c.type === "user")
                            Shell.to("/profile/" + (ChatController.viewerId === c.creatorId ? c.typeId : c.creatorId))
                        else if (c.type === "cart")
                            cartSheet.open()
                        else if (c.type === "group")
                            groupSheet.open()
                        else if (c.type === "gift")
                            giftSheet.open()
                    }
                }
            }
            ToolButton {
                objectName: "chatMenu"
                text: "\u22EE"
                Accessible.name: qsTr("More")
                onClicked: menu.open()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MessagesList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            page: pageModel
            onReplyRequested: r => pageModel.setReply(r)
        }
        Pane {
            Layout.fillWidth: true
            padding: 6
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                RowLayout {
                    objectName: "chatReply"
                    visible: pageModel.hasReply
                    Layout.fillWidth: true
                    MessageWidget {
                        Layout.fillWidth: true
                        record: pageModel.reply
                        mine: pageModel.reply.userId === ChatController.viewerId
                    }
                    ToolButton {
                        objectName: "chatReplyClose"
                        text: "\u2715"
                        Accessible.name: qsTr("Close")
                        palette.buttonText: "red"
                        onClicked: pageModel.clearReply()
                    }
                }
                ChatBox {
                    Layout.fillWidth: true
                    page: pageModel
                }
            }
        }
    }

    BusyIndicator {
        objectName: "chatLoading"
        anchors.centerIn: parent
        width: 50
        height: 50
        running: pageModel.loading || ChatController.chatLoading
        visible: running
    }

    Menu {
        id: menu
        objectName: "chatMenuSheet"
        x: page.width - width
        MenuItem {
            objectName: "chatShare"
            text: qsTr("Share")
            onTriggered: {
                if (!Shell.signedIn) {
                    MessageService.showError(qsTr("Sorry only connected users can invite members. Please login to continue"))
                    Shell.to("/privacyscreen?source=chat&cid=" + ChatController.chat.id)
                    return
                }
                const link = pageModel.inviteLink(ChatViews.webHost(), ChatViews.language())
                const title = ChatController.chatTitle
                share.show(link, qsTr("Please click on this link to join my chat *@title* on Quorvel >>> @link")
                    .replace("@title", title).replace("@link", link))
            }
        }
        MenuItem {
            objectName: "chatUsers"
            text: qsTr("Users (@count)").replace("@count", ChatController.chat.usersCount)
            onTriggered: members.open()
        }
        MenuItem {
            objectName: "chatGuests"
            text: qsTr("Guests (@count)").replace("@count", ChatController.chat.guestsCount)
            onTriggered: guests.open()
        }
        MenuItem {
            objectName: "chatDelete"
            visible: ChatController.chat.id !== 0
            height: visible ? implicitHeight : 0
            text: qsTr("Delete Chat")
            palette.windowText: "red"
            onTriggered: confirmDelete.open()
        }
    }

    SharePopup { id: share }

    Dialog {
        id: confirmDelete
        objectName: "chatConfirmDelete"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 420)
        modal: true
        title: qsTr("Confirm delete")
        ColumnLayout {
            anchors.fill: parent
            Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: qsTr("Are you sure to delete this chat?") }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("If you continue, all your messages in this chat will no longer be linked to you, and you will be removed from this chat.")
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "chatDeleteContinue"
                text: qsTr("Continue")
                onClicked: confirmDelete.accept()
            }
            Button {
                text: qsTr("Cancel")
                onClicked: confirmDelete.reject()
            }
        }
        onAccepted: ChatController.deleteCurrentChat()
    }

    BottomSheet {
        id: members
        objectName: "chatMembers"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                items: ChatController.chat.userList
                searchLabel: qsTr("Search...")
                filter: (u, text) => String(u.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                // A member's row opens the member's page.
                itemBuilder: Component {
                    ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "chatMember"
                        width: parent ? parent.width : 0
                        text: Helpers.asLabel(ChatViews.preview(String(modelData.name)) + "\n" + ChatViews.preview(String(modelData.username)))
                        onClicked: {
                            members.close()
                            Shell.to("/profile/" + Number(modelData.id))
                        }
                    }
                }
            }
        }
    }
    BottomSheet {
        id: guests
        objectName: "chatGuestsSheet"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                items: ChatController.chat.guestList
                searchLabel: qsTr("Search...")
                filter: (g, text) => String(g.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        text: Helpers.asLabel(ChatViews.preview(String(modelData.name)) + "\n" + ChatViews.preview(String(modelData.username)))
                        onClicked: {
                            guests.close()
                            if (ChatViews.canContactGuest())
                                ChatViews.chatTap(modelData, Number(modelData.id), "guest")
                        }
                    }
                }
            }
        }
    }

    // A cart's conversation: its block of the basket and "Place Order".
    BottomSheet {
        id: cartSheet
        objectName: "chatCartSheet"
        title: qsTr("Shopping List")
        viewTitle: qsTr("Place Order")
        hasViewAction: true
        initialChildSize: 0.9
        onViewClicked: {
            cartSheet.close()
            GroupController.createOrders()
        }
        content: Component {
            Column {
                readonly property int basketIndex: page.basketIndexOf(ChatController.chat)
                CartShopWidget {
                    width: parent.width
                    cartIndex: parent.basketIndex
                    record: ChatController.chat.cartValue
                    expanded: true
                    actions: false
                    hostSheet: cartSheet
                    // The discounts agreed for the cart become the
                    // conversation's: its title's amount due, and the amount
                    // a proposal starts from, subtract them.
                    onDiscountsLoaded: list => ChatController.setChatCartDiscounts(list)
                }
                Item { width: 1; height: 70 }
            }
        }
    }

    // A group checkout's conversation: its totals and one card per order.
    BottomSheet {
        id: groupSheet
        objectName: "chatGroupSheet"
        title: qsTr("Order Summary")
        initialChildSize: 0.9
        content: Component {
            Column {
                spacing: 4
                Repeater {
                    model: [
                        { label: qsTr("Products total"), amount: ChatController.chat.groupValue.total, name: "groupProductsTotal" },
                        { label: qsTr("Delivery fee"), amount: ChatController.chat.groupValue.transport, name: "groupDeliveryFee" },
                        { label: qsTr("Pickup fee"), amount: ChatController.chat.groupValue.relayFee, name: "groupPickupFee" },
                        { label: qsTr("Order total"), amount: ChatController.chat.groupValue.groupTotal, name: "groupOrderTotal" }
                    ]
                    delegate: RowLayout {
                        id: figure
                        required property var modelData
                        width: parent ? parent.width : 0
                        Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: figure.modelData.label; font.pixelSize: 16 }
                        Label { textFormat: Text.PlainText; objectName: figure.modelData.name; text: page.money(figure.modelData.amount); font.pixelSize: 16 }
                    }
                }
                Repeater {
                    model: ChatController.chat.groupOrders
                    delegate: Column {
                        id: orderSlot
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        // The order card is the orders' own view, which
                        // reaches the chat the other way round.
                        Loader {
                            width: orderSlot.width
                            Component.onCompleted: setSource("qrc:/Quorvel/Orders/widgets/OrderShopWidget.qml",
                                { order: orderSlot.modelData, view: "orders", term: "", expanded: true })
                        }
                        Item { width: 1; height: orderSlot.index === ChatController.chat.groupOrders.length - 1 ? 70 : 10 }
                    }
                }
            }
        }
    }

    // A gift conversation: the request it is about, shown as the gift
    // finder shows it. The form is the wishes' own view, which reaches the
    // chat the other way round.
    BottomSheet {
        id: giftSheet
        objectName: "chatGiftSheet"
        title: qsTr("Gift")
        initialChildSize: 0.9
        content: Component {
            // Made for the conversation's request at each opening, gone
            // once closed.
            Loader {
                id: giftForm
                width: parent ? parent.width : 0
                Connections {
                    target: giftSheet
                    function onAboutToShow() {
                        giftForm.setSource("qrc:/Quorvel/Wishes/GiftFinderFormWidget.qml",
                            { gift: ChatController.chat.giftValue })
                    }
                    function onClosed() {
                        giftForm.source = ""
                    }
                }
            }
        }
    }

    GuestDialog { id: guestDialog }
}
