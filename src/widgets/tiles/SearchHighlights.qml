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
        id: flash
        // The strip takes room only while there are sales to show.
        readonly property ListView strip: flash.page as ListView
        Layout.fillWidth: true
        Layout.preferredHeight: flash.strip && flash.strip.count > 0 ? flash.strip.implicitHeight : 0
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
