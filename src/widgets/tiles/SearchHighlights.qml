import QtQuick
import QtQuick.Layouts
import Quorvel.Tiles
import Quorvel.Widgets

// What the feed and listing searches offer under their suggestions: the
// current flash sales, the promotions and the popular listings.
ColumnLayout {
    objectName: "searchHighlights"
    spacing: 8

    PageSlot {
        Layout.fillWidth: true
        Layout.preferredHeight: page ? page.implicitHeight : 0
        url: "qrc:/Quorvel/Promotions/FlashWidget.qml"
    }
    PromotionsWidget {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
    }
    PopularWidget {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
    }
}
