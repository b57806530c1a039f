pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// A trigger that opens `sheet` in a bottom sheet and then emits tapped()
// (at once, not when the sheet closes). `draggable`: the shell's draggable
// sheet at `initialSize` of the window's height (it adds its usual 0.04),
// with no header; otherwise a plain sheet in the card colour with rounded
// top corners and a drag handle. The sheet's content is built afresh at
// every opening, so nothing typed in one opening shows in the next. Without
// `sheet` a tap only emits tapped(). Sheets open over the trigger's window.
Item {
    id: trigger
    objectName: "bottomWidget"

    default property alias child: holder.data
    property Component sheet: null
    property bool draggable: true
    property real initialSize: 0.9
    readonly property bool isOpen: bottomSheet.visible || plainSheet.visible

    signal tapped()

    // A button to a screen reader, named by the first text with words it
    // holds; one that holds only an icon or a symbol ("›", "💰") is named by
    // its user (Accessible.name), since a symbol reads as nothing.
    Accessible.role: Accessible.Button
    Accessible.name: heldText(holder)
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: trigger.open()
    function heldText(item: Item): string {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            // Any item may be held: an icon, which has no text, reads none.
            const own = String(child["text"] || "").trim()
            const text = hasWords(own) ? own : heldText(child)
            if (text !== "")
                return text
        }
        return ""
    }

    function hasWords(text: string): bool {
        return /[0-9]/.test(text) || text.toLowerCase() !== text.toUpperCase()
    }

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
        if (sheet) {
            if (draggable) {
                bottomSheet.content = sheetWithKeyboard
                bottomSheet.open()
            } else {
                plainSheet.open()
            }
        }
        tapped()
    }
    function close() {
        bottomSheet.close()
        plainSheet.close()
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
            BoundLoader {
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

    Popup {
        id: plainSheet
        objectName: "bottomWidgetPlainSheet"
        parent: Overlay.overlay
        modal: true
        dim: true
        padding: 12
        topPadding: 0
        width: parent ? parent.width : 0
        height: Math.min(implicitHeight, parent ? parent.height * 0.9 : 0)
        x: 0
        y: parent ? parent.height - height : 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            color: Themes.look(Material.theme === Material.Dark).card
            radius: 16
            // Only the top corners are rounded.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 16
                color: parent.color
            }
        }

        implicitHeight: plainBody.implicitHeight + topPadding + bottomPadding
        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: plainBody.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: plainBody
                width: parent.width
                Item {
                    objectName: "plainSheetHandle"
                    width: parent.width
                    height: 24
                    Rectangle {
                        anchors.centerIn: parent
                        width: 30
                        height: 4
                        radius: 2
                        color: Material.hintTextColor
                    }
                }
                DismissKeyboard {
                    width: parent.width
                    implicitHeight: plainContent.item ? plainContent.implicitHeight : 0
                    height: implicitHeight
                    BoundLoader {
                        id: plainContent
                        objectName: "plainSheetContent"
                        width: parent.width
                        active: plainSheet.visible
                        sourceComponent: trigger.sheet
                    }
                }
            }
        }
    }
}
