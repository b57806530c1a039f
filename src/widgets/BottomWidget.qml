import QtQuick
import Quorvel

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// A trigger that opens `sheet` in a draggable bottom sheet starting at
// `initialSize` of the window's height (the sheet adds its usual 0.04), with
// no header. The sheet's content is built afresh at every opening, so nothing
// typed in one opening shows in the next. Without `sheet` a tap does nothing
// but show the press.
Item {
    id: trigger
    objectName: "bottomWidget"

    default property alias child: holder.data
    property Component sheet: null
    property real initialSize: 0.9
    readonly property bool isOpen: bottomSheet.visible

    // As large as the largest child wants to be; a caller may size it itself.
    implicitWidth: largest("implicitWidth")
    implicitHeight: largest("implicitHeight")

    function largest(measure) {
        let most = 0
        for (let i = 0; i < holder.children.length; ++i)
            most = Math.max(most, holder.children[i][measure])
        return most
    }

    function open() {
        if (!sheet)
            return
        bottomSheet.content = sheetWithKeyboard
        bottomSheet.open()
    }
    function close() {
        bottomSheet.close()
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    // The press shown over the trigger.
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "black"
        opacity: tap.pressed ? 0.12 : 0
    }

    MouseArea {
        id: tap
        objectName: "bottomWidgetTap"
        anchors.fill: parent
        onClicked: trigger.open()
    }

    Component {
        id: sheetWithKeyboard
        DismissKeyboard {
            implicitHeight: body.item ? body.implicitHeight : 0
            height: implicitHeight
            Loader {
                id: body
                width: parent.width
                sourceComponent: trigger.sheet
            }
        }
    }

    BottomSheet {
        id: bottomSheet
        objectName: "bottomWidgetSheet"
        showTop: false
        initialChildSize: trigger.initialSize
        onClosed: content = null
    }
}
