pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls

// The home section "Popular Collections": the server's top collections
// (the kept ones show at once); the strip form is a grid that scrolls
// sideways, two rows of collection cells.
HomeSection {
    id: topCollections
    objectName: "topCollectionsWidget"

    title: qsTr("Popular Collections")
    sectionCode: "top"
    kind: "collection"
    viewType: "popular_collection_widget"
    rows: SellController.topCollections
    tileLimit: -1
    onLoad: SellController.loadTopCollections()
    // The server's top collections, going on from the page after the
    // section's own reply as the grid scrolls; the section's list stays as
    // it was.
    dialog: Component {
        CustomGridsWidget {
            objectName: "topCollectionsDialog"
            title: qsTr("Popular Collections")
            kind: "collection"
            items: topCollections.values
            searchPath: "/v2/collections"
            query: ({ "with_count": "1", "section": "top" })
            pagination: SellController.topCollectionsPagination
            crossAxisCount: 2
            itemBuilder: Component {
                CollectionWidget {
                    property int index
                    property collection record
                    collection: record
                    small: true
                }
            }
            bottomBar: Component {
                Item {
                    implicitHeight: seeAllButton.implicitHeight + 16
                    Button {
                        id: seeAllButton
                        objectName: "dialogSeeAll"
                        anchors.centerIn: parent
                        text: qsTr("See all")
                        onClicked: topCollections.openListingSearch()
                    }
                }
            }
        }
    }
    strip: Component {
        SideGrid {
            width: topCollections.width - 16
            title: topCollections.title
            rows: topCollections.rows
            kind: "collection"
            onSeeAll: topCollections.openListingSearch()
        }
    }
}
