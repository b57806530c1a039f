pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import Quorvel.Controllers
import QtQuick.Controls

// The page of "/": the tabbed home screen on phones and on tablets in
// portrait, the market search page on wider windows, inside the page frame.
RouteView {
    id: splash
    objectName: "splashScreen"

    readonly property string content: windowClass === "desktop" ? "market"
                                      : windowClass === "tablet" ? (landscape ? "market" : "home")
                                      : (tabletSized && landscape ? "market" : "home")

    page: Component {
        BoundLoader {
            sourceComponent: splash.content === "market" ? market : homeScreen
        }
    }

    Component {
        id: homeScreen
        DismissKeyboard {
            HomeScreen {
                anchors.fill: parent
            }
        }
    }
    Component {
        id: market
        PageSlot {
            objectName: "marketPage"
            url: "qrc:/Quorvel/Search/SearchPage.qml"
            title: qsTr("Market")
            icon: "search"
            properties: ({ "params": splash.params })
        }
    }

    // Once the page is up. A timer of the page, not Qt.callLater: a later
    // call outlives a page that a navigation has already destroyed. The
    // current flash sales are asked for once.
    Timer {
        running: true
        interval: 0
        onTriggered: {
            // No application badge service on this platform: nothing to clear.
            console.debug("application badge: not supported here")
            PromotionController.askFlashSales()
        }
    }
}
