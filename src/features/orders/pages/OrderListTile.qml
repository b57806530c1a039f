pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Orders
import Quorvel.Widgets

// One order of a shop's order list. Folded, it is the order card's header
// row drawn from texts the list worked out beforehand, painted as one
// picture, so that a long list scrolls as lightly as a list of plain rows:
// the customer's picture (the branch code over it), the amount due and the
// payment logos, the reference, date and title, and the status chip.
// Unfolded, or in any view but "orders", it is the full order card with its
// panels and actions, made only for that row. A loader with nothing to show
// is hidden, so that it adds no node the scene graph moves at every frame.
Item {
    id: tile

    // The card's fields as the list's roles: a reused row takes each value
    // once, where reading them off a whole card copied the card at every read.
    required property string key
    required property string title
    required property string subtitle
    required property var logos
    required property string statusText
    required property string statusColor
    required property string photo
    required property string branchCode
    required property int index
    required property OrderListModel listModel
    property bool dark: false

    readonly property bool unfolded: tile.listModel.cardsExpanded
                                     || tile.listModel.isOpen(tile.key, tile.listModel.openRevision)
    readonly property bool full: tile.unfolded || tile.listModel.viewMode !== "orders"

    implicitHeight: tile.full ? card.implicitHeight + 8 : 79

    // The folded row: one painted picture, with the rare parts (the
    // customer's photo, the branch code, the payment logos) as items over it.
    OrderTileFace {
        id: face
        objectName: "orderTileFace"
        visible: !tile.full
        anchors.fill: parent
        title: tile.title
        subtitle: tile.subtitle
        statusText: tile.statusText
        statusColor: tile.statusColor
        dark: tile.dark
        showPerson: tile.photo.length === 0
        Accessible.role: Accessible.StaticText
        Accessible.name: face.spoken

        // A tap unfolds the card; an unfolded card takes its own taps.
        TapHandler {
            onTapped: tile.listModel.toggleOpen(tile.key)
        }

        // Where the picture's circle is drawn; hidden, it draws nothing.
        Item {
            id: avatar
            visible: false
            x: 12
            y: 12
            width: 55
            height: 55
        }
        BoundLoader {
            x: avatar.x
            y: avatar.y
            width: avatar.width
            height: avatar.height
            active: tile.photo.length > 0
            visible: active
            sourceComponent: ImageWidgetNoEvent {
                url: tile.photo
                shape: ImageWidgetNoEvent.Circle
            }
        }
        BoundLoader {
            active: tile.branchCode.length > 0
            visible: active
            anchors.horizontalCenter: avatar.horizontalCenter
            anchors.bottom: avatar.bottom
            sourceComponent: Rectangle {
                width: branch.implicitWidth + 10
                height: branch.implicitHeight + 4
                radius: 12
                color: "#2196F3"
                Text {
                    id: branch
                    anchors.centerIn: parent
                    text: tile.branchCode
                    color: "white"
                    font.pixelSize: 10
                    textFormat: Text.PlainText
                }
            }
        }
        BoundLoader {
            x: 77 + face.titleWidth + 4
            y: 13
            active: tile.logos.length > 0
            visible: active
            sourceComponent: Row {
                spacing: 2
                Repeater {
                    model: tile.logos
                    delegate: Image {
                        required property string modelData
                        source: modelData
                        sourceSize.width: 20
                        sourceSize.height: 20
                        width: 20
                        height: 20
                    }
                }
            }
        }
    }

    BoundLoader {
        id: card
        objectName: "orderTileCard"
        y: 4
        width: parent.width
        active: tile.full
        visible: active
        sourceComponent: OrderShopWidget {
            width: card.width
            order: tile.listModel.orderOf(tile.key, tile.listModel.cardsRevision)
            expanded: tile.listModel.cardsExpanded
            unfolded: true
            shopView: true
            showLinks: true
            showAvatar: true
            view: tile.listModel.viewMode
            term: tile.listModel.searchText
        }
    }
}
