import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets

// A paged table whose "total" column is drawn by the page, the others as text.
Item {
    id: probe
    width: 820
    height: 600

    required property PagedTableModel model

    PagedTable {
        anchors.fill: parent
        model: probe.model
        cellDelegates: ({ "total": totalCell })
    }

    Component {
        id: totalCell
        TableCell {
            id: cell
            Label {
                objectName: "ownCell_" + cell.row
                text: cell.display + "/" + cell.value.extra + (cell.selected ? "*" : "")
            }
        }
    }
}
