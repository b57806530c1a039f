import QtQuick

// Keeps a list at its top while its header changes height: the figures and
// charts of a list's header arrive after the list is shown, and a list left
// where it was opened to the middle of its header, its first figures cut
// off. Once the person has scrolled away, the list stays where they left it.
QtObject {
    id: keeper

    required property Flickable view
    property bool atTop: true

    readonly property Connections watch: Connections {
        target: keeper.view
        function onContentYChanged() {
            keeper.atTop = keeper.view.contentY <= keeper.view.originY + 0.5
        }
        function onOriginYChanged() {
            if (keeper.atTop && !keeper.view.moving)
                keeper.view.contentY = keeper.view.originY
        }
    }
}
