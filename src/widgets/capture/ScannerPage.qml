import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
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
    readonly property bool hasCamera: devices.videoInputs.length > 0
    property bool typing: false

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
    // Its controls are drawn for the black page: in the light theme the
    // typed code's field and a disabled button are black on black.
    Material.theme: Material.Dark
    readonly property CameraView camera: live.item as CameraView

    // Ready as it starts to show: a code typed while it slides in counts.
    onAboutToShow: {
        page.answered = false
        page.typing = !page.hasCamera
        typed.text = ""
        frames.active = true
    }
    // Closed without an answer: nothing is told.
    onClosed: page.answered = true

    MediaDevices {
        id: devices
    }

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
                console.debug("no code in the picture")
        }
    }

    ColumnLayout {
        anchors.fill: parent

        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            text: page.title
            color: "white"
            font.pixelSize: 18
        }
        BoundLoader {
            id: live
            Layout.fillWidth: true
            Layout.fillHeight: live.active
            active: page.visible && page.hasCamera && !page.typing
            sourceComponent: CameraView {
                onFailed: message => console.debug("camera failed", message)
            }

            Rectangle {
                objectName: "scanLine"
                visible: live.active
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.1
                width: parent.width * 0.8
                height: 2
                color: page.lineColor
            }
        }
        RowLayout {
            objectName: "scanTyped"
            visible: page.typing
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 24
            TextField {
                id: typed
                objectName: "scanTypedField"
                Layout.fillWidth: true
                placeholderText: qsTr("Type the code")
                color: "white"
                onAccepted: {
                    if (typed.text.trim().length > 0)
                        page.done(typed.text.trim())
                }
            }
            Button {
                objectName: "scanTypedOk"
                enabled: typed.text.trim().length > 0
                text: qsTr("OK")
                onClicked: page.done(typed.text.trim())
            }
        }
        // Without the camera's picture the typed code stands under the
        // title and the buttons stay at the foot.
        Item {
            visible: !live.active
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            spacing: 16

            Button {
                objectName: "scanCancel"
                text: Helpers.asLabel(page.cancelText)
                onClicked: page.done("-1")
            }
            Button {
                objectName: "scanType"
                visible: page.hasCamera && !page.typing
                text: qsTr("Type the code")
                onClicked: page.typing = true
            }
            Button {
                objectName: "scanPicture"
                text: qsTr("Gallery")
                onClicked: pictures.open()
            }
            Button {
                objectName: "scanFlash"
                visible: page.showFlash && live.active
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
