pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Cuts a picture to shape: a rectangular frame over the picture, moved by
// dragging and resized by its corner, with the ratio presets original,
// square, 3:2, 4:3 and 16:9. "Crop" writes the part as a JPEG of `quality`
// and reports its path; "Cancel" reports nothing.
Popup {
    id: crop
    objectName: "cropScreen"

    property string path: ""
    property int quality: 100
    // 0 original, 1 square, 2 3:2, 3 4:3, 4 16:9
    property int initAspectRatio: 0
    property bool lockAspectRatio: false
    property int aspectRatio: initAspectRatio

    signal cropped(string path)
    signal cancelled()

    readonly property var ratios: [0, 1, 3 / 2, 4 / 3, 16 / 9]
    readonly property var ratioNames: [qsTr("Original"), "1:1", "3:2", "4:3", "16:9"]

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    closePolicy: Popup.NoAutoClose
    onAboutToShow: {
        aspectRatio = initAspectRatio
        frame.reset()
    }

    // The picture is cut on a worker: a large photo does not stop the window.
    CropJob {
        id: job
        onFinished: out => {
            crop.close()
            if (out.length > 0)
                crop.cropped(out)
            else
                crop.cancelled()
        }
    }

    background: Rectangle {
        color: crop.Material.backgroundColor
    }

    Page {
        anchors.fill: parent
        header: ToolBar {
            Material.background: crop.Material.backgroundColor
            Material.foreground: crop.Material.primaryTextColor
            Material.elevation: 0
            Row {
                anchors.fill: parent
                ToolButton {
                    objectName: "cropCancel"
                    text: qsTr("Cancel")
                    enabled: !job.busy
                    onClicked: {
                        crop.close()
                        crop.cancelled()
                    }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Crop Image")
                    font.pixelSize: 20
                    font.bold: true
                }
            }
            ToolButton {
                objectName: "cropConfirm"
                anchors.right: parent.right
                text: qsTr("Crop")
                enabled: !job.busy
                onClicked: job.start(crop.path, frame.normalized(), crop.quality)
            }
        }

        Item {
            id: area
            anchors.fill: parent
            anchors.margins: 16
            anchors.bottomMargin: 64

            Image {
                id: picture
                anchors.fill: parent
                source: crop.path.length > 0 ? "file:" + crop.path : ""
                fillMode: Image.PreserveAspectFit
                autoTransform: true
                onStatusChanged: if (status === Image.Ready) frame.reset()
            }

            // The picture's painted rectangle inside `area`.
            readonly property rect shown: Qt.rect((width - picture.paintedWidth) / 2, (height - picture.paintedHeight) / 2,
                                                  picture.paintedWidth, picture.paintedHeight)

            Rectangle {
                id: frame
                color: "transparent"
                border.color: "white"
                border.width: 2

                function reset() {
                    const s = area.shown
                    const r = crop.ratios[crop.aspectRatio]
                    let w = s.width, h = s.height
                    if (r > 0) {
                        if (w / h > r) w = h * r
                        else h = w / r
                    }
                    x = s.x + (s.width - w) / 2
                    y = s.y + (s.height - h) / 2
                    width = w
                    height = h
                }
                function normalized(): rect {
                    const s = area.shown
                    if (s.width <= 0 || s.height <= 0)
                        return Qt.rect(0, 0, 1, 1)
                    return Qt.rect((x - s.x) / s.width, (y - s.y) / s.height, width / s.width, height / s.height)
                }

                DragHandler {
                    xAxis.minimum: area.shown.x
                    xAxis.maximum: area.shown.x + area.shown.width - frame.width
                    yAxis.minimum: area.shown.y
                    yAxis.maximum: area.shown.y + area.shown.height - frame.height
                }
                Rectangle {
                    id: corner
                    width: 24
                    height: 24
                    radius: 12
                    color: "white"
                    x: frame.width - 12
                    y: frame.height - 12
                    DragHandler {
                        target: null
                        property real startW: 0
                        property real startH: 0
                        onActiveChanged: if (active) { startW = frame.width; startH = frame.height }
                        onTranslationChanged: {
                            const s = area.shown
                            const r = crop.ratios[crop.aspectRatio]
                            let w = Math.max(32, Math.min(startW + translation.x, s.x + s.width - frame.x))
                            let h = Math.max(32, Math.min(startH + translation.y, s.y + s.height - frame.y))
                            if (r > 0)
                                h = w / r
                            if (frame.y + h > s.y + s.height) {
                                h = s.y + s.height - frame.y
                                if (r > 0) w = h * r
                            }
                            frame.width = w
                            frame.height = h
                        }
                    }
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 8
            visible: !crop.lockAspectRatio
            Repeater {
                model: crop.ratioNames
                delegate: Button {
                    required property string modelData
                    required property int index
                    flat: true
                    checkable: true
                    checked: crop.aspectRatio === index
                    text: modelData
                    onClicked: {
                        crop.aspectRatio = index
                        frame.reset()
                    }
                }
            }
        }
    }
}
