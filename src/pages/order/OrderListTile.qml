import QtQuick
import Quorvel.Orders
import Quorvel.Widgets

// One order of a shop's order list. Folded, it is the order card's header
// row drawn from texts the list worked out beforehand, with a handful of
// items, so that a long list scrolls as lightly as a list of plain rows:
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

    Rectangle {
        visible: !tile.full
        anchors.fill: parent
        color: tile.dark ? "#303030" : "white"

        // A tap unfolds the card; an unfolded card takes its own taps.
        TapHandler {
            onTapped: tile.listModel.toggleOpen(tile.key)
        }

        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: tile.dark ? "#505050" : "#E0E0E0"
        }
        // The picture: a circle with a person until the customer has one.
        Rectangle {
            id: avatar
            x: 12
            y: 12
            width: 55
            height: 55
            radius: 27.5
            color: tile.dark ? "#424242" : "#EEEEEE"
            Image {
                visible: tile.photo.length === 0
                anchors.centerIn: parent
                width: 28
                height: 28
                source: tile.full ? "" : DrawnImages.icon("person", "grey")
                sourceSize.width: 28
                sourceSize.height: 28
            }
            Loader {
                anchors.fill: parent
                active: tile.photo.length > 0
                visible: active
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: ImageWidgetNoEvent {
                    url: tile.photo // qmllint disable unqualified
                    shape: ImageWidgetNoEvent.Circle
                }
            }
        }
        Loader {
            active: tile.branchCode.length > 0
            visible: active
            anchors.horizontalCenter: avatar.horizontalCenter
            anchors.bottom: avatar.bottom
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: Rectangle {
                width: branch.implicitWidth + 10
                height: branch.implicitHeight + 4
                radius: 12
                color: "#2196F3"
                Text {
                    id: branch
                    anchors.centerIn: parent
                    text: tile.branchCode // qmllint disable unqualified
                    color: "white"
                    font.pixelSize: 10
                    textFormat: Text.PlainText
                }
            }
        }
        Text {
            id: titleText
            objectName: "orderTileTitle"
            x: 77
            y: 12
            text: tile.title
            font.pixelSize: 16
            font.bold: true
            textFormat: Text.PlainText
            color: tile.dark ? "white" : "#212121"
        }
        Loader {
            x: titleText.x + titleText.width + 4
            y: 13
            active: tile.logos.length > 0
            visible: active
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: Row {
                spacing: 2
                Repeater {
                    model: tile.logos // qmllint disable unqualified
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
        Text {
            objectName: "orderTileSubtitle"
            x: 77
            y: 34
            width: chip.x - 87
            text: tile.subtitle.length > 0 ? tile.subtitle : " "
            font.pixelSize: 12
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "grey"
        }
        // The status on its own colour at 20 % opacity.
        Rectangle {
            id: chip
            objectName: "orderTileStatus"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: status.implicitWidth + 20
            height: status.implicitHeight + 8
            radius: height / 2
            color: Qt.alpha(tile.statusColor, 0.2)
            Text {
                id: status
                anchors.centerIn: parent
                text: tile.statusText
                font.pixelSize: 13
                font.weight: Font.Medium
                textFormat: Text.PlainText
                color: tile.statusColor
            }
        }
    }

    Loader {
        id: card
        objectName: "orderTileCard"
        y: 4
        width: parent.width
        active: tile.full
        visible: active
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: OrderShopWidget {
            width: card.width // qmllint disable unqualified
            order: tile.listModel.orderOf(tile.key, tile.listModel.cardsRevision) // qmllint disable unqualified
            expanded: tile.listModel.cardsExpanded // qmllint disable unqualified
            unfolded: true
            shopView: true
            showLinks: true
            showAvatar: true
            view: tile.listModel.viewMode // qmllint disable unqualified
            term: tile.listModel.searchText // qmllint disable unqualified
        }
    }
}
