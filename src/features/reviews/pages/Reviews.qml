pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Reviews
import Quorvel.Widgets

// The reviews of the record the route names ("/reviews/shop/12"), or all
// the user's reviews on "/reviews": newest change first, searchable by
// title, loaded page by page, with "New" to open the reviews of a friend.
Page {
    id: page
    objectName: "reviewsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property bool dark: Material.theme === Material.Dark

    Component.onCompleted: ReviewController.openPage(page.routeParams)

    // The address book's people that the server knows.
    function knownFriends(): var {
        const out = []
        for (const friend of ContactController.contacts)
            if (Number(friend.friendId) > 0)
                out.push(friend)
        return out
    }

    header: ToolBar {
        height: 56
        Material.background: Themes.look(Material.theme === Material.Dark).background
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            BackButton {
                objectName: "reviewsBack"
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Reviews")
                color: page.dark ? "white" : "black"
                font.pixelSize: 20
                font.bold: true
            }
            Rectangle {
                objectName: "reviewsNew"
                Layout.preferredHeight: 30
                Layout.preferredWidth: newRow.implicitWidth + 20
                radius: 30
                color: page.dark ? Qt.rgba(0, 0, 0, 0.3) : "#BBDEFB"
                Row {
                    id: newRow
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        // A deep blue: the usual one read at 2.2:1 on the pale pill.
                        color: page.dark ? "#2196F3" : "#0D47A1"
                        font.pixelSize: 20
                        text: "+"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: page.dark ? "white" : "black"
                        font.pixelSize: 14
                        font.bold: true
                        text: qsTr("New")
                    }
                }
                TapHandler {
                    // The sheet first: a permission dialog the fetch opens
                    // then shows over it, not under it out of reach.
                    onTapped: {
                        friendsSheet.open()
                        ContactController.fetchContacts()
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TextField {
            objectName: "reviewsPageSearch"
            Layout.fillWidth: true
            Layout.margins: 8
            placeholderText: qsTr("Search...")
            text: ReviewController.search
            onTextEdited: ReviewController.search = text
        }

        ListView {
            id: list
            objectName: "reviewsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Always pullable, even when shorter than the page.
            boundsBehavior: Flickable.DragOverBounds
            model: ReviewController.reviews
            delegate: ReviewTile {
                required property review record
                width: list.width
                review: record
            }
            // The end of the list asks for the next page.
            onMovementEnded: {
                if (list.atYEnd)
                    ReviewController.loadMore()
            }
            // Pulling down asks for the first page again, merged into the list.
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    ReviewController.refresh()
            }
        }
    }

    BottomSheet {
        id: friendsSheet
        objectName: "reviewsFriendsSheet"
        initialChildSize: 0.5
        showTop: false
        content: Component {
            // The address book's people the server knows: the friends whose
            // reviews may be opened.
            FilterListViewWidget {
                objectName: "reviewsFriends"
                items: page.knownFriends()
                searchLabel: qsTr("Search...")
                filter: (friend, text) => String(friend.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        id: friendRow
                        required property var modelData
                        required property int index
                        objectName: "reviewsFriend_" + Number(friendRow.modelData.friendId)
                        width: parent ? parent.width : 0
                        contentItem: RowLayout {
                            spacing: 10
                            ImageWidgetNoEvent {
                                Layout.preferredWidth: 50
                                Layout.preferredHeight: 50
                                url: String(friendRow.modelData.avatar)
                                shape: ImageWidgetNoEvent.Circle
                                errorWidget: Component { Label { text: "🖼"; font.pixelSize: 40 } }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label { textFormat: Text.PlainText; text: String(friendRow.modelData.name); font.bold: true }
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: String(friendRow.modelData.phone)
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                        onClicked: {
                            friendsSheet.close()
                            ReviewApp.openReview(Number(modelData.friendId), "user")
                        }
                    }
                }
            }
        }
    }
}
