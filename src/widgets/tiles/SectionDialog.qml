pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A listing section's see-all dialog: the title, a search field, the
// section's listings that match the term in a grid of listing cards, and a
// centred "See all". What it shows is the list it is given: rows loaded
// meanwhile join that list, and closing leaves it as it is.
Column {
    id: dialog
    objectName: "sectionDialog"

    property string title: ""
    property var rows: null
    // A term of blanks only matches every row (the popular listings').
    property bool trimTerm: false
    // Three listings a row on a phone, five from a small tablet on, as the
    // server-paged grids lay listings out.
    property int columns: Window.width >= 600 ? 5 : 3
    property real aspectRatio: 0.5
    property string term: ""
    // The height of the frame the dialog fills: its holder's, the whole
    // window in the see-all dialog.
    property real frameHeight: parent ? parent.height : 0

    signal seeAll()
    // Scrolled to the end of the grid: the section may load its next page.
    signal endReached()

    function matches(record, typed: string): bool {
        const t = (dialog.trimTerm ? typed.trim() : typed).toLowerCase()
        return t === "" || record.getIndexes().toLowerCase().includes(t)
    }
    readonly property var shown: (rows ? rows.values : []).filter(r => dialog.matches(r, dialog.term))

    width: parent ? parent.width : 390
    spacing: 8
    padding: 12

    Text {
        textFormat: Text.PlainText
        id: titleText
        text: dialog.title
        color: "white"
        font.pixelSize: 18
        font.weight: Font.Medium
    }
    TextField {
        id: search
        objectName: "sectionSearch"
        width: dialog.width - 24
        placeholderText: qsTr("Search...")
        // Light text on the dialog's dark barrier.
        Material.theme: Material.Dark
        onTextChanged: dialog.term = text
    }
    GridView {
        id: dialogGrid
        objectName: "sectionDialogGrid"
        width: dialog.width - 24
        // What the frame leaves it.
        height: Math.max(0, dialog.frameHeight - 2 * dialog.padding - 3 * dialog.spacing
                            - titleText.height - search.height - seeAllButton.height)
        clip: true
        cellWidth: width / dialog.columns
        cellHeight: cellWidth / dialog.aspectRatio
        model: dialog.shown
        onAtYEndChanged: if (atYEnd && contentHeight > height) dialog.endReached()
        delegate: Item {
            id: dialogCell
            required property var modelData
            width: dialogGrid.cellWidth
            height: dialogGrid.cellHeight
            SellCell {
                anchors.fill: parent
                anchors.margins: 8
                sell: dialogCell.modelData
                showDetails: true
            }
        }
    }
    Button {
        id: seeAllButton
        objectName: "sectionBottomBar"
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: true
        text: qsTr("See all")
        onClicked: dialog.seeAll()
    }
}
