pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Reviews
import Quorvel.Widgets

// The form in which a user rates a record with one to five stars, writes a
// comment and attaches a photo or a video. It first asks the server whether
// the user may review the record; a refusal shows only the apology.
Item {
    id: root
    objectName: "reviewForm"

    required property review review
    property string mode: "icon"
    readonly property ReviewForm form: editor

    // The saved review, for the opener.
    signal changed(review saved)
    // The review was deleted: the opener closes the form.
    signal deleted(int id)

    implicitHeight: column.implicitHeight

    ReviewForm {
        id: editor
        review: root.review
        onSaved: saved => root.changed(saved)
        onDeleted: id => root.deleted(id)
    }

    Component.onCompleted: editor.start()

    Label {
        objectName: "reviewRefused"
        visible: !editor.allowed && !editor.loading
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Sorry, only connected users that bought this item can leave a review.")
    }

    ColumnLayout {
        id: column
        objectName: "reviewFields"
        visible: editor.allowed
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Tap on stars to change rate")
        }
        RowLayout {
            StarRating {
                objectName: "reviewStars"
                rating: editor.review.score
                starSize: 30
                readOnly: false
                onRated: stars => editor.setScore(stars)
            }
            Label {
                textFormat: Text.PlainText
                objectName: "reviewScore"
                font.pixelSize: 20
                text: "(" + editor.review.scoreText() + ")"
            }
        }
        TextFieldWidget {
            objectName: "reviewComment"
            Layout.fillWidth: true
            label: "Comment"
            name: "comment"
            maxLines: 3
            initialValue: editor.review.description
            onChanged: text => editor.setDescription(text)
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "reviewCamera"
                Layout.fillWidth: true
                text: "📷\n" + qsTr("Camera")
                onClicked: editor.takePhoto()
            }
            Button {
                objectName: "reviewRecord"
                Layout.fillWidth: true
                text: "🎥\n" + qsTr("Record")
                onClicked: editor.recordVideo()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: editor.review.image.length > 0 || editor.review.video.length > 0
            ColumnLayout {
                visible: editor.review.image.length > 0
                // A tap zooms the photo.
                ImageWidget {
                    objectName: "reviewPhoto"
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 74
                    url: editor.review.image
                    zoomable: true
                    minHeight: 74
                    errorWidget: Component { Label { text: "🖼"; font.pixelSize: 40 } }
                }
                Button {
                    objectName: "reviewRemoveImage"
                    flat: true
                    text: qsTr("Remove")
                    onClicked: editor.removeImage()
                }
            }
            ColumnLayout {
                visible: editor.review.video.length > 0
                // The video's thumbnail; a tap plays the video.
                ImageWidget {
                    objectName: "reviewVideoThumb"
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 74
                    url: editor.review.thumb
                    minHeight: 74
                    name: qsTr("Play the video")
                    errorWidget: Component { Label { text: "🎞"; font.pixelSize: 50 } }
                    onTapped: (videoView.createObject(root, { "photo": editor.videoPhoto() }) as Popup).open()
                }
                Button {
                    objectName: "reviewRemoveVideo"
                    flat: true
                    text: qsTr("Remove")
                    onClicked: editor.removeVideo()
                }
            }
        }
        Button {
            objectName: "reviewSave"
            Layout.fillWidth: true
            highlighted: true
            font.pixelSize: 16
            text: qsTr("Save")
            onClicked: editor.send()
        }
        Button {
            objectName: "reviewDelete"
            visible: editor.review.saved
            Layout.fillWidth: true
            Layout.topMargin: 10
            flat: true
            font.pixelSize: 16
            Material.foreground: "red"
            text: qsTr("Delete")
            onClicked: editor.remove()
        }
    }

    LoadingWidget {
        objectName: "reviewLoading"
        anchors.centerIn: parent
        visible: editor.loading
    }

    // The running upload: a ring filled to its progress; a tap cancels.
    Item {
        objectName: "reviewUpload"
        visible: editor.uploading
        anchors.centerIn: parent
        width: 30
        height: 30
        Canvas {
            anchors.fill: parent
            property real progress: editor.progress
            onProgressChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 1
                ctx.strokeStyle = "#2196F3"
                ctx.beginPath()
                ctx.arc(15, 15, 14, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * progress)
                ctx.stroke()
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.pixelSize: 8
            text: Math.round(editor.progress * 100) + "%"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: editor.cancelRequest()
        }
    }

    // The camera page answers "Camera" and "Record".
    MediaPickerHost {
        owner: editor
    }

    // The review's video, played full screen.
    Component {
        id: videoView
        PreviewPopup {
            objectName: "reviewVideoView"
        }
    }
}
