pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// One home section, as every section of the home page works:
// - after the first frame it is shown in, it asks its controller to load
//   (load()); a redraw never loads, only a new insertion does;
// - grid form: a titled tile of the first rows (`tileLimit`, -1 for all),
//   the loading grid while the list is empty; a tap records the section's
//   view and opens its see-all dialog;
// - strip form: a card with the listing strip, or a placeholder strip of
//   six "..." cells while the list is empty; `strip` replaces the listing
//   strip for sections of other rows.
// What it shows lives in the controller's list model (`rows`), so every
// section bound to it redraws when the list changes.
Item {
    id: section
    objectName: "homeSection_" + sectionCode

    property bool grid: false
    // False for a section that has only its grid form, whatever `grid` says.
    property bool hasStrip: true
    readonly property bool showsGrid: grid || !hasStrip
    property string title: ""
    property string placeholderTitle: title
    // The listing search's section ("popular", "new", "promotion", "top").
    property string sectionCode: ""
    property string viewType: ""
    readonly property bool dark: section.Material.theme === Material.Dark
    // The strip's title, on the look's card: a colour of its own is
    // lightened on the dark look until it reads there.
    property color stripColor: Themes.look(section.dark).text
    property var rows: null
    property string kind: "sell"
    property int tileLimit: 7
    // Two columns always; else two from two rows on.
    property bool alwaysTwoColumns: false
    // The placeholder strip's inset on top and bottom (the promotions' is 0).
    property real placeholderTopPadding: 12
    property Component strip: null
    // The see-all dialog's content; none: the grid form opens nothing.
    property Component dialog: null

    signal load()
    // The see-all dialog opened (the popular section loads its next page).
    signal dialogOpened()
    // The strip's "See all": the listing search for the section.
    signal seeAll()

    readonly property int count: rows ? rows.count : 0
    readonly property var values: rows ? rows.values : []
    readonly property int shownTiles: tileLimit < 0 ? count : Math.min(tileLimit, count)

    function openListingSearch() {
        SellController.clearSelectedCategories()
        section.seeAll()
        Shell.to("/sells/search?section=" + section.sectionCode)
    }
    function openDialog() {
        ViewRecords.post(section.viewType)
        if (!section.dialog)
            return
        seeAllDialog.open()
        section.dialogOpened()
    }

    implicitWidth: 360
    implicitHeight: section.showsGrid ? gridForm.implicitHeight : stripCard.implicitHeight

    // A page-owned timer: it dies with the section, so a load never starts
    // for a section that already left.
    Timer {
        interval: 0
        running: true
        onTriggered: section.load()
    }

    GridContainer {
        id: gridForm
        objectName: "sectionGrid"
        visible: section.showsGrid
        width: section.width
        caption: section.title
        columns: section.alwaysTwoColumns || section.count > 1 ? 2 : 1
        // Only the form shown is built: the other would fetch its pictures too.
        cellCount: section.showsGrid ? section.shownTiles : 0
        content: section.showsGrid && section.count === 0 ? loadingGrid : null
        cell: Component {
            MosaicTile {
                record: section.values[index]
                kind: section.kind
                badgeSize: section.count >= 2 ? 9 : 0
            }
        }
        onTapped: section.openDialog()
    }
    Component {
        id: loadingGrid
        GridViewPlaceholder {
            objectName: "sectionLoadingGrid"
            cellHeight: 60
        }
    }

    Rectangle {
        id: stripCard
        visible: !section.showsGrid
        x: 8
        width: section.width - 16
        implicitHeight: stripLoader.height
        radius: 8
        color: Themes.look(section.dark).card
        BoundLoader {
            id: stripLoader
            width: parent.width
            active: !section.showsGrid
            sourceComponent: section.count === 0 ? placeholderStrip
                           : section.strip ? section.strip : listingStrip
        }
    }
    Component {
        id: listingStrip
        SellsHorizontalWidget {
            width: stripCard.width
            sells: section.rows
            title: section.title
            actionLabel: qsTr("See all")
            color: section.dark ? Themes.ink(section.stripColor, true) : section.stripColor
            onMore: section.openListingSearch()
        }
    }
    Component {
        id: placeholderStrip
        HorizontalListWidget {
            objectName: "placeholderStrip"
            width: stripCard.width
            title: section.placeholderTitle
            model: 6
            stripHeight: 120
            verticalPadding: section.placeholderTopPadding
            delegate: Item {
                width: 145
                height: 100
                Rectangle {
                    width: 140
                    height: 100
                    radius: 5
                    color: Qt.rgba(0, 0, 0, 0.06)
                    Label {
                        anchors.centerIn: parent
                        text: "..."
                    }
                }
            }
        }
    }

    // The dialog's content is made when it opens, so that a closed dialog
    // asks nothing (its category tiles load their listings).
    DialogWidget {
        id: seeAllDialog
        objectName: "seeAllDialog"
        content: Component {
            BoundLoader {
                width: seeAllDialog.width
                height: seeAllDialog.height
                active: seeAllDialog.visible
                sourceComponent: section.dialog
            }
        }
    }
}
