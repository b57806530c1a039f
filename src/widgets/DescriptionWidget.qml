pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// A text written by people, in at most `maxLines` lines, its hashtags,
// mentions and links picked out and tappable. A text longer than
// `trimLength` folds to its first characters with "read more", unfolds in
// place with "show less", and opens whole in a sheet when tapped beside its
// links.
Item {
    id: description
    objectName: "descriptionWidget"

    property string text: ""
    property int maxLines: 3
    property int trimLength: 120
    property int alignment: Text.AlignHCenter
    property font font: Qt.font({ pixelSize: 14 })
    property color color: Themes.look(Shell.darkMode).text
    property color linkColor: "#FF4081"

    property bool expanded: false
    // Whether a tap on a hashtag, mention or link follows it: an editor's
    // tap on its own text does not.
    property bool linksLive: true
    readonly property bool longer: text.length > trimLength
    // How much of a long text the folded form keeps: `trimLength` characters,
    // fewer when that many would push "read more" past the last line.
    property int foldedLength: trimLength
    readonly property string shownMarkup: expanded || !longer ? foldedMarkup(trimLength) : foldedMarkup(foldedLength)

    function foldedMarkup(length: int): string {
        return model.markup(text, length, expanded, linkColor, qsTr("read more"), qsTr("show less"))
    }
    // The longest fold that shows whole within `maxLines` at this width.
    function fitFold() {
        if (!longer || expanded || width <= 0) {
            foldedLength = trimLength
            return
        }
        let low = 0
        let high = trimLength
        while (low < high) {
            const middle = Math.ceil((low + high) / 2)
            probe.text = foldedMarkup(middle)
            if (probe.truncated)
                high = middle - 1
            else
                low = middle
        }
        foldedLength = low
    }
    onWidthChanged: fitFold()
    onTextChanged: fitFold()
    onExpandedChanged: fitFold()
    onMaxLinesChanged: fitFold()
    onTrimLengthChanged: fitFold()
    onFontChanged: fitFold()
    Component.onCompleted: fitFold()

    readonly property bool sheetOpen: sheetTrigger.item !== null && (sheetTrigger.item as BottomWidget).isOpen

    function follow(link: string) {
        if (link === "more")
            expanded = true
        else if (link === "less")
            expanded = false
        else if (link.startsWith("item:") && description.linksLive)
            model.open(decodeURIComponent(link.slice(5)))
    }

    DescriptionModel {
        id: model
        objectName: "descriptionModel"
    }

    implicitWidth: 300
    implicitHeight: shown.implicitHeight

    // Holds the sheet of the whole text; opened by a tap beside the links.
    // Made at the first such tap: a sheet is two popups, and most texts of a
    // list or a pager are never tapped.
    BoundLoader {
        id: sheetTrigger
        width: 0
        height: 0
        active: false
        sourceComponent: BottomWidget {
            draggable: true
            initialSize: 0.8
            sheet: description.longer ? wholeText : null
        }
    }
    function openSheet() {
        sheetTrigger.active = true
        const sheet = sheetTrigger.item as BottomWidget
        sheet.open()
    }

    // Lays folds out unseen, to find the one that fits.
    Text {
        id: probe
        visible: false
        width: description.width
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        maximumLineCount: description.maxLines
        font: description.font
    }

    Text {
        id: shown
        objectName: "descriptionText"
        width: description.width
        text: description.shownMarkup
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        maximumLineCount: description.maxLines
        elide: Text.ElideRight
        horizontalAlignment: description.alignment
        font: description.font
        color: description.color
        // Styled text draws its links in this colour, whatever their markup says.
        linkColor: description.linkColor
        MouseArea {
            objectName: "descriptionTap"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: description.text
            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: (mouse) => {
                const link = shown.linkAt(mouse.x, mouse.y)
                if (link.length > 0)
                    description.follow(link)
                else
                    description.openSheet()
            }
        }
    }

    Component {
        id: wholeText
        Item {
            implicitHeight: whole.implicitHeight + 24
            Label {
                id: whole
                objectName: "descriptionWhole"
                x: 12
                y: 12
                width: parent.width - 24
                property bool open: false
                text: model.markup(description.text, 5000, open, description.linkColor,
                                              qsTr("read more"), qsTr("show less"))
                textFormat: Text.StyledText
                linkColor: description.linkColor
                wrapMode: Text.Wrap
                maximumLineCount: 100
                onLinkActivated: (link) => {
                    if (link === "more")
                        open = true
                    else if (link === "less")
                        open = false
                    else
                        description.follow(link)
                }
            }
        }
    }
}
