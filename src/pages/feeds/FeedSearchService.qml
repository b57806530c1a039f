import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Lensora
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders and views; unbound, the
// linter cannot follow the file's ids into them.
// qmllint disable unqualified

// The feed search over the whole window: a field whose submitted text (or a
// query it opened with) shows its results below.
Popup {
    id: screen
    objectName: "feedSearchService"

    property string query: ""
    // The photo of a photo search, shown at once.
    property photo photo
    property bool hasPhoto: false
    // The query the results show; none until one is submitted.
    property string submitted: ""

    // Each search makes the results anew: a photo search, or the text.
    property int searches: 0
    function search(text: string) {
        screen.submitted = text
        screen.searches++
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        FeedController.showFilters = false
        field.text = screen.query
        if (screen.query !== "" || screen.hasPhoto)
            screen.search(screen.query)
    }

    Page {
        anchors.fill: parent
        header: ToolBar {
            Material.background: screen.Material.backgroundColor
            Row {
                anchors.fill: parent
                spacing: 4
                ToolButton {
                    objectName: "feedSearchBack"
                    contentItem: Icon {
                        name: "back"
                        color: screen.Material.foreground
                    }
                    onClicked: screen.close()
                }
                TextField {
                    id: field
                    objectName: "feedSearchField"
                    width: parent.width - 104
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTr("Search")
                    onAccepted: {
                        screen.hasPhoto = false
                        screen.search(field.text)
                    }
                }
                LensoraWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    color: screen.Material.foreground
                    size: 30
                }
            }
        }
        PhotoLabels {
            id: labels
            width: parent.width
        }
        Loader {
            anchors.fill: parent
            anchors.topMargin: labels.visible ? labels.height : 0
            active: screen.searches > 0
            sourceComponent: SearchFeeds {
                query: screen.submitted
                photo: screen.photo
                hasPhoto: screen.hasPhoto
            }
        }
    }
}
