import QtQuick

// Taps that no control inside takes remove the focus from the field that has
// it, which closes the on-screen keyboard.
FocusScope {
    id: scope

    default property alias content: holder.data

    TapHandler {
        // Controls inside take their own taps before this sees them.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: {
            const focused = scope.Window.activeFocusItem
            if (focused && focused !== scope && scope.activeFocus)
                focused.focus = false
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
