pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Reviews
import Quorvel.Widgets

// The review summary of one record, in one of its looks ("text", "icon",
// "bubble", "dashboard", "button", "list"); any tap opens the record's
// reviews in a sheet.
Item {
    id: root
    objectName: "reviewWidget"

    required property review review
    // The reviewed record as its caller holds it (a product, collection or
    // shop), for its rating and number of reviews.
    property var record
    property string mode: "text"
    readonly property real rating: ReviewApp.ratingOf(root.record)
    // Read once: a later change shows when the summary is made anew.
    property real count: 0
    Component.onCompleted: root.count = ReviewApp.reviewsCountOf(root.record)

    implicitWidth: looks.implicitWidth
    implicitHeight: looks.implicitHeight + 4

    function handle() {
        sheet.open()
    }

    BoundLoader {
        id: looks
        y: 4
        sourceComponent: root.mode === "icon" ? iconLook
                       : root.mode === "list" ? listLook
                       : root.mode === "button" ? buttonLook
                       : root.mode === "bubble" ? bubbleLook
                       : root.mode === "dashboard" ? dashboardLook : textLook
    }

    Component {
        id: textLook
        RowLayout {
            objectName: "reviewSummaryText"
            spacing: 4
            StarRating {
                id: summaryStars
                rating: root.rating
            }
            // In the stars' colour: the summary sits on light cards in the
            // dark look too, where the look's own text colour is white.
            Label {
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: summaryStars.starColor
                text: String(root.rating)
            }
            TapHandler {
                onTapped: root.handle()
            }
        }
    }
    Component {
        id: iconLook
        Column {
            objectName: "reviewSummaryIcon"
            width: 40
            topPadding: root.count > 0 ? 2 : 6
            bottomPadding: topPadding
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#FFC107"
                font.pixelSize: 24
                text: "☆"
            }
            Rectangle {
                visible: root.count > 0
                x: 10
                width: 20
                height: 1
                color: "white"
            }
            Text {
                textFormat: Text.PlainText
                objectName: "reviewCount"
                visible: root.count > 0
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.pixelSize: 12
                font.weight: 500
                text: Helpers.shortNumber(root.count, 0, false)
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Reviews")
            TapHandler {
                onTapped: root.handle()
            }
        }
    }
    Component {
        id: listLook
        ItemDelegate {
            text: "💬  " + qsTr("Post a feedback")
            onClicked: root.handle()
        }
    }
    Component {
        id: buttonLook
        Button {
            flat: true
            text: "💬  " + qsTr("Post a review")
            onClicked: root.handle()
        }
    }
    Component {
        id: bubbleLook
        Column {
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                font.bold: true
                text: Helpers.shortNumber(root.rating, 1, false)
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 12
                text: qsTr("Ratings")
            }
            TapHandler {
                onTapped: root.handle()
            }
        }
    }
    Component {
        id: dashboardLook
        Pane {
            Material.elevation: 1
            Column {
                Label {
                    text: "☆ " + qsTr("Reviews")
                }
                Label {
                    textFormat: Text.PlainText
                    color: "#1976D2"
                    font.bold: true
                    text: String(root.rating)
                }
            }
            TapHandler {
                onTapped: root.handle()
            }
        }
    }

    BottomSheet {
        id: sheet
        objectName: "reviewsSheet"
        initialChildSize: 0.75
        minChildSize: 0.75
        title: root.review.getTitle()
        image: root.review.getPhoto()
        viewTitle: qsTr("Close")
        // Made when the sheet opens: a summary alone asks the server nothing.
        content: Component {
            BoundLoader {
                active: sheet.visible
                sourceComponent: ReviewsWidget {
                    review: root.review
                    mode: "text"
                }
            }
        }
    }
}
