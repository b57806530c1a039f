import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Sells
import Quorvel.Widgets

// The first page of the phone timeline: the picture of the day over a dark
// purple gradient, the suggested wish lists, the two ways to add a wish and
// the user's own wish lists.
Item {
    id: landing
    objectName: "timelineLanding"

    // Taken from the clock each time the landing is built.
    property date builtAt: clock.now()
    readonly property string picture: WishController.pictureOfTheDay(landing.builtAt)

    function act(run: var) {
        if (!Shell.signedIn) {
            Shell.back()
            Shell.to("/onboarding?&hideLeading=1")
            return
        }
        run()
    }

    DelayedCall {
        id: clock
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.1; color: "#2A0845" }
            GradientStop { position: 0.4; color: "#3B0F5C" }
            GradientStop { position: 0.7; color: "#4A1570" }
            GradientStop { position: 0.9; color: "#1E0533" }
        }
    }
    Image {
        objectName: "pictureOfTheDay"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: landing.picture
        cache: true
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.topMargin: 4
        anchors.bottomMargin: 65
        spacing: 20
        SuggestedCollectionsWidget {
            width: parent.width
            height: Math.max(0, parent.height - actions.height - 20)
        }
        Column {
            id: actions
            width: parent.width
            spacing: 20
            Button {
                objectName: "landingNewProduct"
                width: parent.width
                flat: true
                text: qsTr("Add a new product to your wishlist")
                Material.foreground: "white"
                onClicked: landing.act(() => Shell.to("/products/0"))
                background: Rectangle { radius: 20; color: Qt.rgba(1, 1, 1, 0.2) }
            }
            Button {
                objectName: "landingLink"
                width: parent.width
                flat: true
                text: qsTr("Import a product from a link")
                Material.foreground: "white"
                onClicked: landing.act(() => ProductController.createProductFromLink())
                background: Rectangle { radius: 20; color: Qt.rgba(1, 1, 1, 0.2) }
            }
        }
    }

    Button {
        objectName: "landingYourWishes"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        flat: true
        text: qsTr("Your wishes")
        Material.foreground: "white"
        onClicked: landing.act(() => Shell.to("/wishes"))
        background: Rectangle { radius: 20; color: Qt.rgba(1, 1, 1, 0.2) }
    }

    SwipeHint {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !WishController.wishSwiped
        color: "white"
    }
}
