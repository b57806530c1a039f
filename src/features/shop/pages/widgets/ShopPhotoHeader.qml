pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Shops
import Quorvel.Widgets

// A shop's photos across the width, 400 high on windows at least 1200 wide,
// else 200: the logo on grey while there are none, else a carousel turning
// every 3 s. An editor removes a photo with the red mark on its slide and
// adds photos through the camera button's sheet. Under two or more photos,
// dots turn the carousel; with `followDots` the dot of the shown photo is
// the brighter one and the editor's slide index follows the carousel.
// `showLogo` puts the logo in the top left corner (the editor's avatar, or
// a small picture for others).
Item {
    id: header
    // The parts the component bodies below reach through their host.
    readonly property CarouselView slidesObject: slides
    objectName: "shopPhotoHeader"

    required property ShopWizard wizard
    property bool followDots: true
    property bool showLogo: true

    readonly property bool wide: (header.Window.window ? header.Window.window.width : width) >= 1200
    readonly property int photoCount: wizard.photoCount
    readonly property bool editable: wizard.canEdit

    implicitHeight: wide ? 400 : 200

    Rectangle {
        objectName: "shopPhotoPlaceholder"
        anchors.fill: parent
        visible: header.photoCount === 0
        color: "#707070"
        ImageWidget {
            anchors.fill: parent
            clip: true
            url: header.wizard.shop.image
            zoomable: true
            errorWidget: Component { NotFoundWidget {} }
        }
    }

    CarouselView {
        id: slides
        objectName: "shopPhotoSlides"
        anchors.fill: parent
        visible: header.photoCount > 0
        interval: 3000
        model: header.photoCount
        onCurrentIndexChanged: if (header.followDots)
            header.wizard.slideIndex = currentIndex
        delegate: Rectangle {
            id: slide
            required property int index
            width: header.slidesObject.width
            height: header.slidesObject.height
            scale: header.slidesObject.scaleAt(x)
            color: "#707070"
            readonly property bool local: header.wizard.slideIsLocal(index)
            readonly property string source: header.photoCount >= 0 ? header.wizard.slideSource(index) : ""

            Image {
                anchors.fill: parent
                visible: slide.local
                source: slide.local ? slide.source : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                clip: true
            }
            ImageWidget {
                objectName: "shopSlide" + slide.index
                anchors.fill: parent
                visible: !slide.local
                clip: true
                url: slide.local ? "" : slide.source
                zoomable: true
                errorWidget: Component { NotFoundWidget {} }
                onPressedChanged: header.slidesObject.held = pressed
            }
            AbstractButton {
                objectName: "removeShopPhoto" + slide.index
                Accessible.name: qsTr("Remove the picture")
                visible: header.editable
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                contentItem: RoundIcon {
                    iconName: "close"
                    fill: "#F44336"
                    size: 16
                }
                onClicked: header.wizard.removePhoto(slide.index)
            }
        }
    }

    Row {
        objectName: "shopPhotoDots"
        visible: header.photoCount > 1
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        Repeater {
            model: header.photoCount
            Rectangle {
                required property int index
                objectName: "shopPhotoDot" + index
                width: 12
                height: 12
                radius: 6
                color: Shell.darkMode ? "white" : "black"
                opacity: !header.followDots || index === header.wizard.slideIndex ? 0.9 : 0.4
                // 4 on either side, 8 above and below.
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: slides.currentIndex = parent.index
                }
            }
        }
        spacing: 8
        padding: 4
    }

    BottomWidget {
        objectName: "addShopPhotos"
        Accessible.name: qsTr("Add pictures")
        visible: header.editable
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        draggable: true
        initialSize: 0.9
        RoundIcon {
            iconName: "camera"
            fill: Themes.primary
        }
        sheet: Component {
            Column {
                spacing: 12
                padding: 16
                Label {
                    visible: header.editable
                    text: qsTr("Please add photos of your shop.")
                    wrapMode: Text.Wrap
                }
                PhotosManagerWidget {
                    objectName: "shopPhotosManager"
                    photos: header.wizard.photos
                    tileWidth: 180
                    withVideos: false
                    canEdit: header.editable
                    onChanged: list => header.wizard.setPhotos(list)
                }
            }
        }
    }

    BoundLoader {
        objectName: "shopLogoCorner"
        active: header.showLogo
        x: 12
        y: 4
        sourceComponent: header.editable ? editableLogo : shownLogo
    }
    Component {
        id: editableLogo
        // The avatar drawn in an 80 x 80 box.
        Item {
            width: 80
            height: 80
            ProfileWidget {
                objectName: "shopLogo"
                transformOrigin: Item.TopLeft
                scale: implicitHeight > 0 ? 80 / implicitHeight : 1
                circular: true
                editable: true
                imageUrl: header.wizard.shop.image
                onChanged: files => logoEditor.pick(files)
            }
        }
    }
    ShopLogoEditor {
        id: logoEditor
        wizard: header.wizard
    }
    Component {
        id: shownLogo
        ImageWidget {
            objectName: "shopLogo"
            width: 50
            height: 50
            url: header.wizard.shop.image
            zoomable: true
            errorWidget: Component { NotFoundWidget {} }
        }
    }
}
