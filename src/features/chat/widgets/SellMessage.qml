import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Records
import Quorvel.Widgets

// A listing sent in a message: its picture with the reduction, its price as
// charged, the struck original price when reduced, and its title. Every
// kind of listing (a product, a collection, a variant, an advert) shows by
// its own title and picture.
ColumnLayout {
    id: sellMessage
    objectName: "sellMessage"

    required property sell record
    property bool compact: false
    readonly property double percent: record.getReductionPercentage()

    spacing: 4
    Item {
        Layout.preferredWidth: sellMessage.compact ? 50 : 250
        Layout.preferredHeight: sellMessage.compact ? 50 : 200
        ImageWidgetNoEvent {
            anchors.fill: parent
            url: ChatViews.mediaUrl(sellMessage.record.getPhoto())
        }
        Label {
            textFormat: Text.PlainText
            visible: sellMessage.percent > 0
            text: DisplayRules.reductionText(sellMessage.percent)
            color: "white"
            padding: 2
            background: Rectangle { color: "red"; radius: 4 }
        }
    }
    Label {
        textFormat: Text.PlainText
        text: ChatViews.chargedPrice(sellMessage.record.currencyCode, sellMessage.record.getPriceWithReduction())
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    Label {
        textFormat: Text.PlainText
        visible: sellMessage.percent > 0
        text: ChatViews.chargedPrice(sellMessage.record.currencyCode, sellMessage.record.price)
        font.pixelSize: 12
        font.strikeout: true
    }
    Label {
        textFormat: Text.PlainText
        Layout.maximumWidth: 250
        text: ChatViews.preview(sellMessage.record.getTitle())
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
}
