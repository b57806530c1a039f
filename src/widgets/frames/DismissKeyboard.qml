import QtQuick

// Taps that no control inside takes remove the focus from the field that has
// it, which closes the on-screen keyboard.
FocusScope {
    id: scope

    default property alias content: holder.data

    TapHandler {
        // Taken only while a field inside has the focus: there is nothing to
        // drop otherwise. Controls inside take their own taps before this
        // sees them.
        enabled: scope.activeFocus && scope.Window.activeFocusItem !== scope
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: {
            const focused = scope.Window.activeFocusItem
            if (focused && focused !== scope)
                focused.focus = false
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
