import QtQuick
import Quorvel
import QtQuick.Controls

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// A home section's see-all dialog: the title, a search field, the section's
// rows that match the term in a grid, and its bottom bar ("See all", or
// "Create Shop" for shops). What it shows is the list it is given: rows
// loaded meanwhile join that list, and closing leaves it as it is.
Column {
    id: dialog
    objectName: "sectionDialog"

    property string title: ""
    property var rows: null
    property string kind: "sell"
    // A term of blanks only matches every row (the popular listings').
    property bool trimTerm: false
    property int columns: 2
    property real aspectRatio: 0.5
    property string bottomBar: "seeAll"
    property string term: ""

    signal seeAll()
    signal createShop()

    function matches(record, typed: string): bool {
        const t = (dialog.trimTerm ? typed.trim() : typed).toLowerCase()
        if (t === "")
            return true
        if (dialog.kind === "sell")
            return record.getIndexes().toLowerCase().includes(t)
        if (dialog.kind === "shop")
            return (record.title + " " + record.description).toLowerCase().includes(t)
        if (dialog.kind === "collection")
            return (record.title + " " + record.description + " " + record.price).toLowerCase().includes(t)
        return (record.name + " " + record.description).toLowerCase().includes(t)
    }
    readonly property var shown: (rows ? rows.values : []).filter(r => dialog.matches(r, dialog.term))

    width: parent ? parent.width : 390
    spacing: 8
    padding: 12

    Text {
        text: dialog.title
        color: "white"
        font.pixelSize: 18
        font.weight: Font.Medium
    }
    TextField {
        objectName: "sectionSearch"
        width: dialog.width - 24
        placeholderText: qsTr("Search...")
        onTextChanged: dialog.term = text
    }
    GridView {
        id: dialogGrid
        objectName: "sectionDialogGrid"
        width: dialog.width - 24
        height: 520
        clip: true
        cellWidth: width / dialog.columns
        cellHeight: cellWidth / dialog.aspectRatio
        model: dialog.shown
        delegate: Item {
            id: dialogCell
            required property var modelData
            width: dialogGrid.cellWidth
            height: dialogGrid.cellHeight
            Loader {
                anchors.fill: parent
                anchors.margins: 8
                sourceComponent: dialog.kind === "sell" ? sellCell
                               : dialog.kind === "category" ? categoryCell : pictureCell
            }
            Component {
                id: sellCell
                SellGrid {
                    sell: dialogCell.modelData
                    showDetails: true
                }
            }
            Component {
                id: categoryCell
                CategoryGrid {
                    category: dialogCell.modelData
                }
            }
            Component {
                id: pictureCell
                MosaicTile {
                    record: dialogCell.modelData
                    kind: dialog.kind
                }
            }
        }
    }
    Button {
        objectName: "sectionBottomBar"
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: true
        text: dialog.bottomBar === "createShop" ? qsTr("Create Shop") : qsTr("See all")
        onClicked: dialog.bottomBar === "createShop" ? dialog.createShop() : dialog.seeAll()
    }
}
