import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// The sheet's list is made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// One share picker of the composer: the listings ("sell"), wishes or shops
// the server offers, searchable; a row is marked while its record waits in
// the composer, and a tap queues the record (or takes it out again) and
// closes the sheet. A row's eye shows its record over the sheet.
BottomSheet {
    id: sheet

    required property ChatComposer composer
    required property string kind
    required property string searchPath
    property string hint: qsTr("Search...")
    // With both labels, the sheet holds two tabs: everything, and the
    // person's own records (the same path asked with `mineQuery`).
    property string allLabel: ""
    property string mineLabel: ""
    property var mineQuery: ({})

    // A row's picture, title and subtitle, by kind.
    function picture(record: var): string {
        return sheet.kind === "shop" ? record.getPhotoUrl() : record.getPhoto()
    }
    function heading(record: var): string {
        return sheet.kind === "shop" ? String(record.title) : record.getTitle()
    }
    function detail(record: var): string {
        if (sheet.kind === "sell")
            return ChatViews.chargedPrice(record.currencyCode, record.getPriceWithReduction())
        if (sheet.kind === "wish")
            return ChatViews.wishOwner(record)
        return String(record.address)
    }

    initialChildSize: 0.9
    showTop: false
    content: Component {
        Loader {
            width: parent ? parent.width : 0
            active: sheet.visible
            sourceComponent: sheet.mineLabel.length > 0 ? tabbed : allOnly
        }
    }
    Component {
        id: allOnly
        ShareTiles {
            own: false
        }
    }
    Component {
        id: tabbed
        TabsWidget {
            tabs: [sheet.allLabel, sheet.mineLabel]
            pageHeight: sheet.screenHeight * 0.75
            contents: [allOnly, mine]
        }
    }
    Component {
        id: mine
        ShareTiles {
            own: true
        }
    }
    // The list of one tab: everything, or the person's own.
    component ShareTiles: SelectTilesWidget {
        required property bool own
        width: parent ? parent.width : 0
        query: own ? sheet.mineQuery : ({})
        kind: sheet.kind
        searchPath: sheet.searchPath
        searchLabel: sheet.hint
        listHeight: sheet.screenHeight * 0.65
        itemBuilder: Component {
            ItemDelegate {
                required property var record
                required property int index
                property bool selected: false
                objectName: "sharePick_" + sheet.kind
                highlighted: sheet.composer.isShared(sheet.kind, Number(record.id))
                contentItem: RowLayout {
                    spacing: 10
                    ImageWidgetNoEvent {
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        url: ChatViews.mediaUrl(sheet.picture(record))
                        errorWidget: Component { Label { text: "\u{1F5BC}"; font.pixelSize: 36 } }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: ChatViews.preview(sheet.heading(record))
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: ChatViews.preview(sheet.detail(record))
                            elide: Text.ElideRight
                            opacity: 0.7
                        }
                    }
                    // Shows the record without choosing it.
                    ToolButton {
                        objectName: "sharePreview_" + sheet.kind
                        text: "\u{1F441}"
                        onClicked: ChatViews.previewShared(this, sheet.kind, record)
                    }
                }
                onClicked: {
                    sheet.composer.toggleShared(sheet.kind, record)
                    sheet.close()
                }
            }
        }
    }
}
