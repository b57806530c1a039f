pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Reviews
import Quorvel.Widgets

// The reviews block of one record: the heading "Reviews" with "Leave a
// review", and the record's latest reviews, searchable by comment; a row
// unfolds to the whole comment, its photo and video and "Useful" or
// "Modify".
ColumnLayout {
    id: root
    objectName: "reviewsWidget"

    required property review review
    property string mode: "text"
    readonly property ReviewsBlock block: reviewsBlock
    // The review the open form edits.
    property review editing

    spacing: 4

    ReviewsBlock {
        id: reviewsBlock
        review: root.review
    }

    Component.onCompleted: reviewsBlock.start()

    function handle(r: review) {
        root.editing = r
        formSheet.open()
    }

    Item {
        Layout.preferredHeight: 4
    }

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTr("Reviews")
            font.pixelSize: 16
            font.weight: 500
        }
        Button {
            objectName: "leaveReview"
            flat: true
            text: qsTr("Leave a review")
            onClicked: root.handle(reviewsBlock.review)
        }
    }

    LoadingWidget {
        Layout.alignment: Qt.AlignHCenter
        visible: reviewsBlock.loading
    }

    TextField {
        objectName: "reviewsSearch"
        visible: !reviewsBlock.loading
        Layout.fillWidth: true
        placeholderText: qsTr("Search reviews...")
        onTextChanged: reviewsBlock.search = text
    }

    Repeater {
        model: reviewsBlock.loading ? null : reviewsBlock.reviews
        delegate: ColumnLayout {
            id: row
            required property review record
            required property int index
            objectName: "reviewRow" + row.index
            property bool unfolded: false
            Layout.fillWidth: true

            ItemDelegate {
                Layout.fillWidth: true
                // Named by the comment it unfolds, else by its reviewer.
                Accessible.name: row.record.description !== "" ? row.record.description : row.record.userName
                onClicked: row.unfolded = !row.unfolded
                contentItem: RowLayout {
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        fillMode: Image.PreserveAspectCrop
                        source: row.record.userAvatar
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.record.userName
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.record.description
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            opacity: 0.7
                        }
                    }
                    StarRating {
                        rating: row.record.score
                    }
                    Label {
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        text: row.record.scoreText()
                    }
                }
            }
            ColumnLayout {
                visible: row.unfolded
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: row.record.description
                }
                RowLayout {
                    Image {
                        visible: row.record.image.length > 0
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 100
                        fillMode: Image.PreserveAspectCrop
                        source: row.record.image
                    }
                    // The video's thumbnail; a tap plays the video full screen.
                    ImageWidget {
                        objectName: "reviewVideoThumb" + row.index
                        visible: row.record.video.length > 0
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 100
                        url: row.record.thumb
                        minHeight: 100
                        errorWidget: Component { Label { text: "🎞"; font.pixelSize: 50 } }
                        name: qsTr("Play the video")
                        onTapped: (videoPreview.createObject(root, { "photo": row.record.videoPreview() }) as Popup).open()
                    }
                    Button {
                        objectName: "reviewUseful" + row.index
                        visible: !root.block.canModify(row.record)
                        // Marking a review useful sends nothing yet: shown,
                        // but not offered as something to press.
                        enabled: false
                        highlighted: true
                        text: "Useful"
                    }
                    Button {
                        objectName: "reviewModify" + row.index
                        visible: root.block.canModify(row.record)
                        flat: true
                        text: "Modify"
                        onClicked: root.handle(root.block.forForm(row.record))
                    }
                }
            }
        }
    }

    Component {
        id: videoPreview
        PreviewPopup {
            objectName: "reviewVideoPreview"
        }
    }

    BottomSheet {
        id: formSheet
        objectName: "reviewFormSheet"
        initialChildSize: 0.65
        minChildSize: 0.65
        title: reviewsBlock.review.getTitle()
        image: reviewsBlock.review.getPhoto()
        viewTitle: qsTr("Close")
        // A fresh form each time the sheet opens, made only then: it asks
        // the server whether the user may review when it starts.
        content: Component {
            BoundLoader {
                active: formSheet.visible
                sourceComponent: ReviewFormWidget {
                    review: root.editing
                    mode: "icon"
                    onChanged: saved => {
                        formSheet.close()
                        reviewsBlock.saved(saved)
                    }
                    onDeleted: id => {
                        formSheet.close()
                        reviewsBlock.deleted(id)
                    }
                }
            }
        }
    }
}
