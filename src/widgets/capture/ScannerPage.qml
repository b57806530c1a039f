import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvel.Widgets

// The full-screen code scanner: reads a code from the camera's pictures or
// from a picture picked on the machine. `finished` gives the code's text,
// or "-1" when the person cancels.
Popup {
    id: page

    property string title: qsTr("Scan")
    property string cancelText: qsTr("Cancel")
    property color lineColor: "#ff6666"
    property bool showFlash: true
    property bool qrOnly: true
    property bool answered: false

    signal finished(string code)

    function done(code) {
        if (page.answered)
            return
        page.answered = true
        page.close()
        page.finished(code)
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    readonly property CameraView camera: live.item as CameraView

    onOpened: {
        page.answered = false
        frames.active = true
    }
    onClosed: page.done("-1")

    background: Rectangle { color: "black" }

    ScanFrames {
        id: frames
        videoSink: page.camera ? page.camera.videoSink : null
        qrOnly: page.qrOnly
        onFound: code => page.done(code)
    }

    FileDialog {
        id: pictures
        nameFilters: [qsTr("Photos") + " (*.jpg *.jpeg *.png *.webp *.bmp *.gif)"]
        onAccepted: {
            if (frames.readFile(ImageTools.localPath(selectedFile)) === "")
                console.log("no code in the picture")
        }
    }

    ColumnLayout {
        anchors.fill: parent

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            text: page.title
            color: "white"
            font.pixelSize: 18
        }
        Loader {
            id: live
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.visible
            sourceComponent: CameraView {
                onFailed: message => console.log("camera failed", message)
            }

            Rectangle {
                objectName: "scanLine"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.1
                width: parent.width * 0.8
                height: 2
                color: page.lineColor
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            spacing: 16

            Button {
                objectName: "scanCancel"
                text: page.cancelText
                onClicked: page.close()
            }
            Button {
                objectName: "scanPicture"
                text: qsTr("Gallery")
                onClicked: pictures.open()
            }
            Button {
                objectName: "scanFlash"
                visible: page.showFlash
                checkable: true
                text: qsTr("Flash")
                onToggled: {
                    if (page.camera)
                        page.camera.torch = checked
                }
            }
        }
    }
}
