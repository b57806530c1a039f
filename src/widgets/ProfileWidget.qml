import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material

// A person's picture with a badge at its bottom right. Editable: the badge is
// a camera that lets the user pick one picture and gives it to `changed`
// (a list of local paths). Not editable: the badge is a pencil whose tap
// gives `changed` nothing. A tap on the picture shows it enlarged.
Item {
    id: profile

    property string imageUrl: ""
    property bool editable: false
    // A 128 x 128 circle covering it; otherwise `imageHeight` high, fitted inside.
    property bool circular: true
    property real imageHeight: 150

    signal changed(var files)

    readonly property real pictureHeight: circular ? 128 : imageHeight
    readonly property bool pictureMissing: imageUrl === "" || picture.status === Image.Error

    implicitWidth: circular ? 128 : Math.max(pictureHeight, picture.paintedWidth)
    implicitHeight: pictureHeight

    Item {
        id: frame
        objectName: "profilePicture"
        width: profile.circular ? 128 : profile.width
        height: profile.pictureHeight
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: picture
            anchors.fill: parent
            source: profile.imageUrl
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            visible: !profile.circular && status === Image.Ready
        }
        // The circle, covered by the picture.
        Canvas {
            id: round
            objectName: "profileCircle"
            anchors.fill: parent
            visible: profile.circular && picture.status === Image.Ready
            readonly property url address: profile.imageUrl
            onAddressChanged: {
                if (String(address) !== "")
                    loadImage(address)
                requestPaint()
            }
            onImageLoaded: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                if (!isImageLoaded(address) || width <= 0)
                    return
                const iw = Math.max(1, pictureSize.width), ih = Math.max(1, pictureSize.height)
                const scale = Math.max(width / iw, height / ih)
                ctx.save()
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
                ctx.closePath()
                ctx.clip()
                ctx.drawImage(address, (width - iw * scale) / 2, (height - ih * scale) / 2, iw * scale, ih * scale)
                ctx.restore()
            }
            readonly property size pictureSize: Qt.size(picture.implicitWidth, picture.implicitHeight)
            onPictureSizeChanged: requestPaint()
        }
        NotFoundWidget {
            anchors.fill: parent
            visible: profile.imageUrl !== "" && picture.status === Image.Error
        }
        // No picture yet.
        Rectangle {
            objectName: "profilePlaceholder"
            anchors.fill: parent
            visible: profile.imageUrl === ""
            radius: profile.circular ? width / 2 : 6
            color: Themes.lightBlue
            Icon {
                anchors.centerIn: parent
                name: "person"
                size: Math.min(parent.width, parent.height) * 0.6
                color: Themes.primary
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !profile.pictureMissing
            onClicked: enlarged.open()
        }
    }

    // A white icon of 20 in a circle of the primary colour, ringed in white.
    Rectangle {
        id: badge
        objectName: "profileBadge"
        width: 36
        height: 36
        radius: 18
        x: frame.x + frame.width - width - 4
        y: frame.y + frame.height - height
        color: Themes.primary
        border.width: 2
        border.color: "white"
        Icon {
            anchors.centerIn: parent
            visible: profile.editable
            name: "camera"
            size: 20
            color: "white"
        }
        // The icon set has no pencil: a white stroke with a point stands for it.
        Rectangle {
            anchors.centerIn: parent
            visible: !profile.editable
            width: 4
            height: 16
            radius: 1
            rotation: 45
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (profile.editable)
                    chooser.chooseImage()
                else
                    profile.changed(null)
            }
        }
    }

    ImagePicker {
        id: chooser
        onPicked: paths => {
            if (paths.length > 0)
                profile.changed(paths.slice(0, 1))
        }
    }

    Popup {
        id: enlarged
        objectName: "profileEnlarged"
        parent: Overlay.overlay
        modal: true
        dim: true
        anchors.centerIn: parent
        width: parent ? parent.width * 0.9 : 0
        height: parent ? parent.height * 0.7 : 0
        padding: 0
        background: Item {}
        Image {
            anchors.fill: parent
            source: enlarged.visible ? profile.imageUrl : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: enlarged.close()
        }
    }
}
