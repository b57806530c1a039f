pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// The words of a text message: one emoji alone shows large; any other
// text shows its first link's preview and its links. A long text shows its
// first screenful and "Read more", which opens the whole text in a sheet,
// a screenful to a row, each laid out only as it scrolls into sight.
ColumnLayout {
    id: formatted
    property string content: ""
    readonly property string first: ChatViews.screenful(content)
    readonly property bool more: ChatViews.exceedsScreenful(content)
    readonly property bool single: !more && ChatViews.isSingleEmoji(content)
    spacing: 4

    Label {
        textFormat: Text.PlainText
        objectName: "singleEmoji"
        visible: formatted.single
        text: formatted.single ? formatted.content : " "
        font.pixelSize: 30
    }
    LinkWidget {
        Layout.fillWidth: true
        visible: !formatted.single
        text: formatted.single ? "" : formatted.first
    }
    LinkifyWidget {
        Layout.fillWidth: true
        visible: !formatted.single
        content: formatted.first
    }
    Button {
        objectName: "readMore"
        visible: formatted.more
        flat: true
        text: qsTr("Read more")
        onClicked: (rest.item as BottomSheet).open()
    }
    BoundLoader {
        id: rest
        active: formatted.more
        sourceComponent: BottomSheet {
            id: sheet
            objectName: "messageRest"
            initialChildSize: 0.9
            showTop: false
            content: Component {
                ListView {
                    objectName: "messageRestPages"
                    clip: true
                    model: sheet.visible ? ChatViews.textPages(formatted.content) : []
                    delegate: LinkifyWidget {
                        required property string modelData
                        width: ListView.view.width
                        content: modelData
                    }
                }
            }
        }
    }
}
