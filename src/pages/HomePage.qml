import QtQuick
import Quorvel.Collections
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The wishes home: the title, the tools to wish products and start
// collections, and the feed of wishes of the user's friends and family,
// loaded page by page by the wish controller.
Page {
    id: page
    objectName: "homePage"

    property var params: ({})
    readonly property bool phone: Window.width < 600

    // The feed's entries and its loading flag. The program has no wish
    // controller yet: the feed stays empty and nothing is loaded or refreshed.
    readonly property var wishes: []
    readonly property bool loading: false

    ListView {
        id: feed
        objectName: "homeFeed"
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        model: page.wishes
        spacing: 8


        header: Column {
            width: feed.width
            spacing: 8
            // The collapsing app bar: 150 px, down to a 56 px toolbar.
            Item {
                width: parent.width
                height: Math.max(56, 150 - Math.max(0, feed.contentY - feed.originY))
                PageTitle {
                    anchors.left: parent.left
                    anchors.right: actions.left
                    anchors.bottom: parent.bottom
                    title: qsTr("Discover your friends and family wishlists")
                    subtitle: "QuorVel"
                    indent: 12
                    t: (150 - parent.height) / (150 - 56)
                }
                // The basket, for buyers signed in or not.
                CartButtonWidget {
                    objectName: "homeCart"
                    anchors.right: actions.visible ? actions.left : parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    color: Themes.primary
                }
                Row {
                    id: actions
                    objectName: "homeActions"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    spacing: 4
                    visible: Shell.signedIn
                    Button {
                        objectName: "yourWishesButton"
                        visible: page.phone
                        font.bold: true
                        font.pixelSize: 14
                        text: qsTr("Your wishes")
                        onClicked: Shell.to("/wishes")
                        background: Rectangle {
                            radius: height / 2
                            color: Shell.darkMode ? Qt.rgba(0, 0, 0, 0.4) : Themes.lightBlue
                        }
                    }
                    // The home search over wishes and products is not part
                    // of the program yet; its button shows once it is.
                    ToolButton {
                        objectName: "searchButton"
                        visible: false
                        contentItem: Icon {
                            name: "search"
                            color: Themes.primary
                        }
                    }
                }
            }
            // The user's wish lists, and a new one in one step.
            SuggestedCollectionsWidget {
                width: parent.width
                height: implicitHeight
                visible: Shell.signedIn
            }
        }

        // A wish's text; the wish page it will open is not part of the
        // program yet, so the row is not pressable.
        delegate: Label {
            required property var modelData
            width: feed.width
            padding: 16
            wrapMode: Text.Wrap
            text: modelData.description
        }

        footer: Item {
            width: feed.width
            height: page.loading ? 200 : 0
            visible: page.loading
            LoadingWidget {
                anchors.centerIn: parent
            }
        }
    }
}
