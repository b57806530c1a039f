import QtQuick
import Quorvel
import QtQuick.Controls

// The components of this file are made on demand; unbound, the linter
// cannot follow the file's ids into them.
// qmllint disable unqualified

// A network picture that can be tapped: a spinner while it loads, the
// caller's `errorWidget` when it cannot be had, else the picture across the
// box's width with `fit`. A tap opens the full-screen picture view when
// `zoomable`, else emits tapped(url). The picture is not clipped to
// `borderRadius`; callers that want rounded pictures clip the widget.
Item {
    id: widget
    objectName: "imageWidget"

    property string url: ""
    property Component errorWidget: null
    property bool zoomable: false
    property real borderRadius: 5
    property int fit: Image.PreserveAspectCrop
    property real minHeight: 0

    signal tapped(string url)

    readonly property bool failed: url.trim().length === 0 || picture.status === Image.Error
    readonly property bool ready: !failed && picture.status === Image.Ready
    readonly property bool loading: !failed && !ready

    implicitWidth: ready ? picture.implicitWidth : 50
    implicitHeight: Math.max(minHeight, ready ? picture.implicitHeight : 50)

    function tap() {
        if (zoomable)
            openView()
        else
            tapped(url)
    }
    function openView() {
        const view = photoView.createObject(widget) as Popup
        view.open()
    }

    Rectangle {
        objectName: "imageBox"
        anchors.fill: parent
        radius: widget.borderRadius
        color: "transparent"
        visible: widget.ready
        Image {
            id: picture
            objectName: "imagePicture"
            anchors.fill: parent
            source: widget.url.trim().length > 0 ? widget.url : ""
            fillMode: widget.fit
            asynchronous: true
            clip: widget.fit === Image.PreserveAspectCrop
        }
    }

    // Made only while the picture loads: most boxes never need one.
    Loader {
        anchors.centerIn: parent
        width: 50
        height: 50
        active: widget.loading
        sourceComponent: Item {
            BusyIndicator {
                objectName: "imageSpinner"
                anchors.centerIn: parent
                width: 20
                height: 20
                padding: 0
                running: widget.loading && widget.visible
            }
        }
    }

    Loader {
        objectName: "imageError"
        anchors.fill: parent
        active: widget.failed
        sourceComponent: widget.errorWidget
    }

    // The tap's ripple, bounded by the corners.
    Rectangle {
        anchors.fill: parent
        radius: widget.borderRadius
        color: "black"
        opacity: tapArea.pressed ? 0.12 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
    MouseArea {
        id: tapArea
        objectName: "imageTap"
        anchors.fill: parent
        onClicked: widget.tap()
    }

    Component {
        id: photoView
        Popup {
            objectName: "photoView"
            readonly property string photo: widget.url
            parent: Overlay.overlay
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            closePolicy: Popup.CloseOnEscape
            onClosed: destroy()
            contentItem: PageSlot {
                url: "qrc:/Quorvel/pages/product/PhotoViewPage.qml"
                title: qsTr("Preview")
                properties: ({ "photo": widget.url, "photos": [] })
            }
        }
    }
}
