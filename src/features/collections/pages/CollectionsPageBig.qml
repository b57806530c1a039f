pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Core
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets


// The collection listing on tablet and desktop widths: the category chips
// (a tap filters the listing two seconds later, "Filter" chooses several),
// the total and the display style, then the cards in a grid, or one a row,
// paged as it is scrolled.
ColumnLayout {
    id: big
    objectName: "collectionsPageBig"

    property string section: ""
    readonly property color idle: "#707070"

    spacing: 0

    // The chips are the listing's categories, asked for once when none are held.
    Component.onCompleted: {
        CollectionController.loadCollections(big.section)
        SellController.searchTypeFromServer(false)
    }

    // A chip's tap shows at once; the listing follows when the taps stop.
    Timer {
        id: chipReload
        interval: 2000
        onTriggered: CollectionController.reloadCollections(big.section)
    }

    CategoryStrip {
        objectName: "collectionsCategories"
        Layout.fillWidth: true
        Layout.margins: 8
        categories: SellController.categories
        loading: SellController.loadingCategories
        withCounts: true
        revision: CollectionController.categoryRevision
        chosen: category => CollectionController.hasCategory(TileRules.categoryId(category))
        onToggled: category => {
            CollectionController.toggleCategory(category)
            chipReload.restart()
        }
        onFilterRequested: {
            categoryDialog.selection = CollectionController.categories
            categoryDialog.open()
        }
    }

    CategoryFilterDialog {
        id: categoryDialog
        objectName: "collectionsCategoryDialog"
        items: SellController.categories
        labelOf: category => category.name + "(" + category.sellsCount + ")"
        matches: (category, query) => category.name.toLowerCase().indexOf(query.toLowerCase()) >= 0
        onApplied: chosen => {
            chipReload.stop()
            CollectionController.chooseCategories(chosen)
            CollectionController.applyCategories(CollectionController.categories, big.section)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 12
        spacing: 8
        Label {
            textFormat: Text.PlainText
            objectName: "collectionsTotal"
            Layout.fillWidth: true
            text: Translator.fillText(qsTr("Total: @count"), { count: CollectionController.collectionsTotal })
        }
        Label { text: qsTr("Display style:") }
        ToolButton {
            objectName: "collectionsGridStyle"
            text: "▦"
            Accessible.name: qsTr("Grid view")
            font.pixelSize: 25
            palette.buttonText: SellController.gridView ? Material.foreground : big.idle
            Material.foreground: SellController.gridView ? Material.accent : big.idle
            onClicked: SellController.gridView = true
        }
        ToolButton {
            objectName: "collectionsListStyle"
            text: "☰"
            Accessible.name: qsTr("List view")
            font.pixelSize: 32
            Material.foreground: !SellController.gridView ? Material.accent : big.idle
            onClicked: SellController.gridView = false
        }
    }

    GridView {
        id: grid
        objectName: "collectionsGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        readonly property int columns: SellController.gridView ? Math.max(2, Math.floor(width / 300)) : 1
        cellWidth: Math.floor(width / columns)
        cellHeight: 420
        model: CollectionController.collections
        delegate: CollectionWidget {
            required property collection record
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            small: true
            collection: record
            onProductsChanged: updated => CollectionController.addCollection(updated)
        }
        onMovementEnded: {
            if (atYEnd && !CollectionController.loading)
                CollectionController.loadCollections()
        }
        onDragEnded: {
            if (contentY < -80)
                CollectionController.refreshCollections()
        }
    }

    LoadingWidget {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        visible: CollectionController.loading
    }
}
