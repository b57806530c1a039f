pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets

// The top of the collection's details: its photos turning by themselves
// every 3 s in 800 ms (resting while touched), the dots that show and move
// to a photo, the photo manager for those who may edit it, and the column of
// similar products, reviews and chat (selling it comes with the listing
// form). Without photos, the collection's
// picture. The photo shown is the controller's photoIndex.
Item {
    id: slider
    objectName: "collectionSlider"

    // What steps the photos on; tests hand a manual one.
    property SlideClock clock: SlideClock {}

    readonly property collection current: CollectionController.collection
    readonly property var photos: CollectionController.collectionPhotos
    readonly property double collectionId: CollectionController.collectionId
    readonly property bool editable: CollectionController.canEdit(slider.current)
    readonly property real sliderHeight: (Window.window ? Window.window.width : width) >= 1200 ? 250 : 350

    implicitWidth: 390
    implicitHeight: sliderHeight

    Binding {
        target: slider.clock
        property: "running"
        value: carousel.visible && carousel.count > 1 && !carousel.touched
    }
    Binding {
        target: slider.clock
        property: "interval"
        value: 3000
    }
    Connections {
        target: slider.clock
        function onTicked() {
            if (!carousel.touched)
                carousel.step()
        }
    }

    // No photos: the collection's picture, or the missing-picture mark.
    Rectangle {
        objectName: "collectionSliderPlaceholder"
        anchors.fill: parent
        visible: slider.photos.length === 0
        color: "#9e9e9e"
        ImageWidget {
            anchors.fill: parent
            url: slider.current.getPhotoUrl()
            borderRadius: 5
            zoomable: true
            errorWidget: Component { NotFoundWidget {} }
        }
    }

    CarouselView {
        id: carousel
        objectName: "collectionCarousel"
        anchors.fill: parent
        visible: slider.photos.length > 0
        autoPlay: false
        model: slider.photos
        onCurrentIndexChanged: CollectionController.photoIndex = currentIndex
        delegate: Item {
            id: slide
            required property var modelData
            required property int index
            readonly property bool local: CollectionViews.isLocal(slide.modelData)
            width: carousel.width * 0.99
            height: carousel.height
            scale: carousel.scaleAt(x)
            Image {
                anchors.fill: parent
                visible: slide.local
                fillMode: Image.PreserveAspectCrop
                source: slide.local ? CollectionViews.sourceOf(slide.modelData) : ""
            }
            ImageWidget {
                objectName: "collectionSlide" + slide.index
                anchors.fill: parent
                visible: !slide.local
                url: slide.local ? "" : slide.modelData.url
                borderRadius: 5
                zoomable: true
                errorWidget: Component { NotFoundWidget {} }
                onPressedChanged: carousel.held = pressed
            }
        }
    }

    // The photo manager, for those who may edit the collection; the photos
    // go with the next Save.
    RoundIcon {
        objectName: "collectionAddPhoto"
        visible: slider.editable
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        iconName: "camera"
        fill: "blue"
        size: 24
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Add pictures")
            onClicked: photosSheet.open()
        }
    }

    Column {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        spacing: 4
        Column {
            padding: 12
            spacing: 4
            SimilarProductsWidget {
                collection: slider.current
                forCollection: true
            }
            ReviewWidget {
                objectName: "collectionReviewIcon"
                visible: slider.collectionId > 0
                review: ReviewApp.reviewFor(slider.current, slider.collectionId, "collection")
                record: slider.current
                mode: "icon"
            }
            ChatWidget {
                objectName: "collectionChatIcon"
                visible: slider.collectionId > 0
                itemId: slider.collectionId
                itemType: "collection"
            }
        }
        Row {
            objectName: "collectionSliderDots"
            visible: slider.photos.length > 1
            spacing: 4
            bottomPadding: 8
            topPadding: 8
            Repeater {
                model: slider.photos.length > 1 ? slider.photos.length : 0
                Rectangle {
                    required property int index
                    objectName: "collectionSliderDot" + index
                    width: 12
                    height: 12
                    radius: 6
                    color: Shell.darkMode ? "white" : "black"
                    opacity: index === CollectionController.photoIndex ? 0.9 : 0.4
                    MouseArea {
                        anchors.fill: parent
                        onClicked: carousel.currentIndex = parent.index
                    }
                }
            }
        }
    }

    BottomSheet {
        id: photosSheet
        objectName: "collectionSliderPhotos"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            PhotosManagerWidget {
                id: manager
                photos: CollectionController.collectionPhotos
                tileWidth: 180
                tileHeight: 180
                canEdit: slider.editable
                withVideos: false
                onChanged: CollectionController.editPhotos(manager.manager.photos)
            }
        }
    }
}
