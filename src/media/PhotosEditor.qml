import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets
import Quorvel.Media
import Quorvel.Records

// Edits a list of photos and videos: one page per entry (pictures in an
// embedded image editor, videos played), a strip of thumbnails to move
// between them, removal of the current one, and pictures added from the
// camera or the files. The list holds `photo` values; new entries go to the
// end; every change is reported through changed(photos).
Page {
    id: page
    objectName: "photosEditor"

    property var photos: []
    property int index: 0
    property real stripWidth: 0
    // Shown as a page of its own: leaving it goes back a step. Over a page
    // (in a popup), the owner closes it on done().
    property bool popOnDone: true
    // A caller's title over the pages ("" shows none; Page.title is final),
    // and the name its thumbnail list goes by.
    property string heading: ""
    property string listKey: "thumbnailStrip"

    signal changed(var photos)
    signal done(var photos)

    function goToPage(i: int) {
        pages.currentIndex = i
        page.index = i
    }
    // A picture picked or taken: appended, shown, reported.
    function addFile(photo: photo) {
        const list = page.photos
        list.push(photo)
        page.photos = list
        page.goToPage(page.photos.length - 1)
        page.changed(page.photos)
    }
    function removeAt(i: int) {
        const list = page.photos
        list.splice(i, 1)
        page.photos = list
        page.changed(page.photos)
        if (page.photos.length === 0) {
            page.done(page.photos)
            if (page.popOnDone)
                Router.back()
        } else if (i >= 1) {
            page.goToPage(i - 1)
        } else {
            page.goToPage(page.photos.length === 1 ? 0 : 1)
        }
    }

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38) }

    Component.onCompleted: firstFrame.start()
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: {
            page.stripWidth = strip.width
            if (page.photos.length > 0)
                pages.currentIndex = page.index
        }
    }

    PhotosEditing {
        id: editing
        onAdded: photo => page.addFile(photo)
    }
    MediaPickerHost {
        owner: editing
    }

    SwipeView {
        id: pages
        objectName: "photosPages"
        anchors.fill: parent
        interactive: false
        onCurrentIndexChanged: {
            if (currentIndex >= 0 && page.photos.length > 0)
                page.index = currentIndex
            strip.follow(Math.max(0, currentIndex))
        }
        Repeater {
            model: page.photos.length
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            delegate: Loader {
                required property int index
                readonly property photo entry: page.photos[index] // qmllint disable unqualified
                sourceComponent: entry.type === "video" ? videoPage : editorPage
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                Component {
                    id: videoPage
                    Video { photo: entry; autoPlay: false; looping: false } // qmllint disable unqualified
                }
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                Component {
                    id: editorPage
                    ImageEditor {
                        photo: entry // qmllint disable unqualified
                        popOnClose: false
                        onChanged: edited => {
                            const list = page.photos
                            list[index] = edited
                            page.changed(list)
                        }
                    }
                }
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "photosTitle"
        visible: page.heading !== ""
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.horizontalCenter
        anchors.verticalCenter: done.verticalCenter
        text: page.heading !== "" ? page.heading : " "
        color: "white"
        font.pixelSize: 18
        font.weight: Font.Medium
        elide: Text.ElideRight
    }

    Button {
        id: done
        objectName: "photosDone"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 4
        text: qsTr("Done")
        highlighted: true
        onClicked: {
            page.changed(page.photos)
            page.done(page.photos)
            if (page.popOnDone)
                Router.back()
        }
    }

    RoundButton {
        objectName: "photosCamera"
        Accessible.name: qsTr("Take a photo")
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        width: 56
        height: 56
        background: Rectangle { radius: width / 2; color: Qt.rgba(0, 0, 0, 0.38) }
        contentItem: Item { Icon { anchors.centerIn: parent; name: "camera"; color: "white"; size: 40 } }
        onClicked: editing.camera()
    }
    RoundButton {
        objectName: "photosGallery"
        Accessible.name: qsTr("Choose from the gallery")
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        width: 56
        height: 56
        background: Rectangle { radius: width / 2; color: Qt.rgba(0, 0, 0, 0.38) }
        contentItem: Item { Icon { anchors.centerIn: parent; name: "image"; color: "white"; size: 40 } }
        onClicked: editing.gallery()
    }

    ListView {
        id: strip
        objectName: page.listKey
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        height: 50
        width: Math.min(parent.width - 20, contentWidth)
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.DragAndOvershootBounds
        spacing: 4
        model: page.photos.length

        // Centres thumbnail p as far as the strip's range allows.
        function follow(p: int) {
            const target = p * 50 - (page.stripWidth - 50) / 2
            stripScroll.to = Math.max(0, Math.min(target, Math.max(0, contentWidth - width)))
            stripScroll.restart()
        }
        NumberAnimation {
            id: stripScroll
            target: strip
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutQuad
        }

        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        delegate: Rectangle {
            id: delegateRoot
            readonly property PhotosEditor host: page as PhotosEditor // qmllint disable unqualified
            required property int index
            objectName: "photoThumb_" + index
            width: 50
            height: 50
            color: index === delegateRoot.host.index ? "blue" : "transparent"
            ImageWidgetNoEvent {
                anchors.fill: parent
                anchors.margins: 4
                borderRadius: 0
                url: parent.index < delegateRoot.host.photos.length ? editing.thumbnailOf(delegateRoot.host.photos[parent.index]) : ""
                errorWidget: Component {
                    Item { Icon { anchors.centerIn: parent; name: "image"; color: "white"; size: 40 } }
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: parent.index === delegateRoot.host.index
                color: Qt.rgba(0, 0, 0, 0.4)
                Label { anchors.centerIn: parent; text: "🗑"; color: "white"; font.pixelSize: 24 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (parent.index !== delegateRoot.host.index) {
                        page.goToPage(parent.index) // qmllint disable unqualified
                    } else {
                        removal.at = parent.index
                        removal.open()
                    }
                }
            }
        }
    }

    Dialog {
        id: removal
        objectName: "removalDialog"
        property int at: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label { text: qsTr("Are you sure to remove this photo?") }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 8
            spacing: 8
            Button { objectName: "removeContinue"; text: qsTr("Continue"); onClicked: { removal.close(); page.removeAt(removal.at) } }
            Button { text: qsTr("Cancel"); flat: true; onClicked: removal.close() }
        }
    }
}
