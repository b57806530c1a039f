import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Records
import Quorvel.Widgets

// A wish sent in a message: its picture and title.
ColumnLayout {
    id: wishMessage
    objectName: "wishMessage"

    required property wish record
    property bool compact: false

    spacing: 4
    ImageWidgetNoEvent {
        Layout.preferredWidth: wishMessage.compact ? 50 : 250
        Layout.preferredHeight: wishMessage.compact ? 50 : 200
        url: ChatViews.mediaUrl(wishMessage.record.getPhoto())
    }
    Label {
        textFormat: Text.PlainText
        Layout.maximumWidth: 250
        text: ChatViews.preview(wishMessage.record.getTitle())
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
}
