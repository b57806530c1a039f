import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The pages are made by loaders, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into them.
// qmllint disable unqualified

// Edits a list of photos and videos: one page per entry (pictures in an
// embedded image editor, videos played), a strip of thumbnails to move
// between them, and removal of the current one. New entries go to the end;
// every change is reported through changed(photos).
Page {
    id: page
    objectName: "photosEditor"

    property var photos: []
    property int index: 0

    signal changed(var photos)
    signal done(var photos)

    function goToPage(i: int) {
        pages.currentIndex = i
        page.index = i
    }
    function removeAt(i: int) {
        const list = page.photos
        list.splice(i, 1)
        page.photos = list
        page.changed(page.photos)
        if (page.photos.length === 0) {
            page.done(page.photos)
            Router.back()
        } else if (i >= 1) {
            page.goToPage(i - 1)
        } else {
            page.goToPage(page.photos.length === 1 ? 0 : 1)
        }
    }

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38) }

    SwipeView {
        id: pages
        anchors.fill: parent
        interactive: false
        currentIndex: page.index
        Repeater {
            model: page.photos.length
            delegate: Loader {
                required property int index
                readonly property var entry: page.photos[index]
                sourceComponent: entry && entry.type === "video" ? videoPage : editorPage
                Component {
                    id: videoPage
                    Video { photo: entry; autoPlay: false; looping: false }
                }
                Component {
                    id: editorPage
                    ImageEditor {
                        photo: entry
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

    Button {
        objectName: "photosDone"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 4
        text: qsTr("Done")
        highlighted: true
        onClicked: {
            page.changed(page.photos)
            page.done(page.photos)
            Router.back()
        }
    }

    ListView {
        id: strip
        objectName: "thumbnailStrip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        height: 50
        width: Math.min(parent.width - 20, contentWidth)
        orientation: ListView.Horizontal
        spacing: 4
        model: page.photos.length
        delegate: Rectangle {
            required property int index
            width: 50
            height: 50
            color: index === page.index ? "blue" : "transparent"
            ImageWidgetNoEvent {
                anchors.fill: parent
                anchors.margins: 4
                url: String(page.photos[parent.index].thumbnail || page.photos[parent.index].url || "")
            }
            Rectangle {
                anchors.fill: parent
                visible: parent.index === page.index
                color: Qt.rgba(0, 0, 0, 0.4)
                Label { anchors.centerIn: parent; text: "🗑"; color: "white"; font.pixelSize: 24 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (parent.index !== page.index) {
                        page.goToPage(parent.index)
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
        property int at: -1
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label { text: qsTr("Are you sure to remove this photo?") }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 8
            spacing: 8
            Button { text: qsTr("Continue"); onClicked: { removal.close(); page.removeAt(removal.at) } }
            Button { text: qsTr("Cancel"); flat: true; onClicked: removal.close() }
        }
    }
}
