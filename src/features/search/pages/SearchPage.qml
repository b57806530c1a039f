pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Tiles
import Quorvel.Widgets

// The market: the feed on windows narrower than 600 and on tablet widths in
// portrait (a square window is portrait), else the wide market page. A link that names a search ("/market?search=…") opens the feed
// search on it with its results at once; one that names a listing section
// ("/market?section=popular") opens the listing search of that section.
Page {
    id: market
    objectName: "searchPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(market.params).length > 0 ? market.params : Router.params()
    readonly property bool narrow: Window.width < 600 || (Window.width < 1200 && Window.width <= Window.height)
    readonly property string section: String(market.routeParams["section"] || "")

    // Once the page is made.
    Timer {
        interval: 0
        running: market.section !== ""
        onTriggered: {
            SellController.clearSelectedCategories()
            Shell.to("/sells/search?section=" + encodeURIComponent(market.section))
        }
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: market.narrow ? narrowMarket : wideMarket
    }
    Component {
        id: narrowMarket
        PageSlot {
            objectName: "marketFeed"
            url: "qrc:/Quorvel/Pages/FeedMobile.qml"
            properties: ({ "params": market.routeParams })
            title: qsTr("Market")
            icon: "search"
        }
    }
    Component {
        id: wideMarket
        PageSlot {
            objectName: "marketWide"
            url: "qrc:/Quorvel/Search/SearchPageBig.qml"
            standInUrl: "qrc:/Quorvel/Sells/Landing.qml"
            title: qsTr("Market")
            icon: "search"
        }
    }
}
