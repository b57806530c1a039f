pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Widgets

// The suggestions of the wish, collection, product and shop searches: with
// an empty query the recent searches, oldest first, each with a button that
// removes it; with a query one "Search for" row.
Item {
    id: view

    property string query: ""
    // `search` values.
    property var entries: []

    // The query (a recent search's, or the one typed) to search.
    signal picked(string text)
    signal removed(int index)

    ListView {
        objectName: "recentSearches"
        anchors.fill: parent
        visible: view.query === ""
        clip: true
        model: view.query === "" ? view.entries : []
        delegate: ItemDelegate {
            id: row
            required property search modelData
            required property int index
            objectName: "recentSearch" + row.index
            width: ListView.view.width
            text: Helpers.asLabel(row.modelData.query)
            icon.source: DrawnImages.icon("search", palette.text)
            onClicked: view.picked(row.modelData.query)
            ToolButton {
                objectName: "recentSearchRemove" + row.index
                Accessible.name: qsTr("Remove")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon {
                    name: "close"
                    color: row.palette.text
                    size: 18
                }
                onClicked: view.removed(row.index)
            }
        }
    }
    SearchForRow {
        visible: view.query !== ""
        width: parent.width
        query: view.query
        onClicked: view.picked(view.query)
    }
}
