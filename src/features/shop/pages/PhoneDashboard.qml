pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The shop's board of figures. Below 600 px of window width the narrow
// column: the staff header, the notices of a young shop, the order
// statistics, the rows of cards and the Online/Offline choice. From 600 px one sideways row of cards, the head of the wide
// dashboards. Every card, right and figure follows the current shop.
// Only the form shown is made, the order statistics only while they show,
// and the strip's cards as they come into view; the cards are made again
// only when their number changes, a change of the board otherwise
// refreshes their figures.
ColumnLayout {
    id: dashboard
    objectName: "phoneDashboard"

    required property shop shop
    property int windowWidth: dashboard.Window.window ? dashboard.Window.window.width : dashboard.width
    readonly property bool narrow: dashboard.windowWidth < 600
    readonly property bool dark: Material.theme === Material.Dark
    // The cards of the strip, read once for each change of the board.
    readonly property var stripCards: dashboard.narrow ? [] : board.stripCards

    spacing: 12

    ShopBoard {
        id: board
    }

    // The strip.
    BoundLoader {
        active: !dashboard.narrow
        visible: !dashboard.narrow
        Layout.fillWidth: true
        Layout.preferredHeight: 80
        Layout.margins: 12
        // A view, not a row of them all: an owner's strip holds sixteen
        // cards, of which a window shows a handful; the others are made as
        // the strip is scrolled to them, not before the first frame.
        sourceComponent: ListView {
            objectName: "dashboardStrip"
            orientation: ListView.Horizontal
            spacing: 12
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            model: dashboard.stripCards.length
            delegate: DashboardCard {
                required property int index
                entry: dashboard.stripCards[index]
                dark: dashboard.dark
                onClicked: board.openCard(String(entry.key), false)
            }
        }
    }

    // The narrow column, from its file: a wide window does not read it.
    Loader {
        visible: dashboard.narrow
        Layout.fillWidth: true
        Layout.margins: 12
        source: dashboard.narrow ? "qrc:/Quorvel/Shops/PhoneColumn.qml" : ""
    }
}
