import QtQuick
import Quorvel.Widgets

// Grid tiles of 4, 5 and 9 cells, one with content, and strips.
Item {
    id: probe
    property int taps: 0
    property int cellCount: 4

    component Cell: Rectangle { objectName: "cell"; color: "orange" }

    GridContainer {
        objectName: "tile"
        width: 200
        height: 260
        caption: "A caption much too long to fit on the single line it is given here"
        cells: {
            const out = []
            for (let i = 0; i < probe.cellCount; ++i)
                out.push(cellComponent)
            return out
        }
        onTapped: probe.taps++
    }
    Component { id: cellComponent; Cell {} }

    GridContainer {
        objectName: "withContent"
        x: 210
        width: 150
        height: 200
        content: Component { Rectangle { objectName: "tileContent"; color: "blue" } }
        cells: [cellComponent, cellComponent]
    }

    HorizontalListWidget {
        objectName: "emptyStrip"
        y: 300
        width: 390
        title: "Nothing"
    }
    HorizontalListWidget {
        objectName: "oneStrip"
        y: 300
        width: 390
        title: "One"
        actionLabel: "See all"
        items: [cellComponent]
    }
    HorizontalListWidget {
        objectName: "unlabelledStrip"
        y: 300
        width: 390
        title: "Two"
        items: [cellComponent]
    }
    // A slot for a page the build does not hold, with no page to stand in.
    PageSlot {
        objectName: "missingPageSlot"
        y: 500
        width: 390
        height: 300
        url: "qrc:/Quorvel/NoSuchFeature/NoSuchPage.qml"
        title: "Not here"
    }
}
