pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The full-screen gallery of a record's pictures: one zoomable picture at a
// time, swiped or chosen from a strip of thumbnails, and the picture in view
// shared as a file. Opened with only `url` (an empty `urls`) it shows that
// one picture, fetched straight from the network.
Page {
    id: page
    objectName: "photoViewPage"

    property string url: ""
    property var urls: []
    // The names some openers give the two.
    property alias photo: page.url
    property alias photos: page.urls
    // Given by a host that shows the page over another (a full-window
    // popup): the back arrow then closes the host, not a step of the router's.
    property Popup host: null

    // The position of the current picture in `urls`, -1 when the one shown
    // first is not among them; the address shared.
    property int index: 0
    property string current: ""
    property real stripWidth: 0
    // Set once the pages stand where they start: later moves are the person's.
    property bool started: false

    readonly property bool gallery: page.urls.length > 0

    function start() {
        page.current = page.url
        page.index = page.urls.indexOf(page.url)
        if (page.current === "" && page.gallery)
            page.current = String(page.urls[0])
    }
    // The pages show entry i; the index and the address follow together.
    function show(i: int) {
        page.index = i
        page.current = String(page.urls[i])
    }
    function jumpTo(i: int) {
        if (i === pages.currentIndex)
            return
        page.show(i)
        pages.currentIndex = i
    }

    Component.onCompleted: {
        page.start()
        firstFrame.start()
    }
    // After the first frame: the strip is measured and the pages move to the index.
    Timer {
        id: firstFrame
        interval: 0
        onTriggered: {
            if (!page.gallery)
                return
            page.stripWidth = strip.width
            if (page.index > 0)
                pages.currentIndex = page.index
            page.started = true
            strip.follow(Math.max(0, page.index))
        }
    }

    background: Rectangle { color: "black" }

    header: ToolBar {
        background: Rectangle { color: "black" }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "photoViewBack"
                text: "‹"
                Accessible.name: qsTr("Back")
                font.pixelSize: 22
                // The style draws a tool button's text in its foreground, not
                // in the palette's: black on the black bar otherwise.
                Material.foreground: "white"
                onClicked: page.host !== null ? page.host.close() : Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Preview")
                color: "white"
                font.bold: true
                font.pixelSize: 18
            }
            DownloadWidget {
                id: shareAction
                objectName: "photoShare"
                Layout.rightMargin: 12
                Layout.preferredWidth: chip.implicitWidth
                Layout.preferredHeight: chip.implicitHeight
                url: page.current
                share: true
                readonly property color tint: Shell.darkMode ? "white" : "#2196F3"
                Rectangle {
                    id: chip
                    implicitWidth: chipRow.implicitWidth + 20
                    implicitHeight: 32
                    radius: 16
                    color: "transparent"
                    border.color: shareAction.tint
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        Icon { name: "share"; color: shareAction.tint; size: 18; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: qsTr("Share"); color: shareAction.tint; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }

    // One picture, straight from the network.
    ZoomableImage {
        objectName: "singlePhoto"
        anchors.fill: parent
        visible: !page.gallery
        source: page.gallery ? "" : page.url
    }

    SwipeView {
        id: pages
        objectName: "photoPages"
        anchors.fill: parent
        visible: page.gallery
        clip: true
        onCurrentIndexChanged: {
            if (!page.started || currentIndex < 0)
                return
            page.show(currentIndex)
            strip.follow(currentIndex)
        }
        Repeater {
            model: page.urls
            delegate: Item {
                required property string modelData
                // Kept while off-screen.
                ZoomableImage {
                    anchors.fill: parent
                    cached: true
                    source: parent.modelData
                }
            }
        }
    }

    ListView {
        id: strip
        objectName: "photoStrip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: Math.min(parent.width - 20, contentWidth)
        height: 50
        visible: page.gallery
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: page.urls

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

        delegate: Rectangle {
            id: delegateRoot
            required property int index
            required property string modelData
            objectName: "thumbnail_" + index
            readonly property bool framed: index === page.index
            width: 50
            height: 50
            color: framed ? "#2196F3" : "transparent"
            ImageWidgetNoEvent {
                anchors.fill: parent
                anchors.margins: 4
                url: parent.modelData
                borderRadius: 0
                errorWidget: Component {
                    Item { Icon { anchors.centerIn: parent; name: "image"; color: "white"; size: 40 } }
                }
            }
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Picture @number").replace("@number", parent.index + 1)
                onClicked: page.jumpTo(parent.index)
            }
        }
    }
}
