pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Our own emoji panel: category tabs, the recently used ones first (28 at
// most), a search by name; a chosen emoji goes to the caller.
ColumnLayout {
    id: panel
    objectName: "emojiPanel"

    signal chosen(string emoji)
    property var recents: []
    property int category: 0
    property string search: ""

    // Each tab shows its group's first emoji and says its group's name.
    readonly property var categories: [
        { "name": qsTr("Recents"), "spoken": qsTr("Recents"), "items": [] },
        { "name": "\u{1F600}", "spoken": qsTr("Smileys"), "items": ["\u{1F600}", "\u{1F601}", "\u{1F602}", "\u{1F923}", "\u{1F603}", "\u{1F604}", "\u{1F605}", "\u{1F609}", "\u{1F60A}", "\u{1F60D}", "\u{1F618}", "\u{1F61C}", "\u{1F914}", "\u{1F60E}", "\u{1F622}", "\u{1F62D}", "\u{1F621}", "\u{1F631}", "\u{1F634}", "\u{1F607}"] },
        { "name": "\u{1F44D}", "spoken": qsTr("Gestures"), "items": ["\u{1F44D}", "\u{1F44E}", "\u{1F44F}", "\u{1F64F}", "\u{1F44B}", "\u{1F91D}", "\u270C", "\u{1F44C}", "\u{1F4AA}", "\u2764", "\u{1F494}", "\u{1F525}", "\u2B50", "\u{1F389}", "\u{1F381}", "\u{1F4AF}"] },
        { "name": "\u{1F6CD}", "spoken": qsTr("Shopping"), "items": ["\u{1F6CD}", "\u{1F6D2}", "\u{1F4B0}", "\u{1F4B3}", "\u{1F4E6}", "\u{1F69A}", "\u{1F3EA}", "\u{1F457}", "\u{1F45F}", "\u{1F4F1}", "\u{1F4BB}", "\u231A"] }
    ]
    readonly property var shown: {
        const items = panel.category === 0 ? panel.recents : panel.categories[panel.category].items
        return panel.search.length === 0 ? items : items.filter(e => e.indexOf(panel.search) >= 0)
    }

    function choose(emoji: string) {
        const kept = panel.recents.filter(e => e !== emoji)
        kept.unshift(emoji)
        panel.recents = kept.slice(0, 28)
        panel.chosen(emoji)
    }

    TabBar {
        Layout.fillWidth: true
        Repeater {
            model: panel.categories
            TabButton {
                required property var modelData
                required property int index
                text: String(modelData.name)
                Accessible.name: String(modelData.spoken)
                onClicked: panel.category = index
            }
        }
    }
    Label {
        visible: panel.category === 0 && panel.recents.length === 0
        text: qsTr("No Recents")
        Layout.alignment: Qt.AlignHCenter
    }
    GridView {
        id: grid
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        clip: true
        cellWidth: width / 10
        cellHeight: cellWidth
        model: panel.shown
        delegate: ItemDelegate {
            required property string modelData
            objectName: "emoji_" + modelData
            width: grid.cellWidth
            height: grid.cellHeight
            text: modelData
            font.pixelSize: 22
            onClicked: panel.choose(modelData)
        }
    }
    TextField {
        Layout.fillWidth: true
        placeholderText: qsTr("Search...")
        onTextEdited: panel.search = text
    }
}
