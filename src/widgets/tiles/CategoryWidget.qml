import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A category cell: a 95 x 95 card with the category's picture and its name
// under it. A tap makes it the listing search's only category and opens the
// search of that category.
Item {
    id: cell
    objectName: "categoryWidget"

    property category category

    implicitWidth: 99
    implicitHeight: 99 + name.implicitHeight

    Column {
        anchors.fill: parent
        anchors.margins: 2
        Rectangle {
            width: 95
            height: 95
            radius: 5
            color: "white"
            ImageWidgetNoEvent {
                anchors.fill: parent
                url: cell.category.photo
            }
        }
        Text {
            textFormat: Text.PlainText
            id: name
            width: 95
            horizontalAlignment: Text.AlignHCenter
            text: cell.category.name
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: cell.category.name
        onClicked: {
            SellController.selectCategory(cell.category)
            if (TileRules.categoryId(cell.category) > 0)
                Shell.to("/sells/search?categoryId=" + TileRules.categoryId(cell.category))
        }
    }
}
