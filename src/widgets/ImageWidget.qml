import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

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
    // The picture is read at the size it is drawn in the box, for boxes
    // sized by their user rather than by the picture, and drawn as it is,
    // not scaled or smoothed each time it is drawn: where every frame draws
    // the shown pictures again (a grid that scrolls) that costs a copy
    // instead of a scaling. Cropped, it is read to cover the box; fitted,
    // first so and then fitted in the proportions it turned out to have.
    // Stretched pictures are still scaled as they are drawn.
    property bool readAtBoxSize: false
    // The proportions of the picture as last read, noted only when they
    // change: asking for a fitted size reads the picture again, and that
    // must not ask again. They are noted once the read is told, not while
    // it is: a cached picture is read at once when a size is asked, inside
    // the binding that works the size out, which a size taken from that
    // read would change while it is being worked out.
    property real readProportions: 0
    Timer {
        id: noting
        interval: 0
        onTriggered: widget.noteProportions()
    }
    function readChanged() {
        if (widget.readAtBoxSize && widget.fit === Image.PreserveAspectFit)
            noting.restart()
    }
    function noteProportions() {
        if (picture.status !== Image.Ready || picture.implicitHeight <= 0)
            return
        const proportions = picture.implicitWidth / picture.implicitHeight
        if (Math.abs(proportions - readProportions) > 0.02 * proportions)
            readProportions = proportions
    }
    // The size the picture is asked at; empty: its own.
    readonly property size readSize: {
        if (!readAtBoxSize || width <= 0 || height <= 0)
            return Qt.size(0, 0)
        if (fit !== Image.PreserveAspectFit || readProportions <= 0)
            return Qt.size(width, height)
        const w = Math.min(width, height * readProportions)
        return Qt.size(Math.max(1, Math.round(w)), Math.max(1, Math.round(w / readProportions)))
    }
    // Read at the size it is drawn: nothing to smooth.
    readonly property bool readAsDrawn: readAtBoxSize
        && (fit === Image.PreserveAspectCrop
            || (fit === Image.PreserveAspectFit && picture.implicitWidth === readSize.width
                && picture.implicitHeight === readSize.height))

    signal tapped(string url)
    // A button to a screen reader when it opens the picture; its users name
    // one that does something else on a tap.
    property string name: zoomable ? qsTr("Show the picture") : ""
    // Whether the picture takes presses: only when a tap on it does
    // something a person is told of, opening the picture or what its user
    // names. An unnamed one inside a control that is pressed (a chip, a
    // row) leaves them to that control, where it used to swallow the tap.
    property bool tappable: zoomable || name !== ""
    Accessible.role: zoomable || name !== "" ? Accessible.Button : Accessible.Graphic
    Accessible.name: name
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: if (widget.tappable) widget.tap()

    // A record's stand-in for a picture it has not ("null", or "#kind-id"
    // for an item of a kind without one) is no address.
    readonly property string address: {
        const text = url.trim()
        return text === "null" || text.startsWith("#") ? "" : text
    }
    readonly property bool failed: address.length === 0 || picture.status === Image.Error
    // A read whose proportions are still to be noted may be followed by
    // another: it is not shown yet.
    readonly property bool ready: !failed && picture.status === Image.Ready && !noting.running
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
        source: widget.address.length > 0 && (!widget.readAtBoxSize || (width > 0 && height > 0)) ? widget.address : ""
        sourceSize: widget.readAtBoxSize ? widget.readSize : undefined
        smooth: !widget.readAsDrawn
        // Just under opaque: the software renderer leaves out of the items
        // below what an opaque picture covers, so a page's picture behind a
        // small photo was drawn through the rectangles around it, dearer
        // than drawing it whole (a record card's photo and strip tiles
        // doubled its rendering). Blended this close to one, the picture
        // differs from the opaque one by at most one level in a channel.
        opacity: 0.999
        fillMode: widget.fit
        asynchronous: true
        clip: widget.fit === Image.PreserveAspectCrop
        onStatusChanged: widget.readChanged()
        onImplicitWidthChanged: widget.readChanged()
        onImplicitHeightChanged: widget.readChanged()
    }

    // Made only while the picture loads: most boxes never need one. The
    // loaders are hidden while empty: even an empty item is a node of the
    // scene, which the software renderer walks whenever a list moves it.
    Loader {
        anchors.centerIn: parent
        width: 50
        height: 50
        visible: item !== null
        source: widget.loading ? "ImageSpinner.qml" : ""
    }

    BoundLoader {
        objectName: "imageError"
        anchors.fill: parent
        visible: item !== null
        active: widget.failed
        sourceComponent: widget.errorWidget
    }

    // The tap's ripple, bounded by the corners: made at the first press, as
    // most pictures in a list are never pressed.
    Loader {
        id: ripple
        anchors.fill: parent
        visible: item !== null
    }
    MouseArea {
        id: tapArea
        objectName: "imageTap"
        anchors.fill: parent
        enabled: widget.tappable
        onPressed: {
            if (ripple.status === Loader.Null)
                ripple.setSource("ImageRipple.qml", { "widget": widget })
        }
        onClicked: widget.tap()
    }
}
