import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// A product card's picture, as wide as the card and at least `imageHeight`
// high: unsaved products show the picture file they were made with. A tap
// opens the product; what a layout puts inside is drawn over the picture.
Item {
    id: picture
    objectName: "productPicture"
    property ProductCardView card
    property real imageHeight: 100
    signal tapped()

    // The button a screen reader reads and presses; the press area under
    // it is read as it.
    Accessible.role: Accessible.Button
    Accessible.name: picture.card.title
    Accessible.onPressAction: picture.tapped()

    Image {
        anchors.fill: parent
        visible: !picture.card.saved && picture.card.localPicture !== ""
        source: visible ? "file:" + picture.card.localPicture : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    ImageWidget {
        visible: picture.card.saved
        width: parent.width
        height: picture.imageHeight
        url: picture.card.thumbnail
        fit: Image.PreserveAspectFit
        // Read at the size it shows, so that a scroll step copies the
        // picture instead of scaling it.
        readAtBoxSize: true
        borderRadius: 5
        zoomable: false
        // Neither named nor pressed: the picture is the card's button named
        // above, whose tap area lies over it and takes its presses.
        tappable: false
        errorWidget: Component {
            NotFoundWidget {}
        }
    }
    MouseArea {
        objectName: "productPictureArea"
        anchors.fill: parent
        onClicked: picture.tapped()
    }
}
