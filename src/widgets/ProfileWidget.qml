pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// A person's picture with a badge at its bottom right. Editable: the badge is
// a camera that asks for one picture (camera or gallery) and gives it to
// `changed` (a list of local paths). Not editable: the badge is a pencil whose
// tap gives `changed` nothing. A tap on the picture shows it enlarged.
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

    // Not circular, the picture is as wide as its height makes it (square
    // until it has loaded), never wider than the widget: the badge sits on
    // the picture's own corner.
    readonly property real fittedWidth: picture.status === Image.Ready && picture.implicitHeight > 0
        ? imageHeight * picture.implicitWidth / picture.implicitHeight : imageHeight

    implicitWidth: circular ? 128 : fittedWidth
    implicitHeight: pictureHeight

    Item {
        id: frame
        objectName: "profilePicture"
        width: profile.circular ? 128 : profile.width > 0 ? Math.min(profile.width, profile.fittedWidth) : profile.fittedWidth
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
        // The circle, covered by the picture, or by the not-found picture
        // when it cannot be loaded.
        Canvas {
            id: round
            objectName: "profileCircle"
            anchors.fill: parent
            visible: profile.circular && (picture.status === Image.Ready || picture.status === Image.Error)
            readonly property url address: picture.status === Image.Error
                ? DrawnImages.asset : profile.imageUrl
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
            // The placeholder asset is square.
            readonly property size pictureSize: picture.status === Image.Error
                ? Qt.size(1, 1) : Qt.size(picture.implicitWidth, picture.implicitHeight)
            onPictureSizeChanged: requestPaint()
        }
        NotFoundWidget {
            anchors.fill: parent
            visible: !profile.circular && profile.imageUrl !== "" && picture.status === Image.Error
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
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Show the picture")
            enabled: !profile.pictureMissing
            onClicked: enlarged.open()
        }
    }

    // The badge: a white icon of 20 on the primary colour 8 in from its
    // edge, ringed in white by 3.
    component Badge: Rectangle {
        id: badgeLook
        property string iconName
        width: 42
        height: 42
        radius: 21
        color: "white"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            color: Themes.primary
            Icon {
                anchors.centerIn: parent
                name: badgeLook.iconName
                size: 20
                color: "white"
            }
        }
    }

    // Editable, the badge opens the chooser; otherwise no chooser is made
    // and each press reports nothing picked.
    BoundLoader {
        id: badge
        objectName: "profileBadge"
        x: frame.x + frame.width - width - 4
        y: frame.y + frame.height - height
        sourceComponent: profile.editable ? picking : pressing
    }
    Component {
        id: picking
        FileWidget {
            count: 1
            terms: ""
            termsAccepted: false
            onPicked: files => profile.changed(files)
            Badge {
                objectName: "profileBadgePick"
                iconName: "camera"
            }
        }
    }
    Component {
        id: pressing
        Badge {
            objectName: "profileBadgeEdit"
            iconName: "edit"
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Edit")
                onClicked: profile.changed(null)
            }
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
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            onClicked: enlarged.close()
        }
    }
}
