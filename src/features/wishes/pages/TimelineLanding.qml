pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Sells
import Quorvel.Tiles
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

    // One way to add a wish: an icon, its text and, at its end, what else
    // the row holds, in a 20 % white box.
    component LandingRow: Rectangle {
        id: row
        property string iconName: ""
        property string text: ""
        // What stands at the row's end, when anything does.
        property Component trailing: null
        signal clicked()
        width: parent ? parent.width : 0
        implicitHeight: line.implicitHeight + 10
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.2)
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: row.text
            onClicked: row.clicked()
        }
        Row {
            id: line
            x: 16
            y: 5
            width: row.width - 32
            spacing: 16
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.iconName
                size: 30
                color: "white"
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: line.width - 46 - (tail.shown ? tail.implicitWidth + 16 : 0)
                text: row.text
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
            BoundLoader {
                id: tail
                readonly property bool shown: tail.item !== null
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: row.trailing
            }
        }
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
    // The built-in picture, shown until the day's picture has come (or when
    // the service has none).
    Image {
        objectName: "builtInPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: "qrc:/Quorvel/assets/images/timeline_landing.png"
        visible: dayPicture.status !== Image.Ready
    }
    Image {
        id: dayPicture
        objectName: "pictureOfTheDay"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: landing.picture
        cache: true
    }

    // Room the home screen's bar and centre button take at the foot of the
    // page; the pill and the column keep above it.
    property real footClearance: 0

    Column {
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.topMargin: 4
        anchors.bottomMargin: 65 + landing.footClearance
        spacing: 20
        // Its cells scroll inside the free height; clipped, none draws over
        // the rows under it.
        SuggestedCollectionsWidget {
            objectName: "landingSuggested"
            width: parent.width
            height: Math.max(0, parent.height - actions.height - 20)
            clip: true
        }
        Column {
            id: actions
            width: parent.width
            spacing: 20
            Behavior on height {
                NumberAnimation { duration: 1000 }
            }
            LandingRow {
                objectName: "landingNewProduct"
                iconName: "list"
                text: qsTr("Add a new product to your wishlist")
                onClicked: landing.act(() => Shell.to("/products/0"))
                // Signed in only: signed out, the row's tap leads to the
                // onboarding.
                trailing: Shell.signedIn ? fromPhoto : null
                Component {
                    id: fromPhoto
                    NewProductFromImageWidget {
                        objectName: "landingFromPhoto"
                        iconSize: 30
                        color: "white"
                    }
                }
            }
            LandingRow {
                objectName: "landingLink"
                iconName: "globe"
                text: qsTr("Import a product from a link")
                onClicked: landing.act(() => ProductController.createProductFromLink())
            }
        }
    }

    Button {
        objectName: "landingYourWishes"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 + landing.footClearance
        flat: true
        text: qsTr("Your wishes")
        font.pixelSize: 16
        font.weight: Font.Medium
        leftPadding: 20
        rightPadding: 20
        Material.foreground: "white"
        onClicked: landing.act(() => Shell.to("/wishes"))
        background: Rectangle { radius: 20; color: Qt.rgba(1, 1, 1, 0.2) }
    }

    SwipeHint {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: landing.footClearance
        visible: !WishController.wishSwiped
        color: "white"
    }
}
