pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The wish-list corner of the timeline: a big "New Wishlist" cell that makes
// a wish list in one step, then the user's first three wish lists, or, for
// a user who has none yet, the collections the server suggests. A tap on a
// collection opens its products.
GridView {
    id: grid
    objectName: "suggestedCollectionsWidget"

    // The first frame is drawn before the suggestions are asked for.
    Timer {
        interval: 0
        running: true
        onTriggered: suggested.start()
    }

    SuggestedCollections {
        id: suggested
    }

    readonly property int columns: 2
    implicitHeight: contentHeight
    cellWidth: width / columns
    cellHeight: (cellWidth - 20) / 0.875 + 20
    boundsBehavior: Flickable.DragOverBounds
    interactive: contentHeight > height
    model: suggested.cells

    delegate: Item {
        id: cell
        required property suggestedCell modelData
        width: grid.cellWidth
        height: grid.cellHeight
        GridContainer {
            objectName: "newWishlistCell"
            visible: cell.modelData.isNew
            anchors.fill: parent
            anchors.margins: 10
            columns: 1
            caption: qsTr("New Wishlist")
            content: Component {
                Item {
                    Icon {
                        anchors.centerIn: parent
                        name: "plus"
                        size: 60
                        color: "white"
                    }
                }
            }
            onTapped: newDialog.start()
        }
        CollectionGrid {
            visible: !cell.modelData.isNew
            anchors.fill: parent
            anchors.margins: 10
            collection: cell.modelData.collection
            wish: cell.modelData.wish
            hasWish: cell.modelData.hasWish
            opensCollection: true
        }
    }

    NewWishlistDialog {
        id: newDialog
        anchor: grid
        onSaved: suggested.cellsChanged()
    }
}
