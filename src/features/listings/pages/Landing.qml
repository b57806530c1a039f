pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Shapes
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// The market's welcome page: the banner of the hour over a blue-to-purple
// gradient, the marketplace's home sections in a two-column grid, "Create
// Shop" with the support contacts under it, and a swipe-up hint until the
// user has once gone past the page. Scrolled to the end of its grid, it
// hands the user on (`finished`).
Item {
    id: landing
    objectName: "landing"

    property var params: ({})
    // The banner's hour, moved on at every full hour of the clock in use.
    property date bannerTime: hourly.now()
    readonly property string banner: LandingState.bannerAddress(landing.bannerTime)
    readonly property real cellWidth: Math.max(0, (sections.width - 20) / 2)

    signal finished()

    DelayedCall {
        id: hourly
        onFired: {
            landing.bannerTime = hourly.now()
            hourly.start(LandingState.msToNextHour(landing.bannerTime))
        }
        Component.onCompleted: hourly.start(LandingState.msToNextHour(landing.bannerTime))
    }

    // Shown while the banner loads or when there is none.
    Shape {
        id: backdrop
        anchors.fill: parent
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: backdrop.width; y2: backdrop.height
                GradientStop { position: 0.0; color: "#90caf9" }
                GradientStop { position: 0.35; color: "#2196f3" }
                GradientStop { position: 0.7; color: "#3f51b5" }
                GradientStop { position: 1.0; color: "#9c27b0" }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }
    ImageWidgetNoEvent {
        objectName: "landingBanner"
        anchors.fill: parent
        url: landing.banner
        borderRadius: 0
    }

    Flickable {
        id: scroller
        objectName: "landingGrid"
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        // The market's floating bar (search, photo search, gifts, the cart)
        // stands over the top of the page: the sections start below it, so
        // that the first row and its names show whole.
        anchors.topMargin: 72
        // The area runs to the foot of the page, and 300 of empty space end
        // its content: the last row (the new shops) scrolls up whole above
        // the call to create a shop and the contacts, where a person can
        // press its tiles, before the end of the grid hands the page on.
        contentWidth: width
        contentHeight: sections.height + 300
        clip: true
        onContentYChanged: {
            if (scroller.contentHeight > scroller.height && scroller.atYEnd)
                landing.handOn()
        }
        Grid {
            id: sections
            objectName: "landingSections"
            width: scroller.width
            // The sections' captions lie on the banner's dark backdrop.
            Material.foreground: "white"
            columns: 2
            spacing: 20
            // One promotion tile per current flash sale, ahead of the
            // sections; the tile comes with the promotions feature.
            Repeater {
                objectName: "landingFlashSales"
                model: PromotionController.flashSales
                PageSlot {
                    id: flashSale
                    required property promotion modelData
                    objectName: "landingFlashSale"
                    visible: flashSale.available
                    width: landing.cellWidth
                    height: flashSale.available ? landing.cellWidth / 0.875 : 0
                    url: "qrc:/Quorvel/Promotions/widgets/PromotionGrid.qml"
                    properties: ({ "promotion": flashSale.modelData })
                }
            }
            PopularWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
            NewSellsWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
            PromotionsWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
            TopCollectionsWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
            TopCategoriesWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
            NewShopsWidget { grid: true; width: landing.cellWidth; height: landing.cellWidth / 0.875 }
        }
    }

    function handOn() {
        LandingState.markSwiped()
        landing.finished()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 12
        AbstractButton {
            objectName: "createShopButton"
            // Read, not drawn: the content item draws it.
            text: qsTr("Create Shop")
            anchors.horizontalCenter: parent.horizontalCenter
            padding: 14
            leftPadding: 28
            rightPadding: 28
            contentItem: Text {
                text: qsTr("Create Shop")
                color: "white"
                font.pointSize: 16
                font.weight: Font.Medium
            }
            background: Rectangle {
                radius: 20
                color: Qt.rgba(1, 1, 1, 0.2)
            }
            onClicked: LandingState.createShop()
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(landing.width - 40, contacts.implicitWidth)
            height: contacts.implicitHeight
            visible: contacts.model.ready
            radius: 20
            color: Qt.rgba(1, 1, 1, 0.2)
            ContactUs {
                id: contacts
                anchors.fill: parent
            }
        }
    }

    // Until the user has once gone past the page: a red arrow bobbing up.
    Item {
        objectName: "swipeHint"
        visible: !LandingState.swiped
        width: 100
        height: 100
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        Icon {
            id: hint
            name: "doubleUp"
            color: "red"
            size: 80
            anchors.horizontalCenter: parent.horizontalCenter
            SequentialAnimation on y {
                running: hint.visible
                loops: Animation.Infinite
                NumberAnimation { from: 20; to: 0; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0; to: 20; duration: 600; easing.type: Easing.InOutQuad }
            }
        }
    }
}
