pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The bar at the foot of a record card, the card's form of the category's,
// the shop's and the person's tool bars: the follow toggle (category,
// person), the chat about the record (shop, person), the shop's share
// button and the channels it has, the record's name (category) and its
// action ("See all", "Details"). Drawn as plain items under one tap area,
// since the pager makes a card at each step; the follow goes through the
// same toggle as the follow button, and what a channel or the share button
// opens is made at its first tap.
Item {
    id: bar

    // The follow type ("category", "user"); no follow toggle when empty.
    property string followType: ""
    required property var record
    property bool followAllowed: true
    // The chat about the record: its type ("shop", "user"); none when empty.
    property string chatType: ""
    property double chatId: 0
    // A shop's bar: its share button and its channels.
    property bool shopActions: false
    // The record's name, between the buttons; none when empty.
    property string title: ""
    // The action's label; none when empty.
    property string actionText: ""

    signal action()

    implicitHeight: 48

    // A round button: a white icon on a disc of its colour, as two
    // pictures (the disc holds its icon: each item is a node the renderer
    // walks whenever the pager moves the card in or out of view).
    component Round: CardBox {
        id: round
        property string icon: ""
        property color fill: "#2196F3"
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 16
        color: round.fill
        Image {
            x: 7
            y: 7
            width: 18
            height: 18
            source: DrawnImages.icon(round.icon, "white")
            sourceSize.width: 18
            sourceSize.height: 18
        }
    }

    EngagementToggle {
        id: toggle
        kind: "follow"
        type: bar.followType
        allowed: bar.followAllowed
    }
    function takeRecord() {
        if (bar.followType !== "")
            toggle.take(bar.record)
    }
    onRecordChanged: takeRecord()
    Component.onCompleted: takeRecord()

    // Its parts lie in the place of the bar's box (20 in from the sides,
    // rounded by 40, white at 20 %), which the card's picture draws, placed
    // in the bar itself: a holder for them was one more node the renderer
    // walks whenever the pager moves the card.
    Row {
        id: lead
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            id: follow
            objectName: bar.objectName + "Follow"
            visible: bar.followType !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: followText.implicitWidth + 24
            height: 36
            radius: 4
            color: toggle.on ? "#E91E63" : "transparent"
            border.width: toggle.on ? 0 : 1
            border.color: "white"
            Text {
                id: followText
                anchors.centerIn: parent
                text: (toggle.on ? qsTr("Unfollow") : qsTr("Follow")) + (toggle.count > 0 ? " (" + toggle.count + ")" : "")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14
                font.family: "Roboto"
            }
        }
        Round {
            id: chat
            objectName: bar.objectName + "Chat"
            visible: bar.chatType !== ""
            icon: "chat"
        }
        // The shop's share button and channels, only on a shop's bar.
        BoundLoader {
            id: shopButtons
            anchors.verticalCenter: parent.verticalCenter
            active: bar.shopActions
            visible: active
            sourceComponent: Row {
                id: sourceComponentRoot
                spacing: 8
                Round {
                    objectName: bar.objectName + "Share"
                    icon: "share"
                }
                // Each channel only when the shop has it.
                Round {
                    objectName: bar.objectName + "Phone"
                    visible: bar.record.phone.length > 0
                    icon: "phone"
                }
                Round {
                    objectName: bar.objectName + "Email"
                    visible: bar.record.email.length > 0
                    icon: "email"
                    fill: "#FF5252"
                }
                Round {
                    objectName: bar.objectName + "Whatsapp"
                    visible: bar.record.whatsapp.length > 0
                    icon: "chat"
                    fill: "#25D366"
                }
                Round {
                    objectName: bar.objectName + "Facebook"
                    visible: bar.record.facebook.length > 0
                    icon: "facebook"
                    fill: "#1877F2"
                }
            }
        }
    }
    Text {
        objectName: bar.objectName + "Title"
        visible: bar.title !== ""
        anchors.left: lead.right
        anchors.leftMargin: 8
        anchors.right: action.visible ? action.left : parent.right
        anchors.rightMargin: action.visible ? 8 : 28
        anchors.verticalCenter: parent.verticalCenter
        // A hidden text is never empty: an empty one makes the view
        // walk its items.
        text: bar.title !== "" ? bar.title : " "
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
    CardBox {
        id: action
        objectName: bar.objectName + "Action"
        visible: bar.actionText !== ""
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: Math.ceil(actionText.implicitWidth) + 32
        height: 36
        radius: 4
        color: Themes.primary
        Text {
            id: actionText
            anchors.centerIn: parent
            text: bar.actionText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 14
            font.family: "Roboto"
        }
    }

    // The shop's channel sheets (each counting its contact) and its share
    // page, made at the first tap on one of them, and no item before: each
    // item is a node the renderer walks whenever the pager moves the card in
    // or out of view.
    property ContactRow channels: null
    property ShopShareButton sharing: null
    Component {
        id: channelsPart
        ContactRow {
            visible: false
            model: ContactBlockModel {
                shop: bar.record
            }
        }
    }
    Component {
        id: sharingPart
        ShopShareButton {
            visible: false
            shop: bar.record
        }
    }
    function openChannel(kind: string) {
        if (bar.channels === null)
            bar.channels = channelsPart.createObject(bar) as ContactRow
        bar.channels.openChannel(kind)
    }
    function openShare() {
        if (bar.sharing === null)
            bar.sharing = sharingPart.createObject(bar) as ShopShareButton
        bar.sharing.clicked()
    }

    // A tap on the shop's buttons: share, or the channel under it.
    function shopTap(x: real, y: real) {
        const buttons = shopButtons.item as Row
        for (let i = 0; i < buttons.children.length; ++i) {
            const button = buttons.children[i]
            const p = taps.mapToItem(button, x, y)
            if (!button.visible || !button.contains(p))
                continue
            const kind = button.objectName.slice(bar.objectName.length).toLowerCase()
            if (kind === "share")
                bar.openShare()
            else
                bar.openChannel(kind)
            return
        }
    }

    // One tap area for the whole bar, handing the tap to the part under it.
    MouseArea {
        id: taps
        anchors.fill: parent
        function under(part: Item, x: real, y: real): bool {
            const p = mapToItem(part, x, y)
            return part.visible && p.x >= 0 && p.y >= 0 && p.x < part.width && p.y < part.height
        }
        onClicked: mouse => {
            if (under(follow, mouse.x, mouse.y))
                toggle.toggle()
            else if (under(chat, mouse.x, mouse.y))
                ChatWidgetOpener.open(bar.record, bar.chatId, bar.chatType)
            else if (shopButtons.item !== null && under(shopButtons, mouse.x, mouse.y))
                bar.shopTap(mouse.x, mouse.y)
            else if (under(action, mouse.x, mouse.y))
                bar.action()
        }
        onPressAndHold: mouse => {
            if (under(follow, mouse.x, mouse.y))
                toggle.toggle()
        }
    }
}
