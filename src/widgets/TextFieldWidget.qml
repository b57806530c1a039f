pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The text field of the forms: a caption above an outlined, filled box.
// `changed(text)` gives the whole text after every change the user makes and
// after each tag or mention chosen from the helpers. `initialValue` is read
// once, when the field is made: later values do not replace what the user
// typed. Hashtags, mentions and web addresses are drawn highlighted in
// boxes of more than one line.
//
// With `hashtags`, a "#Hashtags" chip starts a tag, a "@Mentions" chip opens
// a sheet of users and shops to mention, and while a word is typed the tags
// the server suggests for it show in a panel under the box.
ColumnLayout {
    id: field

    property string label: ""
    // The hint of the empty box; the caption when none is given.
    property var hintText: undefined
    // The caller's form key; carried, not shown.
    property string name: ""
    property string initialValue: ""
    property int maxLines: 1
    // Horizontal alignment of the caption and of the text (Text.AlignLeft, Text.AlignHCenter...).
    property int textAlign: Text.AlignLeft
    // Alignment of the caption and the box within the column (Qt.AlignLeft, Qt.AlignHCenter...).
    property int crossAxisAlignment: Qt.AlignLeft
    property bool readOnly: false
    // "text", "number", "phone", "multiline", "url", "email" or "name".
    property string keyboardType: "text"
    // Shown at the right end of the caption row.
    property Component trailing: null
    // Inner padding of the box; the usual 12 when none.
    property var contentPadding: null
    property bool hashtags: false
    // Masks the typed characters (passwords).
    property bool obscure: false

    // What the box holds; both kinds of box report their text here.
    readonly property string text: typedText
    property string typedText: ""
    readonly property string hint: hintText === undefined || hintText === null ? label : String(hintText)
    readonly property bool captionShown: label !== "" || trailing !== null
    readonly property Item editor: input.item as Item
    // The box, read untyped: a TextField or a TextArea.
    readonly property var box: input.item
    readonly property alias helper: helper
    readonly property bool dark: field.Material.theme === Material.Dark

    function pad(side) {
        return contentPadding && contentPadding[side] !== undefined ? contentPadding[side] : 12
    }

    // Sets the box's text from a helper; `report` tells the caller.
    property bool inserting: false
    function insert(text, report) {
        if (!box)
            return
        inserting = true
        box.text = text
        box.cursorPosition = text.length
        inserting = false
        if (report)
            changed(text)
    }
    // The box's text changed, typed or inserted.
    function edited(box) {
        field.typedText = box.text
        if (!box.ready)
            return
        if (field.hashtags)
            helper.textChanged(box.text, box.cursorPosition)
        if (!field.inserting && !field.readOnly)
            field.changed(box.text)
    }
    function chooseTag(name) {
        insert(helper.chooseTag(box.text, box.cursorPosition, name), true)
    }
    function chooseMention(name) {
        if (!name)
            return
        const text = helper.chooseMention(box.text, name)
        mentionChip.close()
        insert(text, true)
        refocus.restart()
    }
    function startHashtag() {
        insert(box.text + " #", false)
        refocus.restart()
    }

    TextFieldHelper {
        id: helper
    }
    // The focus goes back to the box a moment after a chip took it.
    Timer {
        id: refocus
        interval: 100
        onTriggered: if (field.editor) field.editor.forceActiveFocus()
    }

    signal changed(string text)

    spacing: 8

    function inputHints(kind) {
        switch (kind) {
        case "number": return Qt.ImhFormattedNumbersOnly
        case "phone": return Qt.ImhDialableCharactersOnly
        case "multiline": return Qt.ImhMultiLine
        case "url": return Qt.ImhUrlCharactersOnly
        case "email": return Qt.ImhEmailCharactersOnly
        case "name": return Qt.ImhNoPredictiveText
        default: return Qt.ImhNone
        }
    }

    RowLayout {
        visible: field.captionShown
        Layout.fillWidth: true
        Layout.alignment: field.crossAxisAlignment
        Label {
            textFormat: Text.PlainText
            objectName: "caption_" + field.name
            visible: field.captionShown
            Layout.fillWidth: true
            text: field.label
            horizontalAlignment: field.textAlign
            font.pixelSize: 16
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            wrapMode: Text.WordWrap
        }
        BoundLoader {
            active: field.trailing !== null
            visible: active
            sourceComponent: field.trailing
        }
    }

    BoundLoader {
        id: input
        Layout.fillWidth: true
        Layout.alignment: field.crossAxisAlignment
        sourceComponent: field.maxLines > 1 || field.keyboardType === "multiline" ? area : line
    }

    // One box style for both kinds of box.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component Box: Rectangle {
        radius: 12
        color: field.Material.theme === Material.Dark ? "#2A2A2A" : "#F5F5F5"
        border.width: 1
        border.color: Themes.lightBlue
    }

    Component {
        id: line
        TextField {
            id: box
            objectName: "input_" + field.name
            property bool ready: false
            placeholderText: Helpers.asText(field.hint)
            horizontalAlignment: field.textAlign
            readOnly: field.readOnly
            echoMode: field.obscure ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.inputHints(field.keyboardType)
            leftPadding: field.pad("left")
            rightPadding: field.pad("right")
            topPadding: field.pad("top")
            bottomPadding: field.pad("bottom")
            background: Box {}
            onAccepted: field.helper.showTags = false
            Component.onCompleted: {
                text = field.initialValue
                ready = true
            }
            onTextChanged: field.edited(box)
        }
    }

    Component {
        id: area
        TextArea {
            id: box
            objectName: "input_" + field.name
            property bool ready: false
            placeholderText: Helpers.asText(field.hint)
            horizontalAlignment: field.textAlign
            readOnly: field.readOnly
            wrapMode: TextEdit.Wrap
            inputMethodHints: field.inputHints(field.keyboardType) | Qt.ImhMultiLine
            leftPadding: field.pad("left")
            rightPadding: field.pad("right")
            topPadding: field.pad("top")
            bottomPadding: field.pad("bottom")
            // The box is as tall as its line count, whatever the text holds.
            implicitHeight: Math.ceil(fontMetrics.lineSpacing * Math.max(1, field.maxLines)) + topPadding + bottomPadding
            clip: true
            background: Box {}
            FontMetrics {
                id: fontMetrics
                font: box.font
            }
            DetectionHighlighter {
                objectName: "highlighter_" + field.name
                document: box.textDocument
                dark: field.dark
            }
            Component.onCompleted: {
                text = field.initialValue
                ready = true
            }
            onTextChanged: field.edited(box)
        }
    }

    RowLayout {
        objectName: "hashtagRow"
        visible: field.hashtags
        Layout.fillWidth: true
        Layout.topMargin: 5 - field.spacing
        Layout.bottomMargin: 5
        spacing: 10
        Chip {
            objectName: "hashtagsChip"
            text: qsTr("#Hashtags")
            onTapped: field.startHashtag()
        }
        BottomWidget {
            id: mentionChip
            objectName: "mentionsChip"
            implicitWidth: mentionLabel.implicitWidth
            implicitHeight: mentionLabel.implicitHeight
            initialSize: 0.9
            sheet: mentionSheet
            // The trigger opens the sheet; the chip only shows it.
            Chip {
                id: mentionLabel
                text: qsTr("@Mentions")
                tappable: false
            }
        }
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            objectName: "hideTags"
            visible: helper.showTags
            implicitWidth: 25
            implicitHeight: 25
            padding: 0
            onClicked: helper.showTags = false
            contentItem: Label {
                text: "\u2921"
                Accessible.name: qsTr("Hide tags")
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                color: field.dark ? "#DDDDDD" : "grey"
            }
        }
    }

    Item {
        objectName: "tagPanel"
        visible: field.hashtags && helper.showTags
        Layout.fillWidth: true
        implicitHeight: 150
        ListView {
            id: tagList
            objectName: "tagList"
            anchors.fill: parent
            clip: true
            model: helper.tags
            delegate: ItemDelegate {
                id: tagRow
                required property var modelData
                objectName: "tag_" + modelData.name
                width: ListView.view.width
                onClicked: field.chooseTag(modelData.name)
                contentItem: RowLayout {
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: tagRow.modelData.name
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "tagCount"
                        text: field.helper.usageText(tagRow.modelData.usageCount)
                        color: field.Material.secondaryTextColor
                    }
                }
            }
            ScrollBar.vertical: ScrollBar {}
        }
        LoadingWidget {
            anchors.centerIn: parent
            visible: helper.loadingTags
        }
    }

    // A small rounded chip.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component Chip: Rectangle {
        id: chip
        property alias text: chipText.text
        // False where the chip only shows inside a trigger that takes the press.
        property bool tappable: true
        signal tapped()
        implicitWidth: chipText.implicitWidth + 20
        implicitHeight: chipText.implicitHeight + 10
        radius: height / 2
        color: field.dark ? Qt.rgba(1, 1, 1, 0.3) : "#DCEBFF"
        Label {
            textFormat: Text.PlainText
            id: chipText
            anchors.centerIn: parent
            font.pixelSize: 13
        }
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: chipText.text
            enabled: chip.tappable
            onClicked: chip.tapped()
        }
    }

    Component {
        id: mentionSheet
        TabsWidget {
            id: mentionTabs
            readonly property real screenHeight: field.Window.height
            width: parent ? parent.width : 390
            pageHeight: screenHeight * 0.99
            tabs: [qsTr("User"), qsTr("Shops")]
            contents: [userPage, shopPage]
            Component {
                id: userPage
                SelectTilesWidget {
                    objectName: "mentionUsers"
                    kind: "user"
                    searchPath: "/find/users"
                    query: ({ "available": "1", "per_page": "100" })
                    autoLoad: false
                    showLoadMore: true
                    listHeight: mentionTabs.screenHeight * 0.99
                    items: helper.users
                    onDecoded: rows => helper.addUsers(rows)
                    itemBuilder: MentionRow {}
                }
            }
            Component {
                id: shopPage
                SelectTilesWidget {
                    objectName: "mentionShops"
                    kind: "shop"
                    searchPath: "/shops"
                    query: ({ "available": "1", "active": "1", "per_page": "100" })
                    autoLoad: false
                    showLoadMore: true
                    listHeight: mentionTabs.screenHeight * 0.99
                    items: helper.shops
                    onDecoded: rows => helper.addShops(rows)
                    itemBuilder: MentionRow {}
                }
            }
        }
    }

    // A user or shop of the mention sheet: picture, name and handle; marked
    // when already mentioned. One without a handle cannot be chosen.
    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component MentionRow: ItemDelegate {
        id: mention
        required property var record
        required property int index
        property bool selected: false
        readonly property string handle: record.username !== undefined ? (record.username || "") : (record.slug || "")
        readonly property string title: record.username !== undefined ? (record.name || "") : (record.title || "")
        readonly property string picture: record.username !== undefined ? (record.avatar || "") : (record.image || "")
        readonly property bool mentioned: {
            void helper.mentions
            return helper.isMentioned(handle)
        }
        objectName: "mention_" + (handle || title)
        height: 56
        onClicked: if (handle !== "") field.chooseMention(handle)
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 5
                clip: true
                color: "#EEEEEE"
                Image {
                    anchors.fill: parent
                    source: mention.picture
                    fillMode: Image.PreserveAspectCrop
                    visible: status === Image.Ready
                }
                Icon {
                    anchors.centerIn: parent
                    visible: mention.picture === ""
                    name: "person"
                    size: 24
                    color: "grey"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    text: mention.title
                    color: mention.mentioned ? Themes.primary : field.Material.foreground
                }
                Label {
                    textFormat: Text.PlainText
                    visible: mention.handle !== ""
                    text: "@" + mention.handle
                    font.pixelSize: 12
                    color: mention.mentioned ? Themes.primary : field.Material.secondaryTextColor
                }
            }
        }
    }

    Component.onCompleted: if (hashtags) helper.begin(initialValue)
}
