import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Core
import Quorvel.Tiles
import Quorvel.Widgets


// The delegates are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// The collection listing on tablet and desktop widths: the total, then the
// cards in a grid paged as it is scrolled.
ColumnLayout {
    id: big
    objectName: "collectionsPageBig"

    property string section: ""

    spacing: 0

    Component.onCompleted: CollectionController.loadCollections(big.section)

    Label {
        objectName: "collectionsTotal"
        Layout.margins: 12
        text: Translator.fillText(qsTr("Total: @count"), { count: CollectionController.collectionsTotal })
    }

    GridView {
        id: grid
        objectName: "collectionsGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        readonly property int columns: Math.max(2, Math.floor(width / 300))
        cellWidth: width / columns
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
        onAtYEndChanged: {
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
