import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// "Search for" and the query in bold, after a search icon.
ItemDelegate {
    id: row
    objectName: "searchForRow"

    property string query: ""

    contentItem: RowLayout {
        spacing: 8
        Icon {
            name: "search"
            color: row.palette.text
            size: 20
        }
        Label {
            objectName: "searchForText"
            text: qsTr("Search for")
        }
        Label {
            objectName: "searchForQuery"
            Layout.fillWidth: true
            text: row.query
            textFormat: Text.PlainText
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
