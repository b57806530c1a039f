import QtQuick
import QtQuick.Controls

// The tip of a control, made the first time the control is hovered by a
// loader over it that names this file (see the business home's bar): a
// control that names the style's tooltip itself reads that type, and what
// it imports, before its page's first frame. Shown while `shown`, with the
// style's own fade in and out.
ToolTip {
    property bool shown: false
    visible: shown
}
