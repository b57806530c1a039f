import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A see-all grid over a section's records that can be closed, and the
// order form's stock grid.
Item {
    width: 390
    height: 800

    // The section's own records (customers, for names and ids to show).
    property var sectionItems: []
    property var sectionPaging: null
    property bool gridOpen: true
    property var gridRecords: []
    property alias stocks: stocks

    Loader {
        objectName: "gridHolder"
        width: parent.width
        height: 500
        active: gridOpen
        sourceComponent: CustomGridsWidget {
            objectName: "grid"
            title: "Popular"
            kind: "customer"
            searchPath: "/v1/sells"
            query: ({ "section": "popular" })
            items: sectionItems
            pagination: sectionPaging
            crossAxisCount: 2
            onComplete: records => gridRecords = records
            itemBuilder: Component {
                Label {
                    required property var record
                    required property int index
                    objectName: "cell_" + record.id
                    text: record.name
                }
            }
        }
    }

    SelectGridsWidget {
        id: stocks
        objectName: "stocks"
        kind: "stock"
        y: 520
        width: parent.width
        listHeight: 150
        query: ({ "shop_id": "4", "available": "1", "per_page": "50", "warehouses": [3, 5] })
    }
}
