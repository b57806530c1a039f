pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// Turns its child into a button that asks where a picture comes from (the
// camera, the gallery or, with `withScan`, a scanned code) and gives the
// picked files' paths to `picked` and a scanned code to `code`. With `count`
// other than 1 several pictures come from the gallery, and a signed-out
// person is sent to sign in first. A `terms` page, unless `termsAccepted`,
// opens first; the pick goes on once the caller, told by that page, sets
// `termsAccepted`, and not at all while it stays unset.
Item {
    id: widget
    objectName: "fileWidget"

    default property alias child: holder.data
    property color color: Material.foreground
    property int count: 1
    property bool withScan: false
    property string terms: ""
    property bool termsAccepted: false
    // What a screen reader calls the button; its users name one that adds
    // something else than pictures.
    property string name: count === 1 ? qsTr("Add a picture") : qsTr("Add pictures")
    Accessible.role: Accessible.Button
    Accessible.name: name
    // A tap is waiting for the terms to be accepted.
    property bool waitingForTerms: false
    readonly property var choices: withScan
        ? [{ key: "camera", label: qsTr("Camera"), icon: "photo_camera" },
           { key: "gallery", label: qsTr("Gallery"), icon: "photo_library" },
           { key: "scan", label: qsTr("Scan"), icon: "qr_code_scanner" }]
        : [{ key: "camera", label: qsTr("Camera"), icon: "photo_camera" },
           { key: "gallery", label: qsTr("Gallery"), icon: "photo_library" }]

    signal picked(var files)
    signal code(string text)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function tap() {
        if (widget.terms !== "" && !widget.termsAccepted) {
            widget.waitingForTerms = true
            Shell.to(widget.terms)
            return
        }
        sheet.open()
    }
    onTermsAcceptedChanged: {
        if (!widget.termsAccepted || !widget.waitingForTerms)
            return
        widget.waitingForTerms = false
        sheet.open()
    }
    function choose(key) {
        if (key === "scan") {
            scanner.open()
            return
        }
        sheet.close()
        if (!Shell.signedIn && widget.count !== 1) {
            Shell.to("/onboarding?&hideLeading=1")
            return
        }
        if (key === "camera")
            camera.open()
        else if (widget.count === 1)
            gallery.chooseImage()
        else
            gallery.chooseImages()
    }

    Item {
        id: holder
        anchors.fill: parent
    }
    TapHandler {
        onTapped: widget.tap()
    }

    Popup {
        id: sheet
        objectName: "fileSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        y: parent ? parent.height - height : 0
        modal: true
        padding: 8
        background: Rectangle { color: Material.dialogColor; radius: 16 }

        // A column, not a column layout: a layout in a closed popup keeps
        // the choices the language change replaced and is laid out again
        // over them when the window resizes (a crash in this Qt).
        Column {
            width: parent.width
            Repeater {
                model: widget.choices
                delegate: ItemDelegate {
                    required property var modelData
                    objectName: "fileChoice_" + modelData.key
                    width: parent ? parent.width : 0
                    text: modelData.label
                    icon.name: modelData.icon
                    icon.color: widget.color
                    onClicked: widget.choose(modelData.key)
                }
            }
        }
    }

    CameraPage {
        id: camera
        onFinished: paths => {
            if (paths.length > 0)
                widget.picked(paths)
        }
    }
    ImagePicker {
        id: gallery
        onPicked: paths => {
            // One picture: nothing picked ends the tap; several: the list, even empty.
            if (widget.count !== 1 || paths.length > 0)
                widget.picked(paths)
        }
    }
    ScannerPage {
        id: scanner
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        showFlash: true
        qrOnly: true
        onFinished: text => {
            if (text !== "-1")
                widget.code(text)
        }
    }
}
