import QtQml
import QtQuick

// The look of a countdown: its box (colour, corners, border), the text of
// its numbers (also the flash mark's colour), and an inner padding, which
// may be left out (negative).
QtObject {
    property color color: "transparent"
    property real radius: 0
    property color borderColor: "transparent"
    property real borderWidth: 0
    property color textColor: "black"
    property real fontSize: 14
    property int fontWeight: Font.Normal
    property real padding: -1
}
