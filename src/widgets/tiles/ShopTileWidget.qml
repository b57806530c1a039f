pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The card of one shop: its photos in a carousel, its name in capitals over
// them, its logo in the corner, then an outlined "View" button and a chat
// button at either end of a row. A tap anywhere, on a photo or on "View"
// opens the shop. A shop without photos shows the placeholder picture in
// the carousel's place.
Rectangle {
    id: card
    objectName: "shopTile"

    property shop shop
    // The carousel steps on by itself only while this is set: a grid clears
    // it for the cards it keeps ready out of sight.
    property bool autoPlay: true

    readonly property var photos: TileRules.shopPhotos(card.shop)

    function open() {
        ListingClicks.shopClick(card, card.shop, true)
    }

    implicitWidth: 180
    implicitHeight: 180
    radius: 5
    clip: true
    color: Themes.look(card.Material.theme === Material.Dark).card
    // The faint outline stands for the card's slight elevation.
    border.color: Qt.rgba(0, 0, 0, 0.05)

    MouseArea {
        objectName: "shopTileTap"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: card.shop.title
        onClicked: card.open()
    }
    Item {
        id: upper
        width: parent.width
        height: parent.height - buttons.height

        BoundLoader {
            objectName: "shopPhotos"
            anchors.fill: parent
            sourceComponent: card.photos.length > 0 ? carousel : noPhotos
        }
        Component {
            id: carousel
            CarouselWidget {
                objectName: "shopCarousel"
                photos: card.photos
                autoPlay: card.autoPlay
                onPhotoTapped: card.open()
            }
        }
        Component {
            id: noPhotos
            NotFoundWidget {
                objectName: "shopNoPhotos"
            }
        }

        Rectangle {
            objectName: "shopTitleBox"
            x: 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: Math.min(title.implicitWidth + 8, upper.width - 8)
            height: title.implicitHeight + 4
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.54)
            Text {
                textFormat: Text.PlainText
                id: title
                objectName: "shopTitle"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: TileRules.shopHead(card.shop)
                color: "white"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        ImageWidget {
            objectName: "shopLogo"
            x: 4
            y: 4
            width: 30
            height: 30
            url: card.shop.image
            fit: Image.PreserveAspectCrop
            zoomable: true
            errorWidget: Component {
                Image {
                    objectName: "shopLogoPlaceholder"
                    source: DrawnImages.asset
                    sourceSize.width: 30
                    sourceSize.height: 30
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
    RowLayout {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        height: 40
        Button {
            id: view
            objectName: "shopView"
            Layout.preferredHeight: 30
            topInset: 0
            bottomInset: 0
            leftPadding: 12
            rightPadding: 12
            flat: true
            text: qsTr("View")
            font.pixelSize: 12
            background: Rectangle {
                implicitWidth: 56
                implicitHeight: 30
                radius: 15
                color: view.down ? Qt.rgba(0.1, 0.46, 0.82, 0.12) : "transparent"
                border.width: 1
                border.color: Themes.primary
            }
            onClicked: card.open()
        }
        Item {
            Layout.fillWidth: true
        }
        ChatWidget {
            objectName: "shopChat"
            small: true
            itemId: TileRules.shopId(card.shop)
            itemType: "shop"
        }
    }
}
