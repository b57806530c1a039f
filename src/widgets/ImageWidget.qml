import QtQuick
import Quorvel
import QtQuick.Controls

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
    readonly property bool pressed: tapArea.pressed

    implicitWidth: ready ? picture.implicitWidth : 50
    implicitHeight: Math.max(minHeight, ready ? picture.implicitHeight : 50)

    function tap() {
        if (zoomable)
            openView()
        else
            tapped(url)
    }
    function openView() {
        // The view's component is made on the first zoom, not with every picture.
        const maker = Qt.createComponent("ImageWidgetPhotoView.qml")
        const view = maker.createObject(widget, { "photo": widget.url }) as Popup
        view.open()
    }

    Image {
        id: picture
        objectName: "imagePicture"
        anchors.fill: parent
        visible: widget.ready
        source: widget.url.trim().length > 0 ? widget.url : ""
        fillMode: widget.fit
        asynchronous: true
        clip: widget.fit === Image.PreserveAspectCrop
    }

    // Made only while the picture loads: most boxes never need one.
    Loader {
        anchors.centerIn: parent
        width: 50
        height: 50
        source: widget.loading ? "ImageSpinner.qml" : ""
    }

    Loader {
        objectName: "imageError"
        anchors.fill: parent
        active: widget.failed
        sourceComponent: widget.errorWidget
    }

    // The tap's ripple, bounded by the corners: made at the first press, as
    // most pictures in a list are never pressed.
    Loader {
        id: ripple
        anchors.fill: parent
    }
    MouseArea {
        id: tapArea
        objectName: "imageTap"
        anchors.fill: parent
        onPressed: {
            if (ripple.status === Loader.Null)
                ripple.setSource("ImageRipple.qml", { "widget": widget })
        }
        onClicked: widget.tap()
    }
}
